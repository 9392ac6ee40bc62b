// Both CSV files of a real run (Initialize from a stand table file, thin,
// project, biomass on), read back with a strict RFC 4180 reader: every value
// is its cell's exact float, the summary's totals are the table file's total
// records, and a reopened session exports the same bytes.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "core/files/app_data_folder.h"
#include "core/files/csv_summary_file.h"
#include "core/files/csv_table_file.h"
#include "core/files/session_file.h"
#include "core/files/session_results.h"
#include "core/forestry/species_table.h"
#include "core/steps/model_commands.h"
#include "core/steps/operation_fixture.h"
#include "support/csv_reader.h"

namespace arbex {
namespace {

using testing::CsvRecord;
using testing::readCsv;

struct RunFixture : operation_testing::DocumentFixture {
    operation_testing::TempFolder base;
    AppDataFolder data{base.path.string()};

    RunFixture() {
        view.biomass = true;
        document->setAppDataFolder(&data);
        answerInitializeFromFile(std::string(ARBEX_TEST_DATA) + "/small_mixed_stand.stb");
        EXPECT_EQ(initializeCommand(*document), CommandOutcome::Succeeded);
        answerAutomaticThin(45.0);
        EXPECT_EQ(thinCommand(*document), CommandOutcome::Succeeded);
        answerProject(10);
        EXPECT_EQ(projectCommand(*document), CommandOutcome::Succeeded);
    }
};

float parsedFloat(const std::string& text) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    EXPECT_TRUE(!text.empty() && *end == '\0') << '"' << text << '"';
    return v;
}

bool sameFloat(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

bool holdsNumber(float v) { return v != kBlankCell && v != kTotalLabelCell && !isSpeciesNameCell(v); }

// The row a record names: by its DBH class (and species, in a Trees Removed
// table), or the total row for "all".
int rowOf(const OutputTable& table, const CsvRecord& r) {
    const bool removal = table.kind == kTreesRemovedTable;
    for (int row = 0; row <= table.lastRow; ++row) {
        const float* cells = table.cells[row];
        const float label = removal ? cells[1] : cells[0];
        const bool classMatches =
            r[4] == "all" ? label == kTotalLabelCell : label != kTotalLabelCell && label == parsedFloat(r[4]);
        const bool speciesMatches =
            !removal ||
            (r[5] == "all" ? cells[0] == kBlankCell : cells[0] == speciesNameCell(findSpecies(r[5])));
        if (classMatches && speciesMatches) return row;
    }
    return -1;
}

// The column a record names: by quantity in a Trees Removed table, else by
// the species in the column heading, "all" being the total column.
int columnOf(const OutputTable& table, const CsvRecord& r) {
    if (table.kind == kTreesRemovedTable) return r[6] == "trees_per_acre" ? 2 : 3;
    if (r[5] == "all") return table.lastColumn;
    for (int c = 1; c < table.lastColumn; ++c) {
        if (table.headings[static_cast<std::size_t>(c)] == "\n\n" + r[5]) return c;
    }
    return -1;
}

TEST(CsvRoundTrip, EveryRecordReadsBackToItsCellExactly) {
    RunFixture f;
    const TableHistory& history = f.document->history;
    ASSERT_EQ(history.lastTable, 18);  // three steps of six tables, and the Trees Removed table
    const auto read = readCsv(tableCsvText("Small mixed, plot \"A\"\r\n2", history));
    ASSERT_EQ(read.fault, "");
    ASSERT_FALSE(read.records.empty());
    EXPECT_EQ(read.records[0],
              (CsvRecord{"stand", "table", "kind", "title", "dbh_class", "species", "quantity", "value"}));

    int numbers = 0;
    for (int t = 0; t <= history.lastTable; ++t) {
        const OutputTable& table = history.tables[static_cast<std::size_t>(t)];
        const int firstColumn = table.kind == kTreesRemovedTable ? 2 : 1;
        for (int r = 0; r <= table.lastRow; ++r)
            for (int c = firstColumn; c <= table.lastColumn; ++c) numbers += holdsNumber(table.cells[r][c]);
    }
    ASSERT_EQ(read.records.size(), 1u + static_cast<std::size_t>(numbers));

    for (std::size_t i = 1; i < read.records.size(); ++i) {
        const CsvRecord& r = read.records[i];
        ASSERT_EQ(r.size(), 8u);
        EXPECT_EQ(r[0], "Small mixed, plot \"A\"\r\n2");
        const OutputTable& table = history.tables[static_cast<std::size_t>(std::stoi(r[1]) - 1)];
        const int row = rowOf(table, r);
        const int column = columnOf(table, r);
        ASSERT_GE(row, 0) << "record " << i;
        ASSERT_GE(column, 0) << "record " << i;
        EXPECT_TRUE(sameFloat(parsedFloat(r[7]), table.cells[row][column])) << "record " << i << ": " << r[7];
    }
}

// The value of the table file's total record of each table of a kind, in order.
std::vector<std::string> totalRecords(const std::vector<CsvRecord>& records, const std::string& kind,
                                      const std::string& quantity) {
    std::vector<std::string> values;
    for (const auto& r : records) {
        if (r[2] == kind && r[4] == "all" && r[5] == "all" && r[6] == quantity) values.push_back(r[7]);
    }
    return values;
}

TEST(CsvRoundTrip, SummaryTotalsAreTheTableFileTotalRecords) {
    RunFixture f;
    const auto tables = readCsv(tableCsvText("plot", f.document->history));
    const auto summary = readCsv(summaryCsvText("plot", stepResultsFromTables(f.document->history)));
    ASSERT_EQ(tables.fault, "");
    ASSERT_EQ(summary.fault, "");
    ASSERT_EQ(summary.records.size(), 4u);
    EXPECT_EQ(summary.records[1][2], "initialize");
    EXPECT_EQ(summary.records[2][2], "thin");
    EXPECT_EQ(summary.records[3][2], "project");
    EXPECT_EQ(summary.records[3][3], "10");

    const auto trees = totalRecords(tables.records, "stand", "trees_per_acre");
    const auto volumes = totalRecords(tables.records, "stock", "cubic_feet_per_acre");
    ASSERT_EQ(trees.size(), 3u);
    ASSERT_EQ(volumes.size(), 3u);
    for (std::size_t step = 0; step < 3; ++step) {
        EXPECT_EQ(summary.records[step + 1][5], trees[step]);
        EXPECT_EQ(summary.records[step + 1][6], volumes[step]);
    }
    const CsvRecord& thinning = summary.records[2];
    EXPECT_EQ(thinning[7], totalRecords(tables.records, "trees_removed", "trees_per_acre").at(0));
    EXPECT_EQ(thinning[8], totalRecords(tables.records, "trees_removed", "cubic_feet_per_acre").at(0));
    EXPECT_NE(summary.records[3][9], "");  // the projection's volume growth
    EXPECT_EQ(summary.records[1][9], "");
}

TEST(CsvRoundTrip, AReopenedSessionExportsTheSameFiles) {
    RunFixture f;
    const std::string session = f.base.file("plot.abx");
    ASSERT_TRUE(writeSessionFile(session, *f.document, false));
    operation_testing::DocumentFixture reopened;
    ASSERT_EQ(readSessionFile(session, *reopened.document).status, SessionReadStatus::Ok);
    EXPECT_EQ(tableCsvText("plot", reopened.document->history), tableCsvText("plot", f.document->history));
    EXPECT_EQ(summaryCsvText("plot", stepResultsFromTables(reopened.document->history)),
              summaryCsvText("plot", stepResultsFromTables(f.document->history)));
}

}  // namespace
}  // namespace arbex
