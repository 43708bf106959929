#pragma once

// The learning record: every problem a student works on, kept in a local SQLite file that a
// teacher's script can read as it is (docs/record.md).
//
// The file, <folder>/record.sqlite (folder: defaultFolder(), i.e. $XDG_DATA_HOME/kairo-drill):
//
//   PRAGMA application_id = 0x4B44524C ("KDRL");  PRAGMA user_version = 1 (the schema version)
//   problems(id INTEGER PRIMARY KEY, started_at TEXT, ended_at TEXT, course TEXT, code TEXT,
//            outcome TEXT, misses INTEGER, seconds REAL)
//   checks(id INTEGER PRIMARY KEY, problem_id INTEGER REFERENCES problems(id), at TEXT,
//          window TEXT, correct INTEGER)
//
//   course   the course's key in the program's list of courses: easy | normal | hard | …
//   *_at     ISO 8601 local time with its offset, "2026-12-10T23:59:30+09:00"
//   code     the eight-character circuit code that replays the problem
//   outcome  passed (no selection screen) | helped (passed after a retry or review) |
//            failed (an end screen or a fourth miss) | abandoned (left unfinished) | NULL (open)
//   misses   every wrong check of the problem;  seconds  from its start to its end
//   window   the window whose check it was;  correct  1 or 0
//
//   course_totals(course, outcome, n), window_totals(course, window, checks, wrong): running
//   totals kept by triggers, so that 記録 reads a year of problems at once (schema version 2)
//
// A problem gets its row at its first check. The file is in WAL mode; each write is a
// transaction of its own, so a reader sees whole checks and whole problems. A problem left open
// by a program that was killed is closed as abandoned (seconds NULL) by the next program that
// opens the file while no other one has it open (record.lock tells).
//
// The record never stands in the way of a drill: every touch of the file happens on a worker
// thread with the record's one connection, opening included, and a call from the drill costs a
// queue push. A write that meets another program's lock waits there and is retried until it lands,
// in order (state() Waiting); a full disk turns the record off until space is freed; a file it can
// never write (a newer program's, a read-only one, another user's) is read only. When it cannot
// work at all (no SQLite driver, nowhere to keep a file) it is off, says why in offReason(), and
// every call does nothing. A file that is not a record is renamed aside to
// record.sqlite.broken-<yyyyMMdd-hhmmss>, a new one is started, and notice() says so.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;
#include <memory>

namespace kairo {

class RecordConnection;
class RecordWorker;

class Record {
 public:
  enum class Outcome { Passed, Helped, Failed, Abandoned };
  using Clock = std::function<QDateTime()>;
  struct Options {
    Clock clock;                 // local time now; QDateTime::currentDateTime when empty
    QString driver = "QSQLITE";  // a seam for the tests: a driver that is not there
    int maxPages = 0;            // a seam for the tests: a disk full at this many pages
  };

  // Never null and never waits: the file is opened on the record's worker (state() Opening
  // until then); off (with a reason) when the record cannot be kept in `folder`.
  static std::unique_ptr<Record> open(const QString& folder, const Options& options);
  static std::unique_ptr<Record> open(const QString& folder) { return open(folder, Options()); }
  static std::unique_ptr<Record> off(const QString& reason);
  static QString defaultFolder();  // $XDG_DATA_HOME/kairo-drill
  // An open problem ends as abandoned; pending writes finish, or are given up after a moment
  // when another program's lock or a full disk keeps them out.
  ~Record();

  enum class State { Opening, Writing, Waiting, ReadOnly, Off };
  State state() const;
  bool isOn() const;  // not Off
  bool isReadOnly() const;
  QString offReason() const;  // why it is off or read-only; empty when it is fully on
  QString notice() const;     // what the opening did to the file (a damaged one set aside)
  QString path() const;

  // The program's courses by key, in the order of its list: the summary lists each of them, even
  // before its first problem.
  void setCourses(const QStringList& keys) { courses_ = keys; }

  // The course flow. A begin while a problem with a row is open abandons that one.
  void beginProblem(const QString& course, const QString& code);
  // The code of the open problem, when it is known only once the problem is drawn; a problem
  // keeps the code it had at its first check.
  void setCode(const QString& code);
  void check(const QString& window, bool correct);
  void endProblem(Outcome outcome);  // nothing when the problem has no row
  // Returns once every write so far is committed or can no longer be (for tools and tests: it
  // waits as long as another program holds the lock).
  void flush();

  // The reads below flush first and wait for their answer: for tools and tests. A window reads
  // with readOverview() and readMissed(), which answer on the receiver's thread.

  struct CourseSummary {
    QString course;
    int done = 0, passedFirstTime = 0, helped = 0, failed = 0, abandoned = 0;
  };
  // The courses setCourses() names, in its order, then any other course the file holds.
  QList<CourseSummary> summary() const;
  struct DayCounts {
    QDate day;
    int passed = 0, helped = 0, failed = 0, abandoned = 0;
  };
  QList<DayCounts> lastDays(int days, QDate today) const;  // by local start day, oldest first
  struct WeakSpot {
    QString course;
    QString window;
    int checks = 0;
    int wrong = 0;
  };
  QList<WeakSpot> weakSpots(int minimumChecks = 5) const;  // worst share of wrong checks first
  struct Missed {
    qint64 id = 0;
    QDateTime started;
    QString course;
    QString code;
    QString outcome;
    int misses = 0;
  };
  // Failed, helped and abandoned-with-misses problems, newest first, until a later attempt at the
  // same code passes first time: `count` of them, older than the problem `before` (0: the newest).
  QList<Missed> missed(int count = 1000, qint64 before = 0) const;
  // RFC 4180, UTF-8 with a BOM, a header row, one row per problem; cells a spreadsheet would take
  // for a formula begin with an apostrophe.
  bool exportCsv(const QString& file, QString* error = nullptr) const;

  struct Overview {
    QList<CourseSummary> summary;
    QList<DayCounts> days;
    QList<WeakSpot> weakSpots;
    QList<Missed> missed;
    bool moreMissed = false;
  };
  // What the record window shows, read on the worker; `done` runs on `receiver`'s thread.
  void readOverview(QDate today, int days, int minimumChecks, int missedCount, QObject* receiver,
                    std::function<void(const Overview&)> done) const;
  void readMissed(qint64 before, int count, QObject* receiver,
                  std::function<void(const QList<Missed>&, bool more)> done) const;
  void exportCsv(const QString& file, QObject* receiver,
                 std::function<void(bool ok, const QString& error)> done) const;

 private:
  Record() = default;

  template <class T>
  T readNow(std::function<T(RecordConnection*)> query) const;

  QString path_;
  QStringList courses_;
  QString reason_;  // why a record without a worker is off
  Clock clock_;
  std::unique_ptr<RecordWorker> worker_;
  struct Current {
    QString course, code;
    QDateTime started;
    bool active = false;
    bool hasRow = false;
  } current_;
};

}  // namespace kairo
