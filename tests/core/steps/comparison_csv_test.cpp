/*
 * Compares the text that comparisonCsvText makes of hand-filled comparisons with the CSV expected:
 * a header, then one record per scenario, each ended by CRLF. Stand name, years and starting basal
 * area repeat in every record. Numbers a scenario leaves unset become empty columns, and the
 * comparison's kind decides whether the column of residual basal area targets is added at the end.
 */
#include "core/steps/comparison_csv.h"

#include <gtest/gtest.h>

namespace arbex {
namespace {

TEST(ComparisonCsv, PrintedNumbersAsPrintedCellsShortestRefusalsQuoted) {
    ThinningComparison comparison;
    comparison.basalAreaBefore = 122.8;
    comparison.years = 5;
    ThinningScenario reached;
    reached.target = "60";
    // A note does not make a refusal: the status comes out as ok with the message further along
    // the record.
    reached.message = kKeptOutOfRangeNote;
    reached.residualBasalArea = 59.33;
    // Widened to double, 0.1f would print as 0.10000000149011612; the expected 0.1 is the shortest
    // text for the float.
    reached.treesRemoved = 0.1f;
    reached.volumeRemoved = 1234.5f;
    reached.basalArea = 70.12;
    reached.treesPerAcre = 16777216.0f;
    reached.volume = 2000.25f;
    reached.volumeGrowth = 312.4;
    reached.basalAreaGrowth = 10.79;
    reached.stockingThinned = 52.126;
    reached.stockingProjected = 61.0;
    ThinningScenario refused;
    refused.target = "1000";
    refused.refused = true;
    // Comma, quotes and line feed in one field: it is wrapped in quotes, the inner quotes are
    // doubled, and the bare line feed stays inside the record.
    refused.message = "Please enter a real number, \"from\" 31\nto 122.80";
    comparison.scenarios = {reached, refused};

    EXPECT_EQ(
        comparisonCsvText("oak, north \"A\"", comparison),
        "stand,years,basal_area_before,target,status,residual_basal_area,trees_removed,volume_removed,"
        "basal_area,trees_per_acre,volume,volume_growth,basal_area_growth,message,stocking_thinned,stocking_"
        "projected\r\n"
        "\"oak, north \"\"A\"\"\",5,122.80,60,ok,59.33,0.1,1234.5,70.12,16777216,2000.25,312.40,10.79,"
        "This model was based on residual basal areas of 31 to 107 square feet.  The target was kept.,52.13,"
        "61.00\r\n"
        "\"oak, north \"\"A\"\"\",5,122.80,1000,refused,,,,,,,,,"
        "\"Please enter a real number, \"\"from\"\" 31\nto 122.80\",,\r\n");
}

// A comparison of stocking levels: the level as given in the target column,
// and the residual basal area it became last, in full, also where the
// thinning to it was refused; none for a level the model refused.
TEST(ComparisonCsv, StockingLevelsEndInTheResidualBasalAreaTheyBecame) {
    ThinningComparison comparison;
    comparison.kind = ComparisonTargets::Stocking;
    comparison.basalAreaBefore = 122.8;
    comparison.years = 5;
    ThinningScenario reached;
    reached.target = "b-line";
    reached.residualBasalArea = 77.1;
    // Written as 77.12345678901235, enough digits to read back the same double, while the residual
    // basal area reached is rounded to two decimals, 77.10.
    reached.residualBasalAreaTarget = 77.123456789012345;
    ThinningScenario thinningRefused;
    thinningRefused.target = "20";
    thinningRefused.refused = true;
    thinningRefused.message = "No";
    thinningRefused.residualBasalAreaTarget = 0.1;
    ThinningScenario levelRefused;
    levelRefused.target = "95";
    levelRefused.refused = true;
    levelRefused.message = "Above";
    comparison.scenarios = {reached, thinningRefused, levelRefused};

    EXPECT_EQ(comparisonCsvText("oak", comparison),
              "stand,years,basal_area_before,target,status,residual_basal_area,trees_removed,volume_removed,"
              "basal_area,trees_per_acre,volume,volume_growth,basal_area_growth,message,stocking_thinned,"
              "stocking_projected,residual_basal_area_target\r\n"
              "oak,5,122.80,b-line,ok,77.10,,,,,,,,,,,77.12345678901235\r\n"
              "oak,5,122.80,20,refused,,,,,,,,,No,,,0.1\r\n"
              "oak,5,122.80,95,refused,,,,,,,,,Above,,,\r\n");
    // The same scenarios compared as basal areas keep the basal-area columns alone.
    comparison.kind = ComparisonTargets::BasalArea;
    const std::string basalAreas = comparisonCsvText("oak", comparison);
    EXPECT_EQ(basalAreas.find("residual_basal_area_target"), std::string::npos);
    // The line ends on both sides pin the whole record: ten commas after 77.10, where the stocking
    // form has eleven and then the target.
    EXPECT_NE(basalAreas.find("\r\noak,5,122.80,b-line,ok,77.10,,,,,,,,,,\r\n"), std::string::npos)
        << basalAreas;
}

TEST(ComparisonCsv, NoScenariosIsTheHeaderAlone) {
    const std::string text = comparisonCsvText("stand", ThinningComparison{});
    // The first CRLF is also the last two characters, so no record follows the header.
    EXPECT_EQ(text.find("\r\n"), text.size() - 2);
}

}  // namespace
}  // namespace arbex
