/*
 * Lays out exercise windows as rows of controls and builds them. ExerciseTable collects rows and
 * keeps any text composed at build time for them to point at; question() and footer() add the rows
 * exercises share. questionExercise places the question, the two-column answers, the foot and the
 * answer frame in twips from the question's measured height, and buildExercise runs a window's
 * layout and hands the rows to buildForm.
 */
#include "ui/exercise_form.h"

#include <QCoreApplication>
#include <algorithm>

#include "core/translate.h"

namespace kairo {
namespace {

constexpr const char* kCheckFace = QT_TRANSLATE_NOOP("Kairo", "解答チェック");
constexpr const char* kThreeChecks = QT_TRANSLATE_NOOP("Kairo", "解答チェックは三回行えます。");
constexpr const char* kThreeChecksThenAnswer = QT_TRANSLATE_NOOP(
    "Kairo", "解答チェックは三回行えます。三回目でも間違えますと答えを表示します。");
constexpr const char* kMissCaption = QT_TRANSLATE_NOOP("Kairo", "ミスした回数");

// The long-question windows in twips: the frame's contents, answers two to a row.
constexpr int kRowStep = 400;
constexpr int kLinePitch = 204;  // 8.5 pt lines

// The lines the question takes at its font across `width`, in whatever language, and one to
// spare.
int questionHeight(const QString& text, int width) {
  // The probe is 16384 pixels tall so fitting never shrinks its font for height: lines are counted
  // at the question's own size. Three lines give (3 + 1) × 204 + 60 = 876 twips.
  FitLabel probe(text);
  probe.setFont(screenFont(kQuestionFont));
  probe.setWordWrap(true);
  probe.setGeometry(0, 0, px(width), 1 << 14);
  const int lines = int(probe.shownLines().size()) + 1;
  return lines * kLinePitch + 60;
}

// How far answers two to a row reach down.
int answersHeight(std::size_t count) {
  // Three answers take two rows, 800 twips; none take nothing.
  return int((count + 1) / 2) * kRowStep;
}

const AnswerNames& namesOf(std::span<const AnswerNames> names, const char* box) {
  // Every box of the check needs a row in `names`, found by its control name.
  for (const AnswerNames& n : names)
    if (qstrcmp(n.box, box) == 0) return n;
  Q_UNREACHABLE();
  return names.front();
}

// The check's answers two to a row from `top`, `cell` apart: caption, box (or in the answer
// frame its red answer label) and unit.
void addAnswers(ExerciseTable& t, const QuestionWindow& asked, bool labels, int top, int cell,
                const char* frame) {
  const CheckSpec& check = asked.check;
  for (std::size_t i = 0; i < check.boxes.size(); ++i) {
    const AnswerField& box = check.boxes[i];
    const AnswerNames& names = namesOf(asked.names, box.control);
    // Answer i goes in column i % 2 and row i / 2: with top 1296, answer 3 stands at 120 + cell,
    // 1696. In the answer frame the label shown is check.answers[i], so answers are listed in the
    // order of the boxes.
    const int x = 120 + int(i % 2) * cell;
    const int y = top + int(i / 2) * kRowStep;
    t.add(
        {labels ? names.labelCaption : names.caption, Kind::Label, nullptr, x, y, 660, 270, frame},
        translated(box.name) + u'=');
    t.add({
        {labels ? check.answers[i].control : box.control, labels ? Kind::Label : Kind::TextBox, "",
         x + 680, y, 1000, 270, frame, labels ? Tint::Red : Tint::Default},
        {labels ? names.labelUnit : names.unit, Kind::Label, box.unit, x + 1720, y, 600, 270,
         frame},
    });
  }
}

constexpr FooterNames kQuestionFoot{"Frame2", "cmdkaitou", "Label78", "Label5"};

}  // namespace

ExerciseTable& ExerciseTable::add(std::initializer_list<ControlRow> rows) {
  // One row at a time: GCC 12 misreads a range insert from a short list as an overflow.
  for (const ControlRow& row : rows) rows_.push_back(row);
  return *this;
}

ExerciseTable& ExerciseTable::add(ControlRow row, const QString& text) {
  row.text = texts_.emplace_back(text.toUtf8()).constData();
  rows_.push_back(row);
  return *this;
}

ExerciseTable& ExerciseTable::question(const char* name, const char* text, Rect place,
                                       const char* frame) {
  return add({{name, Kind::Label, text, place.left, place.top, place.width, place.height, frame,
               Tint::Default, kQuestionFont}});
}

ExerciseTable& ExerciseTable::footer(const FooterNames& names, const CheckFooter& foot) {
  const char* frame = names.frame;
  add({{names.button, Kind::PictureButton, kCheckFace, foot.button.left, foot.button.top, 1335, 375,
        frame}});
  const Rect v = foot.verdict;
  if (v.width > 0)
    add({{"lblA", Kind::Label, "", v.left, v.top, v.width, v.height, frame, foot.verdictTint}});
  const Rect t = foot.tries, c = foot.caption, n = foot.count;
  return add({
      {names.tries, Kind::Label, foot.showsAnswer ? kThreeChecksThenAnswer : kThreeChecks, t.left,
       t.top, t.width, t.height, frame},
      {names.caption, Kind::Label, kMissCaption, c.left, c.top, c.width, c.height, frame},
      {"Label6", Kind::Label, "", n.left, n.top, n.width, n.height, frame, Tint::Red},
  });
}

ExerciseTable questionExercise(const ExerciseWindow& window, const QuestionWindow& asked) {
  const CheckSpec& check = asked.check;
  // A first window with three answers and a question taking 876 twips: the frame starts at 660,
  // answers at 1296, the foot at 1296 + 800 + 80 = 2176, the miss count at 3216, so the frame is
  // 3591 tall and the answer frame starts at 4371. Places inside a frame are relative to it.
  const int inner = window.width - 480;  // the frame's contents
  int room = questionHeight(asked.question, inner);
  // The room fits the taller wording, so setting the other text later needs no new layout.
  if (!asked.otherWording.isEmpty())
    room = std::max(room, questionHeight(asked.otherWording, inner));
  const int frameTop = asked.first ? 660 : 120;
  const int questionTop = 300, questionBottom = questionTop + room;
  const int answersTop = questionBottom + 120;
  const int footTop = answersTop + answersHeight(check.boxes.size()) + 80;
  const int missTop = footTop + 480 + 560;
  const int frameHeight = missTop + 375;
  const int answerFrameTop = frameTop + frameHeight + 120;

  ExerciseTable t;
  t.add({{"Frame2", Kind::Frame, window.caption, 120, frameTop, window.width - 240, frameHeight}});
  // Its title is composed here, already translated, so the table keeps it.
  if (!check.answers.empty())
    t.add({"Frame1", Kind::Frame, nullptr, 120, answerFrameTop, window.width - 240,
           300 + answersHeight(check.boxes.size()) + 60},
          QCoreApplication::translate("Kairo", "%1の答え").arg(translated(window.caption)));
  if (asked.first)
    t.add({
        {"cmdSuuti", Kind::PictureButton, QT_TRANSLATE_NOOP("Kairo", "start"), 120, 120, 855, 375},
        {"Label10", Kind::Label,
         QT_TRANSLATE_NOOP("Kairo",
                           "左のスタートボタンをクリックして開始すると，回路図が表示されます。"),
         1080, 120, window.width - 1200, 420},
    });
  // The builder finds no translation of a question put together and shows it as it is.
  t.add({"Label9", Kind::Label, nullptr, 120, questionTop, inner, room, "Frame2", Tint::Default,
         kQuestionFont},
        asked.question);
  addAnswers(t, asked, false, answersTop, inner / 2, "Frame2");
  // The button, 1335 wide, is centred on the middle of the contents; the miss caption and count
  // stand 560 below the sentence on the tries.
  t.footer(kQuestionFoot, {.showsAnswer = check.followUp,
                           .button = {inner / 2 - 667 + 120, footTop},
                           .verdict = {inner / 2 + 800 + 120, footTop, 1200, 375},
                           .tries = {120, footTop + 480, inner, 480},
                           .caption = {120, missTop, 975, 255},
                           .count = {1200, missTop, 375, 255}});
  if (!check.answers.empty()) addAnswers(t, asked, true, 300, inner / 2, "Frame1");
  return t;
}

QWidget* buildExercise(std::span<const ExerciseWindow> windows, ScreenId id) {
  for (const ExerciseWindow& window : windows) {
    if (window.id != id) continue;
    // The table lives until buildForm has read its rows, which point at the texts it keeps.
    const ExerciseTable table = window.layout(window);
    int height = window.height;
    // kFitContents is 0, so the height grows from nothing to the lowest control outside a frame
    // plus 120; frame rows are relative to their frame and do not count.
    if (height == kFitContents)
      for (const ControlRow& row : table.controls())
        if (!row.container) height = std::max(height, row.top + row.height + 120);
    return buildForm(FormSpec{id.utf8, window.caption, window.width, height, window.left,
                              window.top, Background::Default, table.controls()});
  }
  return nullptr;
}

}  // namespace kairo
