// The nine exercise windows of the three-phase course, each built from its check row: every box
// and answer label is named once, in checks.cpp.
#include <QCoreApplication>
#include <QLabel>
#include <QString>
#include <vector>

#include "core/translate.h"
#include "courses/threephase/threephase.h"
#include "ui/form.h"
#include "ui/session.h"

namespace kairo::threephase {
namespace {

using namespace screens;

constexpr const char* kGiven =
    QT_TRANSLATE_NOOP("Kairo", "ただし、ω＝１０^4 rad/s、√3＝1.732 とする。");
constexpr const char* kPrecision = QT_TRANSLATE_NOOP(
    "Kairo", "途中の計算は有効数字４桁以上で行い、答えは小数点以下２桁まで求めなさい。");
constexpr const char* kUnrounded = QT_TRANSLATE_NOOP(
    "Kairo", "前の問題で求めた値を使うときは、小数点以下２桁に丸める前の値を使いなさい。");

// Which connection a question names in its "%1": the load's own, or the other one.
enum class Names { Nothing, Connection, OtherConnection };

struct Exercise {
  ScreenId id;
  const char* caption;
  const char* question;  // before the sentences that follow it
  bool unrounded;        // earlier answers are used unrounded
  bool precision;        // four significant figures along the way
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

constexpr Exercise kExercises[] = {
    {Sani, QT_TRANSLATE_NOOP("Kairo", "問題１"), kPhaseQuestion, false, true, Names::Connection},
    {Sani2, QT_TRANSLATE_NOOP("Kairo", "問題１"), kPhaseQuestion, false, true, Names::Connection},
    {SaniChoku, QT_TRANSLATE_NOOP("Kairo", "問題１"),
     QT_TRANSLATE_NOOP("Kairo",
                       "１相のインピーダンス Z（図の１相分の回路）を Z＝R＋jX "
                       "の形で求めなさい。答えは小数点以下２桁まで求めなさい。"),
     false, false, Names::Nothing},
    {SanP, QT_TRANSLATE_NOOP("Kairo", "問題２"), kPowerQuestion, true, true, Names::Nothing},
    {SanP2, QT_TRANSLATE_NOOP("Kairo", "問題２"), kPowerQuestion, true, true, Names::Nothing},
    {SanPS, QT_TRANSLATE_NOOP("Kairo", "問題２"),
     QT_TRANSLATE_NOOP("Kairo", "１相分の有効電力 P1 [W] と皮相電力 S1 [V·A] を求めなさい。"),
     false, true, Names::Nothing},
    {SanT, QT_TRANSLATE_NOOP("Kairo", "問題３"), kReconnectQuestion, true, true,
     Names::OtherConnection},
    {SanT2, QT_TRANSLATE_NOOP("Kairo", "問題３"), kReconnectQuestion, true, true,
     Names::OtherConnection},
    {SanTChoku, QT_TRANSLATE_NOOP("Kairo", "問題３"),
     QT_TRANSLATE_NOOP("Kairo",
                       "つなぎかえた後の負荷の相電圧 Vp′ [V] と相電流 Ip′ [A] を求めなさい。"),
     false, true, Names::Nothing},
};

// The question in the language shown, for the problem of the state: its sentences put together,
// the connection named.
QString questionText(const Exercise& exercise, const ExerciseState& state) {
  QString question = translated(exercise.question);
  if (exercise.names != Names::Nothing) {
    const bool delta = isDelta(state) != (exercise.names == Names::OtherConnection);
    question = question.arg(delta ? QCoreApplication::translate("Kairo", "Δ結線")
                                  : QCoreApplication::translate("Kairo", "Y結線"));
  }
  return question + (exercise.unrounded ? translated(kUnrounded) : QString()) +
         (exercise.precision ? translated(kPrecision) : QString()) + translated(kGiven);
}

// Window geometry in twips: the questions are long, so the windows are wide and each question
// takes the lines its text needs.
constexpr int kWidth = 5400;
constexpr int kInner = kWidth - 480;  // frame contents
constexpr int kCell = kInner / 2;     // two answers side by side
constexpr int kRowStep = 400;
constexpr int kLinePitch = 204;  // 8.5 pt lines

// The lines the question takes at its font across the frame, and one to spare.
int questionHeight(const QString& text) {
  FitLabel probe(text);
  probe.setFont(screenFont(kQuestionFont));
  probe.setWordWrap(true);
  probe.setGeometry(0, 0, px(kInner), 1 << 14);
  const int lines = int(probe.shownLines().size()) + 1;
  return lines * kLinePitch + 60;
}

// Rows of one window, kept alive with their names and texts while the window is built.
class Layout {
 public:
  void add(const QByteArray& name, Kind kind, const QByteArray& text, int left, int top, int width,
           int height, const char* frame = nullptr, Tint tint = Tint::Default, FontSpec font = {}) {
    names_.push_back(name);
    texts_.push_back(text);
    rows_.push_back({nullptr, kind, nullptr, left, top, width, height, frame, tint, font});
  }
  // Answers two to a row: caption, box (or red answer label: `labels` in the boxes' order) and
  // unit.
  int answers(std::span<const AnswerField> boxes, std::span<const AnswerField> labels, int top,
              const char* frame) {
    const bool answerLabels = !labels.empty();
    int y = top;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const AnswerField& box = boxes[i];
      const QByteArray suffix = QByteArray(box.control).mid(3);
      const QByteArray prefix = answerLabels ? "Ans" : "";
      const int x = 120 + int(i % 2) * kCell;
      y = top + int(i / 2) * kRowStep;
      add(prefix + "Cap" + suffix, Kind::Label, translated(box.name).toUtf8() + "=", x, y, 660, 270,
          frame);
      add(answerLabels ? labels[i].control : box.control,
          answerLabels ? Kind::Label : Kind::TextBox, "", x + 680, y, 1000, 270, frame,
          answerLabels ? Tint::Red : Tint::Default);
      add(prefix + "Unit" + suffix, Kind::Label, box.unit, x + 1720, y, 600, 270, frame);
    }
    return y + kRowStep;
  }
  // The rows, pointing at the names and texts kept here (final once nothing is added).
  std::span<const ControlRow> finished() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      rows_[i].name = names_[i].constData();
      rows_[i].text = texts_[i].constData();
    }
    return rows_;
  }

 private:
  std::vector<QByteArray> names_, texts_;
  std::vector<ControlRow> rows_;
};

const CheckSpec& checkOf(ScreenId id) {
  for (const CheckSpec& check : checks())
    if (check.screen == id) return check;
  Q_UNREACHABLE();
  return checks().front();
}

QWidget* buildExercise(const Exercise& exercise, const ExerciseState& state) {
  const CheckSpec& check = checkOf(exercise.id);
  // The builder finds no translation of the question put together and shows it as it is.
  const QString question = questionText(exercise, state);
  Layout layout;
  int frameTop = 120;
  if (exercise.id == Sani) {
    layout.add("cmdSuuti", Kind::PictureButton, QT_TRANSLATE_NOOP("Kairo", "start"), 120, 120, 855,
               375);
    layout.add("Label10", Kind::Label,
               QT_TRANSLATE_NOOP(
                   "Kairo", "左のスタートボタンをクリックして開始すると，回路図が表示されます。"),
               1080, 120, kWidth - 1200, 420);
    frameTop = 660;
  }
  const int questionTop = 300;
  const int questionBottom = questionTop + questionHeight(question);
  layout.add("Label9", Kind::Label, question.toUtf8(), 120, questionTop, kInner,
             questionBottom - questionTop, "Frame2", Tint::Default, kQuestionFont);
  int y = layout.answers(check.boxes, {}, questionBottom + 120, "Frame2") + 80;
  layout.add("cmdkaitou", Kind::PictureButton, QT_TRANSLATE_NOOP("Kairo", "解答チェック"),
             kInner / 2 - 667 + 120, y, 1335, 375, "Frame2");
  layout.add("lblA", Kind::Label, "", kInner / 2 + 800 + 120, y, 1200, 375, "Frame2", Tint::Blue);
  y += 480;
  layout.add(
      "Label78", Kind::Label,
      check.followUp
          ? QT_TRANSLATE_NOOP(
                "Kairo", "解答チェックは三回行えます。三回目でも間違えますと答えを表示します。")
          : QT_TRANSLATE_NOOP("Kairo", "解答チェックは三回行えます。"),
      120, y, kInner, 480, "Frame2");
  y += 560;
  layout.add("Label5", Kind::Label, QT_TRANSLATE_NOOP("Kairo", "ミスした回数"), 120, y, 975, 255,
             "Frame2");
  layout.add("Label6", Kind::Label, "", 1200, y, 375, 255, "Frame2", Tint::Red);
  const int frameHeight = y + 375;

  std::vector<ControlRow> rows;
  rows.push_back(
      {"Frame2", Kind::Frame, exercise.caption, 120, frameTop, kWidth - 240, frameHeight});
  int height = frameTop + frameHeight + 120;
  const QByteArray answerCaption =
      QCoreApplication::translate("Kairo", "%1の答え").arg(translated(exercise.caption)).toUtf8();
  if (!check.answers.empty()) {
    const int bottom = layout.answers(check.boxes, check.answers, 300, "Frame1");
    rows.push_back(
        {"Frame1", Kind::Frame, answerCaption.constData(), 120, height, kWidth - 240, bottom + 60});
    height += bottom + 180;
  }
  for (const ControlRow& row : layout.finished()) rows.push_back(row);
  return buildForm(FormSpec{exercise.id.utf8, exercise.caption, kWidth, height, 6300, 4500,
                            Background::Default, rows});
}

}  // namespace

QWidget* createExercise(Session& app, ScreenId id) {
  for (const Exercise& exercise : kExercises) {
    if (exercise.id != id) continue;
    QWidget* form = buildExercise(exercise, app.state());
    // The question names the connection of the problem on the drawing, which changes with each
    // problem while the window stays.
    if (exercise.names != Names::Nothing)
      QObject::connect(&app, &Session::problemBegun, form, [&app, form, &exercise] {
        if (auto* label = findControl<QLabel>(form, QStringLiteral("Label9")))
          label->setText(questionText(exercise, app.state()));
      });
    return form;
  }
  return nullptr;
}

}  // namespace kairo::threephase
