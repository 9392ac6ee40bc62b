#include "core/text/list_items.h"

namespace arbex {

ListItems readListItems(std::string_view list, int count) {
    ListItems read;
    for (int i = 0; i < count; ++i) {
        const std::size_t bar = list.find('|');
        if (bar == std::string_view::npos) {
            read.unfinished = list;
            return read;
        }
        read.items.push_back(list.substr(0, bar));
        list.remove_prefix(bar + 1);
    }
    read.complete = true;
    return read;
}

}  // namespace arbex
