// The summary file: the model steps recognised in the history itself, each
// with the totals its tables show.
#include "core/files/csv_summary_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/steps/stand_fixture.h"
#include "core/steps/stand_tables.h"
#include "core/steps/trees_removed_table.h"
#include "support/csv_reader.h"

namespace arbex {
namespace {

using testing::StandFixture;

const std::string kHeader =
    "stand,step,operation,years,basal_area,trees_per_acre,volume,trees_removed,volume_removed,volume_"
    "growth\r\n";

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
    const std::string steps =
        "Oak ridge,1,initialize,,12.35,36.75,40.873,,,\r\n"
        "Oak ridge,2,thin,,10.50,36.75,40.873,4,23.45,\r\n"
        "Oak ridge,3,project,5,11.26,36.75,40.873,,,3.21\r\n";
    EXPECT_EQ(summaryCsvText("Oak ridge", f.history), kHeader + steps);

    // A new Initialize writes its separator over the projection's footnote:
    // the growth is no longer in the history, so the summary has none.
    reinitialize(f);
    EXPECT_EQ(summaryCsvText("Oak, ridge", f.history),
              kHeader +
                  "\"Oak, ridge\",1,initialize,,12.35,36.75,40.873,,,\r\n"
                  "\"Oak, ridge\",2,thin,,10.50,36.75,40.873,4,23.45,\r\n"
                  "\"Oak, ridge\",3,project,5,11.26,36.75,40.873,,,\r\n"
                  "\"Oak, ridge\",4,initialize,,12.35,36.75,40.873,,,\r\n");
}

TEST(CsvSummaryFile, AnEmptyHistoryGivesTheHeaderAlone) {
    StandFixture f;
    EXPECT_EQ(summaryCsvText("Oak ridge", f.history), kHeader);
}

// Histories made of bare tables: what starts a step is read from the kinds
// and the first title lines alone.
struct BareTable {
    int32_t kind;
    std::string title;
};

// "operation,years;" of every record.
std::string operationsOf(const std::vector<BareTable>& tables) {
    StandFixture f;
    for (const auto& t : tables) {
        f.history.beginTable(t.kind, f.prompts);
        f.history.latest().title = t.title + "\r\nBA =1.00, AGE =30, SI =90.00";
    }
    const auto read = testing::readCsv(summaryCsvText("s", f.history));
    EXPECT_EQ(read.fault, "");
    std::string operations;
    for (std::size_t r = 1; r < read.records.size(); ++r) {
        operations += read.records[r].at(2) + "," + read.records[r].at(3) + ";";
    }
    return operations;
}

TEST(CsvSummaryFile, StepsAreRecognisedFromTheTablesAlone) {
    const BareTable before{kStandTable, "Stand table (before thinning)"};
    const BareTable after{kStandTable, "Stand table (after thinning)"};
    const BareTable stock{kStockTable, "Stock table (after thinning) "};
    const BareTable removed{kTreesRemovedTable, "Basal area reduced to 60.00 square feet per acre:"};
    const struct {
        std::vector<BareTable> tables;
        std::string operations;
    } cases[] = {
        {{before, stock, removed, after, stock}, "initialize,;thin,;"},
        // a stand entered as already thinned is initialized with an after-thinning title
        {{after, stock, {kStandTable, "Projected stand table after 10 years"}, stock},
         "initialize,;project,10;"},
        // only the stand table right after the removal belongs to the thinning
        {{removed, after, after}, "thin,;initialize,;"},
        // tables ahead of the first step (a history that overflowed) belong to none
        {{stock, {kStemBiomassTable, "Standing biomass"}, before}, "initialize,;"},
        {{{kStandTable, "Projected stand table after ten years"}}, "initialize,;"},
        {{{kStandTable, "  Projected stand table after 3 years  "}}, "project,3;"},
        {{stock, removed}, "thin,;"},
    };
    for (const auto& c : cases) EXPECT_EQ(operationsOf(c.tables), c.operations);
}

TEST(CsvSummaryFile, FieldsOfTablesNotInTheHistoryStayEmpty) {
    StandFixture f;
    ASSERT_TRUE(buildStandTables(*f.document));
    f.history.dropLastTable();       // no stock table
    f.history.latest().lastRow = 0;  // no total row
    EXPECT_EQ(summaryCsvText("s", f.history), kHeader + "s,1,initialize,,12.35,,,,,\r\n");
}

}  // namespace
}  // namespace arbex
