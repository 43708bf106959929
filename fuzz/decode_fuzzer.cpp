// Every course's reading of arbitrary text as a circuit code: never a crash or undefined
// behaviour, and a plan it accepts is one the replay can carry out (one step per character,
// elements where the kinds are, a complete code with a combined impedance and currents). A code
// the replay would give a course, and that course does not turn down, has every answer of every
// check of the course a finite number; a strict course takes only eight characters.
#include <QList>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "core/check.h"
#include "core/circuit_code.h"
#include "core/exercise_state.h"
#include "core/expected.h"
#include "courses/courses.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

// An earlier problem (20 Ω, 3 µF, 40 Ω), so kind digits 4 to 9 and 0 keep real elements.
kairo::ExerciseState earlierProblem() {
  kairo::ExerciseState s;
  s.voltageE = 70;
  s.resistance1 = 20;
  s.lcValue2 = 3;
  s.reactance2 = kairo::capacitorReactance(3);
  s.resistance3 = 40;
  s.kind1 = 1, s.kind2 = 2, s.kind3 = 1;
  return s;
}

// `problem`'s reading of `code` applied to `state`: the finishing step, or nothing when it
// refuses the code.
std::optional<kairo::FinishStep> replay(const kairo::ProblemType& problem, const QString& code,
                                        kairo::ExerciseState& state) {
  const auto plan = problem.decode(code, state, nullptr);
  if (!plan) return std::nullopt;
  // Blanks around the code are not part of it.
  const auto length = kairo::foldedCode(code).size();
  require(length >= 8);
  require(plan->steps.size() == std::size_t(length));
  for (std::size_t i = 0; i < plan->steps.size(); ++i) {
    const kairo::ReplayStep& step = plan->steps[i];
    if (const auto* e = std::get_if<kairo::ElementStep>(&step)) {
      require(e->position == int(i));
      require(e->kind >= 1 && e->kind <= 3);
      require(std::isfinite(e->reactance));
      require(e->valueLabel.size() == 1 && e->textLabel.size() == 2 && e->separator.size() == 1);
    }
    require(std::holds_alternative<kairo::SourceStep>(step) == (i == 0));
    require(std::holds_alternative<kairo::FinishStep>(step) == (i == 7));
    kairo::applyStep(state, step);
  }
  require(kairo::computeExpected(state, kairo::Computation::Total));
  require(kairo::computeExpected(state, kairo::Computation::Currents));
  require(state.missCount == 0);
  return std::get<kairo::FinishStep>(plan->steps[7]);
}

void requireFiniteAnswers(const kairo::CourseDefinition& course, const kairo::ExerciseState& s) {
  for (const kairo::CheckSpec& check : course.checks) {
    kairo::ExerciseState state = s;
    require(kairo::computeExpected(state, check.computation));
    for (const kairo::AnswerField& box : check.boxes)
      require(std::isfinite(kairo::expectedField(state, box)));
  }
}

// The course the replay gives a code to: the strict course owning its eighth character.
const kairo::CourseDefinition* strictOwner(const QString& code) {
  const QList<char32_t> folded = kairo::foldedCode(code);
  if (folded.size() >= 8)
    for (const kairo::CourseDefinition* course : kairo::courses())
      if (course->problem.strictClass && course->problem.hasClass(folded[7])) return course;
  return nullptr;
}

void check(const QString& code, const kairo::ExerciseState& before) {
  // Every course's reading holds up, whoever the code belongs to.
  for (const kairo::CourseDefinition* course : kairo::courses()) {
    kairo::ExerciseState state = before;
    replay(course->problem, code, state);
  }
  // The course it belongs to (else the first that claims its circuit) poses it with answers.
  const kairo::CourseDefinition* owner = strictOwner(code);
  kairo::ExerciseState state = before;
  const std::optional<kairo::FinishStep> finish =
      replay(owner ? owner->problem : kairo::ProblemType{}, code, state);
  if (!finish) return;
  for (const kairo::CourseDefinition* course : kairo::courses())
    if (!owner && !course->problem.strictClass && course->problem.claimsCircuit &&
        course->problem.claimsCircuit(*finish))
      owner = course;
  if (!owner || (owner->problem.refusesCode && owner->problem.refusesCode(code, state))) return;
  if (owner->problem.strictClass) require(kairo::foldedCode(code).size() == 8);
  requireFiniteAnswers(*owner, state);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString code = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  check(code, kairo::ExerciseState{});
  check(code, earlierProblem());
  return 0;
}
