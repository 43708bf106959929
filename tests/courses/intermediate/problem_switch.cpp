// A new problem, a replay or leaving the course never leaves a window about the earlier problem,
// and a check always works on the circuit on the drawing.
#include <QTest>

#include "courses/intermediate/ac_support.h"
#include "support/test_main.h"

using namespace kairo;
using namespace kairo::test;
using namespace kairo::screens;

class ProblemSwitch : public QObject {
  Q_OBJECT

 private slots:
  // "start" under an open follow-up: only the new problem's first exercise and the drawing stay.
  void startWhileAFollowUpIsOpen() {
    AcCourse c;
    setCircuit(c.app.state(), {1, 2, 3}, {50, 4, 7}, 100);
    c.typeImpedance(Normali);
    c.check(Normali);
    c.d.click(NormaliSeikai, "Command1");
    for (int k = 1; k <= 3; ++k) c.typeCurrent(NormalAA, k);
    for (int miss = 0; miss < 3; ++miss) c.miss(NormalAA, "txtArr2");
    c.d.click(NormalAAFuseikai2, "Command2");
    c.miss(NormalAAHei, "txtArr2");
    c.d.click(Normali, "cmdSuuti");
    QCOMPARE(c.visible(), names({Normali, SetForm}));
    verifyAllExercisesClean(c.d);
  }

  // A replay after a revealed answer starts clean too.
  void replayAfterARevealedAnswer() {
    AcCourse c;
    setCircuit(c.app.state(), {1, 2, 3}, {50, 4, 7}, 100);
    c.typeImpedance(Normali);
    c.check(Normali);
    c.d.click(NormaliSeikai, "Command1");
    for (int miss = 0; miss < 3; ++miss) c.miss(NormalAA, "txtArr1");
    c.d.click(NormalAAFuseikai3, "Command1");
    for (int miss = 0; miss < 3; ++miss) c.miss(NormalAA2, "txtArr1");
    QCOMPARE(c.d.text(NormalAA2, "LabelArr1"), "1.25");
    c.d.click(NormalEND, "Command1");
    c.d.type(StartF, "passtxt", "a1235472");
    c.d.click(StartF, "Command5");
    QCOMPARE(c.visible(), names({Normali, SetForm}));
    verifyAllExercisesClean(c.d);
  }

  // The end of NormalAA並 reached through Normali2 leaves nothing of the course behind.
  void endLeavesNothingBehind() {
    AcCourse c;
    setCircuit(c.app.state(), {1, 2, 3}, {50, 4, 7}, 100);
    for (int miss = 0; miss < 3; ++miss) c.miss(Normali, "txtrr");
    c.d.click(NormaliFuseikai2, "Command1");
    c.typeImpedance(Normali2);
    c.check(Normali2);
    c.d.click(NormaliSeikai, "Command1");
    for (int k = 1; k <= 3; ++k) c.typeCurrent(NormalAA, k);
    for (int miss = 0; miss < 3; ++miss) c.miss(NormalAA, "txtArr2");
    c.d.click(NormalAAFuseikai2, "Command2");
    QCOMPARE(c.visible(), names({Normali2, NormalAAHei, SetForm}));
    for (int miss = 0; miss < 3; ++miss) c.miss(NormalAAHei, "txtArr2");
    c.d.click(NormalEND, "Command1");
    QCOMPARE(c.visible(), names({StartF}));
  }
};

KAIRO_TEST_CASE(ProblemSwitch)
#include "problem_switch.moc"
