// The answer checks of the seven intermediate exercises, as rows of the one check protocol.
#include "courses/intermediate/intermediate.h"

namespace kairo::intermediate {

namespace {

using namespace screens;

// What each question asks, as the learning record names it.
constexpr const char* kImpedanceAsks = QT_TRANSLATE_NOOP("Kairo", "合成インピーダンス");
// Used by the NormaliHei row alone; QT_TRANSLATE_NOOP keeps the source text and only marks it for
// translation.
constexpr const char* kParallelAsks = QT_TRANSLATE_NOOP("Kairo", "並列部分の合成インピーダンス");
// Shared by NormalAA and NormalAA2, which ask all three currents; NormalAA3 and NormalAAHei ask
// parts of them through the next two constants.
constexpr const char* kCurrentsAsks = QT_TRANSLATE_NOOP("Kairo", "電流 I1、I2、I3");
constexpr const char* kTotalCurrentAsks = QT_TRANSLATE_NOOP("Kairo", "電源から流れる電流 I1");
constexpr const char* kSplitAsks = QT_TRANSLATE_NOOP("Kairo", "並列部分の電流 I2、I3");

// Every answer is typed as a real part and an imaginary part, each in its own box.
constexpr AnswerField kImpedanceBoxes[] = {partBox("txtrr", Expect::ZTotal, Part::Re, "Z", "Ω"),
                                           partBox("txtjj", Expect::ZTotal, Part::Im, "Z", "Ω")};
// The answer labels, with the real part in Labelrr and the imaginary part in Labeljj, listed by
// Normali2's row; Normali's row lists none.
constexpr AnswerField kImpedanceLabels[] = {{"Labelrr", Expect::ZTotal, Part::Re},
                                            {"Labeljj", Expect::ZTotal, Part::Im}};
// The same two boxes, txtrr and txtjj, as the whole-circuit check, here compared with the parallel
// part and labelled A1.
constexpr AnswerField kParallelBoxes[] = {
    partBox("txtrr", Expect::Z23Parallel, Part::Re, "A1", "Ω"),
    partBox("txtjj", Expect::Z23Parallel, Part::Im, "A1", "Ω")};
// Listed by NormaliHei, which sets no answerOnCorrect, unlike Normali2.
constexpr AnswerField kParallelLabels[] = {{"Labelrr", Expect::Z23Parallel, Part::Re},
                                           {"Labeljj", Expect::Z23Parallel, Part::Im}};

// The I1 boxes come first: the third miss on NormalAA looks at them alone.
constexpr AnswerField kCurrentBoxes[] = {partBox("txtArr1", Expect::Current1, Part::Re, "I1", "A"),
                                         partBox("txtAjj1", Expect::Current1, Part::Im, "I1", "A"),
                                         partBox("txtArr2", Expect::Current2, Part::Re, "I2", "A"),
                                         partBox("txtAjj2", Expect::Current2, Part::Im, "I2", "A"),
                                         partBox("txtArr3", Expect::Current3, Part::Re, "I3", "A"),
                                         partBox("txtAjj3", Expect::Current3, Part::Im, "I3", "A")};
// Unlike the boxes, this list puts all the real parts first and the imaginary parts after.
constexpr AnswerField kCurrentLabels[] = {
    {"LabelArr1", Expect::Current1, Part::Re}, {"LabelArr2", Expect::Current2, Part::Re},
    {"LabelArr3", Expect::Current3, Part::Re}, {"LabelAjj1", Expect::Current1, Part::Im},
    {"LabelAjj2", Expect::Current2, Part::Im}, {"LabelAjj3", Expect::Current3, Part::Im}};
constexpr AnswerField kTotalCurrentBoxes[] = {
    partBox("txtArr1", Expect::Current1, Part::Re, "I", "A"),
    partBox("txtAjj1", Expect::Current1, Part::Im, "I", "A")};
constexpr AnswerField kTotalCurrentLabels[] = {{"LabelArr1", Expect::Current1, Part::Re},
                                               {"LabelAjj1", Expect::Current1, Part::Im}};
// NormalAAHei asks only I2 and I3, with four boxes in all.
constexpr AnswerField kBranchCurrentBoxes[] = {
    partBox("txtArr2", Expect::Current2, Part::Re, "I2", "A"),
    partBox("txtAjj2", Expect::Current2, Part::Im, "I2", "A"),
    partBox("txtArr3", Expect::Current3, Part::Re, "I3", "A"),
    partBox("txtAjj3", Expect::Current3, Part::Im, "I3", "A")};
// The real parts go to LabelArr and the imaginary parts to LabelAjj, the same labels that
// kCurrentLabels uses for NormalAA2.
constexpr AnswerField kBranchCurrentLabels[] = {{"LabelArr2", Expect::Current2, Part::Re},
                                                {"LabelAjj2", Expect::Current2, Part::Im},
                                                {"LabelArr3", Expect::Current3, Part::Re},
                                                {"LabelAjj3", Expect::Current3, Part::Im}};

// Screens hidden after the third miss.
constexpr ScreenId kNormalAA2Third[] = {Normali, Normali2};

// Seven rows, one per exercise screen. Every row reads its boxes with Pattern::Zero2, and no row
// sets answerPattern or a button name, unlike the beginner rows. Normali and NormalAA have no
// followUp and send misses to selection screens; the other five end at NormalEND. NormalAA's
// firstCurrentBoxes is 2 because I1 has a real and an imaginary box. answerOnCorrect is set on
// Normali2, NormalAA3 and NormalAAHei, not on the same screens as in the beginner course, so check
// it when copying a row across.
constexpr CheckSpec kChecks[] = {
    {.screen = Normali,
     .computation = Computation::Total,
     .pattern = Pattern::Zero2,
     .boxes = kImpedanceBoxes,
     .correct = NormaliSeikai,
     .incorrect = NormaliFuseikai1,
     .hasVerdict = true,
     .selection = NormaliFuseikai2,
     .unlocks = kImpedanceStage,
     .asks = kImpedanceAsks},
    {.screen = Normali2,
     .computation = Computation::Total,
     .pattern = Pattern::Zero2,
     .boxes = kImpedanceBoxes,
     .correct = NormaliSeikai,
     .incorrect = Normali2Fuseikai1,
     .followUp = true,
     .hasVerdict = true,
     .answers = kImpedanceLabels,
     .answerOnCorrect = true,
     .end = NormalEND,
     .unlocks = kImpedanceStage,
     .asks = kImpedanceAsks},
    // The parallel part alone: zTotal keeps the value of the last whole-circuit check.
    {.screen = NormaliHei,
     .computation = Computation::ParallelWithZ1,
     .pattern = Pattern::Zero2,
     .boxes = kParallelBoxes,
     .correct = NormaliHeiSeikai,
     .incorrect = NormaliHeiFuseikai1,
     .followUp = true,
     .hasVerdict = true,
     .answers = kParallelLabels,
     .end = NormalEND,
     .asks = kParallelAsks},
    {.screen = NormalAA,
     .computation = Computation::Currents,
     .pattern = Pattern::Zero2,
     .boxes = kCurrentBoxes,
     .correct = NormalAASeikai,
     .incorrect = NormalAAFuseikai1,
     .selection = NormalAAFuseikai2,
     .firstCurrentBoxes = 2,
     .selectionOtherwise = NormalAAFuseikai3,
     .unlocks = kCurrentsStage,
     .asks = kCurrentsAsks},
    {.screen = NormalAA2,
     .computation = Computation::Currents,
     .pattern = Pattern::Zero2,
     .boxes = kCurrentBoxes,
     .correct = NormalAASeikai,
     .incorrect = NormalAA2Fuseikai1,
     .followUp = true,
     .answers = kCurrentLabels,
     .end = NormalEND,
     .hideAtThird = kNormalAA2Third,
     .unlocks = kCurrentsStage,
     .asks = kCurrentsAsks},
    {.screen = NormalAA3,
     .computation = Computation::Currents,
     .pattern = Pattern::Zero2,
     .boxes = kTotalCurrentBoxes,
     .correct = NormalAAHeiSeikai,
     .incorrect = NormalAA3Fuseikai1,
     .followUp = true,
     .answers = kTotalCurrentLabels,
     .answerOnCorrect = true,
     .end = NormalEND,
     .asks = kTotalCurrentAsks},
    {.screen = NormalAAHei,
     .computation = Computation::Currents,
     .pattern = Pattern::Zero2,
     .boxes = kBranchCurrentBoxes,
     .correct = NormalAAHeiSeikai,
     .incorrect = NormalAAHeiFuseikai1,
     .followUp = true,
     .hasVerdict = true,
     .answers = kBranchCurrentLabels,
     .answerOnCorrect = true,
     .end = NormalEND,
     .asks = kSplitAsks},
};

}  // namespace

// Returns a view of the constant array, which stays valid for the whole program.
std::span<const CheckSpec> checks() {
  return kChecks;
}

}  // namespace kairo::intermediate
