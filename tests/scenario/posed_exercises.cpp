// An exercise takes answers only while it is posed: posed again, it shows no earlier problem and
// the keyboard starts in its first empty box.
#include <QTest>

#include "support/driver.h"
#include "support/test_main.h"

using namespace kairo;
using namespace kairo::test;
using namespace kairo::screens;

namespace {

// "start" on the course's first exercise until a wrong answer counts (a circuit without an answer
// takes no check).
void missOnce(Driver& d, const CourseDefinition& course) {
  const CheckSpec& check = *course.checkOf(course.firstExercise);
  for (int draw = 0; draw < 20 && d.text(check.screen, "Label6") != u"1"; ++draw) {
    d.click(course.firstExercise, "cmdSuuti");
    for (QLineEdit* box : d.boxes(check)) box->setText(QStringLiteral("123456"));
    QTest::mouseClick(d.checkButton(check), Qt::LeftButton);
  }
  QCOMPARE(d.text(check.screen, "Label6"), "1");
}

}  // namespace

class PosedExercises : public QObject {
  Q_OBJECT

 private slots:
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
        QVERIFY2(d.checkButton(check)->isEnabled(), qPrintable(name));
        for (QLineEdit* box : d.boxes(check))
          QVERIFY2(box->text().isEmpty() && !box->isReadOnly(), qPrintable(name));
      }
      d.click(SetForm, "Command1");
    }
  }

  // A course started, or a problem replayed, opens its first exercise with the keyboard in its
  // first box.
  void focusInTheFirstEmptyBox() {
    for (const CourseDefinition* course : courses()) {
      Application app;
      Driver d(app);
      app.start();
      verifyFocusOnOpening(d, course->key, course->firstExercise,
                           course->checkOf(course->firstExercise)->boxes[0].control,
                           [&] { d.start(*course); });
    }
    const QString code = QStringLiteral("a1235472");
    Application probe;
    probe.start();
    Driver(probe).replay(code);
    const CourseDefinition& replayed = *probe.course();
    Application app;
    Driver d(app);
    app.start();
    verifyFocusOnOpening(d, "replay", replayed.firstExercise,
                         replayed.checkOf(replayed.firstExercise)->boxes[0].control,
                         [&] { d.replay(code); });
  }
};

KAIRO_TEST_CASE(PosedExercises)
#include "posed_exercises.moc"
