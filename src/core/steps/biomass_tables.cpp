/*
 * Appends four tables of biomass per acre to the document's history, driven by a list that pairs
 * each table's kind with its grid in the stand and the first words of its title. For each one the
 * title is put together, then the grid is filled in; a table that cannot be filled is dropped
 * after a message and ends the run.
 */
#include "core/steps/biomass_tables.h"

#include "core/document/stand_document.h"
#include "core/steps/grid_fill.h"
#include "core/steps/stand_table_messages.h"
#include "core/steps/table_titles.h"
#include "core/text/printf_string.h"

namespace arbex {

namespace {

constexpr const char* kIndent = "                   ";  // 19 blanks

struct BiomassTableSpec {
    TableKind kind;
    // A pointer to member, so that one routine serves the four grids of whichever stand it is
    // given.
    BiomassGrid StandState::*grid;
    const char* firstPiece;
};

constexpr BiomassTableSpec kBiomassTables[] = {
    {kTotalBiomassTable, &StandState::totalBiomass,
     "Total aboveground (stem + branches + foliage) standing biomass"},
    {kFoliageBiomassTable, &StandState::foliageBiomass, "Standing biomass in foliage"},
    {kBranchBiomassTable, &StandState::branchBiomass,
     "Standing biomass in non-merchantable tops and branches"},
    {kStemBiomassTable, &StandState::stemBiomass, "Standing biomass in merchantable stems"},
};

// The stump height of the total is fixed text, whatever the volume settings say.
std::string unitsText(TableKind kind, const StandState& stand) {
    const std::string bySpecies = std::string("\r\n") + kIndent + "By Species";
    if (kind == kTotalBiomassTable) {
        return kIndent + std::string("(tons per acre assuming 0.6 ft stump height)") + bySpecies;
    }
    std::string units = kIndent + std::string("(tons per acre)");
    if (kind != kStemBiomassTable) return units + bySpecies;
    // Any bark type but ob is labelled ib; further down, a limit type other than d or h adds no
    // line.
    units += stand.barkType == "ob" ? " ob" : " ib";
    units += bySpecies;
    if (stand.limitType == "d") {
        units += printfString("\r\n                   Top Diameter =%.2f", stand.topDiameter);
    } else if (stand.limitType == "h") {
        units += printfString("\r\n                   Top Height =%.2f", stand.topHeight);
    }
    return units;
}

// The functions hold a reference to the grid, which must outlive them. Row 14 of byCell supplies
// the figures asked for by DBH class alone.
GridSource biomassSource(const BiomassGrid& grid) {
    return {[&grid](int s, int d) { return grid.byCell[s][d]; },
            [&grid](int d) { return grid.byCell[14][d]; }, [&grid](int s) { return grid.bySpecies[s]; },
            grid.total};
}

bool buildBiomassTable(StandDocument& document, const BiomassTableSpec& recipe) {
    StandState& stand = document.stand;
    TableHistory& history = document.history;
    // Must come before latest(), which then gives the table just begun.
    document.beginTable(recipe.kind);
    OutputTable& table = history.latest();
    table.title += recipe.firstPiece;
    appendCondition(table.title, stand,
                    {" after %d years\r\n", "(before thinning)\r\n", "(after thinning)\r\n"});
    table.title += unitsText(recipe.kind, stand);
    if (fillGrid(table, stand, gridNumbers(stand, biomassSource(stand.*recipe.grid)))) return true;
    document.showMessage(kStandTableProblemMessage);
    history.dropLastTable();
    return false;
}

}  // namespace

bool buildBiomassTables(StandDocument& document) {
    for (const BiomassTableSpec& recipe : kBiomassTables) {
        if (!buildBiomassTable(document, recipe)) return false;
    }
    return true;
}

}  // namespace arbex
