#include "core/model/request_checks.h"

#include <cmath>

#include "core/forestry/real_conversion.h"
#include "core/forestry/species_table.h"
#include "core/text/printf_string.h"
#include "core/text/stand_entry_line.h"

namespace arbex {

namespace {

using F = RequestField;

constexpr double kMinStandTrees = 30.0;  // trees per acre
constexpr double kMaxStandTrees = 1800.0;
constexpr double kMinResidual = 31.0;  // sq ft per acre, range of the fitted model
constexpr double kMaxResidual = 107.0;
constexpr int kMinYears = 1;
constexpr int kMaxYears = 10;

// Collects problems until the first error.
class Problems {
public:
    explicit Problems(const KeptValues& kept) : kept_(kept) {}

    bool refused() const { return refused_; }
    void error(F field, std::string message) {
        if (refused_) return;
        problems_.push_back({ProblemSeverity::Error, field, std::move(message), std::nullopt});
        refused_ = true;
    }
    // A value outside [low, high] is questioned unless it has been kept.
    void range(F field, RangeWarning warning, double value, double low, double high, const char* question) {
        if (refused_ || kept_.kept(warning) || (value >= low && value <= high)) return;
        problems_.push_back({ProblemSeverity::Warning, field, question, warning});
    }
    RequestProblems take() { return std::move(problems_); }

private:
    const KeptValues& kept_;
    RequestProblems problems_;
    bool refused_ = false;
};

// The whole part of a positive value, kept inside the int range.
int wholePart(double value) { return value >= 2147483647.0 ? 2147483647 : static_cast<int>(value); }

bool usable(const StandEntry& entry) {
    return entry.species >= 1 && entry.species <= kSpeciesCount && entry.dbhClass >= 1 &&
           entry.dbhClass <= kMaxDbhClass && entry.treesPerAcre > 0.0 && std::isfinite(entry.treesPerAcre);
}

// An entry as the stand table lists it; a species outside the table by its number.
std::string entryLine(const StandEntry& entry) {
    const bool known = entry.species >= 1 && entry.species <= kSpeciesCount;
    const std::string species =
        known ? std::string(speciesName(entry.species)) : "species " + std::to_string(entry.species);
    return formatStandEntryLine(entry.treesPerAcre, species, entry.dbhClass);
}

void checkEntries(const InitializeRequest& r, Problems& p) {
    if (r.entries.empty()) return p.error(F::Entries, "Please create at least one stand table entry.");
    for (const StandEntry& entry : r.entries) {
        if (usable(entry)) continue;
        return p.error(F::Entries,
                       "The stand table entry \"" + entryLine(entry) +
                           "\" cannot be used.  An entry needs trees per acre above 0, one of the "
                           "listed species and a DBH class from 1 to 30.  Please remove it.");
    }
    // Summed in single precision, as the stand table's lines are read.
    double trees = 0.0;
    for (const StandEntry& entry : r.entries) trees += toSinglePrecision(entry.treesPerAcre);
    if (shownTotal(trees) < kMinStandTrees || shownTotal(trees) > kMaxStandTrees)
        p.error(F::TreesPerAcre, "The total Trees per acre must be in the range of 30 to 1800");
}

void checkMerchantabilityLimit(const InitializeRequest& r, Problems& p) {
    if (r.topHeight && !(*r.topHeight > 0.0 && std::isfinite(*r.topHeight)))
        return p.error(F::TopHeight, "Please enter a real number greater than 0");
    if (r.topDiameter && !(*r.topDiameter >= 0.0 && std::isfinite(*r.topDiameter)))
        return p.error(F::TopDiameter, "Please enter a real number greater than or equal to 0");
    if (!r.topHeight && !r.topDiameter)
        return p.error(F::TopDiameter, "Please enter either Top Diameter or Top Height");
    if (r.topHeight && r.topDiameter)
        p.error(F::TopDiameter, "Please enter only one of Top Diameter or Top Height");
}

void checkStumpAndBark(const InitializeRequest& r, Problems& p) {
    if (r.topHeight && r.stumpHeight > *r.topHeight) {
        return p.error(
            F::StumpHeight,
            printfString("Please enter a real number greater than or equal to 0\n and less than or "
                         "equal to %d",
                         wholePart(*r.topHeight)));
    }
    if (!(r.stumpHeight >= 0.0 && std::isfinite(r.stumpHeight)))
        return p.error(F::StumpHeight, "Please enter a real number greater than or equal to 0");
    if (!r.bark) p.error(F::Bark, "Please select a Cubic Foot Volume type");
}

void checkEntryType(const InitializeRequest& r, Problems& p) {
    if (!r.entry) return p.error(F::EntryType, "Please select a Table input type");
    if (*r.entry != EntryType::AfterThinning || !r.priorBasalArea) return;
    const double prior = *r.priorBasalArea;
    if (!(prior > 0.0 && std::isfinite(prior)))
        return p.error(F::PriorBasalArea, "Please enter a real number from 83 to 193");
    p.range(
        F::PriorBasalArea, RangeWarning::PriorBasalArea, prior, 83.0, 193.0,
        "This model was based on initial basal areas of 83 to 193 square feet.\n\nDo you wish to reenter?");
}

void checkAgeAndSite(const InitializeRequest& r, Problems& p) {
    if (!(r.age > 0.0 && std::isfinite(r.age)))
        return p.error(F::StandAge, "Please enter a real number from 19 to 58");
    p.range(F::StandAge, RangeWarning::StandAge, r.age, 19.0, 58.0,
            "This model was based on stands of ages 19 to 58 years.\n\nDo you wish to reenter?");
    if (r.siteIndex) {
        if (!(*r.siteIndex > 0.0 && std::isfinite(*r.siteIndex)))
            return p.error(F::SiteIndex, "Please enter a real number from 62 to 96");
        p.range(F::SiteIndex, RangeWarning::SiteIndex, *r.siteIndex, 62.0, 96.0,
                "This model was based on stands of site index 62 to 96.\n\nDo you wish to reenter?");
    }
    if (r.dominantHeight) {
        if (!(*r.dominantHeight > 0.0 && std::isfinite(*r.dominantHeight)))
            return p.error(F::DominantHeight, "Please enter a real number from 45 to 93");
        p.range(F::DominantHeight, RangeWarning::DominantHeight, *r.dominantHeight, 45.0, 93.0,
                "This model was based on stands of height 45 to 93.\n\nDo you wish to reenter?");
    }
    if (!r.siteIndex && !r.dominantHeight)
        return p.error(F::DominantHeight, "Please enter either Dominant Codominat or Oak Site Index");
    if (r.siteIndex && r.dominantHeight)
        p.error(F::DominantHeight, "Please enter only one of Dominant Codominat or Oak Site Index");
}

}  // namespace

RequestProblems checkInitialize(const InitializeRequest& request) {
    Problems problems(request.kept);
    for (auto check :
         {checkEntries, checkMerchantabilityLimit, checkStumpAndBark, checkEntryType, checkAgeAndSite}) {
        check(request, problems);
        if (problems.refused()) break;
    }
    return problems.take();
}

RequestProblems checkResidualBasalArea(const ResidualBasalArea& target, double basalArea,
                                       const KeptValues& kept) {
    Problems problems(kept);
    if (target.squareFeet == 0.0 || !(target.squareFeet < basalArea) || !std::isfinite(target.squareFeet)) {
        problems.error(F::ResidualBasalArea,
                       printfString("Please enter a real number from 31 to %.2f", basalArea));
    }
    problems.range(F::ResidualBasalArea, RangeWarning::ResidualBasalArea, target.squareFeet, kMinResidual,
                   kMaxResidual,
                   "This model was based on residual basal areas of 31 to 107 square feet.\n\nDo you wish to "
                   "reenter?");
    return problems.take();
}

RequestProblems checkProjection(const ProjectionRequest& request) {
    static const KeptValues none;
    Problems problems(none);
    if (request.years < kMinYears || request.years > kMaxYears)
        problems.error(F::ProjectionYears, "Enter an integer between 1 and 10.");
    return problems.take();
}

const RequestProblem* refusalOf(const RequestProblems& problems) {
    if (problems.empty() || problems.back().severity != ProblemSeverity::Error) return nullptr;
    return &problems.back();
}

}  // namespace arbex
