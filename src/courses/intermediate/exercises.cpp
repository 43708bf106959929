// The seven exercise windows of the intermediate course as layout tables.
#include <initializer_list>

#include "courses/intermediate/intermediate.h"
#include "ui/exercise_form.h"

namespace kairo::intermediate {

namespace {

// ---- One answer row: label, real part, "+j(", imaginary part, ")", unit ----

struct RowNames {
  // Object names of the six controls, left to right, in the order addRow creates them.
  const char *label, *re, *plus, *im, *close, *unit;
  const char* text;      // "Z=", "I1=", ...
  const char* unitText;  // "Ω" or "A"
};

// Left edges of the six controls of a row.
struct Columns {
  // Left edges inside the parent frame. One Columns value serves every row of an addRows call, so
  // the stacked rows line up column by column.
  int label, re, plus, im, close, unit;
};

// Kind and sizes of the six controls: answer boxes on the exercise, red labels in the answer frame.
struct RowShape {
  Kind valueKind;
  Tint valueTint;
  // Widths of the six controls. The four fixed labels take textHeight, and the two value controls
  // take valueHeight.
  int labelWidth, reWidth, plusWidth, imWidth, closeWidth, unitWidth;
  int textHeight, valueHeight;
};

// Normali's own row shape: its label is 252 and its unit label 132 wide, narrower than the 255
// used by the other impedance rows.
constexpr RowShape kNormaliBoxes{Kind::TextBox, Tint::Default, 252, 735, 252,
                                 855,           132,           132, 252, 270};
// The box shape for the single impedance row of Normali2 and NormaliHei.
constexpr RowShape kImpedanceBoxes{Kind::TextBox, Tint::Default, 255, 735, 255,
                                   855,           135,           255, 255, 270};
// The label width of 360 leaves room for captions such as "I1=". Every current window lays out its
// box rows with this shape.
constexpr RowShape kCurrentBoxes{Kind::TextBox, Tint::Default, 360, 735, 255,
                                 855,           135,           255, 255, 270};
// Answer-frame rows show the right values as red labels instead of boxes. Their value height of
// 255 equals the text height, unlike the 270 of the boxes.
constexpr RowShape kAnswerLabels{Kind::Label, Tint::Red, 375, 615, 255, 735, 135, 255, 255, 255};

// The rows of the current exercises stand 360 apart; their answer frames share one set of columns.
constexpr int kRowStep = 360;
// The shared columns of the answer frames of NormalAA2, NormalAA3 and NormalAAHei. Normali2 and
// NormaliHei pass their own columns instead.
constexpr Columns kAnswerColumns{120, 600, 1320, 1560, 2400, 2520};

// One answer row of six controls at `y`.
void addRow(ExerciseTable& t, const RowNames& n, const RowShape& s, Columns x, int y,
            const char* frame) {
  // The two value controls are created empty and take the shape's kind and tint. The other four
  // are fixed labels, so a current row reads "I1= [ ] +j( [ ] ) A".
  t.add({
      {n.label, Kind::Label, n.text, x.label, y, s.labelWidth, s.textHeight, frame},
      {n.re, s.valueKind, "", x.re, y, s.reWidth, s.valueHeight, frame, s.valueTint},
      {n.plus, Kind::Label, "+j(", x.plus, y, s.plusWidth, s.textHeight, frame},
      {n.im, s.valueKind, "", x.im, y, s.imWidth, s.valueHeight, frame, s.valueTint},
      {n.close, Kind::Label, ")", x.close, y, s.closeWidth, s.textHeight, frame},
      {n.unit, Kind::Label, n.unitText, x.unit, y, s.unitWidth, s.textHeight, frame},
  });
}

// Consecutive current rows, kRowStep apart.
void addRows(ExerciseTable& t, std::initializer_list<RowNames> names, const RowShape& s, Columns x,
             int y, const char* frame) {
  // Rows are laid out in list order, each kRowStep below the last. With y = 1200, the three rows
  // of NormalAA start at 1200, 1560 and 1920.
  for (const RowNames& n : names) {
    addRow(t, n, s, x, y, frame);
    y += kRowStep;
  }
}

// One set of footer names serves all seven windows. Its first name is the Frame2 that every table
// here adds before calling footer.
constexpr FooterNames kFoot{"Frame2", "cmdkaitou", "Label78", "Label5"};

// ---- Texts ----

// The ideographic-space runs are layout filler that pushes the next sentence to a new line.
constexpr const char* kNormaliQuestion = QT_TRANSLATE_NOOP(
    "Kairo",
    "合成インピーダンスを小数点以下２桁までで求めなさい。得られた数値は下の空白に入力して下さい。"
    "　　　　　　　　　　"
    "　　　　　　　　　　"
    "　　"  // 22
    "ただし、ω＝１０ ^4rad/sとする。");
constexpr const char* kNormali2Question = QT_TRANSLATE_NOOP(
    "Kairo",
    "合成インピーダンスを小数点以下2桁までで求めなさい。得られた数値は下の空白に入力してください。"
    "　"
    "ただし、ω=１０＾4rad/sとする。");
constexpr const char* kNormaliHeiQuestion = QT_TRANSLATE_NOOP(
    "Kairo",
    "合成インピーダンス小数点以下2桁までで求めなさい。得られた数値を下の空白に入力してください。"
    "ただし、ω=１０＾4rad/sとする。");
// NormalAA's question. NormalAA2 asks the same thing, with a five-space filler before the ω
// sentence.
constexpr const char* kNormalAAQuestion =
    QT_TRANSLATE_NOOP("Kairo",
                      "I1, I2, I3に流れるそれぞれの電流を小数点以下２桁までで答えなさい。"
                      "得られた数値は下の空白に入力して下さい。ただし、ω=１０＾4rad/sとする。");
constexpr const char* kNormalAA2Question =
    QT_TRANSLATE_NOOP("Kairo",
                      "I1, I2, I3に流れるそれぞれの電流を小数点以下２桁までで答えなさい。"
                      "得られた数値を下の空白に入力して下さい。"
                      "　　　　　"  // 5
                      "ただし、ω=１０＾4rad/sとする。");
// Asks for one current only, matching the single row that NormalAA3 lays out.
constexpr const char* kNormalAA3Question =
    QT_TRANSLATE_NOOP("Kairo",
                      "合成抵抗Zに流れる電流を小数点以下２桁までで答えなさい。"
                      "得られた数値を下の空白に入力して下さい。ただし、ω=１０＾4rad/sとする。");
// Opens by confirming I1, which is why NormalAAHei lays out only the I2 and I3 rows and gives this
// text a question box 1092 high.
constexpr const char* kNormalAAHeiQuestion =
    QT_TRANSLATE_NOOP("Kairo",
                      "I1の電流の答えは正解です。"
                      "　　　　　　　　　　"  // 10
                      "それでは、 並列接続では電流はどのように分配されるでしょうか？"
                      "I2、I3に流れる電流を小数点以下２桁までで答えなさい。"
                      "得られた数値は下の空白に入力して下さい。"
                      "　　　　　　　　　"  // 9
                      "ただし、ω=１０＾4rad/sとする。");

// ---- Row names ----

constexpr RowNames kZBoxes{"Label21", "txtrr", "Label67", "txtjj", "Label7", "Label1", "Z=", "Ω"};
// Uses exactly the control names of kZBoxes under a different caption, so Normali2 and NormaliHei
// have the same box names as Normali.
constexpr RowNames kA1Boxes{"Label21", "txtrr", "Label67", "txtjj", "Label7", "Label1", "A1=", "Ω"};
// The answer-frame counterpart of the impedance row. Every one of its names differs from the box
// row's, so both rows can stand in one window.
constexpr RowNames kZAnswer{"Label14", "Labelrr", "Label15", "Labeljj",
                            "Label8",  "Label2",  "Z=",      "Ω"};

// The three current rows give every control a distinct name, so NormalAA and NormalAA2 can hold
// all three rows in one frame.
constexpr RowNames kI1Boxes{"Label21", "txtArr1", "Label29", "txtAjj1",
                            "Label7",  "Label1",  "I1=",     "A"};
constexpr RowNames kI2Boxes{"Label22", "txtArr2", "Label13", "txtAjj2",
                            "Label8",  "Label2",  "I2=",     "A"};
constexpr RowNames kI3Boxes{"Label23", "txtArr3", "Label17", "txtAjj3",
                            "Label9",  "Label3",  "I3=",     "A"};
// Same names as I1's row, under the caption "I=", for the single total-current row of NormalAA3.
constexpr RowNames kIBoxes{"Label21", "txtArr1", "Label29", "txtAjj1",
                           "Label7",  "Label1",  "I=",      "A"};
// NormalAA並 numbers its unit labels from 1.
constexpr RowNames kI2BoxesHei{"Label22", "txtArr2", "Label13", "txtAjj2",
                               "Label8",  "Label1",  "I2=",     "A"};
constexpr RowNames kI3BoxesHei{"Label23", "txtArr3", "Label17", "txtAjj3",
                               "Label9",  "Label2",  "I3=",     "A"};

// The answer rows for the three currents, paired with kAnswerLabels in NormalAA2's answer frame.
constexpr RowNames kI1Answer{"Label14", "LabelArr1", "Label15", "LabelAjj1",
                             "Label11", "Label4",    "I1=",     "A"};
constexpr RowNames kI2Answer{"Label16", "LabelArr2", "Label18", "LabelAjj2",
                             "Label12", "Label10",   "I2=",     "A"};
constexpr RowNames kI3Answer{"Label19", "LabelArr3", "Label20", "LabelAjj3",
                             "Label24", "Label25",   "I3=",     "A"};
// NormalAA3's answer row. Its unit label is Label2, since the box row in that window already takes
// Label1.
constexpr RowNames kA1Answer{"Label14", "LabelArr1", "Label15", "LabelAjj1",
                             "Label11", "Label2",    "A1=",     "A"};
// With unit labels Label3 and Label4, these rows stay clear of the Label1 and Label2 of the Hei
// box rows; the plain kI3Boxes would repeat Label3.
constexpr RowNames kI2AnswerHei{"Label16", "LabelArr2", "Label18", "LabelAjj2",
                                "Label12", "Label3",    "I2=",     "A"};
constexpr RowNames kI3AnswerHei{"Label19", "LabelArr3", "Label20", "LabelAjj3",
                                "Label24", "Label4",    "I3=",     "A"};

// ---- The seven screens ----

ExerciseTable normali(const ExerciseWindow&) {
  // Normali is the only window with the start button and its instruction text. The window argument
  // goes unused in every builder here.
  ExerciseTable t;
  // These three entries name no parent frame. The start button and its text sit above Frame2,
  // which begins at y 1080.
  t.add({
      {"cmdSuuti", Kind::PictureButton, QT_TRANSLATE_NOOP("Kairo", "start"), 0, 240, 855, 375},
      {"Label10", Kind::Label,
       QT_TRANSLATE_NOOP("Kairo",
                         "左のスタートボタンをクリックして開始すると，回路図が表示されます。"),
       960, 240, 2895, 615},
      {"Frame2", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題1"), 120, 1080, 3735, 3855},
  });
  // The question comes first, at the top of the frame. The answer row follows at 1680, below the
  // question's bottom edge at 480 + 732 = 1212.
  t.question("Label9", kNormaliQuestion, {120, 480, 3492, 732}, "Frame2");
  addRow(t, kZBoxes, kNormaliBoxes, {120, 480, 1320, 1560, 2520, 2640}, 1680, "Frame2");
  // The verdict shares the button's line at y 2040. The count at x 1200 starts just past the
  // caption's right edge at 120 + 972 = 1092.
  t.footer(kFoot, {.showsAnswer = true,
                   .button = {960, 2040},
                   .verdict = {2520, 2040, 1092, 372},
                   .tries = {120, 2520, 3252, 372},
                   .caption = {120, 3000, 972, 252},
                   .count = {1200, 3000, 252, 252}});
  return t;
}

// The retry window: no start button, one box row, then a second frame below that holds the right
// answer.
ExerciseTable normali2(const ExerciseWindow&) {
  ExerciseTable t;
  // Frame2 ends at 360 + 2775 = 3135, so the answer frame placed at 3240 lies below it.
  t.add({{"Frame2", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題1"), 240, 360, 4212, 2775}});
  t.question("Label9", kNormali2Question, {120, 360, 3972, 612}, "Frame2");
  addRow(t, kA1Boxes, kImpedanceBoxes, {120, 480, 1320, 1560, 2520, 2640}, 1080, "Frame2");
  t.footer(kFoot, {.showsAnswer = true,
                   .button = {840, 1440},
                   .verdict = {2400, 1440, 975, 375},
                   .tries = {120, 1920, 3255, 375},
                   .caption = {120, 2400, 975, 255},
                   .count = {1200, 2400, 255, 255}});
  // Frame1 holds the revealed answer; its single row sits 240 down inside it.
  t.add({{"Frame1", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題1の答え"), 240, 3240, 3495, 615}});
  addRow(t, kZAnswer, kAnswerLabels, {120, 600, 1320, 1680, 2520, 2760}, 240, "Frame1");
  return t;
}

// The same rows as Normali2, with each column shifted 120 to the right and the row lowered to
// 1320.
ExerciseTable normaliHei(const ExerciseWindow&) {
  ExerciseTable t;
  t.add({{"Frame2", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題1a"), 360, 240, 4092, 3012}});
  t.question("Label9", kNormaliHeiQuestion, {120, 360, 3852, 732}, "Frame2");
  addRow(t, kA1Boxes, kImpedanceBoxes, {240, 600, 1440, 1680, 2640, 2760}, 1320, "Frame2");
  t.footer(kFoot, {.showsAnswer = true,
                   .button = {1080, 1680},
                   .verdict = {2520, 1680, 855, 375},
                   .tries = {120, 2160, 3255, 375},
                   .caption = {240, 2640, 975, 255},
                   .count = {1320, 2640, 255, 255}});
  // Frame2 ends at 240 + 3012 = 3252, and Frame1 begins below it at 3480.
  t.add({{"Frame1", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題1a"), 480, 3480, 3495, 615}});
  addRow(t, kZAnswer, kAnswerLabels, {120, 600, 1320, 1680, 2520, 2640}, 240, "Frame1");
  return t;
}

// The first currents window: three box rows, no answer frame, and a footer with showsAnswer false
// and no verdict given.
ExerciseTable normalAA(const ExerciseWindow&) {
  ExerciseTable t;
  t.add({{"Frame2", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題2"), 120, 240, 4095, 3495}});
  t.question("Label1111", kNormalAAQuestion, {120, 360, 3732, 612}, "Frame2");
  // The rows stand at 1200, 1560 and 1920. The button at 2280 clears the last row's bottom edge at
  // 1920 + 270 = 2190.
  addRows(t, {kI1Boxes, kI2Boxes, kI3Boxes}, kCurrentBoxes, {600, 960, 1710, 1920, 2880, 3000},
          1200, "Frame2");
  t.footer(kFoot, {.showsAnswer = false,
                   .button = {1200, 2280},
                   .tries = {240, 2760, 3255, 255},
                   .caption = {240, 3120, 975, 255},
                   .count = {1320, 3120, 255, 255}});
  return t;
}

// The second chance at the currents, with an answer frame below the exercise.
ExerciseTable normalAA2(const ExerciseWindow&) {
  ExerciseTable t;
  t.add({{"Frame2", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題2"), 240, 120, 3495, 3735}});
  t.question("Label1111", kNormalAA2Question, {240, 360, 3132, 852}, "Frame2");
  // The rows stand at 1320, 1680 and 2040, ahead of the button at 2400.
  addRows(t, {kI1Boxes, kI2Boxes, kI3Boxes}, kCurrentBoxes, {480, 840, 1590, 1800, 2760, 2880},
          1320, "Frame2");
  t.footer(kFoot, {.showsAnswer = true,
                   .button = {1200, 2400},
                   .tries = {120, 2880, 3255, 465},
                   .caption = {120, 3360, 975, 255},
                   .count = {1200, 3360, 255, 255}});
  // Frame2 ends at 120 + 3735 = 3855, so Frame1 goes at 3960.
  t.add(
      {{"Frame1", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題２の答え"), 480, 3960, 3015, 1575}});
  // The answer rows stand at 360, 720 and 1080 inside Frame1. The last one ends at 1080 + 255 =
  // 1335, within the frame's height of 1575.
  addRows(t, {kI1Answer, kI2Answer, kI3Answer}, kAnswerLabels, kAnswerColumns, 360, "Frame1");
  return t;
}

// One box row, for the total current only.
ExerciseTable normalAA3(const ExerciseWindow&) {
  ExerciseTable t;
  t.add({{"Frame2", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題2a"), 240, 120, 3852, 3252}});
  t.question("Label1111", kNormalAA3Question, {120, 240, 3612, 612}, "Frame2");
  addRow(t, kIBoxes, kCurrentBoxes, {360, 720, 1470, 1680, 2640, 2760}, 960, "Frame2");
  t.footer(kFoot, {.showsAnswer = true,
                   .button = {960, 1320},
                   .tries = {240, 1800, 3255, 465},
                   .caption = {120, 2280, 975, 255},
                   .count = {1200, 2280, 255, 255}});
  t.add(
      {{"Frame1", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題２の答え"), 480, 3480, 2895, 735}});
  // A single answer row, laid out on the shared answer columns.
  addRow(t, kA1Answer, kAnswerLabels, kAnswerColumns, 360, "Frame1");
  return t;
}

// The I2 and I3 rows only, each with its own answer row.
ExerciseTable normalAAHei(const ExerciseWindow&) {
  ExerciseTable t;
  t.add({{"Frame2", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題2b"), 120, 120, 3975, 3492}});
  t.question("Label1111", kNormalAAHeiQuestion, {240, 240, 3492, 1092}, "Frame2");
  // Two rows, at 1440 and 1800, ahead of the button at 2160.
  addRows(t, {kI2BoxesHei, kI3BoxesHei}, kCurrentBoxes, {480, 840, 1590, 1800, 2760, 2880}, 1440,
          "Frame2");
  // This window's verdict is written in black.
  t.footer(kFoot, {.showsAnswer = true,
                   .button = {1080, 2160},
                   .verdict = {2520, 2160, 1092, 375},
                   .tries = {120, 2640, 3255, 465},
                   .caption = {120, 3120, 975, 255},
                   .count = {1200, 3120, 255, 255},
                   .verdictTint = Tint::Default});
  t.add(
      {{"Frame1", Kind::Frame, QT_TRANSLATE_NOOP("Kairo", "問題２の答え"), 120, 3840, 3015, 975}});
  // The answer rows stand at 240 and 600, inside a frame 975 high.
  addRows(t, {kI2AnswerHei, kI3AnswerHei}, kAnswerLabels, kAnswerColumns, 240, "Frame1");
  return t;
}

// Window: name, caption, desktop position of the client area, client size.
constexpr ExerciseWindow kExercises[] = {
    {screens::Normali, QT_TRANSLATE_NOOP("Kairo", "問題１"), 6216, 3420, 4116, 5184, normali},
    {screens::Normali2, QT_TRANSLATE_NOOP("Kairo", "問題１"), 6012, 4368, 4512, 4068, normali2},
    {screens::NormaliHei, QT_TRANSLATE_NOOP("Kairo", "問題１a"), 2496, 4368, 5232, 4188,
     normaliHei},
    {screens::NormalAA, QT_TRANSLATE_NOOP("Kairo", "問題２"), 132, 3744, 4248, 3876, normalAA},
    {screens::NormalAA2, QT_TRANSLATE_NOOP("Kairo", "問題２"), 216, 3384, 4044, 5616, normalAA2},
    {screens::NormalAA3, QT_TRANSLATE_NOOP("Kairo", "問題２a"), 2868, 4404, 4212, 4272, normalAA3},
    {screens::NormalAAHei, QT_TRANSLATE_NOOP("Kairo", "問題２b"), 2904, 3708, 4224, 4908,
     normalAAHei},
};

}  // namespace

// Looks id up among the seven exercise windows. The createWindow in course.cpp turns to
// createResult when this yields nothing.
QWidget* createExercise(ScreenId id) {
  return buildExercise(kExercises, id);
}

}  // namespace kairo::intermediate
