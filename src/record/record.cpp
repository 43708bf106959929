#include "record/record.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "record/writer.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace kairo {

namespace {

constexpr qint64 kApplicationId = 0x4B44524C;  // "KDRL"
constexpr int kSchemaVersion = 2;

// Local time with its offset written out, whichever zone the clock gave its time in.
QString stamp(const QDateTime& t) {
  const QDateTime local = t.toLocalTime();
  return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}

QString outcomeKey(Record::Outcome outcome) {
  switch (outcome) {
    case Record::Outcome::Passed:
      return QStringLiteral("passed");
    case Record::Outcome::Helped:
      return QStringLiteral("helped");
    case Record::Outcome::Failed:
      return QStringLiteral("failed");
    case Record::Outcome::Abandoned:
      break;
  }
  return QStringLiteral("abandoned");
}

constexpr int kBusyMs = 100;  // the worker's wait for a lock before it retries on its own

// The running totals the record window reads, kept by triggers whoever writes: summing a million
// rows at each opening of 記録 would take seconds.
const char* const kTotals[] = {
    "CREATE TABLE course_totals (course TEXT NOT NULL, outcome TEXT NOT NULL, n INTEGER NOT NULL,"
    " PRIMARY KEY (course, outcome)) WITHOUT ROWID",
    "CREATE TABLE window_totals (course TEXT NOT NULL, window TEXT NOT NULL, checks INTEGER NOT "
    "NULL, wrong INTEGER NOT NULL, PRIMARY KEY (course, window)) WITHOUT ROWID",
    "CREATE INDEX problems_started ON problems (started_at, outcome)",
    "CREATE INDEX problems_open ON problems (id) WHERE outcome IS NULL",
    "CREATE TRIGGER problems_added AFTER INSERT ON problems BEGIN "
    "INSERT INTO course_totals VALUES (ifnull(NEW.course, ''), ifnull(NEW.outcome, ''), 1) "
    "ON CONFLICT DO UPDATE SET n = n + 1; END",
    "CREATE TRIGGER problems_removed AFTER DELETE ON problems BEGIN "
    "UPDATE course_totals SET n = n - 1 WHERE course = ifnull(OLD.course, '') "
    "AND outcome = ifnull(OLD.outcome, ''); END",
    "CREATE TRIGGER problems_changed AFTER UPDATE OF course, outcome ON problems BEGIN "
    "UPDATE course_totals SET n = n - 1 WHERE course = ifnull(OLD.course, '') "
    "AND outcome = ifnull(OLD.outcome, ''); "
    "INSERT INTO course_totals VALUES (ifnull(NEW.course, ''), ifnull(NEW.outcome, ''), 1) "
    "ON CONFLICT DO UPDATE SET n = n + 1; END",
    "CREATE TRIGGER checks_added AFTER INSERT ON checks BEGIN "
    "INSERT INTO window_totals SELECT ifnull(course, ''), ifnull(NEW.window, ''), 1, "
    "NEW.correct = 0 FROM problems WHERE id = NEW.problem_id "
    "ON CONFLICT DO UPDATE SET checks = checks + 1, wrong = wrong + excluded.wrong; END",
    "CREATE TRIGGER checks_removed AFTER DELETE ON checks BEGIN "
    "UPDATE window_totals SET checks = checks - 1, wrong = wrong - (OLD.correct = 0) "
    "WHERE window = ifnull(OLD.window, '') "
    "AND course = (SELECT ifnull(course, '') FROM problems WHERE id = OLD.problem_id); END",
    "INSERT INTO course_totals SELECT ifnull(course, ''), ifnull(outcome, ''), count(*) "
    "FROM problems GROUP BY 1, 2",
    "INSERT INTO window_totals SELECT ifnull(p.course, ''), ifnull(c.window, ''), count(*), "
    "sum(c.correct = 0) FROM checks c JOIN problems p ON p.id = c.problem_id GROUP BY 1, 2",
};

constexpr qint64 kWholeCheckBytes = 64 << 20;

// Whether the file is shorter than its header says it is (a copy or a disk that gave out).
bool truncated(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray header = f.read(100);
  if (header.size() < 100) return true;
  const auto number = [&](int at) {
    return quint32(quint8(header[at])) << 24 | quint32(quint8(header[at + 1])) << 16 |
           quint32(quint8(header[at + 2])) << 8 | quint32(quint8(header[at + 3]));
  };
  const qint64 pageSize = number(16) >> 16 == 1 ? 65536 : qint64(number(16) >> 16);
  // The page count in the header holds only when its change counter agrees.
  return number(92) == number(24) && f.size() < qint64(number(28)) * pageSize;
}

enum class Looked { Absent, Current, Older, Newer, Broken, Failed };

// Looks at an existing file read-only: a read-write connection would checkpoint a broken file's
// WAL into it, or delete the WAL, on closing; what goes aside must stay as it was.
Looked look(const QString& driver, const QString& file, int* code, QString* error) {
  if (!QFileInfo::exists(file)) return Looked::Absent;
  RecordConnection look(driver, file, true, kBusyMs);
  *code = look.lastErrorCode();
  if (!look.isOpen()) return Looked::Failed;
  // open() succeeds on any file; the first read tells whether it is a database at all. A whole
  // check reads every page: years of problems would keep 記録 waiting for seconds at each start,
  // so a large file is checked where damage shows first, its length and the ends of its tables.
  const bool whole = QFileInfo(file).size() <= kWholeCheckBytes;
  const QVariant check = look.value(whole ? QStringLiteral("PRAGMA quick_check")
                                          : QStringLiteral("SELECT count(*) FROM sqlite_master"),
                                    {}, error);
  *code = look.lastErrorCode();
  if (!check.isValid()) return *code == 26 || *code == 11 ? Looked::Broken : Looked::Failed;
  if (whole ? check.toString() != QLatin1String("ok") : truncated(file)) return Looked::Broken;
  const qint64 app = look.value(QStringLiteral("PRAGMA application_id")).toLongLong();
  const int version = look.value(QStringLiteral("PRAGMA user_version")).toInt();
  const int tables = look.value(QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt();
  const int ours = look.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = "
                                             "'table' AND name IN ('problems', 'checks')"))
                       .toInt();
  if (app == 0 && tables == 0) return Looked::Older;  // an empty file: made anew
  // Our header over tables that are not all there is no record either.
  if (app != kApplicationId || (version >= 1 && ours < 2)) return Looked::Broken;
  if (version > kSchemaVersion) return Looked::Newer;
  for (const char* table : {"problems", "checks"})
    if (!whole &&
        !look.value(QStringLiteral("SELECT max(id) FROM %1").arg(QLatin1String(table))).isValid())
      return look.lastErrorCode() == 11 ? Looked::Broken : Looked::Failed;
  return version == kSchemaVersion ? Looked::Current : Looked::Older;
}

// Creates or migrates the schema: one transaction with its version, read again inside it (another
// program may have made the schema since).
bool migrate(RecordConnection& db, QString* error) {
  return db.transaction(
      [&] {
        const int inside = db.value(QStringLiteral("PRAGMA user_version"), {}, error).toInt();
        if (inside >= kSchemaVersion) return true;
        if (inside < 1) {
          const char* schema[] = {
              "CREATE TABLE problems (id INTEGER PRIMARY KEY, started_at TEXT, ended_at TEXT, "
              "course TEXT, code TEXT, outcome TEXT, misses INTEGER, seconds REAL)",
              "CREATE TABLE checks (id INTEGER PRIMARY KEY, problem_id INTEGER REFERENCES "
              "problems(id), at TEXT, window TEXT, correct INTEGER)",
              "CREATE INDEX checks_problem ON checks (problem_id)",
              "CREATE INDEX problems_code ON problems (course, code)",
          };
          for (const char* sql : schema)
            if (!db.exec(QString::fromLatin1(sql), {}, error)) return false;
          if (!db.exec(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId), {}, error))
            return false;
        }
        for (const char* sql : kTotals)
          if (!db.exec(QString::fromLatin1(sql), {}, error)) return false;
        return db.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion), {}, error);
      },
      error);
}

// Why this user cannot write the record in `folder`: a sentence, or empty when it can.
QString unwritable(const QString& folder, const QString& file) {
  const QFileInfo dir(folder);
  const auto owner = [](const QFileInfo& info) {
#ifdef Q_OS_UNIX
    const bool another = info.ownerId() != uint(::geteuid());
#else
    const bool another = false;
#endif
    return another && !info.owner().isEmpty()
               ? QCoreApplication::translate("Kairo", "（持ち主：%1）").arg(info.owner())
               : QString();
  };
  if (!dir.isWritable())
    return QCoreApplication::translate("Kairo", "記録のフォルダーに書き込めません：%1%2")
        .arg(QDir::toNativeSeparators(folder), owner(dir));
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const QFileInfo info(file + suffix);
    if (info.exists() && !info.isWritable())
      return QCoreApplication::translate("Kairo", "記録ファイルに書き込めません：%1%2")
          .arg(QDir::toNativeSeparators(info.filePath()), owner(info));
  }
  return {};
}

// Opens a record this user cannot write, as it is, with what its WAL holds: in place when SQLite
// can, else from a private copy (a folder it cannot write leaves SQLite no room for the WAL index).
RecordOpened openReadOnly(const QString& driver, const QString& file, const QString& reason) {
  RecordOpened opened;
  opened.kind = RecordOpened::ReadOnly;
  opened.reason = QCoreApplication::translate("Kairo", "%1。新しい記録は残りません。").arg(reason);
  const auto readable = [](RecordConnection& db) {
    return db.isOpen() && db.value(QStringLiteral("SELECT count(*) FROM problems")).isValid();
  };
  opened.db = std::make_unique<RecordConnection>(driver, file, true, kBusyMs);
  if (readable(*opened.db)) return opened;
  opened.db.reset();
  opened.copy = std::make_unique<QTemporaryDir>();
  const QString copy = opened.copy->filePath(QStringLiteral("record.sqlite"));
  bool copied = QFile::copy(file, copy);
  if (copied && QFileInfo::exists(file + "-wal"))
    copied = QFile::copy(file + "-wal", copy + "-wal");
  if (copied) {
    for (const QString& each : {copy, copy + "-wal"})
      QFile::setPermissions(each, QFile::ReadOwner | QFile::WriteOwner);
    opened.db = std::make_unique<RecordConnection>(driver, copy, false, kBusyMs);
    if (readable(*opened.db)) return opened;
  }
  opened.db.reset();
  opened.kind = RecordOpened::Off;
  opened.reason = reason;
  return opened;
}

struct OpenRequest {
  QString driver, folder, file;
  int maxPages;
  QDateTime now;  // of the opening, taken on the opening thread (a test's clock is not shared)
};

// The whole opening, on the worker: the file looked at, set aside when damaged, its schema made or
// migrated, and a connection left to read and write it.
RecordOpened openRecord(const OpenRequest& r, bool* alone) {
  RecordOpened opened;
  const QString cannot = unwritable(r.folder, r.file);
  if (!cannot.isEmpty()) {
    if (QFileInfo::exists(r.file)) return openReadOnly(r.driver, r.file, cannot);
    opened.reason = cannot;
    return opened;
  }
#ifdef Q_OS_UNIX
  // Only a program that has the folder to itself may close open problems as abandoned: another
  // one running holds a shared lock on record.lock while its record is open.
  opened.lockFd = ::open(QFile::encodeName(QDir(r.folder).filePath(QStringLiteral("record.lock"))),
                         O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock file it cannot open tells nothing: another program may be running. The one that has
  // the folder to itself keeps it so until its sweep has landed (the worker then shares it):
  // a program starting meanwhile waits, on its own worker, before it writes anything to sweep.
  *alone = *alone && opened.lockFd >= 0 && ::flock(opened.lockFd, LOCK_EX | LOCK_NB) == 0;
  if (opened.lockFd >= 0 && !*alone && ::flock(opened.lockFd, LOCK_SH | LOCK_NB) != 0) {
    opened.kind = RecordOpened::Busy;
    return opened;
  }
#endif
  int code = 0;
  QString error;
  Looked looked = look(r.driver, r.file, &code, &error);
  if (looked == Looked::Broken) {
    const QString aside = setAside(r.file, r.now, [](const QString& from, const QString& to) {
      return QFile::rename(from, to);
    });
    if (aside.isEmpty()) {
      opened.reason = QCoreApplication::translate("Kairo", "壊れた記録ファイルを脇へ移せません：%1")
                          .arg(QDir::toNativeSeparators(r.file));
      return opened;
    }
    opened.notice =
        QCoreApplication::translate(
            "Kairo", "記録ファイルが壊れていたので %1 という名前で残し、新しい記録を始めました。")
            .arg(QDir::toNativeSeparators(aside));
    looked = Looked::Absent;
  }
  if (looked == Looked::Failed) {
    opened.kind = isLockCode(code) ? RecordOpened::Busy : RecordOpened::Off;
    opened.reason = failureReason(code, error);
    return opened;
  }
  if (looked == Looked::Newer) {
    opened.kind = RecordOpened::ReadOnly;
    opened.reason =
        QCoreApplication::translate(
            "Kairo", "記録ファイルは新しい版のプログラムのものです。読むだけにしています：%1")
            .arg(QDir::toNativeSeparators(r.file));
    opened.db = std::make_unique<RecordConnection>(r.driver, r.file, true, kBusyMs);
    return opened;
  }
  opened.db = std::make_unique<RecordConnection>(r.driver, r.file, false, kBusyMs);
  const auto failed = [&](RecordConnection& db) {
    opened.kind = isLockCode(db.lastErrorCode()) ? RecordOpened::Busy : RecordOpened::Off;
    opened.reason =
        failureReason(db.lastErrorCode(), error.isEmpty() ? db.db().lastError().text() : error);
    opened.db.reset();
    return std::move(opened);
  };
  RecordConnection& db = *opened.db;
  if (!db.isOpen()) return failed(db);
  if (db.value(QStringLiteral("PRAGMA journal_mode=WAL"), {}, &error).toString() !=
      QLatin1String("wal"))
    return failed(db);
  if (looked != Looked::Current && !migrate(db, &error)) return failed(db);
  if (r.maxPages > 0) db.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(r.maxPages));
  if (!db.exec(QStringLiteral("PRAGMA synchronous=FULL"), {}, &error) ||
      !db.exec(QStringLiteral("PRAGMA foreign_keys=ON"), {}, &error))
    return failed(db);
  opened.kind = RecordOpened::Ready;
  if (*alone) opened.sweepAt = stamp(r.now);
  return opened;
}

}  // namespace

std::unique_ptr<Record> Record::off(const QString& reason) {
  std::unique_ptr<Record> record(new Record);
  record->reason_ = reason;
  return record;
}

QString Record::defaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/kairo-drill");
}

std::unique_ptr<Record> Record::open(const QString& folder, const Options& options) {
  std::unique_ptr<Record> record(new Record);
  Record& r = *record;
  r.clock_ = options.clock ? options.clock : [] { return QDateTime::currentDateTime(); };
  r.path_ = QDir(folder).filePath(QStringLiteral("record.sqlite"));
  if (!QSqlDatabase::isDriverAvailable(options.driver)) {
    r.reason_ =
        QCoreApplication::translate("Kairo", "記録に使うデータベースのドライバー（%1）がありません")
            .arg(options.driver);
    return record;
  }
  if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
    r.reason_ = QCoreApplication::translate("Kairo", "記録の保存先に書き込めません：%1")
                    .arg(QDir::toNativeSeparators(folder));
    return record;
  }
  // Everything that touches the file happens on the worker: a lock another program holds, a
  // damaged file or a large one never keeps a window waiting.
  const OpenRequest request{options.driver, folder, r.path_, options.maxPages, r.clock_()};
  r.worker_ = std::make_unique<RecordWorker>(
      [request, alone = true]() mutable { return openRecord(request, &alone); });
  return record;
}

Record::~Record() {
  if (current_.hasRow) endProblem(Outcome::Abandoned);
  worker_.reset();
}

static_assert(int(Record::State::Off) == int(RecordStatus::Off) &&
              int(Record::State::Waiting) == int(RecordStatus::Waiting));

Record::State Record::state() const {
  return worker_ ? State(worker_->status().state) : State::Off;
}

bool Record::isOn() const {
  return state() != State::Off;
}

bool Record::isReadOnly() const {
  return state() == State::ReadOnly;
}

QString Record::offReason() const {
  return worker_ ? worker_->status().reason : reason_;
}

QString Record::notice() const {
  return worker_ ? worker_->status().notice : QString();
}

QString Record::path() const {
  return path_;
}

void Record::beginProblem(const QString& course, const QString& code) {
  if (!worker_) return;
  if (current_.hasRow) endProblem(Outcome::Abandoned);
  current_ = {course, code, clock_(), true, false};
}

void Record::setCode(const QString& code) {
  if (current_.active && !current_.hasRow) current_.code = code;
}

void Record::check(const QString& window, bool correct) {
  if (!worker_ || !current_.active) return;
  RecordOp op;
  op.kind = RecordOp::Check;
  op.create = !current_.hasRow;
  if (op.create) {
    op.course = current_.course;
    op.code = current_.code;
    op.started = stamp(current_.started);
    current_.hasRow = true;
  }
  op.at = stamp(clock_());
  op.window = window;
  op.correct = correct;
  worker_->push(std::move(op));
}

void Record::endProblem(Outcome outcome) {
  if (!worker_) return;
  if (current_.hasRow) {
    RecordOp op;
    op.kind = RecordOp::End;
    const QDateTime now = clock_();
    op.outcome = outcomeKey(outcome);
    op.ended = stamp(now);
    op.seconds = current_.started.msecsTo(now) / 1000.0;
    worker_->push(std::move(op));
  }
  current_ = {};
}

void Record::flush() {
  if (worker_) worker_->flush();
}

}  // namespace kairo
