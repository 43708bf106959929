#pragma once

// How a course lays out an exercise window. A function of the course returns the window's
// ExerciseTable: the rows of its controls in the order they are built, written as the screen
// lists them (name, kind, text, left, top, width, height, container, tint, font), `question()`
// for the question and `footer()` for the foot every exercise has (the answer-check button, the
// verdict where it stands beside it, the sentence on the tries, the miss caption and count).
// Rows a course repeats (an answer row of caption, box and unit) come from a small helper of the
// course that adds them. The course lists its windows as ExerciseWindow rows (name, caption,
// place, size, that function), and its createExercise is buildExercise(list, id). Where the texts
// decide the layout (a question taking the lines it needs in the language shown), the function
// computes the places, adds the texts it put together with add(row, text), and the window's
// height is kFitContents.

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <deque>
#include <initializer_list>
#include <span>
#include <vector>

#include "core/check.h"
#include "core/screen_id.h"
#include "ui/form.h"

namespace kairo {

// What a course calls the controls of its exercises' foot, and the frame they stand in. The
// miss count is "Label6" in every course.
struct FooterNames {
  const char* frame;    // "Frame2"
  const char* button;   // the answer check: "cmdkaitou"
  const char* tries;    // the sentence on the tries: "Label78"
  const char* caption;  // "ミスした回数": "Label5"
};

struct TopLeft {
  int left = 0, top = 0;
};

// Where the foot stands in one window, in twips within the frame: the answer-check button
// (1335 × 375), the verdict beside it if it stands there, the sentence on the three tries (which
// says, when `showsAnswer`, that the third miss shows the answer), and the miss count under its
// caption.
struct CheckFooter {
  bool showsAnswer;
  TopLeft button;
  Rect verdict = {};  // none when it has no width
  Rect tries, caption, count;
  Tint verdictTint = Tint::Blue;
};

// The controls of one exercise window in the order they are built (the order of the answer
// boxes is the tab order).
class ExerciseTable {
 public:
  ExerciseTable() = default;
  // Moved, never copied: the rows point at the texts kept here.
  ExerciseTable(ExerciseTable&&) = default;
  ExerciseTable(const ExerciseTable&) = delete;
  ExerciseTable& add(std::initializer_list<ControlRow> rows);
  // A row whose text is put together as the window is built (already in the language shown):
  // the table keeps the text.
  ExerciseTable& add(ControlRow row, const QString& text);
  // The question, set in the one size of every question.
  ExerciseTable& question(const char* name, const char* text, Rect place, const char* frame);
  ExerciseTable& footer(const FooterNames& names, const CheckFooter& foot);
  std::span<const ControlRow> controls() const { return rows_; }

 private:
  std::vector<ControlRow> rows_;
  std::deque<QByteArray> texts_;  // a deque: the rows point into it as it grows
};

// Height of a window that takes the height of its contents: the lowest control of the window
// (not of a frame) and a margin of 120 twips below it.
inline constexpr int kFitContents = 0;

// An exercise window: object name, caption, desktop position and client size in twips, and its
// controls, laid out by a function of the course (which is given the window's row).
struct ExerciseWindow {
  ScreenId id;
  const char* caption;
  int left, top, width, height;
  ExerciseTable (*layout)(const ExerciseWindow& window);
};

// The controls beside an answer box where a window sets its check's answers two to a row: its
// caption ("|Z|=") and unit, and in the answer frame a caption and unit of their own beside the
// answer label the check names.
struct AnswerNames {
  const char *box, *caption, *unit, *labelCaption, *labelUnit;
};

// A window of one long question ("Label9", taking the lines its text needs in the language
// shown) in the frame "Frame2", the check's answer boxes two to a row, the foot, and where the
// check shows its answers the answer frame "Frame1". `question` is shown; the question's room
// also fits `otherWording` (another text the window may be set to later). The first window of
// a course carries the start button above the frame.
struct QuestionWindow {
  const CheckSpec& check;
  std::span<const AnswerNames> names;
  QString question;
  QString otherWording = {};
  bool first = false;
};
ExerciseTable questionExercise(const ExerciseWindow& window, const QuestionWindow& asked);

// Builds the window `id` of `windows` hidden; nullptr when it is none of them.
QWidget* buildExercise(std::span<const ExerciseWindow> windows, ScreenId id);

}  // namespace kairo
