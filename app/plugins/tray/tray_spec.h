#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace plugins {

struct TrayIcon {
    // Relative to the program's asset folder.
    std::string asset;
    bool isTemplate = false;
    int size = 16;

    friend bool operator==(const TrayIcon&, const TrayIcon&) = default;
};

struct TrayMenuSeparator {};

struct TrayMenuCheckbox {
    std::string label;
    bool checked = false;
    // Shown beside the label, such as the entry's hot key.
    std::optional<std::string> detail;
    bool enabled = true;
    std::function<void()> onChanged;
};

struct TrayMenuAction {
    std::string label;
    std::optional<std::string> detail;
    bool enabled = true;
    std::function<void()> onTap;
};

using TrayMenuItem = std::variant<TrayMenuSeparator, TrayMenuCheckbox, TrayMenuAction>;

// Everything the tray shows: rebuilt whole on every change, compared by its encoded form.
struct TraySpec {
    TrayIcon icon;
    std::string toolTip;
    std::vector<TrayMenuItem> menu;
};

} // namespace plugins
