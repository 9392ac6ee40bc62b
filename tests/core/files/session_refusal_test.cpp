// A session that fails a check, or ends early, is refused as a whole: the
// document keeps every field it had.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/files/session_fixture.h"

namespace arbex {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::DocumentFixture;

// A target document with content of its own, and the bytes that content
// writes, to see that a refused read changes nothing.
struct Target {
    DocumentFixture fixture;
    Bytes before;

    Target() {
        testing::fillDocument(fixture.doc());
        fixture.doc().history.tables[0].title = "the target's own table";
        fixture.doc().modified = true;
        fixture.doc().stand.foliageBiomass.total = 3.5;
        before = testing::sessionBytes(fixture.doc());
    }

    SessionReadResult read(const Bytes& bytes) { return testing::readBytes(bytes, fixture.doc()); }

    void expectUnchanged() {
        EXPECT_EQ(testing::sessionBytes(fixture.doc()), before);
        EXPECT_TRUE(fixture.doc().modified);
        EXPECT_EQ(fixture.doc().stand.foliageBiomass.total, 3.5);
    }
};

void expectRefusedAsDamaged(const SessionReadResult& result) {
    EXPECT_EQ(result.status, SessionReadStatus::Damaged);
    EXPECT_EQ(result.message, "The file is damaged or is not an ARBEX session file.");
}

TEST(SessionRefusal, AWrongMarkerIsTheVersionMessage) {
    DocumentFixture source;
    testing::fillDocument(source.doc());
    Bytes bytes = testing::sessionBytes(source.doc());
    bytes[0] = 0xFA;  // 999999994
    Target target;
    const auto result = target.read(bytes);
    EXPECT_EQ(result.status, SessionReadStatus::WrongMarker);
    EXPECT_EQ(result.message, "Unable to open the file.  The file has a different version number.");
    target.expectUnchanged();
}

TEST(SessionRefusal, AFileCutShortAnywhereIsRefused) {
    DocumentFixture source;
    testing::fillDocument(source.doc());
    const Bytes bytes = testing::sessionBytes(source.doc());
    Target target;
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const auto result = target.read(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)));
        ASSERT_EQ(result.status, SessionReadStatus::Damaged) << length;
    }
    target.expectUnchanged();
    // The whole file still reads, so it was the cut that was refused.
    EXPECT_EQ(target.read(bytes).status, SessionReadStatus::Ok);
}

TEST(SessionRefusal, BytesAfterTheStandAreRefused) {
    DocumentFixture source;
    Bytes bytes = testing::sessionBytes(source.doc());
    bytes.push_back(0);
    Target target;
    expectRefusedAsDamaged(target.read(bytes));
    target.expectUnchanged();
}

// Header and table counts, written by hand so that the stream holds every
// cell and heading the counts name: what refuses them is the check, not
// the end of the data.
struct TableSpec {
    int32_t kind = kStandTable;
    int32_t lastRow = 0;
    int32_t lastColumn = 0;
};

struct StreamSpec {
    int32_t firstShownTable = 0;
    int32_t stepFirstTable = 0;
    int32_t lastTable = 0;
    std::vector<TableSpec> tables{TableSpec{}};
};

Bytes buildStream(const StreamSpec& stream) {
    ArchiveWriter out;
    out.writeInt32(kSessionMarker);
    out.writeInt32(stream.firstShownTable);
    out.writeInt32(stream.stepFirstTable);
    out.writeInt32(stream.lastTable);
    for (const TableSpec& t : stream.tables) {
        out.writeInt32(t.kind);
        out.writeString("title");
        out.writeString("");
        out.writeInt32(t.lastRow);
        for (int i = 0; i < 6; ++i) out.writeInt32(10 * i);
        out.writeInt32(t.lastColumn);
        if (t.lastRow >= 0 && t.lastColumn >= 0)
            for (int i = 0; i < (t.lastRow + 1) * (t.lastColumn + 1); ++i) out.writeFloat(1.5f);
        for (int c = 0; c <= t.lastColumn; ++c) out.writeString("\n\nh");
    }
    DocumentFixture standOnly;
    const Bytes stand = testing::sessionBytes(standOnly.doc());
    Bytes bytes = out.takeBytes();
    bytes.insert(bytes.end(), stand.begin() + 16, stand.end());
    return bytes;
}

StreamSpec withTables(int32_t lastTable) {
    StreamSpec stream;
    stream.lastTable = lastTable;
    stream.tables.assign(static_cast<std::size_t>(std::max(lastTable + 1, 0)), TableSpec{});
    return stream;
}

StreamSpec withTable(TableSpec table) {
    StreamSpec stream;
    stream.tables = {table};
    return stream;
}

TEST(SessionRefusal, HeaderAndTableCountsOutsideTheDocumentAreRefused) {
    auto withRange = [](int32_t first, int32_t step) {
        StreamSpec stream;
        stream.firstShownTable = first;
        stream.stepFirstTable = step;
        return stream;
    };
    struct Case {
        const char* what;
        StreamSpec stream;
        bool accepted;
    };
    const Case cases[] = {
        {"plain one-table stream", StreamSpec{}, true},
        {"firstShownTable -1", withRange(-1, 0), false},
        {"firstShownTable 100", withRange(100, 0), true},
        {"firstShownTable 101", withRange(101, 0), false},
        {"stepFirstTable -1", withRange(0, -1), false},
        {"stepFirstTable 100", withRange(0, 100), true},
        {"stepFirstTable 101", withRange(0, 101), false},
        {"lastTable -2", withTables(-2), false},
        {"lastTable -1", withTables(-1), true},
        {"lastTable 99", withTables(99), true},
        {"lastTable 100", withTables(100), false},
        {"kind -2", withTable({-2, 0, 0}), false},
        {"kind -1", withTable({-1, 0, 0}), true},
        {"kind 8", withTable({8, 0, 0}), true},
        {"kind 9", withTable({9, 0, 0}), false},
        {"lastRow -2", withTable({1, -2, 0}), false},
        {"lastRow 999, lastColumn 15", withTable({1, 999, 15}), true},
        {"lastRow 1000", withTable({1, 1000, 0}), false},
        {"lastColumn -2", withTable({1, 0, -2}), false},
        {"lastColumn -1 with rows", withTable({1, 5, -1}), true},
        {"lastColumn 16", withTable({1, 0, 16}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Target target;
        const auto result = target.read(buildStream(c.stream));
        if (c.accepted) {
            EXPECT_EQ(result.status, SessionReadStatus::Ok);
            EXPECT_EQ(target.fixture.doc().history.lastTable, c.stream.lastTable);
        } else {
            expectRefusedAsDamaged(result);
            target.expectUnchanged();
        }
    }
}

std::string repeatedEntries(int count) {
    std::string list;
    for (int i = 0; i < count; ++i) list += "1.00 birch 6 in.|";
    return list;
}

TEST(SessionRefusal, StandValuesUsedAsIndicesOrBoundsAreChecked) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(StandState&)> change;
        bool accepted;
    };
    const Case cases[] = {
        {"minDbh -1", [](StandState& s) { s.minDbh = -1; }, false},
        {"minDbh 31, the empty stand", [](StandState& s) { s.minDbh = 31; }, true},
        {"minDbh 32", [](StandState& s) { s.minDbh = 32; }, false},
        {"maxDbh -1", [](StandState& s) { s.maxDbh = -1; }, false},
        {"maxDbh 30", [](StandState& s) { s.maxDbh = 30; }, true},
        {"maxDbh 31", [](StandState& s) { s.maxDbh = 31; }, false},
        {"minSpecies 14, the empty stand", [](StandState& s) { s.minSpecies = 14; }, true},
        {"minSpecies 15", [](StandState& s) { s.minSpecies = 15; }, false},
        {"minSpecies -1", [](StandState& s) { s.minSpecies = -1; }, false},
        {"maxSpecies 13", [](StandState& s) { s.maxSpecies = 13; }, true},
        {"maxSpecies 14", [](StandState& s) { s.maxSpecies = 14; }, false},
        {"projectedMaxDbh 31", [](StandState& s) { s.projectedMaxDbh = 31; }, false},
        {"projectedMaxDbh -1", [](StandState& s) { s.projectedMaxDbh = -1; }, false},
        {"speciesCount 13", [](StandState& s) { s.speciesCount = 13; }, true},
        {"speciesCount 14", [](StandState& s) { s.speciesCount = 14; }, false},
        {"speciesCount -1", [](StandState& s) { s.speciesCount = -1; }, false},
        {"autoThinFromSpecies 0", [](StandState& s) { s.autoThinFromSpecies = 0; }, true},
        {"autoThinFromSpecies 14", [](StandState& s) { s.autoThinFromSpecies = 14; }, false},
        {"autoThinFromSpecies -1", [](StandState& s) { s.autoThinFromSpecies = -1; }, false},
        {"step 0", [](StandState& s) { s.step = 0; }, false},
        {"step 5", [](StandState& s) { s.step = 5; }, false},
        {"tableResume 2", [](StandState& s) { s.tableResume = 2; }, false},
        {"resumed at curDbh 30", [](StandState& s) { s.curDbh = 30; }, true},
        {"resumed at curDbh 31", [](StandState& s) { s.curDbh = 31; }, false},
        {"resumed at curDbh -1", [](StandState& s) { s.curDbh = -1; }, false},
        {"curDbh 31 after a loop", [](StandState& s) { s.tableResume = 0; s.curDbh = 31; }, true},
        {"curDbh -1 after a loop", [](StandState& s) { s.tableResume = 0; s.curDbh = -1; }, true},
        {"curDbh 32", [](StandState& s) { s.tableResume = 0; s.curDbh = 32; }, false},
        {"curDbh -2", [](StandState& s) { s.tableResume = 0; s.curDbh = -2; }, false},
        {"curSpecies 15", [](StandState& s) { s.curSpecies = 15; }, true},
        {"curSpecies 16", [](StandState& s) { s.curSpecies = 16; }, false},
        {"curSpecies -2", [](StandState& s) { s.curSpecies = -2; }, false},
        {"thinned 2", [](StandState& s) { s.thinned = 2; }, false},
        {"projected -1", [](StandState& s) { s.projected = -1; }, false},
        {"standType 0", [](StandState& s) { s.standType = 0; }, true},
        {"standType 4", [](StandState& s) { s.standType = 4; }, false},
        {"tableInputType -1", [](StandState& s) { s.tableInputType = -1; }, true},
        {"tableInputType -2", [](StandState& s) { s.tableInputType = -2; }, false},
        {"tableInputType 4", [](StandState& s) { s.tableInputType = 4; }, false},
        {"projectionYears 0", [](StandState& s) { s.projectionYears = 0; }, true},
        {"projectionYears 11", [](StandState& s) { s.projectionYears = 11; }, false},
        {"grownDbhClass -1", [](StandState& s) { s.grownDbhClass = -1; }, false},
        {"speciesPresent 2", [](StandState& s) { s.speciesPresent[5] = 2; }, false},
        {"dbhPresent -1", [](StandState& s) { s.dbhPresent[0] = -1; }, false},
        {"treesPerAcre NaN", [nan](StandState& s) { s.treesPerAcre[14][30] = nan; }, false},
        {"treesPerAcre infinite", [inf](StandState& s) { s.treesPerAcre[3][3] = -inf; }, false},
        {"treesPerAcre 2e6", [](StandState& s) { s.treesPerAcre[1][1] = 2.0e6; }, false},
        {"projectedTrees NaN", [](StandState& s) { s.projectedTrees[0][0] = std::nanf(""); }, false},
        {"basalAreaFactor negative", [](StandState& s) { s.basalAreaFactor = -0.005454; }, false},
        {"basalAreaFactor NaN", [nan](StandState& s) { s.basalAreaFactor = nan; }, false},
        {"basalAreaFactor 0 once initialized", [](StandState& s) { s.basalAreaFactor = 0.0; }, false},
        {"basalAreaFactor 0 in a new stand", [](StandState& s) { s.basalAreaFactor = 0.0; s.step = 1; }, true},
        {"entryCount -1", [](StandState& s) { s.entryCount = -1; }, false},
        {"entryCount above the entries", [](StandState& s) { s.entryCount = 4; }, false},
        {"entryCount below the entries", [](StandState& s) { s.entryCount = 2; }, true},
        {"no entries", [](StandState& s) { s.entryList.clear(); s.entryCount = 0; }, true},
        {"2000 entries", [](StandState& s) { s.entryList = repeatedEntries(2000); s.entryCount = 2000; }, true},
        {"2001 entries", [](StandState& s) { s.entryList = repeatedEntries(2001); s.entryCount = 2001; }, false},
        {"unknown species", [](StandState& s) { s.entryList = "1.00 white pine 6 in.|"; s.entryCount = 1; }, false},
        {"class 0", [](StandState& s) { s.entryList = "1.00 birch 0 in.|"; s.entryCount = 1; }, false},
        {"class 31", [](StandState& s) { s.entryList = "1.00 birch 31 in.|"; s.entryCount = 1; }, false},
        {"class not a number", [](StandState& s) { s.entryList = "1.00 birch 1x in.|"; s.entryCount = 1; }, false},
        {"no class", [](StandState& s) { s.entryList = "1.00 birch in.|"; s.entryCount = 1; }, false},
        {"no suffix", [](StandState& s) { s.entryList = "1.00 birch 6|"; s.entryCount = 1; }, false},
        {"file entry", [](StandState& s) { s.entryList = "7 n.red oak 1 in.|"; s.entryCount = 1; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DocumentFixture source;
        testing::fillStand(source.doc().stand);
        c.change(source.doc().stand);
        Target target;
        const auto result = target.read(testing::sessionBytes(source.doc()));
        if (c.accepted) {
            EXPECT_EQ(result.status, SessionReadStatus::Ok);
        } else {
            expectRefusedAsDamaged(result);
            target.expectUnchanged();
        }
    }
}

}  // namespace
}  // namespace arbex
