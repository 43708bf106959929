#pragma once

// The worked solutions of the courses of one circuit shape: circuits built as the generators
// write them, and the checks every worked solution of such a course meets.
#include <QStringList>
#include <optional>

#include "core/exercise_state.h"
#include "core/expected.h"
#include "core/number.h"
#include "core/solution.h"

namespace kairo::test {

// kinds: 1 resistor (Ω), 2 capacitor (µF), 3 coil (mH), written as the generators write them.
inline ExerciseState circuit(const QList<int>& kinds, const QList<int>& values, int volts) {
  ExerciseState s;
  for (int k = 1; k <= 3; ++k) {
    const int kind = kinds[k - 1], value = values[k - 1];
    s.kind(k) = kind;
    s.resistance(k) = kind == 1 ? value : 0;
    s.lcValue(k) = kind == 1 ? 0 : value;
    s.reactance(k) = kind == 1 ? 0.0 : kind == 2 ? capacitorReactance(value) : coilReactance(value);
  }
  s.voltageE = volts;
  return s;
}

inline QString allText(const Solution& solution) {
  QStringList lines;
  for (const auto* stage : {&solution.impedance, &solution.currents})
    for (const SolutionStep& step : stage->steps)
      lines << step.title << step.formula << step.substituted << step.result;
  return lines.join(u'\n');
}

// A course's worked solution: the whole, and its final answers alone.
struct WorkedSolutions {
  std::optional<Solution> (*worked)(const ExerciseState&);
  std::optional<SolutionAnswers> (*finals)(const ExerciseState&);
  bool complex;  // real and imaginary parts (else one real figure each)
};

// The answers worked by hand and some of the lines leading to them.
inline void verifyWorked(const WorkedSolutions& course, const ExerciseState& s,
                         const QStringList& answers, const QStringList& lines) {
  const auto solution = course.worked(s);
  QVERIFY(solution);
  const SolutionAnswers& a = solution->answers;
  const QStringList got{a.total.re,    a.total.im,    a.current1.re, a.current1.im,
                        a.current2.re, a.current2.im, a.current3.re, a.current3.im};
  QCOMPARE(got, answers);
  const QString text = allText(*solution);
  for (const QString& line : lines) QVERIFY2(text.contains(line), qPrintable(line + "\n" + text));
}

// Counts the circuits whose final figures the check would not accept, or (where `worked`) whose
// whole text shows another last figure; the first such figure in `first`.
struct FinalsSurvey {
  explicit FinalsSurvey(const WorkedSolutions& course) : course(course) {}

  WorkedSolutions course;
  int circuits = 0, mismatches = 0;
  QString first;

  static QString typedForm(QString text) { return text.replace(u'-', QChar(0x2212)); }

  void check(const ExerciseState& s, bool worked) {
    const auto answers = course.finals(s);
    const auto expected = solved(s);
    QCOMPARE(answers.has_value(), expected.has_value());
    if (!answers) return;
    ++circuits;
    const Pattern pattern = course.complex ? Pattern::Zero2 : Pattern::Hash2;
    const std::pair<FinalAnswer, Complex> finals[] = {{answers->total, expected->zTotal},
                                                      {answers->current1, expected->current1},
                                                      {answers->current2, expected->current2},
                                                      {answers->current3, expected->current3}};
    for (const auto& [answer, value] : finals)
      if (!answerMatches(value.re, pattern, answer.re) ||
          (course.complex ? !answerMatches(value.im, pattern, answer.im) : !answer.im.isEmpty()))
        if (mismatches++ == 0) first = answer.re + ' ' + answer.im;
    if (!worked) return;
    const QString result = course.worked(s)->currents.steps[2].result;
    const QString shown = course.complex ? "（実部 " + typedForm(answers->current3.re) + "、虚部 " +
                                               typedForm(answers->current3.im) + "）"
                                         : typedForm(answers->current3.re) + " A";
    if (!result.endsWith(shown) && mismatches++ == 0) first = result;
  }
};

}  // namespace kairo::test
