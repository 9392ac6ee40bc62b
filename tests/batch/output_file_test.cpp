/*
 * Checks how batch output reaches its destination and how progress is worded. A named file is
 * opened, written in pieces and then committed; until the commit the old content stays readable
 * under the name, and dropping the object instead removes the partial file. The name "-" sends the
 * text straight to the given stream. The progress line is tested as a pure function of stands
 * done, total stands and elapsed seconds.
 */
#include "batch/output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "batch/progress_bar.h"
#include "core/steps/operation_fixture.h"

namespace arbex::batch {
namespace {

using operation_testing::TempFolder;

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t filesIn(const TempFolder& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder.path), {}));
}

TEST(OutputFile, AppearsOnlyWhenCommittedAndKeepsAReplacedFilesPermissions) {
    TempFolder folder;
    const std::string path = folder.file("tables.csv");
    std::ofstream(path) << "old";
    ::chmod(path.c_str(), 0640);

    std::ostringstream standardOutput;
    OutputFile file;
    std::string error;
    ASSERT_TRUE(file.open(path, standardOutput, error)) << error;
    file.write("a,b\r\n");
    file.write("1,2\r\n");
    EXPECT_EQ(contents(path), "old");
    // Two entries are the untouched old file and the uncommitted one beside it; after the commit
    // one is left.
    EXPECT_EQ(filesIn(folder), 2u);
    ASSERT_TRUE(file.commit(error)) << error;
    EXPECT_EQ(contents(path), "a,b\r\n1,2\r\n");
    EXPECT_EQ(filesIn(folder), 1u);
    struct stat status {};
    ::stat(path.c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(standardOutput.str(), "");
}

TEST(OutputFile, LeavesNothingWhenDiscardedOrWhenItCannotBeCreated) {
    TempFolder folder;
    std::ostringstream standardOutput;
    std::string error;
    {
        // The inner scope ends without a commit, so the destructor has to remove the partial file
        // before the folder is counted.
        OutputFile file;
        ASSERT_TRUE(file.open(folder.file("summary.csv"), standardOutput, error));
        file.write("part of a file");
    }
    EXPECT_EQ(filesIn(folder), 0u);

    OutputFile nowhere;
    const std::string missing = folder.file("no/such/folder/summary.csv");
    EXPECT_FALSE(nowhere.open(missing, standardOutput, error));
    EXPECT_EQ(error, "Cannot create a file beside \"" + missing + "\": No such file or directory");
}

TEST(OutputFile, DashWritesToStandardOutputAsItGoes) {
    std::ostringstream standardOutput;
    OutputFile file;
    std::string error;
    ASSERT_TRUE(file.open("-", standardOutput, error));
    file.write("x\r\n");
    EXPECT_EQ(standardOutput.str(), "x\r\n");
    EXPECT_TRUE(file.commit(error));
}

TEST(ProgressBar, ShowsStandsDoneRateAndTimeLeft) {
    EXPECT_EQ(ProgressBar::text(0, 200, 0.0), "[..............................] 0/200 stands");
    // 50 of 200 fills 7.5 of 30 cells, shown as 7; 50 stands in 2 s is 25 a second, and the other
    // 150 take 6 s.
    EXPECT_EQ(ProgressBar::text(50, 200, 2.0),
              "[#######.......................] 50/200 stands, 25 stands/s, 0:06 left");
    EXPECT_EQ(ProgressBar::text(1000, 100000, 1.0),
              "[..............................] 1000/100000 stands, 1000 stands/s, 1:39 left");
    // 99990 stands at 10 a second take 9999 s, which is 2 h 46 min 39 s, so an hours field
    // appears.
    EXPECT_EQ(ProgressBar::text(10, 100000, 1.0),
              "[..............................] 10/100000 stands, 10 stands/s, 2:46:39 left");

    // Nothing but the said lines reaches a stream that is not a terminal.
    std::ostringstream errors;
    ProgressBar quiet(errors, 3, false);
    quiet.advance(1);
    quiet.say("stand \"b\" refused: why");
    quiet.advance(3);
    quiet.finish();
    EXPECT_EQ(errors.str(), "stand \"b\" refused: why\n");
}

}  // namespace
}  // namespace arbex::batch
