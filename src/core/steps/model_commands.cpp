#include "core/steps/model_commands.h"

#include <exception>

#include "core/files/app_data_folder.h"
#include "core/steps/initialize_stand.h"
#include "core/text/printf_string.h"
#include "core/steps/project_stand.h"
#include "core/document/stand_document.h"
#include "core/files/stand_table_file.h"
#include "core/steps/thin_stand.h"
#include "core/files/session_file.h"

namespace arbex {

namespace {

enum class Operation { Initialize, Thin, Project };

bool runOperation(Operation op, StandDocument& document) {
    switch (op) {
        case Operation::Initialize: return initializeStand(document);
        case Operation::Thin: return thinStand(document);
        case Operation::Project: return projectStand(document);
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
bool runGuarded(Operation op, StandDocument& document) {
    try {
        return runOperation(op, document);
    } catch (const std::exception&) {
    } catch (...) {
    }
    document.prompts().showMessage(errorMessage(op));
    return false;
}

// What one command knows about its snapshot while it runs.
struct Snapshot {
    bool taken = false;
    bool modified = false;
};

// False when the user chose Cancel after the snapshot could not be written.
bool writeSnapshot(StandDocument& document, Snapshot& snapshot) {
    snapshot.modified = document.modified;
    const std::string path = snapshotPath(document);
    snapshot.taken = !path.empty() && writeSessionFile(path, document, true);
    if (snapshot.taken) return true;
    return document.prompts().askOkCancel(kSnapshotWriteQuestion);
}

CommandOutcome rollBack(StandDocument& document, const Snapshot& snapshot) {
    // Without a snapshot of this command, an older file would put another
    // stand into this document; nothing is read then.
    if (!snapshot.taken) {
        document.prompts().showMessage(kRollbackFailedMessage);
        document.refreshView();
        return CommandOutcome::RollbackFailed;
    }
    const SessionReadResult read = readSessionFile(snapshotPath(document), document);
    if (read.status == SessionReadStatus::WrongMarker) {
        document.prompts().showMessage(kWrongVersionMessage);
        return CommandOutcome::CloseDocument;
    }
    if (read.status != SessionReadStatus::Ok) {
        document.prompts().showMessage(kRollbackFailedMessage);
        document.refreshView();
        return CommandOutcome::RollbackFailed;
    }
    document.modified = snapshot.modified;
    document.refreshView();
    return CommandOutcome::RolledBack;
}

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

CommandOutcome stepCommand(Operation op, StandDocument& document) {
    const int32_t before = document.history.lastTable;
    Snapshot snapshot;
    if (!writeSnapshot(document, snapshot)) return CommandOutcome::NotRun;
    if (!runGuarded(op, document)) return rollBack(document, snapshot);
    document.modified = true;
    document.stand.step = op == Operation::Thin ? 3 : 4;
    showLatestStep(document, before);
    finishStep(document);
    return CommandOutcome::Succeeded;
}

}  // namespace

std::string snapshotPath(const StandDocument& document) {
    const AppDataFolder* folder = document.appDataFolder();
    if (folder == nullptr) return {};
    const std::string path = folder->path();
    if (path == kAppDataFolderError) return {};
    return path + kSnapshotFileName;
}

bool canThin(const StandDocument& document) { return document.stand.step == 2; }
bool canProject(const StandDocument& document) { return document.stand.step == 3; }
bool canSaveStandTable(const StandDocument& document) { return document.history.lastTable >= 0; }

CommandOutcome initializeCommand(StandDocument& document) {
    const int32_t before = document.history.lastTable;
    Snapshot snapshot;
    const bool firstStand = before == -1;
    if (!firstStand && !writeSnapshot(document, snapshot)) return CommandOutcome::NotRun;

    if (!runGuarded(Operation::Initialize, document)) {
        if (!firstStand) return rollBack(document, snapshot);
        // Nothing to return to but an empty history.
        document.history.lastTable = -1;
        document.refreshView();
        return CommandOutcome::RolledBack;
    }

    StandState& s = document.stand;
    if (s.thinned == 1) {
        s.step = 3;
        document.history.latest().footnote +=
            "\r\n" + printfString("Stand volume (cubic feet per acre): %.2f\r\n\r\n", s.standVolume) +
            "-------------------";
    } else {
        s.step = 2;
    }
    document.modified = true;
    if (firstStand) {
        VisibleRange& range = document.firstView().visibleRange();
        range.firstShownTable = range.stepFirstTable = 0;
    } else {
        showLatestStep(document, before);
    }
    finishStep(document);
    return CommandOutcome::Succeeded;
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
        default: return CommandOutcome::NotRun;
    }
}

void saveStandTableCommand(StandDocument& document) {
    if (canSaveStandTable(document)) saveStandTable(document);
}

}  // namespace arbex
