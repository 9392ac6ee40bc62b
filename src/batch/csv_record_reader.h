// Reads the records of a CSV file (RFC 4180) one at a time from a stream of
// bytes, keeping where each record starts so that a caller can come back to
// it later. Lenient where spreadsheets and hand-typed files differ from the
// standard without ambiguity: LF or a lone CR also ends a line, blanks
// around a field are dropped, blank lines are skipped. Anything else that is
// not CSV, and text that is not UTF-8, stops the reading with the line and
// character where it was found.
#pragma once

#include <cstdint>
#include <streambuf>
#include <string>
#include <vector>

namespace arbex::batch {

// Where a record lies in its file.
struct CsvPosition {
    std::uint64_t offset = 0;  // bytes from the start of the file
    std::int64_t line = 1;     // from 1
};

class CsvRecordReader {
public:
    enum class Status { Record, End, NotCsv };

    // A field may hold at most this many bytes and a record maxFields
    // fields, so that no file can make a record outgrow the memory.
    static constexpr std::size_t kMaxFieldBytes = 65536;

    // `start` is where the stream's first byte lies in its file, so that a
    // slice of a file reports the file's own lines and offsets.
    explicit CsvRecordReader(std::streambuf& bytes, std::size_t maxFields, CsvPosition start = {});

    // Reads the next record into fields; NotCsv leaves the reason in error().
    Status next(std::vector<std::string>& fields);

    // Where the record last read starts, and where the reading stands now
    // (after that record's line end).
    CsvPosition recordStart() const { return recordStart_; }
    CsvPosition position() const { return {offset_, line_}; }

    const std::string& error() const { return error_; }

private:
    int take();
    int peek();
    bool skipBlankLines();
    bool readField(std::string& field);
    bool append(std::string& field, int c);
    bool readQuoted(std::string& field);
    bool readUnquoted(std::string& field);
    void endLine(int c);
    bool checkUtf8(int c);
    bool fail(const std::string& why, std::int64_t line, std::uint64_t character);

    std::streambuf& bytes_;
    std::size_t maxFields_;
    std::uint64_t offset_;
    std::int64_t line_;
    std::uint64_t lineStart_;  // offset of the current line's first byte
    CsvPosition recordStart_;
    int continuationBytes_ = 0;  // still expected in the current UTF-8 sequence
    int nextLow_ = 0x80;         // the range the next of them must lie in
    int nextHigh_ = 0xBF;
    std::uint64_t sequenceStart_ = 0;  // character of the current sequence's first byte
    std::string error_;
};

}  // namespace arbex::batch
