// The stand table as entries are added to it: merged lines, its limits, and
// totals that stay those of summing the list again however it was built.
#include "core/rules/stand_entry_list.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace arbex {
namespace {

// The same lines read into a new list: the totals a person sees when the
// dialog opens on them.
StandEntryList::Totals summedAgain(const StandEntryList& list) {
    StandEntryList fresh;
    for (const std::string& line : list.lines()) fresh.appendLine(line);
    return fresh.totals();
}

TEST(StandEntryList, TheTotalsStayThoseOfTheListSummedAgain) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> species(1, 13), dbh(1, 30), action(0, 9);
    std::uniform_real_distribution<double> trees(0.005, 3.0);
    StandEntryList list;
    for (int round = 0; round < 3000; ++round) {
        if (action(random) == 0 && !list.empty()) {
            list.erase(static_cast<std::size_t>(random() % list.size()));
        } else {
            // Few species and classes, so that many entries add to a line.
            list.add(species(random) % 4 + 1, std::to_string(dbh(random) % 6 + 1),
                     std::to_string(trees(random)));
        }
        const StandEntryList::Totals again = summedAgain(list);
        ASSERT_EQ(list.totals().trees, again.trees) << round;
        ASSERT_EQ(list.totals().basalArea, again.basalArea) << round;
    }
}

TEST(StandEntryList, AnEntryAddsToTheLineOfItsSpeciesAndClass) {
    StandEntryList list;
    ASSERT_FALSE(list.add(1, "10", "12.345"));
    ASSERT_FALSE(list.add(12, "8", "60"));
    StandEntryList::Added added;
    ASSERT_FALSE(list.add(1, "10", "0.01", &added));
    EXPECT_EQ(added.mergedLine, std::optional<std::size_t>(0));
    // The merged line moves to the end, its trees the sum in single precision.
    ASSERT_EQ(list.lines(), (std::vector<std::string>{"60.00 red maple 8 in.", "12.36 black cherry 10 in."}));
    EXPECT_EQ(list.joined(), "60.00 red maple 8 in.|12.36 black cherry 10 in.|");
}

TEST(StandEntryList, EachRuleRefusesWithItsField) {
    struct Case {
        int species;
        const char* dbh;
        const char* trees;
        EntryField field;
        const char* message;
    };
    const Case cases[] = {
        {1, "1x", "5", EntryField::Dbh, "Please specify an Integer"},
        {1, "", "5", EntryField::Dbh, "Please enter an integer from 1 to 30"},
        {1, "31", "5", EntryField::Dbh, "Please enter an integer from 1 to 30"},
        {1, "5", "0", EntryField::Trees, "Please enter a real number greater than 0"},
        {1, "5", "abc", EntryField::Trees, "Please enter a real number greater than 0"},
        {0, "5", "5", EntryField::None, "please select a species type"},
        {1, "5", "1800.01", EntryField::Trees, "The total Trees/acre is limited to 1800."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        StandEntryList list;
        const auto problem = list.add(c.species, c.dbh, c.trees);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->field, c.field);
        EXPECT_EQ(problem->message, c.message);
        EXPECT_TRUE(list.empty());  // a refused entry changes nothing
    }
    StandEntryList full;
    for (int i = 0; i < 2000; ++i) full.appendLine("0.10 other 1 in.");
    const auto problem = full.add(1, "5", "1");
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, "Please limit the number of table entries to 2000");
    EXPECT_EQ(full.size(), 2000u);
}

TEST(StandEntryList, ALineNoStandCanTakeIsNamed) {
    StandEntryList list;
    list.appendLine("12.00 black cherry 10 in.");
    list.appendLine("3.00 hemlock 4 in.");
    ASSERT_EQ(list.firstUnusableLine(), std::optional<std::size_t>(1));
    EXPECT_EQ(list.unusableLineMessage(1),
              "The stand table entry \"3.00 hemlock 4 in.\" cannot be used.  An entry needs trees per acre "
              "above 0, "
              "one of the listed species and a DBH class from 1 to 30.  Please remove it.");
}

}  // namespace
}  // namespace arbex
