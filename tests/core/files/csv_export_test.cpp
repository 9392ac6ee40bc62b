// The export commands: the chooser they open, the file they write, and a
// failure that names the file and leaves nothing behind.
#include "core/files/csv_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/files/csv_summary_file.h"
#include "core/files/csv_table_file.h"
#include "core/files/session_results.h"
#include "core/steps/operation_fixture.h"
#include "core/steps/stand_fixture.h"
#include "core/steps/stand_tables.h"

namespace arbex {
namespace {

namespace fs = std::filesystem;

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ExportFixture : testing::StandFixture {
    operation_testing::TempFolder folder;
    ExportFixture() {
        EXPECT_TRUE(buildStandTables(*document));
        // The stand's tables alone, as a session holds them.
        document->results = stepResultsFromTables(document->history);
        document->lastFolder = folder.path.string();
    }
    std::size_t filesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()));
    }
};

TEST(CsvExport, WritesTheWholeHistoryToTheChosenFile) {
    ExportFixture f;
    f.prompts.files = {f.folder.file("tables.csv"), f.folder.file("steps.csv")};
    EXPECT_TRUE(exportCsv(*f.document, CsvExport::Tables, "Oak ridge"));
    EXPECT_TRUE(exportCsv(*f.document, CsvExport::Summary, "Oak ridge"));
    EXPECT_EQ(contents(f.folder.file("tables.csv")), tableCsvText("Oak ridge", f.history));
    EXPECT_EQ(contents(f.folder.file("steps.csv")),
              summaryCsvText("Oak ridge", stepResultsFromTables(f.history)));
    EXPECT_TRUE(f.prompts.prompts.empty());

    // The chooser starts in the remembered folder with a name from the stand.
    ASSERT_EQ(f.prompts.saveRequests.size(), 2u);
    const FileChooserRequest& tables = f.prompts.saveRequests[0];
    EXPECT_EQ(tables.filter, "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||");
    EXPECT_EQ(tables.defaultExtension, ".csv");
    EXPECT_EQ(tables.startFolder, f.folder.path.string());
    EXPECT_EQ(tables.defaultName, "Oak ridge.csv");
    EXPECT_EQ(f.prompts.saveRequests[1].defaultName, "Oak ridge_summary.csv");
}

TEST(CsvExport, ACancelledChooserWritesNothing) {
    ExportFixture f;
    f.prompts.files = {std::nullopt};
    EXPECT_FALSE(exportCsv(*f.document, CsvExport::Tables, "Oak ridge"));
    EXPECT_EQ(f.filesInFolder(), 0u);
    EXPECT_TRUE(f.prompts.prompts.empty());
}

TEST(CsvExport, AFileThatCannotBeWrittenIsNamedAndLeavesNothing) {
    ExportFixture f;
    std::ofstream(f.folder.file("not_a_folder")) << "x";
    fs::create_directories(f.folder.path / "taken.csv" / "inside");
    const std::string inside = f.folder.file("not_a_folder/tables.csv");
    const std::string taken = f.folder.file("taken.csv");
    f.prompts.files = {inside, taken};
    EXPECT_FALSE(exportCsv(*f.document, CsvExport::Tables, "Oak ridge"));
    EXPECT_FALSE(exportCsv(*f.document, CsvExport::Summary, "Oak ridge"));
    const auto texts = f.prompts.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rfind(
                  "Unable to write " + inside + ".\nCannot create a file beside \"" + inside + "\": ", 0),
              0u)
        << texts[0];
    EXPECT_EQ(texts[1].rfind("Unable to write " + taken + ".\nCannot replace \"" + taken + "\": ", 0), 0u)
        << texts[1];
    // The old folder is whole and no temporary file is left beside it.
    EXPECT_EQ(f.filesInFolder(), 2u);
    EXPECT_TRUE(fs::is_directory(f.folder.path / "taken.csv" / "inside"));
    EXPECT_EQ(contents(f.folder.file("not_a_folder")), "x");
}

}  // namespace
}  // namespace arbex
