#include "core/view/font_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "core/files/app_data_folder.h"

namespace arbex {

namespace {

// Byte offsets of the fields in the file.
enum Offset : std::size_t {
    kCharSet = 0,
    kClipPrecision = 1,
    kEscapement = 2,
    kHeight = 6,
    kItalic = 10,
    kOrientation = 11,
    kOutPrecision = 15,
    kPitchAndFamily = 16,
    kQuality = 17,
    kStrikeOut = 18,
    kUnderline = 19,
    kWeight = 20,
    kWidth = 24,
    kFaceName = 28,
};
constexpr std::size_t kFaceNameBytes = 32;  // the name and its closing zero fill the rest of the file
static_assert(kFaceName + kFaceNameBytes == kFontFileSize);
static_assert(static_cast<std::size_t>(kMaxFaceNameLength) < kFaceNameBytes);

constexpr int32_t kMaxPixelSize = 1000;  // px
constexpr int32_t kMaxWeight = 1000;
constexpr int32_t kFullTurn = 3600;  // tenths of a degree

void putInt(std::array<uint8_t, kFontFileSize>& bytes, std::size_t at, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(bits >> (8 * i));
}

int32_t getInt(std::span<const uint8_t> bytes, std::size_t at) {
    uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) bits |= uint32_t{bytes[at + i]} << (8 * i);
    return static_cast<int32_t>(bits);
}

bool inRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

std::optional<std::string> readFaceName(std::span<const uint8_t> bytes) {
    std::string name;
    for (std::size_t i = 0; i < kMaxFaceNameLength; ++i) {
        const uint8_t c = bytes[kFaceName + i];
        if (c == 0) break;
        if (c < 0x20 || c > 0x7E) return std::nullopt;
        name += static_cast<char>(c);
    }
    if (name.empty()) return std::nullopt;
    return name;
}

}  // namespace

std::array<uint8_t, kFontFileSize> encodeFont(const FontDescription& font) {
    std::array<uint8_t, kFontFileSize> bytes{};
    bytes[kCharSet] = font.charSet;
    bytes[kClipPrecision] = font.clipPrecision;
    putInt(bytes, kEscapement, font.escapement);
    putInt(bytes, kHeight, font.height);
    bytes[kItalic] = font.italic;
    putInt(bytes, kOrientation, font.orientation);
    bytes[kOutPrecision] = font.outPrecision;
    bytes[kPitchAndFamily] = font.pitchAndFamily;
    bytes[kQuality] = font.quality;
    bytes[kStrikeOut] = font.strikeOut;
    bytes[kUnderline] = font.underline;
    putInt(bytes, kWeight, font.weight);
    putInt(bytes, kWidth, 0);
    const std::size_t length = std::min<std::size_t>(font.faceName.size(), kMaxFaceNameLength);
    for (std::size_t i = 0; i < length; ++i) bytes[kFaceName + i] = static_cast<uint8_t>(font.faceName[i]);
    return bytes;  // the rest of the face name field stays zero
}

std::optional<FontDescription> decodeFont(std::span<const uint8_t> bytes) {
    if (bytes.size() < kFontFileSize) return std::nullopt;
    FontDescription font;
    font.height = getInt(bytes, kHeight);
    font.width = getInt(bytes, kWidth);
    font.weight = getInt(bytes, kWeight);
    font.escapement = getInt(bytes, kEscapement);
    font.orientation = getInt(bytes, kOrientation);
    if (!inRange(font.height, 1, kMaxPixelSize) || !inRange(font.width, 0, kMaxPixelSize) ||
        !inRange(font.weight, 0, kMaxWeight) || !inRange(font.escapement, -kFullTurn, kFullTurn) ||
        !inRange(font.orientation, -kFullTurn, kFullTurn)) {
        return std::nullopt;
    }
    const std::optional<std::string> faceName = readFaceName(bytes);
    if (!faceName) return std::nullopt;
    font.faceName = *faceName;
    font.charSet = bytes[kCharSet];
    font.clipPrecision = bytes[kClipPrecision];
    font.outPrecision = bytes[kOutPrecision];
    font.pitchAndFamily = bytes[kPitchAndFamily];
    font.quality = bytes[kQuality];
    font.italic = bytes[kItalic] != 0;
    font.underline = bytes[kUnderline] != 0;
    font.strikeOut = bytes[kStrikeOut] != 0;
    return font;
}

std::string fontFilePath(const AppDataFolder* folder) {
    if (folder == nullptr) return {};
    const std::string path = folder->path();
    if (path == kAppDataFolderError) return {};
    return path + kFontFileName;
}

std::optional<FontDescription> readFontFile(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<uint8_t> bytes(kFontFileSize);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(kFontFileSize));
    if (file.gcount() != static_cast<std::streamsize>(kFontFileSize)) return std::nullopt;
    return decodeFont(bytes);
}

bool writeFontFile(const std::string& path, const FontDescription& font) {
    if (path.empty()) return false;
    const std::string temporary = path + ".new";
    const auto bytes = encodeFont(font);
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace arbex
