// A new problem, a replay or leaving the course never leaves a window about the earlier problem,
// and a check always works on the circuit on the drawing.
#include <QTest>

#include "courses/beginner/course_expect.h"
#include "support/test_main.h"

using namespace kairo;
using namespace kairo::test;
using namespace kairo::screens;

class ProblemSwitch : public QObject {
  Q_OBJECT

 private slots:
  // "start" under an open follow-up: only the new problem's first exercise and the drawing stay.
  void startWhileAFollowUpIsOpen() {
    Application app;
    easy::EasyCourse d(app);
    d.begin({50, 30, 60, 50});
    d.resistance(EasyR1, "70");
    d.click(EasyRSeikai, "Command1");
    for (int miss = 0; miss < 3; ++miss) d.currents(EasyA, ".71", "1", "1");
    d.click(EasyAFuseikai2, "Command1");
    d.currents(EasyA2, "1", "1", "1");
    QCOMPARE(d.visibleScreens(), easy::names({EasyA2, EasyA2Fuseikai1, EasyR1, SetForm}));
    d.click(EasyR1, "cmdSuuti");
    QCOMPARE(d.visibleScreens(), easy::names({EasyR1, SetForm}));
    verifyAllExercisesClean(d);
  }

  // The currents are checked against the circuit as it stands, not against impedances an earlier
  // check of another problem left behind.
  void checksUseTheCircuitOnTheDrawing() {
    Application app;
    easy::EasyCourse d(app);
    d.begin({50, 30, 60, 50});
    d.resistance(EasyR1, "70");
    d.click(EasyRSeikai, "Command1");
    ExerciseState& s = d.state();
    s.resistance1 = 20, s.resistance2 = 40, s.resistance3 = 10, s.voltageE = 90;
    d.currents(EasyA, "3.21", ".64", "2.57");
    QVERIFY(d.visible(EasyASeikai));
  }

  // Closing the drawing screen from its title bar is its "戻る": back to the start screen.
  void closingTheDrawingScreen() {
    Application app;
    easy::EasyCourse d(app);
    d.begin();
    d.resistance(EasyR1, "1");
    QVERIFY(!d.form(SetForm)->close());
    QCOMPARE(d.visibleScreens(), easy::names({StartF}));
    QVERIFY(app.canvas().items().empty());
    d.click(StartF, "Command3");
    QCOMPARE(d.visibleScreens(), easy::names({EasyR1, SetForm}));
  }
};

KAIRO_TEST_CASE(ProblemSwitch)
#include "problem_switch.moc"
