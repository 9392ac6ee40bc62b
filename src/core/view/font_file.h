// The saved font, "def_Font.bin" in the application-data folder: 60 bytes of
// the font description, integers 32-bit little-endian, no header.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/view/font_description.h"

namespace arbex {

class AppDataFolder;

inline constexpr std::size_t kFontFileSize = 60;  // bytes
inline constexpr const char* kFontFileName = "/def_Font.bin";

// The 60 bytes of a description; the width is always written as 0 and the
// face name is cut to 31 characters and ends with a zero byte.
std::array<uint8_t, kFontFileSize> encodeFont(const FontDescription& font);

// The description in the first 60 bytes, or nothing when there are fewer
// or a field is out of range (a height outside 1 to 1000 pixels, a width
// outside 0 to 1000, a weight outside 0 to 1000, an angle beyond a full
// turn, a face name that is empty or not printable text). Non-zero style
// flags read as on.
std::optional<FontDescription> decodeFont(std::span<const uint8_t> bytes);

// The file's path, empty when there is no usable application-data folder.
std::string fontFilePath(const AppDataFolder* folder);

// Nothing when the path is empty, the file cannot be read or holds no
// valid description.
std::optional<FontDescription> readFontFile(const std::string& path);

// Replaces the file as a whole (written beside it, then renamed over it), so
// a failed write never leaves half a font; false when it could not be written.
bool writeFontFile(const std::string& path, const FontDescription& font);

}  // namespace arbex
