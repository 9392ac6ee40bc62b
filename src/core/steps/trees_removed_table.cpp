#include "core/steps/trees_removed_table.h"

#include "core/document/stand_document.h"
#include "core/forestry/real_conversion.h"
#include "core/forestry/stand_ranges.h"
#include "core/text/printf_string.h"

namespace arbex {

void appendTreesRemovedTable(StandDocument& document) {
    const StandState& s = document.stand;
    TableHistory& history = document.history;
    document.beginTable(kTreesRemovedTable);
    OutputTable& table = history.latest();
    table.title +=
        printfString("Basal area reduced to %.2f square feet per acre:\r\n                   Trees Removed",
                     s.residualBasalArea);
    table.headings[0] = "\n\nSPECIES";
    table.headings[1] = "\n\nDBH";
    table.headings[2] = "\n\nTREES/ACRE";
    table.headings[3] = "\n\nVOLUME";
    for (int sp = 1; sp <= kSpeciesCount; ++sp) {
        for (int d = firstDbh(s); d <= lastDbh(s); ++d) {
            if (s.treesRemoved[sp][d] == 0) continue;
            history.addRow(speciesNameCell(sp),
                           {static_cast<float>(d), static_cast<float>(s.treesRemoved[sp][d]),
                            toSinglePrecision(s.volumeRemoved[sp][d])});
        }
    }
    history.addRow(kBlankCell, {kTotalLabelCell, static_cast<float>(s.totalTreesRemoved),
                                toSinglePrecision(s.totalVolumeRemoved)});
}

}  // namespace arbex
