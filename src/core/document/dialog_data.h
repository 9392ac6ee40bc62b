// What each of the three input dialogs hands over to its model operation.
// The operation fills the members before the dialog runs (pre-fill) and
// reads them back after OK.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace arbex {

struct StandState;

// Members of the Initialize dialog. Value-initialized: numbers 0, texts
// empty, flags false; Initialize then fills them from the previous stand.
struct InitializeDialogData {
    const StandState* stand = nullptr;  // the dialog lists stand->entryList when it opens
    bool basalAreaDeclined = false;     // No to the prior-basal-area range question
    bool ageDeclined = false;
    bool siteIndexDeclined = false;
    bool heightDeclined = false;
    std::string entries;  // "%.2f %s %d in." lines, each followed by "|"
    int32_t entryCount = 0;
    int32_t tableInput = 0;          // 1 unthinned, 2 thinned, 3 existing file
    double topHeight = 0.0;          // ft; -1 when not given
    double topDiameter = 0.0;        // in.; -1 when not given
    double stumpHeight = 0.0;        // ft
    double priorBasalArea = 0.0;     // sq ft per acre before thinning
    double standAge = 0.0;           // years
    double siteIndex = 0.0;          // ft; -1 when not given
    double dominantHeight = 0.0;     // ft; -1 when not given
    std::string merchLimitType;      // "h" or "d"
    std::string volumeType;          // "ib" or "ob"
    std::string priorBasalAreaText;  // the field's text, or "unknown"
    // A stand table file has just been loaded into the members: the age and
    // site index edits show its values instead of 30 and 90.
    bool ageAndSiteFromFile = false;
};

// Members of the Thinning dialog.
struct ThinningDialogData {
    const StandState* stand = nullptr;  // the stand being thinned (read only)
    double targetBasalArea = 0.0;       // sq ft per acre, automatic thinning
    bool automatic = false;
    std::string manualItems;  // "%d in. %s  TREES/ACRE: %.2f" items, each followed by "|"
    int32_t manualItemCount = 0;
    std::vector<double> originalTrees;  // trees per acre of list line i when the dialog opened
    double currentBasalArea = 0.0;      // sq ft per acre after the manual changes
    bool reenterDeclined = false;
};

// Members of the Project dialog.
struct ProjectionDialogData {
    int32_t projectionPeriod = 0;  // years, 1..10 after OK
};

}  // namespace arbex
