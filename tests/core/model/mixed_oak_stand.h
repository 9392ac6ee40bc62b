// The stand of the manual's first simulation as a description: the example
// file's entries, outside bark to a 4 in. top above a 1 ft stump, age 30,
// site index 90 (122.80 square feet and 217.5 trees per acre).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/stand_table_file.h"
#include "core/model/stand.h"
#include "core/text/stand_entry_line.h"

namespace arbex::testing {

inline const std::string kMixedOakFile = std::string(ARBEX_EXAMPLES) + "/mixed_oak_before_thinning.stb";

inline StandDescription mixedOakDescription() {
    std::ifstream in(kMixedOakFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    StandTableFileContents contents;
    EXPECT_EQ(parseStandTableText(text.str(), contents), StandTableParse::Ok);
    const auto lines = readEntryList(contents.entryList, contents.entryCount);
    EXPECT_TRUE(lines.has_value());
    StandDescription d;
    for (const StandEntryLine& line : lines.value_or(std::vector<StandEntryLine>{}))
        d.entries.push_back({line.species, line.dbhClass, line.trees});
    d.volume = {BarkType::OutsideBark, MerchantabilityLimit::TopDiameter, 4.0, 0.0, 1.0};
    d.age = 30.0;
    d.site = SiteIndex{90.0};
    return d;
}

}  // namespace arbex::testing
