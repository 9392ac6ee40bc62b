// libFuzzer target for the inventory file reader. Every input must be
// indexed or refused without a fault; every stand of an accepted file must
// be read back from its ranges to entries the Initialize dialog can take,
// or be refused with a reason.
//
// With ARBEX_FUZZ_SEEDS=folder in the environment the target writes its
// seed inventories into that folder and exits (scripts/fuzz.sh does this).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "batch/inventory_index.h"
#include "batch/inventory_stand.h"
#include "core/forestry/species_table.h"

namespace {

using namespace arbex::batch;

void crashUnless(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "inventory fuzz: %s\n", what);
    std::abort();
}

void checkStand(const InventoryStand& stand, const InventoryStandRows& rows, std::int64_t lastLine) {
    crashUnless(stand.name == rows.name && !stand.name.empty(), "the stand lost its name");
    crashUnless(stand.refusal.empty() != stand.entries.empty(), "a stand is neither refused nor has entries");
    for (const auto& entry : stand.entries) {
        crashUnless(entry.species >= 1 && entry.species <= arbex::kSpeciesCount, "species outside 1..13");
        const int dbh = std::atoi(entry.dbhText.c_str());
        crashUnless(dbh >= 1 && dbh <= arbex::kMaxDbhClass, "class outside 1..30");
        crashUnless(entry.line >= 2 && entry.line <= lastLine, "entry line outside the file");
        crashUnless(!entry.treesText.empty(), "entry without trees");
    }
    for (int c = 0; c < kRequiredColumnCount; ++c) {
        crashUnless(!stand.settings[static_cast<std::size_t>(c)], "a required column taken as a setting");
    }
}

const char* const kSeeds[] = {
    "stand,species,dbh,tpa\nA,wo,10,40\nA,no,12,20.5\nB,black cherry,8,60\n",
    "\xEF\xBB\xBF"
    "TPA,Stand,DBH,Species,thin_to,project\r\n12,\"North, upper\",14,rm,60,10\r\n3,x,2,xx,,\r\n",
    "stand,species,dbh,tpa,volume,top_diameter,top_height,stump,age,site_index,dominant_height,thinned,"
    "prior_ba,thin_to,project\nA,wo,10,40,ib,,50,1.5,45,,70,yes,unknown,,10\nB,sc.oak,30,1,ob,5,,,,80,,no,,"
    "60,5\n",
    "stand,species,dbh,tpa\n\"a\"\"b\",wo,1,1\n\n,,,\nc,\"red maple\",30,1e1\n",
};

void writeSeeds(const char* folder) {
    int n = 0;
    for (const char* seed : kSeeds) {
        std::ofstream(std::string(folder) + "/seed" + std::to_string(++n) + ".csv", std::ios::binary) << seed;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const char* folder = std::getenv("ARBEX_FUZZ_SEEDS")) {
        writeSeeds(folder);
        std::exit(0);
    }
    std::stringbuf file(std::string(reinterpret_cast<const char*>(data), size));
    std::string error;
    const auto index = indexInventory(file, error);
    if (!index) {
        crashUnless(!error.empty(), "a refused file without a reason");
        return 0;
    }
    crashUnless(!index->stands.empty(), "an accepted file without a stand");
    const auto lastLine = static_cast<std::int64_t>(size) + 1;
    for (std::size_t s = 0; s < index->stands.size(); ++s) {
        checkStand(readInventoryStand(file, *index, s), index->stands[s], lastLine);
    }
    return 0;
}
