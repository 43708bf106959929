// A problem of the course replayed from its code is solved through the windows to its pass screen.
#include <QTest>

#include "courses/beginner/windows.h"
#include "support/driver.h"
#include "support/test_main.h"
#include "support/worked.h"

using kairo::Application;
namespace screens = kairo::screens;
using kairo::test::Driver;

namespace {

// An answer as a student types it: two decimals.
QString typed(double x) {
  return QString::number(x, 'f', 2);
}

}  // namespace

class ReplayCode : public QObject {
  Q_OBJECT

 private slots:
  void beginnerCode() {
    Application app;
    Driver d(app);
    app.start();
    // Two misses on a generated problem first: the replay starts a fresh question.
    d.click(screens::StartF, "Command3");
    d.click(screens::EasyR1, "cmdSuuti");
    for (int miss = 0; miss < 2; ++miss) {
      d.type(screens::EasyR1, "txtZR", "0");
      d.click(screens::EasyR1, "cmdKaitou");
      d.click(screens::EasyRFuseikai1, "Command1");
    }
    QCOMPARE(d.text(screens::EasyR1, "Label6"), QString("2"));
    d.click(screens::SetForm, "Command1");

    // 70 V; 30 Ω in series with two 40 Ω branches.
    const kairo::test::Worked c("71113441");
    d.replay("71113441");
    QCOMPARE(d.visibleScreens(), QStringList({"EasyR1", "SetForm"}));
    QCOMPARE(d.text(screens::EasyR1, "Label6"), QString("0"));
    QCOMPARE(d.text(screens::EasyR1, "txtZR"), QString());

    d.type(screens::EasyR1, "txtZR", "51");
    d.click(screens::EasyR1, "cmdKaitou");
    QCOMPARE(d.text(screens::EasyR1, "Label6"), QString("1"));
    d.click(screens::EasyRFuseikai1, "Command1");

    d.type(screens::EasyR1, "txtZR", typed(c.z.real()));
    d.click(screens::EasyR1, "cmdKaitou");
    QVERIFY(d.visible(screens::EasyRSeikai));
    d.click(screens::EasyRSeikai, "Command1");
    QVERIFY(d.visible(screens::EasyA));

    d.type(screens::EasyA, "txtArr1", typed(c.i1.real()));
    d.type(screens::EasyA, "txtArr2", typed(c.i2.real()));
    d.type(screens::EasyA, "txtArr3", typed(c.i3.real()));
    d.click(screens::EasyA, "cmdkaitou");
    QVERIFY(d.visible(screens::EasyASeikai));
    QCOMPARE(d.text(screens::EasyASeikai, "Label2"), QString("初級合格です！"));
    d.click(screens::EasyASeikai, "Command1");
    QVERIFY(d.visible(screens::StartF));
  }
};

KAIRO_TEST_CASE(ReplayCode)
#include "replay_code.moc"
