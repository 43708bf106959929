#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "core/expected.h"
#include "core/number.h"
#include "core/screen_id.h"

namespace kairo {

// A value of the circuit an answer stands for, read from the state once the check's computation
// has run; and a rule that accepts a typed value for an expected value.
using Quantity = double (*)(const ExerciseState& state);
using Acceptance = bool (*)(double expected, double typed);

// An answer box (or answer label) and the expected part it stands for: a part of one of the
// circuit's complex values compared by the check's pattern, or a quantity of the course with its
// own rule of acceptance. A box also says how its text is read and how the student knows it.
struct AnswerField {
  const char* control;
  Expect value = Expect::ZTotal;
  Part part = Part::Re;
  Quantity quantity = nullptr;
  Acceptance accepts = nullptr;
  BoxKind kind = BoxKind::Magnitude;
  // What the window calls the value ("R", "I3", "∠I2", "力率"; marked for translation where it
  // is a word); a part of a complex value is named with its part ("I3 の虚部").
  const char* name = nullptr;
  const char* unit = nullptr;  // the unit shown after the box, which the box also takes
};
constexpr AnswerField quantityField(const char* control, Quantity quantity,
                                    Acceptance accepts = nullptr) {
  return {control, Expect::ZTotal, Part::Re, quantity, accepts};
}
// A box for a part of a complex value: the real part, or the imaginary part read with its "j".
constexpr AnswerField partBox(const char* control, Expect value, Part part, const char* name,
                              const char* unit) {
  return {control, value,   part,
          nullptr, nullptr, part == Part::Re ? BoxKind::Real : BoxKind::Imaginary,
          name,    unit};
}
// A box for a real value (a resistance, a current) that is the real part of its value.
constexpr AnswerField valueBox(const char* control, Expect value, const char* name,
                               const char* unit) {
  return {control, value, Part::Re, nullptr, nullptr, BoxKind::Magnitude, name, unit};
}

// The value a field stands for, in a state whose expected values are computed.
double expectedField(const ExerciseState& state, const AnswerField& field);

// The box as the student knows it: "R", "I3 の虚部", "∠I2".
QString boxName(const AnswerField& box);

// The typed text read as `box` reads it; nothing when it is not one of the box's numbers.
std::optional<double> readBox(const AnswerField& box, QStringView typed);

// Whether a value read from `box` is right for `expected`: the box's own rule, else the pattern.
bool boxAccepts(const AnswerField& box, Pattern pattern, double expected, double typed);

// One answer-check button: which boxes compare with which values and where each outcome leads.
struct CheckSpec {
  ScreenId screen;
  Computation computation;
  Pattern pattern;
  std::span<const AnswerField> boxes;
  ScreenId correct;
  ScreenId incorrect;
  // The button that runs the check.
  const char* button = "cmdkaitou";
  bool followUp = false;
  // The screen has the verdict label lblA ("正解！！" on a correct answer).
  bool hasVerdict = false;
  // First-attempt screens: the third miss opens `selection`; when `firstCurrentBoxes` > 0 it opens
  // `selection` only if those leading boxes (the first current) match, else `selectionOtherwise`.
  ScreenId selection = {};
  int firstCurrentBoxes = 0;
  ScreenId selectionOtherwise = {};
  // Follow-up screens: answer labels written at the third miss (and on a correct answer when
  // `answerOnCorrect`), the end screen and the further screens hidden at the third miss. The
  // fourth miss leaves the course for the start screen.
  std::span<const AnswerField> answers = {};
  Pattern answerPattern = Pattern::Zero2;
  bool answerOnCorrect = false;
  ScreenId end = {};
  std::span<const ScreenId> hideAtThird = {};
  // Answered right, or shown at a follow-up's third miss, this answer earns this stage of the
  // worked solution (1, 2, …; 0 none).
  int unlocks = 0;
  // What the question asks, as the learning record names it beside the window's caption
  // ("電流の大きさと位相"); its retries and reviews say the same.
  const char* asks = nullptr;
};

// What one press of an answer-check button does, decided without any window: the state after the
// press (the expected values computed, the miss count) and the effects on the windows in order.
struct CheckOutcome {
  struct SetText {  // a label of the exercise window
    QString control;
    QString text;
    bool operator==(const SetText&) const = default;
  };
  struct Open {
    ScreenId screen;
    bool operator==(const Open&) const = default;
  };
  struct Hide {
    ScreenId screen;
    bool operator==(const Hide&) const = default;
  };
  struct ReturnToStart {  // the course is abandoned: the start screen alone
    bool operator==(const ReturnToStart&) const = default;
  };
  using Effect = std::variant<SetText, Open, Hide, ReturnToStart>;

  bool correct = false;
  // A box could not be read: nothing was checked and no try was spent; the effects only say so
  // under the boxes (lblUnread).
  bool refused = false;
  ExerciseState state;
  std::vector<Effect> effects;
};

// The red line under the boxes of every exercise window that says which box was not read.
inline constexpr char kUnreadLabel[] = "lblUnread";

// Decides one press of `check` with the texts typed into its boxes (in box order) on the state.
// Nothing when the circuit has no answer to check against (no problem yet, cancelling
// reactances): the press then does nothing at all. A box that cannot be read refuses the press.
std::optional<CheckOutcome> decideCheck(const CheckSpec& check, const QStringList& typed,
                                        const ExerciseState& state);

// Whether the press leaves its exercise finished: answered right, or its answers shown (a
// follow-up's third miss, which also ends the course). A finished exercise takes no further check
// until it is posed again, so nothing can pass or fail it a second time.
bool finishesExercise(const CheckSpec& check, const CheckOutcome& outcome);

}  // namespace kairo
