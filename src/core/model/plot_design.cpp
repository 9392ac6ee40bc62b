#include "core/model/plot_design.h"

#include <algorithm>
#include <cmath>

#include "core/text/printf_string.h"

namespace arbex {

namespace {

using V = DesignValue;

std::string number(double value) { return printfString("%g", value); }

}  // namespace

std::optional<DesignFault> checkPlotDesign(const GivenPlotDesign& g) {
    const auto bad = [](const std::optional<double>& v, auto test) {
        return v && !(std::isfinite(*v) && test(*v));
    };
    if (bad(g.basalAreaFactor, [](double v) { return v != 0.0; }))
        return DesignFault{V::BasalAreaFactor,
                           "a basal area factor is above 0 for a prism or below 0 for a fixed plot, not " +
                               number(*g.basalAreaFactor)};
    if (bad(g.smallPlotSize, [](double v) { return v > 0.0; }))
        return DesignFault{V::SmallPlotSize,
                           "a plot size (1/acres) is above 0, not " + number(*g.smallPlotSize)};
    if (bad(g.breakDbh, [](double v) { return v >= 0.0; }))
        return DesignFault{V::BreakDbh, "a break DBH is 0 or more, not " + number(*g.breakDbh)};
    if (bad(g.plots, [](double v) { return v >= 0.0; }))
        return DesignFault{V::Plots, "a number of plots is 0 or more, not " + number(*g.plots)};
    const double plots = g.plots.value_or(0.0);
    if (bad(g.nonstockedPlots, [plots](double v) { return v >= 0.0 && (plots <= 0.0 || v <= plots); }))
        return DesignFault{
            V::NonstockedPlots,
            "the nonstocked plots are from 0 to the number of plots, not " + number(*g.nonstockedPlots)};
    if (bad(g.stockedPercent, [](double v) { return v >= 0.0 && v <= 100.0; }))
        return DesignFault{V::StockedPercent,
                           "a stocked percent is from 0 to 100, not " + number(*g.stockedPercent)};
    return std::nullopt;
}

PlotDesign plotDesignOf(const GivenPlotDesign& g, std::size_t plotsNamed) {
    PlotDesign d;
    if (g.basalAreaFactor) d.basalAreaFactor = *g.basalAreaFactor;
    if (g.smallPlotSize) d.smallPlotSize = *g.smallPlotSize;
    if (g.breakDbh) d.breakDbh = *g.breakDbh;
    d.plots =
        g.plots && *g.plots > 0.0 ? *g.plots : static_cast<double>(std::max<std::size_t>(plotsNamed, 1));
    if (g.nonstockedPlots) d.nonstockedPlots = std::min(*g.nonstockedPlots, d.plots);
    if (g.stockedPercent && *g.stockedPercent > 0.0) d.stockedPercent = *g.stockedPercent;
    return d;
}

std::optional<TreeHistory> treeHistoryOf(std::optional<double> code) {
    if (!code) return TreeHistory::Live;
    if (*code >= 0.0 && *code <= 5.0 && *code == std::floor(*code)) return TreeHistory::Live;
    if (*code >= 6.0 && *code <= 9.0 && *code == std::floor(*code)) return TreeHistory::Dead;
    return std::nullopt;
}

}  // namespace arbex
