// The 13 species of the model and their per-species coefficient tables.
//
// Species are numbered 1 ("black cherry") to 13 ("other"); index 0 of every
// per-species array exists but holds no species (empty name, zero
// coefficients) and is never visited. The coefficients are single-precision
// constants of the fitted equations; only barkRatio is double.
#pragma once

#include <array>
#include <string_view>

namespace arbex {

inline constexpr int kSpeciesCount = 13;  // species 1..13
inline constexpr int kSpeciesSlots = 14;  // index 0 stays empty
inline constexpr int kMaxDbhClass = 30;   // 1-inch DBH classes 0..30
inline constexpr int kDbhSlots = 31;

// Total height model H = 4.5 + HD (1 + c0 e^(c1 HD)) (1 - e^(c2 D / HD)).
struct HeightCoef {
    float c0, c1, c2;
};

// Stem volume-ratio model R(h) = 1 - exp(a (h / (H - h))^b).
struct VolumeRatioCoef {
    float a, b;
};

// Annual basal-area growth (sq in per year) when the basal area before
// thinning is known: g = g1 B / A + g0 B + g2 BAresidual + g3 BAinitial + g4.
struct GrowthCoefKnownBa {
    float g0, g1, g2, g3, g4;
};

// The same without the basal area before thinning:
// g = g1 B / A + g0 B + g2 BAresidual + g3.
struct GrowthCoefUnknownBa {
    float g0, g1, g2, g3;
};

// Woody weight (lb) = m (D^2)^e.
struct BiomassCoef {
    float m, e;
};

struct SpeciesTable {
    static constexpr std::array<std::string_view, kSpeciesSlots> names{
        "",          "black cherry", "n.red oak", "white oak", "yellow poplar", "black oak",
        "magnolia",  "black locust", "basswood",  "birch",     "chestnut oak",  "sc.oak",
        "red maple", "other"};

    static constexpr std::array<std::string_view, kSpeciesSlots> codes{
        "", "bc", "no", "wo", "yp", "bo", "ma", "lo", "bw", "bi", "co", "so", "rm", "xx"};

    // Inside-bark diameter over outside-bark diameter.
    static constexpr std::array<double, kSpeciesSlots> barkRatio{
        0.0, 0.939, 0.929, 0.937, 0.902, 0.925, 0.902, 0.902, 0.902, 0.934, 0.909, 0.939, 0.934, 0.927};

    static constexpr std::array<HeightCoef, kSpeciesSlots> heightCoef{{
        {0.0f, 0.0f, 0.0f},
        {0.0001f, 0.07590001f, -17.528f},
        {0.1967f, -0.00107f, -10.53f},
        {0.0026f, 0.04002f, -14.601f},
        {0.1711f, 0.00346f, -13.123f},
        {0.0719f, 0.00029f, -16.562f},
        {0.1254f, 0.009479999f, -9.63f},
        {0.0074f, 0.03738f, -15.932f},
        {0.3197f, -0.00066f, -9.760999f},
        {-0.0992f, -0.0093f, -17.966f},
        {0.2046f, -0.00957f, -13.621f},
        {0.0021f, 0.04569f, -16.322f},
        {-0.1587f, -0.04386f, -17.833f},
        {0.3197f, -0.00066f, -9.760999f},
    }};

    static constexpr std::array<VolumeRatioCoef, kSpeciesSlots> volumeRatioCoef{{
        {0.0f, 0.0f},
        {-1.9213f, 0.875f},
        {-1.732f, 0.7989f},
        {-1.7139f, 0.7489f},
        {-1.7427f, 0.854f},
        {-1.8988f, 0.7965f},
        {-1.7427f, 0.854f},
        {-1.7427f, 0.854f},
        {-1.7427f, 0.854f},
        {-1.8285f, 0.8416f},
        {-1.6334f, 0.7959f},
        {-1.7901f, 0.7993f},
        {-1.8285f, 0.8416f},
        {-1.7854f, 0.8304f},
    }};

    // Red maple was fitted without a constant term in the known-basal-area
    // equation, so its g4 is 0.
    static constexpr std::array<GrowthCoefKnownBa, kSpeciesSlots> growthCoefKnownBa{{
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {0.0f, 1.396f, -0.0376f, 0.013f, 1.844f},
        {0.034f, 0.0f, -0.0163f, 0.0f, 1.818f},
        {0.0f, 1.124f, -0.0169f, 0.0f, 1.311f},
        {0.0f, 1.386f, -0.0402f, 0.0197f, 1.332f},
        {0.0f, 1.299f, -0.029f, 0.0f, 1.874f},
        {0.0f, 1.441f, -0.0288f, 0.0187f, 0.32f},
        {0.0f, 1.02f, -0.0128f, 0.0221f, -1.991f},
        {0.0f, 0.95f, -0.0293f, 0.0188f, 0.331f},
        {0.0f, 0.965f, -0.0137f, 0.0114f, 0.305f},
        {0.0f, 1.203f, -0.0151f, 0.0f, 1.017f},
        {0.041f, 0.0f, -0.0313f, 0.0f, 2.155f},
        {0.035f, 0.0f, -0.0345f, 0.0095f, 0.0f},
        {0.0f, 0.95f, -0.0293f, 0.0188f, 0.331f},
    }};

    static constexpr std::array<GrowthCoefUnknownBa, kSpeciesSlots> growthCoefUnknownBa{{
        {0.0f, 0.0f, 0.0f, 0.0f},
        {0.0f, 1.469f, -0.029f, 2.636f},
        {0.034f, 0.0f, -0.0163f, 1.818f},
        {0.0f, 1.124f, -0.0169f, 1.311f},
        {0.0f, 1.415f, -0.0302f, 2.929f},
        {0.0f, 1.299f, -0.029f, 1.874f},
        {0.0f, 1.428f, -0.0138f, 1.528f},
        {0.0f, 1.137f, -0.004f, -0.251f},
        {0.0f, 0.944f, -0.016f, 1.615f},
        {0.0f, 1.069f, -0.0104f, 1.189f},
        {0.0f, 1.203f, -0.0151f, 1.017f},
        {0.041f, 0.0f, -0.0313f, 2.155f},
        {0.035f, 0.0f, -0.0308f, 3.143f},
        {0.0f, 0.944f, -0.016f, 1.615f},
    }};

    // Pounds per cubic foot of merchantable volume.
    static constexpr std::array<float, kSpeciesSlots> ibDensity{0.0f,    29.328f, 34.944f, 37.44f,  29.96f,
                                                                34.944f, 26.832f, 41.184f, 19.968f, 31.824f,
                                                                35.568f, 37.44f,  30.576f, 29.952f};
    static constexpr std::array<float, kSpeciesSlots> obDensity{0.0f,    30.509f, 35.97f,  37.135f, 24.727f,
                                                                35.304f, 26.948f, 36.881f, 21.829f, 32.382f,
                                                                35.243f, 38.252f, 31.452f, 30.391f};

    // Woody weight coefficients below 11 in. DBH and from 11 in. up.
    static constexpr std::array<BiomassCoef, kSpeciesSlots> smallTreeBiomassCoef{{
        {0.0f, 0.0f},
        {2.02338f, 1.27612f},
        {3.06739f, 1.22338f},
        {1.73738f, 1.33404f},
        {0.87948f, 1.40401f},
        {1.2927f, 1.36723f},
        {0.87948f, 1.40401f},
        {4.13741f, 1.08876f},
        {1.94274f, 1.21008f},
        {4.29408f, 1.14203f},
        {0.86674f, 1.47585f},
        {1.62952f, 1.34103f},
        {2.02338f, 1.27612f},
        {1.73023f, 1.33323f},
    }};
    static constexpr std::array<BiomassCoef, kSpeciesSlots> largeTreeBiomassCoef{{
        {0.0f, 0.0f},
        {5.2879f, 1.07581f},
        {3.28071f, 1.20936f},
        {1.69511f, 1.33917f},
        {1.65215f, 1.27254f},
        {2.5465f, 1.22586f},
        {1.65215f, 1.27254f},
        {1.04649f, 1.37539f},
        {1.476f, 1.26737f},
        {3.80734f, 1.16711f},
        {3.40602f, 1.19049f},
        {2.94915f, 1.21733f},
        {5.2879f, 1.07581f},
        {3.09465f, 1.20063f},
    }};

    // Total aboveground weight over woody weight (adds the foliage).
    static constexpr std::array<float, kSpeciesSlots> foliageMultiplier{
        0.0f,   1.053f, 1.047f, 1.027f, 1.019f, 1.047f, 1.019f,
        1.053f, 1.053f, 1.053f, 1.032f, 1.047f, 1.053f, 1.036f};
};

// Species number 1..13 of an exact name (case and punctuation count); 0 when
// the name is not one of the 13.
int findSpecies(std::string_view name);

// Name of species s, or the empty text when s names no species.
std::string_view speciesName(int s);

}  // namespace arbex
