#pragma once

// Checks over many drawings that no text touches a stroke, another text or the picture's edge.
#include <QFontMetricsF>
#include <QTest>
#include <array>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "core/exercise_state.h"
#include "core/expected.h"
#include "core/number.h"
#include "diagram/canvas.h"
#include "diagram/elements.h"
#include "diagram/text_placement.h"
#include "ui/form.h"

namespace kairo::test {

// A stroke as the checker sees it: its box, and for a slanted line or an arc points along it no
// further apart than the margin the boxes are widened by, so no crossing slips between two points.
struct Stroke {
  QRectF bounds;
  std::vector<QPointF> points;  // empty: a straight wire, its box is the stroke
};

inline bool touch(const QRectF& a, const QRectF& b) {
  return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
         b.top() <= a.bottom();
}

inline Stroke strokeThrough(const std::vector<QPointF>& points) {
  Stroke stroke{QRectF(points.front(), points.front()), points};
  for (QPointF p : points)
    stroke.bounds.setCoords(
        std::min(stroke.bounds.left(), p.x()), std::min(stroke.bounds.top(), p.y()),
        std::max(stroke.bounds.right(), p.x()), std::max(stroke.bounds.bottom(), p.y()));
  return stroke;
}

inline Stroke strokeOf(const Canvas::Line& line, double spacing) {
  if (line.from.x() == line.to.x() || line.from.y() == line.to.y())
    return {QRectF(line.from, line.to).normalized(), {}};
  const QPointF d = line.to - line.from;
  const int n = int(std::ceil(std::hypot(d.x(), d.y()) / spacing));
  std::vector<QPointF> points;
  for (int k = 0; k <= n; ++k) points.push_back(line.from + d * k / n);
  return strokeThrough(points);
}

inline Stroke strokeOf(const Canvas::Arc& arc, double spacing) {
  double span = arc.end - arc.start;
  if (span < 0) span += 2 * std::numbers::pi;
  const int n = int(std::ceil(span * std::max(arc.rx, arc.ry) / spacing));
  std::vector<QPointF> points;
  for (int k = 0; k <= n; ++k) {
    const double a = arc.start + span * k / n;
    points.emplace_back(arc.centre.x() + arc.rx * std::cos(a),
                        arc.centre.y() - arc.ry * std::sin(a));
  }
  return strokeThrough(points);
}

inline Stroke strokeOf(const Canvas::Path& path, double spacing) {
  std::vector<QPointF> points{path.points.front()};
  for (std::size_t i = 1; i < path.points.size(); ++i) {
    const QPointF d = path.points[i] - path.points[i - 1];
    const int n = std::max(1, int(std::ceil(std::hypot(d.x(), d.y()) / spacing)));
    for (int k = 1; k <= n; ++k) points.push_back(path.points[i - 1] + d * k / n);
  }
  return strokeThrough(points);
}

// Finds the text boxes that touch a stroke or an earlier text, each box widened by a margin.
class Collisions {
 public:
  explicit Collisions(double margin) : margin_(margin) {}

  long onStrokes = 0, onTexts = 0, outside = 0;
  QStringList faults;  // the first few, described

  void check(const char* drawing, const std::vector<Canvas::Item>& items,
             const std::vector<QRectF>& boxes, const QStringList& texts, const QRectF& visible) {
    // The same few pictures come back in every drawing: each is followed once.
    std::size_t key = items.size();
    const auto mix = [&key](double v) { key = qHashMulti(key, v); };
    for (const Canvas::Item& item : items) {
      if (const auto* arc = std::get_if<Canvas::Arc>(&item)) {
        for (double v : {arc->centre.x(), arc->centre.y(), arc->rx, arc->ry, arc->start, arc->end})
          mix(v);
      } else if (const auto* line = std::get_if<Canvas::Line>(&item)) {
        for (double v : {line->from.x(), line->from.y(), line->to.x(), line->to.y()}) mix(v);
      } else if (const auto* path = std::get_if<Canvas::Path>(&item)) {
        for (QPointF p : path->points) mix(p.x()), mix(p.y());
      }
    }
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
      std::vector<Stroke> strokes;
      for (const Canvas::Item& item : items) {
        if (const auto* arc = std::get_if<Canvas::Arc>(&item))
          strokes.push_back(strokeOf(*arc, margin_));
        else if (const auto* line = std::get_if<Canvas::Line>(&item))
          strokes.push_back(strokeOf(*line, margin_));
        else if (const auto* path = std::get_if<Canvas::Path>(&item))
          strokes.push_back(strokeOf(*path, margin_));
      }
      it = pictures_.emplace(key, std::move(strokes)).first;
    }
    const std::vector<Stroke>& strokes = it->second;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const QRectF zone = boxes[i].adjusted(-margin_, -margin_, margin_, margin_);
      const auto fault = [&](long& count, const QString& what) {
        ++count;
        if (faults.size() < 10)
          faults << QStringLiteral("%1: \"%2\" %3").arg(QString::fromUtf8(drawing), texts[i], what);
      };
      if (!visible.contains(boxes[i])) fault(outside, "outside");
      for (std::size_t j = 0; j < i; ++j)
        if (touch(zone, boxes[j])) fault(onTexts, "on \"" + texts[j] + "\"");
      for (const Stroke& stroke : strokes) {
        if (!touch(zone, stroke.bounds)) continue;
        bool hit = stroke.points.empty();
        for (QPointF p : stroke.points) hit = hit || zone.contains(p);
        if (hit) {
          fault(onStrokes, "on a stroke");
          break;
        }
      }
    }
  }

  void verifyNone() {
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QCOMPARE(onStrokes, 0);
    QCOMPARE(onTexts, 0);
    QCOMPARE(outside, 0);
  }

 private:
  double margin_;
  std::unordered_map<std::size_t, std::vector<Stroke>> pictures_;
};

// Builds drawings on one canvas the size of the drawing screen and checks, over all of them, that
// no text box (as wide and high as the font metrics say) touches a stroke or another text or
// leaves the picture. A pixel's margin keeps the stroke's own width off the boxes.
class Survey {
 public:
  Survey() {
    canvas_.setFont(screenFont());
    canvas_.resize(735, 588);
    view_ = canvas_.view();
    metrics_.emplace(canvas_.textFont());
    collisions_.emplace(1 / view_.m11());
    visible_ = view_.inverted().mapRect(
        QRectF(0, 0, canvas_.width(), canvas_.height() - Canvas::kControlBand));
  }

  Canvas& canvas() { return canvas_; }

  // Checks what is on the canvas now, then clears it.
  void check(const char* drawing) {
    ++drawings;
    const std::vector<QRectF>& boxes = canvas_.placedTexts();
    const QStringList texts = canvas_.printedTexts();
    QCOMPARE(boxes.size(), std::size_t(texts.size()));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      auto size = sizes_.constFind(texts[i]);
      if (size == sizes_.cend())
        size = sizes_.insert(
            texts[i],
            QSizeF(metrics_->horizontalAdvance(texts[i]), metrics_->height()) / view_.m11());
      QVERIFY(std::abs(boxes[i].width() - size->width()) < 1e-6 &&
              std::abs(boxes[i].height() - size->height()) < 1e-6);
    }
    collisions_->check(drawing, canvas_.items(), boxes, texts, visible_);
    canvas_.clearCanvas();
  }

  void verifyNone() { collisions_->verifyNone(); }

  long drawings = 0;

 private:
  Canvas canvas_;
  QTransform view_;
  std::optional<QFontMetricsF> metrics_;
  std::optional<Collisions> collisions_;
  QRectF visible_;
  QHash<QString, QSizeF> sizes_;
};

// Under the sanitizers a drawing costs some fifty times as much: there every eleventh circuit,
// which still meets every kind and value at every place, checks the memory handling, and the plain
// build sweeps them all.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kStride = 11;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kStride = 11;
#else
constexpr int kStride = 1;
#endif
#else
constexpr int kStride = 1;
#endif

inline ExerciseState loadedState() {
  ExerciseState state;
  state.originX = state.originY = state.cursorX = 1000;
  state.branch2X = 2000;
  state.branch3X = 3000;
  return state;
}

}  // namespace kairo::test
