// The three-phase drawings of worked problems: the texts they print, and at the drawing screen's
// smallest and largest size every text readable and clear of strokes and other texts (where the
// drawing put it, on the large screen), each figure below the circuit.
#include <QTest>

#include "core/circuit_code.h"
#include "core/exercise_state.h"
#include "courses/threephase/threephase.h"
#include "diagram/canvas.h"
#include "support/test_main.h"
#include "support/text_survey.h"
#include "ui/form.h"

using namespace kairo;
using namespace kairo::threephase;

namespace {

ExerciseState posed(const QString& code) {
  ExerciseState state;
  const std::optional<ReplayPlan> plan = decode(code, state, nullptr);
  for (const ReplayStep& step : plan->steps) applyStep(state, step);
  state.codeClass = code.back().unicode();
  return state;
}

}  // namespace

class DrawingsTest : public QObject {
  Q_OBJECT

 private slots:
  void textsStandClear() {
    const struct {
      const char* code;
      const char* texts[4];  // the circuit, then what each figure adds to it
    } cases[] = {
        {"a1235474",
         {"a b c V=200V Z Z Z Y結線 Z1: 50 Ω Z2: 4 uF Z3: 7 mH １相分の負荷 Z",
          "Va=115.47V∠0° Vb=115.47V∠-120° Vc=115.47V∠120° Vab=200V∠30°",
          "P=498.46W Q=-387.69var S=631.48V·A θ=-37.87°",
          "Va=115.47V∠0° Vb Vc Ia=1.82A∠37.87° Ib=1.82A∠-82.13° Ic=1.82A∠157.87°"}},
        {"a1235475",
         {"a b c V=200V Z Z Z Δ結線 Z1: 50 Ω Z2: 4 uF Z3: 7 mH １相分の負荷 Z",
          "Va=115.47V∠0° Vb=115.47V∠-120° Vc=115.47V∠120° Vab=200V∠30°",
          "P=1495.38W Q=-1163.08var S=1894.45V·A θ=-37.87°",
          "Va=115.47V∠0° Vb Vc Ia=5.47A∠37.87° Ib=5.47A∠-82.13° Ic=5.47A∠157.87° "
          "Iab=3.16A∠67.87°"}},
        // Ib's angle wraps past −180°; a coil as element 1, its value over the wire.
        {"a3124354",
         {"a b c V=200V Z Z Z Y結線 Z1: 4 mH Z2: 30 Ω Z3: 5 uF １相分の負荷 Z",
          "Va=115.47V∠0° Vb=115.47V∠-120° Vc=115.47V∠120° Vab=200V∠30°",
          "P=480W Q=1360var S=1442.22V·A θ=70.56°",
          "Va=115.47V∠0° Vb Vc Ia=4.16A∠-70.56° Ib=4.16A∠169.44° Ic=4.16A∠49.44°"}},
    };
    constexpr void (*kDrawings[])(Canvas&, ExerciseState&) = {drawCircuit, drawVoltageFigure,
                                                              drawPowerFigure, drawPhasorFigure};
    Canvas canvas, again;
    for (Canvas* each : {&canvas, &again}) each->setFont(screenFont());
    canvas.setPictureBox(kFigureBox);
    for (const auto& c : cases) {
      ExerciseState state = posed(QString::fromLatin1(c.code)), cursor = state;
      // Whatever drawing cursor the other courses leave, the circuit is the same.
      cursor.originX = cursor.originY = cursor.cursorX = cursor.branch2X = cursor.branch3X = 1000;
      again.clearCanvas();
      drawCircuit(again, cursor);
      const std::size_t circuitItems = again.items().size();
      for (int d = 0; d < 4; ++d) {
        canvas.clearCanvas();
        kDrawings[d](canvas, state);
        QCOMPARE(canvas.printedTexts().join(' '),
                 QString::fromUtf8(c.texts[0]) +
                     (d ? QStringLiteral(" ") + QString::fromUtf8(c.texts[d]) : QString()));
        QVERIFY(std::equal(again.items().begin(), again.items().end(), canvas.items().begin()));
        for (QSize size : {QSize(367, 294), QSize(1920, 1050)}) {
          canvas.resize(size);
          const bool large = size.width() > 1000;
          QVERIFY(canvas.textFont().pixelSize() >= 8);
          // Only on the small picture, where texts are taller than the layout planned, may the
          // canvas move one off a stroke; never onto another.
          const std::vector<QRectF>& boxes = canvas.placedTexts();
          test::Collisions collisions(1 / canvas.view().m11());
          collisions.check(c.code, canvas.items(), boxes, canvas.printedTexts(), kFigureBox);
          QVERIFY2(collisions.faults.isEmpty(), qPrintable(collisions.faults.join('\n')));
          QRectF circuit, figure;
          std::size_t i = 0, t = 0;
          for (const Canvas::Item& item : canvas.items()) {
            QRectF& part = i++ < circuitItems ? circuit : figure;
            if (const auto* line = std::get_if<Canvas::Line>(&item))
              part |= QRectF(line->from, line->to).normalized();
            if (const auto* text = std::get_if<Canvas::Text>(&item)) {
              QVERIFY2(!large || boxes[t].topLeft() == text->at,
                       qPrintable(QStringLiteral("%1: %2").arg(c.code, text->text)));
              // A figure's text the small picture moved off a stroke may stand beside the
              // circuit's lowest text, clear of it; its arrows stay below.
              if (large || &part == &circuit) part |= boxes[t];
              ++t;
            }
          }
          QVERIFY2(figure.isNull() || figure.top() > circuit.bottom(), c.code);
        }
      }
    }
  }
};

#include "drawings_test.moc"
KAIRO_TEST_CASE(DrawingsTest)
