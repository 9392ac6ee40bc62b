#include "core/steps/model_commands.h"

#include <cstdint>
#include <exception>
#include <new>
#include <vector>

#include "core/document/stand_document.h"
#include "core/files/archive.h"
#include "core/files/session_checks.h"
#include "core/files/session_file.h"
#include "core/files/stand_table_file.h"
#include "core/steps/initialize_stand.h"
#include "core/steps/project_stand.h"
#include "core/steps/thin_stand.h"
#include "core/text/printf_string.h"

namespace arbex {

namespace {

enum class Operation { Initialize, Thin, Project };

// The biomass tables are drawn while the first view shows them.
// An imported stand goes into the Initialize dialog before it opens.
bool runOperation(Operation op, StandDocument& document, const ImportedStand* imported) {
    const bool biomassTables = document.firstView().showBiomass();
    switch (op) {
    case Operation::Initialize: return initializeStand(document, biomassTables, imported);
    case Operation::Thin: return thinStand(document, biomassTables);
    case Operation::Project: return projectStand(document, biomassTables);
    }
    return false;
}

const char* errorMessage(Operation op) {
    switch (op) {
    case Operation::Initialize: return kInitializeErrorMessage;
    case Operation::Thin: return kThinErrorMessage;
    case Operation::Project: return kProjectErrorMessage;
    }
    return kInitializeErrorMessage;
}

// True when the operation succeeded; false when it returned false or ended
// with an error (after the command's message).
bool runGuarded(Operation op, StandDocument& document, const ImportedStand* imported = nullptr) {
    try {
        return runOperation(op, document, imported);
    } catch (const std::exception&) {
    } catch (...) {}
    document.prompts().showMessage(errorMessage(op));
    return false;
}

// What one command keeps while it runs: the whole document as a session
// stream, held in memory so that no other program and no other document can
// ever read or replace it. It is never needed after the command, so it is
// never written to a disk.
struct Snapshot {
    bool taken = false;
    bool modified = false;
    std::vector<uint8_t> session;
    std::vector<StepResult> results;  // exact, where the session's tables print them rounded
};

// Only exhausted memory stops it: the history's counts are always in range.
bool takeSnapshot(StandDocument& document, Snapshot& snapshot) {
    snapshot.modified = document.modified;
    try {
        ArchiveWriter out;
        writeSession(out, document, true);
        snapshot.session = out.takeBytes();
        snapshot.results = document.results;
        snapshot.taken = true;
    } catch (const ArchiveError&) {
    } catch (const std::bad_alloc&) {}
    return snapshot.taken;
}

// False when the user chose Cancel after the snapshot could not be taken.
bool writeSnapshot(StandDocument& document, Snapshot& snapshot) {
    return takeSnapshot(document, snapshot) || document.prompts().askOkCancel(kSnapshotWriteQuestion);
}

CommandOutcome rollBack(StandDocument& document, const Snapshot& snapshot) {
    // The snapshot is the program's own stream and reads back unless memory
    // runs out; without one there is nothing to return to.
    ArchiveReader in(snapshot.session);
    if (!snapshot.taken || readSession(in, document).status != SessionReadStatus::Ok) {
        document.prompts().showMessage(kRollbackFailedMessage);
        document.refreshView();
        return CommandOutcome::RollbackFailed;
    }
    document.results = snapshot.results;
    document.modified = snapshot.modified;
    document.refreshView();
    return CommandOutcome::RolledBack;
}

// A step whose numbers left what the program can hold (an extreme input
// accepted after its range question can overflow the equations) ends as an
// error of the step: the program never keeps a stand that its own session
// reader would refuse, so every session it writes opens again.
bool keepsASoundStand(Operation op, StandDocument& document) {
    if (session::findStandFault(document.stand) == nullptr) return true;
    document.prompts().showMessage(errorMessage(op));
    return false;
}

}  // namespace

void showLatestStep(StandDocument& document, int32_t before) {
    VisibleRange& range = document.firstView().visibleRange();
    if (document.firstView().showAllTables()) {
        range.stepFirstTable = before + 1;
        range.firstShownTable = 0;
    } else if (document.history.lastTable > before) {
        range.firstShownTable = range.stepFirstTable = before + 1;
    }
}

void finishStep(StandDocument& document) {
    document.refreshView();
    document.firstView().scrollToLatestTables();
}

void completeInitialize(StandDocument& document) {
    StandState& s = document.stand;
    if (s.thinned == 1) {
        s.step = 3;
        document.history.latest().footnote +=
            "\r\n" + printfString("Stand volume (cubic feet per acre): %.2f\r\n\r\n", s.standVolume) +
            "-------------------";
    } else {
        s.step = 2;
    }
}

void showFirstStand(StandDocument& document) {
    VisibleRange& range = document.firstView().visibleRange();
    range.firstShownTable = range.stepFirstTable = 0;
}

namespace {

CommandOutcome stepCommand(Operation op, StandDocument& document) {
    const int32_t before = document.history.lastTable;
    Snapshot snapshot;
    if (!writeSnapshot(document, snapshot)) return CommandOutcome::NotRun;
    if (!runGuarded(op, document)) return rollBack(document, snapshot);
    document.stand.step = op == Operation::Thin ? 3 : 4;
    if (!keepsASoundStand(op, document)) return rollBack(document, snapshot);
    document.modified = true;
    showLatestStep(document, before);
    finishStep(document);
    return CommandOutcome::Succeeded;
}

}  // namespace

// A projected stand may be thinned or projected again, as often as wanted.
bool canThin(const StandDocument& document) { return document.stand.step == 2 || document.stand.step == 4; }
bool canProject(const StandDocument& document) {
    return document.stand.step == 3 || document.stand.step == 4;
}
bool canCompareThinnings(const StandDocument& document) { return document.stand.step == 2; }
const char* nextStepPrompt(const StandDocument& document) {
    return document.stand.step == 4 ? kNextEntryPrompt : nullptr;
}
bool canSaveStandTable(const StandDocument& document) { return document.history.lastTable >= 0; }

namespace {

CommandOutcome initializeWith(StandDocument& document, const ImportedStand* imported) {
    const int32_t before = document.history.lastTable;
    Snapshot snapshot;
    const bool firstStand = before == -1;
    if (firstStand) {
        // An empty history asks nothing, but the stand must still come back:
        // a failed load leaves the last inputs behind, and the next
        // Initialize would take them for a stand to save.
        takeSnapshot(document, snapshot);
    } else if (!writeSnapshot(document, snapshot)) {
        return CommandOutcome::NotRun;
    }

    const auto failed = [&] {
        if (snapshot.taken || !firstStand) return rollBack(document, snapshot);
        // Out of memory for the snapshot: an empty history is all there is.
        document.history.lastTable = -1;
        document.results.clear();
        document.refreshView();
        return CommandOutcome::RolledBack;
    };
    if (!runGuarded(Operation::Initialize, document, imported)) return failed();

    completeInitialize(document);
    if (!keepsASoundStand(Operation::Initialize, document)) return failed();
    document.modified = true;
    if (firstStand) {
        showFirstStand(document);
    } else {
        showLatestStep(document, before);
    }
    finishStep(document);
    return CommandOutcome::Succeeded;
}

}  // namespace

CommandOutcome initializeCommand(StandDocument& document) { return initializeWith(document, nullptr); }

CommandOutcome importStandCommand(StandDocument& document, const ImportedStand& stand) {
    return initializeWith(document, &stand);
}

CommandOutcome thinCommand(StandDocument& document) {
    if (!canThin(document)) return CommandOutcome::NotRun;
    return stepCommand(Operation::Thin, document);
}

CommandOutcome projectCommand(StandDocument& document) {
    if (!canProject(document)) return CommandOutcome::NotRun;
    return stepCommand(Operation::Project, document);
}

CommandOutcome nextStepCommand(StandDocument& document) {
    switch (document.stand.step) {
    case 1: return initializeCommand(document);
    case 2: return thinCommand(document);
    case 3: return projectCommand(document);
    // The next entry of a schedule: a thinning of the projected stand.
    case 4: return thinCommand(document);
    default: return CommandOutcome::NotRun;
    }
}

void saveStandTableCommand(StandDocument& document) {
    if (canSaveStandTable(document)) saveStandTable(document);
}

}  // namespace arbex
