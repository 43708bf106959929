#include "app/replay.h"

#include <QCoreApplication>
#include <QStringList>

#include "app/application.h"
#include "core/circuit_code.h"
#include "diagram/canvas.h"
#include "diagram/elements.h"

namespace kairo {
namespace {

// A code read by its circuit is drawn as it is read, character by character: the elements whose
// kind it gives, the source once it is complete, and the source text after every character.
void drawAsRead(Canvas& canvas, ExerciseState& state, const ReplayPlan& plan, bool directCurrent) {
  for (const ReplayStep& step : plan.steps) {
    if (const auto* e = std::get_if<ElementStep>(&step)) {
      drawElement(canvas, state, e->position, e->kind);
      printElementValue(canvas, state, e->position, e->kind, e->textLabel, e->separator);
    } else if (std::holds_alternative<FinishStep>(step)) {
      drawSource(canvas, state, directCurrent);
    }
    canvas.moveTo(1300, 1450);
    canvas.printItems({state.voltageE, "V"});
  }
}

// The course that insists on the code's eighth character as its own, if one does.
const CourseDefinition* strictCourseOf(Application& app, QStringView code) {
  const QList<char32_t> folded = foldedCode(code);
  if (folded.size() < 8) return nullptr;
  for (const CourseDefinition* course : app.courses())
    if (course->problem.strictClass && course->problem.hasClass(folded[7])) return course;
  return nullptr;
}

// The course of a complete code no course insists on: the first that takes its circuit, when its
// eighth character is a class of one of the courses there are.
const CourseDefinition* circuitCourseOf(Application& app, const FinishStep& finish, QString& why) {
  QStringList classes;
  bool known = false;
  for (const CourseDefinition* course : app.courses()) {
    for (const char16_t* c = course->problem.classes; *c; ++c) classes << QString(QChar(*c));
    known = known || course->problem.hasClass(finish.classChar);
  }
  if (!known) {
    why = codePositionRefusal(8, classes.join(QCoreApplication::translate("Kairo", "、")));
    return nullptr;
  }
  for (const CourseDefinition* course : app.courses())
    if (!course->problem.strictClass && course->problem.claimsCircuit &&
        course->problem.claimsCircuit(finish))
      return course;
  why = QCoreApplication::translate("Kairo", "この回路コードの問題はありません。");
  return nullptr;
}

// The course whose problem the code is, with the plan it is read by; nothing and why when the code
// is no problem of any course.
const CourseDefinition* courseOf(Application& app, QStringView code,
                                 std::optional<ReplayPlan>& plan, QString& why) {
  const CourseDefinition* strict = strictCourseOf(app, code);
  plan = (strict ? strict->problem.decode : decodeCircuitCode)(code, app.state(), &why);
  if (!plan || plan->steps.size() < 8) return nullptr;
  const CourseDefinition* course =
      strict ? strict : circuitCourseOf(app, std::get<FinishStep>(plan->steps[7]), why);
  if (!course || !course->problem.refusesCode) return course;
  ExerciseState replayed = app.state();
  for (const ReplayStep& step : plan->steps) applyStep(replayed, step);
  if (const std::optional<QString> refusal = course->problem.refusesCode(code, replayed)) {
    why = *refusal;
    return nullptr;
  }
  return course;
}

// The single-phase code of the circuit the state holds, as the panel shows it: an element the code
// kept is coded as it stands.
QString singlePhaseCode(const ExerciseState& state, QChar classChar) {
  std::array<int, 3> kinds{}, steps{};
  for (int k = 1; k <= 3; ++k) {
    kinds[k - 1] = state.elementKind(k);
    steps[k - 1] = kinds[k - 1] == 1 ? state.resistance(k) / 10 : state.lcValue(k);
  }
  return encodeCircuitCode(int(state.voltageE) / 10, kinds, steps, classChar);
}

}  // namespace

void replayCode(Application& app) {
  ExerciseState& state = app.state();
  // A code that describes no problem changes nothing: the student can correct it in place, told
  // what is wrong with it.
  const QString code = app.text(screens::StartF, QStringLiteral("passtxt"));
  QString why;
  std::optional<ReplayPlan> plan;
  const CourseDefinition* course = courseOf(app, code, plan, why);
  app.setText(screens::StartF, QStringLiteral("lblCodeError"), why);
  if (!course) return;

  app.open(screens::SetForm);
  for (const ReplayStep& step : plan->steps) applyStep(state, step);
  state.unitText = QStringLiteral("Ω");
  if (course->problem.strictClass) {
    const QList<char32_t> folded = foldedCode(code);
    app.poseProblem(*course, QString::fromUcs4(folded.data(), folded.size()));
  } else {
    app.poseProblem(
        *course, singlePhaseCode(state, QChar(course->problem.classes[0])),
        [&](Canvas& canvas) { drawAsRead(canvas, state, *plan, course->directCurrent); });
  }
  app.hide(screens::StartF);
}

}  // namespace kairo
