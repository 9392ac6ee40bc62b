#include "core/model/step_result_of.h"

#include "core/forestry/real_conversion.h"

namespace arbex {

namespace {

// How the tables' titles name the stand: projected first, then after a
// thinning (entered so, or thinned here), else before thinning.
StandCondition conditionOf(const StandState& s) {
    if (s.projected == 1) return StandCondition::Projected;
    if (s.standType == 2 || s.thinned == 1) return StandCondition::AfterThinning;
    return StandCondition::BeforeThinning;
}

}  // namespace

StepResult stepFigures(StepKind kind, const StandState& s) {
    StepResult result;
    result.kind = kind;
    result.condition = conditionOf(s);
    result.basalArea = s.basalArea;
    if (kind == StepKind::Thin) {
        result.removal = Removal{static_cast<float>(s.totalTreesRemoved),
                                 toSinglePrecision(s.totalVolumeRemoved), s.residualBasalArea};
    }
    if (kind == StepKind::Project) {
        result.projectionYears = s.projectionYears;
        result.growth =
            Growth{static_cast<double>(toSinglePrecision(s.projectedBasalArea - s.residualBasalArea)),
                   s.standVolume, s.standVolume - s.volumeBeforeProjection};
    }
    return result;
}

GridNumbers treesGridOf(StandState& s) {
    const GridSource trees{[&s](int sp, int d) { return s.treesPerAcre[sp][d]; },
                           [&s](int d) { return static_cast<double>(s.treesByDbh[d]); },
                           [&s](int sp) { return static_cast<double>(s.treesBySpecies[sp]); },
                           static_cast<double>(s.standTrees)};
    return gridNumbers(s, trees);
}

GridNumbers volumeGridOf(StandState& s) {
    const GridSource volume{[&s](int sp, int d) { return s.classVolume[sp][d]; },
                            [&s](int d) { return s.volumeByDbh[d]; },
                            [&s](int sp) { return s.volumeBySpecies[sp]; }, s.standVolume};
    return gridNumbers(s, volume);
}

StepResult stepResultOf(StepKind kind, const StandState& after) {
    StepResult result = stepFigures(kind, after);
    StandState copy = after;
    result.trees = treesGridOf(copy).table;
    result.volume = volumeGridOf(copy).table;
    return result;
}

}  // namespace arbex
