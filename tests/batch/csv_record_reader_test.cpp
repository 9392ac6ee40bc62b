#include "batch/csv_record_reader.h"

#include <gtest/gtest.h>

#include <sstream>

namespace arbex::batch {
namespace {

struct Read {
    std::vector<std::vector<std::string>> records;
    std::vector<std::int64_t> lines;  // where each record starts
    std::string error;
};

Read readAll(const std::string& text, std::size_t maxFields = 8) {
    std::stringbuf bytes(text);
    CsvRecordReader reader(bytes, maxFields);
    Read read;
    std::vector<std::string> fields;
    CsvRecordReader::Status status;
    while ((status = reader.next(fields)) == CsvRecordReader::Status::Record) {
        read.records.push_back(fields);
        read.lines.push_back(reader.recordStart().line);
    }
    if (status == CsvRecordReader::Status::NotCsv) read.error = reader.error();
    return read;
}

using Records = std::vector<std::vector<std::string>>;
using namespace std::string_literals;

TEST(CsvRecordReader, ReadsQuotedFieldsAndEveryLineEnd) {
    const Read read = readAll(
        "\xEF\xBB\xBF"
        "a,\"b,c\",\"say \"\"hi\"\"\"\r\n"
        "\"two\r\nlines\",x\n"
        "\n"
        "  padded  , \"kept \" ,\r"
        "last");
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(
        read.records,
        (Records{{"a", "b,c", "say \"hi\""}, {"two\r\nlines", "x"}, {"padded", "kept ", ""}, {"last"}}));
    // The quoted line break counts as a line; the blank line is skipped.
    EXPECT_EQ(read.lines, (std::vector<std::int64_t>{1, 2, 5, 6}));
}

TEST(CsvRecordReader, KeepsWhereEachRecordLies) {
    const std::string text = "h1,h2\r\n\r\nr1,x\r\nr2,y";
    std::stringbuf bytes(text);
    CsvRecordReader reader(bytes, 4);
    std::vector<std::string> fields;
    reader.next(fields);
    reader.next(fields);
    EXPECT_EQ(reader.recordStart().offset, text.find("r1"));
    EXPECT_EQ(reader.position().offset, text.find("r2"));

    // A reader started at a record reads the file's own lines from there.
    std::stringbuf slice(text.substr(text.find("r1")));
    CsvRecordReader again(slice, 4, {text.find("r1"), 3});
    again.next(fields);
    again.next(fields);
    EXPECT_EQ(fields, (std::vector<std::string>{"r2", "y"}));
    EXPECT_EQ(again.recordStart().line, 4);
    EXPECT_EQ(again.recordStart().offset, text.find("r2"));
}

TEST(CsvRecordReader, RefusesWhatIsNotCsvWithItsLineAndCharacter) {
    const std::string longField(CsvRecordReader::kMaxFieldBytes + 1, 'x');
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"a,b\nab\"c\",d\n", "line 2, character 3: a quote inside a field that does not start with one"},
        {"a,\"b\"c\n", "line 1, character 6: text after the closing quote of a field"},
        {"a\n\"open,\nb\n", "line 2, character 1: a quoted field is not closed"},
        {"a,b\nc,\0d\n"s, "line 2, character 3: a zero byte, so the file is not text"},
        {"a\nstand \xE9t\xE9\n",
         "line 2, character 7: text that is not UTF-8 (save the file as CSV in UTF-8)"},
        {"a\n\xED\xA0\x80\n", "line 2, character 1: text that is not UTF-8 (save the file as CSV in UTF-8)"},
        {"a\n\xC3", "line 2, character 1: the file ends inside a UTF-8 character"},
        {"a,b,c,d,e,f,g,h,i\n", "line 1, character 16: more than 8 fields in a record"},
        {"a," + longField, "line 1, character 65539: a field longer than 65536 bytes"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readAll(c.text).error, c.error) << c.text.substr(0, 40);
    }
    // UTF-8 names read as they are.
    EXPECT_EQ(readAll("\xC3\xA9t\xC3\xA9,\xF0\x9F\x8C\xB2\n").records,
              (Records{{"\xC3\xA9t\xC3\xA9", "\xF0\x9F\x8C\xB2"}}));
}

}  // namespace
}  // namespace arbex::batch
