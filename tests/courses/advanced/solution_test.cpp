// The advanced course's worked solution: which way the current goes against the voltage.
#include <QTest>

#include "core/ac_problem.h"
#include "core/circuit_code.h"
#include "core/expected.h"
#include "courses/advanced/advanced.h"
#include "support/test_main.h"

using namespace kairo;

class AdvancedSolutionTest : public QObject {
  Q_OBJECT

 private slots:
  // 13123a33 and 132133a3 at every voltage: 30 Ω of coil against 100 Ω parallel to a 3 µF
  // capacitor cancel exactly, though X computes a few 1e-15 from 0; the problems the generator
  // poses with X = 0 are the 220 the course counts. Elsewhere the sign of X decides.
  void powerFactorSaysLeadLagOrInPhase() {
    int inPhase = 0, named = 0;
    for (int n = 0; n < 270000; ++n) {
      const int kinds = n / 10000, steps = n / 10 % 1000;
      const AcProblem problem{{kinds / 9 + 1, kinds / 3 % 3 + 1, kinds % 3 + 1},
                              {steps / 100 + 1, steps / 10 % 10 + 1, steps % 10 + 1},
                              n % 10 + 1};
      ExerciseState state;
      applyProblem(state, problem);
      if (!advanced::isAdvancedCircuit(state)) continue;
      const double x = solved(state)->zTotal.im;
      if (std::abs(x) > 1e-9 && n % 97 != 0) continue;  // all in phase, a sample of the rest
      const QString code = encodeCircuitCode(problem.voltageStep, problem.kinds, problem.steps);
      const QString said = advanced::solutionStages(state).at(1).steps.last().title;
      const char* expected = std::abs(x) <= 1e-9 ? "同相" : x > 0 ? "遅れ" : "進み";
      QVERIFY2(said.contains(QString::fromUtf8(expected)), qPrintable(code + ": " + said));
      if (!advanced::withinGeneratorLimits(state) || std::abs(x) > 1e-9) continue;
      ++inPhase;
      named += code.mid(1, 6) == "3123a3" || code.mid(1, 6) == "32133a";
    }
    QCOMPARE(inPhase, 220);
    QCOMPARE(named, 20);
  }
};

#include "solution_test.moc"
KAIRO_TEST_CASE(AdvancedSolutionTest)
