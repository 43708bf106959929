// What the advanced course draws: the circuit again with one figure below it, and the figures.
#include <QRectF>
#include <algorithm>

#include "core/exercise_state.h"
#include "core/expected.h"
#include "courses/advanced/advanced.h"
#include "diagram/canvas.h"
#include "diagram/elements.h"

namespace kairo::advanced {

namespace {

// The figures stand in the band below the circuit, whose bottom wire runs at y 2000, across the
// whole picture, each centred in it. Twips.
constexpr double kBandTop = 2150;
constexpr QRectF kBand{kFigureBox.left() + 20, kBandTop, kFigureBox.width() - 40,
                       kFigureBox.bottom() - 20 - kBandTop};

QString polarText(const QString& name, Complex value, const QString& unit) {
  return kairo::polarText(name, magnitude(value), angleDegrees(value), unit);
}

}  // namespace

void drawImpedanceTriangle(Canvas& canvas, const ExerciseState& solved) {
  drawTriangle(canvas, kBand, zReal(solved), zImaginary(solved), zAngle(solved),
               {QStringLiteral("R=") + figureNumber(zReal(solved)) + QStringLiteral("Ω"),
                QStringLiteral("X=") + figureNumber(zImaginary(solved)) + QStringLiteral("Ω"),
                QStringLiteral("|Z|=") + figureNumber(zMagnitude(solved)) + QStringLiteral("Ω"),
                QStringLiteral("θ=") + angleText(zAngle(solved))});
}

void drawPowerTriangle(Canvas& canvas, const ExerciseState& solved) {
  drawTriangle(canvas, kBand, activePower(solved), reactivePower(solved), zAngle(solved),
               {QStringLiteral("P=") + figureNumber(activePower(solved)) + QStringLiteral("W"),
                QStringLiteral("Q=") + figureNumber(reactivePower(solved)) + QStringLiteral("var"),
                QStringLiteral("S=") + figureNumber(apparentPower(solved)) + QStringLiteral("V·A"),
                QStringLiteral("θ=") + angleText(zAngle(solved))});
}

void drawVoltagePhasors(Canvas& canvas, const ExerciseState& solved) {
  const Complex e{solved.voltageE, 0.0}, v1 = voltage1(solved), v23 = voltage23(solved);
  const double longest = std::max({magnitude(e), magnitude(v1), magnitude(v23)});
  const double scale = longest > 0 ? 1 / longest : 0;
  const QString volts = QStringLiteral("V");
  drawPhasors(canvas, kBand,
              {{e, scale, kForeground, polarText(QStringLiteral("E"), e, volts)},
               {v1, scale, kForeground, polarText(QStringLiteral("V1"), v1, volts)},
               {v23, scale, kForeground, polarText(QStringLiteral("V23"), v23, volts)}});
}

void drawPhasorDiagram(Canvas& canvas, const ExerciseState& solved) {
  const Complex e{solved.voltageE, 0.0};
  const Complex i1 = solved.current1, i2 = solved.current2, i3 = solved.current3;
  // E alone at the full length; the longest current a little shorter, so that a current in phase
  // with E still shows its own head.
  const double longest = std::max({magnitude(i1), magnitude(i2), magnitude(i3)});
  const double scale = longest > 0 ? 0.8 / longest : 0;
  const double eScale = e.re > 0 ? 1 / e.re : 0;
  const QString amperes = QStringLiteral("A");
  drawPhasors(canvas, kBand,
              {{e, eScale, kForeground, polarText(QStringLiteral("E"), e, QStringLiteral("V"))},
               {i1, scale, kLightRed, polarText(QStringLiteral("I1"), i1, amperes)},
               {i2, scale, kLightRed, polarText(QStringLiteral("I2"), i2, amperes)},
               {i3, scale, kLightRed, polarText(QStringLiteral("I3"), i3, amperes)}});
}

namespace {

using Figure = void (*)(Canvas&, const ExerciseState&);

// Figures never pile up: each one comes with a fresh drawing of the circuit.
void circuitWith(Canvas& canvas, ExerciseState& state, Figure figure) {
  canvas.clearCanvas();
  drawWholeCircuit(canvas, state, QStringLiteral("Z"), QStringLiteral(":"));
  if (const std::optional<ExerciseState> answers = solved(state)) figure(canvas, *answers);
}

}  // namespace

void drawImpedanceFigure(Canvas& canvas, ExerciseState& state) {
  circuitWith(canvas, state, drawImpedanceTriangle);
}
void drawPowerFigure(Canvas& canvas, ExerciseState& state) {
  circuitWith(canvas, state, drawPowerTriangle);
}
void drawVoltageFigure(Canvas& canvas, ExerciseState& state) {
  circuitWith(canvas, state, drawVoltagePhasors);
}
void drawPhasorFigure(Canvas& canvas, ExerciseState& state) {
  circuitWith(canvas, state, drawPhasorDiagram);
}

}  // namespace kairo::advanced
