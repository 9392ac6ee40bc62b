#include "gui/charts/chart_hatching.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QPen>
#include <cmath>
#include <vector>

#include "core/charts/chart_plan.h"
#include "gui/charts/chart_builder.h"

namespace arbex::gui {

namespace {

constexpr double kDotRadius = 1.0;  // scene units, as on the screen's tile

struct HatchedFill {
    QBrush brush;  // the tiled brush on screen; its copies compare equal to it
    arbex::SeriesStyle style;
};

// The hatched fills of the chart's bar sets, which are the plan's series in order.
std::vector<HatchedFill> hatchedFills(QChart& chart, const arbex::ChartPlan& plan) {
    std::vector<HatchedFill> fills;
    for (QAbstractSeries* series : chart.series()) {
        auto* bars = qobject_cast<QAbstractBarSeries*>(series);
        if (bars == nullptr) continue;
        const QList<QBarSet*> sets = bars->barSets();
        for (qsizetype k = 0; k < sets.size() && k < static_cast<qsizetype>(plan.series.size()); ++k) {
            const arbex::SeriesStyle& style = plan.series[static_cast<std::size_t>(k)].style;
            if (style.pattern != arbex::FillPattern::Solid) fills.push_back({sets[k]->brush(), style});
        }
    }
    return fills;
}

// The first line of the family x + sign*y = c (c = offset + k*pitch) at or after `from`.
double firstLine(double from, double offset) {
    return offset + std::ceil((from - offset) / kHatchPitch) * kHatchPitch;
}

// Lines "/" through the box: x + y = c, spaced as on the screen's tile.
// `origin` is the box's coordinates' origin in the scene, so that the
// hatching of neighbouring boxes lines up.
void addRisingLines(QPainterPath& path, const QRectF& box, QPointF origin) {
    const double offset = std::fmod(-(origin.x() + origin.y()), kHatchPitch);
    for (double c = firstLine(box.left() + box.top(), offset); c <= box.right() + box.bottom();
         c += kHatchPitch) {
        const double x0 = std::max(box.left(), c - box.bottom());
        const double x1 = std::min(box.right(), c - box.top());
        if (x1 <= x0) continue;
        path.moveTo(x0, c - x0);
        path.lineTo(x1, c - x1);
    }
}

// Lines "\" through the box: x - y = c.
void addFallingLines(QPainterPath& path, const QRectF& box, QPointF origin) {
    const double offset = std::fmod(-(origin.x() - origin.y()), kHatchPitch);
    for (double c = firstLine(box.left() - box.bottom(), offset); c <= box.right() - box.top();
         c += kHatchPitch) {
        const double x0 = std::max(box.left(), c + box.top());
        const double x1 = std::min(box.right(), c + box.bottom());
        if (x1 <= x0) continue;
        path.moveTo(x0, x0 - c);
        path.lineTo(x1, x1 - c);
    }
}

// One dot in the middle of each tile whose dot lies wholly inside the box.
void addDots(QPainterPath& path, const QRectF& box, QPointF origin) {
    const QRectF inside = box.adjusted(kDotRadius, kDotRadius, -kDotRadius, -kDotRadius);
    const double half = kHatchPitch / 2.0;
    for (double y = firstLine(inside.top(), std::fmod(half - origin.y(), kHatchPitch)); y <= inside.bottom();
         y += kHatchPitch) {
        for (double x = firstLine(inside.left(), std::fmod(half - origin.x(), kHatchPitch));
             x <= inside.right(); x += kHatchPitch) {
            path.addEllipse(QPointF(x, y), kDotRadius, kDotRadius);
        }
    }
}

// The hatching of one box as a shape drawn over its plain fill.
QGraphicsPathItem* hatchingOver(QAbstractGraphicsShapeItem& box, const QRectF& area,
                                const arbex::SeriesStyle& style) {
    const QPointF origin = box.sceneTransform().map(QPointF(0, 0));
    QPainterPath path;
    auto* item = new QGraphicsPathItem(&box);
    switch (style.pattern) {
    case arbex::FillPattern::Solid: break;
    case arbex::FillPattern::Diagonal: addRisingLines(path, area, origin); break;
    case arbex::FillPattern::Cross:
        addRisingLines(path, area, origin);
        addFallingLines(path, area, origin);
        break;
    case arbex::FillPattern::Dots: addDots(path, area, origin); break;
    }
    item->setPath(path);
    if (style.pattern == arbex::FillPattern::Dots) {
        item->setPen(Qt::NoPen);
        item->setBrush(hatchColour(style));
    } else {
        item->setPen(QPen(hatchColour(style), kHatchLineWidth, Qt::SolidLine, Qt::FlatCap));
        item->setBrush(Qt::NoBrush);
    }
    return item;
}

}  // namespace

void drawHatchingAsLines(QChart& chart, const arbex::ChartPlan& plan) {
    const std::vector<HatchedFill> fills = hatchedFills(chart, plan);
    if (fills.empty() || chart.scene() == nullptr) return;
    // The bars and the legend's boxes are shapes filled with their set's brush.
    for (QGraphicsItem* item : chart.scene()->items()) {
        auto* box = dynamic_cast<QAbstractGraphicsShapeItem*>(item);
        if (box == nullptr || box->brush().style() != Qt::TexturePattern) continue;
        for (const HatchedFill& fill : fills) {
            if (box->brush() != fill.brush) continue;
            const auto* rect = dynamic_cast<QGraphicsRectItem*>(box);
            const QRectF area = rect != nullptr ? rect->rect() : box->boundingRect();
            box->setBrush(QColor::fromRgb(static_cast<QRgb>(fill.style.rgb)));
            hatchingOver(*box, area, fill.style);
            break;
        }
    }
}

}  // namespace arbex::gui
