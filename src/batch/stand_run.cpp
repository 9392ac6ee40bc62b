#include "batch/stand_run.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <optional>

#include "batch/step_check.h"
#include "core/document/stand_document.h"
#include "core/files/session_file.h"
#include "core/files/stand_table_file.h"
#include "core/model/thin_to_stocking.h"
#include "core/steps/model_commands.h"
#include "core/text/lenient_number.h"

namespace arbex::batch {

namespace {

bool succeeded(CommandOutcome outcome) { return outcome == CommandOutcome::Succeeded; }

// A stand table file or session that cannot be opened is refused with its
// name and the system's reason; the dialogs' own messages name no file.
bool sourceReadable(const BatchOptions& o, BatchPrompts& prompts) {
    const bool session = o.source == StandSource::Session;
    if (!session && o.source != StandSource::StandFile) return true;
    const std::string& path = session ? o.sessionFile : o.standFile;
    std::filebuf file;
    errno = 0;
    if (file.open(path, std::ios::in | std::ios::binary)) return true;
    const std::string reason = errno != 0 ? std::strerror(errno) : "it cannot be opened";
    return prompts.refuse(
        std::string(session ? "Cannot read the session \"" : "Cannot read the stand table file \"") + path +
        "\": " + reason);
}

// Reads the session of --open; false, after its message, when it cannot be.
bool openSession(StandDocument& document, const BatchOptions& o, BatchPrompts& prompts) {
    const SessionReadResult read = readSessionFile(o.sessionFile, document);
    if (read.status == SessionReadStatus::WrongMarker) prompts.showMessage(kWrongVersionMessage);
    if (read.status == SessionReadStatus::Damaged) prompts.showMessage(read.message);
    return read.status == SessionReadStatus::Ok;
}

// A stocking target becomes the residual basal area whose thinning leaves
// the stand at it, said in a line and typed into the Thinning dialog as a
// basal-area target is, in full so that nothing of it is rounded away.
bool takeStockingTarget(const StandDocument& document, const BatchOptions& o, BatchPrompts& prompts) {
    StockingTarget target = BLineTarget{};
    if (o.thinToStocking) target = readLeadingNumber(*o.thinToStocking);
    const StepOutcome<double> residual = residualBasalAreaForStocking(document.stand, target);
    if (const auto* refusal = std::get_if<Refusal>(&residual)) {
        prompts.showMessage(refusal->message);
        return false;
    }
    const double basalArea = std::get<double>(residual);
    prompts.showMessage(stockingTargetLine(target, basalArea));
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), basalArea);
    prompts.setThinTarget(std::string(text.data(), written.ptr));
    return true;
}

// The steps after the stand's source; false when one of them was refused.
bool runSteps(StandDocument& document, const BatchOptions& o, BatchPrompts& prompts, std::ostream& errors) {
    if (o.source != StandSource::Session) {
        if (o.source == StandSource::StandFile) prompts.openFiles.push_back(o.standFile);
        if (!succeeded(initializeCommand(document))) return false;
    }
    if (o.thinsToStocking() && !takeStockingTarget(document, o, prompts)) return false;
    if (o.thins() && !succeeded(thinCommand(document))) return false;
    // A comparison projects each scenario on its own copy, never the stand itself.
    if (o.projectYears && !o.compares() && !succeeded(projectCommand(document))) return false;
    if (o.saveStand) {
        const int before = prompts.messageCount();
        prompts.saveFiles.push_back(*o.saveStand);
        if (!saveStandTable(document) || prompts.messageCount() != before) return false;
    }
    if (o.saveSession) {
        std::string why;
        if (!writeSessionFile(*o.saveSession, document, false, &why)) {
            errors << "arbex-batch: the session cannot be written to " << *o.saveSession << ": " << why
                   << '\n';
            return false;
        }
    }
    return true;
}

// The stand the steps will meet; nothing when its source cannot be read,
// which is refused with its own message.
std::optional<ExpectedStand> expectedStand(const StandDocument& document, const BatchOptions& o,
                                           bool opened) {
    if (o.source != StandSource::Session) return expectInitializedStand(o);
    if (!opened) return std::nullopt;
    return expectOpenedStand(document);
}

}  // namespace

bool runStand(StandDocument& document, const BatchOptions& options, BatchPrompts& prompts,
              std::ostream& errors) {
    // A session is read first, silently unless it cannot be: the steps it
    // can take are written in it. A stand table file is only looked at
    // here; Initialize loads it once the steps are known to fit.
    if (!sourceReadable(options, prompts)) return false;
    const bool opened = options.source != StandSource::Session || openSession(document, options, prompts);
    const std::optional<ExpectedStand> expected = expectedStand(document, options, opened);
    if (expected) checkStepsFit(*expected, options);
    return opened && runSteps(document, options, prompts, errors);
}

}  // namespace arbex::batch
