/*
 * Holds the running program's state: the registry of every window, whose factory builds course
 * windows or program windows and wires course buttons, the current exercise state, and the life of
 * the current problem. poseProblem calls beginProblem, which ends any earlier problem as abandoned
 * before resetting windows, then draws the circuit and opens the first exercise. Check results
 * come back through noteCheck, which turns the opened screens into a problem end. endProblem acts
 * once per problem because of problemOpen_, so the first end reported wins.
 */
#include "ui/session.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <utility>

#include "diagram/canvas.h"
#include "diagram/elements.h"
#include "ui/check_step.h"
#include "ui/code_panel.h"
#include "ui/form.h"
#include "ui/placement.h"

namespace kairo {

namespace {

// The single-phase circuit whole, with "Z" names, at the drawing cursor's home.
void drawSinglePhase(Canvas& canvas, ExerciseState& state) {
  state.originX = 1000;
  state.originY = 1000;
  drawWholeCircuit(canvas, state, QStringLiteral("Z"), QStringLiteral(":"));
}

// The registry's fixed order: program screens first, then each course's windows in course order.
std::vector<ScreenId> everyWindow(std::span<const CourseDefinition* const> courses) {
  std::vector<ScreenId> all(std::begin(kProgramScreens), std::end(kProgramScreens));
  for (const CourseDefinition* course : courses)
    all.insert(all.end(), course->windows.begin(), course->windows.end());
  return all;
}

}  // namespace

// The factory lambda runs only when a window is first referenced, never inside the registry's
// constructor.
Session::Session(std::span<const CourseDefinition* const> courses, ProgramFactory programWindows)
    : courses_(courses),
      programWindows_(std::move(programWindows)),
      screens_([this](ScreenId id) { return createScreen(id); }, everyWindow(courses)) {}

Session::~Session() = default;

// The first course that owns the id wins; nullptr means a program window.
const CourseDefinition* Session::courseOf(ScreenId id) const {
  for (const CourseDefinition* course : courses_)
    if (course->owns(id)) return course;
  return nullptr;
}

const CheckSpec* Session::checkOf(ScreenId id) const {
  const CourseDefinition* course = courseOf(id);
  return course ? course->checkOf(id) : nullptr;
}

QWidget* Session::createScreen(ScreenId id) {
  const CourseDefinition* course = courseOf(id);
  QWidget* form = course ? course->createWindow(*this, id) : programWindows_(id);
  if (course) wire(*course, id, form);
  // The course windows and the worked solution belong to the drawing screen: they stay in front
  // of it, and a click on the picture cannot bury the question. Among them a question keeps clear
  // of nothing, a result of the question, the worked solution of both.
  if (course || id == screens::Tokikata) {
    // A question (a window with a check) gets layer 0, other course windows 1, and the worked
    // solution 2. Creating an owned window references the drawing screen first, so that screen's
    // index enters the creation order before this window's, and it is destroyed after it.
    const int layer = !course ? 2 : course->checkOf(id) ? 0 : 1;
    ownWindow(screens_.form(screens::SetForm), form, layer);
  }
  return form;
}

void Session::wire(const CourseDefinition& course, ScreenId id, QWidget* form) {
  // The handlers keep pointers into the course's data, which must outlive the windows.
  if (const CheckSpec* check = course.checkOf(id))
    onClick(form, check->button, [this, check] { runCheck(*this, *check); });
  if (id == course.firstExercise)
    onClick(form, "cmdSuuti",
            [this, &course] { poseProblem(course, course.problem.generate(random_, state_)); });
  for (const Route& route : course.routes)
    if (route.window == id && route.button)
      onClick(form, route.button, [this, &route] { run(route.steps); });
}

QString Session::text(ScreenId id, const QString& control) {
  // A missing control yields null, every qobject_cast then fails, and the warning is printed.
  QWidget* widget = screens_.control(id, control);
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* frame = qobject_cast<QGroupBox*>(widget)) return frame->title();
  qWarning("no control %s on %s", qUtf8Printable(control),
           qUtf8Printable(ScreenRegistry::name(id)));
  return {};
}

void Session::setText(ScreenId id, const QString& control, const QString& text) {
  QWidget* widget = screens_.control(id, control);
  if (auto* label = qobject_cast<QLabel*>(widget))
    label->setText(text);
  else if (auto* box = qobject_cast<QLineEdit*>(widget))
    box->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(widget))
    button->setText(text);
  else if (auto* frame = qobject_cast<QGroupBox*>(widget))
    frame->setTitle(text);
  else
    qWarning("no control %s on %s", qUtf8Printable(control),
             qUtf8Printable(ScreenRegistry::name(id)));
}

void Session::clear(ScreenId id, std::initializer_list<const char*> controls) {
  for (const char* control : controls) setText(id, QString::fromUtf8(control), QString());
}

void Session::setMissLabel(ScreenId id, int count) {
  setText(id, QStringLiteral("Label6"), QString::number(count));
}

Canvas& Session::canvas() {
  // The drawing screen is created if needed; a missing "canvas" child is dereferenced unchecked.
  return *screens_.form(screens::SetForm)->findChild<Canvas*>(QStringLiteral("canvas"));
}

void Session::open(ScreenId id) {
  screens_.open(id);
  if (const CheckSpec* check = checkOf(id)) {
    setMissLabel(id, state_.missCount);
    // Opened, the question is posed again; whatever box it was left in, the student starts at
    // the first one still to fill.
    setExerciseFinished(*check, false);
    focusFirstEmptyBox(*check);
  }
  if (const CourseDefinition* course = courseOf(id))
    for (const Route& route : course->routes)
      if (route.window == id && !route.button) run(route.steps);
}

void Session::setState(ExerciseState state) {
  // Compared before the move replaces state_; the signal fires only when solvedStages changes.
  const bool earned = state.solvedStages != state_.solvedStages;
  state_ = std::move(state);
  if (earned) emit solutionChanged();
}

void Session::endProblem(ProblemEnd end) {
  // A second end of the same problem is a no-op, e.g. beginProblem's Abandoned after a pass emits
  // nothing.
  if (!problemOpen_) return;
  problemOpen_ = false;
  // Passed, failed or left, the problem takes no more answers in any window still showing it.
  if (course_)
    for (const CheckSpec& check : course_->checks)
      if (screens_.isCreated(check.screen)) setExerciseFinished(check, true);
  emit problemEnded(end);
}

void Session::noteCheck(const CheckSpec& check, const CheckOutcome& outcome) {
  emit checked(check.screen.name(), outcome.correct);
  for (const CheckOutcome::Effect& effect : outcome.effects) {
    if (std::holds_alternative<CheckOutcome::ReturnToStart>(effect)) {
      endProblem(ProblemEnd::Failed);
    } else if (const auto* open = std::get_if<CheckOutcome::Open>(&effect)) {
      const ScreenId id = open->screen;
      // Effects are handled in order, so a selection screen opened earlier in the same outcome
      // turns a later pass into Helped.
      if (id == check.selection || id == check.selectionOtherwise) helped_ = true;
      if (id == check.end) endProblem(ProblemEnd::Failed);
      if (course_ && id == course_->passed)
        endProblem(helped_ ? ProblemEnd::Helped : ProblemEnd::Passed);
    }
  }
}

void Session::setExerciseFinished(const CheckSpec& check, bool finished) {
  if (finished)
    finished_.insert(check.screen);
  else
    finished_.remove(check.screen);
  // Controls that do not exist are skipped.
  if (QWidget* button = screens_.control(check.screen, QString::fromUtf8(check.button)))
    button->setEnabled(!finished);
  for (const AnswerField& box : check.boxes)
    if (auto* edit = screens_.control<QLineEdit>(check.screen, QString::fromUtf8(box.control)))
      edit->setReadOnly(finished);
}

void Session::focusFirstEmptyBox(const CheckSpec& check) {
  QLineEdit* first = nullptr;
  for (const AnswerField& box : check.boxes) {
    auto* edit = screens_.control<QLineEdit>(check.screen, QString::fromUtf8(box.control));
    if (!edit) continue;
    // Example: with boxes A filled and B empty, B gets the focus; with all boxes filled, A does.
    if (edit->text().isEmpty()) return edit->setFocus(Qt::OtherFocusReason);
    if (!first) first = edit;
  }
  if (first) first->setFocus(Qt::OtherFocusReason);
}

void Session::lockSolution() {
  state_.solvedStages = 0;
  // Checked first so that locking never creates the worked-solution window; the signal is emitted
  // regardless.
  if (screens_.isCreated(screens::Tokikata)) screens_.hide(screens::Tokikata);
  emit solutionChanged();
}

void Session::startCourse(const CourseDefinition& course) {
  canvas().setPictureBox(course.pictureBox);
  // Nothing an earlier problem left waits in the course's windows: before the start opens any of
  // them, each shows empty boxes and a count of 0, and takes checks again.
  state_.missCount = 0;
  for (const CheckSpec& check : course.checks)
    if (screens_.isCreated(check.screen)) resetExercise(*this, check);
  run(course.start);
  // Called with empty code after the start steps have run.
  showCircuitCode(*this, {});
  lockSolution();
}

void Session::beginProblem(const CourseDefinition& course) {
  // Emits problemEnded(Abandoned) for any open problem before problemBegun.
  endProblem(ProblemEnd::Abandoned);
  course_ = &course;
  problemOpen_ = true;
  helped_ = false;
  emit problemBegun();
  canvas().setPictureBox(course.pictureBox);
  lockSolution();
  // Windows never created show nothing of any problem and stay uncreated.
  for (const CourseDefinition* each : courses_) {
    for (ScreenId id : each->windows)
      if (id != course.firstExercise && screens_.isCreated(id)) screens_.hide(id);
    for (const CheckSpec& check : each->checks)
      if (screens_.isCreated(check.screen)) resetExercise(*this, check);
  }
}

void Session::poseProblem(const CourseDefinition& course, const QString& code,
                          const std::function<void(Canvas&)>& drawing) {
  // No window may go on showing, or checking, the earlier problem.
  beginProblem(course);
  Canvas& canvas = this->canvas();
  canvas.clearCanvas();
  // Reset before open(), so the first exercise's miss label shows 0.
  state_.missCount = 0;
  if (drawing)
    drawing(canvas);
  else
    (course.drawProblem ? course.drawProblem : drawSinglePhase)(canvas, state_);
  showCircuitCode(*this, code);
  open(course.firstExercise);
}

void Session::run(std::span<const RouteStep> steps) {
  using Op = RouteStep::Op;
  for (const RouteStep& step : steps) {
    switch (step.op) {
      case Op::ResetMisses:
        state_.missCount = 0;
        break;
      case Op::Open:
        open(step.screen);
        break;
      case Op::Hide:
        hide(step.screen);
        break;
      case Op::ResetExercise:
        if (const CheckSpec* check = checkOf(step.screen)) resetExercise(*this, *check);
        break;
      case Op::ClearCanvas:
        canvas().clearCanvas();
        break;
      case Op::Draw:
        step.drawing(canvas(), state_);
        break;
      case Op::ReturnToStart:
        // The steps after it still run.
        returnToStart();
        break;
    }
  }
}

void Session::returnToStart() {
  endProblem(ProblemEnd::Abandoned);
  // The start window is opened first; the hiding loop skips windows never created so it creates
  // none.
  screens_.open(screens::StartF);
  for (ScreenId id : screens_.all())
    if (id != screens::StartF && screens_.isCreated(id)) screens_.hide(id);
}

}  // namespace kairo
