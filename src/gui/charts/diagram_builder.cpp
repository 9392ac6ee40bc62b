#include "gui/charts/diagram_builder.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace arbex::gui {

namespace {

constexpr double kReferenceWidth = 1.8;  // px
constexpr double kGuideWidth = 0.8;      // px
constexpr double kPathWidth = 2.0;       // px
constexpr double kMarkSize = 9.0;        // px
constexpr double kLabelPointSize = 8.0;  // pt

QString text(const std::string& s) { return QString::fromStdString(s); }

QColor colourOf(const arbex::SeriesStyle& style) { return QColor::fromRgb(static_cast<QRgb>(style.rgb)); }

// A reference line's dashes stand for its pattern, so black lines stay apart.
QPen referencePen(const arbex::SeriesStyle& style) {
    QPen pen(colourOf(style), kReferenceWidth);
    switch (style.pattern) {
    case arbex::FillPattern::Solid: break;
    case arbex::FillPattern::Diagonal: pen.setStyle(Qt::DashLine); break;
    case arbex::FillPattern::Cross: pen.setStyle(Qt::DashDotLine); break;
    case arbex::FillPattern::Dots: pen.setStyle(Qt::DotLine); break;
    }
    return pen;
}

void attach(QChart& chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y, bool inLegend) {
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    if (!inLegend) {
        for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(false);
    }
}

// One point with its text beside it. The text is the series' label format,
// which holds no "@" tag and so is written as it is.
QScatterSeries* labelledPoint(const arbex::CurvePoint& point, const QString& label, const QColor& mark,
                              double markSize) {
    auto* series = new QScatterSeries;
    series->append(point.x, point.y);
    series->setMarkerSize(markSize);
    series->setColor(mark);
    series->setBorderColor(markSize > 0.0 ? Qt::black : Qt::transparent);
    series->setPointLabelsFormat(label);
    series->setPointLabelsVisible(!label.isEmpty());
    series->setPointLabelsClipping(false);
    QFont font = series->pointLabelsFont();
    font.setPointSizeF(kLabelPointSize);
    series->setPointLabelsFont(font);
    return series;
}

QLineSeries* lineThrough(const arbex::ChartCurve& curve, const QPen& pen) {
    auto* line = new QLineSeries;
    line->setName(text(curve.name));
    for (const arbex::CurvePoint& p : curve.points) line->append(p.x, p.y);
    line->setPen(pen);
    return line;
}

void addCurve(QChart& chart, const arbex::ChartCurve& curve, QValueAxis* x, QValueAxis* y) {
    if (curve.points.empty()) return;
    const bool named = !curve.name.empty();
    switch (curve.role) {
    case arbex::CurveRole::Reference:
        attach(chart, lineThrough(curve, referencePen(curve.style)), x, y, named);
        break;
    case arbex::CurveRole::Guide:
        attach(chart, lineThrough(curve, QPen(colourOf(curve.style), kGuideWidth)), x, y, named);
        break;
    case arbex::CurveRole::Path: {
        const QColor colour = colourOf(curve.style);
        attach(chart, lineThrough(curve, QPen(colour, kPathWidth)), x, y, named);
        for (const arbex::CurvePoint& p : curve.points)
            attach(chart, labelledPoint(p, text(p.label), colour, kMarkSize), x, y, false);
        break;
    }
    }
    if (!curve.endLabel.empty()) {
        attach(chart, labelledPoint(curve.points.back(), text(curve.endLabel), Qt::transparent, 0.0), x, y,
               false);
    }
}

}  // namespace

void addDiagram(QChart& chart, const arbex::ChartPlan& plan) {
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    x->setTitleText(text(plan.xTitle));
    y->setTitleText(text(plan.yTitle));
    double xHigh = 0.0, yHigh = 0.0;
    for (const arbex::ChartCurve& curve : plan.curves) {
        for (const arbex::CurvePoint& p : curve.points) {
            xHigh = std::max(xHigh, p.x);
            yHigh = std::max(yHigh, p.y);
        }
    }
    // Both axes start at 0, where the lines of equal diameter meet.
    x->setRange(0.0, std::max(xHigh, 1.0));
    y->setRange(0.0, std::max(yHigh, 1.0));
    x->applyNiceNumbers();
    y->applyNiceNumbers();
    x->setLabelFormat(QStringLiteral("%.0f"));
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    // The legend draws each line as it is drawn, dashes and all.
    chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    for (const arbex::ChartCurve& curve : plan.curves) addCurve(chart, curve, x, y);
}

}  // namespace arbex::gui
