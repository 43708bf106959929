#pragma once

// The record's connection and its worker thread, apart from the API of record.h.

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QTemporaryDir;

namespace kairo {

// One named QSqlDatabase connection, removed again when it goes; used only on the thread that
// made it. Its busy timeout is short: a write that meets another program's lock is retried by the
// worker, which meanwhile goes on serving reads.
class RecordConnection {
 public:
  RecordConnection(const QString& driver, const QString& file, bool readOnly, int busyMs = 10000);
  ~RecordConnection();
  RecordConnection(const RecordConnection&) = delete;
  RecordConnection& operator=(const RecordConnection&) = delete;

  bool isOpen() const { return open_; }
  QString name() const { return name_; }
  QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
  // Runs one statement; the first column of its first row, or an invalid QVariant (and *error)
  // when it fails.
  QVariant value(const QString& sql, const QVariantList& bound = {}, QString* error = nullptr);
  bool exec(const QString& sql, const QVariantList& bound = {}, QString* error = nullptr);
  QVariant lastInsertId() const { return lastInsertId_; }
  // SQLite's primary code of the last failure (5: busy, 13: full, 26: not a database...).
  int lastErrorCode() const { return lastErrorCode_; }
  // A write of its own: BEGIN IMMEDIATE, the statements, COMMIT; rolled back when one fails.
  bool transaction(const std::function<bool()>& writes, QString* error);

 private:
  QString name_;
  bool open_ = false;
  QVariant lastInsertId_;
  int lastErrorCode_ = 0;
};

// Whether a failure of SQLite's will pass by itself: another program holds the lock.
inline bool isLockCode(int code) {
  return code == 5 || code == 6;
}
// A reason in Japanese for a failure of SQLite's; SQLite's own English goes to the log.
QString failureReason(int code, const QString& detail);

// Renames a damaged record aside, its -wal and -shm first (so that no moment leaves a WAL beside
// a file it does not belong to), to a name no file has yet; the new name, or empty when the file
// itself could not be moved.
QString setAside(const QString& file, const QDateTime& now,
                 const std::function<bool(const QString&, const QString&)>& rename);

struct RecordOp {
  enum Kind { Check, End, Sweep } kind = Check;
  // Check: the problem's row comes with its first check, in the same transaction.
  bool create = false;
  QString course, code, started;
  QString at, window;
  bool correct = false;
  // End; Sweep (the open problems of killed programs) uses `ended` too.
  QString outcome, ended;
  double seconds = 0;
};

struct RecordStatus {
  enum State {
    Opening,   // the file is being looked at; writes are kept until it is open
    Writing,   // every write lands
    Waiting,   // a write waits for another program's lock; nothing is dropped
    ReadOnly,  // reads only, for good: `reason` says why
    Off,       // nothing is kept: `reason` says why (a full disk comes back on by itself)
  } state = Opening;
  QString reason;
  QString notice;  // what the opening did to the file (a damaged one set aside)
};

// What opening the file gave: a connection to read (and write, unless read-only) or a reason.
struct RecordOpened {
  enum Kind { Busy, Ready, ReadOnly, Off } kind = Off;
  std::unique_ptr<RecordConnection> db;
  std::unique_ptr<QTemporaryDir> copy;  // a private copy read in place of an unreadable file
  QString reason, notice;
  // When not empty: close the open problems killed programs left, at this time; record.lock is
  // held alone until then.
  QString sweepAt;
  int lockFd = -1;  // owned: a move leaves -1 behind, so that only the last holder closes it
  ~RecordOpened();
  RecordOpened();
  RecordOpened(RecordOpened&&) noexcept;
  RecordOpened& operator=(RecordOpened&&) noexcept;
  void release();  // the connection, the copy and record.lock go; what it says stays
};

// One thread with the record's one connection: it opens the file, commits the queued writes in
// the order they were made, and runs reads between them. A write that meets another program's
// lock is retried until it lands, reads going on meanwhile; one that meets a full disk is
// retried more slowly, the record off until it lands; one that can never land (the file turned
// unwritable) drops the queue.
class RecordWorker {
 public:
  using Opener = std::function<RecordOpened()>;  // on the worker; Busy is tried again
  explicit RecordWorker(Opener opener);
  ~RecordWorker();  // finishes the queue, or gives up after a moment when it cannot land

  void push(RecordOp op);
  // Returns once every write so far is committed or cannot be (the record off or read-only).
  void flush();
  // Runs `job` on the worker with its connection (nullptr when there is none).
  void read(std::function<void(RecordConnection*)> job);
  RecordStatus status() const;

 private:
  void run(Opener opener);
  bool apply(RecordConnection& db, const RecordOp& op, QString* error);
  bool writeNext(std::unique_lock<std::mutex>& lock, RecordConnection& db);

  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<RecordOp> writes_;
  std::deque<std::function<void(RecordConnection*)>> reads_;
  std::chrono::steady_clock::time_point retryAt_;
  std::chrono::milliseconds retryDelay_{50};
  bool stopping_ = false;
  bool busy_ = false;
  bool accepting_ = true;  // false once no write can ever land
  RecordStatus status_;
  qint64 problemId_ = -1;
  int lockFd_ = -1;  // record.lock, held alone until the sweep has landed
  std::thread thread_;
};

}  // namespace kairo
