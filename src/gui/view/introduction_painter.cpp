#include "gui/view/introduction_painter.h"

#include <QFontMetrics>
#include <QPainter>

#include "gui/view/qt_text_metrics.h"
#include "gui/view/text_box.h"

namespace arbex::gui {

const std::string_view kIntroductionText =
    "\n"
    "ARBEX  -   Velmora\n"
    "An individual-tree based stand simulator for predicting the growth and yield of\n"
    "Appalachian mixed hardwoods after thinning.\n"
    "\n"
    "Developed by\n"
    "   the Hardwood Stand Dynamics Group, Hollin Falls\n"
    "and the Upland Forest Research Station, Ardmere";

namespace {

// The frame is as wide as this text: the third line and five letters X.
constexpr std::string_view kFrameSample =
    "An individual-tree based stand simulator for predicting the growth and yield ofXXXXX";
constexpr int kIntroductionLines = 8;

// Colours of a raised three-dimensional edge.
const QColor kEdgeLight(227, 227, 227);
const QColor kEdgeHighlight(255, 255, 255);
const QColor kEdgeShadow(160, 160, 160);
const QColor kEdgeDarkShadow(105, 105, 105);

// One ring of an edge: top and left in one colour, bottom and right in the
// other; (left, top)-(right, bottom) with right and bottom exclusive.
void drawRing(QPainter& painter, const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
    const int left = box.left();
    const int top = box.top();
    const int right = box.right();
    const int bottom = box.bottom();
    painter.fillRect(QRect(left, top, right - left, 1), topLeft);
    painter.fillRect(QRect(left, top, 1, bottom - top), topLeft);
    painter.fillRect(QRect(left, bottom, right - left + 1, 1), bottomRight);
    painter.fillRect(QRect(right, top, 1, bottom - top), bottomRight);
}

// A raised edge: a raised outer and a raised inner ring.
void drawRaisedEdge(QPainter& painter, const QRect& box) {
    if (box.width() < 4 || box.height() < 4) return;
    drawRing(painter, box, kEdgeLight, kEdgeDarkShadow);
    drawRing(painter, box.adjusted(1, 1, -1, -1), kEdgeHighlight, kEdgeShadow);
}

}  // namespace

int introductionWidth(const QFontMetrics& metrics) {
    // The outer ring's right edge is one pixel past the frame sample's width.
    return metrics.horizontalAdvance(toQString(kFrameSample)) + 2;
}

void drawIntroduction(QPainter& painter, int clientWidth) {
    const QFontMetrics metrics(painter.font(), painter.device());
    const int cx = metrics.horizontalAdvance(toQString(kFrameSample));
    const int cy = metrics.height();
    const int t = clientWidth <= cx ? 0 : static_cast<int>((clientWidth - cx) * 0.5 + 0.5);

    drawRaisedEdge(painter, boxFromEdges(t + 2, 20, cx + t, kIntroductionLines * cy + 36));
    drawRaisedEdge(painter, boxFromEdges(t + 3, 19, cx + t + 1, kIntroductionLines * cy + 35));
    drawTextBox(painter, boxFromEdges(t + 5, 17, cx + t - 1, kIntroductionLines * cy + 37), Qt::AlignHCenter,
                kIntroductionText, cy);
}

}  // namespace arbex::gui
