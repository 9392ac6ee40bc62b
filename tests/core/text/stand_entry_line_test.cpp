#include "core/text/stand_entry_line.h"

#include <gtest/gtest.h>

#include "core/text/list_items.h"

namespace arbex {
namespace {

TEST(StandEntryLine, LenientReadingTakesEveryLineAsFarAsItGoes) {
    struct Case {
        const char* line;
        double trees;
        const char* speciesName;
        int species;
        int dbhClass;
        bool wellFormed;
        bool usable;
    };
    const Case cases[] = {
        {"12.50 black cherry 10 in.", 12.5, "black cherry", 1, 10, true, true},
        {"3 n.red oak 1 in.", 3.0, "n.red oak", 2, 1, true, true},
        // The file's number text stays: any leading number reads.
        {"7.125abc white oak 30 in.", 7.125, "white oak", 3, 30, true, true},
        {"0.00 white oak 12 in.", 0.0, "white oak", 3, 12, true, false},
        {"-2 white oak 12 in.", -2.0, "white oak", 3, 12, true, false},
        {"1e39 white oak 12 in.", 1e39, "white oak", 3, 12, true, false},  // infinite in single precision
        {"5 white oak 31 in.", 5.0, "white oak", 3, 31, false, false},
        {"5 white oak 0 in.", 5.0, "white oak", 3, 0, false, false},
        {"5 white oak 1x in.", 5.0, "white oak", 3, 1, false, false},
        {"5 white oak 12 cm.", 5.0, "white oak", 3, 12, false, false},
        {"5 elm 12 in.", 5.0, "elm", 0, 12, false, false},
        {"5 12 in.", 5.0, "", 0, 12, false, false},
        {"5 in.", 5.0, "", 0, 0, false, false},
        {"", 0.0, "", 0, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto entry = readStandEntryLine(c.line, EntryReading::Lenient);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->trees, c.trees);
        EXPECT_EQ(entry->speciesName, c.speciesName);
        EXPECT_EQ(entry->species, c.species);
        EXPECT_EQ(entry->dbhClass, c.dbhClass);
        EXPECT_EQ(entry->wellFormed, c.wellFormed);
        EXPECT_EQ(entry->usable(), c.usable);
        EXPECT_EQ(readStandEntryLine(c.line, EntryReading::Strict).has_value(), c.wellFormed);
    }
}

TEST(StandEntryLine, TreesKeepDoublePrecisionUntilTheDialogReadsThem) {
    const auto entry = readStandEntryLine("0.1 white oak 10 in.", EntryReading::Strict);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->trees, 0.1);
    EXPECT_EQ(entry->dialogTrees(), 0.1f);
    EXPECT_EQ(readStandEntryLine("5 white oak 010 in.", EntryReading::Strict)->classDigits, 3);
}

TEST(StandEntryLine, WritingAndReadingBack) {
    EXPECT_EQ(formatStandEntryLine(12.5f, "black cherry", 10), "12.50 black cherry 10 in.");
    EXPECT_EQ(formatStandEntryLine(0.125, "sc.oak", 3), "0.12 sc.oak 3 in.");
    const auto entry =
        readStandEntryLine(formatStandEntryLine(29.99, "yellow poplar", 22), EntryReading::Strict);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->trees, 29.99);
    EXPECT_EQ(entry->species, 4);
    EXPECT_EQ(entry->dbhClass, 22);
}

TEST(StandEntryLine, AListReadsItsFirstEntriesOrNamesTheOneThatFails) {
    std::string bad;
    const auto two = readEntryList("1 white oak 10 in.|2 birch 12 in.|junk", 2, &bad);
    ASSERT_TRUE(two.has_value());
    ASSERT_EQ(two->size(), 2u);
    EXPECT_EQ((*two)[1].species, 9);

    EXPECT_FALSE(readEntryList("1 white oak 10 in.|2 elm 12 in.|", 2, &bad).has_value());
    EXPECT_EQ(bad, "2 elm 12 in.");
    EXPECT_FALSE(readEntryList("1 white oak 10 in.|2 birch 12 in.", 2, &bad).has_value());
    EXPECT_EQ(bad, "2 birch 12 in.");
    EXPECT_FALSE(readEntryList("1 white oak 10 in.|", 2, &bad).has_value());
    EXPECT_EQ(bad, "");
}

TEST(ListItems, ReadsTheFirstItemsAndWhatIsLeftUnfinished) {
    struct Case {
        const char* list;
        int count;
        std::vector<std::string_view> items;
        bool complete;
        const char* unfinished;
    };
    const Case cases[] = {
        {"a|b|c|", 2, {"a", "b"}, true, ""},
        {"a|b|", 2, {"a", "b"}, true, ""},
        {"a||", 3, {"a", ""}, false, ""},
        {"a|b", 3, {"a"}, false, "b"},
        {"", 1, {}, false, ""},
        {"a|", 0, {}, true, ""},
        {"a|", -1, {}, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " / " + std::to_string(c.count));
        const ListItems read = readListItems(c.list, c.count);
        EXPECT_EQ(read.items, c.items);
        EXPECT_EQ(read.complete, c.complete);
        EXPECT_EQ(read.unfinished, c.unfinished);
    }
}

}  // namespace
}  // namespace arbex
