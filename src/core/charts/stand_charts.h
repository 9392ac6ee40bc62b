// The charts of a document's history as plain plans: the diameter
// distribution (all stand tables, or one stacked by species), the stand's
// development (basal area, trees and volume per step, with what a thinning
// removed), the species mix (basal area or volume by species per step) and
// the stocking chart (see stocking_chart.h).
#pragma once

#include <vector>

#include "core/charts/chart_plan.h"
#include "core/charts/stand_history.h"

namespace arbex {

enum class ChartKind { DiameterDistribution, StandDevelopment, SpeciesMix, Stocking };
enum class MixMeasure { BasalArea, Volume };

// What the chart panel shows.
struct ChartChoice {
    ChartKind kind = ChartKind::DiameterDistribution;
    int step = -1;  // diameter distribution: -1 for every stand table, else one step stacked by species
    MixMeasure measure = MixMeasure::BasalArea;

    bool operator==(const ChartChoice&) const = default;
};

// Up to this many stand tables the diameter distribution groups bars; beyond
// it, bars would be too thin to read and it draws lines.
inline constexpr int kMostGroupedTables = 4;

// Trees per acre by DBH class, one series per stand table, from the class totals.
ChartPlan diameterChart(const StandHistory& stand);
// Trees per acre by DBH class of one step (from 0), stacked by species.
ChartPlan diameterBySpeciesChart(const StandHistory& stand, int step);
// Basal area, trees per acre and volume per step, each its own chart; a
// thinning's removed part stacks on the step after it. A schedule of several
// entries whose steps know their ages is drawn against the stand's age
// instead: one path through the stand tables, the thinnings as drops.
std::vector<ChartPlan> developmentCharts(const StandHistory& stand);
ChartPlan speciesMixChart(const StandHistory& stand, MixMeasure measure);

// The charts of one choice, top to bottom: one, or three for the development.
std::vector<ChartPlan> chartPage(const StandHistory& stand, const ChartChoice& choice);

}  // namespace arbex
