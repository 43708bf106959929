/*
 * Ties a Session's problem lifecycle to a Record: the problemBegun, checked and problemEnded
 * signals are forwarded to the record, and a check is filed only when it belongs to the course and
 * the code on the drawing. The record can be swapped while running: setRecord abandons the open
 * problem in the old record and begins it again in the new one. The file also holds the screen
 * factory and the parsing of the generator's seed from the arguments.
 */
#include "app/application.h"

#include <QCoreApplication>

#include "courses/courses.h"
#include "record/record.h"
#include "ui/code_panel.h"

namespace kairo {

namespace {

// Every end that is not Passed, Helped or Failed, including a value outside the enumeration, is
// filed as Abandoned.
Record::Outcome outcomeOf(ProblemEnd end) {
  switch (end) {
    case ProblemEnd::Passed:
      return Record::Outcome::Passed;
    case ProblemEnd::Helped:
      return Record::Outcome::Helped;
    case ProblemEnd::Failed:
      return Record::Outcome::Failed;
    case ProblemEnd::Abandoned:
      break;
  }
  return Record::Outcome::Abandoned;
}

}  // namespace

Application::Application() : Application(nullptr) {}

// Without a record, an off record carrying the reason text is made, so record_ is never null once
// constructed.
Application::Application(std::unique_ptr<Record> record)
    : Session(kairo::courses(), [this](ScreenId id) { return createScreen(id); }),
      record_(record ? std::move(record)
                     : Record::off(QCoreApplication::translate(
                           "Kairo", "このプログラムは記録を付けていません。"))) {
  record_->setCourses(courseKeys());
  connect(this, &Session::problemBegun, this, [this] {
    record_->beginProblem(QString::fromUtf8(course()->key), QString());
    codeNoted_ = false;
  });
  connect(this, &Session::checked, this, [this](const QString& window, bool correct) {
    // A check belongs to the problem on the drawing or to none: a window of another course left
    // on screen, or one checked after the drawing was cleared or changed, is not filed.
    const QString code = shownCircuitCode(*this);
    // Example: the first check notes code "A"; if the panel later shows "B" without a new
    // problemBegun, codeNoted_ is true and "B" differs from "A", so the check is dropped.
    if (code.isEmpty() || (codeNoted_ && code != code_) || !ofCourseOnDrawing(window)) return;
    // The code is on the panel once the problem is drawn, which is after it began.
    if (!codeNoted_) record_->setCode(code);
    codeNoted_ = true;
    code_ = code;
    record_->check(window, correct);
  });
  connect(this, &Session::problemEnded, this,
          [this](ProblemEnd end) { record_->endProblem(outcomeOf(end)); });
}

Application::~Application() = default;

QStringList Application::courseKeys() const {
  QStringList keys;
  for (const CourseDefinition* course : courses()) keys << QString::fromUtf8(course->key);
  return keys;
}

bool Application::ofCourseOnDrawing(const QString& window) const {
  if (!course()) return false;
  for (const CheckSpec& check : course()->checks)
    if (check.screen.name() == window) return true;
  return false;
}

void Application::setRecord(std::unique_ptr<Record> record) {
  // The old record first hears that the open problem was abandoned; the new one then gets the
  // courses and, when a problem is open, a fresh begin with codeNoted_ cleared, so its next check
  // sends the code to the new record.
  record_->endProblem(Record::Outcome::Abandoned);
  record_ = std::move(record);
  record_->setCourses(courseKeys());
  if (problemOpen()) {
    record_->beginProblem(QString::fromUtf8(course()->key), QString());
    codeNoted_ = false;
  }
}

QWidget* Application::createScreen(ScreenId id) {
  // Only this layer's own screens are built here; every other id goes to createAppScreen.
  if (id == screens::SetForm) return createSetForm(*this);
  if (id == screens::Tokikata) return createSolutionWindow(*this);
  if (id == screens::Kiroku) return createRecordWindow(*this);
  return createAppScreen(*this, id);
}

void Application::start() {
  screens().open(screens::StartF);
}

std::optional<std::uint32_t> takeSeed(QStringList& arguments, QString* error) {
  std::optional<QString> given;
  // i advances only when nothing was removed, so every occurrence is taken out and the last one
  // given wins.
  for (qsizetype i = 0; i < arguments.size();) {
    const QString& a = arguments[i];
    if (a == QLatin1String("--seed")) {
      if (i + 1 >= arguments.size()) {
        // A trailing "--seed" keeps an empty value, which fails the conversion below and so
        // reports the error.
        given = QString();
        arguments.remove(i);
      } else {
        given = arguments[i + 1];
        arguments.remove(i, 2);
      }
    } else if (a.startsWith(QLatin1String("--seed="))) {
      given = a.mid(7);
      arguments.remove(i);
    } else {
      ++i;
    }
  }
  if (!given) return Random::clockSeed();
  bool ok = false;
  const qulonglong seed = given->toULongLong(&ok);
  // Example: "4294967296" converts but exceeds the 32-bit range and is refused; a leading '+' is
  // refused as well.
  if (ok && seed <= 0xFFFFFFFFull && !given->startsWith(u'+')) return std::uint32_t(seed);
  if (error) *error = QStringLiteral("--seed takes a whole number from 0 to 4294967295");
  return std::nullopt;
}

void Application::quit() {
  screens().hideAll();
  // quitRequested is emitted only when hideAll actually left no window visible.
  if (screens().visibleCount() == 0) emit quitRequested();
}

}  // namespace kairo
