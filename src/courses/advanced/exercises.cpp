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

// The controls beside each box; the answer labels are named by the checks.
constexpr AnswerNames kAnswerNames[] = {
    {"txtZ", "CapZ", "UnitZ", "AnsCapZ", "AnsUnitZ"},
    {"txtTheta", "CapTheta", "UnitTheta", "AnsCapTheta", "AnsUnitTheta"},
    {"txtrr", "Caprr", "Unitrr", "AnsCaprr", "AnsUnitrr"},
    {"txtjj", "Capjj", "Unitjj", "AnsCapjj", "AnsUnitjj"},
    {"txtP", "CapP", "UnitP", "AnsCapP", "AnsUnitP"},
    {"txtQ", "CapQ", "UnitQ", "AnsCapQ", "AnsUnitQ"},
    {"txtS", "CapS", "UnitS", "AnsCapS", "AnsUnitS"},
    {"txtPF", "CapPF", "UnitPF", "AnsCapPF", "AnsUnitPF"},
    {"txtI", "CapI", "UnitI", "AnsCapI", "AnsUnitI"},
    {"txtI1", "CapI1", "UnitI1", "AnsCapI1", "AnsUnitI1"},
    {"txtTh1", "CapTh1", "UnitTh1", "AnsCapTh1", "AnsUnitTh1"},
    {"txtI2", "CapI2", "UnitI2", "AnsCapI2", "AnsUnitI2"},
    {"txtTh2", "CapTh2", "UnitTh2", "AnsCapTh2", "AnsUnitTh2"},
    {"txtI3", "CapI3", "UnitI3", "AnsCapI3", "AnsUnitI3"},
    {"txtTh3", "CapTh3", "UnitTh3", "AnsCapTh3", "AnsUnitTh3"},
    {"txtArr1", "CapArr1", "UnitArr1", "AnsCapArr1", "AnsUnitArr1"},
    {"txtAjj1", "CapAjj1", "UnitAjj1", "AnsCapAjj1", "AnsUnitAjj1"},
    {"txtV", "CapV", "UnitV", "AnsCapV", "AnsUnitV"},
    {"txtThV", "CapThV", "UnitThV", "AnsCapThV", "AnsUnitThV"},
};

// Window geometry in twips. The questions are long: the windows are wider than the intermediate
// course's.
constexpr int kLeft = 6300, kTop = 4500;
constexpr int kWidth = 5400;

constexpr const char* kOmega = QT_TRANSLATE_NOOP("Kairo", "ただし、ω＝１０^4 rad/s とする。");
constexpr const char* kPrecision = QT_TRANSLATE_NOOP(
    "Kairo", "途中の計算は有効数字４桁以上で行い、答えは小数点以下２桁まで求めなさい。");

// The window: its question (before the precision sentence, when it asks for four significant
// figures along the way, and ω) over its check's boxes.
ExerciseTable exercise(const ExerciseWindow& window, const char* asks, bool precision) {
  const QString question =
      translated(asks) + (precision ? translated(kPrecision) : QString()) + translated(kOmega);
  return questionExercise(window, {.check = *course().checkOf(window.id),
                                   .names = kAnswerNames,
                                   .question = question,
                                   .first = window.id == Hardi});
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
