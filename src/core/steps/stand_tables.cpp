#include "core/steps/stand_tables.h"

#include "core/document/stand_document.h"
#include "core/model/step_result_of.h"
#include "core/steps/biomass_tables.h"
#include "core/steps/grid_fill.h"
#include "core/steps/stand_table_messages.h"
#include "core/steps/table_titles.h"
#include "core/text/printf_string.h"
#include "core/text/whole_number.h"

namespace arbex {

namespace {

constexpr const char* kReinitializeSeparator = "\r\n\r\n-------re-initialize------------";

// A new stand entered before thinning marks where it starts in the history
// by replacing the footnote of the table before its stand table.
void markReinitialize(TableHistory& history, const StandState& stand) {
    if (stand.standType == 1 && stand.thinned == 0 && stand.projected != 1 && history.lastTable > 0) {
        history.tables[static_cast<std::size_t>(history.lastTable - 1)].footnote = kReinitializeSeparator;
    }
}

// "BA =..., AGE =..., SI =..."; the age prints as whole years, truncated.
std::string attributeLine(const StandState& stand) {
    return printfString("BA =%.2f, AGE =", stand.basalArea) + wholeNumberText(stand.standAge) +
           printfString(", SI =%.2f", stand.siteIndex);
}

std::string volumeLines(const StandState& stand) {
    if (stand.limitType == "h") {
        return printfString(
            "                   cu.ft.volume per acre (%s)\r\n"
            "                   by species (top HT %.2f ft)",
            stand.barkType.c_str(), stand.topHeight);
    }
    if (stand.limitType == "d") {
        return printfString(
            "                   cu.ft.volume per acre (%s)\r\n"
            "                   by species (top DIAMETER %.2f in)",
            stand.barkType.c_str(), stand.topDiameter);
    }
    return {};
}

bool failTable(StandDocument& document, const char* message) {
    document.showMessage(message);
    document.history.dropLastTable();
    return false;
}

bool buildStandTable(StandDocument& document, StepResult* result) {
    StandState& stand = document.stand;
    document.beginTable(kStandTable);
    markReinitialize(document.history, stand);
    OutputTable& table = document.history.latest();
    appendCondition(table.title, stand,
                    {"Projected stand table after %d years\r\n", "Stand table (before thinning)\r\n",
                     "Stand table (after thinning)\r\n"});
    table.title += attributeLine(stand);
    table.title += "\r\n                   Trees Per Acre By Species";
    const GridNumbers numbers = treesGridOf(stand);
    if (!fillGrid(table, stand, numbers)) return failTable(document, kStandTableProblemMessage);
    if (result != nullptr) result->trees = numbers.table;
    return true;
}

bool buildStockTable(StandDocument& document, StepResult* result) {
    StandState& stand = document.stand;
    document.beginTable(kStockTable);
    OutputTable& table = document.history.latest();
    appendCondition(table.title, stand,
                    {"Projected stock table after %d years\r\n", "Stock table (before thinning) \r\n",
                     "Stock table (after thinning) \r\n"});
    table.title += attributeLine(stand) + "\r\n";
    table.title += volumeLines(stand);
    const GridNumbers numbers = volumeGridOf(stand);
    if (!fillGrid(table, stand, numbers)) return failTable(document, kStockTableProblemMessage);
    if (result != nullptr) result->volume = numbers.table;
    return true;
}

}  // namespace

bool buildStandTables(StandDocument& document, bool biomassTables, StepResult* result) {
    if (!buildStandTable(document, result)) return false;
    if (!buildStockTable(document, result)) return false;
    if (biomassTables && !buildBiomassTables(document)) return false;
    document.refreshView();
    return true;
}

bool buildStandTables(StandDocument& document) {
    return buildStandTables(document, document.firstView().showBiomass(), nullptr);
}

}  // namespace arbex
