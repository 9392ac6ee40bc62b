#include "core/rules/accepted_initialize.h"

namespace arbex {

void acceptInitializeRequest(const InitializeRequest& r, const std::string& priorBasalAreaText,
                             InitializeDialogData& members) {
    if (r.topHeight) {
        members.merchLimitType = "h";
        members.topHeight = *r.topHeight;
    } else {
        members.topHeight = -1.0;
    }
    if (r.topDiameter) {
        members.merchLimitType = "d";
        members.topDiameter = *r.topDiameter;
    } else {
        members.topDiameter = -1.0;
    }
    members.stumpHeight = r.stumpHeight;
    if (r.bark) members.volumeType = *r.bark == BarkType::InsideBark ? "ib" : "ob";
    if (r.entry) members.tableInput = *r.entry == EntryType::AfterThinning ? 2 : 1;
    if (r.entry == EntryType::AfterThinning) {
        members.priorBasalAreaText = r.priorBasalArea ? priorBasalAreaText : "unknown";
        if (r.priorBasalArea) members.priorBasalArea = *r.priorBasalArea;
    }
    members.standAge = r.age;
    members.siteIndex = r.siteIndex.value_or(-1.0);
    members.dominantHeight = r.dominantHeight.value_or(-1.0);
}

bool& keptFlag(InitializeDialogData& members, RangeWarning warning) {
    switch (warning) {
    case RangeWarning::PriorBasalArea: return members.basalAreaDeclined;
    case RangeWarning::StandAge: return members.ageDeclined;
    case RangeWarning::SiteIndex: return members.siteIndexDeclined;
    case RangeWarning::DominantHeight:
    case RangeWarning::ResidualBasalArea: break;
    }
    return members.heightDeclined;
}

}  // namespace arbex
