// "NORMAL" on the start screen empties what an earlier pass left in the course's windows.
#include <QTest>

#include "courses/intermediate/windows.h"
#include "support/driver.h"
#include "support/test_main.h"
#include "ui/code_panel.h"

using kairo::Application;
namespace screens = kairo::screens;
using kairo::test::Driver;

class StartResets : public QObject {
  Q_OBJECT

 private slots:
  // A value goes into one box of each of the three windows first, so each check after the click
  // shows that box was emptied, not merely never filled.
  void normalResetsTheIntermediateFields() {
    Application app;
    Driver d(app);
    app.start();
    app.setText(screens::NormalAA, "txtAjj2", "1");
    app.setText(screens::Normali2, "Labeljj", "-3.5");
    app.setText(screens::Normali, "txtrr", "50");
    // Pressing NORMAL on the start screen leaves only Normali and SetForm shown.
    d.click(screens::StartF, "Command2");
    QCOMPARE(d.visibleScreens(), (QStringList{"Normali", "SetForm"}));
    // Label6 reads "0" again in all three windows.
    QCOMPARE(d.text(screens::Normali, "Label6"), QString("0"));
    QCOMPARE(d.text(screens::NormalAA, "Label6"), QString("0"));
    QCOMPARE(d.text(screens::Normali2, "Label6"), QString("0"));
    QVERIFY(d.text(screens::Normali, "txtrr").isEmpty());
    QVERIFY(d.text(screens::NormalAA, "txtAjj2").isEmpty());
    QVERIFY(d.text(screens::Normali2, "Labeljj").isEmpty());
    // The two hidden windows are emptied as well, not only the one shown.
    QVERIFY(!d.visible(screens::NormalAA));
    QVERIFY(!d.visible(screens::Normali2));
  }
};

KAIRO_TEST_CASE(StartResets)
#include "start_resets.moc"
