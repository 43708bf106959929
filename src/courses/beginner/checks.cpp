// The answer checks of the seven beginner exercises, as rows of the one check protocol.
#include "courses/beginner/beginner.h"

namespace kairo::beginner {
namespace {

using namespace screens;

// What each question asks, as the learning record names it.
constexpr const char* kResistanceAsks = QT_TRANSLATE_NOOP("Kairo", "合成抵抗");
// Used by the EasyR並 row only; EasyR1 and EasyR2 share kResistanceAsks. QT_TRANSLATE_NOOP only
// marks the text for the translation tools, so each constant holds the untranslated source string,
// and it is translated where it is shown.
constexpr const char* kParallelAsks = QT_TRANSLATE_NOOP("Kairo", "並列部分の合成抵抗");
// Shared by EasyA and EasyA2, which ask all three currents; EasyA3 and EasyA並 each ask a part of
// them through the next two constants.
constexpr const char* kCurrentsAsks = QT_TRANSLATE_NOOP("Kairo", "電流 I1、I2、I3");
constexpr const char* kTotalCurrentAsks = QT_TRANSLATE_NOOP("Kairo", "電源から流れる電流 I1");
constexpr const char* kSplitAsks = QT_TRANSLATE_NOOP("Kairo", "並列部分の電流 I2、I3");

// EasyR1 and EasyR2 both read the typed resistance from the same box txtZR, so the name must match
// the text box that exercises.cpp builds on both screens.
constexpr AnswerField kResistanceBox[] = {valueBox("txtZR", Expect::ZTotal, "R", "Ω")};
// Only EasyR2 lists it, since EasyR1's row has no answers; lblZR is the red label in fraKotae.
constexpr AnswerField kResistanceAnswer[] = {{"lblZR", Expect::ZTotal}};
// Same box name as the whole-circuit check, but compared with the parallel part's resistance,
// because EasyR並 builds its own txtZR.
constexpr AnswerField kParallelBox[] = {valueBox("txtZR", Expect::Z23Parallel, "R", "Ω")};
constexpr AnswerField kParallelAnswer[] = {{"lblZR", Expect::Z23Parallel}};
// Kept in the order I1, I2, I3: EasyA's firstCurrentBoxes = 1 counts from the front of this list,
// so txtArr1 must stay first.
constexpr AnswerField kCurrentBoxes[] = {valueBox("txtArr1", Expect::Current1, "I1", "A"),
                                         valueBox("txtArr2", Expect::Current2, "I2", "A"),
                                         valueBox("txtArr3", Expect::Current3, "I3", "A")};
// The labels filled in EasyA2's answer frame Frame1[1]; EasyA's row lists no answers.
constexpr AnswerField kCurrentAnswers[] = {{"LabelArr1", Expect::Current1},
                                           {"LabelArr2", Expect::Current2},
                                           {"LabelArr3", Expect::Current3}};
constexpr AnswerField kTotalCurrentBox[] = {valueBox("txtArr1", Expect::Current1, "I1", "A")};
constexpr AnswerField kTotalCurrentAnswer[] = {{"LabelArr1", Expect::Current1}};
// EasyA並 asks only the two parallel currents, so Current1 has no box on that screen.
constexpr AnswerField kSplitBoxes[] = {valueBox("txtArr2", Expect::Current2, "I2", "A"),
                                       valueBox("txtArr3", Expect::Current3, "I3", "A")};
constexpr AnswerField kSplitAnswers[] = {{"LabelArr2", Expect::Current2},
                                         {"LabelArr3", Expect::Current3}};

// The resistance screens spell their check button with a capital K.
constexpr const char* kResistanceCheck = "cmdKaitou";

// The further screens the third miss hides.
constexpr ScreenId kA2Third[] = {EasyR1, EasyR2};

// One row per exercise screen, seven in all; course.cpp treats any screen found here as an
// exercise window. Designated initializers must follow CheckSpec's declaration order, so rows may
// skip fields but not reorder them. EasyR1 and EasyA, the two rows without followUp, send misses
// to selection screens; the other five set followUp, answers and end = EasyREND. Resistance
// answers show with Pattern::Hash2, current answers with Pattern::Zero2. Only the three resistance
// rows name their check button.
constexpr CheckSpec kChecks[] = {
    {.screen = EasyR1,
     .computation = Computation::Total,
     .pattern = Pattern::Hash2,
     .boxes = kResistanceBox,
     .correct = EasyRSeikai,
     .incorrect = EasyRFuseikai1,
     .button = kResistanceCheck,
     .hasVerdict = true,
     .selection = EasyRFuseikai2,
     .unlocks = kImpedanceStage,
     .asks = kResistanceAsks},
    {.screen = EasyR2,
     .computation = Computation::Total,
     .pattern = Pattern::Hash2,
     .boxes = kResistanceBox,
     .correct = EasyRSeikai,
     .incorrect = EasyR2Fuseikai1,
     .button = kResistanceCheck,
     .followUp = true,
     .hasVerdict = true,
     .answers = kResistanceAnswer,
     .answerPattern = Pattern::Hash2,
     .answerOnCorrect = true,
     .end = EasyREND,
     .unlocks = kImpedanceStage,
     .asks = kResistanceAsks},
    {.screen = EasyRHei,
     .computation = Computation::Parallel,
     .pattern = Pattern::Hash2,
     .boxes = kParallelBox,
     .correct = EasyRHeiSeikai,
     .incorrect = EasyRHeiFuseikai1,
     .button = kResistanceCheck,
     .followUp = true,
     .hasVerdict = true,
     .answers = kParallelAnswer,
     .answerPattern = Pattern::Hash2,
     .answerOnCorrect = true,
     .end = EasyREND,
     .asks = kParallelAsks},
    {.screen = EasyA,
     .computation = Computation::Currents,
     .pattern = Pattern::Hash2,
     .boxes = kCurrentBoxes,
     .correct = EasyASeikai,
     .incorrect = EasyAFuseikai1,
     .selection = EasyAFuseikai2,
     .firstCurrentBoxes = 1,
     .selectionOtherwise = EasyAFuseikai3,
     .unlocks = kCurrentsStage,
     .asks = kCurrentsAsks},
    {.screen = EasyA2,
     .computation = Computation::Currents,
     .pattern = Pattern::Hash2,
     .boxes = kCurrentBoxes,
     .correct = EasyASeikai,
     .incorrect = EasyA2Fuseikai1,
     .followUp = true,
     .answers = kCurrentAnswers,
     .answerPattern = Pattern::Zero2,
     .end = EasyREND,
     .hideAtThird = kA2Third,
     .unlocks = kCurrentsStage,
     .asks = kCurrentsAsks},
    {.screen = EasyA3,
     .computation = Computation::Currents,
     .pattern = Pattern::Hash2,
     .boxes = kTotalCurrentBox,
     .correct = EasyAHeiSeikai,
     .incorrect = EasyA3Fuseikai1,
     .followUp = true,
     .answers = kTotalCurrentAnswer,
     .answerPattern = Pattern::Zero2,
     .end = EasyREND,
     .asks = kTotalCurrentAsks},
    {.screen = EasyAHei,
     .computation = Computation::Currents,
     .pattern = Pattern::Hash2,
     .boxes = kSplitBoxes,
     .correct = EasyAHeiSeikai,
     .incorrect = EasyAHeiFuseikai1,
     .followUp = true,
     .hasVerdict = true,
     .answers = kSplitAnswers,
     .answerPattern = Pattern::Zero2,
     .end = EasyREND,
     .asks = kSplitAsks},
};

}  // namespace

// The span views a constant array that lives for the whole program, so the course definition may
// keep it.
std::span<const CheckSpec> checks() {
  return kChecks;
}

}  // namespace kairo::beginner
