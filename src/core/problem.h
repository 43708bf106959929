#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "core/circuit_code.h"
#include "core/exercise_state.h"

namespace kairo {

class Random;

// What a problem of one course is, as the course defines it: which codes are its own, how it
// reads one, why it turns one down, and how it draws one at random.
struct ProblemType {
  // The eighth characters of its codes, in order (u"1"; u"45" for a course owning two).
  const char16_t* classes = u"";
  // Whether a complete code carrying one of them is this course's whatever its circuit; a course
  // without takes the codes whose circuit it claims.
  bool strictClass = false;
  bool (*claimsCircuit)(const FinishStep& finish) = nullptr;
  // The code read as this course reads it over the state before: the plan, or nothing and why.
  std::optional<ReplayPlan> (*decode)(QStringView code, const ExerciseState& current,
                                      QString* why) = decodeCircuitCode;
  // Why a code it claims is no problem of it, with the state the code leaves; nothing when it is.
  std::optional<QString> (*refusesCode)(QStringView code, const ExerciseState& replayed) = nullptr;
  // A new problem at random: its circuit (and codeClass) written into the state, its code returned.
  QString (*generate)(Random& random, ExerciseState& state) = nullptr;

  // Whether `c` is one of its class characters.
  bool hasClass(char32_t c) const {
    for (const char16_t* p = classes; *p; ++p)
      if (char32_t(*p) == c) return true;
    return false;
  }
};

}  // namespace kairo
