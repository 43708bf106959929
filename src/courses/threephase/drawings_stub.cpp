// Stand-ins for the course's drawings until they arrive.
#include "courses/threephase/threephase.h"

namespace kairo::threephase {

void drawCircuit(Canvas&, ExerciseState&) {}
void drawVoltageFigure(Canvas&, ExerciseState&) {}
void drawPowerFigure(Canvas&, ExerciseState&) {}
void drawPhasorFigure(Canvas&, ExerciseState&) {}

}  // namespace kairo::threephase
