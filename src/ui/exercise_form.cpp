#include "ui/exercise_form.h"

#include <algorithm>

namespace kairo {
namespace {

constexpr const char* kCheckFace = QT_TRANSLATE_NOOP("Kairo", "解答チェック");
constexpr const char* kThreeChecks = QT_TRANSLATE_NOOP("Kairo", "解答チェックは三回行えます。");
constexpr const char* kThreeChecksThenAnswer = QT_TRANSLATE_NOOP(
    "Kairo", "解答チェックは三回行えます。三回目でも間違えますと答えを表示します。");
constexpr const char* kMissCaption = QT_TRANSLATE_NOOP("Kairo", "ミスした回数");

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

QWidget* buildExercise(std::span<const ExerciseWindow> windows, ScreenId id) {
  for (const ExerciseWindow& window : windows) {
    if (window.id != id) continue;
    const ExerciseTable table = window.layout(window);
    int height = window.height;
    if (height == kFitContents)
      for (const ControlRow& row : table.controls())
        if (!row.container) height = std::max(height, row.top + row.height + 120);
    return buildForm(FormSpec{id.utf8, window.caption, window.width, height, window.left,
                              window.top, Background::Default, table.controls()});
  }
  return nullptr;
}

}  // namespace kairo
