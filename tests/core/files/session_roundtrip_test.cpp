// Writing a document and reading it back into another reproduces every
// stored field bit for bit and leaves every field the file does not hold.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/files/session_file.h"
#include "core/files/session_fixture.h"

namespace arbex {
namespace {

using testing::DocumentFixture;

template <typename T>
void expectSameBits(const T& a, const T& b, const char* name) {
    EXPECT_EQ(std::memcmp(&a, &b, sizeof(T)), 0) << name;
}

void expectSameBits(const std::string& a, const std::string& b, const char* name) { EXPECT_EQ(a, b) << name; }

#define EXPECT_FIELD(a, b, field) expectSameBits((a).field, (b).field, #field)

void expectSameStoredStand(const StandState& a, const StandState& b) {
    EXPECT_FIELD(a, b, volumeByDbh);
    EXPECT_FIELD(a, b, volumeBySpecies);
    EXPECT_FIELD(a, b, treesByDbh);
    EXPECT_FIELD(a, b, dbhPresent);
    EXPECT_FIELD(a, b, treesBySpecies);
    EXPECT_FIELD(a, b, speciesPresent);
    EXPECT_FIELD(a, b, classVolume);
    EXPECT_FIELD(a, b, volumeRemoved);
    EXPECT_FIELD(a, b, treesRemoved);
    EXPECT_FIELD(a, b, projectedTrees);
    EXPECT_FIELD(a, b, treesPerAcre);
    EXPECT_FIELD(a, b, barkType);
    EXPECT_FIELD(a, b, limitType);
    EXPECT_FIELD(a, b, initializedMark);
    EXPECT_FIELD(a, b, baBeforeThinningText);
    EXPECT_FIELD(a, b, topDiameter);
    EXPECT_FIELD(a, b, topHeight);
    EXPECT_FIELD(a, b, stumpHeight);
    EXPECT_FIELD(a, b, basalAreaFactor);
    EXPECT_FIELD(a, b, standVolume);
    EXPECT_FIELD(a, b, volumeBeforeProjection);
    EXPECT_FIELD(a, b, totalVolumeRemoved);
    EXPECT_FIELD(a, b, projectedBasalArea);
    EXPECT_FIELD(a, b, autoThinFromSpecies);
    EXPECT_FIELD(a, b, standTrees);
    EXPECT_FIELD(a, b, totalTreesRemoved);
    EXPECT_FIELD(a, b, projected);
    EXPECT_FIELD(a, b, standType);
    EXPECT_FIELD(a, b, dominantHeight);
    EXPECT_FIELD(a, b, siteIndex);
    EXPECT_FIELD(a, b, standAge);
    EXPECT_FIELD(a, b, initialBasalArea);
    EXPECT_FIELD(a, b, thinned);
    EXPECT_FIELD(a, b, reservedFlagA);
    EXPECT_FIELD(a, b, tableResume);
    EXPECT_FIELD(a, b, reservedFlagB);
    EXPECT_FIELD(a, b, minDbh);
    EXPECT_FIELD(a, b, maxDbh);
    EXPECT_FIELD(a, b, projectedMaxDbh);
    EXPECT_FIELD(a, b, minSpecies);
    EXPECT_FIELD(a, b, maxSpecies);
    EXPECT_FIELD(a, b, speciesCount);
    EXPECT_FIELD(a, b, ratioA);
    EXPECT_FIELD(a, b, ratioB);
    EXPECT_FIELD(a, b, barkFactor);
    EXPECT_FIELD(a, b, treeHeight);
    EXPECT_FIELD(a, b, treeDbh);
    EXPECT_FIELD(a, b, stemVolume);
    EXPECT_FIELD(a, b, merchVolume);
    EXPECT_FIELD(a, b, searchLow);
    EXPECT_FIELD(a, b, searchHigh);
    EXPECT_FIELD(a, b, searchDiameter);
    EXPECT_FIELD(a, b, cellVolume);
    EXPECT_FIELD(a, b, secondCellVolume);
    EXPECT_FIELD(a, b, secondTrees);
    EXPECT_FIELD(a, b, curSpecies);
    EXPECT_FIELD(a, b, curDbh);
    EXPECT_FIELD(a, b, curTrees);
    EXPECT_FIELD(a, b, basalAreaRemoved);
    EXPECT_FIELD(a, b, basalArea);
    EXPECT_FIELD(a, b, treeBasalArea);
    EXPECT_FIELD(a, b, treesTally);
    EXPECT_FIELD(a, b, residualBasalArea);
    EXPECT_FIELD(a, b, projectionYears);
    EXPECT_FIELD(a, b, grownDbhClass);
    EXPECT_FIELD(a, b, treeBaSqIn);
    EXPECT_FIELD(a, b, grownBaSqIn);
    EXPECT_FIELD(a, b, annualBaGrowth);
    EXPECT_FIELD(a, b, grownDbh);
    EXPECT_FIELD(a, b, basalAreaToRemove);
    EXPECT_FIELD(a, b, treesToRemove);
    EXPECT_FIELD(a, b, step);
    EXPECT_FIELD(a, b, rangeWarningAccepted);
    EXPECT_FIELD(a, b, entryList);
    EXPECT_FIELD(a, b, entryCount);
    EXPECT_FIELD(a, b, tableInputType);
    EXPECT_FIELD(a, b, lastTopHeight);
    EXPECT_FIELD(a, b, lastTopDiameter);
    EXPECT_FIELD(a, b, lastStumpHeight);
    EXPECT_FIELD(a, b, lastBasalAreaBefore);
    EXPECT_FIELD(a, b, lastAge);
    EXPECT_FIELD(a, b, lastSiteIndex);
    EXPECT_FIELD(a, b, lastDominantHeight);
    EXPECT_FIELD(a, b, lastLimitType);
    EXPECT_FIELD(a, b, lastBarkType);
    EXPECT_FIELD(a, b, lastBaBeforeText);
}

void expectSameStoredTable(const OutputTable& a, const OutputTable& b) {
    EXPECT_FIELD(a, b, kind);
    EXPECT_FIELD(a, b, title);
    EXPECT_FIELD(a, b, footnote);
    EXPECT_FIELD(a, b, lastRow);
    EXPECT_FIELD(a, b, headingTop);
    EXPECT_FIELD(a, b, titleWidth);
    EXPECT_FIELD(a, b, titleBottom);
    EXPECT_FIELD(a, b, titleTop);
    EXPECT_FIELD(a, b, gridTop);
    EXPECT_FIELD(a, b, gridBottom);
    EXPECT_FIELD(a, b, lastColumn);
    if (a.lastColumn < 0) return;
    const auto rowBytes = sizeof(float) * static_cast<std::size_t>(a.lastColumn + 1);
    for (int r = 0; r <= a.lastRow; ++r) EXPECT_EQ(std::memcmp(a.cells[r], b.cells[r], rowBytes), 0) << r;
    for (int c = 0; c <= a.lastColumn; ++c) EXPECT_EQ(a.headings[c], b.headings[c]) << c;
}

// Marks every field of a table that the file does not carry.
void markUnstored(OutputTable& table) {
    table.footnoteWidth = 4242;
    for (int c = 0; c < kMaxColumns; ++c) table.columnWidths[c] = 100 + c;
    table.headings[15] = "left alone";
    table.cells[999][15] = 77.0f;
    table.cells[40][2] = 55.0f;
}

void expectUnstoredKept(const OutputTable& table) {
    EXPECT_EQ(table.footnoteWidth, 4242);
    for (int c = 0; c < kMaxColumns; ++c) EXPECT_EQ(table.columnWidths[c], 100 + c);
    EXPECT_EQ(table.headings[15], "left alone");
    EXPECT_EQ(table.cells[999][15], 77.0f);
    EXPECT_EQ(table.cells[40][2], 55.0f);
}

TEST(SessionRoundTrip, ReproducesEveryStoredFieldBitForBit) {
    DocumentFixture source;
    testing::fillDocument(source.doc());
    const auto bytes = testing::sessionBytes(source.doc());

    DocumentFixture target;
    for (auto& table : target.doc().history.tables) markUnstored(table);
    target.doc().history.tables[7].title = "slot above lastTable";
    target.doc().stand.totalBiomass.total = 9.5;
    target.doc().stand.stemBiomass.byCell[3][4] = 1.25;

    ASSERT_EQ(testing::readBytes(bytes, target.doc()).status, SessionReadStatus::Ok);

    StandDocument& a = source.doc();
    StandDocument& b = target.doc();
    EXPECT_EQ(b.firstView().visibleRange().firstShownTable, 2);
    EXPECT_EQ(b.firstView().visibleRange().stepFirstTable, 3);
    ASSERT_EQ(b.history.lastTable, a.history.lastTable);
    for (int i = 0; i <= a.history.lastTable; ++i) {
        SCOPED_TRACE(i);
        expectSameStoredTable(a.history.tables[i], b.history.tables[i]);
    }
    expectSameStoredStand(a.stand, b.stand);

    for (const auto& table : b.history.tables) expectUnstoredKept(table);
    EXPECT_EQ(b.history.tables[7].title, "slot above lastTable");
    EXPECT_EQ(b.stand.totalBiomass.total, 9.5);
    EXPECT_EQ(b.stand.stemBiomass.byCell[3][4], 1.25);

    // And what was read writes back to the same bytes.
    EXPECT_EQ(testing::sessionBytes(b), bytes);
}

TEST(SessionRoundTrip, ANewDocumentRoundTripsToItsDefaults) {
    DocumentFixture source;
    const auto bytes = testing::sessionBytes(source.doc());
    DocumentFixture target;
    testing::fillDocument(target.doc());
    ASSERT_EQ(testing::readBytes(bytes, target.doc()).status, SessionReadStatus::Ok);
    EXPECT_EQ(target.doc().history.lastTable, -1);
    expectSameStoredStand(source.doc().stand, target.doc().stand);
    EXPECT_EQ(target.doc().firstView().visibleRange().firstShownTable, 0);
}

TEST(SessionRoundTrip, AUtf16TitleReadsAsEightBitText) {
    DocumentFixture source;
    source.doc().history.tables[0].kind = kStandTable;
    source.doc().history.lastTable = 0;
    auto bytes = testing::sessionBytes(source.doc());
    const std::size_t title = 16 + 4;  // after the header and the kind
    ASSERT_EQ(bytes[title], 0x00);
    const std::vector<uint8_t> utf16{0xFF, 0xFE, 0xFF, 0x03, 'H', 0x00, 'i', 0x00, 0x3A, 0x04};
    bytes.erase(bytes.begin() + title);
    bytes.insert(bytes.begin() + title, utf16.begin(), utf16.end());

    DocumentFixture target;
    ASSERT_EQ(testing::readBytes(bytes, target.doc()).status, SessionReadStatus::Ok);
    EXPECT_EQ(target.doc().history.tables[0].title, "Hi?");
}

TEST(SessionWrite, ModifiedFlagIsClearedUnlessKept) {
    for (bool keep : {false, true}) {
        DocumentFixture fixture;
        fixture.doc().modified = true;
        const auto kept = testing::sessionBytes(fixture.doc(), keep);
        EXPECT_EQ(fixture.doc().modified, keep);
        // Reading leaves the flag to the caller (a rollback restores its own).
        fixture.doc().modified = true;
        ASSERT_EQ(testing::readBytes(kept, fixture.doc()).status, SessionReadStatus::Ok);
        EXPECT_TRUE(fixture.doc().modified);
    }
}

TEST(SessionWrite, CountsOutsideTheGridAreNotWritten) {
    DocumentFixture fixture;
    testing::fillDocument(fixture.doc());
    fixture.doc().modified = true;
    fixture.doc().history.tables[2].lastRow = kMaxRows;
    ArchiveWriter out;
    EXPECT_THROW(writeSession(out, fixture.doc(), false), ArchiveError);
    EXPECT_TRUE(fixture.doc().modified);

    fixture.doc().history.tables[2].lastRow = 1;
    fixture.doc().history.lastTable = kMaxTables;
    EXPECT_THROW(writeSession(out, fixture.doc(), false), ArchiveError);
    EXPECT_TRUE(fixture.doc().modified);
}

}  // namespace
}  // namespace arbex
