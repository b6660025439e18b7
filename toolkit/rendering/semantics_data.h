#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace toolkit {

// What a node means to assistive technology. Kept as plain data on render boxes until a bridge
// to the platform's accessibility exists; tests read it from the render tree.
struct SemanticsData {
    QString label;
    QString value;
    QString hint;
    std::optional<bool> isButton;
    std::optional<bool> isEnabled;
    std::optional<bool> isSelected;
    std::optional<bool> isFocused;
    std::optional<bool> isHeader;
    bool excludesChildren = false;
    std::function<void()> onTap;
};

} // namespace toolkit
