#include "diagram/figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "core/number.h"
#include "diagram/text_placement.h"

namespace kairo {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

constexpr double kGap = kFigureGap;
// Kept between a text and any other stroke or text: more than the canvas keeps when it places
// texts, so it leaves them where the figure puts them; less than kGap.
constexpr double kClear = 20;

// A triangle's base at its longest: a flat one stays about as wide as the circuit. The angle's
// arc is at least this far out and long enough to see on a narrow angle.
constexpr double kLongestBase = 2100;
constexpr double kArcRadius = 250;
constexpr double kArcLength = 150;

// The longest arrow of the phasors as long as the band has room for with its texts, but no longer
// than a triangle's base; shorter arrows keep a length that still shows their head.
constexpr double kLongestArrow = kLongestBase;
constexpr double kShortestArrow = 120;
constexpr double kHead = 80;

// The ends of an arrowhead's two barbs: as long as the head is wide, shrunk on a short arrow.
std::array<QPointF, 2> barbsOf(QPointF from, QPointF to) {
  const QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  if (length == 0) return {to, to};
  const double back = std::min(kHead, 0.4 * length);
  const QPointF u = d / length, n(-u.y(), u.x());
  return {to - u * back + n * back / 2, to - u * back - n * back / 2};
}

}  // namespace

QString figureNumber(double value) {
  QString text = formatNumber(value, Pattern::Zero2);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  return text.isEmpty() ? QStringLiteral("0") : text;
}

QString angleText(double degrees) {
  QString text = figureNumber(std::remainder(degrees, 360.0));
  // Angles run over (−180°, 180°]: one just above −180° that rounds to it reads 180.
  if (text == QLatin1String("-180")) text = QStringLiteral("180");
  return text + QStringLiteral("°");
}

QString polarText(const QString& name, double size, double degrees, const QString& unit) {
  return name + QStringLiteral("=") + figureNumber(size) + unit + QStringLiteral("∠") +
         angleText(degrees);
}

// The box of `size` with the point that `align` names at `at`.
QRectF aligned(QSizeF size, QPointF at, Qt::Alignment align) {
  QPointF topLeft = at;
  if (align & Qt::AlignRight) topLeft.rx() -= size.width();
  if (align & Qt::AlignHCenter) topLeft.rx() -= size.width() / 2;
  if (align & Qt::AlignBottom) topLeft.ry() -= size.height();
  if (align & Qt::AlignVCenter) topLeft.ry() -= size.height() / 2;
  return {topLeft, size};
}

Figure::Figure(Canvas& canvas, const QRectF& room)
    : canvas_(canvas), room_(room), metrics_([&] {
        // Texts are kTextEm high at any scale: measured that many pixels high, a pixel is a twip.
        QFont font = canvas.font();
        font.setPixelSize(int(Canvas::kTextEm));
        return font;
      }()) {}

QSizeF Figure::size(const QString& text) {
  auto it = sizes_.constFind(text);
  if (it == sizes_.cend())
    it = sizes_.insert(text, {metrics_.horizontalAdvance(text), metrics_.height()});
  return *it;
}

void Figure::line(QPointF from, QPointF to, const QColor& colour) {
  if (from != to) canvas_.drawLine(from.x(), from.y(), to.x(), to.y(), colour);
}

void Figure::arrow(QPointF from, QPointF to, const QColor& colour) {
  if (from == to) return;
  line(from, to, colour);
  for (QPointF barb : barbsOf(from, to)) line(to, barb, colour);
}

void Figure::arc(QPointF centre, double radius, double fromDegrees, double toDegrees) {
  canvas_.drawArc(centre.x(), centre.y(), radius, kForeground, fromDegrees * kRadiansPerDegree,
                  toDegrees * kRadiansPerDegree);
}

void Figure::label(const QString& text, QPointF at) {
  const QSizeF box = size(text);
  canvas_.moveTo(std::clamp(at.x(), room_.left(), room_.right() - box.width()),
                 std::clamp(at.y(), room_.top(), room_.bottom() - box.height()));
  canvas_.printItems({text});
}

// The longer side fills its room, so the triangle keeps its true shape at any size of the values.
void drawTriangle(Canvas& canvas, const QRectF& band, double base, double height,
                  double angleDegrees, const TriangleTexts& texts) {
  // A height that is only the rounding residue of cancelling reactances lies flat like zero.
  if (std::abs(height) <= 1e-9 * std::abs(base)) height = 0;
  const bool down = height < 0;
  Figure figure(canvas, band);
  const QSizeF baseSize = figure.size(texts.base);
  // The height fills the band but for the base's text on the far side of the base.
  double scale = std::numeric_limits<double>::infinity();
  if (base > 0) scale = kLongestBase / base;
  if (height != 0)
    scale = std::min(scale, (band.height() - baseSize.height() - kGap) / std::abs(height));
  if (!std::isfinite(scale)) scale = 0;

  // Laid out with the origin at (0, 0) first, then centred in the band.
  const QPointF origin(0, 0), foot(base * scale, 0), tip(foot.x(), -height * scale);
  // The base's text under (or over) the base, but not out beyond the origin where the angle's
  // text stands; the height's text right of the height; the angle's left of the origin.
  QRectF boxes[4];
  boxes[0] =
      aligned(baseSize, {std::max(0.0, (foot.x() - baseSize.width()) / 2), down ? -kGap : kGap},
              Qt::AlignLeft | (down ? Qt::AlignBottom : Qt::AlignTop));
  boxes[1] = aligned(figure.size(texts.height), {foot.x() + kGap, tip.y() / 2},
                     Qt::AlignLeft | Qt::AlignVCenter);
  // The hypotenuse's text outside it: the box's corner nearest the line a gap off the line, slid
  // along it to where the box's middle comes closest to the line's middle (over a flat hypotenuse,
  // beside a steep one).
  const double hypotenuse = std::hypot(tip.x(), tip.y());
  const QPointF d = hypotenuse > 0 ? tip / hypotenuse : QPointF(1, 0);
  const QPointF outward = down ? QPointF(-d.y(), d.x()) : QPointF(d.y(), -d.x());
  const QSizeF hypotenuseSize = figure.size(texts.hypotenuse);
  const double slide =
      std::clamp(d.x() * hypotenuseSize.width() / 2 - std::abs(d.y()) * hypotenuseSize.height() / 2,
                 -hypotenuse / 2, hypotenuse / 2);
  boxes[2] = aligned(hypotenuseSize, tip / 2 + d * slide + outward * kGap,
                     Qt::AlignRight | (down ? Qt::AlignTop : Qt::AlignBottom));
  boxes[3] = aligned(figure.size(texts.angle), {-kGap, 0}, Qt::AlignRight | Qt::AlignVCenter);

  QRectF extent = QRectF(origin, tip).normalized();
  for (const QRectF& box : boxes) extent |= box;
  const QPointF shift = band.center() - extent.center();
  figure.line(origin + shift, foot + shift);
  figure.line(foot + shift, tip + shift);
  figure.line(origin + shift, tip + shift);
  // The arc stays inside the triangle, short of the foot.
  const double angle = std::abs(angleDegrees * kRadiansPerDegree);
  const double radius = std::min({std::max(kArcRadius, angle > 0 ? kArcLength / angle : 0.0),
                                  0.6 * foot.x(), 0.4 * hypotenuse});
  if (angle * radius >= 1)
    figure.arc(origin + shift, radius, std::min(0.0, angleDegrees), std::max(0.0, angleDegrees));
  const QString* names[] = {&texts.base, &texts.height, &texts.hypotenuse, &texts.angle};
  for (int i = 0; i < 4; ++i) figure.label(*names[i], boxes[i].topLeft() + shift);
}

namespace {

// The arrows of a phasor figure laid out around the origin (0, 0) at one length, with their texts.
struct PhasorLayout {
  std::vector<QPointF> tips;
  std::vector<std::array<QPointF, 2>> barbs;
  std::vector<QRectF> texts;
  QRectF extent;
};

// Each text beside its arrow's head: right of it when the arrow points right or straight up or
// down, left of it otherwise, clear of the barbs. `apart` puts a text that would touch an arrow or
// an earlier text there (arrows that coincide or nearly so) in the nearest clear place around the
// head.
PhasorLayout layPhasors(Figure& figure, std::initializer_list<Phasor> phasors, double longest,
                        bool apart) {
  PhasorLayout layout;
  layout.extent = QRectF(0, 0, 0, 0);
  for (const Phasor& p : phasors) {
    QPointF tip = QPointF(p.value.re, -p.value.im) * p.scale * longest;
    const double length = std::hypot(tip.x(), tip.y());
    if (length > 0 && length < kShortestArrow) tip *= kShortestArrow / length;
    layout.tips.push_back(tip);
    layout.barbs.push_back(barbsOf({0, 0}, tip));
  }
  const auto onArrow = [&](const QRectF& box) {
    for (std::size_t i = 0; i < layout.tips.size(); ++i) {
      if (segmentCrosses({0, 0}, layout.tips[i], box)) return true;
      for (QPointF barb : layout.barbs[i])
        if (segmentCrosses(layout.tips[i], barb, box)) return true;
    }
    return false;
  };
  const auto clear = [&](const QRectF& box) {
    const QRectF zone = box.adjusted(-kClear, -kClear, kClear, kClear);
    return !onArrow(zone) && std::none_of(layout.texts.begin(), layout.texts.end(),
                                          [&](const QRectF& t) { return zone.intersects(t); });
  };
  auto barbs = layout.barbs.begin();
  auto tip = layout.tips.begin();
  for (const Phasor& p : phasors) {
    const bool right = tip->x() >= -1e-9 * std::abs(tip->y());
    const double head[2] = {std::min({tip->x(), (*barbs)[0].x(), (*barbs)[1].x()}) - kGap,
                            std::max({tip->x(), (*barbs)[0].x(), (*barbs)[1].x()}) + kGap};
    const QSizeF size = figure.size(p.text);
    const Qt::Alignment fore = right ? Qt::AlignLeft : Qt::AlignRight;
    const Qt::Alignment back = right ? Qt::AlignRight : Qt::AlignLeft;
    const QRectF beside = aligned(size, {head[right], tip->y()}, fore | Qt::AlignVCenter);
    QRectF box = beside;
    if (apart && !clear(box)) {
      // Where else the text may stand: on the head's other side; at its corners, on the same
      // side first and first away from the arrow's direction (clear of a longer arrow running on
      // in the same direction), over or under it, on the other side, each further off in turn;
      // then beside it a line or more up or down.
      const double s = right ? 1 : -1, v = tip->y() <= 0 ? 1 : -1;
      std::vector<QRectF> places{aligned(size, {head[!right], tip->y()}, back | Qt::AlignVCenter)};
      for (double far = 1; far <= 4; ++far) {
        const auto corner = [&](double dx, double dy, Qt::Alignment across) {
          places.push_back(aligned(size, *tip + QPointF(dx, dy) * far * kGap,
                                   across | (dy > 0 ? Qt::AlignTop : Qt::AlignBottom)));
        };
        corner(s, v, fore);
        corner(s, -v, fore);
        corner(0, v, Qt::AlignHCenter);
        corner(0, -v, Qt::AlignHCenter);
        corner(-s, v, back);
        corner(-s, -v, back);
      }
      const double line = size.height() + kGap;
      for (int k = 1; k <= 4; ++k)
        for (double dy : {-v, v}) places.push_back(beside.translated(0, dy * k * line));
      const auto found = std::find_if(places.begin(), places.end(), clear);
      if (found != places.end()) box = *found;
    }
    layout.texts.push_back(box);
    layout.extent |= box;
    layout.extent |= QRectF((*barbs)[0], (*barbs)[1]).normalized();
    layout.extent |= QRectF(QPointF(0, 0), *tip).normalized();
    ++barbs;
    ++tip;
  }
  return layout;
}

}  // namespace

void drawPhasors(Canvas& canvas, const QRectF& band, std::initializer_list<Phasor> phasors) {
  Figure figure(canvas, band);
  const auto fits = [&](const QRectF& extent) {
    return extent.width() <= band.width() && extent.height() <= band.height();
  };
  // The longest length whose arrows and texts fit, to a twip: first with every text beside its
  // head, which is quick to lay out, then as much shorter as setting texts apart needs.
  const auto longestFitting = [&](double low, double high, bool apart) {
    if (fits(layPhasors(figure, phasors, high, apart).extent)) return high;
    while (high - low > 1) {
      const double mid = (low + high) / 2;
      (fits(layPhasors(figure, phasors, mid, apart).extent) ? low : high) = mid;
    }
    return low;
  };
  const double beside = longestFitting(kShortestArrow, kLongestArrow, false);
  const PhasorLayout layout =
      layPhasors(figure, phasors, longestFitting(kShortestArrow, beside, true), true);
  const QPointF shift = band.center() - layout.extent.center();
  auto tip = layout.tips.begin();
  for (const Phasor& p : phasors) figure.arrow(shift, *tip++ + shift, p.colour);
  auto text = layout.texts.begin();
  for (const Phasor& p : phasors) figure.label(p.text, (text++)->topLeft() + shift);
}

}  // namespace kairo
