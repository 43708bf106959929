// "EASY" on the start screen empties what an earlier pass left in the course's windows.
#include <QTest>

#include "courses/beginner/windows.h"
#include "support/driver.h"
#include "support/test_main.h"
#include "ui/code_panel.h"

using kairo::Application;
namespace screens = kairo::screens;
using kairo::test::Driver;

class StartResets : public QObject {
  Q_OBJECT

 private slots:
  void easyResetsTheBeginnerFields() {
    Application app;
    Driver d(app);
    app.start();
    // Leftovers of an earlier pass on screens that were never shown.
    app.state().missCount = 5;
    app.setText(screens::EasyA2, "txtArr3", "9");
    app.setText(screens::EasyR1, "lblA", "正解！！");
    app.setText(screens::SetForm, "lblz2", "7");
    app.canvas().drawLine(0, 0, 100, 100);
    d.click(screens::StartF, "Command3");
    QCOMPARE(d.visibleScreens(), (QStringList{"EasyR1", "SetForm"}));
    QCOMPARE(app.state().missCount, 0);
    QCOMPARE(d.text(screens::EasyR1, "Label6"), QString("0"));
    QCOMPARE(d.text(screens::EasyA, "Label6"), QString("0"));
    QVERIFY(d.text(screens::EasyR1, "lblA").isEmpty());
    QVERIFY(d.text(screens::EasyA2, "txtArr3").isEmpty());
    for (const char* label : kairo::kCodePanelLabels)
      QVERIFY(d.text(screens::SetForm, label).isEmpty());
    QVERIFY(!d.visible(screens::EasyA));  // cleared, not shown
    QVERIFY(d.created(screens::EasyA2));
    // EASY hides the drawing screen before showing it: the canvas starts empty.
    QVERIFY(app.canvas().items().empty());
  }
};

KAIRO_TEST_CASE(StartResets)
#include "start_resets.moc"
