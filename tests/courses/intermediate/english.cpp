// The course passed with the English catalogue installed: the windows are built in English and the
// verdicts, the pass lines and the questions read as the student sees them.
#include <QGroupBox>
#include <QTest>

#include "courses/intermediate/ac_support.h"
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

  void intermediate() {
    AcCourse c;
    QCOMPARE(c.d.form(Normali)->findChild<QGroupBox*>("Frame2")->title(), "Problem 1");
    c.typeImpedance(Normali);
    c.check(Normali);
    QCOMPARE(c.d.text(Normali, "lblA"), "Correct!!");
    c.d.click(NormaliSeikai, "Command1");
    QVERIFY(shown(c.d, NormalAA, "Label1111").contains(u"Take ω = 10^4 rad/s."));
    for (int k = 1; k <= 3; ++k) c.typeCurrent(NormalAA, k);
    c.check(NormalAA);
    QCOMPARE(shown(c.d, NormalAASeikai, "Label2"), "NORMAL passed");
  }
};

KAIRO_TEST_CASE(English)
#include "english.moc"
