// Every circuit of the course and its reviews: no value text touches a stroke, another text or the
// picture's edge; texts placed on the old scale move clear.
#include <QTest>

#include "courses/intermediate/intermediate.h"
#include "support/test_main.h"
#include "support/text_survey.h"

using namespace kairo;
using namespace kairo::test;
using namespace kairo::intermediate;

class TextPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void intermediateDrawings() {
    Survey survey;
    Canvas& canvas = survey.canvas();
    ExerciseState state = loadedState();
    AcProblem problem;
    for (int n = 0; n < 27000; n += kStride) {
      const int kinds = n / 1000, steps = n % 1000;
      problem.kinds = {kinds / 9 + 1, kinds / 3 % 3 + 1, kinds % 3 + 1};
      problem.steps = {steps / 100 + 1, steps / 10 % 10 + 1, steps % 10 + 1};
      // Every voltage comes round once in ten circuits.
      problem.voltageStep = (steps + kinds) % 10 + 1;
      applyProblem(state, problem);
      // The new problem, then the arrows added for the currents, as in the beginner course.
      drawWholeCircuit(canvas, state, "Z", ":");
      const std::vector<QRectF> circuit = canvas.placedTexts();
      currentArrows(canvas);
      QVERIFY(std::equal(circuit.begin(), circuit.end(), canvas.placedTexts().begin()));
      survey.check("circuit with arrows");
      if (!hasAnswer(problem)) continue;  // never drawn: the generator draws again
      drawWholeCircuit(canvas, state, "z", ":");
      survey.check("circuit again");
      drawWholeCircuit(canvas, state, "z", "=");
      currentArrows(canvas);
      survey.check("circuit with arrows again");
      if ((steps < 100 && kinds < 9) || kStride > 1) {  // the same for every element 1
        drawParallelPart(canvas, state, ":");
        survey.check("parallel part");
      }
      drawBranchCurrentReview(canvas, state);
      survey.check("branch currents");
      drawTotalCurrentReview(canvas, state);
      survey.check("total current");
    }
    survey.verifyNone();
    if (QTest::currentTestFailed()) return;
    qInfo("%ld intermediate drawings", survey.drawings);
  }

  // On the picture as it used to be, a pixel to 15 twips with the 9 pt font, the texts' points
  // collide: a coil's value runs into the next branch, capacitor plates and zigzags cut the value
  // above them. Each such text moves a short way to a clear place, the same one every time.
  void collidingTextsMoveClear_data() {
    QTest::addColumn<QString>("kinds");
    QTest::newRow("coil in branch 2") << "232";
    QTest::newRow("coils in both branches") << "133";
    QTest::newRow("resistors") << "111";
    QTest::newRow("coil on top") << "321";
  }
  void collidingTextsMoveClear() {
    QFETCH(QString, kinds);
    Canvas canvas;
    ExerciseState state = loadedState();
    AcProblem problem{.steps = {10, 8, 3}, .voltageStep = 10};
    for (int k = 0; k < 3; ++k) problem.kinds[k] = kinds[k].digitValue();
    applyProblem(state, problem);
    drawWholeCircuit(canvas, state, "Z", ":");
    currentArrows(canvas);
    const QRectF screen(0, 0, 11028, 7800);
    TextPlacer placer(screenFont(), 1 / Canvas::kTwipsPerPixel, screen);
    const std::vector<QRectF> boxes = placer.place(canvas.items());

    Collisions collisions(TextPlacer::kClearance - 5);
    collisions.check("old scale", canvas.items(), boxes, canvas.printedTexts(), screen);
    collisions.verifyNone();
    int moved = 0;
    std::size_t i = 0;
    for (const Canvas::Item& item : canvas.items()) {
      if (const auto* text = std::get_if<Canvas::Text>(&item)) {
        const QPointF move = boxes[i++].topLeft() - text->at;
        moved += !move.isNull();
        QVERIFY2(std::hypot(move.x(), move.y()) <= 500, qPrintable(text->text));
      }
    }
    QVERIFY(moved > 0);
    QCOMPARE(placer.place(canvas.items()), boxes);
  }
};

#include "text_placement_test.moc"
KAIRO_TEST_CASE(TextPlacementTest)
