// A document with something in every field the session file stores: several
// tables (titles, footnotes, headings, the three cell codes) and a stand
// whose fields all differ, set by hand so that the tests do not lean on the
// writer's own field list.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/document/stand_document.h"
#include "core/files/archive.h"
#include "core/files/session_file.h"
#include "support/scripted_prompts.h"

namespace arbex::testing {

struct DocumentFixture {
    ScriptedPrompts prompts;
    std::unique_ptr<StandDocument> document = std::make_unique<StandDocument>(prompts);

    StandDocument& doc() { return *document; }
};

// The smallest denormal, to see that doubles travel bit for bit (a session
// holds no NaN: the reader refuses every real that is not finite).
inline double smallestDenormal() { return std::bit_cast<double>(uint64_t{1}); }

// The cells hold what the table builders put in each column: in a stand,
// stock or biomass grid the DBH class (0 to 30) and then values, with a
// Total row; in a Trees Removed table a species, its class, trees and
// volume, with a row of totals under a blank species.
inline void fillTable(OutputTable& table, int32_t kind, int index, int rows, int columns) {
    table.kind = kind;
    table.title = "Stand table (before thinning)\r\nBA =" + std::to_string(100 + index) +
                  ".25, AGE =30, SI =90.00\r\n                   Trees Per Acre By Species";
    table.footnote = index % 2 == 0 ? "" : "\r\n-------re-initialize------------";
    table.lastRow = rows - 1;
    table.lastColumn = columns - 1;
    const bool removal = kind == kTreesRemovedTable;
    const int labelColumn = removal ? 1 : 0;
    for (int r = 0; r < rows; ++r) {
        const bool totals = r == rows - 1;
        for (int c = 0; c < columns; ++c) {
            float& cell = table.cells[r][c];
            if (removal && c == 0) {
                cell = totals ? kBlankCell : speciesNameCell(3 + r % 11);
            } else if (c == labelColumn) {
                cell = totals ? kTotalLabelCell : static_cast<float>(r % 31);
            } else {
                cell = static_cast<float>(r * 16 + c) / 7.0f + static_cast<float>(index);
            }
        }
    }
    for (int c = 0; c < columns; ++c)
        table.headings[static_cast<std::size_t>(c)] =
            c == 0 ? "\nDBH\nClass" : "\n\nwhite oak " + std::to_string(c);
    table.headingTop = 40 + index;
    table.titleWidth = 300 + index;
    table.titleBottom = 40 + index;
    table.titleTop = -7 - index;
    table.gridTop = 60 + index;
    table.gridBottom = 500 + index;
}

inline void fillHistory(StandDocument& doc) {
    TableHistory& history = doc.history;
    fillTable(history.tables[0], kStandTable, 0, 5, 4);
    fillTable(history.tables[1], kStockTable, 1, 32, 15);
    history.tables[1].title = std::string(300, 'T');  // the 3-byte prefix
    fillTable(history.tables[2], kTreesRemovedTable, 2, 3, 4);
    history.tables[2].footnote = "Stand volume (cubic feet per acre): 1234.57\r\n\r\n-------------------";
    fillTable(history.tables[3], kTotalBiomassTable, 3, 0, 0);  // no rows, no columns
    history.lastTable = 3;
    doc.firstView().visibleRange() = {2, 3};
}

// Every stand field gets its own value; the checked ones stay in range and
// agree with each other: a projected stand of the even species 2 to 12 in
// the even classes 4 to 22.
inline bool fixtureHoldsTrees(int species, int dbh) {
    return species % 2 == 0 && species >= 2 && species <= 12 && dbh % 2 == 0 && dbh >= 4 && dbh <= 22;
}

inline void fillStand(StandState& s) {
    for (int d = 0; d < kDbhSlots; ++d) {
        s.volumeByDbh[d] = d * 10.125 + 0.1;
        s.volumeBySpecies[d] = d * 3.3;
        s.treesByDbh[d] = static_cast<float>(d) / 3.0f;
        s.dbhPresent[d] = d % 2 == 0 && d >= 4 && d <= 22 ? 1 : 0;
        for (int sp = 0; sp < kSpeciesSlots; ++sp) {
            s.classVolume[sp][d] = sp * 100.0 + d / 9.0;
            s.volumeRemoved[sp][d] = -(sp + d / 7.0);
            s.treesRemoved[sp][d] = fixtureHoldsTrees(sp, d) ? 1 + (sp + d) % 5 : 0;
            s.projectedTrees[sp][d] = fixtureHoldsTrees(sp, d) ? static_cast<float>(sp + d) / 11.0f : 0.0f;
        }
        for (int sp = 0; sp < 15; ++sp)
            s.treesPerAcre[sp][d] = fixtureHoldsTrees(sp, d) ? sp * 1.5 + d / 13.0 : 0.0;
    }
    for (int sp = 0; sp < kSpeciesSlots; ++sp) {
        s.treesBySpecies[sp] = static_cast<float>(sp) * 2.75f;
        s.speciesPresent[sp] = sp % 2 == 0 && sp >= 2 && sp <= 12 ? 1 : 0;
    }
    s.barkType = "ob";
    s.limitType = "d";
    s.initializedMark = "y";
    s.baBeforeThinningText = "unknown";
    s.topDiameter = 4.0;
    s.topHeight = 52.713;
    s.stumpHeight = 1.0;
    s.basalAreaFactor = kBasalAreaFactor;
    s.standVolume = 2345.678;
    s.volumeBeforeProjection = 2001.5;
    s.totalVolumeRemoved = 311.25;
    s.projectedBasalArea = 97.125;
    s.autoThinFromSpecies = 7;
    s.standTrees = 412.5f;
    s.totalTreesRemoved = 57;
    s.projected = 1;
    s.standType = 2;
    s.dominantHeight = 61.25;
    s.siteIndex = 73.82;
    s.standAge = 35.5;
    s.initialBasalArea = 120.0;
    s.thinned = 1;
    s.reservedFlagA = -5;
    s.tableResume = 1;
    s.reservedFlagB = 12345;
    s.minDbh = 4;
    s.maxDbh = 22;
    s.projectedMaxDbh = 24;
    s.minSpecies = 2;
    s.maxSpecies = 12;
    s.speciesCount = 6;
    s.ratioA = 0.11;
    s.ratioB = 0.22;
    s.barkFactor = 0.33;
    s.treeHeight = 64.4;
    s.treeDbh = 12.0;
    s.stemVolume = 0.55;
    s.merchVolume = 0.66;
    s.searchLow = -0.0;
    s.searchHigh = 88.8;
    s.searchDiameter = 3.99;
    s.cellVolume = smallestDenormal();
    s.secondCellVolume = 1.0e-300;
    s.secondTrees = 3.0;
    s.curSpecies = 9;
    s.curDbh = 17;
    s.curTrees = 19.58;
    s.basalAreaRemoved = 21.5;
    s.basalArea = 98.76;
    s.treeBasalArea = 0.785;
    s.treesTally = 401.25f;
    s.residualBasalArea = 85.5;
    s.projectionYears = 10;
    s.grownDbhClass = 11;
    s.treeBaSqIn = 78.54;
    s.grownBaSqIn = 88.94;
    s.annualBaGrowth = 2.08;
    s.grownDbh = 10.64;
    s.basalAreaToRemove = 34.5;
    s.treesToRemove = 3;
    s.step = 4;
    s.rangeWarningAccepted[0] = true;
    s.rangeWarningAccepted[1] = false;
    s.rangeWarningAccepted[2] = true;
    s.rangeWarningAccepted[3] = true;
    s.entryList = "12.50 white oak 6 in.|3.25 red maple 10 in.|40.00 black cherry 30 in.|";
    s.entryCount = 3;
    s.tableInputType = 2;
    s.lastTopHeight = -1.0;
    s.lastTopDiameter = 4.0;
    s.lastStumpHeight = 1.0;
    s.lastBasalAreaBefore = 120.0;
    s.lastAge = 30.0;
    s.lastSiteIndex = -1.0;
    s.lastDominantHeight = 61.25;
    s.lastLimitType = "d";
    s.lastBarkType = "ob";
    s.lastBaBeforeText = "120";
}

inline void fillDocument(StandDocument& doc) {
    fillHistory(doc);
    fillStand(doc.stand);
}

inline std::vector<uint8_t> sessionBytes(StandDocument& doc, bool keepModifiedFlag = true) {
    ArchiveWriter out;
    writeSession(out, doc, keepModifiedFlag);
    return out.takeBytes();
}

inline SessionReadResult readBytes(const std::vector<uint8_t>& bytes, StandDocument& doc) {
    ArchiveReader in(bytes);
    return readSession(in, doc);
}

}  // namespace arbex::testing
