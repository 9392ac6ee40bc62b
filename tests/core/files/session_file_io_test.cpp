// Session files on disk: a save replaces the old file only when the new one
// is complete, and a read takes the whole file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/files/session_fixture.h"

namespace arbex {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using testing::DocumentFixture;

class SessionFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("arbex_session_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static Bytes contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    static void writeBytes(const fs::path& path, const Bytes& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path folder;
};

TEST_F(SessionFileTest, SavedFileHoldsTheStreamAndReadsBack) {
    DocumentFixture source;
    testing::fillDocument(source.doc());
    source.doc().modified = true;
    const std::string path = (folder / "stand.abx").string();
    std::string error;
    ASSERT_TRUE(writeSessionFile(path, source.doc(), false, &error)) << error;
    EXPECT_FALSE(source.doc().modified);
    EXPECT_EQ(contents(path), testing::sessionBytes(source.doc()));
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    DocumentFixture target;
    ASSERT_EQ(readSessionFile(path, target.doc()).status, SessionReadStatus::Ok);
    EXPECT_EQ(testing::sessionBytes(target.doc()), testing::sessionBytes(source.doc()));
}

TEST_F(SessionFileTest, SavingOverAFileReplacesIt) {
    DocumentFixture first;
    testing::fillDocument(first.doc());
    const std::string path = (folder / "stand.abx").string();
    ASSERT_TRUE(writeSessionFile(path, first.doc(), false));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    DocumentFixture second;
    ASSERT_TRUE(writeSessionFile(path, second.doc(), false));
    EXPECT_EQ(contents(path), testing::sessionBytes(second.doc()));
    // The replaced file keeps its permissions.
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SessionFileTest, AFailedSaveLeavesTheOldFileAndTheModifiedFlag) {
    // A folder whose name is taken by a file cannot hold anything, even for root.
    const fs::path blocker = folder / "not_a_folder";
    writeBytes(blocker, Bytes{'x'});
    DocumentFixture doc;
    doc.doc().modified = true;
    std::string error;
    EXPECT_FALSE(writeSessionFile((blocker / "stand.abx").string(), doc.doc(), false, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(doc.doc().modified);  // nothing was saved, so the document is still unsaved

    // Replacing an existing file fails when the file is a folder: the old
    // content stays whole and no temporary file is left.
    const fs::path taken = folder / "taken.abx";
    fs::create_directories(taken / "inside");
    writeBytes(taken / "inside" / "keep", Bytes{1, 2, 3});
    EXPECT_FALSE(writeSessionFile(taken.string(), doc.doc(), false, &error));
    EXPECT_EQ(contents(taken / "inside" / "keep"), (Bytes{1, 2, 3}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
    EXPECT_TRUE(doc.doc().modified);

    EXPECT_FALSE(writeSessionFile("", doc.doc(), false, &error));
}

TEST_F(SessionFileTest, UnreadableFilesAreDamagedWithAReason) {
    DocumentFixture target;
    testing::fillDocument(target.doc());
    const Bytes before = testing::sessionBytes(target.doc());

    const auto missing = readSessionFile((folder / "missing.abx").string(), target.doc());
    EXPECT_EQ(missing.status, SessionReadStatus::Damaged);
    EXPECT_NE(missing.message.find("missing.abx"), std::string::npos);

    const auto directory = readSessionFile(folder.string(), target.doc());
    EXPECT_EQ(directory.status, SessionReadStatus::Damaged);

    const fs::path empty = folder / "empty.abx";
    writeBytes(empty, {});
    EXPECT_EQ(readSessionFile(empty.string(), target.doc()).status, SessionReadStatus::Damaged);

    const fs::path other = folder / "other.abx";
    writeBytes(other, Bytes{1, 2, 3, 4, 5, 6});
    EXPECT_EQ(readSessionFile(other.string(), target.doc()).status, SessionReadStatus::WrongMarker);

    // Too large to be a session: refused from its size, without reading it.
    const fs::path huge = folder / "huge.abx";
    writeBytes(huge, Bytes{0xFB, 0xC9, 0x9A, 0x3B});
    fs::resize_file(huge, 257u * 1024 * 1024);
    const auto tooLarge = readSessionFile(huge.string(), target.doc());
    EXPECT_EQ(tooLarge.status, SessionReadStatus::Damaged);
    EXPECT_NE(tooLarge.message.find("too large"), std::string::npos);

    EXPECT_EQ(testing::sessionBytes(target.doc()), before);
}

}  // namespace
}  // namespace arbex
