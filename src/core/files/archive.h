// The little-endian byte stream of the session file: 32-bit integers,
// IEEE floats written bit for bit, and strings with the 1-, 3- or 7-byte
// length prefix (plus the 64-bit and UTF-16 forms when reading).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace arbex {

// The stream ends early or holds a length that cannot be right.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArchiveWriter {
public:
    void writeInt32(int32_t value);
    void writeFloat(float value);
    void writeDouble(double value);
    // 8-bit text; the length prefix takes 1, 3 or 7 bytes.
    void writeString(std::string_view text);

    const std::vector<uint8_t>& bytes() const { return buffer_; }
    std::vector<uint8_t> takeBytes() { return std::move(buffer_); }

private:
    void writeRaw(const void* data, std::size_t size);
    void writeUint8(uint8_t value);
    void writeUint16(uint16_t value);
    void writeUint32(uint32_t value);

    std::vector<uint8_t> buffer_;
};

// Reads from a span it does not own. Every read that would pass the end, and
// every length longer than the bytes left, throws ArchiveError before
// anything is taken.
class ArchiveReader {
public:
    explicit ArchiveReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    int32_t readInt32();
    float readFloat();
    double readDouble();
    std::string readString();

    std::size_t remaining() const { return bytes_.size() - position_; }
    std::size_t position() const { return position_; }
    bool atEnd() const { return remaining() == 0; }

private:
    void readRaw(void* data, std::size_t size);
    uint8_t readUint8();
    uint16_t readUint16();
    uint32_t readUint32();
    uint64_t readUint64();
    // Decodes one length prefix; sets utf16 when the FF FFFE marker precedes it.
    uint64_t readLength(bool& utf16);
    uint64_t readPlainLength();
    std::string readUtf16Text(uint64_t units);

    std::span<const uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace arbex
