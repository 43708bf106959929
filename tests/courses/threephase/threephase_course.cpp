// The three-phase course through its windows: the worked values of five problems, the codes it
// turns down, the problems it generates, and each path of its flow.
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <cmath>
#include <complex>

#include "core/random.h"
#include "courses/threephase/threephase.h"
#include "support/driver.h"
#include "support/test_main.h"

using namespace kairo;
using namespace kairo::test;
using namespace kairo::screens;

namespace {

// The worked values, as the course's document gives them.
struct WorkedCode {
  const char* code;
  double phase[4];  // |Z|, Vp, Ip, IL
  double power[4];  // P, Q, S, 力率
  double after[4];  // Vp′, Ip′, IL′, P′
};
constexpr WorkedCode kWorked[] = {
    {"a1235474",
     {63.34, 115.47, 1.82, 1.82},
     {498.46, -387.69, 631.48, 78.94},
     {200.00, 3.16, 5.47, 1495.38}},
    {"a1235475",
     {63.34, 200.00, 3.16, 5.47},
     {1495.38, -1163.08, 1894.45, 78.94},
     {115.47, 1.82, 1.82, 498.46}},
    {"a3124354",
     {27.74, 115.47, 4.16, 4.16},
     {480.00, 1360.00, 1442.22, 33.28},
     {200.00, 7.21, 12.49, 1440.00}},
    {"a3124355",
     {27.74, 200.00, 7.21, 12.49},
     {1440.00, 4080.00, 4326.66, 33.28},
     {115.47, 4.16, 4.16, 480.00}},
    {"51234a54",
     {41.91, 57.74, 1.38, 1.38},
     {227.76, -71.17, 238.62, 95.45},
     {100.00, 2.39, 4.13, 683.27}},
};
const WorkedCode& kY = kWorked[0];

const char* const kPhaseBoxes[] = {"txtZ", "txtVp", "txtIp", "txtIL"};
const char* const kPowerBoxes[] = {"txtP", "txtQ", "txtS", "txtPF"};

class Course {
 public:
  Course() { app.start(); }
  void replay(const QString& code) {
    d.type(StartF, "passtxt", code);
    d.click(StartF, "Command5");
  }
  void answer(ScreenId id, std::span<const char* const> boxes, std::span<const double> values) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
      d.type(id, boxes[i], QString::number(values[i], 'f', 2));
    d.click(id, "cmdkaitou");
  }
  // 問題１ and 問題２ of a worked problem answered right, on to 問題３.
  void toReconnection(const WorkedCode& w) {
    answer(Sani, kPhaseBoxes, w.phase);
    d.click(SaniSeikai, "Command1");
    answer(SanP, kPowerBoxes, w.power);
    d.click(SanPSeikai, "Command1");
  }
  void answerReconnection(ScreenId id, const WorkedCode& w) {
    const double values[] = {w.after[2], w.after[3]};
    answer(id, std::array{"txtIL", "txtP"}, values);
  }
  QStringList visible() { return d.visibleScreens(); }

  Application app;
  Driver d{app};
};

}  // namespace

class ThreePhaseCourse : public QObject {
  Q_OBJECT

 private slots:
  // Each worked problem replays with its connection named, and its values typed to two decimals
  // pass all three questions.
  void workedValuesPass() {
    for (const WorkedCode& w : kWorked) {
      const QString code = QString::fromLatin1(w.code);
      const bool delta = code.endsWith(u'5');
      Course c;
      c.replay(code);
      QCOMPARE(c.visible(), names({Sani, SetForm}));
      QCOMPARE(c.d.text(SetForm, "lblxx"), code.right(1));
      QVERIFY(
          c.d.text(Sani, "Label9").contains(delta ? "Δ結線の平衡三相負荷" : "Y結線の平衡三相負荷"));
      c.toReconnection(w);
      QVERIFY2(c.visible() == names({SanT, SetForm}), qPrintable(code));
      QVERIFY(c.d.text(SanT, "Label9").contains(delta ? "負荷をY結線に" : "負荷をΔ結線に"));
      c.answerReconnection(SanT, w);
      QVERIFY2(c.visible() == names({SanTSeikai, SetForm}), qPrintable(code));
      QCOMPARE(c.d.text(SanTSeikai, "Label2"), "三相合格です！");
      c.d.click(SetForm, "cmdSolution");
      const QString solution = c.d.control<QTextBrowser>(Tokikata, "txtSolution")->toPlainText();
      QVERIFY(solution.contains(delta ? "Δ → Y" : "Y → Δ"));
      c.d.click(Tokikata, "cmdClose");
      c.d.click(SanTSeikai, "Command1");
      QCOMPARE(c.visible(), names({StartF}));
    }
  }

  // The classic slips are misses: the phase voltage of a Y load taken as V, the line current of
  // a Δ load as the phase current, the power factor as a fraction, P′ = P.
  void classicSlipsMissed() {
    const auto slip = [](const WorkedCode& w, int box, double value, bool power) {
      Course c;
      c.replay(QString::fromLatin1(w.code));
      double values[4];
      std::ranges::copy(power ? w.power : w.phase, values);
      values[box] = value;
      if (power) {
        c.answer(Sani, kPhaseBoxes, w.phase);
        c.d.click(SaniSeikai, "Command1");
      }
      c.answer(power ? SanP : Sani, power ? kPowerBoxes : kPhaseBoxes, values);
      return c.d.text(power ? SanP : Sani, "Label6");
    };
    QCOMPARE(slip(kWorked[0], 1, 200.00, false), "1");
    QCOMPARE(slip(kWorked[1], 3, 3.16, false), "1");
    QCOMPARE(slip(kWorked[2], 3, 0.33, true), "1");
    Course c;
    c.replay("a3124355");
    c.toReconnection(kWorked[3]);
    const double same[] = {kWorked[3].after[2], kWorked[3].power[0]};
    c.answer(SanT, std::array{"txtIL", "txtP"}, same);
    QCOMPARE(c.d.text(SanT, "Label6"), "1");
  }

  // Codes ending in "4" or "5" replay only when strictly a three-phase problem; the line under
  // the code box says why not, and nothing else changes.
  void codesRefused_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("why");
    QTest::newRow("full width, |Z| under the generator's 5 Ω") << "１２１３５８２５"
                                                               << "";
    QTest::newRow("no reactance") << "a1115564"
                                  << "三相の回路には、抵抗と、コンデンサかコイルが要ります。";
    QTest::newRow("no resistor") << "a3321114"
                                 << "三相の回路には、抵抗と、コンデンサかコイルが要ります。";
    QTest::newRow("resonance") << "512341a5"
                               << "この回路には答えがありません（共振など）。";
    QTest::newRow("kind a") << "51a34574"
                            << "3文字目（素子2の種類）は 1〜3 です。";
    QTest::newRow("value b") << "a12354b5"
                             << "7文字目（素子3の値）は 1〜9 か a です。";
    QTest::newRow("nine") << "a12354745"
                          << "三相の回路コードは８文字です。";
  }
  void codesRefused() {
    QFETCH(QString, code);
    QFETCH(QString, why);
    Course c;
    c.replay("51115361");
    c.d.click(SetForm, "Command1");
    c.replay(code);
    QCOMPARE(c.d.text(StartF, "lblCodeError"), why);
    QCOMPARE(c.visible(), why.isEmpty() ? names({Sani, SetForm}) : names({StartF}));
    QCOMPARE(c.d.text(SetForm, "lblxx"), why.isEmpty() ? "5" : "1");
  }

  // The course opens clean; every problem "start" poses is one of the course within the
  // generator's limits, worked out here from its code alone, and both connections come.
  void generatedProblems() {
    Course c;
    c.app.startCourse(threephase::course());
    QCOMPARE(c.visible(), names({Sani, SetForm}));
    QCOMPARE(c.d.text(Sani, "Label6"), "0");
    QCOMPARE(c.d.text(SetForm, "lblxx"), "");
    // The question names the connection of each new problem.
    for (int n = 0; n < 8; ++n) {
      c.d.click(Sani, "cmdSuuti");
      const bool delta = c.d.text(SetForm, "lblxx") == "5";
      QVERIFY(c.d.text(Sani, "Label9").contains(delta ? "Δ結線の平衡" : "Y結線の平衡"));
    }
    Random random(7);
    int deltas = 0;
    for (int n = 0; n < 2000; ++n) {
      ExerciseState state;
      const QString code = threephase::generate(random, state);
      const auto step = [&](int i) { return code[i] == u'a' ? 10 : code[i].digitValue(); };
      std::complex<double> z[3];
      for (int k = 0; k < 3; ++k) {
        const int kind = code[1 + k].digitValue(), value = step(4 + k);
        z[k] =
            kind == 1 ? 10.0 * value : std::complex(0.0, kind == 2 ? -100.0 / value : 10.0 * value);
      }
      const double zAbs = std::abs(z[0] + z[1] * z[2] / (z[1] + z[2]));
      const double smallest = 20.0 * step(0) / std::sqrt(3.0) / zAbs;
      QVERIFY2(zAbs >= 5 - 1e-9 && zAbs <= 500 + 1e-9 && smallest >= 0.1 - 1e-9, qPrintable(code));
      QVERIFY(!threephase::refusesCode(code, state));
      deltas += code.endsWith(u'5');
    }
    QVERIFY(deltas > 900 && deltas < 1100);
  }

  // Three misses, the retry on Sani2 with a count of 0, right there on to 問題２; a fourth miss
  // on a first attempt only brings back the incorrect window.
  void retryAndFourthMiss() {
    Course c;
    c.replay(kY.code);
    c.d.miss(Sani, 3);
    QCOMPARE(c.visible(), names({Sani, SaniFuseikai2, SetForm}));
    c.d.miss(Sani);
    QCOMPARE(c.visible(), names({Sani, SaniFuseikai1, SaniFuseikai2, SetForm}));
    QCOMPARE(c.d.text(Sani, "Label6"), "4");
    c.d.click(SaniFuseikai1, "Command1");
    c.d.click(SaniFuseikai2, "Command1");
    QCOMPARE(c.visible(), names({Sani2, SetForm}));
    QCOMPARE(c.d.text(Sani2, "Label6") + c.d.text(Sani2, "txtZ"), "0");
    c.answer(Sani2, kPhaseBoxes, kY.phase);
    QCOMPARE(c.visible(), names({Sani2, SaniSeikai, SetForm}));
    c.d.click(SaniSeikai, "Command1");
    QCOMPARE(c.visible(), names({SanP, SetForm}));
  }

  // The reviews of all three questions, each followed by its second chance.
  void reviews() {
    Course c;
    c.replay(kY.code);
    c.d.miss(Sani, 3);
    c.d.click(SaniFuseikai2, "Command2");
    QCOMPARE(c.visible(), names({SaniChoku, SetForm}));
    c.answer(SaniChoku, std::array{"txtrr", "txtjj"}, std::array{50.0, -38.89});
    c.d.click(SaniChokuSeikai, "Command1");
    QCOMPARE(c.visible(), names({Sani2, SetForm}));
    c.answer(Sani2, kPhaseBoxes, kY.phase);
    c.d.click(SaniSeikai, "Command1");

    c.d.miss(SanP, 3);
    c.d.click(SanPFuseikai2, "Command2");
    QCOMPARE(c.visible(), names({SanPS, SetForm}));
    c.answer(SanPS, std::array{"txtP1", "txtS1"}, std::array{kY.power[0] / 3, kY.power[2] / 3});
    c.d.click(SanPSSeikai, "Command1");
    QCOMPARE(c.visible(), names({SanP2, SetForm}));
    c.answer(SanP2, kPowerBoxes, kY.power);
    c.d.click(SanPSeikai, "Command1");

    c.d.miss(SanT, 3);
    c.d.click(SanTFuseikai2, "Command2");
    QCOMPARE(c.visible(), names({SanTChoku, SetForm}));
    c.answer(SanTChoku, std::array{"txtVp", "txtIp"}, std::array{kY.after[0], kY.after[1]});
    c.d.click(SanTChokuSeikai, "Command1");
    QCOMPARE(c.visible(), names({SanT2, SetForm}));
    c.answerReconnection(SanT2, kY);
    QCOMPARE(c.visible(), names({SanTSeikai, SetForm}));
  }

  // A second chance missed three times shows its answers and the end window, whose END leaves
  // the course.
  void endWindow() {
    Course c;
    c.replay(kWorked[1].code);
    c.toReconnection(kWorked[1]);
    c.d.miss(SanT, 3);
    c.d.click(SanTFuseikai2, "Command1");
    c.d.miss(SanT2, 3);
    QCOMPARE(c.d.text(SanT2, "LabelIL") + " " + c.d.text(SanT2, "LabelP"), "1.82 498.46");
    QCOMPARE(c.visible(), names({SanT2, SanEND, SetForm}));
    QCOMPARE(c.d.text(SanEND, "Label2"), "出直してきなさい！！");
    c.d.click(SanEND, "Command1");
    QCOMPARE(c.visible(), names({StartF}));
  }
};

KAIRO_TEST_CASE(ThreePhaseCourse)
#include "threephase_course.moc"
