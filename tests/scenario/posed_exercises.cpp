// An exercise takes answers only while it is posed: finished (answered right, its answers shown,
// its course ended) it takes no check until it is posed again; posed, it shows no earlier problem
// and the keyboard starts in its first empty box.
#include <QTest>
#include <functional>

#include "courses/advanced/windows.h"
#include "courses/beginner/course_expect.h"
#include "support/test_main.h"

using namespace kairo;
using namespace kairo::test;
using namespace kairo::screens;

namespace {

QList<QLineEdit*> boxesOf(Driver& d, const CheckSpec& check) {
  QList<QLineEdit*> boxes;
  for (const AnswerField& box : check.boxes)
    boxes << d.control<QLineEdit>(check.screen, box.control);
  return boxes;
}

QAbstractButton* checkButton(Driver& d, const CheckSpec& check) {
  return d.control<QAbstractButton>(check.screen, check.button);
}

// A wrong answer in every box, then the check (mouse and Enter both).
void wrongAnswer(Driver& d, const CheckSpec& check) {
  for (QLineEdit* box : boxesOf(d, check)) box->setText(QStringLiteral("123456"));
  QTest::mouseClick(checkButton(d, check), Qt::LeftButton);
  QTest::keyClick(boxesOf(d, check).last(), Qt::Key_Return);
}

// "start" on the course's first exercise until a wrong answer counts (a circuit without an answer
// takes no check).
void missOnce(Driver& d, const CourseDefinition& course) {
  const CheckSpec& check = *course.checkOf(course.firstExercise);
  for (int draw = 0; draw < 20 && d.text(check.screen, "Label6") != u"1"; ++draw) {
    d.click(course.firstExercise, "cmdSuuti");
    for (QLineEdit* box : boxesOf(d, check)) box->setText(QStringLiteral("123456"));
    QTest::mouseClick(checkButton(d, check), Qt::LeftButton);
  }
  QCOMPARE(d.text(check.screen, "Label6"), "1");
}

void replay(Driver& d, const QString& code) {
  d.type(StartF, "passtxt", code);
  d.click(StartF, "Command5");
}

}  // namespace

class PosedExercises : public QObject {
  Q_OBJECT

 private slots:
  // Every exercise still showing once it is finished refuses the check, by mouse or Enter: no
  // notice, no count, no selection, nothing passed twice.
  void finishedTakesNoCheck() {
    using easy::EasyCourse;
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
        QVERIFY2(!checkButton(d, *check)->isEnabled(), way.name);
        for (int press = 0; press < 3; ++press) wrongAnswer(d, *check);
        for (QLineEdit* box : boxesOf(d, *check)) QVERIFY2(box->isReadOnly(), way.name);
        QCOMPARE(d.text(id, "Label6"), label);
        QCOMPARE(d.visibleScreens(), before);
      }
      QVERIFY2(d.visible(way.finished) && refused > 0, way.name);
    }
  }

  // The answers shown, the right answer typed into the exercise still open passes nothing.
  void shownAnswerPassesNothing() {
    Application app;
    Driver d(app);
    app.start();
    replay(d, "a1235473");
    d.miss(Hardi, 3);
    d.click(HardiFuseikai2, "Command1");
    d.miss(Hardi2, 3);
    QVERIFY(d.visible(HardEND));
    d.control<QLineEdit>(Hardi2, "txtZ")->setText(d.text(Hardi2, "LabelZ"));
    d.control<QLineEdit>(Hardi2, "txtTheta")->setText(d.text(Hardi2, "LabelTheta"));
    QTest::keyClick(d.control<QLineEdit>(Hardi2, "txtTheta"), Qt::Key_Return);
    QCOMPARE(d.visibleScreens(), QStringList({"HardEND", "Hardi2", "SetForm"}));
  }

  // A course left with a miss and started again shows every exercise of it empty, counting from
  // 0 and taking checks.
  void everyStartShowsZero() {
    Application app;
    Driver d(app);
    app.start();
    for (const CourseDefinition* course : app.courses()) {
      d.click(StartF, course->button.name);
      missOnce(d, *course);
      d.click(SetForm, "Command1");
      d.click(StartF, course->button.name);
      for (const CheckSpec& check : course->checks) {
        if (!d.created(check.screen)) continue;
        const QString name = check.screen.name();
        QVERIFY2(d.text(check.screen, "Label6") == u"0", qPrintable(name));
        QVERIFY2(checkButton(d, check)->isEnabled(), qPrintable(name));
        for (QLineEdit* box : boxesOf(d, check))
          QVERIFY2(box->text().isEmpty() && !box->isReadOnly(), qPrintable(name));
      }
      d.click(SetForm, "Command1");
    }
  }

  // However a question window opens, the keyboard is in its first empty box, wherever it was left
  // at the window's last showing.
  void focusInTheFirstEmptyBox() {
    using easy::EasyCourse;
    struct Way {
      const char* name;
      std::function<void(EasyCourse&)> open;
      ScreenId window;
      const char* box;
    };
    const Way ways[] = {
        {"course start",
         [](EasyCourse& d) {
           for (const CourseDefinition* course : d.app().courses())
             if (course->firstExercise == Hardi) d.click(StartF, course->button.name);
         },
         Hardi, "txtZ"},
        {"replay", [](EasyCourse& d) { replay(d, "a1235472"); }, Normali, "txtrr"},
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
      // Shown once before, and left with the keyboard in its last box.
      const QList<QLineEdit*> boxes = d.form(way.window)->findChildren<QLineEdit*>();
      app.open(way.window);
      boxes.last()->setFocus();
      app.returnToStart();
      way.open(d);
      QVERIFY2(d.visible(way.window), way.name);
      QVERIFY2(d.form(way.window)->focusWidget() == d.control<QLineEdit>(way.window, way.box),
               way.name);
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
      QVERIFY(d.visible(Normali));
      d.click(SetForm, "Command1");
      QTest::keyClick(d.control<QAbstractButton>(StartF, "Command3"), key);
      QVERIFY(d.visible(EasyR1));
    }
  }
};

KAIRO_TEST_CASE(PosedExercises)
#include "posed_exercises.moc"
