// The advanced course (HARD) as the program sees it.
#include "courses/advanced/advanced.h"

namespace kairo::advanced {
namespace {

using namespace screens;

// The course's windows: ten exercises, then six right-answer screens, fourteen miss screens and
// HardEND, 31 in all.
constexpr ScreenId kWindows[] = {
    Hardi,
    Hardi2,
    HardiChoku,
    HardP,
    HardP2,
    HardPS,
    HardAA,
    HardAA2,
    HardAA3,
    HardAAHei,
    HardiSeikai,
    HardiChokuSeikai,
    HardPSeikai,
    HardPSSeikai,
    HardAAHeiSeikai,
    HardAASeikai,
    HardiFuseikai1,
    Hardi2Fuseikai1,
    HardiChokuFuseikai1,
    HardPFuseikai1,
    HardP2Fuseikai1,
    HardPSFuseikai1,
    HardAAFuseikai1,
    HardAA2Fuseikai1,
    HardAA3Fuseikai1,
    HardAAHeiFuseikai1,
    HardiFuseikai2,
    HardPFuseikai2,
    HardAAFuseikai2,
    HardAAFuseikai3,
    HardEND,
};

// An id that createExercise does not build (null) falls through to createResult, which also
// receives the session.
QWidget* createWindow(Session& app, ScreenId id) {
  if (QWidget* exercise = createExercise(id)) return exercise;
  return createResult(app, id);
}

}  // namespace

const CourseDefinition& course() {
  // A function-local static, built once on the first call; checks(), routes() and startSteps() are
  // read at that moment, and each later call returns the same object. The generator draws its
  // class character from problem.classes[0].
  static const CourseDefinition definition{
      .key = "hard",
      .title = QT_TRANSLATE_NOOP("Kairo", "上級"),
      .button = {"Command4",
                 QT_TRANSLATE_NOOP("Kairo", "HARD"),
                 {0xffffa294, 0xffd4372b, 0xff861812, 0xff4a0906, 0xff3c0603},
                 3,
                 5160,
                 4920},
      .start = startSteps(),
      .firstExercise = Hardi,
      .windows = kWindows,
      .createWindow = createWindow,
      .checks = checks(),
      .routes = routes(),
      .passed = HardAASeikai,
      .problem = {.classes = u"3",
                  .strictClass = true,
                  .refusesCode = refusesCode,
                  .generate = generate},
      .solution = solutionStages,
      // The figures stand below the circuit.
      .pictureBox = kFigureBox,
      .examples = "a1235473",
  };
  return definition;
}

}  // namespace kairo::advanced
