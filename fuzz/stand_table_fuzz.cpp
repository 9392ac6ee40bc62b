// libFuzzer target for the stand table file reader. Every text must be read
// or refused without a fault; an accepted one must hold only ranges and
// entries the model can take, and the entries must reach Initialize's
// arrays without a fault. The text is then loaded as a person would load
// it: Initialize reads the file, its dialog takes the file's values through
// the checks of OK (a range question keeps the value), and the stand is
// thinned and projected; the document must then be a session that opens.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/document/prompt_port.h"
#include "core/document/stand_document.h"
#include "core/files/archive.h"
#include "core/files/session_file.h"
#include "core/files/stand_table_file.h"
#include "core/forestry/species_table.h"
#include "core/rules/initialize_dialog_rules.h"
#include "core/steps/model_commands.h"
#include "core/text/stand_entry_line.h"

namespace {

using namespace arbex;

void crashUnless(bool condition) {
    if (!condition) std::abort();
}

bool endsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Chooses the fuzzed file, confirms the dialog as the file filled it, keeps
// every value a range question asks about, thins to 60 and projects 5 years.
class LoadingPrompts : public PromptPort {
public:
    std::string file;
    int initialRuns = 0;

    void showMessage(const std::string&) override {}
    bool askYesNo(const std::string& text) override { return !endsWith(text, "Do you wish to reenter?"); }
    bool askOkCancel(const std::string&) override { return true; }
    bool runInitializeDialog(InitializeDialogData& d) override {
        if (initialRuns++ == 0) {
            d.tableInput = 3;
            return true;
        }
        InitializeDialogRules dialog(d);
        if (!dialog.ok(*this).accepted) return false;
        d = dialog.members();
        return true;
    }
    bool runThinningDialog(ThinningDialogData& d) override {
        d.automatic = true;
        d.targetBasalArea = 60.0;
        return true;
    }
    bool runProjectionDialog(ProjectionDialogData& d) override {
        d.projectionPeriod = 5;
        return true;
    }
    std::optional<std::string> chooseSaveFile(const FileChooserRequest&) override { return {}; }
    std::optional<std::string> chooseOpenFile(const FileChooserRequest&) override { return file; }
};

std::string scratchFile() {
    const char* folder = std::getenv("TMPDIR");
    return std::string(folder != nullptr && folder[0] != '\0' ? folder : "/tmp") + "/arbex-stand-fuzz-" +
           std::to_string(::getpid()) + ".stb";
}

void loadInitializeThinAndProject(std::string_view text) {
    static const std::string path = scratchFile();
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    LoadingPrompts prompts;
    prompts.file = path;
    static std::unique_ptr<StandDocument> document;
    if (!document) document = std::make_unique<StandDocument>(prompts);
    document->setPrompts(prompts);
    document->history.lastTable = -1;
    document->stand = StandState{};
    document->modified = false;
    if (initializeCommand(*document) != CommandOutcome::Succeeded) return;
    nextStepCommand(*document);
    nextStepCommand(*document);

    ArchiveWriter out;
    writeSession(out, *document, true);
    static std::unique_ptr<StandDocument> reopened;
    if (!reopened) reopened = std::make_unique<StandDocument>(prompts);
    reopened->setPrompts(prompts);
    ArchiveReader in(out.bytes());
    crashUnless(readSession(in, *reopened).status == SessionReadStatus::Ok);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    StandTableFileContents contents;
    if (parseStandTableText(text, contents) != StandTableParse::Ok) return 0;

    crashUnless(contents.minDbh >= 0 && contents.maxDbh <= kMaxDbhClass);
    crashUnless(contents.minSpecies >= 1 && contents.maxSpecies <= kSpeciesCount);
    crashUnless(contents.minDbh <= contents.maxDbh && contents.minSpecies <= contents.maxSpecies);
    crashUnless(contents.entryCount >= 0);
    crashUnless(contents.entryCount <=
                (contents.maxDbh - contents.minDbh + 1) * (contents.maxSpecies - contents.minSpecies + 1));
    // Initialize reads the loaded entries back; each one it takes must name a
    // species and a class inside the arrays.
    if (const auto entries = readEntryList(contents.entryList, contents.entryCount)) {
        for (const auto& entry : *entries) {
            crashUnless(entry.species >= 1 && entry.species <= kSpeciesCount);
            crashUnless(entry.dbhClass >= 1 && entry.dbhClass <= kMaxDbhClass);
        }
    }
    loadInitializeThinAndProject(text);
    return 0;
}
