// The record's file under trouble: killed writers, two writers, files that are not a record,
// places it cannot write to, a file from a newer program.

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "record/record.h"
#include "record/writer.h"
#include "support/test_main.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

using kairo::Record;

namespace {

QVariant scalar(const QString& folder, const QString& sql) {
  kairo::RecordConnection db(QStringLiteral("QSQLITE"), folder + "/record.sqlite", false);
  return db.value(sql);
}

QByteArray readAll(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every problem here is of one course; the record lists it among the courses it knows.
const QString kCourse = QStringLiteral("course");
Record::CourseSummary totals(const QList<Record::CourseSummary>& summary) {
  for (const Record::CourseSummary& row : summary)
    if (row.course == kCourse) return row;
  return {kCourse};
}

void recordOne(Record& record, const QString& code) {
  record.beginProblem(kCourse, code);
  record.check(QStringLiteral("w1"), true);
  record.endProblem(Record::Outcome::Passed);
}

int passedOn(Record& record) {
  return totals(record.summary()).passedFirstTime;
}

// Times the drill's steps: those that took longer than 100 ms, the longest wait allowed.
struct Steps {
  QStringList slow;
  template <class F>
  auto operator()(const char* what, F step) {
    QElapsedTimer timer;
    timer.start();
    struct Note {
      QElapsedTimer& timer;
      QStringList& slow;
      const char* what;
      ~Note() {
        if (timer.elapsed() > 100)
          slow << QStringLiteral("%1 %2 ms").arg(QString::fromLatin1(what)).arg(timer.elapsed());
      }
    } note{timer, slow, what};
    return step();
  }
};

// The record's opening as `user` sees it, in a program of its own: "<state> <done> <reason>".
QStringList shownTo(const QString& folder, uint user) {
  QProcess show;
#ifdef Q_OS_UNIX
  if (user != ::geteuid())
    show.setChildProcessModifier([user] {
      if (::setgid(user) != 0 || ::setuid(user) != 0) ::_exit(3);
    });
#endif
  show.start(QStringLiteral(KAIRO_RECORD_WRITER), {folder, QStringLiteral("--show")});
  show.waitForFinished(30000);
  return QString::fromUtf8(show.readAllStandardOutput()).trimmed().split(' ');
}

}  // namespace

class RecordFile : public QObject {
  Q_OBJECT

 private slots:
  void killedWriterLosesNoCommittedRow() {
    QTemporaryDir dir;
    QStringList lastCodes;
    QMap<QString, int> checks;
    QSet<QString> ended;
    for (int round = 0; round < 5; ++round) {
      QProcess writer;
      writer.start(QStringLiteral(KAIRO_RECORD_WRITER),
                   {dir.path(), QStringLiteral("K%1").arg(round), QStringLiteral("100000")});
      QVERIFY(writer.waitForStarted());
      const int stopAfter = QRandomGenerator::global()->bounded(1, 40);
      QString code;
      for (int lines = 0; lines < stopAfter;) {
        if (!writer.canReadLine()) QVERIFY(writer.waitForReadyRead(10000));
        while (writer.canReadLine() && lines < stopAfter) {
          const QStringList line = QString::fromLatin1(writer.readLine()).split(' ');
          code = line.value(1).trimmed();
          if (line[0] == "C") checks[code] = line[2].trimmed().toInt();
          if (line[0] == "E") ended.insert(code);
          ++lines;
        }
      }
      writer.kill();  // SIGKILL, in the middle of whatever it was writing
      QVERIFY(writer.waitForFinished());
      lastCodes << code;
    }
    auto record = Record::open(dir.path());  // closes the killed writers' open problems
    record.reset();
    QCOMPARE(scalar(dir.path(), "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    QCOMPARE(scalar(dir.path(), "SELECT count(*) FROM problems WHERE outcome IS NULL").toInt(), 0);
    for (auto [code, n] : checks.asKeyValueRange()) {
      const QString where = QStringLiteral(" FROM problems WHERE code = '%1'").arg(code);
      QVERIFY2(scalar(dir.path(),
                      "SELECT count(*) FROM checks WHERE problem_id = (SELECT id" + where + ")")
                       .toInt() >= n,
               qPrintable(code));
      const QString outcome = scalar(dir.path(), "SELECT outcome" + where).toString();
      if (ended.contains(code))
        QCOMPARE(outcome, QStringLiteral("helped"));
      else if (outcome != "helped")
        QVERIFY2(outcome == "abandoned" && lastCodes.contains(code), qPrintable(code));
    }
  }

  void checkCostsTheClickNoWrite() {
    QTemporaryDir dir;
    auto record = Record::open(dir.path());
    record->beginProblem(kCourse, QStringLiteral("FAST0001"));
    std::vector<qint64> nanoseconds;
    for (int i = 0; i < 500; ++i) {
      QElapsedTimer timer;
      timer.start();
      record->check(QStringLiteral("w1"), i % 2);
      nanoseconds.push_back(timer.nsecsElapsed());
    }
    std::sort(nanoseconds.begin(), nanoseconds.end());
    QVERIFY2(nanoseconds[nanoseconds.size() * 99 / 100] < 1000000,
             qPrintable(QString::number(nanoseconds[nanoseconds.size() * 99 / 100])));
    record->flush();
    QCOMPARE(scalar(dir.path(), "SELECT misses FROM problems").toInt(), 250);
  }

  void twoWritersAtOnceLoseNothing() {
    QTemporaryDir dir;
    // A third program's problem, open all along: neither writer may close it as a killed one's.
    auto held = Record::open(dir.path());
    held->beginProblem(kCourse, "HELD0001");
    held->check(QStringLiteral("w1"), false);
    held->flush();
    QProcess a, b;
    for (QProcess* p : {&a, &b})
      p->start(QStringLiteral(KAIRO_RECORD_WRITER),
               {dir.path(), p == &a ? QStringLiteral("A") : QStringLiteral("B"), "40"});
    for (QProcess* p : {&a, &b}) {
      QVERIFY(p->waitForFinished(60000));
      QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
    }
    held->check(QStringLiteral("w2"), true);
    held->endProblem(Record::Outcome::Helped);
    held.reset();
    // The last one to close merged the WAL into the file.
    QVERIFY(QFileInfo(dir.filePath("record.sqlite-wal")).size() == 0);
    QCOMPARE(scalar(dir.path(),
                    "SELECT count(*) FROM problems WHERE outcome = 'helped' "
                    "AND misses = 1")
                 .toInt(),
             81);
    QCOMPARE(scalar(dir.path(), "SELECT count(*) FROM checks").toInt(), 162);
  }

  // A file the program opens while the record is open is still open once the record is gone.
  void recordClosesOnlyItsOwnFiles() {
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    auto record = Record::open(dir.path());
    record->flush();
    QFile other(dir.filePath("other"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    record.reset();
    QVERIFY(::fcntl(other.handle(), F_GETFD) != -1);
#endif
  }

  void fileThatIsNoRecordIsSetAside_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("another program's database") << "foreign";
    QTest::newRow("our header, its checks table dropped") << "dropped";
  }
  void fileThatIsNoRecordIsSetAside() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString file = dir.filePath("record.sqlite");
    if (kind == "garbage") {
      QFile f(file);
      QVERIFY(f.open(QIODevice::WriteOnly));
      for (int i = 0; i < 1000; ++i)
        f.write(QByteArray::number(QRandomGenerator::global()->generate64()));
    } else if (kind == "truncated") {
      auto record = Record::open(dir.path());
      for (int i = 0; i < 300; ++i) recordOne(*record, QStringLiteral("T%1").arg(i));
      record.reset();
      QVERIFY(QFile::resize(file, QFileInfo(file).size() / 2));
    } else if (kind == "dropped") {
      recordOne(*Record::open(dir.path()), "DROP0001");
      scalar(dir.path(), "DROP TABLE checks");
    } else {
      scalar(dir.path(), "CREATE TABLE other (x)");
    }
    QFile(file + "-wal").open(QIODevice::WriteOnly);  // leftovers go aside with it
    const QByteArray before = readAll(file);
    // A name already taken by an earlier broken file gets a counter.
    const QDateTime now(QDate(2026, 12, 10), QTime(12, 0));
    QFile(file + ".broken-20261210-120000").open(QIODevice::WriteOnly);
    auto record = Record::open(dir.path(), {[&] { return now; }});
    record->flush();
    QVERIFY2(record->isOn(), qPrintable(record->offReason()));
    QCOMPARE(readAll(file + ".broken-20261210-120000-2"), before);
    QVERIFY(QFileInfo::exists(file + ".broken-20261210-120000-2-wal"));
    // Said until the program ends, with the name the old file has now.
    QVERIFY2(
        record->notice().contains(QDir::toNativeSeparators(file) + ".broken-20261210-120000-2 "),
        qPrintable(record->notice()));
    recordOne(*record, "FRESH001");
    QCOMPARE(passedOn(*record), 1);
    QCOMPARE(record->notice().isEmpty(), false);
  }

  // The -wal and -shm go first: a crash after the file alone went would leave its WAL beside
  // the new file. A file that cannot be moved is not reported as moved.
  void setAsideRenamesTheWalFirst() {
    QTemporaryDir dir;
    const QString file = dir.filePath("record.sqlite");
    for (const char* suffix : {"", "-wal", "-shm"}) QFile(file + suffix).open(QIODevice::WriteOnly);
    QStringList moved;
    const QString aside = kairo::setAside(file, QDateTime(QDate(2026, 12, 10), QTime(12, 0)),
                                          [&](const QString& from, const QString&) {
                                            moved << QFileInfo(from).fileName();
                                            return !from.endsWith(".sqlite");
                                          });
    QCOMPARE(moved, (QStringList{"record.sqlite-wal", "record.sqlite-shm", "record.sqlite"}));
    QVERIFY(aside.isEmpty());
  }

  // A teacher's script, a backup tool or an sqlite3 left open in a transaction holds the write
  // lock, longer than any of the record's waits, when the record opens or in mid-session: no step
  // of the drill waits for it, 記録 is read meanwhile, and every check lands in order once the
  // lock is gone.
  void anotherProgramHoldsTheWriteLock_data() {
    QTest::addColumn<bool>("atOpening");
    QTest::newRow("at the record's opening") << true;
    QTest::newRow("in mid-session") << false;
  }
  void anotherProgramHoldsTheWriteLock() {
    QFETCH(bool, atOpening);
    QTemporaryDir dir;
    recordOne(*Record::open(dir.path()), "BEFORE01");
    kairo::RecordConnection holder(QStringLiteral("QSQLITE"), dir.filePath("record.sqlite"), false);
    const auto hold = [&] { QVERIFY(holder.exec(QStringLiteral("BEGIN IMMEDIATE"))); };
    if (atOpening) hold();
    Steps quick;
    auto record = quick("opening", [&] { return Record::open(dir.path()); });
    if (!atOpening) {
      recordOne(*record, "FIRST001");
      record->flush();
      hold();
    }
    QStringList made;
    QElapsedTimer held;
    held.start();
    for (int problem = 0; held.elapsed() < 2500; ++problem) {
      quick("begin", [&] {
        record->beginProblem(kCourse, QStringLiteral("LOCK%1").arg(problem, 4, 10, QChar('0')));
      });
      for (int n = 0; n < 3; ++n) {
        made << QStringLiteral("lock-%1-%2").arg(problem).arg(n);
        quick("check", [&] { record->check(made.last(), n == 2); });
      }
      quick("end", [&] { record->endProblem(Record::Outcome::Helped); });
      QTest::qWait(200);
    }
    QCOMPARE(quick("state", [&] { return record->state(); }), Record::State::Waiting);
    // 記録 opens and is filled meanwhile, with what the file held before.
    QObject window;
    int done = -1;
    quick("reading", [&] {
      record->readOverview(QDate::currentDate(), 30, 1, 10, &window,
                           [&](const Record::Overview& o) { done = totals(o.summary).done; });
    });
    QTRY_COMPARE(done, atOpening ? 1 : 2);
    QVERIFY2(quick.slow.isEmpty(), qPrintable(quick.slow.join(", ")));
    QVERIFY(holder.exec(QStringLiteral("ROLLBACK")));
    record->flush();
    QCOMPARE(record->state(), Record::State::Writing);
    kairo::RecordConnection db(QStringLiteral("QSQLITE"), dir.filePath("record.sqlite"), true);
    QSqlQuery q(db.db());
    QVERIFY(q.exec("SELECT window FROM checks WHERE window LIKE 'lock-%' ORDER BY id"));
    QStringList landed;
    while (q.next()) landed << q.value(0).toString();
    QCOMPARE(landed, made);
    QCOMPARE(db.value("SELECT count(*) FROM problems WHERE code LIKE 'LOCK%' AND outcome = "
                      "'helped' AND misses = 2")
                 .toInt(),
             int(made.size() / 3));
  }

  // A full disk turns the record off with a Japanese reason (SQLite's English goes to the log);
  // the checks are kept, and land once space is freed.
  void fullDiskTurnsOffUntilSpaceIsFreed() {
    QTemporaryDir dir;
    recordOne(*Record::open(dir.path()), "BEFORE01");
    scalar(dir.path(), "INSERT INTO problems (code) VALUES (zeroblob(200000))");
    const int pages = scalar(dir.path(), "PRAGMA page_count").toInt();
    Record::Options options;
    options.maxPages = pages;
    auto record = Record::open(dir.path(), options);
    record->beginProblem(kCourse, "FULL0001");
    int made = 0;
    while (record->state() != Record::State::Off && made < 5000) {
      record->check(QStringLiteral("full-%1").arg(made++), true);
      record->flush();
    }
    QCOMPARE(record->state(), Record::State::Off);
    QCOMPARE(record->offReason(), QStringLiteral("ディスクに空きがありません"));
    record->check(QStringLiteral("full-%1").arg(made++), false);
    scalar(dir.path(), "DELETE FROM problems WHERE length(code) > 1000");
    QTRY_COMPARE_WITH_TIMEOUT(record->state(), Record::State::Writing, 10000);
    record->flush();
    QCOMPARE(scalar(dir.path(), "SELECT count(*) FROM checks WHERE window LIKE 'full-%'").toInt(),
             made);
  }

  // A record this user cannot write is shown as it is, what its WAL holds included, and says why
  // nothing new is kept: the owner when the folder is another user's.
  void recordThatCannotBeWrittenIsShown_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only folder") << "folder";
    QTest::newRow("read-only file") << "file";
    QTest::newRow("folder left to root") << "root";
  }
  void recordThatCannotBeWrittenIsShown() {
    QFETCH(QString, kind);
#ifndef Q_OS_UNIX
    QSKIP("permissions of Unix");
#else
    const bool root = ::geteuid() == 0;
    if (kind == "root" && !root) QSKIP("needs root to leave a folder to root");
    QTemporaryDir dir;
    const QString folder = dir.filePath("kairo");
    QDir().mkpath(folder);
    // Problems of a program killed in mid-write: most of them still in the -wal.
    QProcess writer;
    writer.start(QStringLiteral(KAIRO_RECORD_WRITER), {folder, "RO", "100000"});
    int ended = 0;
    while (ended < 20 && writer.waitForReadyRead(10000))
      while (writer.canReadLine()) ended += writer.readLine().startsWith("E ");
    writer.kill();
    writer.waitForFinished();
    QVERIFY(QFileInfo(folder + "/record.sqlite-wal").size() > 0);
    const uint nobody = 65534;
    const uint user = root ? nobody : ::geteuid();
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther);
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
      const QString path = folder + '/' + name;
      if (kind != "root" && ::chown(qPrintable(path), user, user) != 0) QVERIFY(!root);
      QFile::setPermissions(path, kind == "file"
                                      ? QFile::ReadOwner | QFile::ReadOther
                                      : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    }
    if (kind != "root" && ::chown(qPrintable(folder), user, user) != 0) QVERIFY(!root);
    QFile::setPermissions(folder,
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
                              (kind == "folder" ? QFile::Permissions() : QFile::WriteOwner));
    const QByteArray wal = readAll(folder + "/record.sqlite-wal");
    const QStringList shown = shownTo(folder, user);
    QCOMPARE(shown.value(0), QString::number(int(Record::State::ReadOnly)));
    QVERIFY2(shown.value(1).toInt() >= ended, qPrintable(shown.join(' ')));
    const QString reason = shown.mid(2).join(' ');
    QVERIFY2(reason.contains("新しい記録は残りません"), qPrintable(reason));
    if (kind == "root") QVERIFY2(reason.contains("root"), qPrintable(reason));
    QCOMPARE(readAll(folder + "/record.sqlite-wal"), wal);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#endif
  }

  void recordThatCannotWorkIsOffAndHarmless_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no driver") << ""
                               << "QNOSUCHSQL"
                               << "ドライバー";
    QTest::newRow("folder inside a file") << "file/sub"
                                          << "QSQLITE"
                                          << "書き込めません";
    QTest::newRow("turned off") << ""
                                << ""
                                << "--no-record";
  }
  void recordThatCannotWorkIsOffAndHarmless() {
    QFETCH(QString, folder);
    QFETCH(QString, driver);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QFile(dir.filePath("file")).open(QIODevice::WriteOnly);
    auto record =
        driver.isEmpty() ? Record::off(reason) : Record::open(dir.filePath(folder), {{}, driver});
    record->flush();
    QVERIFY(!record->isOn());
    QVERIFY2(record->offReason().contains(reason), qPrintable(record->offReason()));
    recordOne(*record, "OFF00001");
    record->flush();
    QCOMPARE(passedOn(*record), 0);
    QVERIFY(record->missed().isEmpty() && record->weakSpots(0).isEmpty());
    QString error;
    QVERIFY(!record->exportCsv(dir.filePath("out.csv"), &error));
    QVERIFY(!error.isEmpty());
  }

  void newerFileOpensReadOnly() {
    QTemporaryDir dir;
    recordOne(*Record::open(dir.path()), "OLD00001");
    scalar(dir.path(), "PRAGMA user_version = 99");
    auto record = Record::open(dir.path());
    record->flush();
    QVERIFY(record->isOn() && record->isReadOnly());
    recordOne(*record, "NEW00001");
    record->flush();
    QCOMPARE(passedOn(*record), 1);
    QCOMPARE(scalar(dir.path(), "SELECT count(*) FROM problems").toInt(), 1);
  }
};

KAIRO_TEST_CASE(RecordFile)
#include "record_file.moc"
