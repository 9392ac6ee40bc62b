#include "core/steps/initialize_inputs.h"

#include "core/steps/initialize_stand.h"

namespace arbex {

void prefillFromLastInputs(const StandState& s, InitializeDialogData& d) {
    d.basalAreaDeclined = s.rangeWarningAccepted[0];
    d.ageDeclined = s.rangeWarningAccepted[1];
    d.siteIndexDeclined = s.rangeWarningAccepted[2];
    d.heightDeclined = s.rangeWarningAccepted[3];
    d.volumeType = s.lastBarkType;
    d.merchLimitType = s.lastLimitType;
    d.topDiameter = s.lastTopDiameter;
    d.tableInput = s.tableInputType;
    d.topHeight = s.lastTopHeight;
    d.stumpHeight = s.lastStumpHeight;
    d.priorBasalAreaText = s.lastBaBeforeText;
    d.priorBasalArea = s.lastBasalAreaBefore;
    d.standAge = s.lastAge;
    d.siteIndex = s.lastSiteIndex;
    d.dominantHeight = s.lastDominantHeight;
}

void takeDialogSettings(const InitializeDialogData& d, StandState& s) {
    s.rangeWarningAccepted[0] = d.basalAreaDeclined;
    s.rangeWarningAccepted[1] = d.ageDeclined;
    s.rangeWarningAccepted[2] = d.siteIndexDeclined;
    s.rangeWarningAccepted[3] = d.heightDeclined;
    s.barkType = s.lastBarkType = d.volumeType;
    s.limitType = s.lastLimitType = d.merchLimitType;
    if (s.limitType == "d") {
        s.topDiameter = s.lastTopDiameter = d.topDiameter;
    } else {
        s.topHeight = s.lastTopHeight = d.topHeight;
    }
    s.stumpHeight = s.lastStumpHeight = d.stumpHeight;
    s.basalAreaFactor = kBasalAreaFactor;
    s.initializedMark.assign(1, 'y');  // assigning the literal trips a false -Wrestrict in g++ 12
    s.standTrees = 0.0f;
    s.autoThinFromSpecies = 12;
    s.standVolume = 0.0;
    s.totalTreesRemoved = 0;
    s.volumeBeforeProjection = 0.0;
    s.projected = 0;
    s.totalVolumeRemoved = 0.0;
    s.projectedBasalArea = 0.0;
    s.standType = s.tableInputType = d.tableInput;
}

void resetStandAttributes(StandState& s) {
    s.standTrees = 0.0f;
    s.thinned = 0;
    s.standVolume = 0.0;
    s.autoThinFromSpecies = 12;
    s.volumeBeforeProjection = 0.0;
    s.reservedFlagA = 0;
    s.totalVolumeRemoved = 0.0;
    s.tableResume = 0;
    s.projectedBasalArea = 0.0;
    s.reservedFlagB = 0;
    s.dominantHeight = 0.0;
    s.totalTreesRemoved = 0;
    s.siteIndex = 0.0;
    s.projected = 0;
    s.standAge = 0.0;
}

void takeStandAttributes(const InitializeDialogData& d, StandState& s) {
    if (s.standType == 2) {
        s.thinned = 1;
        s.baBeforeThinningText = s.lastBaBeforeText = d.priorBasalAreaText;
        // An unknown basal area before thinning is 0 in the stand, whatever
        // the field held earlier, so that the stand table file says "unknown".
        const double before = d.priorBasalAreaText == "unknown" ? 0.0 : d.priorBasalArea;
        s.initialBasalArea = s.lastBasalAreaBefore = before;
    }
    s.standAge = s.lastAge = d.standAge;
    s.siteIndex = s.lastSiteIndex = d.siteIndex;
    if (s.siteIndex == -1.0) {
        s.dominantHeight = s.lastDominantHeight = d.dominantHeight;
        s.siteIndex = siteIndexFromHeight(s.dominantHeight, s.standAge);
    } else {
        s.dominantHeight = heightFromSiteIndex(s.siteIndex, s.standAge);
    }
}

}  // namespace arbex
