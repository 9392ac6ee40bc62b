#include "core/files/stand_table_file.h"

#include <fstream>
#include <vector>

#include "core/document/prompt_port.h"
#include "core/document/stand_document.h"
#include "core/text/lenient_number.h"
#include "core/text/printf_string.h"

namespace arbex {

namespace {

constexpr int kHeaderFields = 14;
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

std::vector<std::string_view> splitHeader(std::string_view line) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t comma = line.find(',');
        pieces.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    return pieces;
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool readHeader(std::string_view line, StandTableFileContents& c) {
    const auto f = splitHeader(line);
    if (f.size() < kHeaderFields) return false;
    c.thinned = readLeadingInteger(f[0]);
    c.initialBasalArea = readLeadingNumber(f[1]);
    c.residualBasalArea = readLeadingNumber(f[2]);
    c.standAge = readLeadingInteger(f[3]);
    c.siteIndex = readLeadingInteger(f[4]);
    c.minDbh = readLeadingInteger(f[5]);
    c.maxDbh = readLeadingInteger(f[6]);
    c.minSpecies = readLeadingInteger(f[7]);
    c.maxSpecies = readLeadingInteger(f[8]);
    c.barkType = std::string(f[9]);
    c.limitType = std::string(f[10]);
    c.topDiameter = readLeadingNumber(f[11]);
    c.topHeight = readLeadingNumber(f[12]);
    c.stumpHeight = readLeadingNumber(f[13]);
    return c.minDbh >= 0 && c.maxDbh <= kMaxDbhClass && c.minDbh <= c.maxDbh && c.minSpecies >= 1 &&
           c.maxSpecies <= kSpeciesCount && c.minSpecies <= c.maxSpecies;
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

StandTableParse parseStandTableText(std::string_view text, StandTableFileContents& c) {
    const auto lines = splitLines(text);
    if (lines.empty()) return StandTableParse::NoLine;
    if (!readHeader(lines[0], c)) return StandTableParse::Unreadable;

    c.entryList.clear();
    c.entryCount = 0;
    std::size_t next = 1;
    for (int dbh = c.minDbh; dbh <= c.maxDbh; ++dbh) {
        for (int species = c.minSpecies; species <= c.maxSpecies; ++species) {
            if (next >= lines.size()) return StandTableParse::ShortBody;
            const std::string_view line = trimBlanks(lines[next++]);
            // The line's text becomes part of an entry list, where a blank
            // or a bar would break the entry apart.
            if (line.find_first_of(" \t|") != std::string_view::npos) return StandTableParse::Unreadable;
            if (readLeadingNumber(line) == 0.0) continue;
            const std::string name(speciesName(species));
            c.entryList += printfString("%s %s %d in.", std::string(line).c_str(), name.c_str(), dbh);
            c.entryList += '|';
            ++c.entryCount;
        }
    }
    return StandTableParse::Ok;
}

StandTableLoad loadStandTable(StandDocument& document, InitialDialogData& dialog) {
    PromptPort& prompts = document.prompts();
    const auto path = prompts.chooseOpenFile({kStandTableFilter, ".stb", document.lastFolder});
    if (!path) return StandTableLoad::Canceled;

    std::string text;
    if (!readStandTableFileText(*path, text)) {
        prompts.showMessage("Error opening file. Unable to read table.");
        return StandTableLoad::Canceled;
    }
    StandTableFileContents c;
    switch (parseStandTableText(text, c)) {
    case StandTableParse::Ok: break;
    case StandTableParse::ShortBody:
        prompts.showMessage("Error reading file.");
        return StandTableLoad::Canceled;
    // A file without a single line holds no stand; opening the dialog
    // again without a word would leave the person guessing why.
    case StandTableParse::NoLine:
    case StandTableParse::Unreadable:
        prompts.showMessage(kStandTableReadError);
        return StandTableLoad::Canceled;
    }

    StandState& s = document.stand;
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
    if (c.thinned == 1) {
        prompts.showNotice("Stand table (after thinning) has been loaded.");
    } else if (c.thinned == 0) {
        prompts.showNotice("Stand table (before thinning) has been loaded.");
        s.autoThinFromSpecies = 12;
    }
    return StandTableLoad::Loaded;
}

}  // namespace arbex
