// The model commands: Initialize (also on an imported stand), Thin,
// Project, Next Step and Save Stand Table. Each model command runs its operation inside a snapshot of the
// whole document, taken in memory before and read back when the operation
// fails, so a failed step leaves the document as it was.
#pragma once

#include <cstdint>

namespace arbex {

class StandDocument;
struct ImportedStand;

inline constexpr const char* kSnapshotWriteQuestion =
    "Could not save the current conditions.  If the result is unattainable, this view's data "
    "might be lost.\n\nPress OK to continue.\nPress Cancel to abort.";
inline constexpr const char* kRollbackFailedMessage =
    "Could not return to previous conditions. The Data in this view may now be unreliable.";
inline constexpr const char* kInitializeErrorMessage =
    "There was an error, unable to initialize. Returning to previous conditions.";
inline constexpr const char* kThinErrorMessage =
    "There was an error, unable to perform thinning. Returning to previous conditions.";
inline constexpr const char* kProjectErrorMessage =
    "There was an error, unable to perform projection. Returning to previous conditions.";

// What the status bar says a projected stand can do next.
inline constexpr const char* kNextEntryPrompt =
    "The stand is projected: Thin it (Ctrl+G) or Project it again for its next entry";

enum class CommandOutcome {
    Succeeded,       // the operation ran; step, modified flag and view range are set
    NotRun,          // not enabled in this step, or Cancel at the snapshot question
    RolledBack,      // the operation failed or was cancelled; the document is as before
    RollbackFailed,  // the operation failed, and no snapshot was taken or memory ran out reading it
};

// What every way of taking a step does after it, in a person's command and
// in an unattended run alike. After Initialize: the step the stand is at
// (a stand entered after thinning is at the projection) and, for a thinned
// stand, the volume closing its footnote.
void completeInitialize(StandDocument& document);
// The view shows the new step's tables: from the first table of a first
// stand, or from the first table after `before` (the last table before the step).
void showFirstStand(StandDocument& document);
void showLatestStep(StandDocument& document, int32_t before);
// Lays out the view and scrolls to the latest tables.
void finishStep(StandDocument& document);

bool canThin(const StandDocument& document);
bool canProject(const StandDocument& document);
// A comparison thins the initialized stand that has not been thinned.
bool canCompareThinnings(const StandDocument& document);
bool canSaveStandTable(const StandDocument& document);
// The prompt for the next step of a projected stand; none at other steps.
const char* nextStepPrompt(const StandDocument& document);

CommandOutcome initializeCommand(StandDocument& document);
// Initialize with the Initialize dialog opened on a stand of an inventory
// database, as on a loaded stand table file.
CommandOutcome importStandCommand(StandDocument& document, const ImportedStand& stand);
CommandOutcome thinCommand(StandDocument& document);
CommandOutcome projectCommand(StandDocument& document);
// Runs Initialize in step 1, Thin in step 2, Project in step 3, and Thin
// again in step 4: the next entry of a schedule.
CommandOutcome nextStepCommand(StandDocument& document);
// Writes the current stand to a stand table file the user chooses.
void saveStandTableCommand(StandDocument& document);

}  // namespace arbex
