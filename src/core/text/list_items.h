// Lists in which every item is followed by "|", as the dialogs hand their
// lines to the model and the files keep them ("8.00 white oak 12 in.|...").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace arbex {

struct ListItems {
    std::vector<std::string_view> items;  // the first items, each without its "|"
    // Fewer than the items asked for were followed by "|"; unfinished is the
    // text after the last of them (the item that lacks its "|", or empty).
    bool complete = false;
    std::string_view unfinished;
};

// The first `count` items; text after them is never read.
ListItems readListItems(std::string_view list, int count);

// The first `count` items, each read by `read` (which answers an optional).
// No value, and the text of the first item that cannot be read in badItem,
// when one of them cannot be read or the list holds fewer than count items.
template <typename Read>
auto readEachItem(std::string_view list, int count, Read read, std::string* badItem)
    -> std::optional<std::vector<typename std::invoke_result_t<Read, std::string_view>::value_type>> {
    const ListItems found = readListItems(list, count);
    std::vector<typename std::invoke_result_t<Read, std::string_view>::value_type> items;
    for (const std::string_view text : found.items) {
        auto item = read(text);
        if (!item) {
            if (badItem) *badItem = std::string(text);
            return std::nullopt;
        }
        items.push_back(std::move(*item));
    }
    if (!found.complete) {
        if (badItem) *badItem = std::string(found.unfinished);
        return std::nullopt;
    }
    return items;
}

}  // namespace arbex
