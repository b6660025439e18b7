#pragma once

#include "app/models/common/stored_item.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace views::profiles {

// What a tile says under an icon: its file name without the extension and with "_" as spaces,
// or "Local image" for the nameless icon of a "data:" address.
[[nodiscard]] QString iconLabel(const l10n::AppLocalizations& messages,
                                const models::IconSetIcon& icon);

// The columns of a grid across `width`: the fewest whose tiles are at most kMaxTileWidth wide,
// 8 apart, inside 16 on either side; a cell holds the tile's square and one footnote line.
struct IconGridLayout {
    static constexpr double kMaxTileWidth = 88;
    static constexpr double kSpacing = 8;
    static constexpr double kSideInset = 16;
    static constexpr double kTileSquare = 56;
    static constexpr double kLabelGap = 6;

    int columns = 1;
    double tileWidth = 0;
    double cellHeight = 0;

    [[nodiscard]] static IconGridLayout across(double width, double footnoteLineHeight);
};

using IconCallback = std::function<void(const models::IconSetIcon&)>;

// A grid of labelled icon tiles, built row by row as they come into view. The icon whose
// address equals `selected` carries a check badge. Without onSelect taps do nothing, without
// onDelete long presses and right clicks do nothing: a grid without either is a preview. It
// lays itself out across the IconGridScrollView it sits in.
class SliverIconGrid final : public toolkit::StatelessComponent {
public:
    SliverIconGrid(std::vector<models::IconSetIcon> icons, std::string selected,
                   IconCallback onSelect = {}, IconCallback onDelete = {}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_icons(std::move(icons)),
          m_selected(std::move(selected)), m_onSelect(std::move(onSelect)),
          m_onDelete(std::move(onDelete))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::vector<models::IconSetIcon> m_icons;
    std::string m_selected;
    IconCallback m_onSelect;
    IconCallback m_onDelete;
};

// The vertical scroll view icon grids sit in. While its page is still arriving it builds only
// what shows, so that the opening transition lays out no hidden icons; then it builds ahead as
// every scroll view does.
class IconGridScrollView final : public toolkit::StatelessComponent {
public:
    explicit IconGridScrollView(std::vector<toolkit::ComponentPtr> slivers, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_slivers(std::move(slivers))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::vector<toolkit::ComponentPtr> m_slivers;
};

} // namespace views::profiles
