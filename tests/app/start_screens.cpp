// The start screen, the explanation and placeholder screens, and the window lifetime rules,
// driven through the windows.
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "app/application.h"
#include "diagram/canvas.h"
#include "support/driver.h"
#include "support/test_main.h"
#include "ui/code_panel.h"

using kairo::Application;
using kairo::ScreenId;
namespace screens = kairo::screens;
using kairo::test::Driver;

class StartScreens : public QObject {
  Q_OBJECT

 private slots:
  void startShowsOnlyTheStartScreen() {
    Application app;
    Driver d(app);
    QVERIFY(!d.created(screens::StartF));
    app.start();
    QCOMPARE(d.visibleScreens(), QStringList{"StartF"});
    QWidget* start = d.form(screens::StartF);
    QCOMPARE(start->windowTitle(), QString("表紙"));
    // 9612 × 6432 twips: wide enough for the fourth course button
    QCOMPARE(start->size(), QSize(641, 429));
    QCOMPARE(d.control<QWidget>(screens::StartF, "Command5")->geometry(), QRect(352, 272, 89, 25));
    QCOMPARE(d.text(screens::StartF, "Label1"), QString("問題コード入力："));
    // Only the start screen exists: every other window waits for its first use.
    for (ScreenId id : app.screens().all())
      if (id != screens::StartF) QVERIFY(!d.created(id));
    const auto& s = app.state();
    QCOMPARE(s.missCount, 0);
    QCOMPARE(s.resistance1 + s.resistance2 + s.resistance3 + s.lcValue1 + s.kind1, 0);
    QCOMPARE(s.voltageE, 0.0);
    QVERIFY(s.unitText.isEmpty());
  }

  // Launches seed the generator from the clock, so two of them pose different problems; --seed N
  // poses the same ones every time. A seed that is no whole number of 32 bits is an error.
  void seedOfALaunch() {
    const auto firstProblems = [](QStringList arguments) {
      QString error;
      const std::optional<std::uint32_t> seed = kairo::takeSeed(arguments, &error);
      Application app;
      app.random() = kairo::Random(*seed);
      Driver d(app);
      app.start();
      const kairo::CourseDefinition& course = *app.courses()[1];
      d.start(course);
      QStringList codes;
      for (int k = 0; k < 3; ++k) {
        d.click(course.firstExercise, "cmdSuuti");
        codes << kairo::shownCircuitCode(app);
      }
      return codes + arguments;
    };
    QCOMPARE(firstProblems({"--seed", "7", "-style"}), firstProblems({"--seed=7", "-style"}));
    QVERIFY(firstProblems({}) != firstProblems({}));
    for (const char* wrong : {"-1", "4294967296", "x", "+3", ""}) {
      QStringList arguments{"--seed", wrong};
      QString error;
      QVERIFY(!kairo::takeSeed(arguments, &error));
      QVERIFY(!error.isEmpty());
    }
  }

  void lifetimeRules() {
    Application app;
    Driver d(app);
    // Only the drawing screen runs code on creation, and it is made first when a window it owns
    // is.
    QCOMPARE(app.state().originX, 0);
    d.form(screens::Setsumei);
    QCOMPARE(app.state().originX, 0);
    // Clearing a box of a never-shown window creates it hidden; showing it later shows the box
    // as cleared, and the window is the same instance.
    const kairo::CheckSpec& check =
        *std::find_if(app.courses()[0]->checks.begin(), app.courses()[0]->checks.end(),
                      [](const kairo::CheckSpec& c) { return c.boxes.size() >= 2; });
    const ScreenId exercise = check.screen;
    const char *box1 = check.boxes[0].control, *box2 = check.boxes[1].control;
    app.setText(exercise, box1, "12");
    QVERIFY(d.created(screens::SetForm));
    QCOMPARE(app.state().originX, 1000);
    QWidget* first = d.form(exercise);
    QVERIFY(d.created(exercise));
    QVERIFY(!d.visible(exercise));
    app.clear(exercise, {box1});
    app.open(exercise);
    QVERIFY(d.visible(exercise));
    QCOMPARE(d.form(exercise), first);
    QCOMPARE(d.text(exercise, box1), QString());
    // Hiding keeps contents.
    app.setText(exercise, box2, "0.5");
    app.hide(exercise);
    app.open(exercise);
    QCOMPARE(d.text(exercise, box2), QString("0.5"));
    // Hiding a never-created window creates it, hidden.
    const ScreenId unused = app.courses()[1]->windows.back();
    app.hide(unused);
    QVERIFY(d.created(unused));
    QVERIFY(!d.visible(unused));
    QCOMPARE(app.state().branch3X, 3000);
  }

  void explanationOpensOnceBesideTheStartScreen() {
    Application app;
    Driver d(app);
    app.start();
    d.click(screens::StartF, "Command1");
    QWidget* explanation = d.form(screens::Setsumei);
    d.click(screens::StartF, "Command1");
    QCOMPARE(d.form(screens::Setsumei), explanation);
    QCOMPARE(d.visibleScreens(), (QStringList{"StartF", "説明"}));
    QCOMPARE(explanation->windowTitle(), QString("説明"));
    d.click(screens::Setsumei, "Command1");
    QCOMPARE(d.visibleScreens(), QStringList{"StartF"});
  }

  void exitHidesEverythingAndEndsTheProgram() {
    Application app;
    Driver d(app);
    QSignalSpy quit(&app, &Application::quitRequested);
    app.start();
    d.click(screens::StartF, "Command1");
    app.open(screens::SetForm);
    app.open(app.courses()[0]->passed);
    d.click(screens::StartF, "Command6");
    QVERIFY(d.visibleScreens().isEmpty());
    QCOMPARE(quit.count(), 1);
    // Leaving creates no window that was never used.
    QVERIFY(!d.created(app.courses()[1]->windows.back()));
  }
};

KAIRO_TEST_CASE(StartScreens)
#include "start_screens.moc"
