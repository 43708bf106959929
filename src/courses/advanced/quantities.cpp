/*
 * Derives each answer value of the advanced course from a state whose expected values are already
 * in place (zTotal, current1 to current3, z1, z23Parallel, voltageE): the parts of Z, the powers
 * from |I1| and Z, the three currents and V23 = I1·Z23. The getters only read and combine those
 * fields, so they are meant for a state that solved() has returned. The same file also decides
 * which circuits the course takes: isAdvancedCircuit checks the element kinds,
 * withinGeneratorLimits checks the sizes after solving, and refusesCode checks a typed code.
 */
#include "courses/advanced/quantities.h"

#include <QCoreApplication>
#include <cmath>

#include "core/circuit_code.h"
#include "core/expected.h"

namespace kairo::advanced {

namespace {

// Works without a square root, so |I1|² in P and Q is not rounded through √ and back.
double squaredMagnitude(Complex z) {
  return z.re * z.re + z.im * z.im;
}

}  // namespace

double zMagnitude(const ExerciseState& s) {
  return magnitude(s.zTotal);
}
double zAngle(const ExerciseState& s) {
  return angleDegrees(s.zTotal);
}
double zReal(const ExerciseState& s) {
  return s.zTotal.re;
}
double zImaginary(const ExerciseState& s) {
  return s.zTotal.im;
}

// P and Q from |I1|² and Z keep their signs exact where X = 0 (Q = 0, not a rounding residue).
double activePower(const ExerciseState& s) {
  return squaredMagnitude(s.current1) * s.zTotal.re;
}
double reactivePower(const ExerciseState& s) {
  return squaredMagnitude(s.current1) * s.zTotal.im;
}
double apparentPower(const ExerciseState& s) {
  // E is taken as a real magnitude, so S = E·|I1|; for example, 100 V × 1.5787 A gives 157.87 V·A.
  return s.voltageE * magnitude(s.current1);
}
double powerFactorPercent(const ExerciseState& s) {
  const double apparent = apparentPower(s);
  // When S is zero (no current), this returns 0 instead of dividing by zero; for example, 100 ×
  // 124.62 / 157.87 gives 78.94 %.
  return apparent > 0.0 ? 100.0 * activePower(s) / apparent : 0.0;
}

double current1Magnitude(const ExerciseState& s) {
  return magnitude(s.current1);
}
double current1Angle(const ExerciseState& s) {
  return angleDegrees(s.current1);
}
double current2Magnitude(const ExerciseState& s) {
  return magnitude(s.current2);
}
double current2Angle(const ExerciseState& s) {
  return angleDegrees(s.current2);
}
double current3Magnitude(const ExerciseState& s) {
  return magnitude(s.current3);
}
double current3Angle(const ExerciseState& s) {
  return angleDegrees(s.current3);
}
double current1Real(const ExerciseState& s) {
  return s.current1.re;
}
double current1Imaginary(const ExerciseState& s) {
  return s.current1.im;
}

Complex voltage1(const ExerciseState& s) {
  return product(s.current1, s.z1);
}
Complex voltage23(const ExerciseState& s) {
  // I1 flows whole through the parallel pair, so the voltage across elements 2 and 3 is I1 times
  // their parallel impedance.
  return product(s.current1, s.z23Parallel);
}
double v23Magnitude(const ExerciseState& s) {
  return magnitude(voltage23(s));
}
double v23Angle(const ExerciseState& s) {
  return angleDegrees(voltage23(s));
}

bool isAdvancedCircuit(const ExerciseState& state) {
  bool resistor = false, reactive = false;
  // Elements 1 to 3 each must be kind 1 (counted as the resistor) or kind 2 or 3 (counted as
  // reactive); any other kind refuses at once, and a circuit needs at least one of each plus an
  // answer.
  for (int k = 1; k <= 3; ++k) {
    const int kind = state.kind(k);
    if (kind < 1 || kind > 3) return false;
    (kind == 1 ? resistor : reactive) = true;
  }
  return resistor && reactive && hasAnswer(state);
}

bool withinGeneratorLimits(const ExerciseState& state) {
  const std::optional<ExerciseState> s = solved(state);
  if (!s) return false;
  // A hair of tolerance keeps the limits inclusive for values that are exact in decimal but not in
  // binary (26 problems have a current of exactly 0.1 A).
  constexpr double kSlack = 1e-9;
  const double z = zMagnitude(*s);
  // |Z| must lie within 5 to 500 Ω and every current must be at least 0.1 A, all bounds inclusive.
  if (z < 5.0 - kSlack || z > 500.0 + kSlack) return false;
  for (const Complex i : {s->current1, s->current2, s->current3})
    if (magnitude(i) < 0.1 - kSlack) return false;
  return true;
}

std::optional<QString> refusesCode(QStringView code, const ExerciseState& replayed) {
  // The form check runs first, so a wrongly shaped code is reported before its circuit is judged;
  // the first refusal message is returned, and nullopt means the code is accepted.
  if (std::optional<QString> form = strictFormRefusal(
          code, QCoreApplication::translate("Kairo", "上級の回路コードは 8 文字です。")))
    return form;
  if (!isAdvancedCircuit(replayed))
    return QCoreApplication::translate("Kairo",
                                       "上級の回路には、抵抗と、コンデンサかコイルが要ります。");
  return std::nullopt;
}

}  // namespace kairo::advanced
