// An exercise takes answers only while it is posed: finished (answered right, its answers shown,
// its course ended) it takes no check until it is posed again; posed, the keyboard starts in its
// first empty box.
#include <QTest>
#include <functional>

#include "courses/beginner/course_expect.h"
#include "support/test_main.h"

using namespace kairo;
using namespace kairo::test;
using namespace kairo::screens;
using easy::EasyCourse;

namespace {

// A wrong answer in every box, then the check (mouse and Enter both).
void wrongAnswer(Driver& d, const CheckSpec& check) {
  for (QLineEdit* box : d.boxes(check)) box->setText(QStringLiteral("123456"));
  QTest::mouseClick(d.checkButton(check), Qt::LeftButton);
  QTest::keyClick(d.boxes(check).last(), Qt::Key_Return);
}

}  // namespace

class PosedExercises : public QObject {
  Q_OBJECT

 private slots:
  // Every exercise still showing once it is finished refuses the check, by mouse or Enter: no
  // notice, no count, no selection, nothing passed twice.
  void finishedTakesNoCheck() {
    struct Way {
      const char* name;
      std::function<void(EasyCourse&)> drive;
      ScreenId finished;
    };
    const Way ways[] = {
        {"answered right", [](EasyCourse& d) { d.resistance(EasyR1, "70"); }, EasyR1},
        {"answers shown",
         [](EasyCourse& d) {
           for (int miss = 0; miss < 3; ++miss) d.resistance(EasyR1, "1");
           d.click(EasyRFuseikai2, "Command1");
           for (int miss = 0; miss < 3; ++miss) d.resistance(EasyR2, "1");
         },
         EasyR2},
        {"course ended",
         [](EasyCourse& d) {
           d.resistance(EasyR1, "70");
           d.click(EasyRSeikai, "Command1");
           d.currents(EasyA, ".71", ".48", ".24");
         },
         EasyA},
    };
    for (const Way& way : ways) {
      Application app;
      EasyCourse d(app);
      d.begin({50, 30, 60, 50});
      way.drive(d);
      const QStringList before = d.visibleScreens();
      int refused = 0;
      for (ScreenId id : app.screens().all()) {
        const CheckSpec* check = app.checkOf(id);
        if (!check || !d.visible(id)) continue;
        ++refused;
        const QString label = d.text(id, "Label6");
        QVERIFY2(!d.checkButton(*check)->isEnabled(), way.name);
        for (int press = 0; press < 3; ++press) wrongAnswer(d, *check);
        for (QLineEdit* box : d.boxes(*check)) QVERIFY2(box->isReadOnly(), way.name);
        QCOMPARE(d.text(id, "Label6"), label);
        QCOMPARE(d.visibleScreens(), before);
      }
      QVERIFY2(d.visible(way.finished) && refused > 0, way.name);
    }
  }

  // However a question window opens, the keyboard is in its first empty box, wherever it was left
  // at the window's last showing.
  void focusInTheFirstEmptyBox() {
    struct Way {
      const char* name;
      std::function<void(EasyCourse&)> open;
      ScreenId window;
      const char* box;
    };
    const Way ways[] = {
        {"NEXT",
         [](EasyCourse& d) {
           d.begin({50, 30, 60, 50});
           d.resistance(EasyR1, "70");
           d.click(EasyRSeikai, "Command1");
         },
         EasyA, "txtArr1"},
        {"戻る",
         [](EasyCourse& d) {
           d.begin({50, 30, 60, 50});
           d.type(EasyR1, "txtZR", "1");
           d.click(EasyR1, "cmdKaitou");
           d.click(EasyRFuseikai1, "Command1");
         },
         EasyR1, "txtZR"},
        {"retry",
         [](EasyCourse& d) {
           d.begin({50, 30, 60, 50});
           d.resistance(EasyR1, "70");
           d.click(EasyRSeikai, "Command1");
           for (int miss = 0; miss < 3; ++miss) d.currents(EasyA, "1", "1", "1");
           d.click(EasyAFuseikai3, "Command1");
         },
         EasyA2, "txtArr1"},
    };
    for (const Way& way : ways) {
      Application app;
      EasyCourse d(app);
      app.start();
      verifyFocusOnOpening(d, way.name, way.window, way.box, [&] { way.open(d); });
    }
  }

  // Enter and the keypad's Enter press a focused button, plain or picture, as Space does.
  void enterPressesTheButton() {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      Application app;
      Driver d(app);
      app.start();
      d.type(StartF, "passtxt", "a1235472");
      QTest::keyClick(d.control<QAbstractButton>(StartF, "Command5"), key);
      QVERIFY(app.course() && d.visible(app.course()->firstExercise));
      d.click(SetForm, "Command1");
      QTest::keyClick(d.control<QAbstractButton>(StartF, "Command3"), key);
      QVERIFY(d.visible(EasyR1));
    }
  }
};

KAIRO_TEST_CASE(PosedExercises)
#include "posed_exercises.moc"
