#include "batch/stand_run.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <optional>
#include <variant>

#include "batch/stand_inputs.h"
#include "core/document/stand_document.h"
#include "core/files/session_file.h"
#include "core/files/stand_table_file.h"
#include "core/forestry/species_table.h"
#include "core/model/carry_on.h"
#include "core/model/next_steps.h"
#include "core/model/thin_to_stocking.h"
#include "core/steps/unattended_steps.h"
#include "core/text/lenient_number.h"

namespace arbex::batch {

namespace {

// A stand table file or session that cannot be opened is refused with its
// name and the system's reason; the model's own messages name no file.
bool sourceReadable(const BatchOptions& o, BatchTalk& talk) {
    const bool session = o.source == StandSource::Session;
    if (!session && o.source != StandSource::StandFile) return true;
    const std::string& path = session ? o.sessionFile : o.standFile;
    std::filebuf file;
    errno = 0;
    if (file.open(path, std::ios::in | std::ios::binary)) return true;
    const std::string reason = errno != 0 ? std::strerror(errno) : "it cannot be opened";
    return talk.refuse(
        std::string(session ? "Cannot read the session \"" : "Cannot read the stand table file \"") + path +
        "\": " + reason);
}

// Reads the session of --open; false, after its message, when it cannot be.
bool openSession(StandDocument& document, const BatchOptions& o, BatchTalk& talk) {
    const SessionReadResult read = readSessionFile(o.sessionFile, document);
    if (read.status == SessionReadStatus::WrongMarker) talk.message(kWrongVersionMessage);
    if (read.status == SessionReadStatus::Damaged) talk.message(read.message);
    return read.status == SessionReadStatus::Ok;
}

// What the run's first step starts from: a session read, or the stand table
// file's contents (or the message that refuses it).
struct Source {
    bool opened = true;
    std::optional<StandTableFileContents> file;
    std::string fileRefusal;
};

// Usage error when the steps asked for do not fit the stand they will meet;
// a source that cannot be read is refused by its own message instead.
void checkStepsFit(const StandDocument& document, const BatchOptions& o, const Source& source) {
    std::optional<StepMismatch> mismatch;
    if (o.source == StandSource::Session) {
        if (!source.opened) return;
        if (o.compares() && carriesOn(document.stand))
            throw UsageError(std::string(o.compareOption()) +
                             " compares first thinnings; the stand is projected already");
        mismatch = planMismatch(document.stand, plannedSteps(o, carriesOn(document.stand)));
    } else {
        if (o.source == StandSource::StandFile && !source.file) return;
        mismatch =
            planMismatch(expectedInitialize(o, source.file ? &*source.file : nullptr), plannedSteps(o));
    }
    if (!mismatch) return;
    if (mismatch->kind == Mismatch::ClassNotHeld) {
        throw UsageError(
            "--thin names a class the stand does not hold: " + std::to_string(mismatch->dbhClass) + " in. " +
            std::string(speciesName(mismatch->species)));
    }
    throw UsageError(mismatchMessage(*mismatch));
}

bool initialize(StandDocument& document, const BatchOptions& o, const Source& source,
                const ValuePlaces& places, BatchTalk& talk) {
    const StandTableFileContents* file = source.file ? &*source.file : nullptr;
    if (o.source == StandSource::StandFile) {
        if (!file) {
            talk.message(source.fileRefusal);
            return false;
        }
        if (const std::string notice = standTableNotice(*file); !notice.empty()) talk.message(notice);
    }
    const std::optional<InitializeDialogData> inputs = initializeInputs(o, file, places, talk);
    if (!inputs) return false;
    const UnattendedStep step = initializeUnattended(document, *inputs, file, o.biomass);
    talk.tell(step);
    return step.succeeded;
}

// A stocking target becomes the residual basal area whose thinning leaves
// the stand at it, said in a line and taken as a basal-area target is, in
// full so that nothing of it is rounded away.
std::optional<std::string> stockingTarget(const StandState& stand, const BatchOptions& o, BatchTalk& talk) {
    StockingTarget target = BLineTarget{};
    if (o.thinToStocking) target = readLeadingNumber(*o.thinToStocking);
    const StepOutcome<double> residual = residualBasalAreaForStocking(stand, target);
    if (const auto* refusal = std::get_if<Refusal>(&residual)) {
        talk.message(refusal->message);
        return std::nullopt;
    }
    const double basalArea = std::get<double>(residual);
    talk.message(stockingTargetLine(target, basalArea));
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), basalArea);
    return std::string(text.data(), written.ptr);
}

bool thin(StandDocument& document, const BatchOptions& o, const ValuePlaces& places, BatchTalk& talk) {
    // The inputs are read against the stand the thinning will take: a
    // projected stand as it carries on.
    const StandState stand = carriesOn(document.stand)
                                 ? carriedOnStand(document.stand, EntryType::BeforeThinning)
                                 : document.stand;
    std::optional<std::string> target;
    if (o.thinsToStocking()) {
        target = stockingTarget(stand, o, talk);
        if (!target) return false;
    }
    const std::optional<ThinningDialogData> inputs = thinningInputs(stand, o, target, places, talk);
    if (!inputs) return false;
    const UnattendedStep step = thinUnattended(document, *inputs, o.biomass);
    talk.tell(step);
    return step.succeeded;
}

bool project(StandDocument& document, const BatchOptions& o, const ValuePlaces& places, BatchTalk& talk) {
    const std::optional<int> years = projectionYears(o, places, talk);
    if (!years) return false;
    const UnattendedStep step = projectUnattended(document, *years, o.biomass);
    talk.tell(step);
    return step.succeeded;
}

// The steps after the stand's source; false when one of them was refused.
bool runSteps(StandDocument& document, const BatchOptions& o, const Source& source, const ValuePlaces& places,
              BatchTalk& talk, std::ostream& errors) {
    if (o.source != StandSource::Session && !initialize(document, o, source, places, talk)) return false;
    // A session projected already goes on with the steps in the order given.
    const bool projected = o.source == StandSource::Session && carriesOn(document.stand) && !o.compares();
    if (!projected) {
        if (o.thins() && !thin(document, o, places, talk)) return false;
        // A comparison projects each scenario from the stand, never the stand itself.
        if (o.projectYears && !o.compares() && !project(document, o, places, talk)) return false;
    }
    for (const ScheduleStep& step : projected ? o.stepsInOrder : o.laterSteps) {
        const BatchOptions stepOptions = optionsOfStep(o, step);
        const bool ran = step.thins() ? thin(document, stepOptions, places, talk)
                                      : project(document, stepOptions, places, talk);
        if (!ran) return false;
    }
    if (o.saveStand) {
        if (const auto failure = writeStandTableFile(*o.saveStand, document.stand)) {
            talk.message(failure->message);
            return false;
        }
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

Source readSource(StandDocument& document, const BatchOptions& o, BatchTalk& talk) {
    Source source;
    if (o.source == StandSource::Session) source.opened = openSession(document, o, talk);
    if (o.source == StandSource::StandFile) {
        auto read = readStandTableFile(o.standFile);
        if (auto* contents = std::get_if<StandTableFileContents>(&read)) {
            source.file = std::move(*contents);
        } else {
            source.fileRefusal = std::get<std::string>(read);
        }
    }
    return source;
}

}  // namespace

bool runStand(StandDocument& document, const BatchOptions& options, const ValuePlaces& places,
              BatchTalk& talk, std::ostream& errors) {
    // A session is read first, silently unless it cannot be: the steps it
    // can take are written in it. A stand table file is read here and
    // taken into the stand by Initialize once the steps are known to fit.
    if (!sourceReadable(options, talk)) return false;
    const Source source = readSource(document, options, talk);
    checkStepsFit(document, options, source);
    return source.opened && runSteps(document, options, source, places, talk, errors);
}

}  // namespace arbex::batch
