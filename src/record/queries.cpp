// The record's reads, for the record window and the teacher's export. Each runs on the record's
// worker (record.h); the public calls either wait for it (tools, tests) or answer later.

#include <QCoreApplication>
#include <QMetaObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <future>

#include "record/record.h"
#include "record/writer.h"

namespace kairo {

namespace {

// Runs a read; false (and no rows) when the record is off or the statement fails.
bool run(QSqlQuery& query, const QString& sql, const QVariantList& bound = {}) {
  // Forward-only is enough because every caller walks the rows once with next().
  query.setForwardOnly(true);
  if (!query.prepare(sql)) return false;
  // Values bind in order to the statement's ? marks, so callers list them in that order.
  for (const QVariant& v : bound) query.addBindValue(v);
  return query.exec();
}

// Prefixes a formula-looking cell, then quotes per CSV: =1,2 becomes '=1,2 and then "'=1,2"
// because of its comma; a"b becomes "a""b".
QString csvField(QString text) {
  // A spreadsheet runs a cell that begins so as a formula.
  static const QRegularExpression formula(QStringLiteral("^[=+\\-@\t]"));
  // The apostrophe goes in before quoting is decided, so it ends up inside any quotes.
  if (text.contains(formula)) text.prepend('\'');
  static const QRegularExpression special(QStringLiteral("[,\"\r\n]"));
  if (!text.contains(special)) return text;
  return '"' + text.replace('"', QLatin1String("\"\"")) + '"';
}

QList<Record::CourseSummary> readSummary(RecordConnection* db, const QStringList& courses) {
  QList<Record::CourseSummary> result;
  // Every listed course gets a row even with nothing recorded, so it shows zeros; with no
  // connection that list is the whole answer.
  for (const QString& course : courses) result.append({course});
  if (!db) return result;
  QSqlQuery q(db->db());
  // The triggers in record.cpp lower counts on delete or change but never remove rows, so n > 0
  // skips rows that have dropped to zero.
  if (!run(q, QStringLiteral("SELECT course, outcome, n FROM course_totals WHERE n > 0 "
                             "ORDER BY course")))
    return result;
  while (q.next()) {
    const QString course = q.value(0).toString();
    auto row = std::find_if(result.begin(), result.end(),
                            [&](const Record::CourseSummary& s) { return s.course == course; });
    // A course missing from the list, including the empty course name, is appended after the
    // listed ones.
    if (row == result.end()) row = result.insert(result.end(), {course});
    const QString outcome = q.value(1).toString();
    const int n = q.value(2).toInt();
    // Open problems are totalled under an empty outcome, so done counts only finished ones.
    if (!outcome.isEmpty()) row->done += n;
    if (outcome == QLatin1String("passed")) row->passedFirstTime += n;
    if (outcome == QLatin1String("helped")) row->helped += n;
    if (outcome == QLatin1String("failed")) row->failed += n;
    if (outcome == QLatin1String("abandoned")) row->abandoned += n;
  }
  return result;
}

QList<Record::DayCounts> readDays(RecordConnection* db, int days, QDate today) {
  QList<Record::DayCounts> result;
  // The window ends today inclusive: days = 7 puts first six days back, giving seven slots with
  // today last.
  const QDate first = today.addDays(1 - days);
  for (int i = 0; i < days; ++i) result.append({first.addDays(i)});
  // With days <= 0 the loop adds nothing and the empty list returns before any query.
  if (!db || days <= 0) return result;
  // The date of started_at is the local date where and when the problem began; its first ten
  // characters sort as dates do, so the index on started_at finds the days' rows.
  QSqlQuery q(db->db());
  // The upper bound is tomorrow's bare date, which sorts after every stamp of today because a
  // stamp extends its date with 'T' and the time.
  if (!run(q,
           QStringLiteral("SELECT substr(started_at, 1, 10), outcome, count(*) FROM problems "
                          "WHERE started_at >= ? AND started_at < ? "
                          "AND outcome IS NOT NULL GROUP BY 1, 2"),
           {first.toString(Qt::ISODate), today.addDays(1).toString(Qt::ISODate)}))
    return result;
  while (q.next()) {
    const qint64 index = first.daysTo(QDate::fromString(q.value(0).toString(), Qt::ISODate));
    // A date outside the slots is skipped rather than indexing past the list.
    if (index < 0 || index >= days) continue;
    Record::DayCounts& day = result[index];
    const QString outcome = q.value(1).toString();
    const int count = q.value(2).toInt();
    if (outcome == QLatin1String("passed")) day.passed += count;
    if (outcome == QLatin1String("helped")) day.helped += count;
    if (outcome == QLatin1String("failed")) day.failed += count;
    if (outcome == QLatin1String("abandoned")) day.abandoned += count;
  }
  return result;
}

QList<Record::WeakSpot> readWeakSpots(RecordConnection* db, int minimumChecks) {
  QList<Record::WeakSpot> result;
  if (!db) return result;
  QSqlQuery q(db->db());
  // Worst ratio first, cast to REAL so 1 of 3 is not integer 0; ties go to more checks, so 2 wrong
  // of 4 precede 1 of 2, then names keep the order stable.
  if (!run(q,
           QStringLiteral("SELECT course, window, checks AS n, wrong FROM window_totals "
                          "WHERE n >= ? AND wrong > 0 "
                          "ORDER BY CAST(wrong AS REAL) / n DESC, n DESC, course, window"),
           {minimumChecks}))
    return result;
  while (q.next())
    result.append(
        {q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt()});
  return result;
}

// `count` missed problems older than `before` (0: from the newest), and whether more follow.
std::pair<QList<Record::Missed>, bool> readMissedPage(RecordConnection* db, qint64 before,
                                                      int count) {
  QList<Record::Missed> result;
  // Asking for no rows gives an empty page with nothing more.
  if (!db || count <= 0) return {result, false};
  // Ids grow in the order problems got their rows, also across programs writing at once; walking
  // them down from the newest finds a page of missed problems without reading the whole file.
  QSqlQuery q(db->db());
  // A problem is missed only while no later attempt at the same course and code has passed; an
  // abandoned one needs at least one miss.
  if (!run(q,
           QStringLiteral(
               "SELECT id, started_at, course, code, outcome, misses FROM problems p "
               "WHERE id < ? "
               "AND (outcome IN ('failed', 'helped') OR (outcome = 'abandoned' AND misses > 0)) "
               "AND NOT EXISTS (SELECT 1 FROM problems later WHERE later.course = p.course "
               "AND later.code = p.code AND later.id > p.id AND later.outcome = 'passed') "
               "ORDER BY id DESC LIMIT ?"),
           {before > 0 ? before : std::numeric_limits<qint64>::max(), count + 1}))
    return {result, false};
  while (q.next())
    result.append({q.value(0).toLongLong(),
                   QDateTime::fromString(q.value(1).toString(), Qt::ISODate), q.value(2).toString(),
                   q.value(3).toString(), q.value(4).toString(), q.value(5).toInt()});
  // With count 20 and 21 rows back, more is true and the extra row is dropped.
  const bool more = result.size() > count;
  if (more) result.removeLast();
  return {result, more};
}

QString writeCsv(RecordConnection* db, const QString& file) {
  // An empty string means success; any failure comes back as a sentence for the user.
  if (!db) return QCoreApplication::translate("Kairo", "記録がありません");
  QSqlQuery q(db->db());
  if (!run(q, QStringLiteral("SELECT started_at, course, code, outcome, misses, seconds "
                             "FROM problems ORDER BY id"))) {
    qWarning("learning record: export: %s", qPrintable(q.lastError().text()));
    return QCoreApplication::translate("Kairo", "記録を読めませんでした");
  }
  // QSaveFile replaces the file only at commit, so a failed export leaves an earlier file as it
  // was.
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return out.errorString();
  // Excel opens UTF-8 only with its BOM; lines end in CRLF as RFC 4180 has them.
  out.write("\xEF\xBB\xBFstarted,course,code,outcome,misses,seconds\r\n");
  while (q.next()) {
    // The local time as it was where the problem began, without its offset.
    const QString started = q.value(0).toString().left(19).replace('T', ' ');
    const QString seconds =
        q.value(5).isNull() ? QString() : QString::number(q.value(5).toDouble(), 'f', 1);
    const QStringList fields = {started,
                                q.value(1).toString(),
                                q.value(2).toString(),
                                q.value(3).toString(),
                                QString::number(q.value(4).toInt()),
                                seconds};
    QStringList quoted;
    for (const QString& field : fields) quoted << csvField(field);
    out.write((quoted.join(',') + QStringLiteral("\r\n")).toUtf8());
  }
  if (!out.commit()) return out.errorString();
  return {};
}

// Sends `done(value)` to run on `receiver`'s thread.
template <class F>
void answer(QObject* receiver, F done) {
  // The queued call runs done from the receiver's event loop after this returns, even on the
  // receiver's own thread.
  QMetaObject::invokeMethod(receiver, std::move(done), Qt::QueuedConnection);
}

}  // namespace

template <class T>
T Record::readNow(std::function<T(RecordConnection*)> query) const {
  // Without a worker the query runs at once with no connection, so each reader gives its empty
  // result.
  if (!worker_) return query(nullptr);
  // Flushing first lets the read see every write pushed before it.
  worker_->flush();
  std::promise<T> result;
  // Capturing locals by reference holds because get() blocks until the worker has run the lambda.
  worker_->read([&](RecordConnection* db) { result.set_value(query(db)); });
  return result.get_future().get();
}

QList<Record::CourseSummary> Record::summary() const {
  // courses_ is copied into the lambda so the worker never touches the member.
  return readNow<QList<CourseSummary>>(
      [courses = courses_](RecordConnection* db) { return readSummary(db, courses); });
}

QList<Record::DayCounts> Record::lastDays(int days, QDate today) const {
  return readNow<QList<DayCounts>>([=](RecordConnection* db) { return readDays(db, days, today); });
}

QList<Record::WeakSpot> Record::weakSpots(int minimumChecks) const {
  return readNow<QList<WeakSpot>>(
      [=](RecordConnection* db) { return readWeakSpots(db, minimumChecks); });
}

QList<Record::Missed> Record::missed(int count, qint64 before) const {
  // Only the page is returned; whether more follow is dropped.
  return readNow<QList<Missed>>(
      [=](RecordConnection* db) { return readMissedPage(db, before, count).first; });
}

bool Record::exportCsv(const QString& file, QString* error) const {
  // Without a worker the off reason is reported, not writeCsv's own no-record text.
  if (!worker_) {
    if (error) *error = offReason();
    return false;
  }
  const QString failure =
      readNow<QString>([&](RecordConnection* db) { return writeCsv(db, file); });
  if (error) *error = failure;
  return failure.isEmpty();
}

void Record::readOverview(QDate today, int days, int minimumChecks, int missedCount,
                          QObject* receiver, std::function<void(const Overview&)> done) const {
  auto read = [=, courses = courses_](RecordConnection* db) {
    // Every part still runs with no connection, each giving its empty default.
    Overview o;
    // One read transaction: the parts agree with each other.
    if (db) db->exec(QStringLiteral("BEGIN"));
    o.summary = readSummary(db, courses);
    o.days = readDays(db, days, today);
    o.weakSpots = readWeakSpots(db, minimumChecks);
    std::tie(o.missed, o.moreMissed) = readMissedPage(db, 0, missedCount);
    if (db) db->exec(QStringLiteral("COMMIT"));
    // o is copied into the queued call, so done gets it on the receiver's thread after the worker
    // has moved on.
    answer(receiver, [done, o] { done(o); });
  };
  // With no worker the read runs here and now, yet done still arrives queued.
  if (worker_)
    worker_->read(read);
  else
    read(nullptr);
}

void Record::readMissed(qint64 before, int count, QObject* receiver,
                        std::function<void(const QList<Missed>&, bool more)> done) const {
  auto read = [=](RecordConnection* db) {
    auto [missed, more] = readMissedPage(db, before, count);
    answer(receiver, [done, missed, more] { done(missed, more); });
  };
  if (worker_)
    worker_->read(read);
  else
    read(nullptr);
}

void Record::exportCsv(const QString& file, QObject* receiver,
                       std::function<void(bool ok, const QString& error)> done) const {
  if (!worker_) {
    // The answer is queued even when off, so done never runs before exportCsv returns.
    answer(receiver, [done, why = offReason()] { done(false, why); });
    return;
  }
  worker_->read([=](RecordConnection* db) {
    const QString failure = writeCsv(db, file);
    // An empty failure text is what signals success.
    answer(receiver, [done, failure] { done(failure.isEmpty(), failure); });
  });
}

}  // namespace kairo
