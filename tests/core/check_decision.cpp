// The answer-check protocol decided without a window: what one press does to the state and, in
// order, to the windows.
#include <QTest>

#include "core/check.h"
#include "support/test_main.h"

using namespace kairo;
using Outcome = CheckOutcome;

namespace {

// The protocol knows windows by name only: a course of two exercises and their results.
constexpr ScreenId ExR1{"ExR1"}, ExR2{"ExR2"}, ExA{"ExA"}, ExA2{"ExA2"}, ExASeikai{"ExA正解"},
    ExAFuseikai1{"ExA不正解1"}, ExA2Fuseikai1{"ExA2不正解1"}, ExAFuseikai2{"ExA不正解2"},
    ExAFuseikai3{"ExA不正解3"}, ExREND{"ExREND"};

// 50, 30, 60 Ω at 50 V: R = 70, I1 = 5/7, I2 = 10/21, I3 = 5/21.
ExerciseState seventy(int missCount) {
  // Only the three resistances, the source voltage and the miss counter are set; every other field
  // keeps its default.
  ExerciseState s;
  s.resistance1 = 50, s.resistance2 = 30, s.resistance3 = 60, s.voltageE = 50;
  s.missCount = missCount;
  return s;
}

// I1 and I2 are whole-value boxes, but I3 checks only its imaginary part. For this all-resistor
// circuit that part is 0, so the answers are ".71" for 5/7, ".48" for 10/21 and "0".
constexpr AnswerField kCurrents[] = {valueBox("txtArr1", Expect::Current1, "I1", "A"),
                                     valueBox("txtArr2", Expect::Current2, "I2", "A"),
                                     partBox("txtArr3", Expect::Current3, Part::Im, "I3", "A")};
// Labels where a follow-up writes the expected currents with answerPattern Zero2, shown as "0.71"
// and "0.48" in the rows below.
constexpr AnswerField kAnswers[] = {{"LabelArr1", Expect::Current1},
                                    {"LabelArr2", Expect::Current2}};
// Windows a follow-up hides after a third miss, after it has hidden its own incorrect window.
constexpr ScreenId kThird[] = {ExR1, ExR2};

// A first attempt. After a third miss it opens selection (ExAFuseikai2) when the first current
// box, I1, is right, and selectionOtherwise (ExAFuseikai3) when it is not.
constexpr CheckSpec kFirst{.screen = ExA,
                           .computation = Computation::Currents,
                           .pattern = Pattern::Hash2,
                           .boxes = kCurrents,
                           .correct = ExASeikai,
                           .incorrect = ExAFuseikai1,
                           .hasVerdict = true,
                           .selection = ExAFuseikai2,
                           .firstCurrentBoxes = 1,
                           .selectionOtherwise = ExAFuseikai3};
// A follow-up attempt. A right answer fills the answer labels before opening the result. A third
// miss shows them, opens end and hides the windows in kThird. A fourth miss returns to the start.
constexpr CheckSpec kFollowUp{.screen = ExA2,
                              .computation = Computation::Currents,
                              .pattern = Pattern::Hash2,
                              .boxes = kCurrents,
                              .correct = ExASeikai,
                              .incorrect = ExA2Fuseikai1,
                              .followUp = true,
                              .answers = kAnswers,
                              .answerPattern = Pattern::Zero2,
                              .answerOnCorrect = true,
                              .end = ExREND,
                              .hideAtThird = kThird};

// Text of the miss counter written to Label6.
QString label6(int count) {
  return QString::number(count);
}

}  // namespace

Q_DECLARE_METATYPE(const CheckSpec*)
Q_DECLARE_METATYPE(std::vector<Outcome::Effect>)

class CheckDecision : public QObject {
  Q_OBJECT

 private slots:
  void presses_data() {
    QTest::addColumn<const CheckSpec*>("check");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("missesBefore");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<std::vector<Outcome::Effect>>("effects");
    // The second right answer is typed in full-width digits with a unit after it, and is still
    // read. firstOnly gets only I1 right.
    const QStringList right{".71", "０．４８ A", "0"}, firstOnly{".71", "1", "1"};
    using S = Outcome::SetText;
    using O = Outcome::Open;
    using H = Outcome::Hide;
    // Two misses earlier do not change what a right answer does: it sets lblA, hides the incorrect
    // window and opens the correct one.
    QTest::newRow("right, after two misses")
        << &kFirst << right << 2 << true
        << std::vector<Outcome::Effect>{S{"lblA", "正解！！"}, H{ExAFuseikai1}, O{ExASeikai}};
    QTest::newRow("first miss") << &kFirst << firstOnly << 0 << false
                                << std::vector<Outcome::Effect>{S{"Label6", label6(1)},
                                                                O{ExAFuseikai1}};
    QTest::newRow("third miss, I1 right")
        << &kFirst << firstOnly << 2 << false
        << std::vector<Outcome::Effect>{S{"Label6", label6(3)}, O{ExAFuseikai1}, O{ExAFuseikai2},
                                        H{ExAFuseikai1}};
    QTest::newRow("third miss, I1 wrong")
        << &kFirst << QStringList{"1", ".48", ".24"} << 2 << false
        << std::vector<Outcome::Effect>{S{"Label6", label6(3)}, O{ExAFuseikai1}, O{ExAFuseikai3},
                                        H{ExAFuseikai1}};
    // The selection windows open only on the third miss; a fourth miss just counts and opens the
    // incorrect window.
    QTest::newRow("fourth miss on a first attempt")
        << &kFirst << firstOnly << 3 << false
        << std::vector<Outcome::Effect>{S{"Label6", label6(4)}, O{ExAFuseikai1}};
    QTest::newRow("follow-up right: answers shown")
        << &kFollowUp << right << 0 << true
        << std::vector<Outcome::Effect>{S{"LabelArr1", "0.71"}, S{"LabelArr2", "0.48"},
                                        H{ExA2Fuseikai1}, O{ExASeikai}};
    QTest::newRow("follow-up third miss") << &kFollowUp << firstOnly << 2 << false
                                          << std::vector<Outcome::Effect>{S{"Label6", label6(3)},
                                                                          O{ExA2Fuseikai1},
                                                                          S{"LabelArr1", "0.71"},
                                                                          S{"LabelArr2", "0.48"},
                                                                          O{ExREND},
                                                                          H{ExA2Fuseikai1},
                                                                          H{ExR1},
                                                                          H{ExR2}};
    QTest::newRow("follow-up fourth miss")
        << &kFollowUp << firstOnly << 3 << false
        << std::vector<Outcome::Effect>{S{"Label6", label6(4)}, O{ExA2Fuseikai1},
                                        Outcome::ReturnToStart{}};
  }
  void presses() {
    QFETCH(const CheckSpec*, check);
    QFETCH(QStringList, typed);
    QFETCH(int, missesBefore);
    QFETCH(bool, correct);
    QFETCH(std::vector<Outcome::Effect>, effects);
    const std::optional<Outcome> outcome = decideCheck(*check, typed, seventy(missesBefore));
    QVERIFY(outcome);
    QCOMPARE(outcome->correct, correct);
    // The counter rises by one on a wrong answer only, from whatever value came in.
    QCOMPARE(outcome->state.missCount, missesBefore + (correct ? 0 : 1));
    // The currents are computed from the circuit whether the answer is right or wrong: 10/21 for
    // I2.
    QCOMPARE(outcome->state.current2.re, 10.0 / 21.0);  // computed from the circuit
    // Effects are compared as a whole vector, so their order matters as well as their content.
    QVERIFY(outcome->effects == effects);
  }

  // A box that cannot be read refuses the press before anything is judged: no try is spent (a
  // fourth miss would leave the course), nothing opens, and the first such box is named.
  void unreadBoxRefuses() {
    // Three misses earlier, a counted miss here would be the fourth. The refusal keeps the counter
    // at 3 and names only I1, the first box that cannot be read.
    const std::optional<Outcome> outcome =
        decideCheck(kFollowUp, {"ｘ", ".48", "j.24abc"}, seventy(3));
    QVERIFY(outcome && outcome->refused && !outcome->correct);
    QCOMPARE(outcome->state.missCount, 3);
    QCOMPARE(outcome->state.solvedStages, 0u);
    const std::vector<Outcome::Effect> named{
        Outcome::SetText{"lblUnread", "I1が読めません。数字で入力してください。"}};
    QVERIFY(outcome->effects == named);
    // An empty imaginary-part box is named as that part of I3.
    const std::optional<Outcome> imaginary = decideCheck(kFollowUp, {".71", ".48", ""}, seventy(0));
    const std::vector<Outcome::Effect> part{
        Outcome::SetText{"lblUnread", "I3 の虚部が読めません。数字で入力してください。"}};
    QVERIFY(imaginary && imaginary->effects == part);
  }

  // Without a circuit to check against a press decides nothing, and changes nothing.
  void noAnswerNoOutcome() {
    // A default state has no circuit, so decideCheck returns no outcome at all.
    QVERIFY(!decideCheck(kFirst, {"0", "0", "0"}, ExerciseState{}));
    // Reactances of -10 and +10 with no resistance give a circuit with no answer, so no outcome is
    // returned even with no boxes typed.
    ExerciseState resonance = seventy(0);
    resonance.resistance2 = resonance.resistance3 = 0;
    resonance.reactance2 = -10, resonance.reactance3 = 10;
    QVERIFY(!decideCheck(kFollowUp, {}, resonance));
  }
};

KAIRO_TEST_CASE(CheckDecision)
#include "check_decision.moc"
