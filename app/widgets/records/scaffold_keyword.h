#pragma once

#include "app/models/record_filter/record_filter.h"

#include <functional>
#include <string>

namespace widgets {

// One chip of a page's keyword strip: a filter shown as removable (active filters) or as a
// toggle (options). The actions act on the controller that made the chip and must not
// outlive it; running one replaces the keywords, so a caller runs a copy of the action.
struct ScaffoldKeyword {
    models::RecordFilter data;
    std::string label;
    std::function<void()> onRemove;
    std::function<void()> onTap;
    bool selected = false;
    // The strip leaves a wider gap before a chip that starts a section.
    bool startsSection = false;
};

} // namespace widgets
