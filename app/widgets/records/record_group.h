#pragma once

#include <string>
#include <vector>

namespace widgets {

// Records that share one grouping key; an empty key is shown as "Other".
template <typename Item>
struct RecordGroup {
    std::string key;
    std::vector<Item> items;
};

} // namespace widgets
