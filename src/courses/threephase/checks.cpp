// The checks of the three-phase course: what each box stands for, how it is judged (the
// tolerances every course shares), and where each check leads.

#include "courses/threephase/threephase.h"

namespace kairo::threephase {
namespace {

using namespace screens;

// Starts from quantityField's control, quantity and acceptance, then sets how the box is shown and
// named. The kind stays Magnitude unless one is given.
constexpr AnswerField box(const char* control, Quantity quantity, Acceptance accepts,
                          const char* name, const char* unit, BoxKind kind = BoxKind::Magnitude) {
  AnswerField field = quantityField(control, quantity, accepts);
  field.kind = kind;
  field.name = name;
  field.unit = unit;
  return field;
}

// ---- What each box stands for; the answer labels in the same order ----

constexpr AnswerField kPhaseBoxes[] = {box("txtZ", zMagnitude, acceptsMagnitude, "|Z|", "Ω"),
                                       box("txtVp", phaseVoltage, acceptsMagnitude, "Vp", "V"),
                                       box("txtIp", phaseCurrent, acceptsMagnitude, "Ip", "A"),
                                       box("txtIL", lineCurrent, acceptsMagnitude, "IL", "A")};
constexpr AnswerField kPhaseLabels[] = {
    quantityField("LabelZ", zMagnitude), quantityField("LabelVp", phaseVoltage),
    quantityField("LabelIp", phaseCurrent), quantityField("LabelIL", lineCurrent)};
// The review of the first stage asks for the impedance as its real and imaginary parts, each
// judged by acceptsMagnitude.
constexpr AnswerField kImpedanceBoxes[] = {
    box("txtrr", zReal, acceptsMagnitude, "R", "Ω", BoxKind::Real),
    box("txtjj", zImaginary, acceptsMagnitude, "X", "Ω", BoxKind::Imaginary)};
constexpr AnswerField kImpedanceLabels[] = {quantityField("Labelrr", zReal),
                                            quantityField("Labeljj", zImaginary)};
// The three powers are judged by acceptsPower. The power factor is entered as a percentage and
// judged by acceptsPowerFactor.
constexpr AnswerField kPowerBoxes[] = {
    box("txtP", activePower, acceptsPower, "P", "W"),
    box("txtQ", reactivePower, acceptsPower, "Q", "var"),
    box("txtS", apparentPower, acceptsPower, "S", "V·A"),
    box("txtPF", powerFactorPercent, acceptsPowerFactor, QT_TRANSLATE_NOOP("Kairo", "力率"), "%",
        BoxKind::Percent)};
constexpr AnswerField kPowerLabels[] = {
    quantityField("LabelP", activePower), quantityField("LabelQ", reactivePower),
    quantityField("LabelS", apparentPower), quantityField("LabelPF", powerFactorPercent)};
constexpr AnswerField kPhasePowerBoxes[] = {
    box("txtP1", phaseActivePower, acceptsPower, "P1", "W"),
    box("txtS1", phaseApparentPower, acceptsPower, "S1", "V·A")};
constexpr AnswerField kPhasePowerLabels[] = {quantityField("LabelP1", phaseActivePower),
                                             quantityField("LabelS1", phaseApparentPower)};
// These boxes reuse the control names txtIL and txtP from the phase and power boxes, but bind them
// to the reconnected quantities.
constexpr AnswerField kReconnectedBoxes[] = {
    box("txtIL", reconnectedLineCurrent, acceptsMagnitude, "IL′", "A"),
    box("txtP", reconnectedActivePower, acceptsPower, "P′", "W")};
constexpr AnswerField kReconnectedLabels[] = {quantityField("LabelIL", reconnectedLineCurrent),
                                              quantityField("LabelP", reconnectedActivePower)};
constexpr AnswerField kReconnectedPhaseBoxes[] = {
    box("txtVp", reconnectedPhaseVoltage, acceptsMagnitude, "Vp′", "V"),
    box("txtIp", reconnectedPhaseCurrent, acceptsMagnitude, "Ip′", "A")};
constexpr AnswerField kReconnectedPhaseLabels[] = {
    quantityField("LabelVp", reconnectedPhaseVoltage),
    quantityField("LabelIp", reconnectedPhaseCurrent)};

// ---- The checks: first attempts, second chances and reviews ----

// What each question asks, as the learning record names it; by its stage.
constexpr const char* kAsks[] = {
    QT_TRANSLATE_NOOP("Kairo", "相と線の電圧・電流"),
    QT_TRANSLATE_NOOP("Kairo", "三相電力と力率"),
    QT_TRANSLATE_NOOP("Kairo", "つなぎかえ後の線電流と電力"),
};

// question selects kAsks[question - 1], so it must be 1 to 3; SanP at stage 2, for example,
// records kAsks[1]. A first attempt always shows its verdict and unlocks the stage given by
// question.
constexpr CheckSpec first(ScreenId screen, std::span<const AnswerField> boxes, ScreenId correct,
                          ScreenId incorrect, ScreenId selection, int question) {
  return {.screen = screen,
          .computation = Computation::Total,
          .pattern = Pattern::Zero2,
          .boxes = boxes,
          .correct = correct,
          .incorrect = incorrect,
          .hasVerdict = true,
          .selection = selection,
          .unlocks = question,
          .asks = kAsks[question - 1]};
}
// Second chances and reviews show every answer at the third miss, and on a right answer too; a
// review answered right earns no stage of the worked solution.
constexpr CheckSpec followUp(ScreenId screen, std::span<const AnswerField> boxes,
                             std::span<const AnswerField> labels, ScreenId correct,
                             ScreenId incorrect, int question, bool review) {
  // Starts from a first attempt with an empty selection screen. The fields set below make it a
  // follow-up that reveals the labels and ends on SanEND.
  CheckSpec check = first(screen, boxes, correct, incorrect, {}, question);
  check.followUp = true;
  check.answers = labels;
  check.answerOnCorrect = true;
  check.end = SanEND;
  // A review keeps its stage's kAsks text but unlocks 0.
  if (review) check.unlocks = 0;
  return check;
}

// Nine checks, three per stage in order: first attempt, second chance, review. The second chance
// shares the first attempt's correct screen, while each review has a correct screen of its own.
constexpr CheckSpec kChecks[] = {
    first(Sani, kPhaseBoxes, SaniSeikai, SaniFuseikai1, SaniFuseikai2, 1),
    followUp(Sani2, kPhaseBoxes, kPhaseLabels, SaniSeikai, Sani2Fuseikai1, 1, false),
    followUp(SaniChoku, kImpedanceBoxes, kImpedanceLabels, SaniChokuSeikai, SaniChokuFuseikai1, 1,
             true),
    first(SanP, kPowerBoxes, SanPSeikai, SanPFuseikai1, SanPFuseikai2, 2),
    followUp(SanP2, kPowerBoxes, kPowerLabels, SanPSeikai, SanP2Fuseikai1, 2, false),
    followUp(SanPS, kPhasePowerBoxes, kPhasePowerLabels, SanPSSeikai, SanPSFuseikai1, 2, true),
    first(SanT, kReconnectedBoxes, SanTSeikai, SanTFuseikai1, SanTFuseikai2, 3),
    followUp(SanT2, kReconnectedBoxes, kReconnectedLabels, SanTSeikai, SanT2Fuseikai1, 3, false),
    followUp(SanTChoku, kReconnectedPhaseBoxes, kReconnectedPhaseLabels, SanTChokuSeikai,
             SanTChokuFuseikai1, 3, true),
};

}  // namespace

// A span over the static array, so it stays valid for the whole run.
std::span<const CheckSpec> checks() {
  return kChecks;
}

}  // namespace kairo::threephase
