#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <initializer_list>

#include "core/complex.h"
#include "diagram/canvas.h"

namespace kairo {

// The figures the courses draw beside their circuits: triangles and phasor diagrams, with texts
// that name their sides and arrows. Twips, y downwards, like the canvas.

// A number as the figures write it: rounded half away from zero to two decimals, without trailing
// zeros or a trailing full stop, and never "-0" ("100", "2.5", "-5.63").
QString figureNumber(double value);
// An angle in degrees, brought into (−180°, 180°], with its sign: "-37.87°"; one just above −180°
// that rounds to it reads "180°".
QString angleText(double degrees);
// "<name>=<size><unit>∠<angle>", the size and the angle in degrees as the figures write them.
QString polarText(const QString& name, double size, double degrees, const QString& unit);

// Gap between a stroke and the text that names it.
inline constexpr double kFigureGap = 25;

// The box of `size` with the point that `align` names at `at`.
QRectF aligned(QSizeF size, QPointF at, Qt::Alignment align);

// One figure's strokes and texts on the canvas, its texts kept inside `room`.
class Figure {
 public:
  Figure(Canvas& canvas, const QRectF& room);

  // A text's box as the canvas prints it. Measuring is the slow part of drawing: each text is
  // measured once.
  QSizeF size(const QString& text);
  void line(QPointF from, QPointF to, const QColor& colour = kForeground);
  // A line with an arrowhead at `to`.
  void arrow(QPointF from, QPointF to, const QColor& colour);
  void arc(QPointF centre, double radius, double fromDegrees, double toDegrees);
  // Prints `text` with its top-left corner at `at`, kept inside the room.
  void label(const QString& text, QPointF at);

 private:
  Canvas& canvas_;
  QRectF room_;
  QFontMetricsF metrics_;
  QHash<QString, QSizeF> sizes_;
};

// The texts of a right triangle: its base, its height, its hypotenuse and its angle.
struct TriangleTexts {
  QString base, height, hypotenuse, angle;
};

// A right triangle with `base` along the real axis, `height` up when positive, the hypotenuse from
// the origin and the angle between them marked, as large as `band` holds it with its texts and
// centred in it.
void drawTriangle(Canvas& canvas, const QRectF& band, double base, double height,
                  double angleDegrees, const TriangleTexts& texts);

struct Phasor {
  Complex value;
  double scale;  // relative to the other arrows: the longest at 1
  QColor colour;
  QString text;
};

// Arrows from one origin, as large as `band` holds them with their texts and centred in it, each
// named beside its head and every text clear of the arrows and the other texts.
void drawPhasors(Canvas& canvas, const QRectF& band, std::initializer_list<Phasor> phasors);

}  // namespace kairo
