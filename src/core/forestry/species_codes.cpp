/*
 * Recognises a species code by its form alone and then looks it up in kSpeciesCodeTable. The text
 * is trimmed and upper-cased first, then tried as an FIA number, as two letters and as a PLANTS
 * symbol. The three forms exclude one another, so a code that fits one form but no row returns at
 * once as "other" under that system, and the later forms are not tried.
 */
#include "core/forestry/species_codes.h"

#include <algorithm>
#include <string>

namespace arbex {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// FIA codes are whole numbers below 1000, written with or without leading zeros.
int fiaCode(std::string_view code) {
    // The four-character cap also keeps std::stoi within int, so it cannot throw here. A result of
    // 0 means no FIA code: "0762" gives 762, while "1000" and "000" give 0.
    if (code.empty() || code.size() > 4 || !std::all_of(code.begin(), code.end(), isDigit)) return 0;
    const int value = std::stoi(std::string(code));
    return value <= 999 ? value : 0;
}

// A PLANTS symbol: three to eight characters, letters followed by at most
// three digits (the generic symbols such as "2TREE" start with a digit and "2T").
bool isPlantsSymbol(std::string_view code) {
    if (code.size() < 3 || code.size() > 8) return false;
    // Without the prefix "2TREE" is judged as "REE", three letters and no digits; the length was
    // checked with the prefix still on.
    if (code.substr(0, 2) == "2T") code.remove_prefix(2);
    const auto digits = std::find_if(code.begin(), code.end(), isDigit);
    const auto letters = static_cast<std::size_t>(digits - code.begin());
    return letters >= 1 && std::all_of(code.begin(), digits, isLetter) &&
           std::all_of(digits, code.end(), isDigit) && code.size() - letters <= 3;
}

// Unused slots of a row are empty; the callers pass at least two characters, so those slots never
// match.
template <std::size_t N>
bool lists(const std::array<std::string_view, N>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), std::string_view(code)) != codes.end();
}

}  // namespace

SpeciesCodeMatch speciesOfCode(std::string_view text) {
    const std::string code = upperCase(trimmed(text));
    if (const int fia = fiaCode(code); fia > 0) {
        for (const auto& row : kSpeciesCodeTable) {
            if (fia >= row.fiaFirst && fia <= row.fiaLast) return {row.species, SpeciesCodeSystem::Fia};
        }
        return {kOtherSpecies, SpeciesCodeSystem::Fia};
    }
    if (code.size() == 2 && isLetter(code[0]) && isLetter(code[1])) {
        for (const auto& row : kSpeciesCodeTable) {
            if (lists(row.fvs, code)) return {row.species, SpeciesCodeSystem::FvsAlpha};
        }
        return {kOtherSpecies, SpeciesCodeSystem::FvsAlpha};
    }
    if (isPlantsSymbol(code)) {
        for (const auto& row : kSpeciesCodeTable) {
            if (lists(row.plants, code)) return {row.species, SpeciesCodeSystem::Plants};
        }
        return {kOtherSpecies, SpeciesCodeSystem::Plants};
    }
    return {};
}

}  // namespace arbex
