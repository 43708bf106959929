// The worked solution of a three-phase problem: one phase's impedance and the connection's rules,
// the three-phase power, the re-connection.
#include "core/solution.h"

#include <QCoreApplication>

#include "core/expected.h"
#include "courses/threephase/threephase.h"

namespace kairo::threephase {
namespace {

using namespace Qt::StringLiterals;
using namespace worked;

// "name = v unit" as the boxes take it.
QString answerLine(const QString& name, double value, const QString& unit) {
  // The value goes in as a complex number with no imaginary part, so only its real figure is
  // written, and the unit is joined after one space: "V" becomes " V".
  return finalLine(name, finalAnswer({value, 0}, false), u" "_s + unit);
}

// The phase voltage, the phase current and the line current of the load in Δ or in Y, each from
// the one before: the rules the first and the third question share (`prime` marks the
// re-connected load).
void connectionSteps(SolutionStage& stage, const ExerciseState& s, bool delta, double vp, double ip,
                     double il, const QString& prime) {
  // All three names take the same suffix: "′" gives Vp′, Ip′ and IL′ for the re-connected load,
  // and an empty prime leaves the plain names.
  const QString vpName = u"Vp"_s + prime, ipName = u"Ip"_s + prime, ilName = u"IL"_s + prime;
  // Both connections start from the line voltage voltageE: in Δ Vp is that figure itself, in Y the
  // chain shows it divided by √3.
  const Shown v = figure(s.voltageE);
  if (delta)
    stage.steps.append({QCoreApplication::translate(
                            "Kairo", "Δ結線：負荷の各相には線間電圧がそのままかかります。"),
                        vpName + u" = V"_s, chain(vpName, {v}), answerLine(vpName, vp, u"V"_s)});
  else
    stage.steps.append(
        {QCoreApplication::translate("Kairo", "Y結線：相電圧は線間電圧の 1/√3 です。"),
         vpName + u" = V/√3"_s, chain(vpName, {v + u" / √3"_s}), answerLine(vpName, vp, u"V"_s)});
  // The phase-current rule is the same in either connection. It divides the vp passed in by
  // zMagnitude(s), so a re-connected load shows its new phase voltage over the unchanged |Z|.
  stage.steps.append({QCoreApplication::translate("Kairo", "相電流：１相の負荷に流れる電流"),
                      ipName + u" = "_s + vpName + u"/|Z|"_s,
                      chain(ipName, {figure(vp) + u" / "_s + figure(zMagnitude(s))}),
                      answerLine(ipName, ip, u"A"_s)});
  // Only the line-current rule differs. In Δ with Vp 200 V and |Z| 20 Ω, Ip is 10 A and IL = √3 ×
  // 10 ≈ 17.32 A; in Y, IL equals Ip. The chain shows only the expression, and the answer line
  // shows the il passed in.
  if (delta)
    stage.steps.append({QCoreApplication::translate("Kairo", "Δ結線：線電流は相電流の √3 倍です。"),
                        ilName + u" = √3 × "_s + ipName, chain(ilName, {u"√3 × "_s + figure(ip)}),
                        answerLine(ilName, il, u"A"_s)});
  else
    stage.steps.append({QCoreApplication::translate("Kairo", "Y結線：線電流は相電流と同じです。"),
                        ilName + u" = "_s + ipName, chain(ilName, {figure(ip)}),
                        answerLine(ilName, il, u"A"_s)});
}

// The steps build on each other: Z = R + jX first, then |Z| from its two parts, then Vp, Ip and
// IL, each chain quoting figures from the step before it.
SolutionStage phaseStage(const ExerciseState& s) {
  SolutionStage stage;
  stage.heading =
      QCoreApplication::translate("Kairo", "問題１　１相のインピーダンスと、相・線の電圧と電流");
  stage.lead = QCoreApplication::translate(
                   "Kairo",
                   "図の回路が負荷の１相分 Z です。Z = R + jX と |Z| を求め、結線の決まりで"
                   "相電圧 Vp、相電流 Ip、線電流 IL を順に求めます。") +
               roundingNote();
  impedanceSteps(stage, s, QCoreApplication::translate("Kairo", "１相のインピーダンス Z = R + jX"));
  // |Z| is shown from the squared real and imaginary parts of zTotal, the same R and X that the
  // power stage uses.
  stage.steps.append({QCoreApplication::translate("Kairo", "大きさ |Z|"), u"|Z| = √(R² + X²)"_s,
                      chain(u"|Z|"_s, {u"√("_s + squared(figure(s.zTotal.re)) + u" + "_s +
                                       squared(figure(s.zTotal.im)) + u")"_s}),
                      answerLine(u"|Z|"_s, zMagnitude(s), u"Ω"_s)});
  // The load as connected: isDelta(s) picks the rule, and an empty prime leaves the names
  // unmarked.
  connectionSteps(stage, s, isDelta(s), phaseVoltage(s), phaseCurrent(s), lineCurrent(s), {});
  return stage;
}

SolutionStage powerStage(const ExerciseState& s) {
  // The phase current is formatted once and shared by the P and Q chains, so both show the same
  // figure.
  const Shown ip = figure(phaseCurrent(s));
  SolutionStage stage;
  stage.heading = QCoreApplication::translate("Kairo", "問題２　三相電力と力率");
  stage.lead = QCoreApplication::translate(
                   "Kairo",
                   "平衡三相負荷の電力は１相分の３倍です。相電流 Ip と Z = R + jX から"
                   "有効電力 P、無効電力 Q、皮相電力 S を求めます。") +
               roundingNote();
  stage.steps.append({QCoreApplication::translate("Kairo", "有効電力 P（抵抗で消費される電力）"),
                      u"P = 3 × Ip² × R"_s,
                      chain(u"P"_s, {u"3 × "_s + squared(ip) + u" × "_s + figure(s.zTotal.re)}),
                      answerLine(u"P"_s, activePower(s), u"W"_s)});
  // Q takes the sign of X, so a load with negative X gives a negative Q.
  stage.steps.append(
      {QCoreApplication::translate("Kairo", "無効電力 Q（遅れを正、進みを負）"),
       u"Q = 3 × Ip² × X"_s,
       chain(u"Q"_s, {u"3 × "_s + squared(ip) + u" × "_s + operand(figure(s.zTotal.im))}),
       answerLine(u"Q"_s, reactivePower(s), u"var"_s)});
  // S is worked from Vp and Ip, not from P and Q.
  stage.steps.append({QCoreApplication::translate("Kairo", "皮相電力 S"), u"S = 3 × Vp × Ip"_s,
                      chain(u"S"_s, {u"3 × "_s + figure(phaseVoltage(s)) + u" × "_s + ip}),
                      answerLine(u"S"_s, apparentPower(s), u"V·A"_s)});
  // The sign of the reactance picks which of three sentences is added to the power-factor step:
  // negative for leading, positive for lagging, zero for in phase.
  const int x = reactanceSign(s);
  const QString pf = QCoreApplication::translate("Kairo", "力率", "the power factor in formulas");
  const QString kind =
      x < 0 ? QCoreApplication::translate("Kairo", "X < 0 なので電流は電圧より進み、進み力率です。")
      : x > 0
          ? QCoreApplication::translate("Kairo", "X > 0 なので電流は電圧より遅れ、遅れ力率です。")
          : QCoreApplication::translate("Kairo", "X = 0 なので電流と電圧は同相です。");
  // For example, P = 4800 W and S = 6000 V·A give 4800 / 6000 × 100 = 80 %.
  stage.steps.append(
      {QCoreApplication::translate("Kairo", "力率：P が S に占める割合。") + kind,
       pf + u" = P/S × 100"_s,
       chain(pf, {figure(activePower(s)) + u" / "_s + figure(apparentPower(s)) + u" × 100"_s}),
       answerLine(pf, powerFactorPercent(s), u"%"_s)});
  return stage;
}

SolutionStage reconnectionStage(const ExerciseState& s) {
  // The re-connection always goes the other way: a Y load becomes Δ and a Δ load becomes Y.
  // toDelta drives both the lead text and the connection rule.
  const bool toDelta = !isDelta(s);
  SolutionStage stage;
  stage.heading = QCoreApplication::translate("Kairo", "問題３　つなぎかえ");
  stage.lead = (toDelta ? QCoreApplication::translate(
                              "Kairo", "Y結線の負荷を、同じ電源のままΔ結線につなぎかえます。")
                        : QCoreApplication::translate(
                              "Kairo", "Δ結線の負荷を、同じ電源のままY結線につなぎかえます。")) +
               QCoreApplication::translate(
                   "Kairo", "Z は変わらないので、新しい結線の決まりで順に求め直します。") +
               roundingNote();
  // The re-connected values go through the same rules as in the first question, marked with ′.
  connectionSteps(stage, s, toDelta, reconnectedPhaseVoltage(s), reconnectedPhaseCurrent(s),
                  reconnectedLineCurrent(s), u"′"_s);
  // P′ uses the re-connected phase current with the unchanged R.
  const Shown ip = figure(reconnectedPhaseCurrent(s));
  stage.steps.append({QCoreApplication::translate("Kairo", "有効電力 P′"), u"P′ = 3 × Ip′² × R"_s,
                      chain(u"P′"_s, {u"3 × "_s + squared(ip) + u" × "_s + figure(s.zTotal.re)}),
                      answerLine(u"P′"_s, reconnectedActivePower(s), u"W"_s)});
  // The last step compares with the load as first connected and holds two chains instead of an
  // answer line. Going Y → Δ, a line current of 10 A becomes 3 × 10 = 30 A, and going Δ → Y it
  // becomes 10 / 3.
  stage.steps.append(toDelta ? SolutionStep{QCoreApplication::translate(
                                                "Kairo", "Y → Δ：線電流も電力も３倍になります。"),
                                            u"IL′ = 3 × IL"_s + comma() + u"P′ = 3 × P"_s,
                                            chain(u"IL′"_s, {u"3 × "_s + figure(lineCurrent(s))}),
                                            chain(u"P′"_s, {u"3 × "_s + figure(activePower(s))})}
                             : SolutionStep{QCoreApplication::translate(
                                                "Kairo", "Δ → Y：線電流も電力も 1/3 になります。"),
                                            u"IL′ = IL/3"_s + comma() + u"P′ = P/3"_s,
                                            chain(u"IL′"_s, {figure(lineCurrent(s)) + u" / 3"_s}),
                                            chain(u"P′"_s, {figure(activePower(s)) + u" / 3"_s})});
  return stage;
}

}  // namespace

QList<SolutionStage> solutionStages(const ExerciseState& state) {
  // When solved() gives nothing there is no solution to show, and the list is empty. Otherwise the
  // three stages are built in question order from the solved state.
  const std::optional<ExerciseState> s = solved(state);
  if (!s) return {};
  return {phaseStage(*s), powerStage(*s), reconnectionStage(*s)};
}

}  // namespace kairo::threephase
