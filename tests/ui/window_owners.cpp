// Every course window and the worked solution belong to the drawing screen; the windows are placed
// beside it when the screen has room, over the empty part of its picture when not, and always
// wholly on the screen.
#include <QTest>

#include "app/application.h"
#include "support/test_main.h"
#include "ui/placement.h"

using namespace kairo;

namespace {

// The drawing screen at the top left of the desktop with its picture and its bottom controls.
constexpr QRect kDrawing(0, 0, 745, 613);
const std::vector<QRect> kShown{{10, 20, 715, 290}, {8, 540, 330, 50}};
constexpr QSize kQuestion(372, 317);

}  // namespace

class WindowOwners : public QObject {
  Q_OBJECT

 private slots:
  // Owned whichever window is made first; the start screen, 説明 and 記録 stand alone; and the
  // windows are destroyed without a double delete.
  void courseWindowsOwnedByDrawing() {
    Application app;
    app.screens().form(app.courses().back()->windows.back());
    QWidget* drawing = app.screens().form(screens::SetForm);
    for (ScreenId id : app.screens().all()) {
      QWidget* window = app.screens().form(id);
      const bool owned = app.courseOf(id) || id == screens::Tokikata;
      QVERIFY2(window->isWindow(), id.utf8);
      QVERIFY2(window->parentWidget() == (owned ? drawing : nullptr), id.utf8);
    }
  }

  void placement_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QRect>("open");  // a window already open (null: none)
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("placed");  // null: anywhere clear of the picture and controls
    const QRect laptop(0, 0, 1366, 768), none;
    const QRect question(QPoint(0, 0), kQuestion);
    QTest::newRow("beside") << laptop << kDrawing << none << question
                            << QRect(QPoint(751, 0), kQuestion);
    QTest::newRow("left of it") << laptop << kDrawing.translated(620, 0) << none << question
                                << QRect(QPoint(242, 0), kQuestion);
    QTest::newRow("below the question") << laptop << kDrawing << QRect(QPoint(751, 0), kQuestion)
                                        << QRect(0, 0, 324, 238) << QRect(751, 323, 324, 238);
    QTest::newRow("over the empty canvas")
        << QRect(0, 0, 800, 640) << kDrawing << none << QRect(0, 0, 324, 200) << none;
    QTest::newRow("alone, shrunk to the screen")
        << laptop << none << none << QRect(100, 50, 1500, 900) << laptop;
    QTest::newRow("alone, pulled onto the screen")
        << laptop << none << none << QRect(1200, 700, 400, 300) << QRect(966, 468, 400, 300);
  }
  void placement() {
    QFETCH(QRect, area);
    QFETCH(QRect, owner);
    QFETCH(QRect, open);
    QFETCH(QRect, frame);
    QFETCH(QRect, placed);
    Surroundings around{area, owner, {}, {}};
    if (!owner.isNull())
      for (const QRect& shown : kShown)
        around.keepClear.push_back(shown.translated(owner.topLeft()));
    if (!open.isNull()) around.windows.push_back(open);
    const QRect got = placeFrame(frame, around);
    QVERIFY(area.contains(got));
    if (!placed.isNull()) QCOMPARE(got, placed);
    for (const QRect& shown : around.keepClear) QVERIFY(!got.intersects(shown));
  }
};

KAIRO_TEST_CASE(WindowOwners)
#include "window_owners.moc"
