#include "ui/placement.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <tuple>

#include "diagram/canvas.h"

namespace kairo {

namespace {

constexpr int kGap = 6;  // between a window and what it keeps clear of
constexpr char kLayer[] = "kairoLayer";

qint64 covered(const QRect& rect, const std::vector<QRect>& others) {
  qint64 area = 0;
  for (const QRect& other : others) {
    const QRect both = rect.intersected(other);
    area += qint64(both.width()) * both.height();
  }
  return area;
}

// The frame the window system puts around a window: its own once shown, else that of another
// window already on the screen (the same decoration), else none.
QMargins frameMargins(const QWidget* window) {
  const auto known = [](const QWidget* w) {
    return w->isVisible() && w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins();
  };
  if (const QMargins own = known(window); !own.isNull()) return own;
  for (const QWidget* other : QApplication::topLevelWidgets())
    if (const QMargins margins = known(other); !margins.isNull()) return margins;
  return {};
}

QRect onScreen(const QWidget* widget, const QRect& rect) {
  return QRect(widget->mapToGlobal(rect.topLeft()), rect.size());
}

// The contents of a window that cannot shrink, moved into a scroll area that can.
void scrollContents(QWidget* window) {
  if (window->property("kairoScrolls").toBool()) return;
  window->setProperty("kairoScrolls", true);
  auto* contents = new QWidget;
  contents->setAutoFillBackground(true);
  if (QLayout* layout = window->layout()) {
    contents->setLayout(layout);  // takes the layout, and its widgets with it
  } else {
    contents->setFixedSize(window->size());
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isWindow()) continue;
      const bool shown = !child->isHidden();
      child->setParent(contents);
      child->setVisible(shown);
    }
  }
  auto* scroller = new QScrollArea;
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(contents->layout() != nullptr);
  scroller->setWidget(contents);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroller);
  window->setMinimumSize(0, 0);
  window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// Places the owner's open windows again once it has been maximised or restored: what stood clear
// of its picture before does not after. A plain resize leaves them where they are.
class OwnerWatch : public QObject {
 public:
  static constexpr char kName[] = "kairoOwnerWatch";
  explicit OwnerWatch(QWidget* owner) : QObject(owner), owner_(owner) {
    setObjectName(QLatin1String(kName));
    // The window system reports the new state and the new size in either order.
    timer_.setSingleShot(true);
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, [this] { placeAgain(); });
    owner->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange) stateChanged_ = true;
    if (stateChanged_ &&
        (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Resize))
      timer_.start();
    return false;
  }

 private:
  void placeAgain() {
    stateChanged_ = false;
    if (owner_->isMinimized()) return;
    QList<QWidget*> open;
    for (QWidget* child : owner_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isWindow() && child->isVisible()) open << child;
    std::stable_sort(open.begin(), open.end(), [](const QWidget* a, const QWidget* b) {
      return a->property(kLayer).toInt() < b->property(kLayer).toInt();
    });
    for (QWidget* window : open) placeWindow(window);
  }

  QWidget* owner_;
  QTimer timer_;
  bool stateChanged_ = false;
};

}  // namespace

QRect placeFrame(const QRect& frame, const Surroundings& around) {
  const QRect& area = around.area;
  const QSize size = frame.size().boundedTo(area.size());
  const auto at = [&](int x, int y) {
    return QRect(QPoint(std::clamp(x, area.left(), area.right() + 1 - size.width()),
                        std::clamp(y, area.top(), area.bottom() + 1 - size.height())),
                 size);
  };
  if (around.owner.isNull()) return at(frame.x(), frame.y());

  // Candidate edges: beside the owner and beside everything to keep clear of, and the area's.
  std::vector<int> xs{around.owner.right() + 1 + kGap, around.owner.left() - kGap - size.width(),
                      area.left(), area.right() + 1 - size.width()};
  std::vector<int> ys{around.owner.top(), area.top(), area.bottom() + 1 - size.height()};
  for (const auto* rects : {&around.keepClear, &around.windows}) {
    for (const QRect& r : *rects) {
      xs.insert(xs.end(), {r.left(), r.right() + 1 + kGap, r.left() - kGap - size.width()});
      ys.insert(ys.end(), {r.top(), r.bottom() + 1 + kGap, r.top() - kGap - size.height()});
    }
  }
  const QPoint corner(around.owner.right() + 1 + kGap, around.owner.top());
  const std::vector<QRect> owner{around.owner};
  const auto cost = [&](const QRect& r) {
    return std::tuple(covered(r, around.windows), covered(r, around.keepClear), covered(r, owner),
                      (r.topLeft() - corner).manhattanLength());
  };
  QRect best = at(xs.front(), ys.front());
  auto bestCost = cost(best);
  for (int x : xs) {
    for (int y : ys) {
      const QRect candidate = at(x, y);
      if (const auto c = cost(candidate); c < bestCost) {
        best = candidate;
        bestCost = c;
      }
    }
  }
  return best;
}

void ownWindow(QWidget* owner, QWidget* window, int layer) {
  // A dialog-type window, because X11 window managers learn the owner only from such windows.
  window->setParent(owner, (window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
  window->setProperty(kLayer, layer);
  if (!owner->findChild<QObject*>(OwnerWatch::kName, Qt::FindDirectChildrenOnly))
    new OwnerWatch(owner);
}

void placeWindow(QWidget* window) {
  if (window->isMaximized() || window->isFullScreen()) return;
  QWidget* owner = window->isWindow() ? window->parentWidget() : nullptr;
  const QScreen* screen = (owner ? owner : window)->screen();
  if (!screen) return;
  Surroundings around;
  around.area = screen->availableGeometry();
  const QMargins margins = frameMargins(window);
  if (owner) {
    // The window system learns the owner when the window is created: the owner must exist there.
    owner->winId();
    if (QWindow* handle = window->windowHandle()) handle->setTransientParent(owner->windowHandle());
    around.owner = owner->geometry().marginsAdded(frameMargins(owner));
    const int layer = window->property(kLayer).toInt();
    for (QWidget* child : owner->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isWindow()) {
        if (child != window && child->isVisible() && child->property(kLayer).toInt() < layer)
          around.windows.push_back(child->geometry().marginsAdded(frameMargins(child)));
      } else if (const auto* canvas = qobject_cast<const Canvas*>(child)) {
        around.keepClear.push_back(
            onScreen(canvas, canvas->view().mapRect(canvas->pictureBox()).toAlignedRect()));
      } else if (!child->isHidden()) {
        around.keepClear.push_back(onScreen(child, child->rect()));
      }
    }
  }
  const QRect placed = placeFrame(window->geometry().marginsAdded(margins), around);
  const QSize size = placed.size().shrunkBy(margins);
  if (size != window->size()) {
    QSize least = window->minimumSize();
    if (const QLayout* layout = window->layout())
      least = least.expandedTo(layout->totalMinimumSize());
    if (least.width() > size.width() || least.height() > size.height()) scrollContents(window);
    window->resize(size);
  }
  // A window the program never placed is left where the window system puts it the first time,
  // and opens again where it was.
  if (owner || window->testAttribute(Qt::WA_Moved) || window->windowHandle()) {
    window->move(placed.topLeft());
    // Even where it already stands: the window system then keeps it there rather than placing
    // it anew.
    if (QWindow* handle = window->windowHandle()) handle->setFramePosition(placed.topLeft());
  }
}

}  // namespace kairo
