// The seven exercise windows of the beginner course as layout tables.
#include "courses/beginner/beginner.h"
#include "ui/exercise_form.h"

namespace kairo::beginner {
namespace {

using namespace screens;

// The question text of EasyR2 and EasyR並; EasyR1 writes its own wording inline, so editing this
// constant leaves EasyR1 unchanged.
constexpr const char* kResistanceQuestion = QT_TRANSLATE_NOOP(
    "Kairo", "合成抵抗を小数点以下２桁までで求めなさい。得られた数値を下の空白に入力して下さい。");

// The resistance screens name their foot as the first of them does, the current screens as
// theirs.
constexpr FooterNames kRFoot{"Frame1", "cmdKaitou", "Label5", "Label8"};
// The current screens' check button is cmdkaitou in lower case, unlike kRFoot; the current rows in
// checks.cpp set no button name, while the resistance rows name cmdKaitou.
constexpr FooterNames kAFoot{"Frame2", "cmdkaitou", "Label5[1]", "Label5[0]"};

// ---- Combined resistance: EasyR1, then EasyR2 and EasyR並 ----

ExerciseTable easyR1(const ExerciseWindow&) {
  // Controls listed with a frame name, such as "Frame1", are placed in that frame; those without
  // one, like the start button and Frame1 itself, sit on the window.
  ExerciseTable t;
  // Only EasyR1 has the start button cmdSuuti, the screen whose start runs the problem generator.
  t.add({
      {"cmdSuuti", Kind::PictureButton, QT_TRANSLATE_NOOP("Kairo", "start"), 120, 360, 975, 375},
      {"Label10", Kind::Label,
       QT_TRANSLATE_NOOP("Kairo", "左の問題ボタンをクリックすると、回路図が表示されます。"), 1320,
       360, 3255, 495},
      {"Frame1", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題１"), 240, 1080, 3735, 2415},
  });
  // The question label goes into Frame1, which the previous add created.
  t.question("Label9",
             QT_TRANSLATE_NOOP("Kairo",
                               "合成抵抗を小数点以下２桁までで求めなさい。"
                               "得られた数値は下の空白に入力して下さい。"),
             {120, 240, 3492, 372}, "Frame1");
  // The blue lblA sits beside the box on EasyR1, EasyR2, EasyR並 and EasyA並, the four screens whose
  // check rows set hasVerdict; keep the two in step.
  t.add({
      {"Label11", Kind::Label, "R=", 720, 840, 252, 252, "Frame1"},
      {"txtZR", Kind::TextBox, "", 960, 840, 855, 270, "Frame1"},
      {"Label12", Kind::Label, "Ω", 1920, 840, 132, 252, "Frame1"},
      {"lblA", Kind::Label, "", 2280, 840, 1215, 255, "Frame1", Tint::Blue},
  });
  // showsAnswer is false because EasyR1 has no answer frame, in step with its check row, which
  // lists no answers.
  t.footer(kRFoot, {.showsAnswer = false,
                    .button = {960, 1200},
                    .tries = {360, 1680, 2175, 255},
                    .caption = {240, 2040, 975, 255},
                    .count = {1320, 2040, 255, 255}});
  return t;
}

// What EasyR2 and EasyR並 share: the foot of the question frame and the answer frame's contents.
constexpr CheckFooter kRFooter{.showsAnswer = true,
                               .button = {960, 1200},
                               .tries = {120, 1680, 3255, 375},
                               .caption = {240, 2280, 975, 255},
                               .count = {1320, 2280, 255, 255}};
// Shared by EasyR2 and EasyR並, each of which adds fraKotae in the same call just before these
// rows.
constexpr ControlRow kRAnswerCaption{"Label7", Kind::Label, "R=", 360, 240, 255, 255, "fraKotae"};
// lblZR must keep the name that the answer lists of checks.cpp use for both resistance screens.
constexpr ControlRow kRAnswer{"lblZR", Kind::Label, "", 600, 240, 615, 255, "fraKotae", Tint::Red};
constexpr ControlRow kRAnswerUnit{"Label13", Kind::Label, "Ω", 1320, 240, 135, 255, "fraKotae"};

// Like EasyR1 without the start button and intro label, with the answer frame fraKotae below the
// question frame.
ExerciseTable easyR2(const ExerciseWindow&) {
  ExerciseTable t;
  t.add({{"Frame1", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題１"), 240, 480, 4092, 2775}});
  t.question("Label9", kResistanceQuestion, {240, 240, 3612, 492}, "Frame1");
  t.add({
      {"Label11", Kind::Label, "R=", 1080, 840, 255, 255, "Frame1"},
      {"txtZR", Kind::TextBox, "", 1320, 840, 855, 270, "Frame1"},
      {"Label12", Kind::Label, "Ω", 2280, 840, 135, 255, "Frame1"},
      {"lblA", Kind::Label, "", 2520, 1080, 1212, 252, "Frame1", Tint::Blue},
  });
  // kRFooter shows the answer, in step with the answers list and followUp of EasyR2's check row.
  t.footer(kRFoot, kRFooter);
  t.add({
      {"fraKotae", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題１の答え"), 240, 3600, 3855, 615},
      kRAnswerCaption,
      kRAnswer,
      kRAnswerUnit,
  });
  return t;
}

// The same controls as EasyR2 with the frames moved right to x 600; the value typed here is
// checked against the parallel part.
ExerciseTable easyRHei(const ExerciseWindow&) {
  ExerciseTable t;
  t.add({{"Frame1", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題１a"), 600, 480, 3855, 2775}});
  t.question("Label9", kResistanceQuestion, {120, 240, 3492, 492}, "Frame1");
  t.add({
      {"Label11", Kind::Label, "R=", 720, 840, 255, 255, "Frame1"},
      {"txtZR", Kind::TextBox, "", 960, 840, 855, 270, "Frame1"},
      {"Label12", Kind::Label, "Ω", 1920, 840, 135, 255, "Frame1"},
      {"lblA", Kind::Label, "", 2280, 840, 975, 255, "Frame1", Tint::Blue},
  });
  t.footer(kRFoot, kRFooter);
  t.add({
      {"fraKotae", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題１aの答え"), 600, 3600, 3855, 615},
      kRAnswerCaption,
      kRAnswer,
      kRAnswerUnit,
  });
  return t;
}

// ---- Branch currents: EasyA and EasyA2, then EasyA3 and EasyA並 ----

// The three current boxes stand at the same places on EasyA and EasyA2.
constexpr ControlRow kI1Box{"txtArr1", Kind::TextBox, "", 720, 1080, 735, 270, "Frame2"};
// kI1Box and kI1Unit are reused by EasyA3 at the same place, there under the caption "I=" instead
// of "I1=".
constexpr ControlRow kI1Unit{"Label47", Kind::Label, "A", 1470, 1080, 132, 252, "Frame2"};

// Lays out I1 and I2 on one row at y 1080 and I3 under I1 at y 1440, all in Frame2; the box names
// match kCurrentBoxes in checks.cpp.
void addCurrentBoxes(ExerciseTable& t) {
  t.add({
      {"Label21", Kind::Label, "I1=", 360, 1080, 252, 252, "Frame2"},
      kI1Box,
      kI1Unit,
      {"Label22", Kind::Label, "I2=", 1680, 1080, 252, 252, "Frame2"},
      {"txtArr2", Kind::TextBox, "", 2040, 1080, 735, 270, "Frame2"},
      {"Label13", Kind::Label, "A", 2790, 1080, 132, 252, "Frame2"},
      {"Label23", Kind::Label, "I3=", 360, 1440, 252, 252, "Frame2"},
      {"txtArr3", Kind::TextBox, "", 720, 1440, 735, 270, "Frame2"},
      {"Label17", Kind::Label, "A", 1470, 1440, 132, 252, "Frame2"},
  });
}

// The first line of the answer frame "問題２の答え" of EasyA2 and EasyA3.
constexpr ControlRow kI1AnswerCaption{"Label14", Kind::Label, "I1=", 120,
                                      360,       375,         255,   "Frame1[1]"};
// LabelArr1 is filled from the answer lists of both EasyA2 and EasyA3, so the two answer frames
// share this row.
constexpr ControlRow kI1Answer{"LabelArr1", Kind::Label, "",          600,      360,
                               615,         255,         "Frame1[1]", Tint::Red};
constexpr ControlRow kI1AnswerUnit{"Label15", Kind::Label, "A", 1320, 360, 135, 255, "Frame1[1]"};

// No answer frame and showsAnswer false: EasyA's check row has no answers, and its misses lead to
// selection screens.
ExerciseTable easyA(const ExerciseWindow&) {
  ExerciseTable t;
  t.add({{"Frame2", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題2"), 120, 240, 3612, 3012}});
  t.question("Label1111",
             QT_TRANSLATE_NOOP("Kairo",
                               "I1, I2, I3に流れるそれぞれの電流を小数点以下２桁までで答えなさい。"
                               "得られた数値を下の空白に入力してください。"),
             {240, 360, 3132, 612}, "Frame2");
  addCurrentBoxes(t);
  t.footer(kAFoot, {.showsAnswer = false,
                    .button = {840, 1800},
                    .tries = {120, 2280, 2292, 252},
                    .caption = {120, 2640, 972, 252},
                    .count = {1200, 2640, 372, 252}});
  return t;
}

// The same boxes as EasyA, with the frame at x 0 and a footer that shows the answer in Frame1[1].
ExerciseTable easyA2(const ExerciseWindow&) {
  ExerciseTable t;
  t.add({{"Frame2", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題2"), 0, 120, 3495, 3132}});
  t.question("Label1111",
             QT_TRANSLATE_NOOP("Kairo",
                               "I1, I2, I3に流れるそれぞれの電流を小数点以下２桁までで答えなさい。"
                               "得られた数値は下の空白に入力して下さい。"),
             {120, 360, 3252, 612}, "Frame2");
  addCurrentBoxes(t);
  t.footer(kAFoot, {.showsAnswer = true,
                    .button = {960, 1800},
                    .tries = {120, 2280, 3252, 372},
                    .caption = {120, 2760, 972, 252},
                    .count = {1320, 2760, 372, 252}});
  // Six labels for the three answers: I1 and I2 on the first line at y 360, I3 on the second at y
  // 720.
  t.add({
      {"Frame1[1]", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題２の答え"), 120, 3360, 3015, 1095},
      kI1AnswerCaption,
      kI1Answer,
      kI1AnswerUnit,
      {"Label16", Kind::Label, "I2=", 1560, 360, 375, 255, "Frame1[1]"},
      {"LabelArr2", Kind::Label, "", 2040, 360, 615, 255, "Frame1[1]", Tint::Red},
      {"Label18", Kind::Label, "A", 2760, 360, 135, 255, "Frame1[1]"},
      {"Label19", Kind::Label, "I3=", 120, 720, 375, 255, "Frame1[1]"},
      {"LabelArr3", Kind::Label, "", 600, 720, 615, 255, "Frame1[1]", Tint::Red},
      {"Label20", Kind::Label, "A", 1320, 720, 135, 255, "Frame1[1]"},
  });
  return t;
}

// Asks only the current through the combined resistance, so it keeps just the txtArr1 box that its
// check row reads.
ExerciseTable easyA3(const ExerciseWindow&) {
  ExerciseTable t;
  t.add({{"Frame2", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題２ｂ"), 120, 120, 3612, 3012}});
  t.question("Label1111",
             QT_TRANSLATE_NOOP("Kairo",
                               "合成抵抗Rに流れる電流を小数点以下２桁までで答えなさい。"
                               "得られた数値は下の空白に入力して下さい。"),
             {120, 360, 3372, 612}, "Frame2");
  t.add({{"Label21", Kind::Label, "I=", 360, 1080, 252, 252, "Frame2"}, kI1Box, kI1Unit});
  t.footer(kAFoot, {.showsAnswer = true,
                    .button = {720, 1440},
                    .tries = {120, 2040, 3252, 372},
                    .caption = {120, 2520, 972, 252},
                    .count = {1320, 2520, 372, 252}});
  // One answer line, so the frame is 735 high against EasyA2's 1095.
  t.add({
      {"Frame1[1]", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題２の答え"), 120, 3360, 3015, 735},
      kI1AnswerCaption,
      kI1Answer,
      kI1AnswerUnit,
  });
  return t;
}

// The question is taller (1092) to hold the longer text, so the I2 and I3 boxes share one row at y
// 1560.
ExerciseTable easyAHei(const ExerciseWindow&) {
  ExerciseTable t;
  t.add({{"Frame2", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題2a"), 120, 120, 3735, 3375}});
  // The ideographic spaces push "それでは、" onto a line of its own.
  t.question("Label1111",
             QT_TRANSLATE_NOOP("Kairo",
                               "I1の電流の答えは正解です。"
                               "　　　　　　　　　　"
                               "それでは、 並列接続では電流はどのように分配されるでしょうか？"
                               "I2、I3に流れる電流を小数点以下２桁までで答えなさい。"
                               "得られた数値は下の空白に入力して下さい。"),
             {120, 360, 3492, 1092}, "Frame2");
  // No txtArr1 here, because EasyA並's check row reads only txtArr2 and txtArr3.
  t.add({
      {"Label22", Kind::Label, "I2=", 240, 1560, 255, 255, "Frame2"},
      {"txtArr2", Kind::TextBox, "", 480, 1560, 735, 270, "Frame2"},
      {"Label13", Kind::Label, "A", 1230, 1560, 135, 255, "Frame2"},
      {"Label23", Kind::Label, "I3=", 1440, 1560, 255, 255, "Frame2"},
      {"txtArr3", Kind::TextBox, "", 1680, 1560, 735, 270, "Frame2"},
      {"Label17", Kind::Label, "A", 2430, 1560, 135, 255, "Frame2"},
      {"lblA", Kind::Label, "", 2640, 1560, 975, 255, "Frame2", Tint::Blue},
  });
  t.footer(kAFoot, {.showsAnswer = true,
                    .button = {840, 1920},
                    .tries = {120, 2400, 3255, 375},
                    .caption = {240, 2880, 975, 255},
                    .count = {1200, 2880, 375, 255}});
  // The answer frame holds only LabelArr2 and LabelArr3, the two labels that kSplitAnswers fills.
  t.add({
      {"Frame1[1]", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題２aの答え"), 240, 3840, 3015, 615},
      {"Label16", Kind::Label, "I2=", 120, 240, 375, 255, "Frame1[1]"},
      {"LabelArr2", Kind::Label, "", 480, 240, 615, 255, "Frame1[1]", Tint::Red},
      {"Label18", Kind::Label, "A", 1200, 240, 135, 255, "Frame1[1]"},
      {"Label15[1]", Kind::Label, "I3=", 1440, 240, 375, 255, "Frame1[1]"},
      {"LabelArr3", Kind::Label, "", 1920, 240, 615, 255, "Frame1[1]", Tint::Red},
      {"Label20", Kind::Label, "A", 2640, 240, 135, 255, "Frame1[1]"},
  });
  return t;
}

// Window: name, caption, desktop position of the client area, client size.
constexpr ExerciseWindow kExercises[] = {
    {EasyR1, QT_TRANSLATE_NOOP("Kairo", "問題１"), 5844, 4440, 4572, 3684, easyR1},
    {EasyR2, QT_TRANSLATE_NOOP("Kairo", "問題１"), 5880, 4032, 4452, 4500, easyR2},
    {EasyRHei, QT_TRANSLATE_NOOP("Kairo", "問題１a "), 2616, 3744, 4884, 4404, easyRHei},
    {EasyA, QT_TRANSLATE_NOOP("Kairo", "問題２"), 84, 4440, 3936, 3420, easyA},
    {EasyA2, QT_TRANSLATE_NOOP("Kairo", "問題２"), 84, 3420, 4020, 5208, easyA2},
    {EasyA3, QT_TRANSLATE_NOOP("Kairo", "問題２b"), 132, 3588, 3972, 4188, easyA3},
    {EasyAHei, QT_TRANSLATE_NOOP("Kairo", "問題２a"), 2868, 3300, 4260, 5280, easyAHei},
};

}  // namespace

// Looks id up in kExercises, whose rows give name, caption, window position and size, and the
// table builder. course.cpp calls it only for ids that have a check row, and all seven of those
// ids have an entry here.
QWidget* createExercise(ScreenId id) {
  return buildExercise(kExercises, id);
}

}  // namespace kairo::beginner
