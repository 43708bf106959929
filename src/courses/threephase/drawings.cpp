// What the three-phase course draws: the problem as posed, and a figure below it.
#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "core/exercise_state.h"
#include "courses/threephase/threephase.h"
#include "diagram/canvas.h"
#include "diagram/elements.h"
#include "diagram/figures.h"

namespace kairo::threephase {

namespace {

// The source and the load are stars (or a triangle) of arms kArm long from their centres, their
// corners joined by the lines a, b, c: a from the top corners; b from the source's lower right
// corner straight to the load's lower left; c from the source's lower left corner under b to the
// load's lower right. Twips.
constexpr double kArm = 500;
constexpr QPointF kSourceCentre{650, 850};
constexpr QPointF kLoadCentre{2200, 850};
constexpr double kLineC = 1380;  // where line c runs
// The corners' directions from a star's centre: a up, the others 120° round on either side; and
// square to them, away from a up.
constexpr double kCos30 = 0.8660254037844386;
constexpr QPointF kUp{0, -1}, kRight{kCos30, 0.5}, kLeft{-kCos30, 0.5};
constexpr QPointF kUpLeft{-0.5, -kCos30}, kUpRight{0.5, -kCos30};
constexpr double kTextLeft = 1143;  // the middle of the line names, just past the source
constexpr double kVoltageArrow = 1300;
// The impedance symbol: a rectangle this long along its wire and this wide across.
constexpr double kBoxLength = 320, kBoxWidth = 120;
constexpr double kDot = 30;       // a junction's radius
constexpr double kTerminal = 40;  // an open terminal's radius
// The one phase: its elements drawn from this origin, as the single-phase circuit is from
// (1000, 1000), its terminals where that circuit has its source and its top wire level with line a.
constexpr QPoint kPhaseOrigin{2100, 350};

// The figures below everything else, across the whole picture.
constexpr double kBandTop = 1700;
constexpr QRectF kBand{kFigureBox.left() + 20, kBandTop, kFigureBox.width() - 40,
                       kFigureBox.bottom() - 20 - kBandTop};

QPointF along(QPointF from, QPointF to, double distance) {
  const QPointF d = to - from;
  return from + d * (distance / std::hypot(d.x(), d.y()));
}

// The wires and symbols of the circuit, in the colour of every element symbol.
class Circuit {
 public:
  explicit Circuit(Canvas& canvas) : canvas_(canvas), figure_(canvas, kFigureBox) {}

  void wire(QPointF from, QPointF to) {
    canvas_.drawLine(from.x(), from.y(), to.x(), to.y(), kElementColour);
  }
  void wires(std::initializer_list<QPointF> points) {
    for (auto p = points.begin(); p + 1 != points.end(); ++p) wire(p[0], p[1]);
  }
  // A dot where wires join: rings close enough to fill it at any size.
  void dot(QPointF at) {
    for (double r = kDot; r > 0; r -= 5) canvas_.drawArc(at.x(), at.y(), r, kElementColour);
  }
  void terminal(QPointF at) { canvas_.drawArc(at.x(), at.y(), kTerminal, kElementColour); }

  // The wire from `from` to `to` with an AC source towards its end, clear of the other sources
  // round the neutral point.
  void source(QPointF from, QPointF to) {
    const double centre = kArm - kSourceRadius - 80;
    wire(from, along(from, to, centre - kSourceRadius));
    acSourceSymbol(canvas_, along(from, to, centre));
    wire(along(from, to, centre + kSourceRadius), to);
  }

  // The wire from `from` to `to` with an impedance box halfway, named "Z" on the side `outward`
  // (a unit vector across the wire).
  void impedance(QPointF from, QPointF to, QPointF outward) {
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF start = along(from, to, (length - kBoxLength) / 2);
    const QPointF end = along(from, to, (length + kBoxLength) / 2);
    const QPointF side = outward * (kBoxWidth / 2);
    wire(from, start);
    wires({start + side, end + side, end - side, start - side, start + side});
    wire(end, to);
    label(QStringLiteral("Z"), (start + end) / 2, outward, kBoxWidth / 2);
  }

  // `text` beside `at`, a gap and `clearance` off it in the direction `outward`.
  void label(const QString& text, QPointF at, QPointF outward, double clearance = 0) {
    const QSizeF size = figure_.size(text);
    const double reach =
        std::abs(outward.x()) * size.width() / 2 + std::abs(outward.y()) * size.height() / 2;
    const QPointF centre = at + outward * (clearance + kFigureGap + reach);
    figure_.label(text, centre - QPointF(size.width(), size.height()) / 2);
  }

  // An arrow with a head at either end.
  void doubleArrow(QPointF from, QPointF to) {
    figure_.arrow((from + to) / 2, from, kForeground);
    figure_.arrow((from + to) / 2, to, kForeground);
  }

 private:
  Canvas& canvas_;
  Figure figure_;
};

QPointF corner(QPointF centre, QPointF direction) {
  return centre + direction * kArm;
}

void drawThreePhase(Canvas& canvas, const ExerciseState& state) {
  Circuit circuit(canvas);
  const QPointF a = corner(kSourceCentre, kUp), b = corner(kSourceCentre, kRight),
                c = corner(kSourceCentre, kLeft);
  const QPointF loadA = corner(kLoadCentre, kUp), loadB = corner(kLoadCentre, kLeft),
                loadC = corner(kLoadCentre, kRight);

  // The source: three AC sources in Y from its neutral point.
  for (QPointF end : {a, b, c}) circuit.source(kSourceCentre, end);
  circuit.dot(kSourceCentre);

  // The lines, named where they leave the source; the line voltage between a and b.
  circuit.wire(a, loadA);
  circuit.wire(b, loadB);
  circuit.wires({c, {c.x(), kLineC}, {loadC.x(), kLineC}, loadC});
  circuit.label(QStringLiteral("a"), {kTextLeft, a.y()}, kUp);
  circuit.label(QStringLiteral("b"), {kTextLeft, b.y()}, kUp);
  circuit.label(QStringLiteral("c"), {kTextLeft, kLineC}, kUp);
  circuit.doubleArrow({kVoltageArrow, a.y()}, {kVoltageArrow, b.y()});
  circuit.label(QStringLiteral("V=") + figureNumber(state.voltageE) + QStringLiteral("V"),
                {kVoltageArrow, (a.y() + b.y()) / 2}, {1, 0});

  // The load: in Y each Z from its corner to the neutral point, named outside the star; in Δ each
  // between two corners, named outside the triangle.
  if (isDelta(state)) {
    circuit.impedance(loadA, loadB, -kRight);
    circuit.impedance(loadA, loadC, -kLeft);
    circuit.impedance(loadB, loadC, -kUp);
    for (QPointF end : {loadA, loadB, loadC}) circuit.dot(end);
  } else {
    circuit.impedance(loadA, kLoadCentre, {1, 0});
    circuit.impedance(loadB, kLoadCentre, kUpLeft);
    circuit.impedance(loadC, kLoadCentre, kUpRight);
    circuit.dot(kLoadCentre);
  }
  // The connection as a drawing names it, which English words differently from a question.
  circuit.label(isDelta(state) ? QCoreApplication::translate("Kairo", "Δ結線", "drawing")
                               : QCoreApplication::translate("Kairo", "Y結線", "drawing"),
                loadA, kUp, kDot);
}

// One phase of the load between two terminals, its elements drawn and named as the single-phase
// circuit draws and names them.
void drawOnePhase(Canvas& canvas, const ExerciseState& state) {
  // The drawing cursor of the single-phase circuit, from the one phase's origin.
  ExerciseState phase = state;
  phase.originX = kPhaseOrigin.x();
  phase.originY = kPhaseOrigin.y();
  phase.branch2X = 2000;
  phase.branch3X = 3000;
  for (int k = 1; k <= 3; ++k) drawElement(canvas, phase, k, phase.elementKind(k));
  const QPointF top(kPhaseOrigin + QPoint(1000, 0)), bottom(top + QPointF(0, 1000));
  Circuit circuit(canvas);
  circuit.wire(bottom + QPointF(1000, 0), bottom);
  for (QPointF end : {top, bottom}) circuit.terminal(end - QPointF(kTerminal, 0));
  for (int k = 1; k <= 3; ++k)
    printElementValue(canvas, phase, k, phase.elementKind(k), QStringLiteral("Z%1").arg(k),
                      QStringLiteral(":"), kPhaseOrigin - QPoint(1000, 1000));
  circuit.label(QCoreApplication::translate("Kairo", "１相分の負荷 Z"), bottom + QPointF(1000, 0),
                {0, 1});
}

using FigureOf = void (*)(Canvas&, const ExerciseState&);

// Figures never pile up: each one comes with a fresh drawing of the circuit.
void circuitWith(Canvas& canvas, ExerciseState& state, FigureOf figure) {
  canvas.clearCanvas();
  drawCircuit(canvas, state);
  if (zMagnitude(state) > 0 && state.voltageE > 0) figure(canvas, state);
}

// The source's phase voltage, Va's size in either connection.
double sourcePhaseVoltage(const ExerciseState& s) {
  return s.voltageE / std::numbers::sqrt3;
}

// The phasor of `size` at `degrees`.
Complex polar(double size, double degrees) {
  const double t = degrees * std::numbers::pi / 180;
  return {size * std::cos(t), size * std::sin(t)};
}

Phasor phasor(const QString& name, double size, double degrees, double scale, const QColor& colour,
              const QString& unit) {
  return {polar(size, degrees), scale, colour, polarText(name, size, degrees, unit)};
}

// Va, Vb, Vc of the source and the line voltage Vab = Va − Vb = V∠30° from one origin.
void voltagePhasors(Canvas& canvas, const ExerciseState& s) {
  const double vp = sourcePhaseVoltage(s), scale = 1 / s.voltageE;
  const QString volts = QStringLiteral("V");
  drawPhasors(canvas, kBand,
              {phasor(QStringLiteral("Va"), vp, 0, scale, kForeground, volts),
               phasor(QStringLiteral("Vb"), vp, -120, scale, kForeground, volts),
               phasor(QStringLiteral("Vc"), vp, 120, scale, kForeground, volts),
               phasor(QStringLiteral("Vab"), s.voltageE, 30, scale, kForeground, volts)});
}

// P, Q and S of the whole load with θ.
void powerTriangle(Canvas& canvas, const ExerciseState& s) {
  drawTriangle(canvas, kBand, activePower(s), reactivePower(s), zAngle(s),
               {QStringLiteral("P=") + figureNumber(activePower(s)) + QStringLiteral("W"),
                QStringLiteral("Q=") + figureNumber(reactivePower(s)) + QStringLiteral("var"),
                QStringLiteral("S=") + figureNumber(apparentPower(s)) + QStringLiteral("V·A"),
                QStringLiteral("θ=") + angleText(zAngle(s))});
}

// The phase voltages at their own scale, and the line currents Ia, Ib, Ic (and in a Δ load the
// phase current Iab) at one current scale, the longest a little shorter than the voltages so
// that a current in phase with Va still shows its own head.
void phasorDiagram(Canvas& canvas, const ExerciseState& s) {
  const double vp = sourcePhaseVoltage(s), il = lineCurrent(s), theta = zAngle(s);
  const double vScale = 1 / vp, iScale = 0.8 / il;
  const QString amperes = QStringLiteral("A");
  const Phasor va = phasor(QStringLiteral("Va"), vp, 0, vScale, kForeground, QStringLiteral("V"));
  const Phasor vb{polar(vp, -120), vScale, kForeground, QStringLiteral("Vb")};
  const Phasor vc{polar(vp, 120), vScale, kForeground, QStringLiteral("Vc")};
  const Phasor ia = phasor(QStringLiteral("Ia"), il, -theta, iScale, kLightRed, amperes);
  const Phasor ib = phasor(QStringLiteral("Ib"), il, -theta - 120, iScale, kLightRed, amperes);
  const Phasor ic = phasor(QStringLiteral("Ic"), il, -theta + 120, iScale, kLightRed, amperes);
  if (isDelta(s))
    drawPhasors(
        canvas, kBand,
        {va, vb, vc, ia, ib, ic,
         phasor(QStringLiteral("Iab"), phaseCurrent(s), 30 - theta, iScale, kLightRed, amperes)});
  else
    drawPhasors(canvas, kBand, {va, vb, vc, ia, ib, ic});
}

}  // namespace

void drawCircuit(Canvas& canvas, ExerciseState& state) {
  drawThreePhase(canvas, state);
  drawOnePhase(canvas, state);
}

void drawVoltageFigure(Canvas& canvas, ExerciseState& state) {
  circuitWith(canvas, state, voltagePhasors);
}
void drawPowerFigure(Canvas& canvas, ExerciseState& state) {
  circuitWith(canvas, state, powerTriangle);
}
void drawPhasorFigure(Canvas& canvas, ExerciseState& state) {
  circuitWith(canvas, state, phasorDiagram);
}

}  // namespace kairo::threephase
