#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "app/application.h"
#include "courses/courses.h"

namespace kairo::test {

// Drives the windows the way a student does: by control names, with clicks and typing.
class Driver {
 public:
  explicit Driver(Application& app) : app_(app) {}

  Application& app() { return app_; }
  ExerciseState& state() { return app_.state(); }

  QWidget* form(ScreenId id) { return app_.screens().form(id); }
  template <class T = QWidget>
  T* control(ScreenId id, const char* name) {
    T* widget = form(id)->findChild<T*>(QString::fromUtf8(name));
    if (!widget) qFatal("no control %s on %s", name, qUtf8Printable(ScreenRegistry::name(id)));
    return widget;
  }

  // The course's start button pressed: a new problem of it posed.
  void start(const CourseDefinition& course) { click(screens::StartF, course.button.name); }
  // A problem replayed from its code typed on the start screen.
  void replay(const QString& code) {
    type(screens::StartF, "passtxt", code);
    click(screens::StartF, "Command5");
  }
  // Presses a button with the mouse (the button must be visible and enabled to react).
  void click(ScreenId id, const char* button) {
    auto* widget = control<QAbstractButton>(id, button);
    if (!widget->isVisible()) {
      QTest::qFail(qUtf8Printable(QStringLiteral("pressed %1 on %2, which is not visible")
                                      .arg(QString::fromUtf8(button), ScreenRegistry::name(id))),
                   __FILE__, __LINE__);
      return;
    }
    QTest::mouseClick(widget, Qt::LeftButton);
  }
  // Replaces a box's text by typing: keys for ASCII, and what is not on the keys (full-width
  // forms, the ideographic space) committed by the input method, as a Japanese student types it.
  void type(ScreenId id, const char* box, const QString& text) {
    QLineEdit* edit = control<QLineEdit>(id, box);
    edit->clear();
    for (QChar c : text) {
      if (c.unicode() < 128) {
        QTest::keyClicks(edit, QString(c));
      } else {
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QCoreApplication::sendEvent(edit, &commit);
      }
    }
  }
  // A wrong answer: a number no answer of the drill is, typed into every box of the check that is
  // still empty (an empty box is not read and costs no try), then the check pressed.
  void miss(ScreenId id, int times = 1) {
    const CheckSpec* check = app_.checkOf(id);
    for (const AnswerField& box : check->boxes)
      if (control<QLineEdit>(id, box.control)->text().isEmpty()) type(id, box.control, "9999");
    for (int k = 0; k < times; ++k) click(id, check->button);
  }
  // The boxes and the button of a check.
  QList<QLineEdit*> boxes(const CheckSpec& check) {
    QList<QLineEdit*> boxes;
    for (const AnswerField& box : check.boxes)
      boxes << control<QLineEdit>(check.screen, box.control);
    return boxes;
  }
  QAbstractButton* checkButton(const CheckSpec& check) {
    return control<QAbstractButton>(check.screen, check.button);
  }
  QString text(ScreenId id, const char* name) { return app_.text(id, QString::fromUtf8(name)); }
  bool visible(ScreenId id) { return app_.screens().isVisible(id); }
  bool created(ScreenId id) { return app_.screens().isCreated(id); }
  // The visible windows' names, sorted, for whole-screen assertions.
  QStringList visibleScreens() {
    QStringList names;
    for (ScreenId id : app_.screens().all())
      if (visible(id)) names << ScreenRegistry::name(id);
    names.sort();
    return names;
  }

 private:
  Application& app_;
};

// Window names, sorted as Driver::visibleScreens() lists them.
inline QStringList names(std::initializer_list<ScreenId> ids) {
  QStringList out;
  for (ScreenId id : ids) out << ScreenRegistry::name(id);
  out.sort();
  return out;
}

// Every exercise window empty and counting from 0.
inline void verifyAllExercisesClean(Driver& d) {
  for (ScreenId id : d.app().screens().all()) {
    if (!d.app().checkOf(id) || !d.created(id)) continue;
    for (auto* box : d.form(id)->findChildren<QLineEdit*>())
      QVERIFY2(box->text().isEmpty(), qPrintable(ScreenRegistry::name(id) + box->objectName()));
    for (auto* label : d.form(id)->findChildren<QLabel*>()) {
      const QString name = label->objectName();
      if (name == "lblA" || name.startsWith("LabelA") || name.startsWith("Labelrr") ||
          name.startsWith("Labeljj") || name == "lblZR")
        QVERIFY2(label->text().isEmpty(), qPrintable(ScreenRegistry::name(id) + name));
    }
    QCOMPARE(d.text(id, "Label6"), "0");
  }
}

// However `open` shows the window, the keyboard is in `box`, wherever it was left at the window's
// last showing.
template <class Open>
void verifyFocusOnOpening(Driver& d, const char* way, ScreenId window, const char* box, Open open) {
  Application& app = d.app();
  // Shown once before, and left with the keyboard in its last box.
  const QList<QLineEdit*> boxes = d.form(window)->findChildren<QLineEdit*>();
  app.open(window);
  boxes.last()->setFocus();
  app.returnToStart();
  open();
  QVERIFY2(d.visible(window), way);
  QVERIFY2(d.form(window)->focusWidget() == d.control<QLineEdit>(window, box), way);
}

}  // namespace kairo::test

// Data-driven tests take windows as rows.
Q_DECLARE_METATYPE(kairo::ScreenId)
