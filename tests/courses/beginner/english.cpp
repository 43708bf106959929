// The course passed with the English catalogue installed: the windows are built in English and the
// verdicts, the pass lines and the questions read as the student sees them.
#include <QTest>

#include "courses/beginner/course_expect.h"
#include "support/in_english.h"
#include "support/test_main.h"

using namespace kairo;
using namespace kairo::test;
using namespace kairo::screens;

class English : public QObject {
  Q_OBJECT

  InEnglish english_;

 private slots:
  void initTestCase() { QVERIFY(english_.translator); }

  void beginner() {
    Application app;
    easy::EasyCourse d(app);
    const easy::Problem p = d.begin();
    QCOMPARE(d.form(EasyR1)->windowTitle(), "Problem 1");
    QVERIFY(shown(d, EasyR1, "Label9").startsWith(u"Find the combined resistance"));
    d.resistance(EasyR1, "1");
    QCOMPARE(shown(d, EasyRFuseikai1, "Label1"), "Incorrect!");
    d.click(EasyRFuseikai1, "Command1");
    d.resistance(EasyR1, easy::typed(p.total()));
    QCOMPARE(d.text(EasyR1, "lblA"), "Correct!!");
    QCOMPARE(shown(d, EasyRSeikai, "Label1"), "Correct!");
    d.click(EasyRSeikai, "Command1");
    d.currents(EasyA, easy::typed(p.current(1)), easy::typed(p.current(2)),
               easy::typed(p.current(3)));
    QCOMPARE(shown(d, EasyASeikai, "Label2"), "EASY passed");
  }
};

KAIRO_TEST_CASE(English)
#include "english.moc"
