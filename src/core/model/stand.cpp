#include "core/model/stand.h"

#include <algorithm>

#include "core/model/site_curves.h"
#include "core/text/printf_string.h"

namespace arbex {

namespace {

StandStep stepOf(int32_t step) {
    switch (step) {
    case 2: return StandStep::Initialized;
    case 3: return StandStep::Thinned;
    case 4: return StandStep::Projected;
    default: return StandStep::New;
    }
}

VolumeSettings volumeSettingsOf(const StandState& r) {
    VolumeSettings v;
    v.bark = r.barkType == "ib" ? BarkType::InsideBark : BarkType::OutsideBark;
    v.limit = r.limitType == "h" ? MerchantabilityLimit::TopHeight : MerchantabilityLimit::TopDiameter;
    v.topDiameter = r.topDiameter;
    v.topHeight = r.topHeight;
    v.stumpHeight = r.stumpHeight;
    return v;
}

}  // namespace

Stand standOf(const StandState& r) {
    Stand stand;
    stand.step = stepOf(r.step);
    stand.entry = r.standType == 2 ? EntryType::AfterThinning : EntryType::BeforeThinning;
    stand.volumeSettings = volumeSettingsOf(r);
    // A stand entered after thinning may not know its basal area before; a
    // stand thinned here always does.
    if (r.standType != 2 || r.baBeforeThinningText != "unknown")
        stand.basalAreaBeforeThinning = r.initialBasalArea;
    stand.age = r.standAge;
    stand.siteIndex = r.siteIndex;
    stand.dominantHeight = r.dominantHeight;
    stand.basalArea = r.basalArea;
    stand.residualBasalArea = r.residualBasalArea;
    for (int sp = 1; sp <= kSpeciesCount; ++sp) {
        std::copy(std::begin(r.treesPerAcre[sp]), std::end(r.treesPerAcre[sp]),
                  stand.treesPerAcre[sp].begin());
        std::copy(std::begin(r.classVolume[sp]), std::end(r.classVolume[sp]), stand.classVolume[sp].begin());
    }
    return stand;
}

StandState describedRecord(const StandDescription& d) {
    StandState s;
    const VolumeSettings& v = d.volume;
    s.barkType = v.bark == BarkType::InsideBark ? "ib" : "ob";
    s.limitType = v.limit == MerchantabilityLimit::TopHeight ? "h" : "d";
    if (v.limit == MerchantabilityLimit::TopDiameter) {
        s.topDiameter = v.topDiameter;
    } else {
        s.topHeight = v.topHeight;
    }
    s.stumpHeight = v.stumpHeight;
    s.basalAreaFactor = kBasalAreaFactor;
    s.initializedMark.assign(1, 'y');
    s.autoThinFromSpecies = 12;
    s.standType = s.tableInputType = d.entry == EntryType::AfterThinning ? 2 : 1;
    if (d.entry == EntryType::AfterThinning) {
        s.thinned = 1;
        s.baBeforeThinningText = d.basalAreaBeforeThinning ? printfString("%.2f", *d.basalAreaBeforeThinning)
                                                           : std::string("unknown");
        s.initialBasalArea = d.basalAreaBeforeThinning.value_or(0.0);
    }
    s.standAge = d.age;
    if (const auto* index = std::get_if<SiteIndex>(&d.site)) {
        s.siteIndex = index->feet;
        s.dominantHeight = heightFromSiteIndex(s.siteIndex, s.standAge);
    } else {
        s.dominantHeight = std::get<DominantHeight>(d.site).feet;
        s.siteIndex = siteIndexFromHeight(s.dominantHeight, s.standAge);
    }
    return s;
}

}  // namespace arbex
