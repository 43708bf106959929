// The three-phase drawings of worked problems: the texts they print, and at the drawing screen's
// smallest and largest size every text where the drawing put it, clear of every stroke and every
// other text, and each figure below the circuit.
#include <QPainterPath>
#include <QTest>
#include <numbers>

#include "core/circuit_code.h"
#include "core/exercise_state.h"
#include "courses/threephase/threephase.h"
#include "diagram/canvas.h"
#include "support/test_main.h"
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

QPainterPath strokeOf(const Canvas::Item& item) {
  QPainterPath path;
  if (const auto* line = std::get_if<Canvas::Line>(&item)) {
    path.moveTo(line->from);
    path.lineTo(line->to);
  } else if (const auto* points = std::get_if<Canvas::Path>(&item)) {
    path.addPolygon(QPolygonF(QList<QPointF>(points->points.begin(), points->points.end())));
  } else if (const auto* arc = std::get_if<Canvas::Arc>(&item)) {
    const QRectF box(arc->centre - QPointF(arc->rx, arc->ry), QSizeF(2 * arc->rx, 2 * arc->ry));
    const double degrees = 180 / std::numbers::pi, span = arc->end - arc->start;
    path.arcMoveTo(box, arc->start * degrees);
    path.arcTo(box, arc->start * degrees,
               (span < 0 ? span + 2 * std::numbers::pi : span) * degrees);
  }
  return path;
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
    Canvas canvas;
    canvas.setFont(screenFont());
    canvas.setPictureBox(kFigureBox);
    for (const auto& c : cases) {
      ExerciseState state = posed(QString::fromLatin1(c.code));
      std::size_t circuitItems = 0, circuitTexts = 0;
      for (int d = 0; d < 4; ++d) {
        canvas.clearCanvas();
        kDrawings[d](canvas, state);
        QCOMPARE(canvas.printedTexts().join(' '),
                 QString::fromUtf8(c.texts[0]) +
                     (d ? QStringLiteral(" ") + QString::fromUtf8(c.texts[d]) : QString()));
        if (d == 0) {
          circuitItems = canvas.items().size(), circuitTexts = canvas.printedTexts().size();
          // Whatever drawing cursor the other courses left, the circuit is the same.
          ExerciseState cursor = state;
          cursor.originX = cursor.originY = cursor.cursorX = 1000;
          cursor.branch2X = 2000;
          cursor.branch3X = 3000;
          Canvas again;
          again.setFont(screenFont());
          drawCircuit(again, cursor);
          QVERIFY(again.items() == canvas.items());
        }
        std::vector<QPainterPath> strokes;
        std::vector<const Canvas::Text*> texts;
        for (const Canvas::Item& item : canvas.items()) {
          strokes.push_back(strokeOf(item));
          if (const auto* text = std::get_if<Canvas::Text>(&item)) texts.push_back(text);
        }
        for (QSize size : {QSize(367, 294), QSize(1920, 1050)}) {
          canvas.resize(size);
          const std::vector<QRectF>& boxes = canvas.placedTexts();
          QRectF circuit;
          for (std::size_t i = 0; i < circuitItems; ++i) circuit |= strokes[i].boundingRect();
          for (std::size_t i = 0; i < circuitTexts; ++i) circuit |= boxes[i];
          for (std::size_t i = circuitItems; i < strokes.size(); ++i)
            QVERIFY2(strokes[i].isEmpty() || strokes[i].boundingRect().top() > circuit.bottom(),
                     qPrintable(QStringLiteral("%1 figure %2 on the circuit").arg(c.code).arg(d)));
          const double pixel = 1 / canvas.view().m11();
          for (std::size_t i = 0; i < boxes.size(); ++i) {
            const QString what = QStringLiteral("%1 drawing %2 at %3 wide: %4")
                                     .arg(c.code)
                                     .arg(d)
                                     .arg(size.width())
                                     .arg(texts[i]->text);
            const QRectF zone = boxes[i].adjusted(-pixel, -pixel, pixel, pixel);
            QVERIFY2(boxes[i].topLeft() == texts[i]->at, qPrintable(what + " moved"));
            QVERIFY2(kFigureBox.contains(boxes[i]), qPrintable(what + " outside the picture"));
            QVERIFY2(i < circuitTexts || boxes[i].top() > circuit.bottom(),
                     qPrintable(what + " on the circuit"));
            for (std::size_t j = 0; j < i; ++j)
              QVERIFY2(!zone.intersects(boxes[j]), qPrintable(what + " on " + texts[j]->text));
            for (const QPainterPath& stroke : strokes)
              QVERIFY2(!stroke.intersects(zone), qPrintable(what + " on a stroke"));
          }
        }
      }
    }
  }
};

#include "drawings_test.moc"
KAIRO_TEST_CASE(DrawingsTest)
