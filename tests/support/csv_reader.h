// A strict RFC 4180 reader for the tests: records end in CRLF, a field is
// either plain (no comma, quote, CR or LF) or quoted with inner quotes
// doubled. Anything else is no CSV, and the reader says where.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace arbex::testing {

using CsvRecord = std::vector<std::string>;

struct CsvReadResult {
    std::vector<CsvRecord> records;
    std::string fault;  // empty when the whole text was read
};

inline CsvReadResult readCsv(std::string_view text) {
    CsvReadResult result;
    std::size_t i = 0;
    auto fail = [&](const std::string& why) {
        result.fault = why + " at byte " + std::to_string(i);
        return result;
    };
    while (i < text.size()) {
        CsvRecord record;
        while (true) {
            std::string field;
            if (i < text.size() && text[i] == '"') {
                ++i;
                while (true) {
                    if (i >= text.size()) return fail("unclosed quote");
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    field += text[i++];
                }
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\r') {
                    if (text[i] == '"' || text[i] == '\n')
                        return fail("quote or line break in a plain field");
                    field += text[i++];
                }
            }
            record.push_back(std::move(field));
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            if (text.substr(i, 2) != "\r\n") return fail("record not ended by CRLF");
            i += 2;
            break;
        }
        result.records.push_back(std::move(record));
    }
    return result;
}

}  // namespace arbex::testing
