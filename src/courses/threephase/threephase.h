#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringView>
#include <QWidget>
#include <optional>
#include <span>

#include "core/circuit_code.h"
#include "core/complex.h"
#include "core/solution.h"
#include "courses/threephase/windows.h"
#include "ui/course.h"

namespace kairo {

class Session;
class Canvas;
class Random;
struct ExerciseState;

namespace threephase {

// The course: the intermediate circuit as each phase of a balanced three-phase load in Y or Δ,
// with phase and line quantities, three-phase power and the re-connection (三相).
const CourseDefinition& course();

// ---- Its parts, for the definition ----

// The windows, built hidden: exercises from their check rows, then results, selections and end.
QWidget* createExercise(Session& app, ScreenId id);
QWidget* createResult(Session& app, ScreenId id);
std::span<const CheckSpec> checks();
std::span<const Route> routes();
std::span<const RouteStep> startSteps();

// ---- Its problems ----

// A code of the course read with its line voltage (20 V a step); nothing, and why, when the code
// is not strictly a three-phase problem.
std::optional<ReplayPlan> decode(QStringView code, const ExerciseState& current, QString* why);
// Why a code ending in "4" or "5" is no problem of the course, with the state it leaves.
std::optional<QString> refusesCode(QStringView code, const ExerciseState& replayed);
// The intermediate course's seven draws and the connection, all eight again until the problem
// is one of the course within the generator's limits: written into the state, its code returned.
QString generate(Random& random, ExerciseState& state);

// ---- The quantities its answers stand for ----

// All read the circuit of the state: its elements, voltageE as the line voltage V and codeClass
// U'4' (the load in Y) or U'5' (in Δ). Computed from the element values without rounding.
bool isDelta(const ExerciseState& s);
// Z = z1 + z2·z3/(z2 + z3) of one phase; 0 where the circuit has none.
Complex phaseImpedance(const ExerciseState& s);
double zMagnitude(const ExerciseState& s);
double zAngle(const ExerciseState& s);  // θ in degrees, positive when inductive
double zReal(const ExerciseState& s);
double zImaginary(const ExerciseState& s);
// The load as connected: Vp, Ip = Vp/|Z| and IL.
double phaseVoltage(const ExerciseState& s);
double phaseCurrent(const ExerciseState& s);
double lineCurrent(const ExerciseState& s);
// The whole load: P = 3·Ip²·R, Q = 3·Ip²·X (lagging positive), S = 3·Vp·Ip, P/S in percent.
double activePower(const ExerciseState& s);
double reactivePower(const ExerciseState& s);
double apparentPower(const ExerciseState& s);
double powerFactorPercent(const ExerciseState& s);
// One phase of it: P1 = P/3, S1 = S/3.
double phaseActivePower(const ExerciseState& s);
double phaseApparentPower(const ExerciseState& s);
// The same load connected the other way on the same lines.
double reconnectedPhaseVoltage(const ExerciseState& s);
double reconnectedPhaseCurrent(const ExerciseState& s);
double reconnectedLineCurrent(const ExerciseState& s);
double reconnectedActivePower(const ExerciseState& s);

// ---- The worked solution: phase and line quantities, power, the re-connection ----

QList<SolutionStage> solutionStages(const ExerciseState& state);

// ---- Drawings ----

// The drawing screen's picture in this course: the three-phase circuit and its one phase beside
// it, and the band below them where the figures stand (twips).
inline constexpr QRectF kFigureBox{150, -40, 5830, 3200};

// The problem as posed: the three-phase source, the load in Y or Δ and one phase drawn apart.
void drawCircuit(Canvas& canvas, ExerciseState& state);
// Each figure comes with a fresh drawing: the canvas cleared, the circuit and the figure drawn.
void drawVoltageFigure(Canvas& canvas, ExerciseState& state);
void drawPowerFigure(Canvas& canvas, ExerciseState& state);
void drawPhasorFigure(Canvas& canvas, ExerciseState& state);

}  // namespace threephase
}  // namespace kairo
