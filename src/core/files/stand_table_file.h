// The stand table file (".stb"): a 14-field header line with the stand's
// attributes and volume settings, then the trees per acre of every DBH class
// (outer) and species (inner) of the stand's ranges, one "%.2f" line each.
// Lines end in CR LF on disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/document/dialog_data.h"
#include "core/forestry/stand_state.h"

namespace arbex {

class StandDocument;

inline constexpr const char* kStandTableFilter = "Stand Table Files (*.stb)|*.stb|All Files (*.*)|*.*||";
inline constexpr const char* kStandTableReadError =
    "There was an error reading the stand table file.  Canceling Initialize.";
inline constexpr const char* kStandTableShortMessage = "Error reading file.";

// The whole file text of the stand; leaves the cursors curDbh and curSpecies
// where the loops end.
std::string standTableFileText(StandState& stand);

// Save Stand Table: asks for a file and writes the stand to it. True when a
// file name was confirmed (even if it could not be opened, after its
// message); false on cancel or when writing failed. The old file survives a
// failed write.
bool saveStandTable(StandDocument& document);

struct StandTableWriteError {
    bool opened = false;  // the file was opened: writing or renaming it failed
    std::string message;
};

// Writes the stand to a stand table file; none when it is written. Like the
// file's text, it leaves the stand's cursors where the loops end.
std::optional<StandTableWriteError> writeStandTableFile(const std::string& path, StandState& stand);

// What a stand table file holds, read and checked before anything is changed.
struct StandTableFileContents {
    int thinned = 0;
    double initialBasalArea = 0.0;   // sq ft per acre; 0 when unknown
    double residualBasalArea = 0.0;  // sq ft per acre
    int standAge = 0;                // years
    int siteIndex = 0;               // ft
    int minDbh = 0, maxDbh = 0, minSpecies = 0, maxSpecies = 0;
    std::string barkType, limitType;
    double topDiameter = 0.0, topHeight = 0.0, stumpHeight = 0.0;
    std::string entryList;  // "%s %s %d in." entries each followed by "|"
    int entryCount = 0;
};

enum class StandTableParse { Ok, NoLine, Unreadable, ShortBody };

// Reads a file's text. NoLine: the text holds no line at all; Unreadable: a
// first line without exactly 14 fields or with a field the program never
// writes (a range outside the species or classes, a volume type other than
// ob or ib, a number that is not one), a body line that is not trees per
// acre, or a line after the body that is not blank; ShortBody: fewer body
// lines than the ranges call for. Unless Ok, refusal (when given) receives
// the message that says so, naming the line and field where it can.
StandTableParse parseStandTableText(std::string_view text, StandTableFileContents& contents,
                                    std::string* refusal = nullptr);

// Reads the first megabyte of a file (far more than any stand table file
// holds); false when it cannot be opened or read.
bool readStandTableFileText(const std::string& path, std::string& text);

enum class StandTableLoad {
    Loaded,    // the stand and the dialog hold the file
    Canceled,  // no file chosen, or a message was shown: Initialize returns false
};

// A stand table file read and checked; the message that refuses it
// otherwise ("Error opening file. ...", or where the file is damaged).
std::variant<StandTableFileContents, std::string> readStandTableFile(const std::string& path);

// Fills the stand and Initialize's members from a file's contents.
void takeStandTable(const StandTableFileContents& contents, StandState& stand, InitializeDialogData& dialog);

// The notice that says what was loaded; empty for a file that says neither
// before nor after thinning.
std::string standTableNotice(const StandTableFileContents& contents);

// The loader of Initialize's "Existing stand table from disk": asks for a
// file, fills the stand and the dialog's members from it, and says so.
StandTableLoad loadStandTable(StandDocument& document, InitializeDialogData& dialog);

}  // namespace arbex
