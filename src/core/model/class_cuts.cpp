#include "core/model/class_cuts.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/forestry/real_conversion.h"
#include "core/forestry/species_table.h"
#include "core/text/lenient_number.h"
#include "core/text/printf_string.h"

namespace arbex {

namespace {

// One line of the Thinning dialog's list: a class the stand holds and the
// text of the trees per acre it keeps.
struct ClassLine {
    int species = 0;
    int dbhClass = 0;
    double held = 0.0;  // trees per acre when the list was made
    std::string shown;  // "%.2f"
};

// The lines as the dialog lists them: species 13 down to 1, within a
// species the classes upwards, the nonempty ones only.
std::vector<ClassLine> listedClasses(const StandState& s) {
    std::vector<ClassLine> lines;
    const int fromDbh = std::max(s.minDbh, 0);
    const int toDbh = std::min(s.maxDbh, kMaxDbhClass);
    for (int sp = kSpeciesCount; sp >= 1; --sp) {
        for (int d = fromDbh; d <= toDbh; ++d) {
            const double held = s.treesPerAcre[sp][d];
            if (held != 0.0) lines.push_back({sp, d, held, printfString("%.2f", held)});
        }
    }
    return lines;
}

// A species by its name; a number outside the table as such.
std::string speciesLabel(int species) {
    const std::string_view name = speciesName(species);
    return name.empty() ? "species " + std::to_string(species) : std::string(name);
}

Refusal classNotHeld(const ClassCut& cut) {
    return {RefusalReason::ClassNotHeld,
            printfString(
                "The manual thinning names %d in. %s, a class the stand does not hold.  Please thin again.",
                cut.dbhClass, speciesLabel(cut.species).c_str())};
}

Refusal treesLeftOutOfRange(const ClassCut& cut, double held) {
    return {
        RefusalReason::TreesLeftOutOfRange,
        printfString("The manual thinning keeps %.2f trees per acre of %d in. %s, which holds %.2f.  A class "
                     "keeps from 0 to the trees it holds.  Please thin again.",
                     cut.treesLeft, cut.dbhClass, speciesLabel(cut.species).c_str(), held)};
}

// The trees edit takes the number in single precision and writes it into
// the line "%.2f"; it refuses a number below 0 or above what the class held.
std::optional<Refusal> setLine(ClassLine& line, const ClassCut& cut) {
    const float trees = toSinglePrecision(cut.treesLeft);
    if (!std::isfinite(cut.treesLeft) || trees < 0.0f || trees > line.held)
        return treesLeftOutOfRange(cut, line.held);
    // No sign can be typed: a kept -0 is the 0 a person types.
    line.shown = printfString("%.2f", trees == 0.0f ? 0.0 : static_cast<double>(trees));
    return std::nullopt;
}

// The basal area the dialog shows under the list once a line has been
// typed: the trees each line shows below what its class holds are taken
// off, class by class in single precision.
double basalAreaAfter(const StandState& s, const std::vector<ClassLine>& lines) {
    double current = s.initialBasalArea;
    for (const ClassLine& line : lines) {
        const float trees = toSinglePrecision(readLeadingNumber(line.shown));
        if (!(trees < line.held)) continue;
        const int d = line.dbhClass;
        const float removed = toSinglePrecision(s.treesPerAcre[line.species][d] - trees);
        current -= d * d * s.basalAreaFactor * removed;
    }
    return current;
}

}  // namespace

StepOutcome<ManualCuts> manualCuts(const StandState& s, const std::vector<ClassCut>& cuts) {
    std::vector<ClassLine> lines = listedClasses(s);
    for (const ClassCut& cut : cuts) {
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const ClassLine& l) {
            return l.species == cut.species && l.dbhClass == cut.dbhClass;
        });
        if (line == lines.end()) return classNotHeld(cut);
        if (auto refusal = setLine(*line, cut)) return std::move(*refusal);
    }

    ManualCuts manual;
    // Until a line is typed the dialog shows the stand's own basal area.
    manual.basalAreaAfterCuts = cuts.empty() ? s.initialBasalArea : basalAreaAfter(s, lines);
    // OK hands on every line whose whole trees fall below what its class
    // held: a lowered class, and also an untouched one holding a fraction.
    for (const ClassLine& line : lines) {
        if (readLeadingInteger(line.shown) < line.held)
            manual.items.push_back({line.dbhClass, line.species, readLeadingNumber(line.shown)});
    }
    return manual;
}

}  // namespace arbex
