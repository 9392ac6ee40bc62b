#include "gui/charts/chart_fitting.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QLegend>
#include <QValueAxis>
#include <algorithm>
#include <cctype>
#include <numeric>

namespace arbex::gui {

namespace {

// Room that Qt's charts keep around a label, a legend entry's box and text,
// and a title (px), measured on their layouts with a few pixels to spare.
constexpr double kLabelRoom = 16.0;
constexpr double kLegendEntryRoom = 24.0;
constexpr double kLegendMargins = 40.0;
constexpr double kTitleRoom = 12.0;
constexpr double kShortestWithLegendBelow = 260.0;
constexpr int kStrides[] = {1, 2, 5, 10, 20, 50, 100};
constexpr double kTickSpacing = 2.0;  // lines of text between value labels
constexpr int kFewestTicks = 2;
constexpr int kMostTicks = 5;  // Qt's own count
constexpr double kEmptyAxisTop = 1.0;
constexpr const char* kTicksAskedFor = "arbexValueTicks";

QString text(const std::string& s) { return QString::fromStdString(s); }

// "3. after 5 years" -> "3"; a label without a leading number has no short form.
std::string leadingNumber(const std::string& label) {
    std::size_t digits = 0;
    while (digits < label.size() && std::isdigit(static_cast<unsigned char>(label[digits]))) ++digits;
    return label.substr(0, digits);
}

bool allNumbered(const std::vector<std::string>& labels) {
    return !labels.empty() && std::all_of(labels.begin(), labels.end(),
                                          [](const std::string& l) { return !leadingNumber(l).empty(); });
}

// The top of the bars or lines: stacked bars add up per category.
double largestValue(const arbex::ChartPlan& plan) {
    std::vector<double> tops(plan.categories.size(), 0.0);
    for (const arbex::ChartSeries& series : plan.series) {
        for (std::size_t k = 0; k < series.values.size() && k < tops.size(); ++k) {
            tops[k] = plan.form == arbex::ChartForm::StackedBars ? tops[k] + series.values[k]
                                                                 : std::max(tops[k], series.values[k]);
        }
    }
    return tops.empty() ? 0.0 : *std::max_element(tops.begin(), tops.end());
}

struct CategoryLabels {
    std::vector<std::size_t> at;     // the categories labelled
    std::vector<std::string> texts;  // their labels, full or their numbers
};

// Every k-th category; numbered ones (DBH classes) at the multiples of k.
std::vector<std::size_t> everyKth(const std::vector<std::string>& categories, int k) {
    std::vector<std::size_t> at;
    const bool numbered = allNumbered(categories);
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const bool labelled = numbered ? std::stoi(leadingNumber(categories[i])) % k == 0 : i % k == 0;
        if (labelled) at.push_back(i);
    }
    if (at.empty()) at.push_back(0);
    return at;
}

// Qt gives each label of a category axis an equal share of the plot's width.
bool fitsAcross(const std::vector<std::string>& texts, const QFontMetricsF& font, double plotWidth) {
    double widest = 0.0;
    for (const std::string& t : texts) widest = std::max(widest, font.horizontalAdvance(text(t)));
    return plotWidth / static_cast<double>(texts.size() + 1) >= widest + kLabelRoom;
}

// Full labels on every category if they fit, then numbers alone for
// numbered names ("3" for "3. after 5 years"), then fewer labels.
CategoryLabels chooseLabels(const std::vector<std::string>& categories, const QFontMetricsF& font,
                            double plotWidth) {
    const bool shortForms = allNumbered(categories);
    for (int k : kStrides) {
        CategoryLabels labels{everyKth(categories, k), {}};
        for (std::size_t i : labels.at) labels.texts.push_back(categories[i]);
        if (fitsAcross(labels.texts, font, plotWidth)) return labels;
        if (!shortForms) continue;
        for (std::string& t : labels.texts) t = leadingNumber(t);
        if (fitsAcross(labels.texts, font, plotWidth)) return labels;
    }
    CategoryLabels first{{0}, {leadingNumber(categories.front())}};
    return first;
}

void setCategoryLabels(QCategoryAxis& axis, const CategoryLabels& labels) {
    QStringList now = axis.categoriesLabels();
    QStringList wanted;
    for (const std::string& t : labels.texts) wanted.append(text(t));
    if (now == wanted) return;
    for (const QString& label : now) axis.remove(label);
    for (std::size_t j = 0; j < labels.at.size(); ++j)
        axis.append(wanted[static_cast<qsizetype>(j)], static_cast<double>(labels.at[j]));
}

// One row below the plot while every entry fits whole and the chart is
// tall enough to spare the row; else a column beside it.
void placeLegend(QChart& chart, const arbex::ChartPlan& plan) {
    const QFontMetricsF font(chart.legend()->font());
    double row = kLegendMargins;
    for (const arbex::ChartSeries& series : plan.series)
        row += font.horizontalAdvance(text(series.name)) + font.height() + kLegendEntryRoom;
    // A short chart (one of the development's three) keeps its height for the plot.
    const bool below = row <= chart.size().width() && chart.size().height() >= kShortestWithLegendBelow;
    const Qt::Alignment side = below ? Qt::AlignBottom : Qt::AlignRight;
    if (chart.legend()->alignment() != side) chart.legend()->setAlignment(side);
}

// The value axis's title runs up the plot's height; a title longer than
// that is wrapped at its spaces onto as many lines as it needs.
QString wrappedToHeight(const QString& title, const QFontMetricsF& font, double height) {
    if (font.horizontalAdvance(title) + kTitleRoom <= height) return title;
    QStringList lines;
    // Units in brackets stay together: "Basal area" over "(sq ft/acre)".
    QStringList words;
    for (const QString& word : title.split(QLatin1Char(' '))) {
        if (!words.isEmpty() && words.last().startsWith(QLatin1Char('(')) &&
            !words.last().endsWith(QLatin1Char(')')))
            words.last() += QLatin1Char(' ') + word;
        else
            words.append(word);
    }
    for (const QString& word : words) {
        const QString longer = lines.isEmpty() ? word : lines.last() + QLatin1Char(' ') + word;
        if (!lines.isEmpty() && font.horizontalAdvance(longer) + kTitleRoom <= height)
            lines.last() = longer;
        else
            lines.append(word);
    }
    return lines.join(QStringLiteral("<br>"));
}

// "Basal area" and "Basal area (sq ft/acre)" -> "Basal area (sq ft/acre)".
QString titleWithUnits(const arbex::ChartPlan& plan) {
    const QString title = text(plan.title), axis = text(plan.yTitle);
    const qsizetype units = axis.indexOf(QLatin1Char('('));
    if (units < 0 || title.contains(axis.mid(units))) return title;
    return title + QLatin1Char(' ') + axis.mid(units);
}

// A short plot gets fewer value labels, each a line of text apart at least.
int valueTicks(const QFontMetricsF& font, double plotHeight) {
    const int fitting = static_cast<int>(plotHeight / (kTickSpacing * font.height())) + 1;
    return std::clamp(fitting, kFewestTicks, kMostTicks);
}

void fitValueAxis(QChart& chart, const arbex::ChartPlan& plan) {
    const QList<QAbstractAxis*> axes = chart.axes(Qt::Vertical);
    auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
    if (axis == nullptr) return;
    const double height = chart.plotArea().height();
    const QFontMetricsF titleFont(axis->titleFont());
    const QString title = wrappedToHeight(text(plan.yTitle), titleFont, height);
    // Too short a plot even for that: the units go into the chart's title.
    const QStringList lines = title.split(QStringLiteral("<br>"));
    const bool fits = std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
        return titleFont.horizontalAdvance(line) + kTitleRoom <= height;
    });
    if (axis->titleText() != title) axis->setTitleText(title);
    if (axis->isTitleVisible() != fits) axis->setTitleVisible(fits);
    const QString chartTitle = fits ? text(plan.title) : titleWithUnits(plan);
    if (chart.title() != chartTitle) chart.setTitle(chartTitle);
    const int ticks = valueTicks(QFontMetricsF(axis->labelsFont()), height);
    // applyNiceNumbers may settle on a count of its own; ask again only when the plot's room changed.
    if (chart.property(kTicksAskedFor).toInt() == ticks) return;
    chart.setProperty(kTicksAskedFor, ticks);
    axis->setRange(0.0, std::max(largestValue(plan), kEmptyAxisTop));
    axis->setTickCount(ticks);
    axis->applyNiceNumbers();
    if (axis->min() > 0.0) axis->setMin(0.0);
}

void fit(QChart& chart, const arbex::ChartPlan& plan) {
    if (plan.categories.empty() || chart.plotArea().isEmpty()) return;
    placeLegend(chart, plan);
    fitValueAxis(chart, plan);
    const QList<QAbstractAxis*> axes = chart.axes(Qt::Horizontal);
    auto* categories = axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.first());
    if (categories == nullptr) return;
    const QFontMetricsF font(categories->labelsFont());
    setCategoryLabels(*categories, chooseLabels(plan.categories, font, chart.plotArea().width()));
}

}  // namespace

void keepTextFitted(QChart& chart, const arbex::ChartPlan& plan) {
    fit(chart, plan);
    // The plot area follows the chart's size and the legend's place; each
    // fit changes only what no longer fits, so the two settle at once.
    QObject::connect(&chart, &QChart::plotAreaChanged, &chart, [&chart, plan] { fit(chart, plan); });
}

}  // namespace arbex::gui
