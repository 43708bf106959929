// The course passed with the English catalogue installed: the windows are built in English and the
// verdicts, the pass lines and the questions read as the student sees them.
#include <QTest>
#include <complex>
#include <numbers>

#include "courses/advanced/windows.h"
#include "support/in_english.h"
#include "support/test_main.h"

using namespace kairo;
using namespace kairo::test;
using namespace kairo::screens;
using Cx = std::complex<double>;

namespace {

// Rounds and prints exactly two decimals, as a student would type them: 63.3426 becomes "63.34".
QString twoDecimals(double x) {
  return QString::number(std::round(x * 100) / 100, 'f', 2);
}

}  // namespace

class English : public QObject {
  Q_OBJECT

  InEnglish english_;

 private slots:
  // Every check below compares English texts, so the class stops here if no translator is
  // installed.
  void initTestCase() { QVERIFY(english_.translator); }

  // 100 V; 50 Ω, 4 µF and 7 mH, worked out with std::complex.
  void advanced() {
    Application app;
    Driver d(app);
    app.start();
    d.type(StartF, "passtxt", "a1235473");
    d.click(StartF, "Command5");
    // The 50 Ω resistor is in series with a -25 Ω and a 70 Ω reactance in parallel. i1 is 100 V
    // over z, and the current divider splits i1 into i2 and i3.
    const Cx z2(0, -25), z3(0, 70), z = Cx(50, 0) + z2 * z3 / (z2 + z3), i1 = 100.0 / z;
    const Cx i2 = i1 * z3 / (z2 + z3), i3 = i1 * z2 / (z2 + z3);
    // The angle boxes take degrees, so the complex argument is converted from radians.
    const auto deg = [](Cx c) { return std::arg(c) * 180 / std::numbers::pi; };
    const auto answer = [&](ScreenId id, std::initializer_list<std::pair<const char*, double>> in) {
      for (const auto& [box, value] : in) d.type(id, box, twoDecimals(value));
      d.click(id, "cmdkaitou");
    };
    QVERIFY(shown(d, Hardi, "Label9").startsWith(u"The source voltage E is an rms value."));
    answer(Hardi, {{"txtZ", std::abs(z)}, {"txtTheta", deg(z)}});
    QCOMPARE(d.text(Hardi, "lblA"), "Correct!!");
    d.click(HardiSeikai, "Command1");
    // P is |I1|²·R and S is E·|I1|. The power factor box takes a percentage, hence 100·P/S.
    const double p = std::norm(i1) * z.real(), s = 100 * std::abs(i1);
    QCOMPARE(shown(d, HardP, "CapPF"), "pf=");
    answer(HardP,
           {{"txtP", p}, {"txtQ", std::norm(i1) * z.imag()}, {"txtS", s}, {"txtPF", 100 * p / s}});
    d.click(HardPSeikai, "Command1");
    answer(HardAA, {{"txtI1", std::abs(i1)},
                    {"txtTh1", deg(i1)},
                    {"txtI2", std::abs(i2)},
                    {"txtTh2", deg(i2)},
                    {"txtI3", std::abs(i3)},
                    {"txtTh3", deg(i3)}});
    QCOMPARE(shown(d, HardAASeikai, "Label2"), "HARD passed");
  }
};

KAIRO_TEST_CASE(English)
#include "english.moc"
