// The worked solution of the course: circuits worked by hand, and every circuit's final
// figures as the check takes them.
#include <QElapsedTimer>
#include <QTest>

#include "courses/beginner/beginner.h"
#include "support/solutions.h"
#include "support/test_main.h"

using namespace kairo;
using namespace kairo::test;

namespace {

const WorkedSolutions kCourse{beginner::workedSolution, beginner::finalAnswers, false};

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

    // Its problems keep the kinds of the last problem of another course.
    QTest::newRow("50/30/60 Ω, 50 V")
        << QList<int>{2, 3, 2} << QList<int>{50, 30, 60} << 50
        << QStringList{"70", "", "0.71", "", "0.48", "", "0.24", ""}
        << QStringList{"R₂₃ = 30 × 60 / (30 + 60) = 1800 / 90", "R = 50 + 20", "I₁ = 50 / 70",
                       "I₂ ≒ 0.7143 × 60 / (30 + 60)", "I₂ + I₃ ≒ 0.4762 + 0.2381"};
    QTest::newRow("20/40/10 Ω, 90 V")
        << QList<int>{1, 1, 1} << QList<int>{20, 40, 10} << 90
        << QStringList{"28", "", "3.21", "", "0.64", "", "2.57", ""}
        << QStringList{"R = 28 Ω", "I₂ ≒ 3.214 × 10 / (40 + 10)", "I₃ ≒ 2.57 A"};
  }
  void workedCircuits() {
    QFETCH(QList<int>, kinds);
    QFETCH(QList<int>, values);
    QFETCH(int, volts);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, lines);
    ExerciseState s = circuit({1, 1, 1}, values, volts);
    for (int k = 1; k <= 3; ++k) s.kind(k) = kinds[k - 1];
    verifyWorked(kCourse, s, answers, lines);
  }

  // Every circuit at every voltage: each final figure is what the check accepts. The whole text,
  // worked for every seventh value triple (every value at every position, the voltage
  // turning with the circuit), shows the same figures.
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
        survey.check(circuit({1, 1, 1}, ohms, volts), worked(volts, 0));
        if (QTest::currentTestFailed()) return;
      }
    }
    qInfo("%d circuits in %lld ms", survey.circuits, static_cast<long long>(timer.elapsed()));
    QCOMPARE(survey.circuits, 10'000);
    QVERIFY2(survey.mismatches == 0,
             qPrintable(QString::number(survey.mismatches) + " mismatches, " + survey.first));
  }
};

KAIRO_TEST_CASE(SolutionTest)
#include "solution_test.moc"
