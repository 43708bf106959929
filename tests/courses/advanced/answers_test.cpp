/*
 * Checks the four accept functions at the edges of their tolerances. Each row gives an exact
 * value, the text a student types, and whether it must pass. judges first reads the text with
 * kairo::readAnswer, as an angle box for Angle rows and a real box otherwise. It then hands the
 * value to the function the row's Judge names.
 */
#include <QTest>

#include "core/number.h"
#include "courses/advanced/advanced.h"
#include "support/test_main.h"

namespace adv = kairo::advanced;

namespace {
// The accept function of that name, given the typed text as its box reads it (the reading itself
// is the core's, tested there).
enum class Judge { Magnitude, Angle, PowerFactor, Power };
}  // namespace

// Registers Judge with Qt's metatype system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Judge)

class AdvancedAnswersTest : public QObject {
  Q_OBJECT

 private slots:
  void judges_data() {
    QTest::addColumn<Judge>("judge");
    QTest::addColumn<double>("exact");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // The typed text is decoded from UTF-8 so that ー, full-width digits and Ω survive.
    const auto row = [](const char* name, Judge judge, double exact, const char* typed, bool ok) {
      QTest::newRow(name) << judge << exact << QString::fromUtf8(typed) << ok;
    };
    // Magnitudes: 100.2 passes for 100 and 99.79 fails, and near 1 a floor of 0.01 applies.
    row("Ω on the upper bound", Judge::Magnitude, 100, "100.2", true);
    row("Ω past the lower bound", Judge::Magnitude, 100, "99.79", false);
    row("small A, 0.01 floor", Judge::Magnitude, 1, "1.01", true);
    row("small A, past the floor", Judge::Magnitude, 1, "1.02", false);
    // Signs count: a value typed without its minus is refused.
    row("sign missing", Judge::Magnitude, -38.89, "38.89", false);
    row("0 for 0", Judge::Magnitude, 0, "0", true);
    row("too large", Judge::Magnitude, 1e300, "1e999", false);

    // Angles are compared around the circle. -180 and 179.99 differ by 0.01°, and 359.95 is 0.03°
    // from -0.02. The bound is 0.1°: -179.95 passes for 179.95, while 0.11 off fails.
    row("-180 is 180", Judge::Angle, -180, "179.99", true);
    row("across ±180 on the bound", Judge::Angle, 179.95, "-179.95", true);
    row("across ±180 past the bound", Judge::Angle, 179.95, "-179.94", false);
    row("a turn apart", Judge::Angle, -0.02, "359.95", true);
    row("angle past the bound", Judge::Angle, 37.87, "37.98", false);
    row("angle sign", Judge::Angle, -37.87, "37.87", false);
    // In an angle box, ー and full-width digits read as a minus and digits, giving -37.87.
    row("angle typed with ー", Judge::Angle, -37.87, "ー３７．８７", true);

    // 力率 is judged in percent within 0.2: 79.2 passes for 79, 0.21 off fails, and the fraction
    // 0.79 is refused.
    row("力率 on the bound", Judge::PowerFactor, 79, "79.2", true);
    row("力率 past the bound", Judge::PowerFactor, 78.94, "79.15", false);
    row("力率 as a fraction", Judge::PowerFactor, 78.94, "0.79", false);

    // Powers allow 0.5% of the exact value (1 W on 200), with a 0.01 floor around zero.
    row("W on the bound", Judge::Power, 200, "201", true);
    row("W past the bound", Judge::Power, 200, "201.01", false);
    row("var sign", Judge::Power, -96.92, "96.92", false);
    row("0 var within the floor", Judge::Power, 0, "-0.01", true);
    row("0 var past the floor", Judge::Power, 0, "0.02", false);
  }
  void judges() {
    QFETCH(Judge, judge);
    QFETCH(double, exact);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    const std::optional<double> read = kairo::readAnswer(
        typed, judge == Judge::Angle ? kairo::BoxKind::Angle : kairo::BoxKind::Real);
    // Every row's text must be readable; an empty optional fails here before any judging.
    QVERIFY(read);
    const double typedValue = *read;
    switch (judge) {
      case Judge::Magnitude:
        QCOMPARE(kairo::acceptsMagnitude(exact, typedValue), accepted);
        break;
      case Judge::Angle:
        QCOMPARE(kairo::acceptsAngle(exact, typedValue), accepted);
        break;
      case Judge::PowerFactor:
        QCOMPARE(kairo::acceptsPowerFactor(exact, typedValue), accepted);
        break;
      case Judge::Power:
        QCOMPARE(kairo::acceptsPower(exact, typedValue), accepted);
        break;
    }
  }
};

KAIRO_TEST_CASE(AdvancedAnswersTest)
#include "answers_test.moc"
