// A problem replayed from its code is answered in the windows of the course that claims it.
#include <QTest>

#include "app/application.h"
#include "support/driver.h"
#include "support/test_main.h"

using kairo::Application;
using kairo::CheckSpec;
using kairo::CourseDefinition;
using kairo::test::Driver;

namespace {

// The answers of a direct-current course (one part each) or of an alternating-current one (real,
// imaginary), in the order of its check's boxes.
struct Worked {
  QStringList impedance;
  QStringList currents;  // I1, I2, I3 or I1 re, im, I2 re, im, I3 re, im
  bool right;
};

// The answer typed into the check's boxes and checked; as many values as it has boxes.
void answer(Driver& d, const kairo::CheckSpec& check, const QStringList& values) {
  QCOMPARE(values.size(), qsizetype(check.boxes.size()));
  for (int k = 0; k < values.size(); ++k) d.type(check.screen, check.boxes[k].control, values[k]);
  d.click(check.screen, check.button);
}

}  // namespace

Q_DECLARE_METATYPE(Worked)

class ReplayCourses : public QObject {
  Q_OBJECT

 private slots:
  // Worked values of the physics, typed as a student types them (full-width forms included)
  // into the windows of a replayed problem: the combined value, then the currents, which the old
  // rule with the branches exchanged no longer passes.
  void workedAnswers_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<Worked>("worked");
    const QStringList seventy{"70"};
    QTest::newRow("50 30 60 Ω, 50 V") << "51115361" << Worked{seventy, {".71", ".48", ".24"}, true};
    QTest::newRow("branches exchanged")
        << "51115361" << Worked{seventy, {".71", ".24", ".48"}, false};
    QTest::newRow("full-width") << "５１１１５３６１"
                                << Worked{{"７０．０"}, {"０．７１", "．４８", "0.24"}, true};
    QTest::newRow("20 40 10 Ω, 90 V")
        << "91112411" << Worked{{"28"}, {"3.21", "0.64", "2.57"}, true};
    QTest::newRow("100 100 10 Ω, 10 V")
        << "1111aa11" << Worked{{"109.09"}, {".09", ".01", ".08"}, true};
    QTest::newRow("10 20 30 Ω, 60 V")
        << "61111231" << Worked{{"22"}, {"2.73", "1.64", "1.09"}, true};
    const QStringList z{"50", "-38.89"};
    QTest::newRow("50 Ω, 4 µF, 7 mH, 100 V")
        << "a1235472" << Worked{z, {"1.25", "0.97", "1.94", "1.51", "-0.69", "-0.54"}, true};
    QTest::newRow("the same, branches exchanged")
        << "a1235472" << Worked{z, {"1.25", "0.97", "-0.69", "-0.54", "1.94", "1.51"}, false};
    QTest::newRow("10 uF, 20 Ω, 2 mH, 50 V: Z = 10")
        << "5213a222" << Worked{{"10", "0"}, {"5", "0", "2.5", "2.5", "2.5", "-2.5"}, true};
  }
  void workedAnswers() {
    QFETCH(QString, code);
    QFETCH(Worked, worked);
    Application app;
    Driver d(app);
    app.start();
    d.replay(code);
    const CourseDefinition& course = *app.course();
    const CheckSpec& first = *course.checkOf(course.firstExercise);
    answer(d, first, worked.impedance);
    QVERIFY(d.visible(first.correct));
    d.click(first.correct, "Command1");
    const CheckSpec* currents = nullptr;
    for (const CheckSpec& check : course.checks)
      if (check.screen != course.firstExercise && d.visible(check.screen)) currents = &check;
    QVERIFY(currents);
    answer(d, *currents, worked.currents);
    QCOMPARE(d.visible(currents->correct), worked.right);
    QCOMPARE(d.visible(currents->incorrect), !worked.right);
  }
};

KAIRO_TEST_CASE(ReplayCourses)
#include "replay_courses.moc"
