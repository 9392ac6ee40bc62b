#include "core/files/stand_table_file.h"

#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "core/document/prompt_port.h"
#include "core/document/stand_document.h"
#include "core/files/stand_table_header.h"
#include "core/text/printf_string.h"

namespace arbex {

namespace {

// A stand table file holds at most 31 x 13 body lines of a few characters;
// anything past this is not read.
constexpr std::size_t kMaxFileBytes = 1 << 20;

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Line numbers as an editor counts them, from 1.
int lineNumber(std::size_t index) { return static_cast<int>(index) + 1; }

// One body line: trees per acre as "%.2f" writes them. Its text becomes part
// of an entry list, where a blank or a bar would break the entry apart; a
// plain number holds neither.
std::optional<std::string> readBodyLine(std::string_view line, std::size_t index, double& trees) {
    const auto value = readPlainDecimal(line);
    if (value && *value >= 0.0) {
        trees = *value;
        return std::nullopt;
    }
    return standTableRefusal(
        printfString("line %d holds \"%s\", not trees per acre (a real number greater than or equal to 0)",
                     lineNumber(index), quotedPiece(line).c_str()));
}

// Blank lines may end a file; anything else after the body is a line the
// ranges do not call for, and the cells after it would belong elsewhere.
std::optional<std::string> checkNothingFollows(const std::vector<std::string_view>& lines, std::size_t next) {
    for (std::size_t i = next; i < lines.size(); ++i) {
        if (trimBlanks(lines[i]).empty()) continue;
        return standTableRefusal(
            printfString("line %d comes after the %d lines of trees per acre that line 1 calls for",
                         lineNumber(i), static_cast<int>(next) - 1));
    }
    return std::nullopt;
}

}  // namespace

bool readStandTableFileText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.clear();
    char chunk[4096];
    while (text.size() < kMaxFileBytes && in.read(chunk, sizeof chunk).gcount() > 0)
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) text.resize(kMaxFileBytes);
    return !in.bad();
}

StandTableParse parseStandTableText(std::string_view text, StandTableFileContents& c, std::string* refusal) {
    const auto refuse = [refusal](StandTableParse result, std::string message) {
        if (refusal != nullptr) *refusal = std::move(message);
        return result;
    };
    const auto lines = splitLines(text);
    if (lines.empty()) return refuse(StandTableParse::NoLine, kStandTableReadError);
    if (auto message = readStandTableHeader(lines[0], c))
        return refuse(StandTableParse::Unreadable, *message);

    c.entryList.clear();
    c.entryCount = 0;
    std::size_t next = 1;
    for (int dbh = c.minDbh; dbh <= c.maxDbh; ++dbh) {
        for (int species = c.minSpecies; species <= c.maxSpecies; ++species) {
            if (next >= lines.size()) return refuse(StandTableParse::ShortBody, kStandTableShortMessage);
            const std::string_view line = trimBlanks(lines[next]);
            double trees = 0.0;
            if (auto message = readBodyLine(line, next, trees))
                return refuse(StandTableParse::Unreadable, *message);
            ++next;
            if (trees == 0.0) continue;
            const std::string name(speciesName(species));
            c.entryList += printfString("%s %s %d in.", std::string(line).c_str(), name.c_str(), dbh);
            c.entryList += '|';
            ++c.entryCount;
        }
    }
    if (auto message = checkNothingFollows(lines, next)) return refuse(StandTableParse::Unreadable, *message);
    return StandTableParse::Ok;
}

std::variant<StandTableFileContents, std::string> readStandTableFile(const std::string& path) {
    std::string text;
    if (!readStandTableFileText(path, text)) return std::string("Error opening file. Unable to read table.");
    StandTableFileContents c;
    std::string refusal;
    // A file without a single line holds no stand either; opening the
    // dialog again without a word would leave the person guessing why.
    if (parseStandTableText(text, c, &refusal) != StandTableParse::Ok) return refusal;
    return c;
}

void takeStandTable(const StandTableFileContents& c, StandState& s, InitializeDialogData& dialog) {
    s.speciesCount = 0;
    s.thinned = c.thinned;
    s.initialBasalArea = c.initialBasalArea;
    s.residualBasalArea = c.residualBasalArea;
    s.standAge = c.standAge;
    s.siteIndex = c.siteIndex;
    s.minDbh = c.minDbh;
    s.maxDbh = c.maxDbh;
    s.minSpecies = c.minSpecies;
    s.maxSpecies = c.maxSpecies;
    s.barkType = c.barkType;
    s.limitType = c.limitType;
    s.topDiameter = c.topDiameter;
    s.topHeight = c.topHeight;
    s.stumpHeight = c.stumpHeight;
    s.entryList = c.entryList;
    s.entryCount = c.entryCount;
    s.curDbh = c.maxDbh + 1;
    s.curSpecies = c.maxSpecies + 1;

    dialog.priorBasalArea = c.initialBasalArea;
    // The field shows the file's basal area before thinning, or stays empty
    // when the file does not know it.
    dialog.priorBasalAreaText =
        c.initialBasalArea == 0.0 ? std::string("unknown") : printfString("%.2f", c.initialBasalArea);
    dialog.tableInput = c.thinned == 1 ? 2 : 1;
    dialog.basalAreaDeclined = dialog.ageDeclined = false;
    dialog.siteIndexDeclined = dialog.heightDeclined = false;
    dialog.standAge = c.standAge;
    dialog.siteIndex = c.siteIndex;
    dialog.ageAndSiteFromFile = true;
    dialog.dominantHeight = -1.0;
    dialog.volumeType = c.barkType;
    dialog.merchLimitType = c.limitType;
    dialog.topDiameter = c.topDiameter;
    dialog.topHeight = c.topHeight;
    dialog.stumpHeight = c.stumpHeight;

    if (c.initialBasalArea == 0.0) s.baBeforeThinningText = "unknown";
    if (c.thinned == 0) s.autoThinFromSpecies = 12;
}

std::string standTableNotice(const StandTableFileContents& c) {
    if (c.thinned == 1) return "Stand table (after thinning) has been loaded.";
    if (c.thinned == 0) return "Stand table (before thinning) has been loaded.";
    return {};
}

StandTableLoad loadStandTable(StandDocument& document, InitializeDialogData& dialog) {
    PromptPort& prompts = document.prompts();
    const auto path = prompts.chooseOpenFile({kStandTableFilter, ".stb", document.lastFolder});
    if (!path) return StandTableLoad::Canceled;
    auto read = readStandTableFile(*path);
    if (const std::string* message = std::get_if<std::string>(&read)) {
        prompts.showMessage(*message);
        return StandTableLoad::Canceled;
    }
    const auto& contents = std::get<StandTableFileContents>(read);
    takeStandTable(contents, document.stand, dialog);
    if (const std::string notice = standTableNotice(contents); !notice.empty()) prompts.showNotice(notice);
    return StandTableLoad::Loaded;
}

}  // namespace arbex
