// A thinning comparison as a CSV file: one record per scenario, with the
// columns of the comparison window and of arbex-batch's table.
//
//   stand,years,basal_area_before,target,status,residual_basal_area,
//   trees_removed,volume_removed,basal_area,trees_per_acre,volume,
//   volume_growth,basal_area_growth,message
//
// Numbers the tables print in titles and footnotes (basal areas, growth)
// are written as printed; table cells (trees and volumes) as the shortest
// text that reads back to the cell's float. A refused scenario has its
// target, "refused" and its message, and empty numbers.
#pragma once

#include <string>
#include <string_view>

#include "core/steps/thinning_comparison.h"

namespace arbex {

std::string comparisonCsvText(std::string_view stand, const ThinningComparison& comparison);

}  // namespace arbex
