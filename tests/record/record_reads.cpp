// What the record window and the teacher's export read back from one day of problems, around
// local midnight in Tokyo.

#include <QTemporaryDir>
#include <QTest>
#include <ctime>

#include "record/record.h"
#include "record/writer.h"
#include "support/test_main.h"

using kairo::Record;
using Outcome = Record::Outcome;

// One record is shared by every slot. initTestCase plays all eight problems first, so each later
// slot only reads back the same fixed history.
class RecordReads : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  // The only clock the record sees, read through the lambda passed to Record::open. play moves it
  // forward before each call.
  QDateTime now_;
  std::unique_ptr<Record> record_;

  // One problem: its checks (true: correct) a minute apart, then its end.
  void play(const char* course, const QString& code, std::initializer_list<bool> checks,
            std::optional<Outcome> end, int startMinute) {
    // startMinute counts from 23:59:30 on 10 December. For example, 20 gives 00:19:30 on the 11th.
    // Problem 0 has checks at 00:00:30 and 00:01:30 and ends at 00:01:40, which is 130 seconds.
    now_ = QDateTime(QDate(2026, 12, 10), QTime(23, 59, 30)).addSecs(60 * startMinute);
    record_->beginProblem(QString::fromLatin1(course), code);
    for (bool correct : checks) {
      now_ = now_.addSecs(60);
      record_->check(QStringLiteral("check"), correct);
    }
    now_ = now_.addSecs(10);
    if (end) record_->endProblem(*end);
  }

 private slots:
  void initTestCase() {
    // Sets TZ before the record opens, so local times are Tokyo's (+09:00).
    qputenv("TZ", "Asia/Tokyo");
    tzset();
    record_ = Record::open(dir_.path(), {[this] { return now_; }});
    record_->setCourses({"first", "second", "third"});
    record_->flush();
    QVERIFY(record_->isOn());
    play("first", "AAAA0001", {false, true}, Outcome::Helped, 0);  // began at 23:59:30
    play("first", "=1+2", {true}, Outcome::Passed, 10);            // a formula to a spreadsheet
    play("second", "BBBB0001", {false, false, false, false}, Outcome::Failed, 20);
    play("second", "BBBB0002", {}, Outcome::Passed, 30);   // no check, no row
    play("third", "CCCC0001", {false}, std::nullopt, 40);  // left for the next one
    play("third", "CCCC0002", {true}, Outcome::Passed, 50);
    play("first", "AAAA0001", {true}, Outcome::Passed, 60);
    play("first", "a,\"b\"\nc", {true}, Outcome::Passed, 70);
  }

  void summaryCountsEachCourse() {
    QList<std::array<int, 5>> counts;
    for (const char* course : {"first", "second", "third"})
      for (const auto& s : record_->summary())
        if (s.course == QLatin1String(course))
          counts.append({s.done, s.passedFirstTime, s.helped, s.failed, s.abandoned});
    // Expected counts, worked from the plays. first has four rows, three passed at the first check
    // and one helped. second has only BBBB0001. third has CCCC0002 passed and CCCC0001 abandoned.
    QCOMPARE(counts,
             (QList<std::array<int, 5>>{{4, 3, 1, 0, 0}, {1, 0, 0, 1, 0}, {2, 1, 0, 0, 1}}));
  }

  void daysCountByLocalStart() {
    // Three days ending on the 11th. The 10th holds only the 23:59:30 problem, and everything else
    // started after midnight.
    const auto days = record_->lastDays(3, QDate(2026, 12, 11));
    QCOMPARE(days.size(), 3);
    QCOMPARE(days[0].day, QDate(2026, 12, 9));
    QCOMPARE(days[1].helped + days[1].passed + days[1].failed + days[1].abandoned, 1);
    QCOMPARE(days[1].helped, 1);  // 23:59:30, ended after midnight
    QCOMPARE(days[2].passed, 4);
    QCOMPARE(days[2].failed, 1);
    QCOMPARE(days[2].abandoned, 1);
  }

  void missedNewestFirstUntilPassedFirstTime() {
    QStringList codes;
    for (const auto& m : record_->missed()) codes << m.code + ' ' + m.outcome;
    QCOMPARE(codes, (QStringList{"CCCC0001 abandoned", "BBBB0001 failed"}));
    // A page at a time: the next one starts below the last shown.
    const auto first = record_->missed(1);
    QCOMPARE(first.size(), 1);
    // Giving the last shown id continues below it, so the page starts at BBBB0001.
    QCOMPARE(record_->missed(5, first[0].id).value(0).code, QStringLiteral("BBBB0001"));
    QCOMPARE(record_->missed().last().started, QDateTime(QDate(2026, 12, 11), QTime(0, 19, 30)));
  }

  void weakSpotsWorstFirst() {
    QStringList spots;
    for (const auto& w : record_->weakSpots(1))
      spots << QStringLiteral("%1 %2/%3").arg(w.course).arg(w.wrong).arg(w.checks);
    // Wrong out of checks per course: second 4/4, third 1/2, first 1/5. With a minimum of 3
    // checks, third drops out.
    QCOMPARE(spots, (QStringList{"second 4/4", "third 1/2", "first 1/5"}));
    QCOMPARE(record_->weakSpots(3).size(), 2);
  }

  void csvIsQuotedUtf8WithLocalTimes() {
    const QString file = dir_.filePath("record.csv");
    QVERIFY(record_->exportCsv(file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray csv = f.readAll();
    // UTF-8 byte order mark first, and CRLF ends every record.
    QVERIFY(csv.startsWith("\xEF\xBB\xBFstarted,course,code,outcome,misses,seconds\r\n"));
    QVERIFY(csv.contains("\r\n2026-12-10 23:59:30,first,AAAA0001,helped,1,130.0\r\n"));
    // A field with a comma, quote or newline is quoted and its quotes doubled. 70 seconds is one
    // check plus the closing ten.
    QVERIFY(csv.contains(",first,\"a,\"\"b\"\"\nc\",passed,0,70.0\r\n"));
    QVERIFY(csv.contains(",first,'=1+2,passed,"));
    // The newline inside the quoted field is a bare LF, so it is not counted here.
    QCOMPARE(csv.count("\r\n"), 8);  // the header and seven problems
    kairo::RecordConnection db(QStringLiteral("QSQLITE"), record_->path(), true);
    QCOMPARE(db.value(QStringLiteral("SELECT started_at FROM problems WHERE id = 1")).toString(),
             QStringLiteral("2026-12-10T23:59:30+09:00"));
  }
};

KAIRO_TEST_CASE(RecordReads)
#include "record_reads.moc"
