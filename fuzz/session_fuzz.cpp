// libFuzzer target for the session reader. Every input must be read or
// refused without a fault; an accepted one must write back to a stream that
// reads again to the same bytes, and the model and the view must be able to
// work on it without a fault: summarizeStand, buildStandTables and the
// whole-output text, then an automatic thinning and a projection run
// straight on the stand. Then the model commands run on it as a person would
// (Initialize cancelled, Thin, Project), with their snapshots; whatever they
// keep or roll back, the document must still be a session that opens.
//
// With ARBEX_FUZZ_SEEDS=folder in the environment the target writes its
// seed sessions into that folder and exits (scripts/fuzz.sh does this).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/document/prompt_port.h"
#include "core/document/stand_document.h"
#include "core/files/archive.h"
#include "core/files/session_file.h"
#include "core/steps/model_commands.h"
#include "core/steps/project_stand.h"
#include "core/steps/stand_tables.h"
#include "core/steps/thin_stand.h"
#include "core/view/output_text.h"

namespace {

using namespace arbex;

// Says nothing, answers Yes and OK, cancels every dialog and file chooser.
class QuietPrompts : public PromptPort {
public:
    void showMessage(const std::string&) override {}
    bool askYesNo(const std::string&) override { return true; }
    bool askOkCancel(const std::string&) override { return true; }
    bool runInitializeDialog(InitializeDialogData&) override { return false; }
    // Thinning runs automatically to a fixed target, the projection for 5 years.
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
    std::optional<std::string> chooseOpenFile(const FileChooserRequest&) override { return {}; }
};

QuietPrompts prompts;

std::vector<uint8_t> bytesOf(StandDocument& document) {
    ArchiveWriter out;
    writeSession(out, document, true);
    return out.takeBytes();
}

void crashUnless(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "session fuzz: %s\n", what);
    std::abort();
}

// Answers the Initialize dialog with a stand of four species, as a person
// would leave it; the seeds are the documents the model steps make of it.
class SeedPrompts : public QuietPrompts {
public:
    bool enteredThinned = false;
    bool byHeight = false;

    bool runInitializeDialog(InitializeDialogData& d) override {
        d.entries =
            "40.00 black cherry 10 in.|60.00 white oak 12 in.|30.00 red maple 8 in.|20.00 other 14 in.|"
            "3.50 birch 4 in.|";
        d.entryCount = 5;
        d.tableInput = enteredThinned ? 2 : 1;
        d.priorBasalAreaText = "unknown";
        d.volumeType = byHeight ? "ib" : "ob";
        d.merchLimitType = byHeight ? "h" : "d";
        d.topDiameter = byHeight ? -1.0 : 4.0;
        d.topHeight = byHeight ? 40.0 : -1.0;
        d.stumpHeight = 1.0;
        d.standAge = 30.0;
        d.siteIndex = 90.0;
        d.dominantHeight = -1.0;
        return true;
    }
};

void writeSeed(const std::string& folder, const std::string& name, StandDocument& document) {
    const auto bytes = bytesOf(document);
    auto check = std::make_unique<StandDocument>(prompts);
    ArchiveReader in(bytes);
    crashUnless(readSession(in, *check).status == SessionReadStatus::Ok, "a seed session is refused");
    const std::string path = folder + "/" + name;
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

// Every step of one stand, each a seed.
void writeStepSeeds(const std::string& folder, const std::string& name, SeedPrompts& seedPrompts,
                    bool biomass) {
    HeadlessView view;
    view.biomass = biomass;
    view.allTables = true;
    auto document = std::make_unique<StandDocument>(seedPrompts);
    document->setFirstView(&view);
    writeSeed(folder, name + "_new.abx", *document);
    for (int step = 1; step <= 3; ++step) {
        if (nextStepCommand(*document) != CommandOutcome::Succeeded) break;
        writeSeed(folder, name + "_step" + std::to_string(document->stand.step) + ".abx", *document);
    }
    document->setFirstView(nullptr);
}

void writeSeeds(const std::string& folder) {
    SeedPrompts seedPrompts;
    writeStepSeeds(folder, "unthinned", seedPrompts, false);
    writeStepSeeds(folder, "unthinned_biomass", seedPrompts, true);
    seedPrompts.enteredThinned = true;
    seedPrompts.byHeight = true;
    writeStepSeeds(folder, "entered_thinned_by_height", seedPrompts, true);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* folder = std::getenv("ARBEX_FUZZ_SEEDS")) {
        writeSeeds(folder);
        std::exit(0);
    }
    return 0;
}

// Documents are large (100 table grids), so the target keeps three and
// empties them before each input instead of allocating them every time.
// The slots above lastTable keep older contents, which neither the reader's
// checks nor the model nor the output text look at.
StandDocument& freshDocument(int which) {
    static std::unique_ptr<StandDocument> documents[3];
    auto& document = documents[which];
    if (!document) document = std::make_unique<StandDocument>(prompts);
    document->history.lastTable = -1;
    document->stand = StandState{};
    document->firstView().visibleRange() = {};
    document->modified = false;
    return *document;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StandDocument& document = freshDocument(0);
    ArchiveReader in({data, size});
    if (readSession(in, document).status != SessionReadStatus::Ok) return 0;

    // What was accepted writes a stream that reads back to the same bytes.
    const auto written = bytesOf(document);
    StandDocument& again = freshDocument(1);
    ArchiveReader reread(written);
    crashUnless(readSession(reread, again).status == SessionReadStatus::Ok, "a written session is refused");
    crashUnless(bytesOf(again) == written, "a session does not read back to its bytes");

    const std::string shown =
        wholeOutputText(document.history, document.firstView().visibleRange().firstShownTable);
    summarizeStand(document.stand);
    buildStandTables(document);
    const std::string all = wholeOutputText(document.history, 0);
    crashUnless(all.size() >= shown.size(), "the whole output is shorter than a part of it");
    (void)bytesOf(document);

    // The model steps themselves on the stand as the file left it.
    StandDocument& stepped = freshDocument(2);
    ArchiveReader steppedIn(written);
    if (readSession(steppedIn, stepped).status != SessionReadStatus::Ok) return 0;
    thinStand(stepped);
    projectStand(stepped);
    (void)wholeOutputText(stepped.history, 0);
    (void)bytesOf(stepped);

    // The commands, as a person would run them on the opened file: whatever
    // they do or roll back, the document stays a session that opens again.
    StandDocument& commanded = freshDocument(2);
    ArchiveReader commandedIn(written);
    crashUnless(readSession(commandedIn, commanded).status == SessionReadStatus::Ok,
                "a session reads once only");
    initializeCommand(commanded);
    for (int step = 0; step < 2; ++step) nextStepCommand(commanded);
    (void)wholeOutputText(commanded.history, 0);
    const auto afterCommands = bytesOf(commanded);
    ArchiveReader afterCommandsIn(afterCommands);
    crashUnless(readSession(afterCommandsIn, freshDocument(1)).status == SessionReadStatus::Ok,
                "the model commands left a document whose session is refused");
    return 0;
}
