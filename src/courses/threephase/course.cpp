// The three-phase course (三相) as the program sees it.
#include "courses/threephase/threephase.h"

namespace kairo::threephase {
namespace {

using namespace screens;

// Twenty-eight screens: the nine exercises, then six Seikai screens, nine Fuseikai1 screens, three
// Fuseikai2 screens, and SanEND last.
constexpr ScreenId kWindows[] = {
    Sani,          Sani2,           SaniChoku,
    SanP,          SanP2,           SanPS,
    SanT,          SanT2,           SanTChoku,
    SaniSeikai,    SaniChokuSeikai, SanPSeikai,
    SanPSSeikai,   SanTChokuSeikai, SanTSeikai,
    SaniFuseikai1, Sani2Fuseikai1,  SaniChokuFuseikai1,
    SanPFuseikai1, SanP2Fuseikai1,  SanPSFuseikai1,
    SanTFuseikai1, SanT2Fuseikai1,  SanTChokuFuseikai1,
    SaniFuseikai2, SanPFuseikai2,   SanTFuseikai2,
    SanEND,
};

QWidget* createWindow(Session& app, ScreenId id) {
  // Unlike in the intermediate course, the exercise factory here takes the session. Ids it does
  // not build fall through to createResult.
  if (QWidget* exercise = createExercise(app, id)) return exercise;
  return createResult(app, id);
}

}  // namespace

const CourseDefinition& course() {
  // Built once, on the first call, and shared afterwards. passed is SanTSeikai, the correct screen
  // of the third stage's first attempt and second chance. The problem hooks give decode and
  // refusesCode where the intermediate course gives claimsCircuit.
  static const CourseDefinition definition{
      .key = "threephase",
      .title = QT_TRANSLATE_NOOP("Kairo", "三相"),
      // Violet: a colour of its own beside EASY's green, NORMAL's blue and HARD's red.
      .button = {"Command7",
                 QT_TRANSLATE_NOOP("Kairo", "三相"),
                 {0xffdcc2f7, 0xff8b52d1, 0xff552a8f, 0xff311656, 0xff280f47},
                 4,
                 7560,
                 4920},
      .start = startSteps(),
      .firstExercise = Sani,
      .windows = kWindows,
      .createWindow = createWindow,
      .checks = checks(),
      .routes = routes(),
      .passed = SanTSeikai,
      .problem = {.classes = u"45",
                  .strictClass = true,
                  .decode = decode,
                  .refusesCode = refusesCode,
                  .generate = generate},
      .drawProblem = drawCircuit,
      .solution = solutionStages,
      // The figures stand below the three-phase circuit.
      .pictureBox = kFigureBox,
      .examples = "a1235474 a1235475 a3124354",
  };
  return definition;
}

}  // namespace kairo::threephase
