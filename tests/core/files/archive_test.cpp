#include "core/files/archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace arbex {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes stringBytes(const std::string& text) {
    ArchiveWriter out;
    out.writeString(text);
    return out.bytes();
}

std::string readBack(const Bytes& bytes) {
    ArchiveReader in(bytes);
    std::string text = in.readString();
    EXPECT_TRUE(in.atEnd());
    return text;
}

TEST(Archive, NumbersAreLittleEndianAndBitExact) {
    ArchiveWriter out;
    out.writeInt32(999999995);
    out.writeInt32(-1);
    out.writeFloat(std::numeric_limits<float>::min());
    out.writeDouble(-2.5);
    EXPECT_EQ(out.bytes(), (Bytes{0xFB, 0xC9, 0x9A, 0x3B, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
                                  0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0}));

    // A NaN with a payload and a negative zero come back with the same bits.
    const double nan = std::bit_cast<double>(uint64_t{0x7FF800000000BEEF});
    const float negativeZero = -0.0f;
    ArchiveWriter odd;
    odd.writeDouble(nan);
    odd.writeFloat(negativeZero);
    ArchiveReader in(odd.bytes());
    EXPECT_EQ(std::bit_cast<uint64_t>(in.readDouble()), 0x7FF800000000BEEFu);
    EXPECT_EQ(std::bit_cast<uint32_t>(in.readFloat()), 0x80000000u);
    EXPECT_TRUE(in.atEnd());
}

TEST(Archive, StringPrefixesTakeOneThreeOrSevenBytes) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {300, {0xFF, 0x2C, 0x01}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, 'x');
        const Bytes bytes = stringBytes(text);
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.length;
        EXPECT_EQ(readBack(bytes), text) << c.length;
    }
    EXPECT_EQ(stringBytes("abc"), (Bytes{0x03, 0x61, 0x62, 0x63}));
}

TEST(Archive, ReadsTheSixtyFourBitLengthForm) {
    Bytes bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0, 0, 0, 0, 'o', 'k'};
    EXPECT_EQ(readBack(bytes), "ok");

    // Above 2147483647 the length is a format error even before the end is checked.
    Bytes tooLong{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80, 0, 0, 0, 0};
    ArchiveReader in(tooLong);
    EXPECT_THROW(in.readString(), ArchiveError);
}

TEST(Archive, ReadsUtf16StringsAsEightBitText) {
    // FF FEFF marks UTF-16; a second prefix counts 16-bit units.
    Bytes bytes{0xFF, 0xFE, 0xFF, 5,   'A', 0x00,  // A
                0xE9, 0x00,                        // e acute, below 256: kept as the byte E9
                0x3A, 0x04,                        // Cyrillic: no 8-bit form
                0x3D, 0xD8, 0x00, 0xDE};           // one character outside the basic plane
    EXPECT_EQ(readBack(bytes), std::string("A\xE9??"));

    // The second prefix may itself be long: FF then 16 bits.
    Bytes longer{0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01};
    for (int i = 0; i < 300; ++i) longer.insert(longer.end(), {'z', 0x00});
    EXPECT_EQ(readBack(longer), std::string(300, 'z'));
}

TEST(Archive, ReadingPastTheEndThrowsAndTakesNothing) {
    const Bytes three{1, 2, 3};
    ArchiveReader in(three);
    EXPECT_THROW(in.readInt32(), ArchiveError);
    EXPECT_EQ(in.remaining(), 3u);
    EXPECT_THROW(in.readDouble(), ArchiveError);

    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"no prefix", {}},
        {"short 16-bit prefix", {0xFF, 0x05}},
        {"length past the end", {0x05, 'a', 'b'}},
        {"16-bit length past the end", {0xFF, 0x00, 0x01, 'a'}},
        {"32-bit length past the end", {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x7F}},
        {"huge 32-bit length", {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}},
        {"UTF-16 units past the end", {0xFF, 0xFE, 0xFF, 0x03, 'a', 0x00, 'b', 0x00}},
        {"UTF-16 odd byte", {0xFF, 0xFE, 0xFF, 0x01, 'a'}},
        {"UTF-16 marker without a second prefix", {0xFF, 0xFE, 0xFF}},
    };
    for (const Case& c : cases) {
        ArchiveReader reader(c.bytes);
        EXPECT_THROW(reader.readString(), ArchiveError) << c.what;
    }
}

}  // namespace
}  // namespace arbex
