/*
 * Applies one press of an answer check to the session, and clears an exercise for a new attempt.
 * runCheck reads the boxes in the order the check lists them, lets decideCheck judge them against
 * the current state, then stores the new state, applies the effects and marks the exercise
 * finished when the outcome ends it; resetExercise clears that mark, so runCheck takes presses
 * again.
 */
#include "ui/check_step.h"

#include "ui/session.h"

namespace kairo {

void runCheck(Session& session, const CheckSpec& check) {
  if (session.exerciseFinished(check.screen)) return;
  QStringList typed;
  for (const AnswerField& box : check.boxes)
    typed << session.text(check.screen, QString::fromUtf8(box.control));
  std::optional<CheckOutcome> outcome = decideCheck(check, typed, session.state());
  // No outcome changes nothing, not even the unread line.
  if (!outcome) return;
  // What an earlier press could not read is no longer the question.
  session.setText(check.screen, QString::fromLatin1(kUnreadLabel), QString());
  // A refused press was no check: nothing to record.
  if (!outcome->refused) session.noteCheck(check, *outcome);
  session.setState(std::move(outcome->state));
  // Effects run in the order the core gave them; any effect other than setting a text, opening or
  // hiding returns to the start screen.
  for (const CheckOutcome::Effect& effect : outcome->effects) {
    if (const auto* text = std::get_if<CheckOutcome::SetText>(&effect))
      session.setText(check.screen, text->control, text->text);
    else if (const auto* open = std::get_if<CheckOutcome::Open>(&effect))
      session.open(open->screen);
    else if (const auto* hide = std::get_if<CheckOutcome::Hide>(&effect))
      session.hide(hide->screen);
    else
      session.returnToStart();
  }
  if (finishesExercise(check, *outcome)) session.setExerciseFinished(check, true);
}

void resetExercise(Session& session, const CheckSpec& check) {
  for (const AnswerField& box : check.boxes)
    session.setText(check.screen, QString::fromUtf8(box.control), QString());
  for (const AnswerField& label : check.answers)
    session.setText(check.screen, QString::fromUtf8(label.control), QString());
  if (check.hasVerdict) session.setText(check.screen, QStringLiteral("lblA"), QString());
  session.setText(check.screen, QString::fromLatin1(kUnreadLabel), QString());
  session.setMissLabel(check.screen, 0);
  session.setExerciseFinished(check, false);
  session.focusFirstEmptyBox(check);
}

}  // namespace kairo
