#include "batch/csv_record_reader.h"

#include <string_view>

namespace arbex::batch {

namespace {

constexpr int kEnd = std::char_traits<char>::eof();

bool isBlank(int c) { return c == ' ' || c == '\t'; }
constexpr const char* kNotUtf8 = "text that is not UTF-8 (save the file as CSV in UTF-8)";

bool endsField(int c) { return c == ',' || c == '\r' || c == '\n' || c == kEnd; }

void dropTrailingBlanks(std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && isBlank(static_cast<unsigned char>(text[end - 1]))) --end;
    text.resize(end);
}

}  // namespace

CsvRecordReader::CsvRecordReader(std::streambuf& bytes, std::size_t maxFields, CsvPosition start)
    : bytes_(bytes),
      maxFields_(maxFields),
      offset_(start.offset),
      line_(start.line),
      lineStart_(start.offset) {
    // A byte order mark opens many UTF-8 files written on Windows; it is not
    // part of the first field.
    if (offset_ == 0) {
        static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        for (char mark : kByteOrderMark) {
            if (bytes_.sgetc() != static_cast<unsigned char>(mark)) break;
            bytes_.sbumpc();
            lineStart_ = ++offset_;
        }
        if (offset_ != 0 && offset_ != kByteOrderMark.size()) {
            fail("the file does not start with CSV text", 1, 1);
        }
    }
}

int CsvRecordReader::peek() { return bytes_.sgetc(); }

int CsvRecordReader::take() {
    const int c = bytes_.sbumpc();
    if (c == kEnd) return c;
    ++offset_;
    if (c == 0) fail("a zero byte, so the file is not text", line_, offset_ - lineStart_);
    checkUtf8(c);
    return c;
}

// UTF-8 as the standard has it: no overlong forms, no surrogates, nothing
// above U+10FFFF. Only the first fault is kept.
bool CsvRecordReader::checkUtf8(int c) {
    if (continuationBytes_ > 0) {
        const bool fits = c >= nextLow_ && c <= nextHigh_;
        nextLow_ = 0x80;
        nextHigh_ = 0xBF;
        --continuationBytes_;
        if (fits) return true;
        continuationBytes_ = 0;
        return fail(kNotUtf8, line_, sequenceStart_);
    }
    sequenceStart_ = offset_ - lineStart_;
    if (c < 0x80) return true;
    if (c >= 0xC2 && c <= 0xDF) {
        continuationBytes_ = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        continuationBytes_ = 2;
        nextLow_ = c == 0xE0 ? 0xA0 : 0x80;
        nextHigh_ = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        continuationBytes_ = 3;
        nextLow_ = c == 0xF0 ? 0x90 : 0x80;
        nextHigh_ = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return fail(kNotUtf8, line_, sequenceStart_);
    }
    return true;
}

bool CsvRecordReader::fail(const std::string& why, std::int64_t line, std::uint64_t character) {
    if (error_.empty()) {
        error_ = "line " + std::to_string(line) + ", character " + std::to_string(character) + ": " + why;
    }
    return false;
}

void CsvRecordReader::endLine(int c) {
    if (c == '\r' && peek() == '\n') take();
    ++line_;
    lineStart_ = offset_;
}

bool CsvRecordReader::skipBlankLines() {
    while (peek() == '\r' || peek() == '\n') endLine(take());
    return peek() != kEnd;
}

bool CsvRecordReader::readUnquoted(std::string& field) {
    while (!endsField(peek())) {
        const int c = take();
        if (c == '"')
            return fail("a quote inside a field that does not start with one", line_, offset_ - lineStart_);
        if (!append(field, c)) return false;
    }
    dropTrailingBlanks(field);
    return true;
}

bool CsvRecordReader::readQuoted(std::string& field) {
    const int openLine = line_;
    const std::uint64_t openCharacter = offset_ - lineStart_;
    take();
    while (true) {
        const int c = take();
        if (c == kEnd) return fail("a quoted field is not closed", openLine, openCharacter + 1);
        if (c == '"') {
            if (peek() != '"') break;
            take();
        }
        if (!append(field, c)) return false;
        if (c == '\r' || c == '\n') {
            if (c == '\r' && peek() == '\n') field.push_back(static_cast<char>(take()));
            ++line_;
            lineStart_ = offset_;
        }
    }
    while (isBlank(peek())) take();
    if (!endsField(peek())) {
        take();
        return fail("text after the closing quote of a field", line_, offset_ - lineStart_);
    }
    return true;
}

bool CsvRecordReader::append(std::string& field, int c) {
    if (field.size() >= kMaxFieldBytes) {
        return fail("a field longer than " + std::to_string(kMaxFieldBytes) + " bytes", line_,
                    offset_ - lineStart_);
    }
    field.push_back(static_cast<char>(c));
    return true;
}

bool CsvRecordReader::readField(std::string& field) {
    field.clear();
    while (isBlank(peek())) take();
    return peek() == '"' ? readQuoted(field) : readUnquoted(field);
}

CsvRecordReader::Status CsvRecordReader::next(std::vector<std::string>& fields) {
    fields.clear();
    if (!error_.empty()) return Status::NotCsv;
    if (!skipBlankLines()) return error_.empty() ? Status::End : Status::NotCsv;
    recordStart_ = position();
    while (true) {
        if (fields.size() == maxFields_) {
            fail("more than " + std::to_string(maxFields_) + " fields in a record", line_,
                 offset_ - lineStart_);
            return Status::NotCsv;
        }
        fields.emplace_back();
        if (!readField(fields.back()) || !error_.empty()) return Status::NotCsv;
        const int c = take();
        if (c == ',') continue;
        if (c != kEnd) endLine(c);
        if (c == kEnd && continuationBytes_ > 0) {
            fail("the file ends inside a UTF-8 character", line_, sequenceStart_);
        }
        return error_.empty() ? Status::Record : Status::NotCsv;
    }
}

}  // namespace arbex::batch
