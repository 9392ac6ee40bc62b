// Where each value of a stand was given: "line 4, column age" for a value an
// inventory file gives, empty where that is not known. A refusal of a value
// names its place before the model's message.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace arbex::batch {

// The values the options give.
enum class ValueField {
    TopDiameter,
    TopHeight,
    Stump,
    PriorBasalArea,
    Age,
    SiteIndex,
    DominantHeight,
    ThinTo,
    Project
};
inline constexpr std::size_t kValueFieldCount = 9;

using ValuePlaces = std::array<std::string, kValueFieldCount>;

// "place: message" when the field's place is known; the message alone otherwise.
inline std::string placed(const ValuePlaces& places, std::optional<ValueField> field,
                          const std::string& message) {
    if (!field) return message;
    const std::string& place = places[static_cast<std::size_t>(*field)];
    return place.empty() ? message : place + ": " + message;
}

}  // namespace arbex::batch
