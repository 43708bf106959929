// The problem generator of the intermediate course: seven draws, repeated until the circuit has
// an answer, drawn with its values and coded.
#include "core/random.h"
#include "courses/intermediate/intermediate.h"

namespace kairo::intermediate {

QString generate(Random& random, ExerciseState& state) {
  // The problem is settled before anything is shown, so a circuit without an answer (cancelling
  // reactances) is never drawn or written.
  return writeProblem(state, generateProblem(random));
}

}  // namespace kairo::intermediate
