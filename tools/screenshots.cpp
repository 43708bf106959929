// Writes a PNG of every window of the program, rendered offscreen, into <folder>/ja/ and
// <folder>/en/ (the folder given as the first argument), once in each language. Everything comes
// from the list of courses:
//   <window>.png                   the program's own windows as first shown, and every window of
//                                  each course over a problem of that course
//   SetForm-<key>-<code>.png       the drawing screen with each example problem of a course (a
//                                  problem its "start" poses when it lists none)
//   SetForm-<key>-smallest.png, SetForm-<key>-largest.png
//                                  the first of them at the drawing screen's smallest size, and
//                                  maximised on a full-HD screen
//   解き方-<key>-<code>.png         the worked solution of that problem, every stage earned
//   SetForm-<key>-<window>[-<button>].png
//                                  what each drawing route of a course draws, over its first
//                                  problem
//   記録-month.png                 the learning record after a month of every course
//   StartF-code-refused.png        the start screen saying why a code was refused
// The README's pictures in docs/ are copies of some of them.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/language.h"
#include "core/check.h"
#include "core/expected.h"
#include "courses/courses.h"
#include "record/record.h"
#include "ui/code_panel.h"

namespace {

using kairo::Application;
using kairo::CourseDefinition;
using kairo::ScreenId;
namespace screens = kairo::screens;

bool save(QWidget* window, const QString& path) {
  window->show();
  QApplication::processEvents();
  const bool ok = window->grab().save(path);
  if (!ok) qWarning("could not write %s", qUtf8Printable(path));
  return ok;
}

bool save(Application& app, ScreenId id, const QString& folder, const QString& name) {
  return save(app.screens().form(id), folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void press(Application& app, ScreenId id, const char* button) {
  if (auto* b = app.screens().form(id)->findChild<QAbstractButton*>(QString::fromUtf8(button)))
    b->click();
}

void type(Application& app, ScreenId id, const char* box, const QString& text) {
  if (auto* edit = app.screens().form(id)->findChild<QLineEdit*>(QString::fromUtf8(box)))
    edit->setText(text);
}

void replay(Application& app, const QString& code) {
  app.start();
  type(app, screens::StartF, "passtxt", code);
  press(app, screens::StartF, "Command5");
}

// The course's example codes; one empty code (its "start") when it lists none.
QStringList examplesOf(const CourseDefinition& course) {
  const QStringList codes =
      QString::fromUtf8(course.examples).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  return codes.isEmpty() ? QStringList{QString()} : codes;
}

// Poses a problem of `course`: `code` replayed from the start screen, or with no code the one
// the course's "start" poses. Returns the code on the drawing screen; empty when the problem on
// the drawing is not the course's.
QString pose(Application& app, const CourseDefinition& course, const QString& code) {
  if (code.isEmpty()) {
    app.start();
    app.startCourse(course);
    press(app, course.firstExercise, "cmdSuuti");
  } else {
    replay(app, code);
  }
  if (app.course() != &course) {
    qWarning("%s poses no problem of the course %s", qUtf8Printable(code), course.key);
    return {};
  }
  return kairo::shownCircuitCode(app);
}

// The state as a student who answered every question of the course leaves it: each check's
// values computed, every stage of the worked solution earned.
void answerEverything(Application& app, const CourseDefinition& course) {
  kairo::ExerciseState s = app.state();
  for (const kairo::CheckSpec& check : course.checks) {
    kairo::ExerciseState computed = s;
    if (kairo::computeExpected(computed, check.computation)) s = computed;
  }
  s.solvedStages = ~0u;
  app.setState(s);
}

// Every picture of one course; the codes of the problems it posed go to `posed`.
bool writeCourse(const QString& folder, const CourseDefinition& course, QStringList& posed) {
  const QString key = QString::fromUtf8(course.key);
  bool ok = true;
  for (const QString& example : examplesOf(course)) {
    Application app;
    const QString code = pose(app, course, example);
    if (code.isEmpty()) {
      ok = false;
      continue;
    }
    posed << code;
    ok = save(app, screens::SetForm, folder, QStringLiteral("SetForm-%1-%2").arg(key, code)) && ok;
    answerEverything(app, course);
    ok = save(app, screens::Tokikata, folder, QStringLiteral("解き方-%1-%2").arg(key, code)) && ok;
  }
  if (posed.isEmpty()) return false;
  {
    Application app;
    pose(app, course, posed.first());
    // The drawing at the drawing screen's smallest size and maximised on a full-HD screen.
    QWidget* drawing = app.screens().form(screens::SetForm);
    const QSize usual = drawing->size();
    for (const auto& [size, name] :
         {std::pair{drawing->minimumSize(), "smallest"}, std::pair{QSize(1920, 1050), "largest"}}) {
      drawing->resize(size);
      ok = save(app, screens::SetForm, folder,
                QStringLiteral("SetForm-%1-%2").arg(key, QLatin1String(name))) &&
           ok;
    }
    drawing->resize(usual);
    answerEverything(app, course);
    for (ScreenId id : course.windows) {
      app.open(id);
      ok = save(app, id, folder, kairo::ScreenRegistry::name(id)) && ok;
      app.hide(id);
    }
  }
  for (const kairo::Route& route : course.routes) {
    const auto draws = [](const kairo::RouteStep& step) {
      return step.op == kairo::RouteStep::Op::Draw;
    };
    if (std::none_of(route.steps.begin(), route.steps.end(), draws)) continue;
    Application app;
    pose(app, course, posed.first());
    answerEverything(app, course);
    app.run(route.steps);
    QString name =
        QStringLiteral("SetForm-%1-%2").arg(key, kairo::ScreenRegistry::name(route.window));
    if (route.button) name += QLatin1Char('-') + QString::fromUtf8(route.button);
    ok = save(app, screens::SetForm, folder, name) && ok;
  }
  return ok;
}

// The codes each course posed, in the order of the list.
using Posed = std::vector<std::pair<const CourseDefinition*, QStringList>>;

// A month of made-up history, one to six problems a day with the usual mix of outcomes, written
// through the record as the program writes it: a fixture, never the student's own file. Each
// course's problems are the ones it posed, checked in its exercise windows.
std::unique_ptr<kairo::Record> monthOfHistory(const QString& folder, const Posed& posed) {
  struct Course {
    QString key;
    QStringList codes, windows;
  };
  std::vector<Course> courses;
  for (const auto& [course, codes] : posed) {
    Course c{QString::fromUtf8(course->key), codes, {}};
    for (const kairo::CheckSpec& check : course->checks)
      c.windows << kairo::ScreenRegistry::name(check.screen);
    if (!c.codes.isEmpty() && !c.windows.isEmpty()) courses.push_back(c);
  }
  QDateTime now = QDateTime(QDate::currentDate().addDays(-29), QTime(16, 0));
  kairo::Record::Options options;
  options.clock = [&now] { return now; };
  std::unique_ptr<kairo::Record> record = kairo::Record::open(folder, options);
  unsigned seed = 12345;
  const auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  const unsigned count = unsigned(courses.size());
  for (int day = 0; day < 30 && count > 0; ++day) {
    now = QDateTime(QDate::currentDate().addDays(day - 29), QTime(16, 0));
    const unsigned problems = day % 7 == 3 ? 0 : 1 + next(6);
    for (unsigned k = 0; k < problems; ++k) {
      // Later in the month the later courses, and fewer misses.
      const Course& c = courses[std::min(count - 1, unsigned(day) * count / 30 + next(2))];
      record->beginProblem(c.key, c.codes[qsizetype(next(unsigned(c.codes.size())))]);
      const unsigned misses = next(day < 15 ? 6 : 4);
      for (unsigned m = 0; m <= misses; ++m) {
        now = now.addSecs(40);
        record->check(
            c.windows[qsizetype(next(unsigned(std::min<qsizetype>(3, c.windows.size()))))],
            m == misses && misses < 4);
      }
      now = now.addSecs(60);
      using Outcome = kairo::Record::Outcome;
      record->endProblem(misses == 0   ? Outcome::Passed
                         : misses < 3  ? Outcome::Helped
                         : misses == 3 ? Outcome::Abandoned
                                       : Outcome::Failed);
    }
  }
  record->flush();
  // The window reads the record with today's clock.
  options.clock = nullptr;
  record.reset();
  return kairo::Record::open(folder);
}

bool writeScreens(const QString& folder) {
  QDir().mkpath(folder);
  bool ok = true;
  {
    Application app;
    for (ScreenId id : app.screens().all()) {
      if (app.courseOf(id)) continue;
      ok = save(app, id, folder, kairo::ScreenRegistry::name(id)) && ok;
      app.hide(id);
    }
  }
  Posed posed;
  for (const CourseDefinition* course : kairo::courses()) {
    posed.emplace_back(course, QStringList());
    ok = writeCourse(folder, *course, posed.back().second) && ok;
  }
  {
    QTemporaryDir history;
    Application app(monthOfHistory(history.path(), posed));
    app.start();
    // The record as a student finds it, opened; the window filled once its read's answer has
    // arrived (a read queued after it returns when it has been sent).
    app.record().flush();
    press(app, screens::StartF, "cmdRecord");
    app.record().summary();
    QApplication::processEvents();
    ok = save(app, screens::Kiroku, folder, QStringLiteral("記録-month")) && ok;
  }
  {
    Application app;
    replay(app, QStringLiteral("5x225532"));
    ok = save(app, screens::StartF, folder, QStringLiteral("StartF-code-refused")) && ok;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qtApp(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
  bool ok = true;
  for (const QString& code : kairo::languageCodes()) {
    // Every window is built anew for each language: the builder translates as it builds.
    QTranslator* translator = kairo::installTranslation(*kairo::languageOf(code));
    ok = writeScreens(folder + QLatin1Char('/') + code) && ok;
    if (translator) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }
  return ok ? 0 : 1;
}
