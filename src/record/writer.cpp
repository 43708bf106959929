#include "record/writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtDebug>
#include <atomic>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/file.h>
#include <unistd.h>
#endif

namespace kairo {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

QString nextConnectionName() {
  static std::atomic<int> counter{0};
  return QStringLiteral("kairo-record-%1").arg(counter.fetch_add(1));
}

// Writes kept while they cannot land (a full disk), at most: a student's clicks of many hours.
constexpr std::size_t kMostKept = 100000;
// How long the program's end waits for writes that meet a lock or a full disk.
constexpr auto kExitGrace = 2s;
constexpr auto kFullDiskRetry = 2s;
constexpr auto kLongestLockRetry = 500ms;

}  // namespace

RecordConnection::RecordConnection(const QString& driver, const QString& file, bool readOnly,
                                   int busyMs)
    : name_(nextConnectionName()) {
  QSqlDatabase db = QSqlDatabase::addDatabase(driver, name_);
  db.setDatabaseName(file);
  // SQLite waits this long for another program's write lock before it answers busy.
  QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMs);
  if (readOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
  db.setConnectOptions(options);
  open_ = db.open();
  if (!open_) lastErrorCode_ = db.lastError().nativeErrorCode().toInt() & 0xff;
}

RecordConnection::~RecordConnection() {
  {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (db.isValid()) db.close();
  }
  QSqlDatabase::removeDatabase(name_);
}

QVariant RecordConnection::value(const QString& sql, const QVariantList& bound, QString* error) {
  QSqlQuery query(db());
  bool ok = query.prepare(sql);
  for (const QVariant& v : bound) query.addBindValue(v);
  ok = ok && query.exec();
  if (!ok) {
    if (error) *error = query.lastError().text();
    lastErrorCode_ = query.lastError().nativeErrorCode().toInt() & 0xff;
    return {};
  }
  lastErrorCode_ = 0;
  lastInsertId_ = query.lastInsertId();
  if (!query.next()) return QVariant(QString());
  return query.value(0);
}

bool RecordConnection::exec(const QString& sql, const QVariantList& bound, QString* error) {
  return value(sql, bound, error).isValid();
}

bool RecordConnection::transaction(const std::function<bool()>& writes, QString* error) {
  if (!exec(QStringLiteral("BEGIN IMMEDIATE"), {}, error)) return false;
  if (writes() && exec(QStringLiteral("COMMIT"), {}, error)) return true;
  const int code = lastErrorCode_;
  QString ignored;
  exec(QStringLiteral("ROLLBACK"), {}, &ignored);
  lastErrorCode_ = code;
  return false;
}

QString failureReason(int code, const QString& detail) {
  if (!detail.isEmpty()) qWarning("learning record: SQLite error %d: %s", code, qPrintable(detail));
  switch (code) {
    case 5:
    case 6:
      return QCoreApplication::translate("Kairo", "他のプログラムが記録ファイルを使用中です");
    case 8:
      return QCoreApplication::translate("Kairo", "記録ファイルに書き込めません");
    case 10:
      return QCoreApplication::translate("Kairo", "記録ファイルの読み書きに失敗しました");
    case 11:
    case 26:
      return QCoreApplication::translate("Kairo", "記録ファイルが壊れています");
    case 13:
      return QCoreApplication::translate("Kairo", "ディスクに空きがありません");
    case 14:
      return QCoreApplication::translate("Kairo", "記録ファイルを開けません");
    default:
      return QCoreApplication::translate("Kairo", "記録ファイルを扱えません（エラー %1）")
          .arg(code);
  }
}

QString setAside(const QString& file, const QDateTime& now,
                 const std::function<bool(const QString&, const QString&)>& rename) {
  const QString stem = file + ".broken-" + now.toString(QStringLiteral("yyyyMMdd-hhmmss"));
  QString aside = stem;
  for (int n = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + "-wal") ||
                  QFileInfo::exists(aside + "-shm");
       ++n)
    aside = stem + "-" + QString::number(n);
  // A crash after the -wal went aside leaves the damaged file where it was, to be set aside
  // again; the other order would leave its WAL to be taken for the new file's.
  for (const char* suffix : {"-wal", "-shm"})
    if (QFileInfo::exists(file + suffix)) rename(file + suffix, aside + suffix);
  return rename(file, aside) ? aside : QString();
}

RecordOpened::RecordOpened() = default;
RecordOpened::RecordOpened(RecordOpened&& other) noexcept {
  *this = std::move(other);
}
// The lock file's descriptor is closed by its last holder only: a copy of the number left in a
// moved-from temporary would give up record.lock at once, and close whatever file took the number
// next (another thread's, or SQLite's own).
RecordOpened& RecordOpened::operator=(RecordOpened&& other) noexcept {
  if (this == &other) return *this;
  release();
  kind = other.kind;
  db = std::move(other.db);
  copy = std::move(other.copy);
  reason = std::move(other.reason);
  notice = std::move(other.notice);
  sweepAt = std::move(other.sweepAt);
  lockFd = std::exchange(other.lockFd, -1);
  return *this;
}
RecordOpened::~RecordOpened() {
  release();
}
void RecordOpened::release() {
  db.reset();  // the last connection merges the WAL into the file; then its copy may go
  copy.reset();
#ifdef Q_OS_UNIX
  if (lockFd >= 0) ::close(lockFd);
#endif
  lockFd = -1;
}

RecordWorker::RecordWorker(Opener opener) : thread_([this, opener] { run(opener); }) {}

RecordWorker::~RecordWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void RecordWorker::push(RecordOp op) {
  {
    std::lock_guard lock(mutex_);
    if (!accepting_) return;
    if (writes_.size() >= kMostKept) {
      qWarning("learning record: %zu writes wait already; one more is dropped", writes_.size());
      return;
    }
    writes_.push_back(std::move(op));
  }
  wake_.notify_one();
}

void RecordWorker::flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] {
    return status_.state != RecordStatus::Opening &&
           ((writes_.empty() && !busy_) || status_.state == RecordStatus::Off);
  });
}

void RecordWorker::read(std::function<void(RecordConnection*)> job) {
  {
    std::lock_guard lock(mutex_);
    reads_.push_back(std::move(job));
  }
  wake_.notify_one();
}

RecordStatus RecordWorker::status() const {
  std::lock_guard lock(mutex_);
  return status_;
}

void RecordWorker::run(Opener opener) {
  RecordOpened opened;
  QString notice;  // a file set aside before a try that met a lock is still to be told
  for (;;) {
    opened = opener();
    if (!opened.notice.isEmpty()) notice = opened.notice;
    std::unique_lock lock(mutex_);
    if (opened.kind != RecordOpened::Busy) break;
    // Another program holds the file: the writes made meanwhile wait in the queue. Nothing is
    // held while waiting: the next try would meet its own record.lock.
    opened.release();
    status_.state = RecordStatus::Waiting;
    if (wake_.wait_for(lock, 250ms, [this] { return stopping_; })) break;
  }
  std::unique_lock lock(mutex_);
  status_.notice = notice;
  status_.reason = opened.reason;
  switch (opened.kind) {
    case RecordOpened::Ready:
      status_.state = RecordStatus::Writing;
      if (!opened.sweepAt.isEmpty()) {
        RecordOp sweep;
        sweep.kind = RecordOp::Sweep;
        sweep.ended = opened.sweepAt;
        writes_.push_front(sweep);
      }
      break;
    case RecordOpened::ReadOnly:
      status_.state = RecordStatus::ReadOnly;
      break;
    case RecordOpened::Busy:  // the program ended before the file could be opened
    case RecordOpened::Off:
      status_.state = RecordStatus::Off;
      break;
  }
  if (status_.state != RecordStatus::Writing) {
    accepting_ = false;
    writes_.clear();
  }
  idle_.notify_all();
  RecordConnection* db = opened.db.get();
  lockFd_ = opened.lockFd;
  Clock::time_point deadline = Clock::time_point::max();
  for (;;) {
    // Writes first, so that a read sees every check made before it; a read goes between them
    // while they wait for a lock or for space.
    const Clock::time_point now = Clock::now();
    if (stopping_ && deadline == Clock::time_point::max()) deadline = now + kExitGrace;
    if (stopping_ && (writes_.empty() || now >= deadline)) break;
    if (!writes_.empty() && now >= retryAt_) {
      writeNext(lock, *db);
      continue;
    }
    if (!reads_.empty()) {
      auto job = std::move(reads_.front());
      reads_.pop_front();
      lock.unlock();
      job(db);
      lock.lock();
      continue;
    }
    if (writes_.empty()) idle_.notify_all();
    if (writes_.empty())
      wake_.wait(lock, [this] { return stopping_ || !reads_.empty() || !writes_.empty(); });
    else
      wake_.wait_until(lock, std::min(retryAt_, deadline));
  }
  if (!writes_.empty())
    qWarning("learning record: the program ends with %zu writes that could not be made",
             writes_.size());
  writes_.clear();
  reads_.clear();
  idle_.notify_all();
}

bool RecordWorker::writeNext(std::unique_lock<std::mutex>& lock, RecordConnection& db) {
  const RecordOp op = writes_.front();
  busy_ = true;
  lock.unlock();
  QString error;
  const bool ok = apply(db, op, &error);
  const int code = db.lastErrorCode();
  lock.lock();
  busy_ = false;
  if (ok) {
#ifdef Q_OS_UNIX
    if (op.kind == RecordOp::Sweep && lockFd_ >= 0) ::flock(lockFd_, LOCK_SH);
#endif
    writes_.pop_front();
    retryDelay_ = 50ms;
    if (status_.state != RecordStatus::Writing) {
      status_.state = RecordStatus::Writing;
      status_.reason.clear();
    }
  } else if (isLockCode(code)) {
    status_.state = RecordStatus::Waiting;
    retryAt_ = Clock::now() + retryDelay_;
    retryDelay_ = std::min<std::chrono::milliseconds>(retryDelay_ * 2, kLongestLockRetry);
  } else if (code == 13 || code == 10) {
    // A full disk, or one that fails now: off, and tried again until space is freed.
    if (status_.state != RecordStatus::Off) status_.reason = failureReason(code, error);
    status_.state = RecordStatus::Off;
    retryAt_ = Clock::now() + kFullDiskRetry;
    idle_.notify_all();
  } else {
    status_.state = RecordStatus::Off;
    status_.reason = failureReason(code, error);
    accepting_ = false;
    writes_.clear();
    idle_.notify_all();
  }
  return ok;
}

bool RecordWorker::apply(RecordConnection& db, const RecordOp& op, QString* error) {
  switch (op.kind) {
    case RecordOp::Check: {
      qint64 id = problemId_;
      const bool ok = db.transaction(
          [&] {
            if (op.create) {
              if (!db.exec(QStringLiteral("INSERT INTO problems (started_at, course, code, misses)"
                                          " VALUES (?, ?, ?, 0)"),
                           {op.started, op.course, op.code}, error))
                return false;
              id = db.lastInsertId().toLongLong();
            }
            if (id < 0) return true;
            return db.exec(QStringLiteral("INSERT INTO checks (problem_id, at, window, correct)"
                                          " VALUES (?, ?, ?, ?)"),
                           {id, op.at, op.window, op.correct ? 1 : 0}, error) &&
                   (op.correct ||
                    db.exec(QStringLiteral("UPDATE problems SET misses = misses + 1 WHERE id = ?"),
                            {id}, error));
          },
          error);
      if (ok) problemId_ = id;
      return ok;
    }
    case RecordOp::End: {
      if (problemId_ < 0) return true;
      // Only an open row: one that another program closed as abandoned stays as it reads.
      const bool ok = db.transaction(
          [&] {
            return db.exec(QStringLiteral("UPDATE problems SET outcome = ?, ended_at = ?, "
                                          "seconds = ? WHERE id = ? AND outcome IS NULL"),
                           {op.outcome, op.ended, op.seconds, problemId_}, error);
          },
          error);
      if (ok) problemId_ = -1;
      return ok;
    }
    case RecordOp::Sweep:
      return db.transaction(
          [&] {
            return db.exec(QStringLiteral("UPDATE problems SET outcome = 'abandoned', ended_at = ? "
                                          "WHERE outcome IS NULL"),
                           {op.ended}, error);
          },
          error);
  }
  return true;
}

}  // namespace kairo
