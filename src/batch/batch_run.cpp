#include "batch/batch_run.h"

#include <cstdlib>
#include <memory>

#include "batch/batch_options.h"
#include "batch/batch_prompts.h"
#include "core/files/app_data_folder.h"
#include "core/document/stand_document.h"
#include "core/files/stand_table_file.h"
#include "core/steps/model_commands.h"
#include "core/files/session_file.h"
#include "core/view/output_text.h"

namespace arbex::batch {

namespace {

constexpr int kSucceeded = 0;
constexpr int kRefused = 1;
constexpr int kUsage = 2;

int usageError(std::ostream& errors, const std::string& why) {
    errors << "arbex-batch: " << why << "\n\n" << usageText();
    return kUsage;
}

// A step the stand cannot take is an argument that cannot be understood.
void checkThinnable(const StandDocument& document, const BatchOptions& o) {
    if (!canThin(document)) {
        throw UsageError(document.stand.thinned == 1 ? "the stand is already thinned and cannot be thinned again"
                                                     : "the stand cannot be thinned in its step");
    }
    for (const auto& item : o.manualThin) {
        if (document.stand.treesPerAcre[item.species][item.dbhClass] == 0.0) {
            throw UsageError("--thin names a class the stand does not hold: " + std::to_string(item.dbhClass) +
                             " in. " + std::string(speciesName(item.species)));
        }
    }
}

void checkProjectable(const StandDocument& document) {
    if (!canProject(document)) {
        throw UsageError(document.stand.step == 4 ? "the stand has been projected already"
                                                  : "the stand must be thinned before it is projected");
    }
}

bool succeeded(CommandOutcome outcome) { return outcome == CommandOutcome::Succeeded; }

// The steps; false when one of them was refused.
bool runSteps(StandDocument& document, const BatchOptions& o, BatchPrompts& prompts, std::ostream& errors) {
    if (o.source == StandSource::Session) {
        const SessionReadResult read = readSessionFile(o.sessionFile, document);
        if (read.status == SessionReadStatus::WrongMarker) prompts.showMessage(kWrongVersionMessage);
        if (read.status == SessionReadStatus::Damaged) prompts.showMessage(read.message);
        if (read.status != SessionReadStatus::Ok) return false;
    } else {
        if (o.source == StandSource::StandFile) prompts.openFiles.push_back(o.standFile);
        if (!succeeded(initializeCommand(document))) return false;
    }
    if (o.thins()) {
        checkThinnable(document, o);
        if (!succeeded(thinCommand(document))) return false;
    }
    if (o.projectYears) {
        checkProjectable(document);
        if (!succeeded(projectCommand(document))) return false;
    }
    if (o.saveStand) {
        const int before = prompts.messageCount();
        prompts.saveFiles.push_back(*o.saveStand);
        if (!saveStandTable(document) || prompts.messageCount() != before) return false;
    }
    if (o.saveSession) {
        std::string why;
        if (!writeSessionFile(*o.saveSession, document, false, &why)) {
            errors << "arbex-batch: the session cannot be written to " << *o.saveSession << ": " << why << '\n';
            return false;
        }
    }
    return true;
}

}  // namespace

std::string userDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') return dataHome;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share";
    return {};
}

int runBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
    BatchOptions options;
    try {
        options = parseOptions(arguments);
    } catch (const UsageError& error) {
        return usageError(errors, error.what());
    }
    if (options.help) {
        out << usageText();
        return kSucceeded;
    }

    BatchPrompts prompts(options, errors);
    auto document = std::make_unique<StandDocument>(prompts);
    HeadlessView view;
    view.allTables = true;
    view.biomass = options.biomass;
    document->setFirstView(&view);
    const AppDataFolder folder(userDataFolder());
    document->setAppDataFolder(&folder);

    bool allSucceeded = false;
    try {
        allSucceeded = runSteps(*document, options, prompts, errors);
    } catch (const UsageError& error) {
        return usageError(errors, error.what());
    }
    out << wholeOutputText(document->history, 0);
    return allSucceeded ? kSucceeded : kRefused;
}

}  // namespace arbex::batch
