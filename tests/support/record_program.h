/*
 * Test helpers that run the whole program with a learning record and read the 記録 window back.
 * Program owns an Application built on a Record, with a Driver over it. pass and fail replay a
 * code and answer through the windows the way a student would. openRecord waits until the record's
 * worker has filled 記録, and only then should row and missed be read.
 */
#pragma once

// The program with a learning record, driven through its windows, and the 記録 window read back.
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cmath>

#include "record/record.h"
#include "support/driver.h"
#include "support/worked.h"

namespace kairo::test {

// Rounds to two places and pads the result, so 1.254 becomes 125.4, then 125, then "1.25", and 3
// becomes "3.00".
inline QString two(double x) {
  return QString::number(std::round(x * 100) / 100, 'f', 2);
}

struct Program {
  // Driver d holds a reference to app, so app must be declared before d, as it is below.
  explicit Program(std::unique_ptr<Record> record) : app(std::move(record)) { app.start(); }
  void replay(const QString& code) { d.replay(code); }
  void miss(ScreenId id, int times = 1) { d.miss(id, times); }
  // The problem of the code, of a course answered in real and imaginary parts, passed first time.
  void pass(const QString& code) {
    const Worked w(code);
    replay(code);
    const CourseDefinition& course = *app.course();
    const auto answer = [&](const CheckSpec& check) {
      for (const AnswerField& box : check.boxes) {
        // Any box whose expected value is not ZTotal, Current1 or Current2 is given i3.
        const Cx value = box.value == Expect::ZTotal     ? w.z
                         : box.value == Expect::Current1 ? w.i1
                         : box.value == Expect::Current2 ? w.i2
                                                         : w.i3;
        d.type(check.screen, box.control, two(box.part == Part::Im ? value.imag() : value.real()));
      }
      d.click(check.screen, check.button);
      QVERIFY(d.visible(check.correct));
      d.click(check.correct, "Command1");
    };
    answer(*course.checkOf(course.firstExercise));
    for (const CheckSpec& check : course.checks)
      if (check.screen != course.firstExercise && d.visible(check.screen)) return answer(check);
    QFAIL("no second exercise");
  }
  // The problem of the code failed: three misses, the retry, three more and the end window.
  const CourseDefinition& fail(const QString& code) {
    replay(code);
    const CourseDefinition& course = *app.course();
    const CheckSpec& first = *course.checkOf(course.firstExercise);
    miss(first.screen, 3);
    d.click(first.selection, "Command1");
    for (const CheckSpec& retry : course.checks)
      if (retry.screen != first.screen && d.visible(retry.screen)) {
        miss(retry.screen, 3);
        // QVERIFY returns from the enclosing function without a value, so it sits in a void lambda
        // inside this method, which returns a reference. A failure here does not stop the clicks
        // that follow.
        [&] { QVERIFY(d.visible(retry.end)); }();
        d.click(retry.end, "Command1");
        break;
      }
    return course;
  }
  // 記録, filled once the record's worker has answered.
  void openRecord() {
    d.click(screens::StartF, "cmdRecord");
    QVERIFY(d.visible(screens::Kiroku));
    // Polls until the loading label is hidden, failing on Qt's timeout, because the tables are
    // filled asynchronously.
    QTRY_VERIFY(
        !d.control<QWidget>(screens::Kiroku, "lblLoading")->isVisibleTo(d.form(screens::Kiroku)));
  }
  QStringList row(const char* table, int row) {
    auto* view = d.control<QTableWidget>(screens::Kiroku, table);
    QStringList cells;
    for (int column = 0; column < view->columnCount(); ++column)
      cells << (view->item(row, column) ? view->item(row, column)->text() : QString());
    return cells;
  }
  QStringList missed() {
    auto* list = d.control<QTreeWidget>(screens::Kiroku, "lstMissed");
    QStringList rows;
    for (int k = 0; k < list->topLevelItemCount(); ++k) {
      const QTreeWidgetItem* item = list->topLevelItem(k);
      // Column 0 is left out, and columns 1 to 3 are joined with single spaces.
      rows << item->text(1) + " " + item->text(2) + " " + item->text(3);
    }
    return rows;
  }

  Application app;
  Driver d{app};
};

inline std::unique_ptr<Record> recordIn(const QTemporaryDir& dir) {
  return Record::open(dir.path());
}

}  // namespace kairo::test
