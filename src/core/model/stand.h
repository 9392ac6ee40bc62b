// The stand as a value a front end describes and reads: volume settings and
// attributes with types that say what they mean. Units: trees per acre,
// inches (DBH classes, top diameter), feet (heights, site index), years,
// square feet of basal area per acre.
#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "core/forestry/stand_state.h"

namespace arbex {

enum class BarkType { OutsideBark, InsideBark };
enum class MerchantabilityLimit { TopDiameter, TopHeight };
// Whether the stand table describes the stand before or after a thinning.
enum class EntryType { BeforeThinning, AfterThinning };
// Where the stand is in its simulation: each step allows the next one only.
enum class StandStep { New, Initialized, Thinned, Projected };

struct VolumeSettings {
    BarkType bark = BarkType::OutsideBark;
    MerchantabilityLimit limit = MerchantabilityLimit::TopDiameter;
    double topDiameter = 4.0;  // in., outside bark; with a top-diameter limit
    double topHeight = 0.0;    // ft; with a top-height limit
    double stumpHeight = 1.0;  // ft
};

// One cell of a stand table.
struct StandEntry {
    int species = 0;            // 1..13, see SpeciesTable::names
    int dbhClass = 0;           // 1..30 (in.)
    double treesPerAcre = 0.0;  // 0 or more
};

struct SiteIndex {
    double feet = 0.0;  // oak site index, height at base age 50
};
struct DominantHeight {
    double feet = 0.0;  // at the stand's age
};

// What Initialize needs to know of a stand.
struct StandDescription {
    std::vector<StandEntry> entries;
    VolumeSettings volume;
    EntryType entry = EntryType::BeforeThinning;
    // sq ft per acre before the thinning of a stand entered after thinning;
    // none when it is not known.
    std::optional<double> basalAreaBeforeThinning;
    double age = 0.0;  // years
    std::variant<SiteIndex, DominantHeight> site = SiteIndex{};
};

using TreeGrid = std::array<std::array<double, kDbhSlots>, kSpeciesSlots>;  // [species][class]

// The stand as the model holds it after a step.
struct Stand {
    StandStep step = StandStep::New;
    EntryType entry = EntryType::BeforeThinning;
    VolumeSettings volumeSettings;
    std::optional<double> basalAreaBeforeThinning;  // sq ft per acre; none when unknown
    double age = 0.0;                               // years
    double siteIndex = 0.0;                         // ft
    double dominantHeight = 0.0;                    // ft
    double basalArea = 0.0;                         // sq ft per acre, as the stand table's title
    double residualBasalArea = 0.0;                 // sq ft per acre after the thinning
    TreeGrid treesPerAcre{};                        // species 1..13, classes 0..30
    TreeGrid classVolume{};                         // cu ft per acre, by the same cells
};

// The stand of the model's record.
Stand standOf(const StandState& record);

// The record a description starts from: volume settings and attributes set,
// no trees yet.
StandState describedRecord(const StandDescription& description);

}  // namespace arbex
