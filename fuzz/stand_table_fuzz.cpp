// libFuzzer target for the stand table file reader. Every text must be read
// or refused without a fault; an accepted one must hold only ranges and
// entries the model can take, and the entries must reach Initialize's
// arrays without a fault.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/text/stand_entry_line.h"
#include "core/forestry/species_table.h"
#include "core/files/stand_table_file.h"

namespace {

void crashUnless(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace arbex;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    StandTableFileContents contents;
    if (parseStandTableText(text, contents) != StandTableParse::Ok) return 0;

    crashUnless(contents.minDbh >= 0 && contents.maxDbh <= kMaxDbhClass);
    crashUnless(contents.minSpecies >= 1 && contents.maxSpecies <= kSpeciesCount);
    crashUnless(contents.minDbh <= contents.maxDbh && contents.minSpecies <= contents.maxSpecies);
    crashUnless(contents.entryCount >= 0);
    crashUnless(contents.entryCount <= (contents.maxDbh - contents.minDbh + 1) *
                                           (contents.maxSpecies - contents.minSpecies + 1));
    // Initialize reads the loaded entries back; each one it takes must name a
    // species and a class inside the arrays.
    if (const auto entries = readEntryList(contents.entryList, contents.entryCount)) {
        for (const auto& entry : *entries) {
            crashUnless(entry.species >= 1 && entry.species <= kSpeciesCount);
            crashUnless(entry.dbhClass >= 1 && entry.dbhClass <= kMaxDbhClass);
        }
    }
    return 0;
}
