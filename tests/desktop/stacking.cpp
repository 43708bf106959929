// The program at a real desktop (run.sh gives it an X server of its own with openbox): whatever the
// student does to the drawing screen, the question stays in front of it, uncovered; and every
// window of the courses lies wholly on a 1366 × 768 screen, clear of the drawing screen.
#include <QAbstractButton>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "app/application.h"
#include "core/expected.h"
#include "diagram/canvas.h"
#include "support/driver.h"
#include "support/test_main.h"

using namespace kairo;
using namespace kairo::screens;

namespace {

// A problem of the course of the most questions and the most windows.
constexpr char kCode[] = "a1235473";

QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(5000) || process.exitCode() != 0)
    qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
  return QString::fromLatin1(process.readAllStandardOutput());
}

// The managed windows from bottom to top, as the window manager stacks them.
QList<WId> stacking() {
  const QString line = run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
  QList<WId> order;
  for (const QString& id : line.section('#', 1).split(',', Qt::SkipEmptyParts))
    order << id.trimmed().toULongLong(nullptr, 16);
  return order;
}

// Lets the window manager finish: until the stacking has stood still for a moment.
void settle() {
  QList<WId> last = stacking();
  for (int i = 0; i < 30; ++i) {
    QTest::qWait(100);
    const QList<WId> now = stacking();
    if (now == last) return;
    last = now;
  }
}

// A real click (or two) of the pointer, through the X server and the window manager.
void clickAt(QWidget* widget, QPoint local, int clicks = 1) {
  const QPoint at = widget->mapToGlobal(local);
  run("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click",
                  "--repeat", QString::number(clicks), "--delay", "80", "1"});
  settle();
}

// The program with a problem posed from its code, driven as the scenario tests drive it, and
// looked at through the window manager.
class Desk {
 public:
  Desk() : course((app.start(), d.replay(QString::fromLatin1(kCode)), *app.course())) {
    shown(course.firstExercise);
  }
  QWidget* form(ScreenId id) { return d.form(id); }
  // The exercise answered right, to two decimals: the result window it opens.
  ScreenId answer(ScreenId id) {
    const CheckSpec& check = *course.checkOf(id);
    // The circuit's values worked out, as the check works them out before it compares.
    const ExerciseState s = solved(app.state()).value();
    for (const AnswerField& box : check.boxes) {
      const double value = box.quantity ? box.quantity(s) : expectedPart(s, box.value, box.part);
      d.type(id, box.control, QString::number(std::round(value * 100) / 100, 'f', 2));
    }
    d.click(id, check.button);
    return check.correct;
  }
  // Waits until the window is on the screen with its frame.
  void shown(ScreenId id) {
    QWidget* window = form(id);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(QTest::qWaitFor([window] { return !window->windowHandle()->frameMargins().isNull(); }));
    settle();
  }

  // The window stands above the drawing screen, and nothing stacked above it covers any of it.
  void inFront(ScreenId id) {
    const QList<WId> order = stacking();
    QWidget* window = form(id);
    const qsizetype at = order.indexOf(window->winId());
    QVERIFY2(at > order.indexOf(form(SetForm)->winId()), id.utf8);
    for (qsizetype i = at + 1; i < order.size(); ++i) {
      const QWidget* above = QWidget::find(order[i]);
      QVERIFY2(above && !above->frameGeometry().intersects(window->frameGeometry()),
               qPrintable(id.name() + " covered by " + (above ? above->objectName() : "?")));
    }
  }

  // Every window open lies wholly on the screen; the course's windows stand clear of the drawing
  // screen and of each other.
  void allOnScreen() {
    const QRect area = form(StartF)->screen()->availableGeometry();
    QList<QWidget*> open;
    for (ScreenId id : app.screens().all()) {
      if (!app.screens().isVisible(id)) continue;
      QWidget* window = form(id);
      const QRect frame = window->frameGeometry();
      QVERIFY2(area.contains(frame), qPrintable(id.name() + " off the screen"));
      if (window->parentWidget() == form(SetForm)) open << window;
    }
    open << form(SetForm);
    for (QWidget* a : open)
      for (QWidget* b : open)
        QVERIFY2(a == b || !a->frameGeometry().intersects(b->frameGeometry()),
                 qPrintable(a->objectName() + " overlaps " + b->objectName()));
  }

  Application app;
  test::Driver d{app};
  const CourseDefinition& course;
};

}  // namespace

class Stacking : public QObject {
  Q_OBJECT

 private slots:
  // A click on the picture, the drawing screen maximised, 解き方 opened: the question and its
  // result stay in front, uncovered; and beside the drawing screen once it is restored.
  void questionStaysInFront() {
    Desk desk;
    const ScreenId question = desk.course.firstExercise;
    desk.inFront(question);
    QWidget* drawing = desk.form(SetForm);
    auto* canvas = drawing->findChild<Canvas*>("canvas");
    clickAt(canvas, canvas->view().map(QPointF(2000, 1500)).toPoint());
    desk.inFront(question);

    // Openbox maximises a window on a double click on its title bar.
    const QMargins frame = drawing->windowHandle()->frameMargins();
    clickAt(drawing, {drawing->width() / 2, -frame.top() / 2}, 2);
    QVERIFY(QTest::qWaitFor([drawing] { return drawing->isMaximized(); }));
    settle();
    desk.inFront(question);

    const ScreenId result = desk.answer(question);
    desk.shown(result);
    auto* solution = desk.d.control<QAbstractButton>(SetForm, "cmdSolution");
    clickAt(solution, solution->rect().center());
    desk.shown(Tokikata);
    desk.inFront(question);
    desk.inFront(result);

    // Restored, the drawing screen has the question and its result beside it again.
    desk.d.click(Tokikata, "cmdClose");
    clickAt(drawing, {drawing->width() / 2, -frame.top() / 2}, 2);
    QVERIFY(QTest::qWaitFor([drawing] { return !drawing->isMaximized(); }));
    settle();
    desk.allOnScreen();
  }

  // The whole course with its right answers, then every window of every course alone:
  // each lies on the screen beside the drawing screen.
  void everyWindowOnScreen() {
    Desk desk;
    desk.allOnScreen();
    for (ScreenId exercise = desk.course.firstExercise;;) {
      const ScreenId result = desk.answer(exercise);
      desk.shown(result);
      desk.allOnScreen();
      if (result == desk.course.passed) break;
      desk.d.click(result, "Command1");
      const auto next = std::find_if(
          desk.course.checks.begin(), desk.course.checks.end(),
          [&](const CheckSpec& c) { return c.screen != exercise && desk.d.visible(c.screen); });
      QVERIFY(next != desk.course.checks.end());
      exercise = next->screen;
      desk.shown(exercise);
      desk.allOnScreen();
    }

    ScreenRegistry& screens = desk.app.screens();
    QList<ScreenId> owned;
    for (ScreenId id : screens.all())
      if (desk.form(id)->parentWidget() == desk.form(SetForm)) owned << id;
    for (ScreenId id : owned) screens.hide(id);
    for (ScreenId id : owned) {
      screens.open(id);
      desk.shown(id);
      desk.allOnScreen();
      screens.hide(id);
    }
  }
};

KAIRO_TEST_CASE(Stacking)
#include "stacking.moc"
