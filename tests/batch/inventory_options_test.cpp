// A stand's own columns override the command line's settings, the way a
// person would give them to a one-stand run.
#include "batch/inventory_options.h"

#include <gtest/gtest.h>

namespace arbex::batch {
namespace {

using C = InventoryColumn;

InventoryStand standWith(std::vector<std::pair<C, std::string>> settings) {
    InventoryStand stand;
    stand.name = "A";
    stand.entries = {{"40", 3, "10", 2}, {"20", 12, "8", 3}};
    for (const auto& [column, value] : settings) stand.settings[static_cast<std::size_t>(column)] = value;
    return stand;
}

BatchOptions commandLine() {
    return parseOptions({"--inventory", "i.csv", "--summary-csv", "s.csv", "--volume", "ob", "--top-diameter",
                         "4", "--site-index", "80", "--thin-to", "60", "--project", "10", "--biomass"});
}

TEST(InventoryOptions, TheStandsColumnsOverrideTheCommandLine) {
    const BatchOptions plain = standOptions(commandLine(), standWith({}));
    EXPECT_EQ(plain.source, StandSource::Entries);
    ASSERT_EQ(plain.entries.size(), 2u);
    EXPECT_EQ(plain.entries[1].line, 3);
    EXPECT_EQ(plain.volume, "ob");
    EXPECT_EQ(plain.thinTo, "60");
    EXPECT_TRUE(plain.biomass);

    const BatchOptions own = standOptions(commandLine(), standWith({{C::Volume, "ib"},
                                                                    {C::TopHeight, "40"},
                                                                    {C::DominantHeight, "70"},
                                                                    {C::ThinTo, "75"},
                                                                    {C::Project, "5"},
                                                                    {C::Stump, "1.5"},
                                                                    {C::Age, "45"}}));
    EXPECT_EQ(own.volume, "ib");
    // A top height takes the place of the command line's top diameter, a
    // dominant height that of its site index, as in the dialog.
    EXPECT_EQ(own.topHeight, "40");
    EXPECT_EQ(own.topDiameter, std::nullopt);
    EXPECT_EQ(own.dominantHeight, "70");
    EXPECT_EQ(own.siteIndex, std::nullopt);
    EXPECT_EQ(own.thinTo, "75");
    EXPECT_EQ(own.projectYears, "5");
    EXPECT_EQ(own.stump, "1.5");
    EXPECT_EQ(own.age, "45");
}

TEST(InventoryOptions, ThinnedAndPriorBasalAreaFollowTheStand) {
    BatchOptions thinnedLine =
        parseOptions({"--inventory", "i.csv", "--csv", "t.csv", "--volume", "ob", "--top-diameter", "4",
                      "--thinned", "--prior-ba", "90", "--project", "10"});
    const BatchOptions known = standOptions(thinnedLine, standWith({}));
    EXPECT_TRUE(known.thinned);
    EXPECT_EQ(known.priorBasalArea, "90");
    EXPECT_EQ(standOptions(thinnedLine, standWith({{C::PriorBa, "unknown"}})).priorBasalArea, std::nullopt);
    EXPECT_EQ(standOptions(thinnedLine, standWith({{C::PriorBa, "110"}})).priorBasalArea, "110");

    // A stand not entered after thinning has no basal area before thinning,
    // and must then be thinned before it is projected.
    const BatchOptions unthinned =
        standOptions(thinnedLine, standWith({{C::Thinned, "no"}, {C::ThinTo, "60"}}));
    EXPECT_FALSE(unthinned.thinned);
    EXPECT_EQ(unthinned.priorBasalArea, std::nullopt);
}

// Settings that do not go together for a stand refuse it with the reason a
// one-stand run gives.
TEST(InventoryOptions, RefusesSettingsThatDoNotGoTogether) {
    const struct {
        std::vector<std::pair<C, std::string>> settings;
        const char* reason;
    } cases[] = {
        {{{C::Thinned, "yes"}}, "a stand entered after thinning cannot be thinned again"},
        {{{C::PriorBa, "100"}}, "--prior-ba needs --thinned"},
    };
    for (const auto& c : cases) {
        try {
            standOptions(commandLine(), standWith(c.settings));
            ADD_FAILURE() << c.reason;
        } catch (const UsageError& error) {
            EXPECT_STREQ(error.what(), c.reason);
        }
    }
    BatchOptions noThinning = parseOptions({"--inventory", "i.csv", "--csv", "t.csv", "--project", "10"});
    EXPECT_THROW(standOptions(noThinning, standWith({})), UsageError);
    EXPECT_NO_THROW(standOptions(noThinning, standWith({{C::ThinTo, "50"}})));
}

}  // namespace
}  // namespace arbex::batch
