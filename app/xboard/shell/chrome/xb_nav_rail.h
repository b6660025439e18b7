#pragma once

#include "app/xboard/shell/chrome/xb_nav_items.h"

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace reactive {
class Container;
}

namespace xbpanel {

inline constexpr char kXbShellVersion[] = "v0.0.1-202611120010";
inline constexpr char kXbShellCoreLine[] = "内核 Pelaxon 0.9.3";

// The desktop layout's side rail, top to bottom: the brand, the four navigation entries, and at
// its foot the account chip over the version. It scrolls when the window is too low for it and
// has a line on its right edge. An entry tap selects its index; a chip tap asks for the account.
class XbNavRail final : public toolkit::StatelessComponent {
public:
    static constexpr double kWidth = 208;

    XbNavRail(reactive::Container& container, int selectedIndex, std::function<void(int)> onSelect,
              std::function<void()> onAccountTap, double width = kWidth)
        : m_container(container), m_selectedIndex(selectedIndex), m_onSelect(std::move(onSelect)),
          m_onAccountTap(std::move(onAccountTap)), m_width(width)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    int m_selectedIndex;
    std::function<void(int)> m_onSelect;
    std::function<void()> m_onAccountTap;
    double m_width;
};

// The application icon at 40 × 40 and the panel's brand name on one line.
class XbRailBrand final : public toolkit::StatelessComponent {
public:
    static constexpr double kMarkSide = 40;

    explicit XbRailBrand(QString name) : m_name(std::move(name)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_name;
};

// One 52-high entry: the icon 14 from the left and the label centred, in the primary colour on
// a 12 % primary ground when selected.
class XbRailItem final : public toolkit::StatelessComponent {
public:
    static constexpr double kHeight = 52;

    XbRailItem(XbBottomBarItem item, bool selected, std::function<void()> onTap)
        : m_item(std::move(item)), m_selected(selected), m_onTap(std::move(onTap))
    {}

    [[nodiscard]] bool selected() const { return m_selected; }
    [[nodiscard]] const XbBottomBarItem& item() const { return m_item; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbBottomBarItem m_item;
    bool m_selected;
    std::function<void()> m_onTap;
};

// The account chip of the rail, following the sign-in state and, while signed in, the profile.
// A tap only asks for the account; it starts no reload.
class XbRailAccountChip final : public toolkit::StatefulComponent {
public:
    XbRailAccountChip(reactive::Container& container, std::function<void()> onTap)
        : m_container(container), m_onTap(std::move(onTap))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const std::function<void()>& onTap() const { return m_onTap; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::function<void()> m_onTap;
};

// The version over the core's line, centred.
class XbRailVersion final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;
};

} // namespace xbpanel
