#include "core/files/stand_table_header.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

#include "core/forestry/species_table.h"
#include "core/text/printf_string.h"

namespace arbex {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Digits with at most one decimal point and at least one digit, after an
// optional sign.
bool isPlainDecimal(std::string_view text, bool allowPoint) {
    // Only one sign is dropped, so "+-5" fails in the loop below at its second sign.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    bool point = false;
    bool digit = false;
    for (char c : text) {
        if (isDigit(c)) {
            digit = true;
        } else if (c == '.' && allowPoint && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Refuses texts without a digit, such as "", "-" and "."; ".5" and "5." pass. Callers rely on
    // this when they look at the first character without testing for empty text.
    return digit;
}

// Keeps empty pieces, so the count is always one more than the commas: "1,,2" gives three pieces
// and an empty line gives one. The pieces are views into the line and last only as long as its
// text.
std::vector<std::string_view> splitAtCommas(std::string_view line) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t comma = line.find(',');
        pieces.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    return pieces;
}

// "%d" of the writer: a whole number inside the int range.
std::optional<int> readWholeNumber(std::string_view text) {
    text = trimmed(text);
    if (!isPlainDecimal(text, false)) return std::nullopt;
    // std::from_chars takes a minus sign but no plus sign, so the plus has to go first.
    if (text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Reads the fields in order; the first one that fails gives the refusal.
class HeaderReader {
public:
    // Keeps a reference to the fields, which must outlive the reader.
    explicit HeaderReader(const std::vector<std::string_view>& fields) : fields_(fields) {}

    const std::optional<std::string>& refusal() const { return refusal_; }

    // A whole number from low to high.
    int whole(int field, const char* name, int low, int high, const std::string& rule) {
        const auto value = readWholeNumber(text(field));
        if (!value || *value < low || *value > high) refuse(field, name, rule);
        // A number outside the range is returned as it stands, and 0 stands in for text that is no
        // number; the recorded refusal is what marks either as unusable.
        return value.value_or(0);
    }

    // A real number that meets the test.
    template <typename Test>
    double real(int field, const char* name, Test test, const std::string& rule) {
        const auto value = readPlainDecimal(text(field));
        if (!value || !test(*value)) refuse(field, name, rule);
        return value.value_or(0.0);
    }

    // One of two texts, exactly as the writer gives them.
    std::string choice(int field, const char* name, std::string_view first, std::string_view second,
                       const std::string& rule) {
        // Not trimmed, unlike the numbers: " ob" is refused.
        const std::string_view value = text(field);
        if (value != first && value != second) refuse(field, name, rule);
        return std::string(value);
    }

    // The stump against the top height: a check of two fields, told at the first.
    void refuseUnless(bool condition, int field, const char* name, const std::string& rule) {
        if (!condition) refuse(field, name, rule);
    }

private:
    // Fields count from 1 as in the messages, so field 14 is fields_[13]. There is no bounds check
    // here; the field count must be verified before a reader is used.
    std::string_view text(int field) const { return fields_[static_cast<std::size_t>(field - 1)]; }

    void refuse(int field, const char* name, const std::string& rule) {
        // The first refusal stays, so failures that merely follow from an earlier bad field never
        // replace its message.
        if (refusal_) return;
        refusal_ = standTableRefusal(printfString("line 1, field %d (%s) holds \"%s\", not %s", field, name,
                                                  quotedPiece(text(field)).c_str(), rule.c_str()));
    }

    const std::vector<std::string_view>& fields_;
    std::optional<std::string> refusal_;
};

bool atLeastZero(double v) { return v >= 0.0; }
bool aboveZero(double v) { return v > 0.0; }
bool anyNumber(double) { return true; }

constexpr const char* kAtLeastZero = "a real number greater than or equal to 0";

}  // namespace

std::optional<double> readPlainDecimal(std::string_view text) {
    text = trimmed(text);
    // Must come before std::from_chars, which by itself would also accept "1e5", "inf" and "nan".
    if (!isPlainDecimal(text, true)) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The text passed in should carry no final period, since one is added here.
std::string standTableRefusal(const std::string& what) {
    return "There was an error reading the stand table file: " + what + ".  Canceling Initialize.";
}

// Text of 40 characters is quoted whole; 41 characters become the first 40 and three dots, which
// keeps a damaged line from flooding the message.
std::string quotedPiece(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    if (text.size() <= kLongest) return std::string(text);
    return std::string(text.substr(0, kLongest)) + "...";
}

std::optional<std::string> readStandTableHeader(std::string_view line, StandTableFileContents& c) {
    const auto fields = splitAtCommas(line);
    // Everything below indexes fields 1 to 14 directly, so any other count has to end here.
    if (fields.size() != static_cast<std::size_t>(kStandTableHeaderFields)) {
        return standTableRefusal(printfString("line 1 holds %d fields, not %d",
                                              static_cast<int>(fields.size()), kStandTableHeaderFields));
    }
    HeaderReader r(fields);
    c.thinned = r.whole(1, "thinned", 0, 1, "0 (before thinning) or 1 (after thinning)");
    c.initialBasalArea =
        r.real(2, "basal area before thinning", atLeastZero, "0 (unknown) or a real number greater than 0");
    c.residualBasalArea = r.real(3, "residual basal area", atLeastZero, kAtLeastZero);
    // Age and site index at 0 or below say nothing: the dialog shows its own.
    c.standAge = r.whole(4, "stand age", INT_MIN, INT_MAX, "a whole number");
    c.siteIndex = r.whole(5, "site index", INT_MIN, INT_MAX, "a whole number");
    c.minDbh = r.whole(6, "smallest DBH class", 0, kMaxDbhClass, "a whole number from 0 to 30");
    // The smallest class is the lower bound, so 6 in field 6 and 4 in field 7 is refused as "not a
    // whole number from 6 to 30". Equal values pass and give a single class.
    c.maxDbh = r.whole(7, "largest DBH class", c.minDbh, kMaxDbhClass,
                       printfString("a whole number from %d to 30", c.minDbh));
    c.minSpecies = r.whole(8, "smallest species", 1, kSpeciesCount, "a whole number from 1 to 13");
    c.maxSpecies = r.whole(9, "largest species", c.minSpecies, kSpeciesCount,
                           printfString("a whole number from %d to 13", c.minSpecies));
    c.barkType = r.choice(10, "volume type", "ob", "ib", "ob (outside bark) or ib (inside bark)");
    c.limitType = r.choice(11, "merchantability limit", "d", "h", "d (top diameter) or h (top height)");
    // The limit not chosen holds an earlier value that nothing reads.
    const bool byHeight = c.limitType == "h";
    c.topDiameter = byHeight ? r.real(12, "top diameter", anyNumber, "a real number")
                             : r.real(12, "top diameter", atLeastZero, kAtLeastZero);
    c.topHeight = byHeight ? r.real(13, "top height", aboveZero, "a real number greater than 0")
                           : r.real(13, "top height", anyNumber, "a real number");
    c.stumpHeight = r.real(14, "stump height", atLeastZero, kAtLeastZero);
    // Applies only when the limit is a height; a stump equal to the top height passes. It runs
    // after both heights are read, and a field that already failed keeps its own message.
    r.refuseUnless(!byHeight || c.stumpHeight <= c.topHeight, 14, "stump height",
                   "a real number greater than or equal to 0 and less than or equal to the top height "
                   "(field 13)");
    return r.refusal();
}

}  // namespace arbex
