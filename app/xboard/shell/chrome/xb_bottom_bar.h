#pragma once

#include "app/xboard/shell/chrome/xb_nav_items.h"

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <chrono>
#include <functional>
#include <vector>

namespace xbpanel {

// The mobile layout's navigation: a 68-high bar (inside the safe area, not padded at the top)
// with one slot per item; the slot of the current index is selected, a tap selects its index.
class XbBottomBar final : public toolkit::StatelessComponent {
public:
    static constexpr double kHeight = 68;

    XbBottomBar(int currentIndex, std::function<void(int)> onSelect,
                std::vector<XbBottomBarItem> items)
        : m_currentIndex(currentIndex), m_onSelect(std::move(onSelect)), m_items(std::move(items))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    int m_currentIndex;
    std::function<void(int)> m_onSelect;
    std::vector<XbBottomBarItem> m_items;
};

// One slot of the bottom bar: the icon above its label. Selecting it fills a rounded highlight
// behind the icon with the primary colour at 13 % (180 ms, ease-out-cubic), grows the icon from
// 0.9 to 1.0 (260 ms, ease-out-back) and turns the label from weight 500 to 600; under reduced
// motion both change at once.
class XbBottomBarSlot final : public toolkit::StatefulComponent {
public:
    static constexpr std::chrono::milliseconds kHighlightMotion{180};
    static constexpr std::chrono::milliseconds kScaleMotion{260};
    static constexpr double kHighlightAlpha = 0.13;
    static constexpr double kRestingScale = 0.9;

    XbBottomBarSlot(XbBottomBarItem item, bool selected, std::function<void()> onTap)
        : m_item(std::move(item)), m_selected(selected), m_onTap(std::move(onTap))
    {}

    [[nodiscard]] const XbBottomBarItem& item() const { return m_item; }
    [[nodiscard]] bool selected() const { return m_selected; }
    [[nodiscard]] const std::function<void()>& onTap() const { return m_onTap; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    XbBottomBarItem m_item;
    bool m_selected;
    std::function<void()> m_onTap;
};

} // namespace xbpanel
