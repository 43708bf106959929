// A problem of the course replayed from its code is solved through the windows to its pass screen.
#include <QTest>

#include "courses/intermediate/windows.h"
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
  void intermediateCode() {
    Application app;
    Driver d(app);
    app.start();
    // 60 V; a 30 Ω resistor in series with two 5 µF capacitors.
    const kairo::test::Worked c("61223552");
    d.replay("61223552");
    QCOMPARE(d.visibleScreens(), QStringList({"Normali", "SetForm"}));

    d.type(screens::Normali, "txtrr", typed(c.z.real()));
    d.type(screens::Normali, "txtjj", typed(c.z.imag()));
    d.click(screens::Normali, "cmdkaitou");
    QVERIFY(d.visible(screens::NormaliSeikai));
    d.click(screens::NormaliSeikai, "Command1");
    QVERIFY(d.visible(screens::NormalAA));

    const kairo::test::Cx currents[] = {c.i1, c.i2, c.i3};
    const char* re[] = {"txtArr1", "txtArr2", "txtArr3"};
    const char* im[] = {"txtAjj1", "txtAjj2", "txtAjj3"};
    for (int k = 0; k < 3; ++k) {
      d.type(screens::NormalAA, re[k], typed(currents[k].real()));
      d.type(screens::NormalAA, im[k], typed(currents[k].imag()));
    }
    d.click(screens::NormalAA, "cmdkaitou");
    QVERIFY(d.visible(screens::NormalAASeikai));
    QCOMPARE(d.text(screens::NormalAASeikai, "Label2"), QString("中級合格です！"));
  }
};

KAIRO_TEST_CASE(ReplayCode)
#include "replay_code.moc"
