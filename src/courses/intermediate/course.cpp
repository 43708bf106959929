// The intermediate course (NORMAL) as the program sees it.
#include "courses/intermediate/intermediate.h"

namespace kairo::intermediate {
namespace {

using namespace screens;

// The twenty-two screens of the course: the seven exercise windows first, then the four Seikai
// screens, the seven Fuseikai1 screens, the three Fuseikai2/Fuseikai3 screens, and NormalEND last.
constexpr ScreenId kWindows[] = {
    Normali,
    Normali2,
    NormaliHei,
    NormalAA,
    NormalAA2,
    NormalAA3,
    NormalAAHei,
    NormaliSeikai,
    NormaliHeiSeikai,
    NormalAAHeiSeikai,
    NormalAASeikai,
    NormaliFuseikai1,
    Normali2Fuseikai1,
    NormaliHeiFuseikai1,
    NormalAAFuseikai1,
    NormalAA2Fuseikai1,
    NormalAA3Fuseikai1,
    NormalAAHeiFuseikai1,
    NormaliFuseikai2,
    NormalAAFuseikai2,
    NormalAAFuseikai3,
    NormalEND,
};

QWidget* createWindow(Session& app, ScreenId id) {
  // Exercise ids are built from the exercise table. Any other id falls through to createResult,
  // which returns nullptr for an id that is in neither its result table nor NormalEND.
  if (QWidget* exercise = createExercise(id)) return exercise;
  return createResult(app, id);
}

// Every complete code with a capacitor or coil that no course claims by its class character.
bool claimsCircuit(const FinishStep& finish) {
  // True for every finish step that is not made of resistors alone, so a resistor-only circuit is
  // left unclaimed by this course.
  return !finish.allResistors();
}

}  // namespace

const CourseDefinition& course() {
  // A function-local static is built once, on the first call, and every later call returns the
  // same object, so references held by callers stay valid for the whole run.
  static const CourseDefinition definition{
      .key = "normal",
      .title = QT_TRANSLATE_NOOP("Kairo", "中級"),
      .button = {"Command2",
                 QT_TRANSLATE_NOOP("Kairo", "NORMAL"),
                 {0xffa9cdfa, 0xff3a7fe0, 0xff1b4c9e, 0xff0f2c60, 0xff0a2250},
                 2,
                 2760,
                 4920},
      .start = startSteps(),
      .firstExercise = Normali,
      .windows = kWindows,
      .createWindow = createWindow,
      .checks = checks(),
      .routes = routes(),
      .passed = NormalAASeikai,
      .problem = {.classes = u"2", .claimsCircuit = claimsCircuit, .generate = generate},
      .solution = solutionStages,
      .examples = "a1235472 52321832",
  };
  return definition;
}

}  // namespace kairo::intermediate
