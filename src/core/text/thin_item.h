// One line of the Thinning dialog's list as it travels to the thinning:
// "%d in. %s  TREES/ACRE: %.2f" (DBH class, species name, trees per acre).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace arbex {

struct ThinItem {
    int dbhClass = 0;           // 0..30
    int species = 0;            // 1..13
    double treesPerAcre = 0.0;  // the new trees per acre of the cell
};

// Deletes the first " TREES/ACRE: " and then the first "in. ", and reads the
// class before the first blank, the value after the last blank and the
// species name between. No value when the name or the class is not one of
// the stand's.
std::optional<ThinItem> parseThinItem(std::string_view text);

// The first count items of a "|"-terminated list; no value when one cannot
// be read (its text in badItem) or the list holds fewer.
std::optional<std::vector<ThinItem>> parseThinItems(std::string_view list, int count,
                                                    std::string* badItem = nullptr);

}  // namespace arbex
