#include "batch/inventory_options.h"

#include "batch/inventory_values.h"

#include <array>

namespace arbex::batch {

namespace {

using C = InventoryColumn;
using Field = std::optional<std::string> BatchOptions::*;

// The option each settings column overrides, and the one it replaces: the
// dialog takes a top diameter or a top height, a site index or a dominant
// height, so the stand's choice of one drops the command line's other.
struct Override {
    C column;
    Field field;
    Field alternative;
};

constexpr Override kOverrides[] = {
    {C::Volume, &BatchOptions::volume, nullptr},
    {C::TopDiameter, &BatchOptions::topDiameter, &BatchOptions::topHeight},
    {C::TopHeight, &BatchOptions::topHeight, &BatchOptions::topDiameter},
    {C::Stump, &BatchOptions::stump, nullptr},
    {C::Age, &BatchOptions::age, nullptr},
    {C::SiteIndex, &BatchOptions::siteIndex, &BatchOptions::dominantHeight},
    {C::DominantHeight, &BatchOptions::dominantHeight, &BatchOptions::siteIndex},
    {C::ThinTo, &BatchOptions::thinTo, nullptr},
    {C::Project, &BatchOptions::projectYears, nullptr},
};

const std::optional<std::string>& setting(const InventoryStand& stand, C column) {
    return stand.settings[static_cast<std::size_t>(column)];
}

void overrideThinned(BatchOptions& o, const InventoryStand& stand) {
    if (const auto& thinned = setting(stand, C::Thinned)) {
        o.thinned = *thinned == kThinnedYes;
        // The basal area before thinning belongs to a stand entered after thinning.
        if (!o.thinned) o.priorBasalArea.reset();
    }
    if (const auto& prior = setting(stand, C::PriorBa)) {
        if (*prior == kUnknownPriorBasalArea) {
            o.priorBasalArea.reset();
        } else {
            o.priorBasalArea = *prior;
        }
    }
}

// One thinning target per stand: a thin_to or thin_to_stocking column
// replaces every target of the command line.
void overrideThinningTarget(BatchOptions& o, const InventoryStand& stand) {
    if (setting(stand, C::ThinTo)) {
        o.thinToStocking.reset();
        o.thinToBLine = false;
    }
    if (const auto& stocking = setting(stand, C::ThinToStocking)) {
        if (!setting(stand, C::ThinTo)) o.thinTo.reset();
        o.thinToBLine = *stocking == kBLineTarget;
        if (o.thinToBLine) {
            o.thinToStocking.reset();
        } else {
            o.thinToStocking = *stocking;
        }
    }
}

// The columns and options of the dialog fields, in the order of ValueField.
struct FieldSource {
    C column;
    Field option;
    const char* name;
};

constexpr std::array<FieldSource, kValueFieldCount> kFieldSources{{
    {C::TopDiameter, &BatchOptions::topDiameter, "--top-diameter"},
    {C::TopHeight, &BatchOptions::topHeight, "--top-height"},
    {C::Stump, &BatchOptions::stump, "--stump"},
    {C::PriorBa, &BatchOptions::priorBasalArea, "--prior-ba"},
    {C::Age, &BatchOptions::age, "--age"},
    {C::SiteIndex, &BatchOptions::siteIndex, "--site-index"},
    {C::DominantHeight, &BatchOptions::dominantHeight, "--dominant-height"},
    {C::ThinTo, &BatchOptions::thinTo, "--thin-to"},
    {C::Project, &BatchOptions::projectYears, "--project"},
}};

}  // namespace

ValuePlaces valuePlaces(const BatchOptions& commandLine, const InventoryStand& stand) {
    ValuePlaces places;
    for (std::size_t f = 0; f < kValueFieldCount; ++f) {
        const FieldSource& source = kFieldSources[f];
        const auto column = static_cast<std::size_t>(source.column);
        if (stand.settings[column] && !stand.settingPlaces[column].empty()) {
            places[f] = stand.settingPlaces[column];
        } else if (stand.settings[column]) {
            places[f] = "line " + std::to_string(stand.settingLines[column]) + ", column " +
                        std::string(columnName(source.column));
        } else if (const auto& option = commandLine.*source.option) {
            places[f] = std::string(source.name) + " \"" + *option + "\"";
        }
    }
    return places;
}

BatchOptions standOptions(const BatchOptions& commandLine, const InventoryStand& stand) {
    BatchOptions o = commandLine;
    o.source = StandSource::Entries;
    o.entries = stand.entries;
    for (const auto& over : kOverrides) {
        const auto& value = setting(stand, over.column);
        if (!value) continue;
        o.*over.field = *value;
        if (over.alternative != nullptr) (o.*over.alternative).reset();
    }
    overrideThinned(o, stand);
    overrideThinningTarget(o, stand);
    checkStandCombinations(o);
    return o;
}

}  // namespace arbex::batch
