// Writes an inventory of generated stands like the examples, for the
// inventory benchmark: each stand holds 5 to 13 species over 15 to 30
// adjacent DBH classes, 40 % of the cells occupied by whole trees, a basal area of 90
// to 140 square feet per acre, at most 1700 trees per acre, and its own
// thinning target at 65 % of its basal area.
// The same count always gives the same file.
//
//   arbex_make_inventory STANDS > inventory.csv
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr const char* kCodes[] = {"bc", "no", "wo", "yp", "bo", "ma", "lo",
                                  "bw", "bi", "co", "so", "rm", "xx"};
constexpr double kBasalAreaPerSquareInch = 0.005454154;  // sq ft of a tree per sq in. of DBH squared

struct Cell {
    int species;   // index into kCodes
    int dbh;       // in.
    double trees;  // per acre
};

std::vector<Cell> tryStand(std::mt19937& random) {
    std::uniform_int_distribution<int> speciesCount(5, 13), classCount(15, 30);
    const int species = speciesCount(random), classes = classCount(random);
    const int firstClass = std::uniform_int_distribution<int>(1, 31 - classes)(random);
    std::vector<int> order(13);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);

    std::vector<Cell> cells;
    std::bernoulli_distribution occupied(0.4);
    std::uniform_real_distribution<double> weight(0.5, 1.5);
    for (int s = 0; s < species; ++s) {
        for (int d = firstClass; d < firstClass + classes; ++d) {
            // Fewer trees in larger classes, as in an uneven-aged stand.
            if (occupied(random))
                cells.push_back({order[static_cast<std::size_t>(s)], d, weight(random) * 40.0 / d});
        }
    }
    if (cells.empty()) cells.push_back({order[0], firstClass, 10.0});
    double basalArea = 0.0;
    for (const auto& c : cells) basalArea += kBasalAreaPerSquareInch * c.dbh * c.dbh * c.trees;
    const double target = std::uniform_real_distribution<double>(90.0, 140.0)(random);
    // Whole trees, as a cruise counts them: thinning removes whole trees.
    for (auto& c : cells) c.trees = std::max(1.0, std::round(c.trees * target / basalArea));
    return cells;
}

// The Initialize dialog takes at most 1800 trees per acre; a stand of many
// small trees can pass that, and is drawn again.
std::vector<Cell> generateStand(std::mt19937& random) {
    while (true) {
        std::vector<Cell> cells = tryStand(random);
        double trees = 0.0;
        for (const auto& c : cells) trees += c.trees;
        if (trees <= 1700.0) return cells;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const long stands = argc == 2 ? std::strtol(argv[1], nullptr, 10) : 0;
    if (stands <= 0) {
        std::fprintf(stderr, "usage: arbex_make_inventory STANDS > inventory.csv\n");
        return 2;
    }
    std::mt19937 random(20240611u);
    std::printf("stand,species,dbh,tpa,thin_to\r\n");
    for (long n = 1; n <= stands; ++n) {
        const std::vector<Cell> cells = generateStand(random);
        double basalArea = 0.0;
        for (const auto& c : cells) basalArea += kBasalAreaPerSquareInch * c.dbh * c.dbh * c.trees;
        const long thinTo = std::lround(basalArea * 0.65);
        for (const auto& c : cells) {
            std::printf("stand%06ld,%s,%d,%.0f,%ld\r\n", n, kCodes[c.species], c.dbh, c.trees, thinTo);
        }
    }
    return 0;
}
