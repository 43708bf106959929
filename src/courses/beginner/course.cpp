// The beginner course (EASY) as the program sees it.
#include "courses/beginner/beginner.h"

namespace kairo::beginner {
namespace {

using namespace screens;

// Every window of the course, 22 in all: the seven exercise screens first, then the correct,
// incorrect and selection screens and EasyREND.
constexpr ScreenId kWindows[] = {
    EasyR1,          EasyR2,
    EasyRHei,        EasyA,
    EasyA2,          EasyA3,
    EasyAHei,        EasyRSeikai,
    EasyRHeiSeikai,  EasyAHeiSeikai,
    EasyASeikai,     EasyRFuseikai1,
    EasyR2Fuseikai1, EasyRHeiFuseikai1,
    EasyAFuseikai1,  EasyA2Fuseikai1,
    EasyA3Fuseikai1, EasyAHeiFuseikai1,
    EasyRFuseikai2,  EasyAFuseikai2,
    EasyAFuseikai3,  EasyREND,
};

// Scans the seven check rows: a screen with a row is built as an exercise, which needs no Session,
// and every other id goes to createResult, so a new exercise screen needs a check row first.
QWidget* createWindow(Session& app, ScreenId id) {
  for (const CheckSpec& check : checks())
    if (check.screen == id) return createExercise(id);
  return createResult(app, id);
}

// A complete code of three resistors is a beginner problem.
bool claimsCircuit(const FinishStep& finish) {
  return finish.allResistors();
}

}  // namespace

const CourseDefinition& course() {
  // A function-local static, built once on the first call and returned by reference, so the
  // pointer that courses() keeps stays valid for the whole run.
  static const CourseDefinition definition{
      .key = "easy",
      .title = QT_TRANSLATE_NOOP("Kairo", "初級"),
      .button = {"Command3",
                 QT_TRANSLATE_NOOP("Kairo", "EASY"),
                 {0xffb4f08c, 0xff46b43a, 0xff23761e, 0xff14480f, 0xff0d3a09},
                 1,
                 360,
                 4920},
      .start = startSteps(),
      .firstExercise = EasyR1,
      .windows = kWindows,
      .createWindow = createWindow,
      .checks = checks(),
      .routes = routes(),
      .passed = EasyASeikai,
      .problem = {.classes = u"1", .claimsCircuit = claimsCircuit, .generate = generate},
      .drawProblem = drawCircuit,
      .solution = solutionStages,
      .directCurrent = true,
      .examples = "51115361 2111a1a1",
  };
  return definition;
}

}  // namespace kairo::beginner
