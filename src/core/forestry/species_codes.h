// Species codes of tree-list inventories onto the model's 13 species: the
// numeric codes of the US national forest inventory (FIA), the two-letter
// alpha codes of the Forest Vegetation Simulator (FVS) and the symbols of
// the USDA PLANTS database, as inventory databases in the FVS input
// convention give them. kSpeciesCodeTable below is the one table; the
// manual's table of species codes is written from it.
#pragma once

#include <array>
#include <string_view>

namespace arbex {

enum class SpeciesCodeSystem {
    Fia,       // a whole number from 1 to 999 ("762", "0762")
    FvsAlpha,  // two letters ("BC")
    Plants,    // letters, then at most three digits ("PRSE2", "QUERC", "2TREE")
    None,      // none of the three: the code is unknown
};

struct SpeciesCodeRow {
    int species;                             // 1..12 of SpeciesTable
    int fiaFirst, fiaLast;                   // the FIA codes from fiaFirst to fiaLast
    std::array<std::string_view, 6> fvs;     // FVS alpha codes; empty where the row has fewer
    std::array<std::string_view, 7> plants;  // PLANTS symbols; empty where the row has fewer
};

// Every code that names one of the twelve named species; every other code of
// the three systems is "other" (13).
inline constexpr std::array<SpeciesCodeRow, 12> kSpeciesCodeTable{{
    {1, 762, 762, {"BC"}, {"PRSE2"}},                                         // black cherry
    {2, 833, 833, {"RO"}, {"QURU"}},                                          // northern red oak
    {3, 802, 802, {"WO"}, {"QUAL"}},                                          // white oak
    {4, 621, 621, {"YP"}, {"LITU"}},                                          // yellow-poplar
    {5, 837, 837, {"BO"}, {"QUVE"}},                                          // black oak
    {6, 650, 658, {"MG", "CT"}, {"MAGNO", "MAAC", "MAFR", "MATR", "MAMA2"}},  // the magnolias
    {7, 901, 901, {"BK"}, {"ROPS"}},                                          // black locust
    {8, 951, 952, {"BW", "WB"}, {"TIAM", "TIAMH"}},                           // the basswoods
    {9,
     370,
     379,
     {"BB", "YB", "SB", "RB", "PB", "GB"},  // the birches
     {"BETUL", "BEAL2", "BELE", "BENI", "BEPA", "BEPO"}},
    {10, 832, 832, {"CO"}, {"QUPR2", "QUMO4"}},  // chestnut oak
    {11, 806, 806, {"SO"}, {"QUCO2"}},           // scarlet oak
    {12, 316, 316, {"RM"}, {"ACRU"}},            // red maple
}};

inline constexpr int kOtherSpecies = 13;

struct SpeciesCodeMatch {
    int species = kOtherSpecies;  // 1..13
    SpeciesCodeSystem system = SpeciesCodeSystem::None;

    // A code of none of the three systems: its trees are counted as "other".
    bool unknown() const { return system == SpeciesCodeSystem::None; }
};

// The species of a code, case not counting and blanks around it ignored.
// Codes are told apart by their form: a valid code of a system that the
// table does not list is "other", as is a code of no system (unknown()).
SpeciesCodeMatch speciesOfCode(std::string_view code);

}  // namespace arbex
