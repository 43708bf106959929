// The learning record after years of use:
//
//   bench_record [--folder DIR] [--problems N] [--runs N]
//
// Makes, once, a record of N problems of every course (default 1,000,000, about three checks each;
// kept in DIR, default record-<N> beside the binary, for later runs) and then, N times
// (default 5), starts the program on it and opens 記録: the record's opening in the background, the
// click until the window is painted, until it is filled, and the longest the event loop went
// unanswered meanwhile. Prints "key=value" medians (microseconds) for the runner.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/application.h"
#include "courses/courses.h"
#include "record/record.h"
#include "record/writer.h"
#include "support.h"

namespace bench = kairo::bench;

namespace {

// Whether the record kept in `folder` has problems of every course of the list (a course added
// since it was made makes it anew).
bool holdsEveryCourse(const QString& folder) {
  if (!QFileInfo::exists(folder + "/record.sqlite")) return false;
  kairo::RecordConnection db(QStringLiteral("QSQLITE"), folder + "/record.sqlite", true);
  for (const kairo::CourseDefinition* course : kairo::courses())
    if (db.value(QStringLiteral("SELECT COUNT(*) FROM course_totals WHERE course = ?"),
                 {QString::fromUtf8(course->key)})
            .toInt() == 0)
      return false;
  return true;
}

bool generate(const QString& folder, int problems) {
  kairo::Record::open(folder)->flush();  // the schema, with its totals' triggers
  kairo::RecordConnection db(QStringLiteral("QSQLITE"), folder + "/record.sqlite", false);
  db.exec(QStringLiteral("PRAGMA synchronous=OFF"));
  QSqlQuery problem(db.db()), check(db.db());
  problem.prepare(
      QStringLiteral("INSERT INTO problems (id, started_at, ended_at, course, code, outcome, "
                     "misses, seconds) VALUES (?, ?, ?, ?, ?, ?, ?, 120)"));
  check.prepare(
      QStringLiteral("INSERT INTO checks (problem_id, at, window, correct) VALUES (?, ?, ?, ?)"));
  QRandomGenerator random(1);
  const auto courses = kairo::courses();
  const char* outcomes[] = {"passed", "passed", "passed", "passed", "passed",
                            "passed", "passed", "helped", "failed", "abandoned"};
  QDateTime at = QDateTime::currentDateTime().addSecs(-qint64(problems) * 180);
  db.exec(QStringLiteral("BEGIN"));
  for (int id = 1; id <= problems; ++id) {
    at = at.addSecs(random.bounded(60, 300));
    const QString stamp = at.toOffsetFromUtc(at.offsetFromUtc()).toString(Qt::ISODate);
    const char* course = courses[std::size_t(random.bounded(int(courses.size())))]->key;
    int misses = 0;
    for (int n = random.bounded(1, 5); n > 0; --n) {
      const bool correct = random.bounded(10) < 7;
      misses += !correct;
      check.addBindValue(id);
      check.addBindValue(stamp);
      check.addBindValue(QStringLiteral("%1Q%2").arg(course).arg(random.bounded(4)));
      check.addBindValue(correct ? 1 : 0);
      if (!check.exec()) return false;
    }
    problem.addBindValue(id);
    problem.addBindValue(stamp);
    problem.addBindValue(stamp);
    problem.addBindValue(QString::fromLatin1(course));
    problem.addBindValue(
        QStringLiteral("%1").arg(random.generate() % 100000000, 8, 10, QChar('0')));
    problem.addBindValue(QString::fromLatin1(outcomes[random.bounded(10)]));
    problem.addBindValue(misses);
    if (!problem.exec()) return false;
    if (id % 100000 == 0) {
      db.exec(QStringLiteral("COMMIT"));
      db.exec(QStringLiteral("BEGIN"));
      std::fprintf(stderr, "record: %d problems made\n", id);
    }
  }
  return db.exec(QStringLiteral("COMMIT"));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qtApp(argc, argv);
  bench::quietOffscreenNotes();
  const QStringList args = QApplication::arguments();
  const auto option = [&args](const char* name, const QString& fallback) {
    const auto at = args.indexOf(QLatin1String(name));
    return at > 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
  };
  const int problems = option("--problems", QStringLiteral("1000000")).toInt();
  const int runs = option("--runs", QStringLiteral("5")).toInt();
  const QString folder = option(
      "--folder", QApplication::applicationDirPath() + QStringLiteral("/record-%1").arg(problems));
  if (!holdsEveryCourse(folder)) {
    for (const char* file : {"record.sqlite", "record.sqlite-wal", "record.sqlite-shm"})
      QFile::remove(folder + QLatin1Char('/') + QLatin1String(file));
    QDir().mkpath(folder);
    if (!generate(folder, problems)) {
      std::fprintf(stderr, "record: could not make %s\n", qPrintable(folder));
      QDir(folder).removeRecursively();
      return 1;
    }
  }

  std::vector<double> opened, appeared, filled, gaps;
  for (int run = 0; run < runs; ++run) {
    kairo::Application app(kairo::Record::open(folder));
    bench::EventCounter counter;
    QElapsedTimer clock;
    clock.start();
    app.start();
    bench::settle(counter);
    while (app.record().state() == kairo::Record::State::Opening) QTest::qWait(5);
    opened.push_back(double(clock.nsecsElapsed()) / 1e6);
    // The event loop's longest silence while 記録 fills: how long a click would wait.
    qint64 last = 0, gap = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
      const qint64 now = clock.nsecsElapsed();
      if (last) gap = std::max(gap, now - last);
      last = now;
    });
    auto* button =
        app.screens().form(kairo::screens::StartF)->findChild<QAbstractButton*>("cmdRecord");
    QWidget* window = nullptr;
    const qint64 pressed = clock.nsecsElapsed();
    QTest::mouseClick(button, Qt::LeftButton);
    window = app.screens().form(kairo::screens::Kiroku);
    bench::settle(counter);
    appeared.push_back(double(clock.nsecsElapsed() - pressed) / 1e6);
    tick.start(1);
    auto* loading = window->findChild<QLabel*>("lblLoading");
    while (loading->isVisibleTo(window))
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    bench::settle(counter);
    filled.push_back(double(clock.nsecsElapsed() - pressed) / 1e6);
    gaps.push_back(double(gap) / 1e6);
    std::fprintf(stderr, "record: run %d: opened %.0f ms, 記録 shown %.1f ms, filled %.1f ms\n",
                 run + 1, opened.back(), appeared.back(), filled.back());
  }
  // Microseconds, as integers: the runner reads whole numbers.
  const auto us = [](const std::vector<double>& ms) { return qint64(bench::median(ms) * 1000); };
  bench::report({{"problems", problems},
                 {"runs", runs},
                 {"opened_us", us(opened)},
                 {"appeared_us", us(appeared)},
                 {"filled_us", us(filled)},
                 {"gap_us", us(gaps)},
                 {"hwm_kib", bench::statusKib("VmHWM")}});
  return 0;
}
