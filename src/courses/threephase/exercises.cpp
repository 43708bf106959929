// The nine exercise windows of the three-phase course, in the advanced course's shape: one long
// question over the check's answer boxes. A question naming the connection is set for the
// problem posed.
#include <QCoreApplication>
#include <QLabel>
#include <QString>

#include "core/translate.h"
#include "courses/threephase/threephase.h"
#include "ui/exercise_form.h"
#include "ui/session.h"

namespace kairo::threephase {
namespace {

using namespace screens;

// The controls beside each box; the answer labels are named by the checks.
constexpr AnswerNames kAnswerNames[] = {
    {"txtZ", "CapZ", "UnitZ", "AnsCapZ", "AnsUnitZ"},
    {"txtVp", "CapVp", "UnitVp", "AnsCapVp", "AnsUnitVp"},
    {"txtIp", "CapIp", "UnitIp", "AnsCapIp", "AnsUnitIp"},
    {"txtIL", "CapIL", "UnitIL", "AnsCapIL", "AnsUnitIL"},
    {"txtrr", "Caprr", "Unitrr", "AnsCaprr", "AnsUnitrr"},
    {"txtjj", "Capjj", "Unitjj", "AnsCapjj", "AnsUnitjj"},
    {"txtP", "CapP", "UnitP", "AnsCapP", "AnsUnitP"},
    {"txtQ", "CapQ", "UnitQ", "AnsCapQ", "AnsUnitQ"},
    {"txtS", "CapS", "UnitS", "AnsCapS", "AnsUnitS"},
    {"txtPF", "CapPF", "UnitPF", "AnsCapPF", "AnsUnitPF"},
    {"txtP1", "CapP1", "UnitP1", "AnsCapP1", "AnsUnitP1"},
    {"txtS1", "CapS1", "UnitS1", "AnsCapS1", "AnsUnitS1"},
};

constexpr const char* kGiven =
    QT_TRANSLATE_NOOP("Kairo", "ただし、ω＝１０^4 rad/s、√3＝1.732 とする。");
constexpr const char* kPrecision = QT_TRANSLATE_NOOP(
    "Kairo", "途中の計算は有効数字４桁以上で行い、答えは小数点以下２桁まで求めなさい。");
constexpr const char* kUnrounded = QT_TRANSLATE_NOOP(
    "Kairo", "前の問題で求めた値を使うときは、小数点以下２桁に丸める前の値を使いなさい。");

// Which connection a question names in its "%1": the load's own, or the other one.
enum class Names { Nothing, Connection, OtherConnection };

struct Question {
  ScreenId id;
  const char* text;  // before the sentences that follow it
  bool unrounded;    // earlier answers are used unrounded
  bool precision;    // four significant figures along the way
  Names names;
};

constexpr const char* kPhaseQuestion = QT_TRANSLATE_NOOP(
    "Kairo",
    "線間電圧 V（実効値）の対称三相交流電源に、図の回路を１相分とする%1の平衡三相負荷が"
    "接続されている。１相のインピーダンスの大きさ |Z| [Ω]、負荷の相電圧 Vp [V]、"
    "負荷の相電流 Ip [A]、線電流 IL [A] を求めなさい。");
constexpr const char* kPowerQuestion =
    QT_TRANSLATE_NOOP("Kairo",
                      "三相負荷全体の有効電力 P [W]、無効電力 Q [var]、皮相電力 S [V·A] と力率 [%] "
                      "を求めなさい。Q は遅れ（誘導性）を正、進み（容量性）を負とする。");
constexpr const char* kReconnectQuestion =
    QT_TRANSLATE_NOOP("Kairo",
                      "同じ電源のまま、同じ負荷を%1につなぎかえた。このときの線電流 IL′ [A] と"
                      "三相負荷全体の有効電力 P′ [W] を求めなさい。");

constexpr Question kQuestions[] = {
    {Sani, kPhaseQuestion, false, true, Names::Connection},
    {Sani2, kPhaseQuestion, false, true, Names::Connection},
    {SaniChoku,
     QT_TRANSLATE_NOOP("Kairo",
                       "１相のインピーダンス Z（図の１相分の回路）を Z＝R＋jX "
                       "の形で求めなさい。答えは小数点以下２桁まで求めなさい。"),
     false, false, Names::Nothing},
    {SanP, kPowerQuestion, true, true, Names::Nothing},
    {SanP2, kPowerQuestion, true, true, Names::Nothing},
    {SanPS,
     QT_TRANSLATE_NOOP("Kairo", "１相分の有効電力 P1 [W] と皮相電力 S1 [V·A] を求めなさい。"),
     false, true, Names::Nothing},
    {SanT, kReconnectQuestion, true, true, Names::OtherConnection},
    {SanT2, kReconnectQuestion, true, true, Names::OtherConnection},
    {SanTChoku,
     QT_TRANSLATE_NOOP("Kairo",
                       "つなぎかえた後の負荷の相電圧 Vp′ [V] と相電流 Ip′ [A] を求めなさい。"),
     false, true, Names::Nothing},
};

const Question& questionOf(ScreenId id) {
  for (const Question& question : kQuestions)
    if (question.id == id) return question;
  Q_UNREACHABLE();
  return kQuestions[0];
}

// The question in the language shown, its sentences put together, naming the load in Δ or in Y
// where it names a connection (the other one where it asks about the re-connection).
QString questionText(const Question& question, bool delta) {
  QString text = translated(question.text);
  if (question.names != Names::Nothing)
    text = text.arg((delta != (question.names == Names::OtherConnection))
                        ? QCoreApplication::translate("Kairo", "Δ結線")
                        : QCoreApplication::translate("Kairo", "Y結線"));
  return text + (question.unrounded ? translated(kUnrounded) : QString()) +
         (question.precision ? translated(kPrecision) : QString()) + translated(kGiven);
}

// Window geometry in twips: the questions are long, so the windows are wide.
constexpr int kLeft = 6300, kTop = 4500;
constexpr int kWidth = 5400;

// The window: its question over its check's boxes, sized for whichever connection it names so
// that it fits every problem the window is kept for; it is set for the problem posed as the
// window opens.
ExerciseTable exercise(const ExerciseWindow& window) {
  const Question& asked = questionOf(window.id);
  return questionExercise(
      window,
      {.check = *course().checkOf(window.id),
       .names = kAnswerNames,
       .question = questionText(asked, false),
       .otherWording = asked.names == Names::Nothing ? QString() : questionText(asked, true),
       .first = window.id == Sani});
}

// Window: name, caption, desktop position of the client area, client size.
constexpr ExerciseWindow kExercises[] = {
    {Sani, QT_TRANSLATE_NOOP("Kairo", "問題１"), kLeft, kTop, kWidth, kFitContents, exercise},
    {Sani2, QT_TRANSLATE_NOOP("Kairo", "問題１"), kLeft, kTop, kWidth, kFitContents, exercise},
    {SaniChoku, QT_TRANSLATE_NOOP("Kairo", "問題１"), kLeft, kTop, kWidth, kFitContents, exercise},
    {SanP, QT_TRANSLATE_NOOP("Kairo", "問題２"), kLeft, kTop, kWidth, kFitContents, exercise},
    {SanP2, QT_TRANSLATE_NOOP("Kairo", "問題２"), kLeft, kTop, kWidth, kFitContents, exercise},
    {SanPS, QT_TRANSLATE_NOOP("Kairo", "問題２"), kLeft, kTop, kWidth, kFitContents, exercise},
    {SanT, QT_TRANSLATE_NOOP("Kairo", "問題３"), kLeft, kTop, kWidth, kFitContents, exercise},
    {SanT2, QT_TRANSLATE_NOOP("Kairo", "問題３"), kLeft, kTop, kWidth, kFitContents, exercise},
    {SanTChoku, QT_TRANSLATE_NOOP("Kairo", "問題３"), kLeft, kTop, kWidth, kFitContents, exercise},
};

}  // namespace

QWidget* createExercise(Session& app, ScreenId id) {
  QWidget* form = buildExercise(kExercises, id);
  if (!form) return nullptr;
  const Question& question = questionOf(id);
  if (question.names == Names::Nothing) return form;
  // The question names the connection of the problem on the drawing, which changes with each
  // problem while the window stays.
  const auto name = [&app, form, &question] {
    if (auto* label = findControl<QLabel>(form, QStringLiteral("Label9")))
      label->setText(questionText(question, isDelta(app.state())));
  };
  name();
  QObject::connect(&app, &Session::problemBegun, form, name);
  return form;
}

}  // namespace kairo::threephase
