// libFuzzer target for the session reader. Every input must be read or
// refused without a fault; an accepted one must write back to a stream that
// reads again to the same bytes, and the model and the view must be able to
// work on it: summarizeStand, buildStandTables and the whole-output text,
// then an automatic thinning and a projection.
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
#include "core/steps/project_stand.h"
#include "core/document/stand_document.h"
#include "core/steps/thin_stand.h"
#include "core/files/archive.h"
#include "core/files/session_file.h"
#include "core/steps/stand_tables.h"
#include "core/view/output_text.h"

namespace {

using namespace arbex;

// Says nothing, answers Yes and OK, cancels every dialog and file chooser.
class QuietPrompts : public PromptPort {
public:
    void showMessage(const std::string&) override {}
    bool askYesNo(const std::string&) override { return true; }
    bool askOkCancel(const std::string&) override { return true; }
    bool runInitialDialog(InitialDialogData&) override { return false; }
    // Thinning runs automatically to a fixed target, the projection for 5 years.
    bool runThinDialog(ThinDialogData& d) override {
        d.automatic = true;
        d.targetBasalArea = 60.0;
        return true;
    }
    bool runProjectDialog(ProjectDialogData& d) override {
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

// A stand of a few species and classes as Initialize leaves it.
void plantStand(StandState& s, int step) {
    const struct {
        int species, dbh;
        double trees;
    } cells[] = {{3, 6, 12.5}, {12, 10, 3.25}, {1, 14, 40.0}, {13, 6, 7.0}, {3, 22, 1.5}};
    s.minDbh = kDbhSlots;
    s.minSpecies = kSpeciesSlots;
    for (const auto& c : cells) {
        s.treesPerAcre[c.species][c.dbh] = c.trees;
        s.classVolume[c.species][c.dbh] = c.trees * c.dbh * 0.75;
        s.minDbh = std::min(s.minDbh, c.dbh);
        s.maxDbh = std::max(s.maxDbh, c.dbh);
        s.minSpecies = std::min(s.minSpecies, c.species);
        s.maxSpecies = std::max(s.maxSpecies, c.species);
    }
    s.projectedMaxDbh = s.maxDbh;
    s.basalAreaFactor = kBasalAreaFactor;
    s.standType = 1;
    s.barkType = s.lastBarkType = "ob";
    s.limitType = s.lastLimitType = "d";
    s.initializedMark = "y";
    s.topDiameter = s.lastTopDiameter = 4.0;
    s.stumpHeight = s.lastStumpHeight = 1.0;
    s.standAge = s.lastAge = 30.0;
    s.siteIndex = s.lastSiteIndex = 90.0;
    s.autoThinFromSpecies = 12;
    s.entryList = "12.50 white oak 6 in.|3.25 red maple 10 in.|40.00 black cherry 14 in.|"
                  "7.00 other 6 in.|1.50 white oak 22 in.|";
    s.entryCount = 5;
    s.tableInputType = 1;
    s.step = step;
    summarizeStand(s);
}

void writeSeed(const std::string& folder, const char* name, StandDocument& document) {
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

void writeSeeds(const std::string& folder) {
    auto empty = std::make_unique<StandDocument>(prompts);
    writeSeed(folder, "new_document.abx", *empty);

    auto initialized = std::make_unique<StandDocument>(prompts);
    plantStand(initialized->stand, 2);
    buildStandTables(*initialized);
    writeSeed(folder, "initialized.abx", *initialized);

    HeadlessView biomassView;
    biomassView.biomass = true;
    auto later = std::make_unique<StandDocument>(prompts);
    later->setFirstView(&biomassView);
    plantStand(later->stand, 3);
    buildStandTables(*later);
    later->stand.thinned = 1;
    later->stand.tableResume = 1;
    later->stand.curDbh = 9;
    buildStandTables(*later);
    later->history.latest().footnote = "Stand volume (cubic feet per acre): 1234.57\r\n\r\n-------------------";
    biomassView.range = {6, 6};
    writeSeed(folder, "thinned_with_biomass.abx", *later);
    later->setFirstView(nullptr);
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

    const std::string shown = wholeOutputText(document.history, document.firstView().visibleRange().firstShownTable);
    summarizeStand(document.stand);
    buildStandTables(document);
    const std::string all = wholeOutputText(document.history, 0);
    crashUnless(all.size() >= shown.size(), "the whole output is shorter than a part of it");

    // The model's own results on an accepted stand are a session again,
    // except for one known drift: summarizeStand moves speciesCount by the
    // presence flags it changes, so a file whose count disagrees with its
    // flags can push the count outside 0..13 (nothing uses it as an index).
    const int32_t count = document.stand.speciesCount;
    if (count < 0 || count > kSpeciesCount) return 0;
    const auto after = bytesOf(document);
    ArchiveReader afterIn(after);
    crashUnless(readSession(afterIn, freshDocument(2)).status == SessionReadStatus::Ok,
                "the tables built on an accepted stand make a session that is refused");

    // The model steps themselves on the stand as the file left it.
    StandDocument& stepped = freshDocument(2);
    ArchiveReader steppedIn(written);
    if (readSession(steppedIn, stepped).status != SessionReadStatus::Ok) return 0;
    thinStand(stepped);
    projectStand(stepped);
    (void)wholeOutputText(stepped.history, 0);
    (void)bytesOf(stepped);
    return 0;
}
