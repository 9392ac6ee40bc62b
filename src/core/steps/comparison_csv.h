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

#include <string>
#include <string_view>

#include "core/steps/thinning_comparison.h"

namespace arbex {

std::string comparisonCsvText(std::string_view stand, const ThinningComparison& comparison);

}  // namespace arbex
