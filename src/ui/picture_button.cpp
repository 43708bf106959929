#include "ui/picture_button.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <utility>

#include "ui/button_face.h"

namespace kairo {
namespace {

// Each picture is parsed once and shared by every widget that shows it.
std::shared_ptr<QSvgRenderer> sharedRenderer(const QString& resource) {
  static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
  auto it = cache.find(resource);
  if (it == cache.end()) it = cache.insert(resource, std::make_shared<QSvgRenderer>(resource));
  return it.value();
}

// The picture drawn once per resource, size and pixel ratio; every later paint (each show, press
// and focus change) only copies it. Equal buttons on different windows share one pixmap.
QPixmap rendered(const QString& resource, QSvgRenderer& renderer, const QWidget& widget) {
  const QSize size = widget.size();
  return cachedPicture(
      QStringLiteral("kairo-picture:") + resource, size, widget.devicePixelRatioF(),
      [&](QPainter& painter) { renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size))); });
}

}  // namespace

SvgPicture::SvgPicture(const QString& resource, QWidget* parent)
    : QWidget(parent), resource_(resource), renderer_(sharedRenderer(resource)) {}

void SvgPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, rendered(resource_, *renderer_, *this));
}

PictureButton::PictureButton(const QString& source, QWidget* parent)
    : QPushButton(QCoreApplication::translate("Kairo", source.toUtf8().constData()), parent),
      face_(faceStyle(source)) {
  setAccessibleName(text());
  setFocusPolicy(Qt::StrongFocus);
  // Enter on a focused button presses it, as Space does.
  setAutoDefault(true);
  setCursor(Qt::PointingHandCursor);
}

void PictureButton::setFace(const FaceStyle& style) {
  own_ = style;
  face_ = &*own_;
  update();
}

void PictureButton::paintEvent(QPaintEvent* event) {
  if (!face_) {
    QPushButton::paintEvent(event);
    return;
  }
  QPainter painter(this);
  // The faces of the drill never change; only a button that is not yet of use is drawn faded.
  if (!isEnabled()) painter.setOpacity(0.35);
  painter.drawPixmap(0, 0, facePixmap(text(), *face_, size(), devicePixelRatioF()));
  if (hasFocus()) {
    // The style's dotted focus line is lost on the faces, and its highlight blue on the teal ones:
    // a dark line at the edge with an amber one inside reads on every face.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QRectF edge = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(QColor(20, 20, 20), 2));
    painter.drawRoundedRect(edge, 3, 3);
    painter.setPen(QPen(QColor(255, 176, 0), 2));
    painter.drawRoundedRect(edge.adjusted(2, 2, -2, -2), 2, 2);
  }
}

}  // namespace kairo
