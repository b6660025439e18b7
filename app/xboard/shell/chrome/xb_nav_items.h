#pragma once

#include "lumiq_ui/icons/glyph.h"

#include <QString>

#include <vector>

namespace xbpanel {

// One entry of the shell's navigation. The glyph is drawn outlined when not selected and filled
// when selected.
struct XbBottomBarItem {
    lumiq::GlyphPtr glyph;
    QString label;
};

// The shell's tabs by index: 0 Home "首页", 1 Nodes "节点", 2 Mine "我的", 3 Settings "设置".
// The side rail shows all four, the bottom bar the first three.
[[nodiscard]] const std::vector<XbBottomBarItem>& xbNavItems();
[[nodiscard]] const std::vector<XbBottomBarItem>& xbBottomBarItems();

inline constexpr int kXbHomeTab = 0;
inline constexpr int kXbNodesTab = 1;
inline constexpr int kXbMineTab = 2;
inline constexpr int kXbSettingsTab = 3;

} // namespace xbpanel
