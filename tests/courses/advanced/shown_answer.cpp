// The answers shown, the exercise still open takes no check: the right answer typed into it passes
// nothing.
#include <QTest>

#include "courses/advanced/windows.h"
#include "support/driver.h"
#include "support/test_main.h"

using namespace kairo;
using namespace kairo::test;
using namespace kairo::screens;

class ShownAnswer : public QObject {
  Q_OBJECT

 private slots:
  void shownAnswerPassesNothing() {
    Application app;
    Driver d(app);
    app.start();
    d.replay("a1235473");
    d.miss(Hardi, 3);
    d.click(HardiFuseikai2, "Command1");
    d.miss(Hardi2, 3);
    QVERIFY(d.visible(HardEND));
    d.control<QLineEdit>(Hardi2, "txtZ")->setText(d.text(Hardi2, "LabelZ"));
    d.control<QLineEdit>(Hardi2, "txtTheta")->setText(d.text(Hardi2, "LabelTheta"));
    QTest::keyClick(d.control<QLineEdit>(Hardi2, "txtTheta"), Qt::Key_Return);
    QCOMPARE(d.visibleScreens(), QStringList({"HardEND", "Hardi2", "SetForm"}));
  }
};

KAIRO_TEST_CASE(ShownAnswer)
#include "shown_answer.moc"
