// The bytes of the session stream: the header, the table records with their
// counted loops, and the order and widths of the stand fields.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "core/files/session_fixture.h"

namespace arbex {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::DocumentFixture;

// Four int32 values: the marker, the two values of the visible range and lastTable.
constexpr std::size_t kHeaderBytes = 16;
// Every stand byte outside the strings: 14992 in the grids, 384 in the scalars before entryList
// and 64 in the fields after it.
constexpr std::size_t kStandFixedBytes = 15440;
// An empty string still costs its one length byte, so eight empty strings add 8 bytes.
constexpr std::size_t kStandStrings = 8;

// Copies with memcpy because fields need not be aligned: the double topDiameter sits at stand
// offset 14996, which is not a multiple of 8. An offset past the end fails the expectation and
// yields zero, so the checks after it still run.
template <typename T>
T valueAt(const Bytes& bytes, std::size_t offset) {
    T value{};
    EXPECT_LE(offset + sizeof(T), bytes.size());
    if (offset + sizeof(T) <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;  // the test machine is little-endian, like the file
}

// Up to 254 characters take a one-byte length; from 255 on the prefix is three bytes. So 254
// characters need 255 bytes and 255 characters need 258.
std::size_t stringBytes(const std::string& text) { return (text.size() < 255 ? 1 : 3) + text.size(); }

TEST(SessionLayout, AnEmptyHistoryIsTheHeaderFollowedByTheStand) {
    DocumentFixture fixture;
    // Two different values, so that a swap of the two header fields would show.
    fixture.doc().firstView().visibleRange() = {5, 6};
    const Bytes bytes = testing::sessionBytes(fixture.doc());
    ASSERT_EQ(bytes.size(), kHeaderBytes + kStandFixedBytes + kStandStrings);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0xFB, 0xC9, 0x9A, 0x3B}));
    EXPECT_EQ(valueAt<int32_t>(bytes, 4), 5);
    EXPECT_EQ(valueAt<int32_t>(bytes, 8), 6);
    // No tables are stored, so the stand starts right after this field.
    EXPECT_EQ(valueAt<int32_t>(bytes, 12), -1);
    // The last field of the defaults: lastBaBeforeText, empty.
    EXPECT_EQ(bytes.back(), 0x00);
}

TEST(SessionLayout, StandFieldsComeInTheirOrderAndWidths) {
    DocumentFixture fixture;
    StandState& s = fixture.doc().stand;
    testing::fillStand(s);
    // Their lengths would shift every offset after them; empty, they take exactly one byte each.
    s.barkType = s.limitType = s.initializedMark = s.baBeforeThinningText = "";
    const Bytes all = testing::sessionBytes(fixture.doc());
    ASSERT_GT(all.size(), kHeaderBytes);
    // From here on offsets count from the start of the stand, not of the file.
    const Bytes stand(all.begin() + kHeaderBytes, all.end());

    // The four grids in file order: 744 bytes of class rows, 112 of species rows, 10416 of
    // class-by-species cells and 3720 of treesPerAcre. Their running sums 744, 856 and 11272 are
    // the base offsets used below.
    const std::size_t grids = 31 * 24 + 14 * 8 + 31 * 14 * 24 + 31 * 15 * 8;
    ASSERT_EQ(grids, 14992u);
    const std::size_t strings = stringBytes(s.entryList) + stringBytes(s.lastLimitType) +
                                stringBytes(s.lastBarkType) + stringBytes(s.lastBaBeforeText);
    EXPECT_EQ(stand.size(), kStandFixedBytes + 4 + strings);  // four empty strings of row 5

    // A class row packs two doubles, a float and an int32 into 24 bytes, so row 30 starts at 720
    // and its second double at 728.
    EXPECT_EQ(valueAt<double>(stand, 0), s.volumeByDbh[0]);
    EXPECT_EQ(valueAt<double>(stand, 30 * 24 + 8), s.volumeBySpecies[30]);
    EXPECT_EQ(valueAt<float>(stand, 7 * 24 + 16), s.treesByDbh[7]);
    EXPECT_EQ(valueAt<int32_t>(stand, 22 * 24 + 20), s.dbhPresent[22]);
    EXPECT_EQ(valueAt<float>(stand, 744 + 13 * 8), s.treesBySpecies[13]);
    EXPECT_EQ(valueAt<int32_t>(stand, 744 + 12 * 8 + 4), s.speciesPresent[12]);
    // The file runs by class first and species second, the reverse of the arrays' [species][class]
    // indexing. The cell is number 290, at 856 + 6960 = 7816.
    const std::size_t cell = 856 + (20 * 14 + 10) * 24;  // d 20, species 10
    EXPECT_EQ(valueAt<double>(stand, cell), s.classVolume[10][20]);
    EXPECT_EQ(valueAt<double>(stand, cell + 8), s.volumeRemoved[10][20]);
    EXPECT_EQ(valueAt<int32_t>(stand, cell + 16), s.treesRemoved[10][20]);
    EXPECT_EQ(valueAt<float>(stand, cell + 20), s.projectedTrees[10][20]);
    // This grid has 15 species per class where the one before it has 14. Class 22, species 12 is
    // number 342, at 11272 + 2736 = 14008.
    EXPECT_EQ(valueAt<double>(stand, 11272 + (22 * 15 + 12) * 8), s.treesPerAcre[12][22]);

    // With the four strings of row 5 empty, the scalars sit at fixed places.
    struct Int32Field {
        std::size_t offset;
        int32_t value;
        const char* name;
    };
    // The flags are checked as full int32 values too, rangeWarningAccepted included. The name is
    // printed on a mismatch, since the offset alone says little.
    const Int32Field ints[] = {
        {15060, s.autoThinFromSpecies, "autoThinFromSpecies"},
        {15068, s.totalTreesRemoved, "totalTreesRemoved"},
        {15072, s.projected, "projected"},
        {15076, s.standType, "standType"},
        {15112, s.thinned, "thinned"},
        {15116, s.reservedFlagA, "reservedFlagA"},
        {15120, s.tableResume, "tableResume"},
        {15124, s.reservedFlagB, "reservedFlagB"},
        {15128, s.minDbh, "minDbh"},
        {15132, s.maxDbh, "maxDbh"},
        {15136, s.projectedMaxDbh, "projectedMaxDbh"},
        {15140, s.minSpecies, "minSpecies"},
        {15144, s.maxSpecies, "maxSpecies"},
        {15148, s.speciesCount, "speciesCount"},
        {15256, s.curSpecies, "curSpecies"},
        {15260, s.curDbh, "curDbh"},
        {15308, s.projectionYears, "projectionYears"},
        {15312, s.grownDbhClass, "grownDbhClass"},
        {15356, s.treesToRemove, "treesToRemove"},
        {15360, s.step, "step"},
        {15364, 1, "rangeWarningAccepted[0]"},
        {15368, 0, "rangeWarningAccepted[1]"},
    };
    for (const auto& f : ints) EXPECT_EQ(valueAt<int32_t>(stand, f.offset), f.value) << f.name;

    struct DoubleField {
        std::size_t offset;
        double value;
        const char* name;
    };
    const DoubleField doubles[] = {
        {14996, s.topDiameter, "topDiameter"},
        {15020, s.basalAreaFactor, "basalAreaFactor"},
        {15052, s.projectedBasalArea, "projectedBasalArea"},
        {15080, s.dominantHeight, "dominantHeight"},
        {15104, s.initialBasalArea, "initialBasalArea"},
        {15152, s.ratioA, "ratioA"},
        {15248, s.secondTrees, "secondTrees"},
        {15264, s.curTrees, "curTrees"},
        {15288, s.treeBasalArea, "treeBasalArea"},
        {15300, s.residualBasalArea, "residualBasalArea"},
        {15316, s.treeBaSqIn, "treeBaSqIn"},
        {15348, s.basalAreaToRemove, "basalAreaToRemove"},
    };
    for (const auto& f : doubles) EXPECT_EQ(valueAt<double>(stand, f.offset), f.value) << f.name;
    EXPECT_EQ(valueAt<float>(stand, 15064), s.standTrees);
    EXPECT_EQ(valueAt<float>(stand, 15296), s.treesTally);
    // The denormal working value travels bit for bit.
    EXPECT_EQ(valueAt<uint64_t>(stand, 15232), std::bit_cast<uint64_t>(testing::smallestDenormal()));

    // This offset counts the four one-byte empty strings. The text is taken to start one byte
    // later, which holds only while entryList is shorter than 255 characters.
    const std::size_t entry = 15380;
    ASSERT_EQ(stand[entry], s.entryList.size());
    EXPECT_EQ(std::string(stand.begin() + entry + 1, stand.begin() + entry + 1 + s.entryList.size()),
              s.entryList);
    // What follows entryList moves with its length, so these offsets are relative: two int32
    // values, then doubles up to byte 64, then the remaining strings.
    const std::size_t afterList = entry + 1 + s.entryList.size();
    EXPECT_EQ(valueAt<int32_t>(stand, afterList), s.entryCount);
    EXPECT_EQ(valueAt<int32_t>(stand, afterList + 4), s.tableInputType);
    EXPECT_EQ(valueAt<double>(stand, afterList + 8), s.lastTopHeight);
    EXPECT_EQ(valueAt<double>(stand, afterList + 8 + 48), s.lastDominantHeight);
    EXPECT_EQ(stand[afterList + 64], 1);  // lastLimitType "d"
    EXPECT_EQ(stand[afterList + 65], 'd');
}

// A document with one table, for looking at the table record.
Bytes oneTableSession(const OutputTable& source) {
    // Apart from the table the document is new, so its stand has the known default size that
    // tableRecordBytes subtracts.
    DocumentFixture fixture;
    fixture.doc().history.tables[0] = source;
    fixture.doc().history.lastTable = 0;
    return testing::sessionBytes(fixture.doc());
}

// Holds only for a session whose eight stand strings are empty, as oneTableSession makes it; what
// is left is the table record alone.
std::size_t tableRecordBytes(const Bytes& session) {
    return session.size() - kHeaderBytes - kStandFixedBytes - kStandStrings;
}

TEST(SessionLayout, TableRecordsStoreOnlyTheCountedCellsAndHeadings) {
    auto table = std::make_unique<OutputTable>();
    testing::fillTable(*table, kStandTable, 0, 3, 5);
    table->footnote = "fn";
    // The part present in every record: the kind, the title, the footnote "fn" with its length
    // byte (3), and eight int32 values from lastRow to lastColumn.
    const std::size_t head = 4 + stringBytes(table->title) + 3 + 8 * 4;
    std::size_t headings = 0;
    for (int c = 0; c < 5; ++c) headings += stringBytes(table->headings[c]);

    Bytes full = oneTableSession(*table);
    EXPECT_EQ(tableRecordBytes(full), head + 3 * 5 * 4 + headings);
    // Cells run row by row: row 1, column 2 is the eighth float.
    EXPECT_EQ(valueAt<float>(full, kHeaderBytes + head + 7 * 4), table->cells[1][2]);
    EXPECT_EQ(valueAt<int32_t>(full, kHeaderBytes + head - 4), 4);  // lastColumn

    table->lastColumn = -1;  // rows but no columns: nothing after lastColumn
    EXPECT_EQ(tableRecordBytes(oneTableSession(*table)), head);

    table->lastRow = -1;  // no rows but four columns: the four headings only
    // The stored value is the last index, so 3 means four headings; they do not depend on there
    // being rows.
    table->lastColumn = 3;
    std::size_t fourHeadings = 0;
    for (int c = 0; c < 4; ++c) fourHeadings += stringBytes(table->headings[c]);
    EXPECT_EQ(tableRecordBytes(oneTableSession(*table)), head + fourHeadings);
}

TEST(SessionLayout, ALongTitleHasTheThreeBytePrefix) {
    auto table = std::make_unique<OutputTable>();
    table->kind = kStandTable;
    // 300 is 0x012C, so the prefix is 0xFF followed by the length with its low byte first, 2C 01.
    table->title = std::string(300, 'a');
    const Bytes bytes = oneTableSession(*table);
    // The title follows the header and the four bytes of the table's kind.
    const std::size_t title = kHeaderBytes + 4;
    EXPECT_EQ(Bytes(bytes.begin() + title, bytes.begin() + title + 4), (Bytes{0xFF, 0x2C, 0x01, 'a'}));
    EXPECT_EQ(bytes[title + 3 + 300], 0x00);  // the empty footnote
}

}  // namespace
}  // namespace arbex
