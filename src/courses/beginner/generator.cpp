// The problem generator of the beginner course: three resistors and a source, and how the
// problem is drawn and labelled.
#include "core/circuit_code.h"
#include "core/random.h"
#include "courses/beginner/beginner.h"
#include "diagram/canvas.h"
#include "diagram/elements.h"

namespace kairo::beginner {

int drawTens(Random& random) {
  return 10 * random.pick(10);
}

void drawBeginnerValues(ExerciseState& state, Random& random) {
  for (int k = 1; k <= 3; ++k) {
    state.resistance(k) = drawTens(random);
    state.reactance(k) = 0.0;
  }
  state.voltageE = drawTens(random);
}

QString beginnerCircuitCode(const ExerciseState& state) {
  return encodeCircuitCode(
      int(state.voltageE) / 10, {1, 1, 1},
      {state.resistance1 / 10, state.resistance2 / 10, state.resistance3 / 10});
}

QString generate(Random& random, ExerciseState& state) {
  drawBeginnerValues(state, random);
  state.codeClass = U'1';
  return beginnerCircuitCode(state);
}

void drawCircuit(Canvas& canvas, ExerciseState& state) {
  state.branch2X = 2000;
  state.originY = 1000;
  state.originX = 1000;
  state.cursorX = 1000;
  state.branch3X = 3000;
  // The source and resistor 1 both draw at cursorX = 1000; the branches use their own columns.
  teiko(canvas, state);
  tateteiko(canvas, state);
  tateteiko0(canvas, state);
  dengen(canvas, state);
  printValueLabels(canvas, state);  // leaves unitText "V"
}

}  // namespace kairo::beginner
