// A session that fails a check, or ends early, is refused as a whole: the
// document keeps every field it had.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "core/files/session_fixture.h"
#include "core/files/session_table_checks.h"

namespace arbex {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::DocumentFixture;

// A target document with content of its own, and the bytes that content
// writes, to see that a refused read changes nothing.
struct Target {
    DocumentFixture fixture;
    Bytes before;

    // The bytes are taken last, after the title and the other changes, so they describe the target
    // exactly as a refused read must leave it.
    Target() {
        testing::fillDocument(fixture.doc());
        fixture.doc().history.tables[0].title = "the target's own table";
        fixture.doc().modified = true;
        fixture.doc().stand.foliageBiomass.total = 3.5;
        before = testing::sessionBytes(fixture.doc());
    }

    SessionReadResult read(const Bytes& bytes) { return testing::readBytes(bytes, fixture.doc()); }

    // Compares by writing the document again, which covers all that a session stores. The modified
    // flag and the foliage total are looked at directly, so that the check does not depend on the
    // stream carrying them.
    void expectUnchanged() {
        EXPECT_EQ(testing::sessionBytes(fixture.doc()), before);
        EXPECT_TRUE(fixture.doc().modified);
        EXPECT_EQ(fixture.doc().stand.foliageBiomass.total, 3.5);
    }
};

// Every failure other than a wrong marker is expected to give this one status and message,
// whichever check refused the file.
void expectRefusedAsDamaged(const SessionReadResult& result) {
    EXPECT_EQ(result.status, SessionReadStatus::Damaged);
    EXPECT_EQ(result.message, "The file is damaged or is not an ARBEX session file.");
}

TEST(SessionRefusal, AWrongMarkerIsTheVersionMessage) {
    DocumentFixture source;
    testing::fillDocument(source.doc());
    Bytes bytes = testing::sessionBytes(source.doc());
    // Changes only the lowest byte of the marker, 999999995 in a good file. The rest of the stream
    // stays valid, so nothing else can be the reason for the refusal.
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
    // Tries every length from 0 to one byte short of the whole. Lengths 0 to 3 cannot hold the
    // marker and must count as damaged, not as a wrong version. Each length copies and reads a
    // prefix, so the time grows quickly with the size of the source document.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const auto result = target.read(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)));
        ASSERT_EQ(result.status, SessionReadStatus::Damaged) << length;
    }
    // One check after the loop is enough: a change made by any of the refused reads would still
    // show here.
    target.expectUnchanged();
    // The whole file still reads, so it was the cut that was refused.
    EXPECT_EQ(target.read(bytes).status, SessionReadStatus::Ok);
}

// Found by fuzzing the reader with the model steps: a basal-area factor of
// about 4.7e-310 and a top diameter of about 1.4e39, which made a projection
// read far outside the stand's arrays.
TEST(SessionRefusal, TheSessionThatCrashedAProjectionIsRefused) {
    // Goes through readSessionFile and a real path, not through bytes in memory. In the stand
    // cases further down, a top diameter of 1.4e39 alone is accepted, while a factor of 4.7e-310
    // alone is refused.
    Target target;
    expectRefusedAsDamaged(
        readSessionFile(std::string(ARBEX_TEST_DATA) + "/projection_crash.abx", target.fixture.doc()));
    target.expectUnchanged();
}

TEST(SessionRefusal, BytesAfterTheStandAreRefused) {
    DocumentFixture source;
    Bytes bytes = testing::sessionBytes(source.doc());
    // A single zero after an otherwise valid session is enough: the reader must end exactly at the
    // end of the data.
    bytes.push_back(0);
    Target target;
    expectRefusedAsDamaged(target.read(bytes));
    target.expectUnchanged();
}

// Header and table counts, written by hand so that the stream holds every
// cell and heading the counts name: what refuses them is the check, not
// the end of the data.
struct TableSpec {
    // The two counts are last indices, so the defaults of 0 describe one row and one column, and
    // -1 describes none.
    int32_t kind = kStandTable;
    int32_t lastRow = 0;
    int32_t lastColumn = 0;
};

struct StreamSpec {
    int32_t firstShownTable = 0;
    int32_t stepFirstTable = 0;
    int32_t lastTable = 0;
    // Must hold lastTable + 1 specs, or none when lastTable is negative. buildStream does not
    // check this; with a mismatch the reader would take stand bytes for a table, or table bytes
    // for the stand.
    std::vector<TableSpec> tables{TableSpec{}};
};

// Writes through ArchiveWriter directly, so counts that no document could hold still reach the
// reader.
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
        // Six int32 values stand between lastRow and lastColumn; they must be present for the
        // later fields to line up.
        for (int i = 0; i < 6; ++i) out.writeInt32(10 * i);
        out.writeInt32(t.lastColumn);
        // Class 1 in column 0, 1.5 trees or cubic feet after it.
        if (t.lastRow >= 0 && t.lastColumn >= 0)
            for (int i = 0; i < (t.lastRow + 1) * (t.lastColumn + 1); ++i)
                out.writeFloat(i % (t.lastColumn + 1) == 0 ? 1.0f : 1.5f);
        // Runs whether or not there are rows, as the record format has it. A lastColumn of -1 or
        // less writes no heading.
        for (int c = 0; c <= t.lastColumn; ++c) out.writeString("\n\nh");
    }
    DocumentFixture standOnly;
    const Bytes stand = testing::sessionBytes(standOnly.doc());
    Bytes bytes = out.takeBytes();
    // Borrows the stand of a new document. That session has no tables, so everything after its 16
    // header bytes is the stand.
    bytes.insert(bytes.end(), stand.begin() + 16, stand.end());
    return bytes;
}

StreamSpec withTables(int32_t lastTable) {
    StreamSpec stream;
    stream.lastTable = lastTable;
    // The clamp matters for a lastTable of -2: without it, -1 would turn into an enormous unsigned
    // size. 99 gives 100 tables, and 100 gives 101, so the refused case also has all its data.
    stream.tables.assign(static_cast<std::size_t>(std::max(lastTable + 1, 0)), TableSpec{});
    return stream;
}

// Leaves lastTable at 0, in step with the single table.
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
    // Most limits come in pairs, the last accepted value and the first refused one. The two range
    // fields may reach 100 although lastTable stops at 99, and they need not point at a stored
    // table: 100 is accepted in a one-table stream. The largest table, lastRow 999 with lastColumn
    // 15, has 1000 * 16 = 16000 cells.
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
        // A fresh target for each case, because an accepted read replaces its content.
        Target target;
        const auto result = target.read(buildStream(c.stream));
        if (c.accepted) {
            EXPECT_EQ(result.status, SessionReadStatus::Ok);
            // Also shows that the value was taken over, not merely that the read reported success.
            EXPECT_EQ(target.fixture.doc().history.lastTable, c.stream.lastTable);
        } else {
            expectRefusedAsDamaged(result);
            target.expectUnchanged();
        }
    }
}

std::string repeatedEntries(int count) {
    std::string list;
    // One entry is a tree count, a species, a class and the closing " in.|", 17 characters in all.
    // 2001 entries make 34017 characters, which still fits a 16-bit length, so it is the number of
    // entries that goes over the limit.
    for (int i = 0; i < count; ++i) list += "1.00 birch 6 in.|";
    return list;
}

struct StandCase {
    const char* what;
    // Applied on top of the base stand, so a case names only the fields that differ.
    std::function<void(StandState&)> change;
    bool accepted;
};

// Writes the changed stand, reads it into a document of its own and checks
// the verdict; a refused file changes nothing.
void expectVerdicts(const std::vector<StandCase>& cases, const std::function<void(StandState&)>& base) {
    for (const StandCase& c : cases) {
        SCOPED_TRACE(c.what);
        DocumentFixture source;
        // The base has to come first; after the change it would overwrite the fields under test.
        base(source.doc().stand);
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

// A new document still holds the sentinels and defaults of an empty stand;
// only the bounds of the arrays apply to it.
TEST(SessionRefusal, ANewDocumentsStandIsCheckedAgainstTheArrays) {
    // The unchanged stand comes first: if it were refused, the refusals below would prove nothing.
    // A minDbh of 31 and a minSpecies of 14 lie one past the last index and are accepted as marks
    // of an empty stand, while maxDbh ends at 30 and maxSpecies 14 is refused. Even here a
    // basal-area factor of 0.001 and a NaN are refused.
    const std::vector<StandCase> cases = {
        {"as a new document has it", [](StandState&) {}, true},
        {"minDbh -1", [](StandState& s) { s.minDbh = -1; }, false},
        {"minDbh 31, the empty stand", [](StandState& s) { s.minDbh = 31; }, true},
        {"minDbh 32", [](StandState& s) { s.minDbh = 32; }, false},
        {"maxDbh 30", [](StandState& s) { s.maxDbh = 30; }, true},
        {"maxDbh 31", [](StandState& s) { s.maxDbh = 31; }, false},
        {"minSpecies 14, the empty stand", [](StandState& s) { s.minSpecies = 14; }, true},
        {"minSpecies 15", [](StandState& s) { s.minSpecies = 15; }, false},
        {"maxSpecies 14", [](StandState& s) { s.maxSpecies = 14; }, false},
        {"projectedMaxDbh 31", [](StandState& s) { s.projectedMaxDbh = 31; }, false},
        {"speciesCount 14", [](StandState& s) { s.speciesCount = 14; }, false},
        {"autoThinFromSpecies 0", [](StandState& s) { s.autoThinFromSpecies = 0; }, true},
        {"autoThinFromSpecies 14", [](StandState& s) { s.autoThinFromSpecies = 14; }, false},
        {"standType 4", [](StandState& s) { s.standType = 4; }, false},
        {"tableInputType -2", [](StandState& s) { s.tableInputType = -2; }, false},
        {"step 0", [](StandState& s) { s.step = 0; }, false},
        {"step 5", [](StandState& s) { s.step = 5; }, false},
        {"thinned 2", [](StandState& s) { s.thinned = 2; }, false},
        {"basalAreaFactor as Initialize writes it",
         [](StandState& s) { s.basalAreaFactor = kBasalAreaFactor; }, true},
        {"basalAreaFactor 0.001", [](StandState& s) { s.basalAreaFactor = 0.001; }, false},
        {"lastAge NaN", [](StandState& s) { s.lastAge = std::nan(""); }, false},
    };
    expectVerdicts(cases, [](StandState&) {});
}

// Indices, loop bounds, the step and its flags, and the entry list.
TEST(SessionRefusal, CountsIndicesAndFlagsOfAStandAreChecked) {
    // The filled stand is initialized, thinned, projected and resumed in a table, with maxDbh 22,
    // maxSpecies 12, six species present and three entries. Each refused case breaks one relation
    // and adjusts the fields that would otherwise break another. Resumed, curDbh must be a real
    // class, 0 to 30.
    const std::vector<StandCase> cases = {
        {"as filled", [](StandState&) {}, true},
        {"minDbh 0 once initialized", [](StandState& s) { s.minDbh = 0; }, false},
        {"minDbh above maxDbh", [](StandState& s) { s.minDbh = 23; }, false},
        {"maxDbh 31", [](StandState& s) { s.maxDbh = 31; }, false},
        {"minSpecies above maxSpecies", [](StandState& s) { s.minSpecies = 13; }, false},
        {"projectedMaxDbh 30", [](StandState& s) { s.projectedMaxDbh = 30; }, true},
        {"projectedMaxDbh below maxDbh", [](StandState& s) { s.projectedMaxDbh = 21; }, false},
        {"autoThinFromSpecies 13", [](StandState& s) { s.autoThinFromSpecies = 13; }, true},
        {"autoThinFromSpecies 0 once initialized", [](StandState& s) { s.autoThinFromSpecies = 0; }, false},
        {"tableResume 2", [](StandState& s) { s.tableResume = 2; }, false},
        {"resumed at curDbh 30", [](StandState& s) { s.curDbh = 30; }, true},
        {"resumed at curDbh 31", [](StandState& s) { s.curDbh = 31; }, false},
        {"resumed at curDbh -1", [](StandState& s) { s.curDbh = -1; }, false},
        {"curDbh 31 after a loop",
         [](StandState& s) {
             // Without a table to resume, curDbh is only what a loop left behind, so one past
             // either end, -1 or 31, is accepted.
             s.tableResume = 0;
             s.curDbh = 31;
         },
         true},
        {"curDbh -1 after a loop",
         [](StandState& s) {
             s.tableResume = 0;
             s.curDbh = -1;
         },
         true},
        {"curDbh 32",
         [](StandState& s) {
             // Two past the last class is more than a finished loop leaves, so it is refused even
             // when nothing is resumed.
             s.tableResume = 0;
             s.curDbh = 32;
         },
         false},
        {"curSpecies 15", [](StandState& s) { s.curSpecies = 15; }, true},
        {"curSpecies 16", [](StandState& s) { s.curSpecies = 16; }, false},
        {"grownDbhClass -1", [](StandState& s) { s.grownDbhClass = -1; }, false},
        {"grownDbhClass 31", [](StandState& s) { s.grownDbhClass = 31; }, false},
        {"projectionYears 11", [](StandState& s) { s.projectionYears = 11; }, false},
        {"projected without projection years", [](StandState& s) { s.projectionYears = 0; }, false},
        {"thinned, not projected",
         [](StandState& s) {
             // Step and flags must agree: step 3 goes with thinned and not projected. Leaving
             // projected set at step 3 is refused in the next case.
             s.step = 3;
             s.projected = 0;
         },
         true},
        {"step 3 yet projected", [](StandState& s) { s.step = 3; }, false},
        {"step 2 yet thinned",
         [](StandState& s) {
             // The projected flag is cleared so that only the thinned flag contradicts step 2.
             s.step = 2;
             s.projected = 0;
         },
         false},
        {"unthinned",
         [](StandState& s) {
             // An unthinned stand needs four things together: step 2, both flags clear, and
             // standType and tableInputType both 1.
             s.step = 2;
             s.projected = 0;
             s.thinned = 0;
             s.standType = s.tableInputType = 1;
         },
         true},
        {"unthinned yet entered after thinning",
         [](StandState& s) {
             // The same as the case before, except that the two type fields keep the filled
             // stand's values, which do not fit a stand that was not thinned.
             s.step = 2;
             s.projected = 0;
             s.thinned = 0;
         },
         false},
        {"standType 3", [](StandState& s) { s.standType = s.tableInputType = 3; }, false},
        {"tableInputType apart from standType", [](StandState& s) { s.tableInputType = 1; }, false},
        {"speciesPresent 2", [](StandState& s) { s.speciesPresent[4] = 2; }, false},
        {"a species present without trees",
         [](StandState& s) {
             // The count goes from 6 to 7 to match the added flag, which leaves the missing trees
             // as the only fault.
             s.speciesPresent[3] = 1;
             s.speciesCount = 7;
         },
         false},
        {"a species with trees not present",
         [](StandState& s) {
             // The reverse: the flag is cleared and the count lowered to 5, while the trees of
             // species 4 stay.
             s.speciesPresent[4] = 0;
             s.speciesCount = 5;
         },
         false},
        {"speciesCount apart from the flags", [](StandState& s) { s.speciesCount = 5; }, false},
        {"a class present without trees", [](StandState& s) { s.dbhPresent[5] = 1; }, false},
        {"trees of a species outside the range",
         [](StandState& s) {
             // Flag and count are set to match the new trees, so what is wrong is that species 1
             // lies below minSpecies.
             s.treesPerAcre[1][10] = 2.0;
             s.speciesPresent[1] = 1;
             s.speciesCount = 7;
         },
         false},
        {"trees in row 14", [](StandState& s) { s.treesPerAcre[14][10] = 1.0; }, false},
        {"projected trees above maxDbh", [](StandState& s) { s.projectedTrees[4][23] = 1.0f; }, false},
        {"entryCount -1", [](StandState& s) { s.entryCount = -1; }, false},
        {"entryCount above the entries", [](StandState& s) { s.entryCount = 4; }, false},
        {"entryCount below the entries", [](StandState& s) { s.entryCount = 2; }, true},
        {"no entries",
         [](StandState& s) {
             // An empty list is valid as long as the count is 0 as well.
             s.entryList.clear();
             s.entryCount = 0;
         },
         true},
        {"2000 entries",
         [](StandState& s) {
             // The most entries a list may have; the count must move along, since a count above
             // the number of entries is refused.
             s.entryList = repeatedEntries(2000);
             s.entryCount = 2000;
         },
         true},
        {"2001 entries",
         [](StandState& s) {
             s.entryList = repeatedEntries(2001);
             s.entryCount = 2001;
         },
         false},
        {"unknown species",
         [](StandState& s) {
             // The form of the entry is right and only the name is unknown. Names may contain
             // spaces, as "n.red oak" does below.
             s.entryList = "1.00 white pine 6 in.|";
             s.entryCount = 1;
         },
         false},
        {"class 0",
         [](StandState& s) {
             // Class 0 is refused here although it is a valid array index: entries name classes
             // from 1 to 30.
             s.entryList = "1.00 birch 0 in.|";
             s.entryCount = 1;
         },
         false},
        {"class 31",
         [](StandState& s) {
             s.entryList = "1.00 birch 31 in.|";
             s.entryCount = 1;
         },
         false},
        {"class not a number",
         [](StandState& s) {
             // The whole word must be a number; a parser that stopped at the first other character
             // would take "1x" for class 1.
             s.entryList = "1.00 birch 1x in.|";
             s.entryCount = 1;
         },
         false},
        {"no class",
         [](StandState& s) {
             // With the class left out, the word before the suffix is the species name.
             s.entryList = "1.00 birch in.|";
             s.entryCount = 1;
         },
         false},
        {"no suffix",
         [](StandState& s) {
             s.entryList = "1.00 birch 6|";
             s.entryCount = 1;
         },
         false},
        {"file entry",
         [](StandState& s) {
             // Shows what an entry may look like besides the usual form: a count without decimals,
             // a name with a dot and a space, and the lowest class, 1.
             s.entryList = "7 n.red oak 1 in.|";
             s.entryCount = 1;
         },
         true},
    };
    expectVerdicts(cases, testing::fillStand);
}

// Every real the stand stores is finite; tree counts, the basal-area factor,
// the volume settings and the site lie where Initialize, Thin and Project
// can bring them.
TEST(SessionRefusal, ValuesOutsideWhatTheModelStepsReachAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Tree counts are limited per field and in sum: 1000 in one cell is accepted, but two cells of
    // 1000 are refused. Volumes need only be finite, so a removed volume of -3 passes. The
    // basal-area factor has no tolerance: pi / 576, about 0.0054542, is refused, while
    // kBasalAreaFactor passes in the new-document cases.
    const std::vector<StandCase> cases = {
        {"treesPerAcre NaN", [nan](StandState& s) { s.treesPerAcre[4][4] = nan; }, false},
        {"treesPerAcre infinite", [inf](StandState& s) { s.treesPerAcre[4][4] = inf; }, false},
        {"treesPerAcre negative", [](StandState& s) { s.treesPerAcre[4][4] = -1.0; }, false},
        {"treesPerAcre 1000", [](StandState& s) { s.treesPerAcre[4][4] = 1000.0; }, true},
        {"treesPerAcre 1801.5", [](StandState& s) { s.treesPerAcre[4][4] = 1801.5; }, false},
        {"2000 trees in two cells",
         [](StandState& s) { s.treesPerAcre[4][4] = s.treesPerAcre[6][6] = 1000.0; }, false},
        {"2000 projected trees in two cells",
         [](StandState& s) { s.projectedTrees[4][4] = s.projectedTrees[6][6] = 1000.0f; }, false},
        {"projectedTrees NaN", [](StandState& s) { s.projectedTrees[4][4] = std::nanf(""); }, false},
        {"treesRemoved negative", [](StandState& s) { s.treesRemoved[3][3] = -1; }, false},
        {"treesRemoved 1802", [](StandState& s) { s.treesRemoved[3][3] = 1802; }, false},
        {"standTrees 1900", [](StandState& s) { s.standTrees = 1900.0f; }, false},
        {"treesByDbh negative", [](StandState& s) { s.treesByDbh[7] = -0.5f; }, false},
        {"curTrees negative", [](StandState& s) { s.curTrees = -0.5; }, false},
        {"totalTreesRemoved negative", [](StandState& s) { s.totalTreesRemoved = -1; }, false},
        {"treesToRemove 2000", [](StandState& s) { s.treesToRemove = 2000; }, false},
        {"a class volume NaN", [nan](StandState& s) { s.classVolume[4][4] = nan; }, false},
        {"standVolume infinite", [inf](StandState& s) { s.standVolume = inf; }, false},
        {"a removed volume negative", [](StandState& s) { s.volumeRemoved[4][4] = -3.0; }, true},
        {"treeHeight NaN", [nan](StandState& s) { s.treeHeight = nan; }, false},
        {"grownDbh infinite", [inf](StandState& s) { s.grownDbh = inf; }, false},
        {"residualBasalArea NaN", [nan](StandState& s) { s.residualBasalArea = nan; }, false},
        {"lastDominantHeight infinite", [inf](StandState& s) { s.lastDominantHeight = -inf; }, false},
        {"basalAreaFactor 0 once initialized", [](StandState& s) { s.basalAreaFactor = 0.0; }, false},
        {"basalAreaFactor denormal", [](StandState& s) { s.basalAreaFactor = 4.7e-310; }, false},
        {"basalAreaFactor pi / 576", [](StandState& s) { s.basalAreaFactor = 3.141592653589793 / 576.0; },
         false},
        {"barkType xb", [](StandState& s) { s.barkType = "xb"; }, false},
        {"barkType ib", [](StandState& s) { s.barkType = "ib"; }, true},
        {"limitType empty", [](StandState& s) { s.limitType.clear(); }, false},
        {"stumpHeight negative", [](StandState& s) { s.stumpHeight = -0.5; }, false},
        {"topDiameter negative", [](StandState& s) { s.topDiameter = -1.0; }, false},
        {"topDiameter 1.4e39", [](StandState& s) { s.topDiameter = 1.4e39; }, true},
        {"topHeight unused with limit d", [](StandState& s) { s.topHeight = -1.0; }, true},
        {"topHeight 0 with limit h",
         [](StandState& s) {
             // With limit "h" the top height is in use and must be above 0. With the filled
             // stand's limit "d" even -1 is accepted, because the field is not used.
             s.limitType = "h";
             s.topHeight = 0.0;
         },
         false},
        {"stump above the top height",
         [](StandState& s) {
             // 0.5 is positive, but it lies below the filled stand's stump height, and the top of
             // the stem must be above the stump.
             s.limitType = "h";
             s.topHeight = 0.5;
         },
         false},
        {"top height 30 ft",
         [](StandState& s) {
             // The counterpart of the unused top height: with limit "h" a negative top diameter
             // does not matter.
             s.limitType = "h";
             s.topHeight = 30.0;
             s.topDiameter = -1.0;
         },
         true},
        {"siteIndex 0", [](StandState& s) { s.siteIndex = 0.0; }, false},
        {"siteIndex negative", [](StandState& s) { s.siteIndex = -73.0; }, false},
        {"dominantHeight 0", [](StandState& s) { s.dominantHeight = 0.0; }, false},
        {"standAge 0", [](StandState& s) { s.standAge = 0.0; }, false},
        {"standAge negative, as the dialog takes after its question",
         [](StandState& s) { s.standAge = -3.0; }, true},
    };
    expectVerdicts(cases, testing::fillStand);
}

// The fixture's tables: 0 a stand table (classes in column 0, trees after
// it), 1 a stock table, 2 a Trees Removed table (species, class, trees,
// volume), 3 a biomass table without rows.
struct CellCase {
    const char* what;
    // An index into history.tables; row and column index that table's cells, with column 0 as the
    // leftmost.
    int table;
    int row;
    int column;
    float value;
    bool accepted;
};

// A cell holds what its table's builder can write there: a number, finite,
// not negative where no table holds a negative number, no more trees than a
// stand can hold, and labels that name a class or a species.
TEST(SessionRefusal, TableCellsOutsideWhatTheTablesHoldAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The column decides which rule applies. Tree cells run from 0 to 1801, and -0 passes because
    // it compares equal to 0. Class cells hold whole numbers up to 30, or the Total label. Species
    // cells need an exact code for species 1 to 13, so a plain 5 is refused. The same 8.7e20 is
    // refused as a tree count and accepted as a volume.
    const std::vector<CellCase> cases = {
        {"trees NaN", 0, 1, 2, nan, false},
        {"trees infinite", 0, 1, 2, inf, false},
        {"trees negative", 0, 1, 2, -0.5f, false},
        {"trees 8.7e20", 0, 1, 2, 8.7e20f, false},
        {"trees 1801", 0, 1, 2, 1801.0f, true},
        {"trees 1802", 0, 1, 2, 1802.0f, false},
        {"trees 0", 0, 1, 2, 0.0f, true},
        {"trees -0", 0, 1, 2, -0.0f, true},
        {"total trees NaN", 0, 4, 3, nan, false},
        {"a species code among the trees", 0, 1, 2, speciesNameCell(3), false},
        {"class 30", 0, 1, 0, 30.0f, true},
        {"class 31", 0, 1, 0, 31.0f, false},
        {"class -1", 0, 1, 0, -1.0f, false},
        {"class 8.5", 0, 1, 0, 8.5f, false},
        {"class NaN", 0, 1, 0, nan, false},
        {"a blank class", 0, 1, 0, kBlankCell, false},
        {"the Total label", 0, 1, 0, kTotalLabelCell, true},
        {"volume negative", 1, 7, 5, -3.0f, false},
        {"volume NaN", 1, 7, 5, nan, false},
        {"volume -infinite", 1, 31, 14, -inf, false},
        // Volumes have no ceiling: a site index far outside the model's
        // range, kept after the dialog's question, grows trees without one.
        {"volume 8.7e20", 1, 7, 5, 8.7e20f, true},
        {"stock class 31", 1, 31, 0, 31.0f, false},
        {"removed species 13", 2, 0, 0, speciesNameCell(13), true},
        {"removed species 14", 2, 0, 0, speciesNameCell(14), false},
        {"removed species 0", 2, 0, 0, speciesNameCell(0), false},
        {"removed species between codes", 2, 0, 0, -996.5f, false},
        {"removed species a number", 2, 0, 0, 5.0f, false},
        {"removed class 31", 2, 1, 1, 31.0f, false},
        {"removed class blank", 2, 1, 1, kBlankCell, false},
        {"removed trees negative", 2, 1, 2, -1.0f, false},
        {"removed trees 1802", 2, 2, 2, 1802.0f, false},
        {"removed volume negative", 2, 1, 3, -0.25f, false},
        {"removed volume NaN", 2, 2, 3, nan, false},
        {"removed volume 0", 2, 2, 3, 0.0f, true},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.what);
        DocumentFixture source;
        testing::fillDocument(source.doc());
        // Only this one cell changes after the document is filled, so the verdict belongs to it.
        // The counts stay as they were and the cell must lie inside them, or it would not be
        // written at all.
        source.doc().history.tables[static_cast<std::size_t>(c.table)].cells[c.row][c.column] = c.value;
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

Bytes fileBytes(const std::string& path) {
    // Binary mode keeps line-end bytes as they are, and the stream-buffer iterator does not skip
    // white space. A file that cannot be opened gives an empty vector, which the caller has to
    // check for.
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A session the program wrote (a stand thinned by hand, with its stand,
// stock and Trees Removed tables) reads and writes back byte for byte; the
// same session with one cell damaged is refused.
TEST(SessionRefusal, AProgramWrittenSessionReadsBackWholeAndItsDamagedCellsAreRefused) {
    const Bytes written = fileBytes(std::string(ARBEX_TEST_DATA) + "/manual_thinning.abx");
    // Stops here when the data file is missing, before a failed read could be mistaken for a fault
    // in the reader.
    ASSERT_FALSE(written.empty());
    DocumentFixture session;
    ASSERT_EQ(testing::readBytes(written, session.doc()).status, SessionReadStatus::Ok);
    // Equal bytes show that the reader lost nothing and that the writer uses the same layout as
    // the program's own file.
    EXPECT_EQ(testing::sessionBytes(session.doc()), written);

    const TableHistory& history = session.doc().history;
    // Looks only at tables up to lastTable. -1 means that the kind was not found, so the results
    // must be checked before they serve as indices.
    const auto firstOfKind = [&history](int32_t kind) {
        for (int t = 0; t <= history.lastTable; ++t)
            if (history.tables[static_cast<std::size_t>(t)].kind == kind) return t;
        return -1;
    };
    const int stand = firstOfKind(kStandTable);
    const int stock = firstOfKind(kStockTable);
    const int removed = firstOfKind(kTreesRemovedTable);
    ASSERT_GE(stand, 0);
    ASSERT_GE(stock, 0);
    ASSERT_GE(removed, 0);
    // One damaged cell for each rule, in the first row of each table: counts, volumes and class
    // labels. Every row is expected to be refused.
    const std::vector<CellCase> cases = {
        {"trees not a number", stand, 0, 1, std::numeric_limits<float>::quiet_NaN(), false},
        {"trees 8.7e20", stand, 0, 1, 8.7e20f, false},
        {"a negative volume", stock, 0, 1, -12.5f, false},
        {"a stock class 40", stock, 0, 0, 40.0f, false},
        {"a removed volume infinite", removed, 0, 3, std::numeric_limits<float>::infinity(), false},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.what);
        DocumentFixture damaged;
        // The good file is read anew for each case, so the damage of one case does not carry over
        // into the next.
        ASSERT_EQ(testing::readBytes(written, damaged.doc()).status, SessionReadStatus::Ok);
        damaged.doc().history.tables[static_cast<std::size_t>(c.table)].cells[c.row][c.column] = c.value;
        Target target;
        expectRefusedAsDamaged(target.read(testing::sessionBytes(damaged.doc())));
        target.expectUnchanged();
    }
}

// The check names the first cell at fault, row by row, in the grid's own
// numbering; a table without columns has no cells to check.
TEST(SessionRefusal, TheCellCheckFindsTheFirstCellAtFault) {
    // Calls the check directly on a scratch table, because a refused read reports only that the
    // file is damaged and not where.
    session::TableScratch table;
    table.kind = kStockTable;
    table.lastRow = 2;
    table.lastColumn = 3;
    // Comes after the last indices are set and before any cell is written.
    table.sizeBody();
    // Rows 0 and 1 get classes 4 and 5 and the last row the Total label, so the table passes
    // before the faults are put in.
    for (int r = 0; r <= 1; ++r) table.cells[r][0] = static_cast<float>(r + 4);
    table.cells[2][0] = kTotalLabelCell;
    EXPECT_FALSE(session::findCellFault(table));
    // Two faults, chosen to tell the orders apart: going row by row meets row 1, column 3 first,
    // while going column by column would meet row 2, column 1 first.
    table.cells[2][1] = -1.0f;
    table.cells[1][3] = std::numeric_limits<float>::quiet_NaN();
    const auto fault = session::findCellFault(table);
    // Stops the test when no fault was found, since the next lines look into the result.
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->row, 1);
    EXPECT_EQ(fault->column, 3);

    // lastRow stays at 2, so this is a table with rows but no columns; the check must not look for
    // a class label in column 0.
    table.lastColumn = -1;
    table.sizeBody();
    EXPECT_FALSE(session::findCellFault(table));
}

}  // namespace
}  // namespace arbex
