// The summary file: the model steps recognised in the history itself, each
// with the totals its tables show.
#include "core/files/csv_summary_file.h"
#include "core/files/session_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/steps/stand_fixture.h"
#include "core/steps/stand_tables.h"
#include "core/steps/trees_removed_table.h"
#include "core/text/printf_string.h"

namespace arbex {
namespace {

using testing::StandFixture;

const std::string kHeader =
    "stand,step,operation,years,basal_area,trees_per_acre,volume,trees_removed,volume_removed,volume_"
    "growth,qmd,stocking,a_line_basal_area,b_line_basal_area,c_line_basal_area\r\n";

// The fixture's 36.75 trees per acre with the basal area of each step's
// title (as the history gives it back: 12.35, 10.50, 11.26), on the
// stocking chart: quadratic mean diameter, percent, A-, B- and C-line.
const std::string kStockingAt12_35 = ",7.85,11.60,106.50,62.41,48.97";
const std::string kStockingAt10_50 = ",7.24,10.15,103.45,60.68,47.61";
const std::string kStockingAt11_26 = ",7.50,10.75,104.77,61.43,48.20";

// The fixture stand through the three steps, with the tables and footnotes
// the model operations leave.
void thin(StandFixture& f) {
    StandState& s = f.stand;
    s.treesRemoved[3][10] = 4;
    s.volumeRemoved[3][10] = 23.45;
    s.totalTreesRemoved = 4;
    s.totalVolumeRemoved = 23.45;
    s.residualBasalArea = 10.5;
    s.basalArea = 10.5;
    appendTreesRemovedTable(*f.document);
    s.thinned = 1;
    ASSERT_TRUE(buildStandTables(*f.document));
}

void project(StandFixture& f, int years) {
    f.stand.projected = 1;
    f.stand.projectionYears = years;
    f.stand.basalArea = 11.257;
    f.history.latest().footnote += "\r\n-------------------";
    ASSERT_TRUE(buildStandTables(*f.document));
    f.history.latest().footnote +=
        "\r\n5- YEAR PROJECTION COMPLETE:\r\n"
        "Predicted stand basal area (square feet per acre): 11.26\r\n"
        "Predicted stand basal area growth (square feet per acre): 0.76\r\n"
        "Predicted stand volume (cubic feet per acre): 44.08\r\n"
        "Predicted stand volume growth (cubic feet per acre): 3.21\r\n\r\n";
}

void reinitialize(StandFixture& f) {
    f.stand.projected = 0;
    f.stand.thinned = 0;
    f.stand.basalArea = 12.3456;
    ASSERT_TRUE(buildStandTables(*f.document));
}

TEST(CsvSummaryFile, OneRecordPerStepWithTheNumbersItsTablesShow) {
    StandFixture f;
    f.view.biomass = true;  // biomass tables between the steps change nothing
    ASSERT_TRUE(buildStandTables(*f.document));
    thin(f);
    project(f, 5);
    const std::string steps = "Oak ridge,1,initialize,,12.35,36.75,40.873,,," + kStockingAt12_35 + "\r\n" +
                              "Oak ridge,2,thin,,10.50,36.75,40.873,4,23.45," + kStockingAt10_50 + "\r\n" +
                              "Oak ridge,3,project,5,11.26,36.75,40.873,,,3.21" + kStockingAt11_26 + "\r\n";
    EXPECT_EQ(summaryCsvText("Oak ridge", stepResultsFromTables(f.history)), kHeader + steps);

    // A new Initialize writes its separator over the projection's footnote:
    // the growth is no longer in the history, so the summary has none.
    reinitialize(f);
    EXPECT_EQ(summaryCsvText("Oak, ridge", stepResultsFromTables(f.history)),
              kHeader + "\"Oak, ridge\",1,initialize,,12.35,36.75,40.873,,," + kStockingAt12_35 + "\r\n" +
                  "\"Oak, ridge\",2,thin,,10.50,36.75,40.873,4,23.45," + kStockingAt10_50 + "\r\n" +
                  "\"Oak, ridge\",3,project,5,11.26,36.75,40.873,,," + kStockingAt11_26 + "\r\n" +
                  "\"Oak, ridge\",4,initialize,,12.35,36.75,40.873,,," + kStockingAt12_35 + "\r\n");
}

TEST(CsvSummaryFile, AnEmptyHistoryGivesTheHeaderAlone) {
    StandFixture f;
    EXPECT_EQ(summaryCsvText("Oak ridge", stepResultsFromTables(f.history)), kHeader);
}

// Results as the model gives them: the title's and footnote's numbers print
// "%.2f" as the tables do, the cells as the shortest text of their float.
TEST(CsvSummaryFile, NumbersPrintAsTheTablesShowThem) {
    SpeciesClassTable trees;
    trees.total = 0.1f;
    SpeciesClassTable volume;
    volume.total = 16777216.0f;
    StepResult thin;
    thin.kind = StepKind::Thin;
    thin.basalArea = 69.535;  // printed by "%.2f" as 69.53 or 69.54 alike
    thin.trees = trees;
    thin.volume = volume;
    thin.removal = Removal{151.0f, 1e-7f, 69.54};
    StepResult project;
    project.kind = StepKind::Project;
    project.projectionYears = 10;
    project.basalArea = -0.0;
    project.growth = Growth{0.76, 44.08, 312.404999};
    const std::vector<StepResult> steps{thin, project};
    // 0.1 tree of 357 in. holding the 69.53 square feet the title prints:
    // on the chart's lines far beyond its diameters, the equations
    // extended; a stand without trees has no stocking.
    const std::string kTinyStandStocking = ",357.05,41.00,169.58,90.06,70.66";
    std::string records;
    appendSummaryCsvRecords(records, "s", steps, ",ok,");
    EXPECT_EQ(records, "s,1,thin,," + printfString("%.2f", 69.535) + ",0.1,16777216,151,1e-07," +
                           kTinyStandStocking + ",ok,\r\n" + "s,2,project,10,-0.00,,,,,312.40,,,,,,ok,\r\n");
}

TEST(CsvSummaryFile, FieldsOfTablesNotInTheHistoryStayEmpty) {
    StandFixture f;
    ASSERT_TRUE(buildStandTables(*f.document));
    f.history.dropLastTable();       // no stock table
    f.history.latest().lastRow = 0;  // no total row
    EXPECT_EQ(summaryCsvText("s", stepResultsFromTables(f.history)),
              kHeader + "s,1,initialize,,12.35,,,,,,,,,,\r\n");
}

}  // namespace
}  // namespace arbex
