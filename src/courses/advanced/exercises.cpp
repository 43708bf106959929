// The ten exercise windows of the advanced course. They share one shape: the question, the
// answer boxes of the window's check two to a row, the foot, and on second chances and reviews
// the answer frame; each question takes the lines its text needs in the language shown.
#include <QString>

#include "core/translate.h"
#include "courses/advanced/advanced.h"
#include "ui/exercise_form.h"

namespace kairo::advanced {
namespace {

using namespace screens;

// The controls beside each box: its caption ("|Z|=") and unit, and in the answer frame its answer
// label with a caption and unit of its own.
struct AnswerNames {
  const char *box, *caption, *unit;
  const char *label, *labelCaption, *labelUnit;
};
constexpr AnswerNames kAnswerNames[] = {
    {"txtZ", "CapZ", "UnitZ", "LabelZ", "AnsCapZ", "AnsUnitZ"},
    {"txtTheta", "CapTheta", "UnitTheta", "LabelTheta", "AnsCapTheta", "AnsUnitTheta"},
    {"txtrr", "Caprr", "Unitrr", "Labelrr", "AnsCaprr", "AnsUnitrr"},
    {"txtjj", "Capjj", "Unitjj", "Labeljj", "AnsCapjj", "AnsUnitjj"},
    {"txtP", "CapP", "UnitP", "LabelP", "AnsCapP", "AnsUnitP"},
    {"txtQ", "CapQ", "UnitQ", "LabelQ", "AnsCapQ", "AnsUnitQ"},
    {"txtS", "CapS", "UnitS", "LabelS", "AnsCapS", "AnsUnitS"},
    {"txtPF", "CapPF", "UnitPF", "LabelPF", "AnsCapPF", "AnsUnitPF"},
    {"txtI", "CapI", "UnitI", "LabelI", "AnsCapI", "AnsUnitI"},
    {"txtI1", "CapI1", "UnitI1", "LabelI1", "AnsCapI1", "AnsUnitI1"},
    {"txtTh1", "CapTh1", "UnitTh1", "LabelTh1", "AnsCapTh1", "AnsUnitTh1"},
    {"txtI2", "CapI2", "UnitI2", "LabelI2", "AnsCapI2", "AnsUnitI2"},
    {"txtTh2", "CapTh2", "UnitTh2", "LabelTh2", "AnsCapTh2", "AnsUnitTh2"},
    {"txtI3", "CapI3", "UnitI3", "LabelI3", "AnsCapI3", "AnsUnitI3"},
    {"txtTh3", "CapTh3", "UnitTh3", "LabelTh3", "AnsCapTh3", "AnsUnitTh3"},
    {"txtArr1", "CapArr1", "UnitArr1", "LabelArr1", "AnsCapArr1", "AnsUnitArr1"},
    {"txtAjj1", "CapAjj1", "UnitAjj1", "LabelAjj1", "AnsCapAjj1", "AnsUnitAjj1"},
    {"txtV", "CapV", "UnitV", "LabelV", "AnsCapV", "AnsUnitV"},
    {"txtThV", "CapThV", "UnitThV", "LabelThV", "AnsCapThV", "AnsUnitThV"},
};

const AnswerNames& namesOf(const char* box) {
  for (const AnswerNames& names : kAnswerNames)
    if (qstrcmp(names.box, box) == 0) return names;
  Q_UNREACHABLE();
  return kAnswerNames[0];
}

const CheckSpec& checkOf(ScreenId id) {
  for (const CheckSpec& check : checks())
    if (check.screen == id) return check;
  Q_UNREACHABLE();
  return checks().front();
}

// Window geometry in twips. The questions are long: the windows are wider than the intermediate
// course's.
constexpr int kLeft = 6300, kTop = 4500;
constexpr int kWidth = 5400;
constexpr int kInner = kWidth - 480;  // frame contents
constexpr int kCell = kInner / 2;     // two answers side by side
constexpr int kRowStep = 400;
constexpr int kLinePitch = 204;  // 8.5 pt lines

// The lines the question takes at its font across the frame, in whatever language, and one to
// spare.
int questionHeight(const QString& text) {
  FitLabel probe(text);
  probe.setFont(screenFont(kQuestionFont));
  probe.setWordWrap(true);
  probe.setGeometry(0, 0, px(kInner), 1 << 14);
  const int lines = int(probe.shownLines().size()) + 1;
  return lines * kLinePitch + 60;
}

// How far answers two to a row reach down.
int answersHeight(std::size_t count) {
  return int((count + 1) / 2) * kRowStep;
}

// The check's answers two to a row from `top`: caption, box (or in the answer frame its red
// answer label) and unit.
void addAnswers(ExerciseTable& t, std::span<const AnswerField> boxes, bool labels, int top,
                const char* frame) {
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const AnswerNames& names = namesOf(boxes[i].control);
    const int x = 120 + int(i % 2) * kCell;
    const int y = top + int(i / 2) * kRowStep;
    t.add(
        {labels ? names.labelCaption : names.caption, Kind::Label, nullptr, x, y, 660, 270, frame},
        translated(boxes[i].name) + u'=');
    t.add({
        {labels ? names.label : names.box, labels ? Kind::Label : Kind::TextBox, "", x + 680, y,
         1000, 270, frame, labels ? Tint::Red : Tint::Default},
        {labels ? names.labelUnit : names.unit, Kind::Label, boxes[i].unit, x + 1720, y, 600, 270,
         frame},
    });
  }
}

constexpr FooterNames kFoot{"Frame2", "cmdkaitou", "Label78", "Label5"};

constexpr const char* kOmega = QT_TRANSLATE_NOOP("Kairo", "ただし、ω＝１０^4 rad/s とする。");
constexpr const char* kPrecision = QT_TRANSLATE_NOOP(
    "Kairo", "途中の計算は有効数字４桁以上で行い、答えは小数点以下２桁まで求めなさい。");

// The window: its question (before the precision sentence, when it asks for four significant
// figures along the way, and ω), its check's boxes, and the answer frame of a check that shows
// the answers.
ExerciseTable exercise(const ExerciseWindow& window, const char* asks, bool precision) {
  const CheckSpec& check = checkOf(window.id);
  // The question is put together from its sentences in the language shown; the builder then
  // finds no translation of the whole and shows it as it is.
  const QString question =
      translated(asks) + (precision ? translated(kPrecision) : QString()) + translated(kOmega);
  const int frameTop = window.id == Hardi ? 660 : 120;
  const int questionTop = 300, questionBottom = questionTop + questionHeight(question);
  const int answersTop = questionBottom + 120;
  const int footTop = answersTop + answersHeight(check.boxes.size()) + 80;
  const int missTop = footTop + 480 + 560;
  const int frameHeight = missTop + 375;
  const int answerFrameTop = frameTop + frameHeight + 120;

  ExerciseTable t;
  t.add({{"Frame2", Kind::Frame, window.caption, 120, frameTop, kWidth - 240, frameHeight}});
  if (!check.answers.empty())
    t.add({"Frame1", Kind::Frame, nullptr, 120, answerFrameTop, kWidth - 240,
           300 + answersHeight(check.boxes.size()) + 60},
          QCoreApplication::translate("Kairo", "%1の答え").arg(translated(window.caption)));
  if (window.id == Hardi)
    t.add({
        {"cmdSuuti", Kind::PictureButton, QT_TRANSLATE_NOOP("Kairo", "start"), 120, 120, 855, 375},
        {"Label10", Kind::Label,
         QT_TRANSLATE_NOOP("Kairo",
                           "左のスタートボタンをクリックして開始すると，回路図が表示されます。"),
         1080, 120, kWidth - 1200, 420},
    });
  t.add({"Label9", Kind::Label, nullptr, 120, questionTop, kInner, questionBottom - questionTop,
         "Frame2", Tint::Default, kQuestionFont},
        question);
  addAnswers(t, check.boxes, false, answersTop, "Frame2");
  t.footer(kFoot, {.showsAnswer = check.followUp,
                   .button = {kInner / 2 - 667 + 120, footTop},
                   .verdict = {kInner / 2 + 800 + 120, footTop, 1200, 375},
                   .tries = {120, footTop + 480, kInner, 480},
                   .caption = {120, missTop, 975, 255},
                   .count = {1200, missTop, 375, 255}});
  if (!check.answers.empty()) addAnswers(t, check.boxes, true, 300, "Frame1");
  return t;
}

// ---- The questions ----

ExerciseTable polar(const ExerciseWindow& window) {
  return exercise(
      window,
      QT_TRANSLATE_NOOP("Kairo",
                        "電源電圧 E は実効値とする。合成インピーダンス Z の大きさ |Z| [Ω] と偏角 "
                        "θ [°] を求めなさい。θ は電流が電圧より遅れる（誘導性の）とき正、"
                        "進む（容量性の）とき負とする。"),
      true);
}

ExerciseTable rectangular(const ExerciseWindow& window) {
  return exercise(window,
                  QT_TRANSLATE_NOOP("Kairo", "合成インピーダンス Z を Z＝R＋jX の形で求めなさい。"),
                  false);
}

ExerciseTable power(const ExerciseWindow& window) {
  return exercise(window,
                  QT_TRANSLATE_NOOP("Kairo",
                                    "電源が回路に供給する有効電力 P [W]、無効電力 Q [var]、"
                                    "皮相電力 S [V·A] と力率 [%] を求めなさい。"
                                    "Q は遅れ（誘導性）を正、進み（容量性）を負とする。"),
                  true);
}

ExerciseTable apparent(const ExerciseWindow& window) {
  return exercise(
      window,
      QT_TRANSLATE_NOOP("Kairo",
                        "電源から流れる電流の大きさ |I1| [A] と皮相電力 S [V·A] を求めなさい。"),
      true);
}

ExerciseTable phasors(const ExerciseWindow& window) {
  return exercise(window,
                  QT_TRANSLATE_NOOP("Kairo",
                                    "電源電圧 E の位相を 0° として、電流 I1、I2、I3 の大きさ [A] "
                                    "と位相角 [°] を求めなさい。位相角は −180° より大きく 180° "
                                    "以下とし、E より進むとき正とする。"),
                  true);
}

ExerciseTable sourceCurrent(const ExerciseWindow& window) {
  return exercise(
      window,
      QT_TRANSLATE_NOOP("Kairo",
                        "電源電圧 E の位相を 0° として、電流 I1 を I1＝a＋jb の形で求めなさい。"),
      false);
}

ExerciseTable dividerVoltage(const ExerciseWindow& window) {
  return exercise(window,
                  QT_TRANSLATE_NOOP("Kairo",
                                    "電源電圧 E の位相を 0° として、並列部分（素子2と素子3）に"
                                    "かかる電圧 V23 の大きさ [V] と位相角 [°] を求めなさい。"),
                  true);
}

// Window: name, caption, desktop position of the client area, client size.
constexpr ExerciseWindow kExercises[] = {
    {Hardi, QT_TRANSLATE_NOOP("Kairo", "問題１"), kLeft, kTop, kWidth, kFitContents, polar},
    {Hardi2, QT_TRANSLATE_NOOP("Kairo", "問題１"), kLeft, kTop, kWidth, kFitContents, polar},
    {HardiChoku, QT_TRANSLATE_NOOP("Kairo", "問題１"), kLeft, kTop, kWidth, kFitContents,
     rectangular},
    {HardP, QT_TRANSLATE_NOOP("Kairo", "問題２"), kLeft, kTop, kWidth, kFitContents, power},
    {HardP2, QT_TRANSLATE_NOOP("Kairo", "問題２"), kLeft, kTop, kWidth, kFitContents, power},
    {HardPS, QT_TRANSLATE_NOOP("Kairo", "問題２"), kLeft, kTop, kWidth, kFitContents, apparent},
    {HardAA, QT_TRANSLATE_NOOP("Kairo", "問題３"), kLeft, kTop, kWidth, kFitContents, phasors},
    {HardAA2, QT_TRANSLATE_NOOP("Kairo", "問題３"), kLeft, kTop, kWidth, kFitContents, phasors},
    {HardAA3, QT_TRANSLATE_NOOP("Kairo", "問題３"), kLeft, kTop, kWidth, kFitContents,
     sourceCurrent},
    {HardAAHei, QT_TRANSLATE_NOOP("Kairo", "問題３"), kLeft, kTop, kWidth, kFitContents,
     dividerVoltage},
};

}  // namespace

QWidget* createExercise(ScreenId id) {
  return buildExercise(kExercises, id);
}

}  // namespace kairo::advanced
