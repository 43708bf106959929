#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <span>

#include "core/solution.h"
#include "courses/advanced/windows.h"
#include "ui/course.h"

namespace kairo {

class Session;
class Canvas;
class Random;
struct ExerciseState;

namespace advanced {

// The course: the circuits of the intermediate course in polar form, with AC power and phasors
// (HARD).
const CourseDefinition& course();

// ---- Its parts, for the definition ----

// The windows, built hidden: exercises from their check rows, then results, selections and end.
QWidget* createExercise(ScreenId id);
QWidget* createResult(Session& app, ScreenId id);
std::span<const CheckSpec> checks();
std::span<const Route> routes();
std::span<const RouteStep> startSteps();

// "start" on Hardi: intermediate draws, repeated until the problem is one of this course, written
// into the state; its code.
QString generate(Random& random, ExerciseState& state);

// ---- How an answer is judged ----

// How the advanced course judges an answer, once its box has read it as every box does. Its
// questions ask for values worked out by hand with rounded intermediates, so an answer is accepted
// within a tolerance of the exact value instead of having to match its two-decimal form. A typed
// value too large for a double (infinity) is accepted by none.

// Each accepts the typed value when it is within its tolerance of the exact value, bounds
// included:
// magnitudes and rectangular parts in Ω, A and V, ±max(0.01, 0.2 % of |exact|);
bool acceptsMagnitude(double exact, double typed);
// angles in degrees, ±0.1° measured around the circle (179.99 is 0.01° from −180);
bool acceptsAngle(double exact, double typed);
// the power factor in percent, ±0.2;
bool acceptsPowerFactor(double exact, double typed);
// active, reactive and apparent power, ±max(0.01, 0.5 % of |exact|).
bool acceptsPower(double exact, double typed);

// ---- Drawings: the circuit again, with one figure beside it ----

void drawImpedanceFigure(Canvas& canvas, ExerciseState& state);
void drawPowerFigure(Canvas& canvas, ExerciseState& state);
void drawVoltageFigure(Canvas& canvas, ExerciseState& state);
void drawPhasorFigure(Canvas& canvas, ExerciseState& state);

// ---- The worked solution: polar impedance, power, phasor currents ----

QList<SolutionStage> solutionStages(const ExerciseState& state);

}  // namespace advanced
}  // namespace kairo
