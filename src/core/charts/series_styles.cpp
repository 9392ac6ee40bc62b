#include "core/charts/series_styles.h"

#include <array>

namespace arbex {

namespace {

using P = FillPattern;

// Species s has grey level (s - 1) mod 4 (about 60, 105, 150 and 195) and
// hatching (s - 1) div 4; the hues follow the trees where one comes to mind.
constexpr std::array<SeriesStyle, 14> kSpeciesStyles{{
    {0x9A9A9A, P::Dots},      // no known species
    {0x8B1A1A, P::Solid},     // black cherry
    {0xD2462D, P::Solid},     // n.red oak
    {0x6F9BD1, P::Solid},     // white oak
    {0xE8D44D, P::Solid},     // yellow poplar
    {0x1F3A93, P::Diagonal},  // black oak
    {0x7A52A8, P::Diagonal},  // magnolia
    {0xB98A5B, P::Diagonal},  // black locust
    {0xA8D08D, P::Diagonal},  // basswood
    {0x1E5A1E, P::Cross},     // birch
    {0x8A6A2E, P::Cross},     // chestnut oak
    {0xD9824B, P::Cross},     // sc.oak
    {0xF4A6A0, P::Cross},     // red maple
    {0x3C3C3C, P::Dots},      // other
}};

constexpr std::array<SeriesStyle, 8> kStepStyles{{
    {0x2F4F6F, P::Solid},
    {0xE0B050, P::Solid},
    {0x7FA7C9, P::Diagonal},
    {0x6B3E26, P::Diagonal},
    {0xB0B0B0, P::Cross},
    {0x3D6B3D, P::Cross},
    {0xE89090, P::Dots},
    {0x505050, P::Dots},
}};

}  // namespace

SeriesStyle speciesStyle(int species) {
    if (species < 1 || species >= static_cast<int>(kSpeciesStyles.size())) return kSpeciesStyles[0];
    return kSpeciesStyles[static_cast<std::size_t>(species)];
}

SeriesStyle stepStyle(int i) {
    const int n = static_cast<int>(kStepStyles.size());
    return kStepStyles[static_cast<std::size_t>(((i % n) + n) % n)];
}

SeriesStyle standingStyle() { return {0x4F6F8F, P::Solid}; }
SeriesStyle removedStyle() { return {0xE0B050, P::Diagonal}; }

double greyLevel(uint32_t rgb) {
    const double r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return 0.299 * r + 0.587 * g + 0.114 * b;
}

}  // namespace arbex
