// The checks of the Initialize dialog's OK button, in the order a person
// meets them; the first one that fails keeps the dialog open.
#include "core/document/prompt_port.h"
#include "core/rules/initial_dialog_rules.h"
#include "core/text/lenient_number.h"
#include "core/text/printf_string.h"
#include "core/text/stand_entry_line.h"

namespace arbex {

namespace {

using C = InitialControl;

InitialOutcome refuse(std::string message, C focus, bool selectAll = true) {
    return {std::move(message), focus, selectAll, false};
}

// A value outside the range the growth model was fitted on is questioned,
// not refused; No accepts it and is remembered for the field. Returns
// whether the check goes on.
bool acceptOutOfRange(PromptPort& prompts, bool& declined, const std::string& question) {
    if (declined) return true;
    declined = !prompts.askYesNo(question);
    return declined;
}

InitialOutcome reenter(C field) { return {{}, field, true, false}; }

// The whole part of a positive value, kept inside the int range.
int wholePart(double value) { return value >= 2147483647.0 ? 2147483647 : static_cast<int>(value); }

}  // namespace

InitialOutcome InitialDialogRules::ok(PromptPort& prompts) {
    if (isChecked(C::StandTableFile)) {
        members_.tableInput = 3;
        return {{}, {}, false, true};
    }
    for (auto check : {&InitialDialogRules::checkEntries, &InitialDialogRules::checkMerchLimit,
                       &InitialDialogRules::checkStumpAndVolume}) {
        InitialOutcome outcome = (this->*check)();
        if (!outcome.message.empty() || outcome.focus) return outcome;
    }
    InitialOutcome outcome = checkTableInput(prompts);
    if (!outcome.message.empty() || outcome.focus) return outcome;
    return checkSiteAndAge(prompts);
}

InitialOutcome InitialDialogRules::checkEntries() {
    if (!isEnabled(C::EntryList)) return {};
    members_.entries.clear();
    for (const auto& line : lines_) members_.entries += line + "|";
    members_.entryCount = static_cast<int32_t>(lines_.size());
    if (lines_.empty()) return refuse("Please create at least one stand table entry.", C::EntryDbh, false);

    // Lines that came in with the previous stand or a stand table file may
    // name no known species or class; the model would store them nowhere.
    double trees = 0.0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const StandEntryLine entry = *readStandEntryLine(lines_[i], EntryReading::Lenient);
        if (!entry.usable()) {
            selected_.assign(lines_.size(), false);
            selected_[i] = true;
            return refuse("The stand table entry \"" + lines_[i] +
                              "\" cannot be used.  An entry needs trees per acre above 0, one of the "
                              "listed species and a DBH class from 1 to 30.  Please remove it.",
                          C::EntryList, false);
        }
        trees += entry.dialogTrees();
    }
    if (shownTotal(trees) < 30.0 || shownTotal(trees) > 1800.0)
        return refuse("The total Trees per acre must be in the range of 30 to 1800", C::EntryTrees);
    return {};
}

InitialOutcome InitialDialogRules::checkMerchLimit() {
    const std::string& heightText = text(C::TopHeight);
    if (!heightText.empty()) {
        members_.merchLimitType = "h";
        members_.topHeight = readLeadingNumber(heightText);
        if (!(members_.topHeight > 0.0))
            return refuse("Please enter a real number greater than 0", C::TopHeight);
    } else {
        members_.topHeight = -1.0;
    }
    const std::string& diameterText = text(C::TopDiameter);
    if (!diameterText.empty()) {
        members_.merchLimitType = "d";
        members_.topDiameter = readLeadingNumber(diameterText);
        if (members_.topDiameter < 0.0)
            return refuse("Please enter a real number greater than or equal to 0", C::TopDiameter);
    } else {
        members_.topDiameter = -1.0;
    }
    if (heightText.empty() && diameterText.empty())
        return refuse("Please enter either Top Diameter or Top Height", C::TopDiameter);
    if (!heightText.empty() && !diameterText.empty())
        return refuse("Please enter only one of Top Diameter or Top Height", C::TopDiameter);
    return {};
}

InitialOutcome InitialDialogRules::checkStumpAndVolume() {
    members_.stumpHeight = readLeadingNumber(text(C::StumpHeight));
    if (!text(C::TopHeight).empty() && members_.stumpHeight > members_.topHeight) {
        const std::string message = printfString(
            "Please enter a real number greater than or equal to 0\n and less than or equal to %d",
            wholePart(members_.topHeight));
        return refuse(message, C::StumpHeight);
    }
    if (members_.stumpHeight < 0.0)
        return refuse("Please enter a real number greater than or equal to 0", C::StumpHeight);
    if (isChecked(C::InsideBark)) {
        members_.volumeType = "ib";
    } else if (isChecked(C::OutsideBark)) {
        members_.volumeType = "ob";
    } else {
        return {"Please select a Cubic Foot Volume type", {}, false, false};
    }
    return {};
}

InitialOutcome InitialDialogRules::checkTableInput(PromptPort& prompts) {
    if (isChecked(C::UnthinnedStand)) {
        members_.tableInput = 1;
        return {};
    }
    if (!isChecked(C::ThinnedStand)) return {"Please select a Table input type", {}, false, false};
    members_.tableInput = 2;
    const std::string& priorText = text(C::PriorBasalArea);
    if (priorText.empty()) {
        members_.priorBasalAreaText = "unknown";
        return {};
    }
    members_.priorBasalArea = readLeadingNumber(priorText);
    members_.priorBasalAreaText = priorText;
    const double prior = members_.priorBasalArea;
    if (prior <= 0.0) return refuse("Please enter a real number from 83 to 193", C::PriorBasalArea);
    if ((prior < 83.0 || prior > 193.0) &&
        !acceptOutOfRange(prompts, members_.basalAreaDeclined,
                          "This model was based on initial basal areas of 83 to 193 square feet.\n\nDo you "
                          "wish to reenter?")) {
        return reenter(C::PriorBasalArea);
    }
    return {};
}

InitialOutcome InitialDialogRules::checkSiteAndAge(PromptPort& prompts) {
    members_.standAge = readLeadingNumber(text(C::StandAge));
    if (members_.standAge <= 0.0) return refuse("Please enter a real number from 19 to 58", C::StandAge);
    if ((members_.standAge < 19.0 || members_.standAge > 58.0) &&
        !acceptOutOfRange(
            prompts, members_.ageDeclined,
            "This model was based on stands of ages 19 to 58 years.\n\nDo you wish to reenter?")) {
        return reenter(C::StandAge);
    }
    const bool siteGiven = !text(C::SiteIndex).empty();
    members_.siteIndex = siteGiven ? readLeadingNumber(text(C::SiteIndex)) : -1.0;
    if (siteGiven) {
        if (members_.siteIndex <= 0.0)
            return refuse("Please enter a real number from 62 to 96", C::SiteIndex);
        if ((members_.siteIndex < 62.0 || members_.siteIndex > 96.0) &&
            !acceptOutOfRange(
                prompts, members_.siteIndexDeclined,
                "This model was based on stands of site index 62 to 96.\n\nDo you wish to reenter?")) {
            return reenter(C::SiteIndex);
        }
    }
    const bool heightGiven = !text(C::DominantHeight).empty();
    members_.dominantHeight = heightGiven ? readLeadingNumber(text(C::DominantHeight)) : -1.0;
    if (heightGiven) {
        if (members_.dominantHeight <= 0.0)
            return refuse("Please enter a real number from 45 to 93", C::DominantHeight);
        if ((members_.dominantHeight < 45.0 || members_.dominantHeight > 93.0) &&
            !acceptOutOfRange(
                prompts, members_.heightDeclined,
                "This model was based on stands of height 45 to 93.\n\nDo you wish to reenter?")) {
            return reenter(C::DominantHeight);
        }
    }
    if (!siteGiven && !heightGiven)
        return refuse("Please enter either Dominant Codominat or Oak Site Index", C::DominantHeight);
    if (siteGiven && heightGiven)
        return refuse("Please enter only one of Dominant Codominat or Oak Site Index", C::DominantHeight);
    return {{}, {}, false, true};
}

}  // namespace arbex
