// The field order of the session stream, written once for both directions.
// An Io is either a writer (each call writes the field as it stands) or a
// reader (each call reads into the field); see session_file.cpp.
#pragma once

#include "core/document/output_table.h"
#include "core/forestry/stand_state.h"

namespace arbex::session {

// Table fields up to and including lastColumn. The cells and headings that
// follow depend on the two counts, which the caller checks first. A Table is
// an OutputTable or the reader's TableScratch.
template <typename Io, typename Table>
void transferTableHead(Io& io, Table& table) {
    io.int32(table.kind);
    io.text(table.title);
    io.text(table.footnote);
    io.int32(table.lastRow);
    io.int32(table.headingTop);
    io.int32(table.titleWidth);
    io.int32(table.titleBottom);
    io.int32(table.titleTop);
    io.int32(table.gridTop);
    io.int32(table.gridBottom);
    io.int32(table.lastColumn);
}

// Cells of rows 0..lastRow and columns 0..lastColumn, then headings
// 0..lastColumn; the counts must already lie inside the grid.
template <typename Io, typename Table>
void transferTableBody(Io& io, Table& table) {
    if (table.lastColumn >= 0) {
        for (int r = 0; r <= table.lastRow; ++r)
            for (int c = 0; c <= table.lastColumn; ++c) io.f32(table.cells[r][c]);
    }
    for (int c = 0; c <= table.lastColumn; ++c) io.text(table.headings[static_cast<std::size_t>(c)]);
}

template <typename Io>
void transferStandGrids(Io& io, StandState& s) {
    for (int d = 0; d < kDbhSlots; ++d) {
        io.f64(s.volumeByDbh[d]);
        io.f64(s.volumeBySpecies[d]);
        io.f32(s.treesByDbh[d]);
        io.int32(s.dbhPresent[d]);
    }
    for (int sp = 0; sp < kSpeciesSlots; ++sp) {
        io.f32(s.treesBySpecies[sp]);
        io.int32(s.speciesPresent[sp]);
    }
    for (int d = 0; d < kDbhSlots; ++d) {
        for (int sp = 0; sp < kSpeciesSlots; ++sp) {
            io.f64(s.classVolume[sp][d]);
            io.f64(s.volumeRemoved[sp][d]);
            io.int32(s.treesRemoved[sp][d]);
            io.f32(s.projectedTrees[sp][d]);
        }
    }
    for (int d = 0; d < kDbhSlots; ++d)
        for (int sp = 0; sp < 15; ++sp) io.f64(s.treesPerAcre[sp][d]);
}

template <typename Io>
void transferStandScalars(Io& io, StandState& s) {
    io.text(s.barkType);
    io.text(s.limitType);
    io.text(s.initializedMark);
    io.text(s.baBeforeThinningText);
    for (double* v : {&s.topDiameter, &s.topHeight, &s.stumpHeight, &s.basalAreaFactor, &s.standVolume,
                      &s.volumeBeforeProjection, &s.totalVolumeRemoved, &s.projectedBasalArea})
        io.f64(*v);
    io.int32(s.autoThinFromSpecies);
    io.f32(s.standTrees);
    for (int32_t* v : {&s.totalTreesRemoved, &s.projected, &s.standType}) io.int32(*v);
    for (double* v : {&s.dominantHeight, &s.siteIndex, &s.standAge, &s.initialBasalArea}) io.f64(*v);
    for (int32_t* v : {&s.thinned, &s.reservedFlagA, &s.tableResume, &s.reservedFlagB}) io.int32(*v);
    for (int32_t* v :
         {&s.minDbh, &s.maxDbh, &s.projectedMaxDbh, &s.minSpecies, &s.maxSpecies, &s.speciesCount})
        io.int32(*v);
    for (double* v :
         {&s.ratioA, &s.ratioB, &s.barkFactor, &s.treeHeight, &s.treeDbh, &s.stemVolume, &s.merchVolume,
          &s.searchLow, &s.searchHigh, &s.searchDiameter, &s.cellVolume, &s.secondCellVolume, &s.secondTrees})
        io.f64(*v);
    io.int32(s.curSpecies);
    io.int32(s.curDbh);
    for (double* v : {&s.curTrees, &s.basalAreaRemoved, &s.basalArea, &s.treeBasalArea}) io.f64(*v);
    io.f32(s.treesTally);
    io.f64(s.residualBasalArea);
    io.int32(s.projectionYears);
    io.int32(s.grownDbhClass);
    for (double* v : {&s.treeBaSqIn, &s.grownBaSqIn, &s.annualBaGrowth, &s.grownDbh, &s.basalAreaToRemove})
        io.f64(*v);
    io.int32(s.treesToRemove);
    io.int32(s.step);
    for (bool& flag : s.rangeWarningAccepted) io.flag(flag);
    io.text(s.entryList);
    io.int32(s.entryCount);
    io.int32(s.tableInputType);
    for (double* v : {&s.lastTopHeight, &s.lastTopDiameter, &s.lastStumpHeight, &s.lastBasalAreaBefore,
                      &s.lastAge, &s.lastSiteIndex, &s.lastDominantHeight})
        io.f64(*v);
    io.text(s.lastLimitType);
    io.text(s.lastBarkType);
    io.text(s.lastBaBeforeText);
}

template <typename Io>
void transferStand(Io& io, StandState& s) {
    transferStandGrids(io, s);
    transferStandScalars(io, s);
}

}  // namespace arbex::session
