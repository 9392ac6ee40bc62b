// Every state the model steps leave a document in is a session that the
// reader accepts and reads back to the same bytes: its checks refuse no file
// the program itself writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/app_data_folder.h"
#include "core/files/archive.h"
#include "core/files/session_file.h"
#include "core/steps/model_commands.h"
#include "core/steps/operation_fixture.h"

namespace arbex {
namespace {

std::vector<uint8_t> bytesOf(StandDocument& document) {
    ArchiveWriter out;
    writeSession(out, document, true);
    return out.takeBytes();
}

// Reads the bytes into a new document and writes that again.
void expectReadsBackAlike(const std::vector<uint8_t>& bytes, const char* step) {
    SCOPED_TRACE(step);
    operation_testing::DocumentFixture copy;
    ArchiveReader in(bytes);
    const auto result = readSession(in, *copy.document);
    ASSERT_EQ(result.status, SessionReadStatus::Ok) << result.message;
    EXPECT_EQ(bytesOf(*copy.document), bytes);
}

struct StepsFixture : operation_testing::DocumentFixture {
    operation_testing::TempFolder base;
    AppDataFolder data{base.path.string()};

    explicit StepsFixture(bool biomass) {
        view.biomass = biomass;
        document->setAppDataFolder(&data);
    }

    void initializeFromFile() {
        answerInitializeFromFile(std::string(ARBEX_TEST_DATA) + "/small_mixed_stand.stb");
    }
};

TEST(SessionModelSteps, EveryStepWritesASessionThatReadsBack) {
    for (bool biomass : {false, true}) {
        SCOPED_TRACE(biomass ? "with biomass" : "without biomass");
        StepsFixture f(biomass);
        expectReadsBackAlike(bytesOf(*f.document), "new document");

        f.initializeFromFile();
        ASSERT_EQ(initializeCommand(*f.document), CommandOutcome::Succeeded);
        expectReadsBackAlike(bytesOf(*f.document), "initialized");

        f.answerAutomaticThin(45.0);
        ASSERT_EQ(thinCommand(*f.document), CommandOutcome::Succeeded);
        expectReadsBackAlike(bytesOf(*f.document), "thinned");

        f.answerProject(10);
        ASSERT_EQ(projectCommand(*f.document), CommandOutcome::Succeeded);
        expectReadsBackAlike(bytesOf(*f.document), "projected");

        // A second Initialize offers to save first; that save comes after
        // the stand has been cleared, and must open again too.
        const std::string offered = f.base.file("offered.abx");
        f.prompts.answers = {true};
        f.prompts.files = {f.base.file("offered.stb"), offered};
        f.prompts.onInitializeDialog = [](InitializeDialogData&) { return false; };
        EXPECT_EQ(initializeCommand(*f.document), CommandOutcome::RolledBack);
        operation_testing::DocumentFixture reopened;
        const auto result = readSessionFile(offered, *reopened.document);
        EXPECT_EQ(result.status, SessionReadStatus::Ok) << result.message;
        expectReadsBackAlike(bytesOf(*f.document), "rolled back");
    }
}

}  // namespace
}  // namespace arbex
