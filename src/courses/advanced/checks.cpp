// The answer checks of the ten advanced exercises, as rows of the one check protocol.

#include "courses/advanced/advanced.h"

namespace kairo::advanced {
namespace {

using namespace screens;

// What the window calls each box (its caption reads the name and "="), the unit beside it, and
// what the box asks for.
struct BoxText {
  const char* box;
  const char* name;
  const char* unit;
  BoxKind kind;
};
constexpr BoxText kBoxTexts[] = {
    {"txtZ", "|Z|", "Ω", BoxKind::Magnitude},
    {"txtTheta", "θ", "°", BoxKind::Angle},
    {"txtrr", "R", "Ω", BoxKind::Real},
    {"txtjj", "X", "Ω", BoxKind::Imaginary},
    {"txtP", "P", "W", BoxKind::Magnitude},
    {"txtQ", "Q", "var", BoxKind::Magnitude},
    {"txtS", "S", "V·A", BoxKind::Magnitude},
    {"txtPF", QT_TRANSLATE_NOOP("Kairo", "力率"), "%", BoxKind::Percent},
    {"txtI", "|I1|", "A", BoxKind::Magnitude},
    {"txtI1", "|I1|", "A", BoxKind::Magnitude},
    {"txtTh1", "∠I1", "°", BoxKind::Angle},
    {"txtI2", "|I2|", "A", BoxKind::Magnitude},
    {"txtTh2", "∠I2", "°", BoxKind::Angle},
    {"txtI3", "|I3|", "A", BoxKind::Magnitude},
    {"txtTh3", "∠I3", "°", BoxKind::Angle},
    {"txtArr1", "a", "A", BoxKind::Real},
    {"txtAjj1", "b", "A", BoxKind::Imaginary},
    {"txtV", "|V23|", "V", BoxKind::Magnitude},
    {"txtThV", "∠V23", "°", BoxKind::Angle},
};

constexpr bool sameName(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

constexpr const BoxText& textsOf(const char* box) {
  for (const BoxText& texts : kBoxTexts)
    if (sameName(texts.box, box)) return texts;
  throw "a box without its texts";  // at compile time: every box of the tables has them
}

// A box of the course: what it stands for, how it is judged, and from its texts how it reads.
constexpr AnswerField box(const char* control, Quantity quantity, Acceptance accepts) {
  const BoxText& texts = textsOf(control);
  AnswerField field = quantityField(control, quantity, accepts);
  field.kind = texts.kind;
  field.name = texts.name;
  field.unit = texts.unit;
  return field;
}

// ---- What each box stands for ----
// The answer labels follow their boxes' order: the window sets out a label where its box stands.

constexpr AnswerField kPolarBoxes[] = {box("txtZ", zMagnitude, acceptsMagnitude),
                                       box("txtTheta", zAngle, acceptsAngle)};
constexpr AnswerField kPolarLabels[] = {quantityField("LabelZ", zMagnitude),
                                        quantityField("LabelTheta", zAngle)};
constexpr AnswerField kRectangularBoxes[] = {box("txtrr", zReal, acceptsMagnitude),
                                             box("txtjj", zImaginary, acceptsMagnitude)};
constexpr AnswerField kRectangularLabels[] = {quantityField("Labelrr", zReal),
                                              quantityField("Labeljj", zImaginary)};
constexpr AnswerField kPowerBoxes[] = {
    box("txtP", activePower, acceptsPower), box("txtQ", reactivePower, acceptsPower),
    box("txtS", apparentPower, acceptsPower), box("txtPF", powerFactorPercent, acceptsPowerFactor)};
constexpr AnswerField kPowerLabels[] = {
    quantityField("LabelP", activePower), quantityField("LabelQ", reactivePower),
    quantityField("LabelS", apparentPower), quantityField("LabelPF", powerFactorPercent)};
constexpr AnswerField kApparentBoxes[] = {box("txtI", current1Magnitude, acceptsMagnitude),
                                          box("txtS", apparentPower, acceptsPower)};
constexpr AnswerField kApparentLabels[] = {quantityField("LabelI", current1Magnitude),
                                           quantityField("LabelS", apparentPower)};
// I1 first: the third miss on HardAA looks at its two boxes alone.
constexpr AnswerField kPhasorBoxes[] = {
    box("txtI1", current1Magnitude, acceptsMagnitude), box("txtTh1", current1Angle, acceptsAngle),
    box("txtI2", current2Magnitude, acceptsMagnitude), box("txtTh2", current2Angle, acceptsAngle),
    box("txtI3", current3Magnitude, acceptsMagnitude), box("txtTh3", current3Angle, acceptsAngle)};
constexpr AnswerField kPhasorLabels[] = {
    quantityField("LabelI1", current1Magnitude), quantityField("LabelTh1", current1Angle),
    quantityField("LabelI2", current2Magnitude), quantityField("LabelTh2", current2Angle),
    quantityField("LabelI3", current3Magnitude), quantityField("LabelTh3", current3Angle)};
constexpr AnswerField kI1Boxes[] = {box("txtArr1", current1Real, acceptsMagnitude),
                                    box("txtAjj1", current1Imaginary, acceptsMagnitude)};
constexpr AnswerField kI1Labels[] = {quantityField("LabelArr1", current1Real),
                                     quantityField("LabelAjj1", current1Imaginary)};
constexpr AnswerField kV23Boxes[] = {box("txtV", v23Magnitude, acceptsMagnitude),
                                     box("txtThV", v23Angle, acceptsAngle)};
constexpr AnswerField kV23Labels[] = {quantityField("LabelV", v23Magnitude),
                                      quantityField("LabelThV", v23Angle)};

// ---- The checks: first attempts, second chances and reviews ----

constexpr int kPolarStage = 1, kPowerStage = 2, kPhasorStage = 3;

// What each question asks, as the learning record names it; by its stage.
constexpr const char* kAsks[] = {
    QT_TRANSLATE_NOOP("Kairo", "合成インピーダンスの大きさと偏角"),
    QT_TRANSLATE_NOOP("Kairo", "電力と力率"),
    QT_TRANSLATE_NOOP("Kairo", "電流の大きさと位相"),
};

constexpr CheckSpec first(ScreenId screen, std::span<const AnswerField> boxes, ScreenId correct,
                          ScreenId incorrect, ScreenId selection, int stage, int question) {
  return {.screen = screen,
          .computation = Computation::Currents,
          .pattern = Pattern::Zero2,
          .boxes = boxes,
          .correct = correct,
          .incorrect = incorrect,
          .hasVerdict = true,
          .selection = selection,
          .unlocks = stage,
          .asks = kAsks[question - 1]};
}
// Second chances and reviews show every answer at the third miss, and on a right answer too.
constexpr CheckSpec followUp(ScreenId screen, std::span<const AnswerField> boxes,
                             std::span<const AnswerField> labels, ScreenId correct,
                             ScreenId incorrect, int stage, int question) {
  CheckSpec check = first(screen, boxes, correct, incorrect, {}, stage, question);
  check.followUp = true;
  check.answers = labels;
  check.answerOnCorrect = true;
  check.end = HardEND;
  return check;
}

constexpr CheckSpec kChecks[] = {
    first(Hardi, kPolarBoxes, HardiSeikai, HardiFuseikai1, HardiFuseikai2, kPolarStage, 1),
    followUp(Hardi2, kPolarBoxes, kPolarLabels, HardiSeikai, Hardi2Fuseikai1, kPolarStage, 1),
    followUp(HardiChoku, kRectangularBoxes, kRectangularLabels, HardiChokuSeikai,
             HardiChokuFuseikai1, 0, 1),
    first(HardP, kPowerBoxes, HardPSeikai, HardPFuseikai1, HardPFuseikai2, kPowerStage, 2),
    followUp(HardP2, kPowerBoxes, kPowerLabels, HardPSeikai, HardP2Fuseikai1, kPowerStage, 2),
    followUp(HardPS, kApparentBoxes, kApparentLabels, HardPSSeikai, HardPSFuseikai1, 0, 2),
    [] {
      // Right |I1| and ∠I1 at the third miss lead to the divider, else to I1 itself.
      CheckSpec check = first(HardAA, kPhasorBoxes, HardAASeikai, HardAAFuseikai1, HardAAFuseikai2,
                              kPhasorStage, 3);
      check.firstCurrentBoxes = 2;
      check.selectionOtherwise = HardAAFuseikai3;
      return check;
    }(),
    followUp(HardAA2, kPhasorBoxes, kPhasorLabels, HardAASeikai, HardAA2Fuseikai1, kPhasorStage, 3),
    followUp(HardAA3, kI1Boxes, kI1Labels, HardAAHeiSeikai, HardAA3Fuseikai1, 0, 3),
    followUp(HardAAHei, kV23Boxes, kV23Labels, HardAAHeiSeikai, HardAAHeiFuseikai1, 0, 3),
};

}  // namespace

std::span<const CheckSpec> checks() {
  return kChecks;
}

}  // namespace kairo::advanced
