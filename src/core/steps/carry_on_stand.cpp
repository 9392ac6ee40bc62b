#include "core/steps/carry_on_stand.h"

#include "core/document/stand_document.h"
#include "core/model/carry_on.h"
#include "core/text/printf_string.h"

namespace arbex {

void carryOnStand(StandDocument& document, EntryType entry) {
    if (!carriesOn(document.stand)) return;
    const StandState projected = document.stand;
    document.stand = carriedOnStand(projected, entry);
    if (document.history.lastTable < 0) return;
    std::string note = carryOnNote(projected, document.stand);
    // A thinning says the volume before it itself, as a first thinning does.
    if (entry == EntryType::AfterThinning)
        note += printfString("Stand volume (cubic feet per acre): %.2f\r\n", document.stand.standVolume);
    document.history.latest().footnote += note;
}

}  // namespace arbex
