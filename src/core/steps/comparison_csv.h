// A thinning comparison as a CSV file: one record per scenario, with the
// columns of the comparison window and of arbex-batch's table.
//
//   stand,years,basal_area_before,target,status,residual_basal_area,
//   trees_removed,volume_removed,basal_area,trees_per_acre,volume,
//   volume_growth,basal_area_growth,message,stocking_thinned,
//   stocking_projected
//
// A comparison of stocking levels adds a last column,
// residual_basal_area_target: the residual basal area each level became,
// as the shortest text that reads back to the number the scenario thinned
// to; its target column holds the level as given ("60", "b-line").
//
// Numbers the tables print in titles and footnotes (basal areas, growth)
// are written as printed; table cells (trees and volumes) as the shortest
// text that reads back to the cell's float. A refused scenario has its
// target, "refused" and its message, and empty numbers (but for the
// residual basal area a stocking level became before its thinning was refused).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/files/output_column.h"
#include "core/steps/thinning_comparison.h"

namespace arbex {

// The columns of every comparison file, in file order.
inline constexpr std::array<OutputColumn, 16> kComparisonCsvColumns{{
    {"stand", ColumnType::Text, "", "the stand's name"},
    {"years", ColumnType::Integer, "years", "the projection's period"},
    {"basal_area_before", ColumnType::Real, "sq ft per acre", "the stand table's title before thinning"},
    {"target", ColumnType::Text, "",
     "the target as given: a residual basal area, a percent stocking or b-line"},
    {"status", ColumnType::Text, "", "ok or refused"},
    {"residual_basal_area", ColumnType::Real, "sq ft per acre", "the Trees Removed table's title"},
    {"trees_removed", ColumnType::Real, "trees per acre", "the Trees Removed total"},
    {"volume_removed", ColumnType::Real, "cu ft per acre", "the Trees Removed total"},
    {"basal_area", ColumnType::Real, "sq ft per acre", "the projected stand table's title"},
    {"trees_per_acre", ColumnType::Real, "trees per acre", "the projected stand table's total"},
    {"volume", ColumnType::Real, "cu ft per acre", "the projected stock table's total"},
    {"volume_growth", ColumnType::Real, "cu ft per acre", "the volume growth over the period"},
    {"basal_area_growth", ColumnType::Real, "sq ft per acre", "the basal area growth over the period"},
    {"message", ColumnType::Text, "", "a refusal's message; else the range note, or empty"},
    {"stocking_thinned", ColumnType::Real, "percent",
     "the percent stocking of the stand left by the thinning"},
    {"stocking_projected", ColumnType::Real, "percent", "the percent stocking at the end of the period"},
}};

// The column a comparison of stocking levels adds at the end.
inline constexpr OutputColumn kStockingComparisonColumn{
    "residual_basal_area_target", ColumnType::Real, "sq ft per acre",
    "the residual basal area a stocking level became, in full"};

std::string comparisonCsvText(std::string_view stand, const ThinningComparison& comparison);

}  // namespace arbex
