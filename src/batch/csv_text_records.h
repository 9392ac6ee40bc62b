// The records of CSV text this program wrote (see csv_fields.h), field by
// field, for a database to take them: fields are quoted only where they hold
// a comma, a quote or a line break, and every record ends in CRLF.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace arbex::batch {

class CsvTextRecords {
public:
    explicit CsvTextRecords(std::string_view text) : text_(text) {}

    // The next record's fields, unquoted, into fields; false at the end. A
    // field is seen in the text, or for a quoted one in this reader, until
    // the next call.
    bool next(std::vector<std::string_view>& fields);

private:
    std::string_view quotedField();

    std::string_view text_;
    std::size_t at_ = 0;
    std::deque<std::string> unquoted_;
};

}  // namespace arbex::batch
