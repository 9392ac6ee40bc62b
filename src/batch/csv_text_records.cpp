#include "batch/csv_text_records.h"

namespace arbex::batch {

// The field whose opening quote is at at_, up to its closing quote.
std::string_view CsvTextRecords::quotedField() {
    std::string& field = unquoted_.emplace_back();
    ++at_;
    while (at_ < text_.size()) {
        const std::size_t quote = text_.find('"', at_);
        if (quote == std::string_view::npos) break;
        field.append(text_.substr(at_, quote - at_));
        at_ = quote + 1;
        if (at_ >= text_.size() || text_[at_] != '"') return field;
        field += '"';
        ++at_;
    }
    field.append(text_.substr(at_));
    at_ = text_.size();
    return field;
}

bool CsvTextRecords::next(std::vector<std::string_view>& fields) {
    fields.clear();
    unquoted_.clear();
    if (at_ >= text_.size()) return false;
    while (true) {
        if (text_[at_] == '"') {
            fields.push_back(quotedField());
        } else {
            // An unquoted field holds no comma, quote or line break.
            std::size_t end = at_;
            while (end < text_.size() && text_[end] != ',' && text_[end] != '\r') ++end;
            fields.push_back(text_.substr(at_, end - at_));
            at_ = end;
        }
        if (at_ >= text_.size()) return true;
        if (text_[at_] == ',') {
            ++at_;
            if (at_ >= text_.size()) {
                fields.emplace_back();
                return true;
            }
            continue;
        }
        // The CRLF that ends the record.
        at_ = std::min(at_ + 2, text_.size());
        return true;
    }
}

}  // namespace arbex::batch
