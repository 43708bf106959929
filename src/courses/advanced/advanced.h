#pragma once

#include <QRectF>
#include <QString>
#include <QStringView>
#include <QWidget>
#include <optional>
#include <span>

#include "core/complex.h"
#include "core/exercise_state.h"
#include "core/solution.h"
#include "courses/advanced/windows.h"
#include "diagram/figures.h"
#include "ui/course.h"

namespace kairo {

class Session;
class Canvas;
class Random;

namespace advanced {

// The course: the circuits of the intermediate course in polar form, with AC power and phasors
// (HARD).
const CourseDefinition& course();

// ---- Its parts, for the definition ----

// The windows, built hidden from their tables: exercises (their answer boxes those of their
// check rows), then results, selections and end.
QWidget* createExercise(ScreenId id);
QWidget* createResult(Session& app, ScreenId id);
std::span<const CheckSpec> checks();
std::span<const Route> routes();
std::span<const RouteStep> startSteps();

// "start" on Hardi: intermediate draws, repeated until the problem is one of this course, written
// into the state; its code.
QString generate(Random& random, ExerciseState& state);

// ---- The quantities its answers stand for, and its codes ----

// The quantities the advanced course asks for, read from a state whose expected values are
// computed (computeExpected with Computation::Currents, or solved()). Angles are in degrees in
// (−180, 180], relative to the source voltage E at 0°.

// Z = R + jX in polar form: |Z| and θ (positive when inductive).
double zMagnitude(const ExerciseState& s);
double zAngle(const ExerciseState& s);
double zReal(const ExerciseState& s);
double zImaginary(const ExerciseState& s);

// Power delivered by the source (E is an RMS value): P = |I1|²R [W], Q = E|I1| sin θ [var],
// S = E|I1| [V·A], and the power factor P/S in percent.
double activePower(const ExerciseState& s);
double reactivePower(const ExerciseState& s);
double apparentPower(const ExerciseState& s);
double powerFactorPercent(const ExerciseState& s);

// The three currents as phasors.
double current1Magnitude(const ExerciseState& s);
double current1Angle(const ExerciseState& s);
double current2Magnitude(const ExerciseState& s);
double current2Angle(const ExerciseState& s);
double current3Magnitude(const ExerciseState& s);
double current3Angle(const ExerciseState& s);
double current1Real(const ExerciseState& s);
double current1Imaginary(const ExerciseState& s);

// V1 = I1·z1 across element 1 and V23 = I1·z2z3/(z2+z3) across the two branches.
Complex voltage1(const ExerciseState& s);
Complex voltage23(const ExerciseState& s);
double v23Magnitude(const ExerciseState& s);
double v23Angle(const ExerciseState& s);

// A circuit of the course: at least one resistor and at least one capacitor or coil, and the
// branches not in resonance (z2 + z3 ≠ 0). Reads the kinds and values of the state.
bool isAdvancedCircuit(const ExerciseState& state);
// The generator's further limits, inclusive: 5 Ω ≤ |Z| ≤ 500 Ω and each current at least 0.1 A.
bool withinGeneratorLimits(const ExerciseState& state);

// Why a code with the course's class character ("3" in eighth place) is no problem of the course,
// for the state the code leaves; nothing when it is one. A code of the course is strictly well
// formed: eight characters, source and values "1"–"9" or "a", kinds "1"–"3", and its circuit one
// the course poses (the generator's limits aside).
std::optional<QString> refusesCode(QStringView code, const ExerciseState& replayed);

// ---- Drawings: the circuit again, with one figure beside it ----

void drawImpedanceFigure(Canvas& canvas, ExerciseState& state);
void drawPowerFigure(Canvas& canvas, ExerciseState& state);
void drawVoltageFigure(Canvas& canvas, ExerciseState& state);
void drawPhasorFigure(Canvas& canvas, ExerciseState& state);

// The drawing screen's picture in this course: the circuit, and the band below it where the
// figures stand (twips).
inline constexpr QRectF kFigureBox{1200, 400, 4200, 2900};

// The figures drawn below the whole circuit, in the band kFigureBox keeps for them, from a state
// whose expected values are computed (solved()). Each adds its strokes and its texts to the canvas
// and assumes only the circuit is there already.

// R along the real axis, X up (inductive) or down (capacitive), |Z| as the hypotenuse and the
// angle θ marked at the origin: "R=50Ω", "X=-38.89Ω", "|Z|=63.34Ω", "θ=-37.87°".
void drawImpedanceTriangle(Canvas& canvas, const ExerciseState& solved);
// The same for the powers: "P=124.62W", "Q=-96.92var", "S=157.87V·A", "θ=-37.87°".
void drawPowerTriangle(Canvas& canvas, const ExerciseState& solved);
// E on the positive real axis, V1 = I1·z1 and V23 as arrows from the origin at one scale:
// "E=100V∠0°", "V1=78.94V∠37.87°", "V23=61.39V∠-52.13°".
void drawVoltagePhasors(Canvas& canvas, const ExerciseState& solved);
// E on the positive real axis at its own scale, I1, I2 and I3 at one current scale:
// "E=100V∠0°", "I1=1.58A∠37.87°", "I2=2.46A∠37.87°", "I3=0.88A∠-142.13°".
void drawPhasorDiagram(Canvas& canvas, const ExerciseState& solved);

// ---- The worked solution: polar impedance, power, phasor currents ----

QList<SolutionStage> solutionStages(const ExerciseState& state);

}  // namespace advanced
}  // namespace kairo
