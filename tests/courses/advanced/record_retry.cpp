// A question missed three times, then retried: the retry window's checks count with the
// question, and the weak spot says what the question asks.
#include <QTemporaryDir>
#include <QTest>

#include "courses/advanced/windows.h"
#include "support/record_program.h"
#include "support/test_main.h"

using namespace kairo;
using namespace kairo::test;
using namespace kairo::screens;

class RecordRetry : public QObject {
  Q_OBJECT

 private slots:
  // 問題３ of the course.
  void retryChecksCountWithTheQuestion() {
    QTemporaryDir dir;
    Program p(recordIn(dir));
    const Worked w("a1235473");
    p.replay("a1235473");
    const QList<double> polar = w.polar(), power = w.power(), currents = w.currents();
    // Types each value with four decimals into the boxes in the order listed, so boxes and values
    // must line up, and values needs at least as many entries as there are boxes.
    const auto type = [&](ScreenId id, std::initializer_list<const char*> boxes,
                          const QList<double>& values) {
      int k = 0;
      for (const char* box : boxes) p.d.type(id, box, QString::number(values[k++], 'f', 4));
    };
    // Questions 1 and 2 pass on their first check, before question 3 is missed.
    type(Hardi, {"txtZ", "txtTheta"}, polar);
    p.d.click(Hardi, "cmdkaitou");
    p.d.click(HardiSeikai, "Command1");
    type(HardP, {"txtP", "txtQ", "txtS", "txtPF"}, power);
    p.d.click(HardP, "cmdkaitou");
    p.d.click(HardPSeikai, "Command1");
    type(HardAA, {"txtI1", "txtTh1"}, currents);
    // Three misses on HardAA bring up HardAAFuseikai2, whose Command1 opens the retry window
    // HardAA2.
    p.miss(HardAA, 3);
    p.d.click(HardAAFuseikai2, "Command1");
    p.miss(HardAA2);
    // HardAA2 asks all three currents, so the full six-value list is typed.
    type(HardAA2, {"txtI1", "txtTh1", "txtI2", "txtTh2", "txtI3", "txtTh3"}, currents);
    p.d.click(HardAA2, "cmdkaitou");
    QVERIFY(p.d.visible(HardAASeikai));
    p.d.click(HardAASeikai, "Command1");

    p.openRecord();
    // Five checks are counted: three misses on HardAA, one miss on HardAA2 and the passing one;
    // four misses in five give 80%.
    QCOMPARE(p.row("tblWeak", 0), QStringList({"上級", "問題３ — 電流の大きさと位相", "5", "80%"}));
  }
};

KAIRO_TEST_CASE(RecordRetry)
#include "record_retry.moc"
