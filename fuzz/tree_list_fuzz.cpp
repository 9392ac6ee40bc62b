// libFuzzer target for the tree-list CSV reader. Every input must be
// indexed or refused without a fault; every stand of an accepted file must
// be read back to stand table entries the Initialize dialog can take (a
// species of the 13, a class from 1 to 30, trees per acre as two decimals
// above 0, each species and class once), or be refused with a reason.
//
// With ARBEX_FUZZ_SEEDS=folder in the environment the target writes its
// seed tree lists into that folder and exits (scripts/fuzz.sh does this).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "batch/tree_list_file.h"
#include "core/forestry/species_table.h"

namespace {

using namespace arbex::batch;

void crashUnless(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "tree list fuzz: %s\n", what);
    std::abort();
}

bool isHundredths(const std::string& text) {
    const auto point = text.find('.');
    if (point == std::string::npos || point == 0 || text.size() != point + 3) return false;
    return text.find_first_not_of("0123456789.") == std::string::npos && text != "0.00";
}

void checkStand(const InventoryStand& stand, const InventoryStandRows& rows) {
    crashUnless(stand.name == rows.name && !stand.name.empty(), "the stand lost its name");
    crashUnless(stand.refusal.empty() != stand.entries.empty(), "a stand is neither refused nor has entries");
    crashUnless(stand.refusal.empty() || stand.notes.empty(), "a refused stand has notes");
    std::set<std::pair<int, int>> cells;
    for (const auto& entry : stand.entries) {
        crashUnless(entry.species >= 1 && entry.species <= arbex::kSpeciesCount, "species outside 1..13");
        const int dbh = std::atoi(entry.dbhText.c_str());
        crashUnless(dbh >= 1 && dbh <= arbex::kMaxDbhClass, "class outside 1..30");
        crashUnless(std::to_string(dbh) == entry.dbhText, "a class that is not plain digits");
        crashUnless(isHundredths(entry.treesText), "trees per acre not as two decimals above 0");
        crashUnless(cells.insert({entry.species, dbh}).second, "a species and class entered twice");
    }
}

const char* const kSeeds[] = {
    "stand,plot,species,dbh,count,history,baf,plot_size,break_dbh,plots,age,site_index\n"
    "Ridge 40,1,802,9.8,4,1,10,300,5,4,60,70\nRidge 40,1,WO,13.2,3,1,,,,,,\nRidge 40,2,QURU,2.1,2,8,,,,,,\n",
    "Stand,Plot,Species,DBH,TPA,thin_to\r\n\"Cove, upper\",1,621,14.3,12.5,60\r\nx,2,ACRU,0.3,1e3,\r\n",
    "stand,plot,species,dbh,count,baf,plots\nA,1,ZZ-9,31,1,-20,2\nA,2,bc,10,2,-20,2\nB,1,762,1e9,1,40,0\n",
    "plot,stand,dbh,species,count,history,break_dbh,plot_size\n1,S,4.99,RM,1,,5,300\n1,S,5,RM,1,0,5,300\n"
    "2,S,,RM,1,,,\n",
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
    const auto index = indexTreeList(file, error);
    if (!index) {
        crashUnless(!error.empty(), "a refused file without a reason");
        return 0;
    }
    crashUnless(!index->stands.empty(), "an accepted file without a stand");
    for (std::size_t s = 0; s < index->stands.size(); ++s) {
        checkStand(readTreeListStand(file, *index, s), index->stands[s]);
    }
    return 0;
}
