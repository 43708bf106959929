// The problems of the three-phase course: the quantities its answers stand for, how it reads a
// code, why it turns one down, and its generator.
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/ac_problem.h"
#include "core/expected.h"
#include "core/random.h"
#include "courses/threephase/threephase.h"

namespace kairo::threephase {
namespace {

constexpr double kSqrt3 = std::numbers::sqrt3;

// The line voltage of the code's first character: 20 V a step, "a" 200 V.
constexpr double kVoltsPerStep = 20.0;

// The quantities of the load connected in Δ (true) or in Y, so that the re-connection reads the
// same formulas with the other connection.
double phaseVoltageIn(const ExerciseState& s, bool delta) {
  return delta ? s.voltageE : s.voltageE / kSqrt3;
}
double phaseCurrentIn(const ExerciseState& s, bool delta) {
  const double z = zMagnitude(s);
  return z > 0.0 ? phaseVoltageIn(s, delta) / z : 0.0;
}
double lineCurrentIn(const ExerciseState& s, bool delta) {
  return delta ? kSqrt3 * phaseCurrentIn(s, delta) : phaseCurrentIn(s, delta);
}
// 3·Ip²·part = k·V²·part/|Z|², k = 1 in Y and 3 in Δ: no square root, so the rational powers
// stay as exact as the division allows.
double powerIn(const ExerciseState& s, bool delta, double part) {
  const Complex z = phaseImpedance(s);
  const double squared = z.re * z.re + z.im * z.im;
  return squared > 0.0 ? (delta ? 3.0 : 1.0) * s.voltageE * s.voltageE * part / squared : 0.0;
}

// The sentences of a code that is not strictly written: its length, then each position.
std::optional<QString> strictForm(QStringView code) {
  return strictFormRefusal(code,
                           QCoreApplication::translate("Kairo", "三相の回路コードは８文字です。"));
}

QString needsBothKinds() {
  return QCoreApplication::translate("Kairo",
                                     "三相の回路には、抵抗と、コンデンサかコイルが要ります。");
}

// At least one resistor and at least one capacitor or coil among the three kinds.
bool mixesKinds(int kind1, int kind2, int kind3) {
  const int kinds[] = {kind1, kind2, kind3};
  return std::ranges::count(kinds, 1) > 0 &&
         std::ranges::count_if(kinds, [](int k) { return k == 2 || k == 3; }) > 0;
}

bool isThreePhaseCircuit(const ExerciseState& s) {
  for (int k = 1; k <= 3; ++k)
    if (s.kind(k) < 1 || s.kind(k) > 3) return false;
  return mixesKinds(s.kind1, s.kind2, s.kind3) && hasAnswer(s);
}

// The generator's limits, inclusive: 5 Ω ≤ |Z| ≤ 500 Ω and every current before and after the
// re-connection at least 0.1 A.
bool withinGeneratorLimits(const ExerciseState& s) {
  // A hair of tolerance keeps the limits inclusive for values exact in decimal but not in binary.
  constexpr double kSlack = 1e-9;
  const double z = zMagnitude(s);
  if (z < 5.0 - kSlack || z > 500.0 + kSlack) return false;
  const double currents[] = {phaseCurrent(s), lineCurrent(s), reconnectedPhaseCurrent(s),
                             reconnectedLineCurrent(s)};
  return std::ranges::all_of(currents, [](double i) { return i >= 0.1 - kSlack; });
}

}  // namespace

// ---- Quantities ----

bool isDelta(const ExerciseState& s) {
  return s.codeClass == U'5';
}

Complex phaseImpedance(const ExerciseState& s) {
  ExerciseState scratch = s;
  return computeExpected(scratch, Computation::Total) ? scratch.zTotal : Complex{};
}

double zMagnitude(const ExerciseState& s) {
  return magnitude(phaseImpedance(s));
}
double zAngle(const ExerciseState& s) {
  return angleDegrees(phaseImpedance(s));
}
double zReal(const ExerciseState& s) {
  return phaseImpedance(s).re;
}
double zImaginary(const ExerciseState& s) {
  return phaseImpedance(s).im;
}

double phaseVoltage(const ExerciseState& s) {
  return phaseVoltageIn(s, isDelta(s));
}
double phaseCurrent(const ExerciseState& s) {
  return phaseCurrentIn(s, isDelta(s));
}
double lineCurrent(const ExerciseState& s) {
  return lineCurrentIn(s, isDelta(s));
}

double activePower(const ExerciseState& s) {
  return powerIn(s, isDelta(s), phaseImpedance(s).re);
}
double reactivePower(const ExerciseState& s) {
  return powerIn(s, isDelta(s), phaseImpedance(s).im);
}
double apparentPower(const ExerciseState& s) {
  return powerIn(s, isDelta(s), zMagnitude(s));
}
double powerFactorPercent(const ExerciseState& s) {
  const double z = zMagnitude(s);
  return z > 0.0 ? 100.0 * phaseImpedance(s).re / z : 0.0;
}
double phaseActivePower(const ExerciseState& s) {
  return activePower(s) / 3.0;
}
double phaseApparentPower(const ExerciseState& s) {
  return apparentPower(s) / 3.0;
}

double reconnectedPhaseVoltage(const ExerciseState& s) {
  return phaseVoltageIn(s, !isDelta(s));
}
double reconnectedPhaseCurrent(const ExerciseState& s) {
  return phaseCurrentIn(s, !isDelta(s));
}
double reconnectedLineCurrent(const ExerciseState& s) {
  return lineCurrentIn(s, !isDelta(s));
}
double reconnectedActivePower(const ExerciseState& s) {
  return powerIn(s, !isDelta(s), phaseImpedance(s).re);
}

// ---- Codes ----

std::optional<QString> refusesCode(QStringView code, const ExerciseState& replayed) {
  if (std::optional<QString> why = strictForm(code)) return why;
  if (!mixesKinds(replayed.kind1, replayed.kind2, replayed.kind3)) return needsBothKinds();
  if (!hasAnswer(replayed))
    return QCoreApplication::translate("Kairo", "この回路には答えがありません（共振など）。");
  return std::nullopt;
}

std::optional<ReplayPlan> decode(QStringView code, const ExerciseState& current, QString* why) {
  std::optional<QString> refusal = strictForm(code);
  const QList<char32_t> c = foldedCode(code);
  if (!refusal && !mixesKinds(int(c[1] - U'0'), int(c[2] - U'0'), int(c[3] - U'0')))
    refusal = needsBothKinds();
  if (refusal) {
    if (why) *why = *refusal;
    return std::nullopt;
  }
  // Strictly written, the code reads as the intermediate course reads it (and refuses a circuit
  // in resonance with its sentence), but for the voltage: the line voltage, twice the step.
  std::optional<ReplayPlan> plan = decodeCircuitCode(code, current, why);
  if (plan)
    if (auto* source = std::get_if<SourceStep>(&plan->steps.front()))
      source->voltageE = kVoltsPerStep * (c[0] == U'a' ? 10 : int(c[0] - U'0'));
  return plan;
}

QString generate(Random& random, ExerciseState& state) {
  for (;;) {
    const AcProblem problem = drawProblem(random);
    const bool delta = random.pick(2) == 2;
    ExerciseState posed = state;
    applyProblem(posed, problem);
    posed.voltageE = kVoltsPerStep * problem.voltageStep;
    posed.codeClass = delta ? U'5' : U'4';
    if (isThreePhaseCircuit(posed) && withinGeneratorLimits(posed)) {
      state = posed;
      return circuitCode(problem, QChar(delta ? u'5' : u'4'));
    }
  }
}

}  // namespace kairo::threephase
