/*
 * Checks the font size commands and the 60-byte font file. Encoding and decoding are tested in
 * memory first, by byte offset and by damaging single bytes, and then through real files in a
 * temporary directory. A failed decode, a short file or an empty path gives no font.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/files/app_data_folder.h"
#include "core/view/font_file.h"

namespace arbex {
namespace {

// Reads a little-endian 32-bit value. The top byte is widened to unsigned before the shift,
// because a byte of 0x80 or more shifted by 24 would not fit in an int.
int32_t intAt(const std::array<uint8_t, kFontFileSize>& bytes, std::size_t at) {
    return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                static_cast<uint32_t>(bytes[at + 3]) << 24);
}

TEST(FontSize, DecreaseStopsAtFifteenAndIncreaseHasNoLimit) {
    FontDescription font;
    std::vector<int> heights;
    for (int i = 0; i < 4; ++i) {
        // The default height is 18, so three steps reach 15 and the fourth is refused; -1 records
        // that refusal.
        const bool changed = changeFontSize(font, -1);
        heights.push_back(changed ? font.height : -1);
    }
    EXPECT_EQ(heights, (std::vector<int>{17, 16, 15, -1}));
    // A height already under the limit is left alone rather than raised to 15, and it can still
    // grow. A successful change also resets the width to 0.
    font.height = 12;
    EXPECT_FALSE(changeFontSize(font, -1));
    EXPECT_EQ(font.height, 12);
    font.width = 7;
    EXPECT_TRUE(changeFontSize(font, +1));
    EXPECT_EQ(font.height, 13);
    EXPECT_EQ(font.width, 0);
}

TEST(FontFile, OneIncreaseWritesHeightNineteenAtOffsetSix) {
    FontDescription font;
    changeFontSize(font, +1);
    font.width = 9;  // never written
    const auto bytes = encodeFont(font);
    EXPECT_EQ(intAt(bytes, 6), 19);
    EXPECT_EQ(intAt(bytes, 24), 0);
    EXPECT_EQ(intAt(bytes, 20), 400);
    EXPECT_EQ(bytes[16], 0x35);
    EXPECT_EQ(bytes[15], 4);
    EXPECT_EQ(bytes[17], 2);
    const std::string face(reinterpret_cast<const char*>(bytes.data()) + 28);
    EXPECT_EQ(face, "Courier New");
    // The name starts at byte 28 and has 11 characters, so its terminating zero is byte 39.
    EXPECT_EQ(bytes[28 + 11], 0);
}

TEST(FontFile, RoundTripsEveryField) {
    // The width keeps its default here because the encoder writes 0 for it, and any other value
    // would not survive the round trip.
    FontDescription font;
    font.height = 12;
    font.weight = 700;
    font.escapement = -900;
    font.orientation = 900;
    font.italic = font.underline = font.strikeOut = 1;
    font.charSet = 238;
    font.clipPrecision = 3;
    font.quality = 5;
    font.faceName = "DejaVu Sans Mono";
    const auto decoded = decodeFont(encodeFont(font));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, font);
}

TEST(FontFile, RefusesShortOrOutOfRangeContents) {
    const auto good = encodeFont(FontDescription{});
    EXPECT_FALSE(decodeFont(std::span<const uint8_t>(good.data(), 59)));

    struct Damage {
        const char* what;
        std::size_t at;
        uint8_t value;
    };
    // Each entry spoils one byte of a multi-byte field. 0x10 at byte 22 adds 1048576 to the weight
    // stored from byte 20, and 0x01 at byte 27 makes the width 16777216.
    const Damage damages[] = {
        {"zero height", 6, 0},         // height 18 -> 0 (low byte)
        {"negative height", 9, 0x80},  // sign bit of the height
        {"huge weight", 22, 0x10},    {"huge width", 27, 0x01},
        {"empty face name", 28, 0},   {"control character in the name", 29, 0x07},
    };
    for (const Damage& d : damages) {
        // A fresh copy for each case keeps the damages from adding up.
        auto bytes = good;
        bytes[d.at] = d.value;
        EXPECT_FALSE(decodeFont(bytes)) << d.what;
    }
}

TEST(FontFile, FaceNameWithoutZeroKeepsThirtyOneCharacters) {
    auto bytes = encodeFont(FontDescription{});
    // Fills the whole 32-byte name field; the decoder still reserves its last byte for the
    // terminator.
    for (std::size_t i = 28; i < 60; ++i) bytes[i] = 'A';
    const auto decoded = decodeFont(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->faceName, std::string(31, 'A'));
}

class FontFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        base = std::filesystem::temp_directory_path() /
               ("arbex-font-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The directory name can repeat between runs, so leftovers are removed before the test
        // starts.
        std::filesystem::remove_all(base);
        std::filesystem::create_directories(base);
    }
    void TearDown() override { std::filesystem::remove_all(base); }

    std::filesystem::path base;
};

TEST_F(FontFileOnDisk, WritesSixtyBytesAndReadsThemBack) {
    const AppDataFolder folder(base.string());
    // writeFontFile does not create directories, as the "missing" case below shows, so the MORVIL
    // directory must exist by the time the path is used.
    const std::string path = fontFilePath(&folder);
    EXPECT_EQ(path, (base / "MORVIL" / "def_Font.bin").string());
    EXPECT_FALSE(readFontFile(path));  // first start: no file yet
    FontDescription font;
    font.height = 12;
    ASSERT_TRUE(writeFontFile(path, font));
    EXPECT_EQ(std::filesystem::file_size(path), 60u);
    const auto read = readFontFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->height, 12);
}

TEST_F(FontFileOnDisk, ShortFileIsIgnored) {
    const std::string path = (base / "def_Font.bin").string();
    const auto bytes = encodeFont(FontDescription{});
    // The temporary stream closes at the end of this statement, so the 40 bytes are on disk before
    // the read.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 40);
    EXPECT_FALSE(readFontFile(path));
}

TEST_F(FontFileOnDisk, NoFolderMeansNoPathAndNothingWritten) {
    EXPECT_EQ(fontFilePath(nullptr), "");
    const AppDataFolder unusable("");
    EXPECT_EQ(fontFilePath(&unusable), "");
    EXPECT_FALSE(writeFontFile("", FontDescription{}));
    EXPECT_FALSE(readFontFile(""));
    EXPECT_FALSE(writeFontFile((base / "missing" / "def_Font.bin").string(), FontDescription{}));
}

}  // namespace
}  // namespace arbex
