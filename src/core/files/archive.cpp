#include "core/files/archive.h"

#include <bit>

namespace arbex {

namespace {

constexpr uint8_t kLongerLength = 0xFF;
constexpr uint16_t kUtf16Marker = 0xFFFE;
constexpr uint16_t kLength32 = 0xFFFF;
constexpr uint32_t kLength64 = 0xFFFFFFFF;
constexpr uint64_t kMaxLength64 = 2147483647;  // a longer 64-bit length is a format error

bool isHighSurrogate(uint16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(uint16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

void ArchiveWriter::writeRaw(const void* data, std::size_t size) {
    const auto* first = static_cast<const uint8_t*>(data);
    buffer_.insert(buffer_.end(), first, first + size);
}

void ArchiveWriter::writeUint8(uint8_t value) { buffer_.push_back(value); }

void ArchiveWriter::writeUint16(uint16_t value) {
    const uint8_t le[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    writeRaw(le, sizeof le);
}

void ArchiveWriter::writeUint32(uint32_t value) {
    const uint8_t le[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                           static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    writeRaw(le, sizeof le);
}

void ArchiveWriter::writeInt32(int32_t value) { writeUint32(static_cast<uint32_t>(value)); }

void ArchiveWriter::writeFloat(float value) { writeUint32(std::bit_cast<uint32_t>(value)); }

void ArchiveWriter::writeDouble(double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    writeUint32(static_cast<uint32_t>(bits));
    writeUint32(static_cast<uint32_t>(bits >> 32));
}

void ArchiveWriter::writeString(std::string_view text) {
    const std::size_t n = text.size();
    if (n < kLongerLength) {
        writeUint8(static_cast<uint8_t>(n));
    } else if (n < kUtf16Marker) {
        writeUint8(kLongerLength);
        writeUint16(static_cast<uint16_t>(n));
    } else {
        // The format has no room for 4 GB strings; the program never makes one.
        if (n >= kLength64) throw ArchiveError("string too long for the session file");
        writeUint8(kLongerLength);
        writeUint16(kLength32);
        writeUint32(static_cast<uint32_t>(n));
    }
    writeRaw(text.data(), n);
}

void ArchiveReader::readRaw(void* data, std::size_t size) {
    if (size > remaining()) throw ArchiveError("the file ends early");
    auto* out = static_cast<uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) out[i] = bytes_[position_ + i];
    position_ += size;
}

uint8_t ArchiveReader::readUint8() {
    uint8_t value = 0;
    readRaw(&value, 1);
    return value;
}

uint16_t ArchiveReader::readUint16() {
    uint8_t le[2];
    readRaw(le, sizeof le);
    return static_cast<uint16_t>(le[0] | (le[1] << 8));
}

uint32_t ArchiveReader::readUint32() {
    uint8_t le[4];
    readRaw(le, sizeof le);
    return static_cast<uint32_t>(le[0]) | (static_cast<uint32_t>(le[1]) << 8) |
           (static_cast<uint32_t>(le[2]) << 16) | (static_cast<uint32_t>(le[3]) << 24);
}

uint64_t ArchiveReader::readUint64() {
    const uint64_t low = readUint32();
    const uint64_t high = readUint32();
    return low | (high << 32);
}

int32_t ArchiveReader::readInt32() { return static_cast<int32_t>(readUint32()); }

float ArchiveReader::readFloat() { return std::bit_cast<float>(readUint32()); }

double ArchiveReader::readDouble() { return std::bit_cast<double>(readUint64()); }

// The length after the first FF: 16 bits, or FFFF and 32 bits, or FFFFFFFF
// and 64 bits.
uint64_t ArchiveReader::readPlainLength() {
    const uint8_t first = readUint8();
    if (first < kLongerLength) return first;
    const uint16_t word = readUint16();
    if (word < kLength32) return word;
    const uint32_t dword = readUint32();
    if (dword < kLength64) return dword;
    const uint64_t qword = readUint64();
    if (qword > kMaxLength64) throw ArchiveError("a string length is out of range");
    return qword;
}

uint64_t ArchiveReader::readLength(bool& utf16) {
    utf16 = false;
    const std::size_t start = position_;
    if (readUint8() == kLongerLength && remaining() >= 2 && bytes_[position_] == 0xFE &&
        bytes_[position_ + 1] == 0xFF) {
        position_ += 2;
        utf16 = true;
        // A second prefix follows; inside it FF FFFE is the plain length 65534.
        return readPlainLength();
    }
    position_ = start;
    return readPlainLength();
}

std::string ArchiveReader::readString() {
    bool utf16 = false;
    const uint64_t length = readLength(utf16);
    if (utf16) return readUtf16Text(length);
    if (length > remaining()) throw ArchiveError("a string runs past the end of the file");
    std::string text(static_cast<std::size_t>(length), '\0');
    readRaw(text.data(), text.size());
    return text;
}

// 8-bit text of a UTF-16 string: code points below 256 stay as that byte,
// every other character (a surrogate pair counts as one) becomes '?'.
std::string ArchiveReader::readUtf16Text(uint64_t units) {
    if (units > remaining() / 2) throw ArchiveError("a string runs past the end of the file");
    std::string text;
    text.reserve(static_cast<std::size_t>(units));
    for (uint64_t i = 0; i < units; ++i) {
        const uint16_t unit = readUint16();
        if (unit < 256) {
            text.push_back(static_cast<char>(unit));
            continue;
        }
        if (isHighSurrogate(unit) && i + 1 < units && remaining() >= 2 &&
            isLowSurrogate(static_cast<uint16_t>(bytes_[position_] | (bytes_[position_ + 1] << 8)))) {
            position_ += 2;
            ++i;
        }
        text.push_back('?');
    }
    return text;
}

}  // namespace arbex
