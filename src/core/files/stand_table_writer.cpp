// Writing the stand table file: Save Stand Table, and the save offered
// before a new stand is initialized.
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/document/prompt_port.h"
#include "core/document/stand_document.h"
#include "core/files/stand_table_file.h"
#include "core/forestry/real_conversion.h"
#include "core/text/printf_string.h"

namespace arbex {

std::string standTableFileText(StandState& s) {
    std::string text = printfString(
        "%d,%f,%f,%d,%d,%d,%d,%d,%d,%s,%s,%f,%f,%f\r\n", s.thinned, s.initialBasalArea, s.residualBasalArea,
        wholePartInt(s.standAge), wholePartInt(s.siteIndex), s.minDbh, s.maxDbh, s.minSpecies, s.maxSpecies,
        s.barkType.c_str(), s.limitType.c_str(), s.topDiameter, s.topHeight, s.stumpHeight);
    // The ranges come from the stand; a damaged session could hold any value.
    for (s.curDbh = s.minDbh; s.curDbh <= s.maxDbh; ++s.curDbh) {
        for (s.curSpecies = s.minSpecies; s.curSpecies <= s.maxSpecies; ++s.curSpecies) {
            const bool inside = s.curDbh >= 0 && s.curDbh <= kMaxDbhClass && s.curSpecies >= 0 &&
                                s.curSpecies <= kSpeciesCount;
            text += printfString("%.2f\r\n", inside ? s.treesPerAcre[s.curSpecies][s.curDbh] : 0.0);
        }
    }
    return text;
}

std::optional<StandTableWriteError> writeStandTableFile(const std::string& path, StandState& stand) {
    // Written beside the target and renamed over it, so a failed write
    // leaves an older file whole.
    const std::string temporary = path + ".part";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return StandTableWriteError{false, "Error opening file. Unable to read table."};
    const std::string text = standTableFileText(stand);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    std::error_code error;
    if (out.fail()) {
        std::filesystem::remove(temporary, error);
        return StandTableWriteError{true, "Error saving table to disk."};
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return StandTableWriteError{true, "Error saving table to disk."};
    }
    return std::nullopt;
}

bool saveStandTable(StandDocument& document) {
    PromptPort& prompts = document.prompts();
    const auto path = prompts.chooseSaveFile({kStandTableFilter, ".stb", document.lastFolder});
    if (!path) return false;
    const std::optional<StandTableWriteError> failure = writeStandTableFile(*path, document.stand);
    if (!failure) return true;
    prompts.showMessage(failure->message);
    // A file that could not be opened was still chosen.
    return !failure->opened;
}

}  // namespace arbex
