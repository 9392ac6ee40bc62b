/*
 * Builds the part of a case row that follows the run's own columns. caseSettings makes the
 * settings, from the state when Initialize ran and otherwise from the option texts; they are kept
 * in a CaseRecord, and caseRowTail later sets them between the stand's status and its origin.
 * Values go by position, so both functions must keep the order of kCaseColumns.
 */
#include "batch/result_cases.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "core/forestry/stand_state.h"

namespace arbex::batch {

namespace {

// An option's text as a number; NULL for no value, the text where it is
// not one (the stand was then refused for it).
SqlValue numberOf(const std::optional<std::string>& text) {
    if (!text) return {};
    double value = 0.0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be a number: "12x" stops at the x and is stored as the text "12x", not
    // as 12.
    if (error != std::errc{} || end != text->data() + text->size()) return *text;
    return value;
}

SqlValue textOf(const std::optional<std::string>& text) {
    if (!text) return {};
    return *text;
}

SqlValue flag(bool on) { return std::int64_t{on ? 1 : 0}; }

template <typename T>
SqlValue valueOf(const std::optional<T>& value) {
    if (!value) return {};
    if constexpr (std::is_integral_v<T>) {
        return static_cast<std::int64_t>(*value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(*value);
    } else {
        return *value;
    }
}

}  // namespace

SqlRow caseSettings(const BatchOptions& o, const StandState& state, std::span<const StepResult> steps) {
    // The columns volume, top_diameter, top_height, stump, age, site_index, thinned.
    SqlRow row;
    if (state.initializedMark == "y") {
        // A stand has one merchantability limit; the column of the other is NULL.
        const bool height = state.limitType == "h";
        row = {state.barkType, height ? SqlValue{} : SqlValue{state.topDiameter},
               height ? SqlValue{state.topHeight} : SqlValue{}, state.stumpHeight,
               // The age it was entered at: projections age the stand.
               state.standAge - yearsProjectedSinceInitialize(steps), state.siteIndex,
               flag(state.standType == 2)};
    } else {
        row = {textOf(o.volume), numberOf(o.topDiameter), numberOf(o.topHeight), numberOf(o.stump),
               numberOf(o.age),  numberOf(o.siteIndex),   flag(o.thinned)};
    }
    // thin_to, thin_to_stocking, project_years, biomass.
    row.push_back(numberOf(o.thinTo));
    // The B-line choice wins over a stocking text when both are set.
    row.push_back(o.thinToBLine ? SqlValue{std::string("b-line")} : textOf(o.thinToStocking));
    SqlValue years = numberOf(o.projectYears);
    // The column holds integers, so 10.0 becomes 10. A period of 7.5, a text or NULL stays as
    // numberOf gave it.
    if (const double* period = std::get_if<double>(&years); period && *period == std::floor(*period)) {
        years = static_cast<std::int64_t>(*period);
    }
    row.push_back(years);
    row.push_back(flag(o.biomass));
    return row;
}

SqlRow caseRowTail(const CaseRecord& record) {
    // Three values here, eleven settings and four of the origin make the 18 columns left after the
    // run's four.
    SqlRow row{record.standId, std::string(record.status.refused ? "refused" : "ok")};
    if (record.status.message.empty()) {
        row.emplace_back();
    } else {
        row.emplace_back(record.status.message);
    }
    row.insert(row.end(), record.settings.begin(), record.settings.end());
    row.push_back(valueOf(record.origin.inventoryYear));
    row.push_back(valueOf(record.origin.latitude));
    row.push_back(valueOf(record.origin.longitude));
    row.push_back(valueOf(record.origin.groups));
    return row;
}

}  // namespace arbex::batch
