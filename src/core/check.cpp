/*
 * Decides one press of an answer-check button as data: a copy of the state gets its expected
 * values computed, every box is read, and the press becomes a list of window effects. A refused
 * press returns the unchanged state. A wrong press raises the miss count, and first-attempt and
 * follow-up checks then part ways at the third miss. Callers apply the effects in order and use
 * finishesExercise to tell whether the exercise is over.
 */
#include "core/check.h"

#include <QCoreApplication>

#include "core/translate.h"

namespace kairo {
namespace {

using Effect = CheckOutcome::Effect;

// The leading `count` boxes compared with what they stand for; every box is read on every press,
// as the student expects all of them to count.
bool boxesMatch(const CheckSpec& check, const std::vector<double>& typed,
                const ExerciseState& state, std::size_t count) {
  bool all = true;
  for (std::size_t i = 0; i < count && i < check.boxes.size(); ++i) {
    const AnswerField& box = check.boxes[i];
    // The call stands before "&& all" so a mismatch does not short-circuit the boxes after it.
    all = boxAccepts(box, check.pattern, expectedField(state, box), typed[i]) && all;
  }
  return all;
}

// The student knows the whole answer of the stage now: its worked solution may be shown.
void unlock(const CheckSpec& check, ExerciseState& state) {
  // Each stage is one bit: unlocks 1 sets bit 0, unlocks 3 sets bit 2 (value 4).
  if (check.unlocks > 0) state.solvedStages |= 1u << (check.unlocks - 1);
}

void showAnswers(const CheckSpec& check, const ExerciseState& state, std::vector<Effect>& out) {
  for (const AnswerField& label : check.answers)
    out.push_back(
        CheckOutcome::SetText{QString::fromUtf8(label.control),
                              shownNumber(expectedField(state, label), check.answerPattern)});
}

}  // namespace

double expectedField(const ExerciseState& state, const AnswerField& field) {
  // A course quantity takes precedence; otherwise the field's value and part are looked up among
  // the computed expected values.
  return field.quantity ? field.quantity(state) : expectedPart(state, field.value, field.part);
}

QString boxName(const AnswerField& box) {
  const QString name = translated(box.name ? box.name : box.control);
  // A quantity is named as it is; a part of a complex value by its value and the part.
  if (box.quantity || (box.kind != BoxKind::Real && box.kind != BoxKind::Imaginary)) return name;
  return box.part == Part::Re ? QCoreApplication::translate("Kairo", "%1 の実部").arg(name)
                              : QCoreApplication::translate("Kairo", "%1 の虚部").arg(name);
}

std::optional<double> readBox(const AnswerField& box, QStringView typed) {
  return readAnswer(typed, box.kind, box.unit ? QString::fromUtf8(box.unit) : QString());
}

bool boxAccepts(const AnswerField& box, Pattern pattern, double expected, double typed) {
  return box.accepts ? box.accepts(expected, typed) : answerMatches(expected, pattern, typed);
}

std::optional<CheckOutcome> decideCheck(const CheckSpec& check, const QStringList& typed,
                                        const ExerciseState& state) {
  CheckOutcome outcome;
  outcome.state = state;
  ExerciseState& s = outcome.state;
  // With no answer to compute, the press yields nothing at all, not even effects.
  if (!computeExpected(s, check.computation)) return std::nullopt;
  std::vector<Effect>& out = outcome.effects;

  // Every box is read before anything is judged: a slip of the input method costs no try.
  std::vector<double> values;
  for (std::size_t i = 0; i < check.boxes.size(); ++i) {
    const AnswerField& box = check.boxes[i];
    const std::optional<double> value = readBox(
        box, qsizetype(i) < typed.size() ? QStringView(typed[qsizetype(i)]) : QStringView());
    if (!value) {
      outcome.refused = true;
      // The input state is restored, dropping the computed values, so the refusal spends no miss.
      outcome.state = state;
      out.push_back(CheckOutcome::SetText{
          QString::fromLatin1(kUnreadLabel),
          QCoreApplication::translate("Kairo", "%1が読めません。数字で入力してください。")
              .arg(boxName(box))});
      return outcome;
    }
    values.push_back(*value);
  }

  // Boxes are judged against s, the copy whose expected values were just computed.
  if (boxesMatch(check, values, s, check.boxes.size())) {
    outcome.correct = true;
    unlock(check, s);
    if (check.answerOnCorrect) showAnswers(check, s, out);
    if (check.hasVerdict)
      out.push_back(CheckOutcome::SetText{QStringLiteral("lblA"),
                                          QCoreApplication::translate("Kairo", "正解！！")});
    out.push_back(CheckOutcome::Hide{check.incorrect});
    out.push_back(CheckOutcome::Open{check.correct});
    return outcome;
  }

  // The count stops at the limit, so repeated misses cannot overflow it.
  if (s.missCount < ExerciseState::kMissCountLimit) ++s.missCount;
  out.push_back(CheckOutcome::SetText{QStringLiteral("Label6"), QString::number(s.missCount)});
  out.push_back(CheckOutcome::Open{check.incorrect});

  if (!check.followUp) {
    // On a first-attempt screen only the third miss leads anywhere beyond the incorrect screen.
    if (s.missCount != 3) return outcome;
    const bool firstCurrentRight =
        check.firstCurrentBoxes == 0 ||
        boxesMatch(check, values, s, std::size_t(check.firstCurrentBoxes));
    out.push_back(
        CheckOutcome::Open{firstCurrentRight ? check.selection : check.selectionOtherwise});
    out.push_back(CheckOutcome::Hide{check.incorrect});
    return outcome;
  }
  // A follow-up's third miss reveals the answers and the end screen; a fourth abandons the course.
  if (s.missCount == 3) {
    unlock(check, s);
    showAnswers(check, s, out);
    out.push_back(CheckOutcome::Open{check.end});
    out.push_back(CheckOutcome::Hide{check.incorrect});
    for (ScreenId id : check.hideAtThird) out.push_back(CheckOutcome::Hide{id});
  } else if (s.missCount == 4) {
    out.push_back(CheckOutcome::ReturnToStart{});
  }
  return outcome;
}

bool finishesExercise(const CheckSpec& check, const CheckOutcome& outcome) {
  // A follow-up counts as finished from its third miss on, even without a correct answer.
  return outcome.correct || (check.followUp && outcome.state.missCount >= 3);
}

}  // namespace kairo
