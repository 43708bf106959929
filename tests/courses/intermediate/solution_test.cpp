// The worked solution of the course: circuits worked by hand, and every circuit's final
// figures as the check takes them.
#include <QElapsedTimer>
#include <QTest>

#include "courses/intermediate/intermediate.h"
#include "support/solutions.h"
#include "support/test_main.h"

using namespace kairo;
using namespace kairo::test;

namespace {

const WorkedSolutions kCourse{intermediate::workedSolution, intermediate::finalAnswers, true};

QString solutionHtml(const ExerciseState& s, bool impedance, bool currents) {
  return kairo::solutionHtml(intermediate::solutionStages(s),
                             (impedance ? 1u : 0u) | (currents ? 2u : 0u));
}

}  // namespace

class SolutionTest : public QObject {
  Q_OBJECT

 private slots:
  void workedCircuits_data() {
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("volts");
    QTest::addColumn<QStringList>("answers");  // Z or R, I1, I2, I3: real and imaginary part each
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("50 Ω, 4 µF ∥ 7 mH, 100 V")
        << QList<int>{1, 2, 3} << QList<int>{50, 4, 7} << 100
        << QStringList{"50", "-38.89", "1.25", "0.97", "1.94", "1.51", "-0.69", "-0.54"}
        << QStringList{"X₂ = −1 / (10⁴ × 4 × 10⁻⁶)",
                       "X₃ = 70 Ω、Z₃ = j70 Ω",
                       "Z₂Z₃ = (0 × 0 − (−25) × 70) + j(0 × 70 + (−25) × 0)",
                       "Z₂₃ = 1750 / (j45) = 1750(−j45) / (0² + 45²) = (−j78750) / 2025",
                       "Z ≒ 50 − j38.89 Ω（実部 50、虚部 −38.89）",
                       "I₁ ≒ 100 / (50 − j38.89) ≒ 100(50 + j38.89) / (50² + (−38.89)²)",
                       "I₂ ≒ (1.246 + j0.9692) × (j70) / (j45) ≒ (1.246 + j0.9692) × 1.556",
                       "I₃ ≒ −0.69 − j0.54 A（実部 −0.69、虚部 −0.54）"};
    QTest::newRow("30 Ω, 4 µF ∥ 2 mH, 100 V")
        << QList<int>{1, 2, 3} << QList<int>{30, 4, 2} << 100
        << QStringList{"30", "100", "0.28", "-0.92", "-1.1", "3.67", "1.38", "-4.59"}
        << QStringList{"Z₂ + Z₃ = −j5 Ω", "Z = 30 + j100 Ω", "(0.2752 − j0.9174) × (−4)"};
  }
  void workedCircuits() {
    QFETCH(QList<int>, kinds);
    QFETCH(QList<int>, values);
    QFETCH(int, volts);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, lines);
    ExerciseState s = circuit(kinds, values, volts);
    for (int k = 1; k <= 3; ++k) s.kind(k) = kinds[k - 1];
    verifyWorked(kCourse, s, answers, lines);
  }

  void htmlShowsTheSelectedStages() {
    const ExerciseState s = circuit({1, 2, 3}, {50, 4, 7}, 100);
    const QString both = solutionHtml(s, true, true);
    const QString impedance = solutionHtml(s, true, false);
    const QString currents = solutionHtml(s, false, true);
    QVERIFY(both.contains("X<sub>2</sub> = −1 / (10<sup>4</sup> × 4 × 10<sup>−6</sup>)"));
    QVERIFY(impedance.contains("Z<sub>23</sub>") && !impedance.contains("I<sub>1</sub>"));
    QVERIFY(currents.contains("I<sub>1</sub>") && !currents.contains("合成インピーダンス</b>"));
    QCOMPARE(both, impedance + currents);
    QVERIFY(!both.contains("font", Qt::CaseInsensitive));
    QVERIFY(solutionHtml(s, false, false).isEmpty());

    // A capacitor and a coil that cancel in parallel: no answer, nothing to show.
    const ExerciseState resonant = circuit({1, 2, 3}, {10, 10, 1}, 100);
    QVERIFY(!intermediate::workedSolution(resonant));
    QVERIFY(solutionHtml(resonant, true, true).isEmpty());
  }

  // Every circuit at every voltage: each final figure is what the check accepts. The whole text,
  // worked for every seventh value triple of each kind combination (every value at every position,
  // the voltage turning with the circuit), shows the same figures.
  void everyFinalIsAccepted() {
    QElapsedTimer timer;
    timer.start();
    FinalsSurvey survey{kCourse};
    for (int values = 0; values < 1000; ++values) {
      const QList<int> ohms{10 * (values / 100 + 1), 10 * (values / 10 % 10 + 1),
                            10 * (values % 10 + 1)};
      const int turn = values % 7 == 0 ? values / 7 : -1;
      auto worked = [&](int volts, int shift) {
        return turn >= 0 && volts == 10 * ((turn + shift) % 10 + 1);
      };
      for (int volts = 10; volts <= 100; volts += 10) {
        for (int kinds = 0; kinds < 27; ++kinds) {
          const QList<int> kind{kinds / 9 + 1, kinds / 3 % 3 + 1, kinds % 3 + 1};
          QList<int> value(3);
          for (int k = 0; k < 3; ++k) value[k] = kind[k] == 1 ? ohms[k] : ohms[k] / 10;
          survey.check(circuit(kind, value, volts), worked(volts, kinds));
        }
        if (QTest::currentTestFailed()) return;
      }
    }
    qInfo("%d circuits in %lld ms", survey.circuits, static_cast<long long>(timer.elapsed()));
    // 318 of the 27,000 circuits cancel out, at each of the ten voltages.
    QCOMPARE(survey.circuits, 270'000 - 3'180);
    QVERIFY2(survey.mismatches == 0,
             qPrintable(QString::number(survey.mismatches) + " mismatches, " + survey.first));
  }
};

KAIRO_TEST_CASE(SolutionTest)
#include "solution_test.moc"
