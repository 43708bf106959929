/*
 * Checks the element-drawing procedures against display lists written down from their coordinate
 * tables. Each procedure runs on a fresh Canvas. Its items become one text line apiece, which is
 * compared with an Expected built point by point, and the pen's end point is compared too. Two
 * cursors are used: oddCursor gives every field its own value so a wrong field shows in the
 * coordinates, and loadCursor holds the drawing screen's load-time values. Rendered images are
 * also checked for one connected piece of ink by a flood fill, and the beginner circuit's wires
 * for coverage by a walk along each one.
 */
#include "diagram/elements.h"

#include <QTest>
#include <functional>

#include "core/exercise_state.h"
#include "diagram/canvas.h"
#include "diagram/drawing_list.h"
#include "support/test_main.h"

using namespace kairo;
using kairo::test::describe;
using kairo::test::Expected;

namespace {

// A cursor in which every field differs, so a procedure reading the wrong one is caught.
ExerciseState oddCursor() {
  ExerciseState state;
  // Each field leaves its own mark. Horizontal elements start at originX plus cursorX, 1600. The
  // branch columns are originX plus branch2X or branch3X, 2100 and 3100, and the wire row is
  // originX's partner originY, 1200.
  state.originX = 100;
  state.originY = 1200;
  state.cursorX = 1500;
  state.branch2X = 2000;
  state.branch3X = 3000;
  return state;
}

ExerciseState loadCursor() {
  // The same values the drawing screen's load sets (see setform_test), so drawings made with it
  // match what the application shows.
  ExerciseState state;
  state.originX = state.originY = state.cursorX = 1000;
  state.branch2X = 2000;
  state.branch3X = 3000;
  return state;
}

using Procedure = void (*)(Canvas&, const ExerciseState&);

// The vertical resistor of a branch at column x from the wire at y, without wires.
Expected verticalResistor(int x, int y) {
  // Lead of 350, then six zigzag corners alternating 150 either side of the column every 50 twips,
  // back on the column at 700 and on down to 1000. Each to() chains from the previous end, so the
  // chain is nine separate lines.
  return Expected()
      .line(x, y, x, y + 350)
      .to(x - 150, y + 400)
      .to(x + 150, y + 450)
      .to(x - 150, y + 500)
      .to(x + 150, y + 550)
      .to(x - 150, y + 600)
      .to(x + 150, y + 650)
      .to(x, y + 700)
      .to(x, y + 1000);
}

Expected verticalCapacitor(int x, int y) {
  // Plates 400 wide at 450 and 550 with no line across the gap between them. The bottom wire runs
  // 1000 back to the left, so the pen ends at (x - 1000, y + 1000).
  return Expected()
      .line(x, y, x, y + 450)
      .line(x - 200, y + 450, x + 200, y + 450)
      .line(x - 200, y + 550, x + 200, y + 550)
      .line(x, y + 550, x, y + 1000)
      .to(x - 1000, y + 1000);
}

Expected verticalCoil(int x, int y) {
  // The turns are a single path from 180 to 750, compared only by its two ends because describe
  // gives a path by its first and last points.
  return Expected()
      .line(x, y, x, y + 180)
      .path(x, y + 180, x, y + 750)
      .line(x, y + 750, x, y + 1000)
      .to(x - 1000, y + 1000);
}

Expected topWire(int x, int y) {
  // The wire along row y from the previous column, 1000 to the left, into the top of a branch.
  return Expected().line(x - 1000, y, x, y);
}

// A fresh canvas per call keeps items of earlier procedures out of the list. end receives the pen
// position left behind, which is where the next element would start.
QStringList drawn(Procedure procedure, const ExerciseState& state, QPointF* end = nullptr) {
  Canvas canvas;
  procedure(canvas, state);
  if (end) *end = canvas.currentPoint();
  return describe(canvas.items());
}

bool covered(const std::vector<Canvas::Item>& items, QPointF a, QPointF b) {
  // Walks from a to b in steps of 10 and needs every step on some collinear segment.
  const QPointF step = (b - a) / (QLineF(a, b).length() / 10.0);
  // The step has a zero component for an axis-aligned wire, so every walked point keeps the wire's
  // exact x or y. That lets the collinearity test below use plain equality. Example: (2000,1000)
  // to (2350,1000) gives step (10,0) and checks 36 points.
  for (QPointF p = a; QLineF(a, p).length() <= QLineF(a, b).length(); p += step) {
    bool on = false;
    for (const auto& item : items) {
      const auto* line = std::get_if<Canvas::Line>(&item);
      if (!line) continue;
      // The box is widened by 0.01 so the last walked point, reached by adding steps in floating
      // point, still counts as inside a segment's end.
      const QRectF box =
          QRectF(line->from, line->to).normalized().adjusted(-0.01, -0.01, 0.01, 0.01);
      const bool collinear = (line->from.x() == line->to.x() && line->from.x() == p.x()) ||
                             (line->from.y() == line->to.y() && line->from.y() == p.y());
      if (collinear && box.contains(p)) on = true;
    }
    if (!on) return false;
  }
  return true;
}

// The pieces of ink (8-connected non-white pixels) of `image` inside `box`.
int inkPieces(const QImage& image, const QRect& box) {
  // One flag per pixel of the box, indexed by offset from its top-left corner.
  std::vector<char> seen(std::size_t(box.width()) * box.height(), 0);
  const auto index = [&](QPoint p) {
    return std::size_t(p.y() - box.top()) * box.width() + (p.x() - box.left());
  };
  const auto ink = [&](QPoint p) {
    // Rejects points outside the box, white pixels and pixels already taken, so the fill never
    // leaves the box and never counts a pixel twice.
    return box.contains(p) && image.pixelColor(p) != QColor(Qt::white) && !seen[index(p)];
  };
  int pieces = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      if (!ink({x, y})) continue;
      // Every inked pixel not reached by an earlier fill starts a new piece, which is then filled
      // depth-first with an explicit stack.
      ++pieces;
      std::vector<QPoint> stack{{x, y}};
      seen[index({x, y})] = 1;
      while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (const QPoint q = p + QPoint(dx, dy); ink(q)) {
              // Marked when pushed rather than when popped, so no pixel enters the stack twice.
              seen[index(q)] = 1;
              stack.push_back(q);
            }
      }
    }
  return pieces;
}

}  // namespace

class ElementsTest : public QObject {
  Q_OBJECT

 private slots:
  void horizontalElementsFollowTheirTables() {
    const ExerciseState state = oddCursor();
    // Every horizontal element ends 1000 to the right of where it began, so the next one chains on
    // from the pen.
    const int x = 1600, y = 1200;  // originX + cursorX, originY
    QPointF end;

    QCOMPARE(drawn(teiko, state, &end), Expected()
                                            .line(x, y, x + 350, y)
                                            .to(x + 400, y - 150)
                                            .to(x + 450, y + 150)
                                            .to(x + 500, y - 150)
                                            .to(x + 550, y + 150)
                                            .to(x + 600, y - 150)
                                            .to(x + 650, y + 150)
                                            .to(x + 700, y)
                                            .to(x + 1000, y)
                                            .entries());
    QCOMPARE(end, QPointF(x + 1000, y));

    QCOMPARE(drawn(kondensa, state, &end), Expected()
                                               .line(x, y, x + 450, y)
                                               .line(x + 450, y - 200, x + 450, y + 200)
                                               .line(x + 550, y - 200, x + 550, y + 200)
                                               .line(x + 550, y, x + 1000, y)
                                               .entries());
    QCOMPARE(end, QPointF(x + 1000, y));

    // The turns are one stroke between the lead-ins.
    QCOMPARE(drawn(koiru, state, &end), Expected()
                                            .line(x, y, x + 180, y)
                                            .path(x + 180, y, x + 750, y)
                                            .line(x + 750, y, x + 1000, y)
                                            .entries());
    QCOMPARE(end, QPointF(x + 1000, y));
  }

  void verticalResistorsUseTheirBranchColumns() {
    const ExerciseState state = oddCursor();
    const int y = 1200;
    QPointF end;

    // tateteiko0 has no wires at all; its bottom is met by the source's bottom wire.
    QCOMPARE(drawn(tateteiko0, state, &end), verticalResistor(2100, y).entries());
    QCOMPARE(end, QPointF(2100, y + 1000));

    const QStringList third = drawn(tateteiko, state, &end);
    // A top wire from 2100 to 3100, the resistor down column 3100, then a bottom wire that
    // continues from (3100, y + 1000) back to 2100.
    QCOMPARE(third, topWire(3100, y).then(verticalResistor(3100, y)).to(2100, y + 1000).entries());
    QCOMPARE(end, QPointF(2100, y + 1000));

    // tateteiko00 is tateteiko on the element-2 column.
    QCOMPARE(drawn(tateteiko00, state, &end),
             topWire(2100, y).then(verticalResistor(2100, y)).to(1100, y + 1000).entries());
    QCOMPARE(end, QPointF(1100, y + 1000));
  }

  void verticalCapacitorsAndCoilsUseTheCursor() {
    const ExerciseState state = oddCursor();
    const int x = 1600, y = 1200;
    QPointF end;

    // Unlike the resistors, these stay on the cursor column 1600. The 0 variant lacks the top
    // wire, while the plain and 00 variants draw the same list.
    QCOMPARE(drawn(tatekondensa0, state, &end), verticalCapacitor(x, y).entries());
    QCOMPARE(end, QPointF(x - 1000, y + 1000));
    const QStringList capacitor = topWire(x, y).then(verticalCapacitor(x, y)).entries();
    QCOMPARE(drawn(tatekondensa, state), capacitor);
    QCOMPARE(drawn(tatekondensa00, state), capacitor);

    QCOMPARE(drawn(migitatekoiru0, state, &end), verticalCoil(x, y).entries());
    QCOMPARE(end, QPointF(x - 1000, y + 1000));
    const QStringList coil = topWire(x, y).then(verticalCoil(x, y)).entries();
    QCOMPARE(drawn(migitatekoiru, state), coil);
    QCOMPARE(drawn(migitatekoiru00, state), coil);
  }

  void sourcesAndTheCombinedBranch() {
    ExerciseState state = oddCursor();
    const int x = 1600, y = 1200;
    QPointF end;

    // Drawn from the bottom right: the bottom wire back to x, then up to the short plate, 160 wide
    // at y + 580, and the long plate, 400 wide at y + 500. It ends at (x, y), the circuit's
    // top-left.
    QCOMPARE(drawn(dengen, state, &end), Expected()
                                             .line(x + 1000, y + 1000, x, y + 1000)
                                             .to(x, y + 580)
                                             .line(x - 80, y + 580, x + 80, y + 580)
                                             .line(x - 200, y + 500, x + 200, y + 500)
                                             .line(x, y + 500, x, y)
                                             .entries());
    QCOMPARE(end, QPointF(x, y));

    // The symbol stands at originX + 1000 whatever cursorX holds; only the bottom wire moves.
    const int s = 1100;
    QCOMPARE(drawn(koryudengen, state, &end), Expected()
                                                  .line(x + 1000, y + 1000, x, y + 1000)
                                                  .line(s, y + 1000, s, y + 675)
                                                  .arc(s, y + 550, 140, 140, 0, 360)
                                                  .path(s - 80, y + 550, s + 80, y + 550)
                                                  .line(s, y + 415, s, y)
                                                  .entries());
    QCOMPARE(end, QPointF(s, y));
    // With cursorX 1000 the bottom wire runs from originX + 2000 to originX + 1000, 2100 to 1100,
    // and only that first item is checked.
    state.cursorX = 1000;
    const QStringList atLoad = drawn(koryudengen, state);
    QCOMPARE(atLoad.first(),
             describe(Canvas::Line{{2100, y + 1000}, {1100, y + 1000}, kElementColour}));

    // Columns 2100 and 3100 come from branch2X and branch3X. No line is drawn between y + 220 and
    // y + 800 on column 3100.
    QCOMPARE(drawn(gosei, state, &end), Expected()
                                            .line(2100, y, 3100, y)
                                            .line(3100, y, 3100, y + 220)
                                            .line(3100, y + 800, 3100, y + 1000)
                                            .to(2100, y + 1000)
                                            .entries());
    QCOMPARE(end, QPointF(2100, y + 1000));
  }

  // A coil is one unbroken stroke joined to its lead-ins, and the source's wave one stroke, from
  // half the drawing screen's first size to a large monitor: their ink is one piece.
  void symbolsAreOneStrokeAtEverySize() {
    const ExerciseState state = loadCursor();  // x0 = 2000, Y = 1000
    const struct {
      Procedure procedure;
      QRectF twips;  // the symbol and part of its lead-ins, clear of anything else
    } cases[] = {
        {koiru, {2100, 750, 800, 500}},
        {migitatekoiru0, {1900, 1100, 450, 800}},
        {koryudengen, {1900, 1480, 200, 140}},  // inside the circle
    };
    // From half the first window width to four times it, so the strokes are checked from thin to
    // thick.
    for (const QSize size :
         {QSize(367, 294), QSize(735, 588), QSize(1470, 1176), QSize(2940, 2352)})
      for (const auto& c : cases) {
        Canvas canvas;
        canvas.resize(size);
        c.procedure(canvas, state);
        const QImage image = canvas.grab().toImage();
        // toAlignedRect rounds the mapped twip box outward to whole pixels. The failure message
        // lists the items so the broken stroke can be found.
        QVERIFY2(inkPieces(image, canvas.view().mapRect(c.twips).toAlignedRect()) == 1,
                 qPrintable(QStringLiteral("%1 wide: %2")
                                .arg(size.width())
                                .arg(describe(canvas.items()).join(", "))));
      }
  }

  void beginnerCircuitIsAClosedOutline() {
    const ExerciseState state = loadCursor();
    Canvas canvas;
    teiko(canvas, state);
    tateteiko0(canvas, state);
    tateteiko(canvas, state);
    dengen(canvas, state);
    const auto& items = canvas.items();

    // The wires of the rectangle (2000, 1000)-(4000, 2000) and the middle branch, apart from the
    // gaps where the zigzags and the source plates stand.
    const QLineF wires[] = {
        {2000, 1000, 2350, 1000}, {2700, 1000, 4000, 1000}, {2000, 2000, 4000, 2000},
        {2000, 1000, 2000, 1500}, {2000, 1580, 2000, 2000}, {3000, 1000, 3000, 1350},
        {3000, 1700, 3000, 2000}, {4000, 1000, 4000, 1350}, {4000, 1700, 4000, 2000},
    };
    // The gaps are the teiko zigzag from 2350 to 2700, the source plates from 1500 to 1580, and
    // each branch resistor from 1350 to 1700.
    for (const QLineF& wire : wires)
      QVERIFY2(covered(items, wire.p1(), wire.p2()),
               qPrintable(kairo::test::point(wire.p1()) + kairo::test::point(wire.p2())));

    // Nothing reaches beyond the long plate on the left and the zigzag peaks.
    QRectF bounds;
    for (const auto& item : items) {
      // std::get throws when an item is not a Line, so an arc, path or text here fails the test
      // instead of being skipped.
      const auto& line = std::get<Canvas::Line>(item);  // no arcs and no texts here
      bounds |= QRectF(line.from, line.to).normalized();
    }
    // 1800 is the long plate's left end, 200 left of the source. 850 and 4150 are zigzag peaks,
    // 150 from the top wire and from column 4000.
    QCOMPARE(bounds, QRectF(QPointF(1800, 850), QPointF(4150, 2000)));
  }
};

#include "elements_test.moc"
KAIRO_TEST_CASE(ElementsTest)
