/*
 * Draws random alternating-current problems, writes them into the exercise state and turns them
 * into circuit codes. generateProblem keeps drawing until a problem, tried on a scratch state, has
 * an answer; writeProblem then applies the chosen problem to the real state and records its code's
 * class character there.
 */
#include "core/ac_problem.h"

#include "core/circuit_code.h"
#include "core/exercise_state.h"
#include "core/expected.h"
#include "core/random.h"

namespace kairo {

AcProblem drawProblem(Random& random) {
  AcProblem problem;
  for (int& kind : problem.kinds) kind = random.pick(3);
  for (int& step : problem.steps) step = random.pick(10);
  problem.voltageStep = random.pick(10);
  return problem;
}

void applyProblem(ExerciseState& state, const AcProblem& problem) {
  for (int k = 1; k <= 3; ++k) {
    const int kind = problem.kinds[k - 1];
    const int step = problem.steps[k - 1];
    state.kind(k) = kind;
    if (kind == 1) {
      // A resistor's step counts tens of ohms, so a step of 4 gives 40 Ω; it carries no reactance.
      state.resistance(k) = 10 * step;
      state.reactance(k) = 0.0;
    } else {
      state.lcValue(k) = step;
      state.resistance(k) = 0;
      // Capacitor and coil have no resistance; their reactance is derived from the step, which is
      // kept in lcValue.
      state.reactance(k) = kind == 2 ? capacitorReactance(step) : coilReactance(step);
    }
  }
  state.voltageE = 10.0 * problem.voltageStep;
}

bool hasAnswer(const AcProblem& problem) {
  // A scratch state lets the answer be judged without touching the student's current circuit.
  ExerciseState scratch;
  applyProblem(scratch, problem);
  return hasAnswer(scratch);
}

AcProblem generateProblem(Random& random) {
  AcProblem problem = drawProblem(random);
  while (!hasAnswer(problem)) problem = drawProblem(random);
  return problem;
}

QString circuitCode(const AcProblem& problem, QChar classChar) {
  return encodeCircuitCode(problem.voltageStep, problem.kinds, problem.steps, classChar);
}

QString writeProblem(ExerciseState& state, const AcProblem& problem, QChar classChar) {
  applyProblem(state, problem);
  const QString code = circuitCode(problem, classChar);
  // The class character is the code's last character.
  state.codeClass = code.back().unicode();
  return code;
}

}  // namespace kairo
