#include "app/xboard/shell/chrome/xb_nav_items.h"

#include "app/xboard/shell/chrome/xb_shell_glyphs.h"

namespace xbpanel {

const std::vector<XbBottomBarItem>& xbNavItems()
{
    static const std::vector<XbBottomBarItem> kItems{
        {xbHomeGlyph(), QStringLiteral("首页")},
        {xbPublicGlyph(), QStringLiteral("节点")},
        {xbPersonGlyph(), QStringLiteral("我的")},
        {xbSettingsGlyph(), QStringLiteral("设置")},
    };
    return kItems;
}

const std::vector<XbBottomBarItem>& xbBottomBarItems()
{
    static const std::vector<XbBottomBarItem> kItems(xbNavItems().begin(),
                                                     xbNavItems().begin() + kXbSettingsTab);
    return kItems;
}

} // namespace xbpanel
