// The three-phase course (三相) as the program sees it.
#include "courses/threephase/threephase.h"
#include "ui/session.h"

namespace kairo::threephase {
namespace {

using namespace screens;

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
  if (QWidget* exercise = createExercise(app, id)) return exercise;
  return createResult(app, id);
}

void startProblem(Session& app) {
  app.beginProblem(course());
  generate(app.random(), app.state());
}

}  // namespace

const CourseDefinition& course() {
  static const CourseDefinition definition{
      .key = "threephase",
      .title = QT_TRANSLATE_NOOP("Kairo", "三相"),
      .startButton = "Command7",
      .start = startSteps(),
      .firstExercise = Sani,
      .startProblem = startProblem,
      .windows = kWindows,
      .createWindow = createWindow,
      .checks = checks(),
      .routes = routes(),
      .passed = SanTSeikai,
      .codeClass = QChar(u'4'),
      .strictClass = true,
      .refusesCode = refusesCode,
      .solution = solutionStages,
      // The figures stand below the three-phase circuit.
      .pictureBox = kFigureBox,
  };
  return definition;
}

}  // namespace kairo::threephase
