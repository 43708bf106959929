// The follow-up exercises of the beginner course: their third miss shows the answer and the end
// screen, and the exercise takes no further check; the end screen leads back to the start screen
// alone.
#include <QTest>

#include "courses/beginner/course_expect.h"
#include "support/test_main.h"

using namespace kairo;
using namespace kairo::test::easy;
using namespace kairo::screens;

namespace {

// A fresh course on 50, 30, 60 Ω and 50 V (R 70, Rp 20, I 0.71 0.48 0.24) driven to `target`,
// through EasyR2 when `viaR2`.
void reach(EasyCourse& d, ScreenId target, bool viaR2) {
  // The fixed problem gives R = 50 + 30·60/90 = 70 and I1 = 50/70 ≈ 0.71, so "70" and ".71" below
  // are right answers and "1" and "7" are wrong.
  d.begin({50, 30, 60, 50});
  // EasyR2 and EasyRHei are only reached from EasyRFuseikai2, which three wrong combined
  // resistances on EasyR1 bring up.
  const bool resistance = target == EasyR2 || target == EasyRHei;
  if (resistance || viaR2) {
    for (int miss = 0; miss < 3; ++miss) d.resistance(EasyR1, "1");
    // Command2 of EasyRFuseikai2 leads to EasyRHei and Command1 leads to EasyR2.
    d.click(EasyRFuseikai2, target == EasyRHei ? "Command2" : "Command1");
    if (resistance) return;
  }
  // On the EasyR2 route the right combined resistance is answered on EasyR2, so EasyR1 never
  // passes.
  d.resistance(viaR2 ? EasyR2 : EasyR1, "70");
  d.click(EasyRSeikai, "Command1");
  // With ".71" only the first current is right, and the third miss lands on EasyAFuseikai2; with
  // "7" all three are wrong, and it lands on EasyAFuseikai3.
  for (int miss = 0; miss < 3; ++miss) d.currents(EasyA, target == EasyA3 ? "7" : ".71", "1", "1");
  // Command1 of EasyAFuseikai2 opens EasyA2 and its Command2 opens EasyAHei; EasyA3 is Command2 of
  // EasyAFuseikai3.
  d.click(target == EasyA3 ? EasyAFuseikai3 : EasyAFuseikai2,
          target == EasyA2 ? "Command1" : "Command2");
}

// A wrong answer in every box of the screen.
void miss(EasyCourse& d, ScreenId screen, const QStringList& boxes) {
  // "0.5" matches none of the answers (70, 20, 0.71, 0.48, 0.24), so every box is wrong.
  for (const QString& box : boxes) d.type(screen, qPrintable(box), "0.5");
  // The empty list types nothing more and only presses the screen's check button.
  d.answer(screen, {});
}

}  // namespace

class BeginnerFollowUp : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives the follow-up, its miss notice, the route, the boxes it asks for, the labels
  // and texts its third miss reveals, and the screens visible afterwards.
  void thirdMissAndAfter_data() {
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<ScreenId>("incorrect");
    QTest::addColumn<bool>("viaR2");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("afterThird");
    const QStringList three{"txtArr1", "txtArr2", "txtArr3"};
    const QStringList arr{"LabelArr1", "LabelArr2", "LabelArr3"};
    const QStringList currents{"0.71", "0.48", "0.24"};
    QTest::newRow("EasyR2") << EasyR2 << EasyR2Fuseikai1 << false << QStringList{"txtZR"}
                            << QStringList{"lblZR"} << QStringList{"70."}
                            << names({EasyR2, EasyREND, SetForm});
    QTest::newRow("EasyR並") << EasyRHei << EasyRHeiFuseikai1 << false << QStringList{"txtZR"}
                             << QStringList{"lblZR"} << QStringList{"20."}
                             << names({EasyRHei, EasyREND, SetForm});
    QTest::newRow("EasyA2") << EasyA2 << EasyA2Fuseikai1 << false << three << arr << currents
                            << names({EasyA2, EasyREND, SetForm});
    QTest::newRow("EasyA2 after EasyR2") << EasyA2 << EasyA2Fuseikai1 << true << three << arr
                                         << currents << names({EasyA2, EasyREND, SetForm});
    // EasyA3 asks only I1, and after its third miss the resistance screen of its route stays open
    // as well.
    QTest::newRow("EasyA3") << EasyA3 << EasyA3Fuseikai1 << false << QStringList{"txtArr1"}
                            << arr.mid(0, 1) << currents.mid(0, 1)
                            << names({EasyA3, EasyR1, EasyREND, SetForm});
    QTest::newRow("EasyA3 after EasyR2")
        << EasyA3 << EasyA3Fuseikai1 << true << QStringList{"txtArr1"} << arr.mid(0, 1)
        << currents.mid(0, 1) << names({EasyA3, EasyR2, EasyREND, SetForm});
    // EasyAHei asks only the two branch currents, I2 and I3.
    QTest::newRow("EasyA並") << EasyAHei << EasyAHeiFuseikai1 << false << three.mid(1) << arr.mid(1)
                             << currents.mid(1) << names({EasyAHei, EasyR1, EasyREND, SetForm});
    QTest::newRow("EasyA並 after EasyR2")
        << EasyAHei << EasyAHeiFuseikai1 << true << three.mid(1) << arr.mid(1) << currents.mid(1)
        << names({EasyAHei, EasyR2, EasyREND, SetForm});
  }

  void thirdMissAndAfter() {
    QFETCH(ScreenId, screen);
    QFETCH(ScreenId, incorrect);
    QFETCH(bool, viaR2);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, afterThird);
    Application app;
    EasyCourse d(app);
    reach(d, screen, viaR2);
    QVERIFY(d.visible(screen));
    QCOMPARE(d.state().missCount, 0);
    const auto shown = [&] {
      QStringList out;
      for (const QString& label : labels) out << d.text(screen, qPrintable(label));
      return out;
    };
    // The first two misses each raise the notice with the count in Label6 and reveal nothing; the
    // notice must be closed before the next check.
    for (int count = 1; count <= 2; ++count) {
      miss(d, screen, boxes);
      QVERIFY(d.visible(incorrect) && !d.visible(EasyREND));
      QCOMPARE(d.text(screen, "Label6"), QString::number(count));
      QCOMPARE(shown().join(""), "");
      d.click(incorrect, "Command1");
      QVERIFY(!d.visible(incorrect));
    }
    // The third miss replaces the notice with the end screen, so only the screens in `afterThird`
    // remain.
    miss(d, screen, boxes);
    QCOMPARE(d.visibleScreens(), afterThird);
    QCOMPARE(d.text(screen, "Label6"), "3");
    QCOMPARE(shown(), answers);
    // This check runs on the finished screen with the count already at 3.
    miss(d, screen, boxes);  // refused: nothing changes
    QCOMPARE(d.visibleScreens(), afterThird);
    QCOMPARE(d.text(screen, "Label6"), "3");
  }

  // After the third miss the check is locked: the answer typed in then passes nothing.
  void rightAnswerAfterTheThirdMiss() {
    Application app;
    EasyCourse d(app);
    reach(d, EasyR2, false);
    for (int count = 0; count < 3; ++count) miss(d, EasyR2, {"txtZR"});
    // "70" is the right combined resistance, yet no verdict screen appears.
    d.resistance(EasyR2, "70");
    QCOMPARE(d.visibleScreens(), names({EasyR2, EasyREND, SetForm}));
  }

  // "END" of the end screen: the start screen alone, whatever was open.
  void endScreenReturnsToTheStartScreen() {
    Application app;
    EasyCourse d(app);
    reach(d, EasyAHei, true);
    for (int count = 0; count < 3; ++count) miss(d, EasyAHei, {"txtArr2", "txtArr3"});
    // The end screen carries the parallel-resistance formula split over two labels.
    QCOMPARE(d.text(EasyREND, "Label6") + d.text(EasyREND, "Label4"),
             "二つの抵抗をR1,R2とすると、　R=　R１・R2/（R1+R2）");
    // An extra open window shows that END closes everything, not only the course screens.
    app.open(Setsumei);
    d.click(EasyREND, "Command1");
    QCOMPARE(d.visibleScreens(), names({StartF}));
  }

  // A later pass never meets the earlier problem's answer, verdict or count on EasyR2.
  void aLaterPassStartsClean() {
    Application app;
    EasyCourse d(app);
    reach(d, EasyR2, false);
    d.resistance(EasyR2, "1");
    // EasyR2 is taken with one miss, and the revealed answer "70." remains on it.
    d.resistance(EasyR2, "70");
    QCOMPARE(d.text(EasyR2, "lblZR"), "70.");
    d.click(EasyRSeikai, "Command1");
    d.currents(EasyA, ".71", ".48", ".24");
    d.click(EasyASeikai, "Command1");
    // A second run of `reach` starts a new problem from the start screen.
    reach(d, EasyR2, false);
    // The empty box, verdict and answer labels plus a count of "0" join to "0".
    QCOMPARE(d.text(EasyR2, "txtZR") + d.text(EasyR2, "lblA") + d.text(EasyR2, "lblZR") +
                 d.text(EasyR2, "Label6"),
             "0");
    QCOMPARE(d.state().missCount, 0);
  }
};

// The moc include after this line is what Q_OBJECT needs for a class defined in a .cpp file.
KAIRO_TEST_CASE(BeginnerFollowUp)
#include "beginner_follow_up.moc"
