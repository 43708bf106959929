// Every circuit of the course and its reviews: no value text touches a stroke, another text or the
// picture's edge.
#include <QTest>

#include "courses/beginner/beginner.h"
#include "support/test_main.h"
#include "support/text_survey.h"

using namespace kairo;
using namespace kairo::test;

class TextPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void beginnerDrawings() {
    Survey survey;
    Canvas& canvas = survey.canvas();
    ExerciseState state = loadedState();
    for (int n = 0; n < 1000; n += kStride) {
      const int r1 = 10 * (n / 100 + 1), r2 = 10 * (n / 10 % 10 + 1), r3 = 10 * (n % 10 + 1);
      state.resistance1 = r1;
      state.resistance2 = r2;
      state.resistance3 = r3;
      // Every voltage comes round once in ten circuits.
      state.voltageE = (r1 + r2 + r3) % 100 + 10;
      // The new problem, then the arrows added for the currents: they move none of the value
      // texts, so checking the whole covers the circuit before them.
      teiko(canvas, state);
      tateteiko(canvas, state);
      tateteiko0(canvas, state);
      dengen(canvas, state);
      beginner::printValueLabels(canvas, state);
      const std::vector<QRectF> circuit = canvas.placedTexts();
      currentArrows(canvas);
      QVERIFY(std::equal(circuit.begin(), circuit.end(), canvas.placedTexts().begin()));
      survey.check("circuit with arrows");
      // The reviews: the parallel part (the same for every R1), the current split and the
      // total current.
      if (r1 == 10 || kStride > 1) {
        tateteiko(canvas, state);
        tateteiko00(canvas, state);
        printElementValue(canvas, state, 2, 1, "R2", "=");
        printElementValue(canvas, state, 3, 1, "R3", "=");
        survey.check("parallel part");
      }
      tateteiko(canvas, state);
      tateteiko00(canvas, state);
      canvas.moveTo(2000, 500);
      canvas.printItems(
          {"I=", shownNumber(expectedOf(state, Expect::Current1).re, Pattern::Zero2), "A"});
      currentArrow1(canvas);
      branchCurrentArrows(canvas);
      printElementValue(canvas, state, 2, 1, "R2", "=");
      printElementValue(canvas, state, 3, 1, "R3", "=");
      survey.check("current split");
      tateteiko(canvas, state);
      totalCurrentReview(canvas, state, kLightRed);
      canvas.moveTo(4300, 1400);
      canvas.printItems(
          {"R=", shownNumber(expectedOf(state, Expect::ZTotal).re, Pattern::Hash3), "Ω"});
      survey.check("total current");
    }
    survey.verifyNone();
    if (QTest::currentTestFailed()) return;
    qInfo("%ld beginner drawings", survey.drawings);
  }
};

#include "text_placement_test.moc"
KAIRO_TEST_CASE(TextPlacementTest)
