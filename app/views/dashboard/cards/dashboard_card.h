#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/painting/border_side.h"
#include "toolkit/painting/clip_path_layer.h"
#include "toolkit/painting/color.h"
#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace views::dashboard {

struct DashboardCardOptions {
    // None: the density's card padding.
    std::optional<toolkit::EdgeInsets> padding = {};
    // With a tap the whole card presses; without, it is one container for assistive technology.
    std::function<void()> onTap = {};
    QString semanticLabel = {};
    // An outline of the card's shape drawn over its content: a card that marks a state.
    std::optional<toolkit::BorderSide> side = {};
    toolkit::ClipBehavior clipBehavior = toolkit::ClipBehavior::None;
};

// The frame of every dashboard card: the density's superellipse in the card colour on the
// resting shadows.
class DashboardCard final : public toolkit::StatelessComponent {
public:
    DashboardCard(DashboardCardOptions options, toolkit::ComponentPtr child)
        : m_options(std::move(options)), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    DashboardCardOptions m_options;
    toolkit::ComponentPtr m_child;
};

struct DashboardCardHeaderOptions {
    lumiq::GlyphPtr icon;
    QString title;
    // Right after the title.
    std::vector<toolkit::ComponentPtr> trailing = {};
    // At the row's end, given at most half of the row.
    std::vector<toolkit::ComponentPtr> actions = {};
    bool showChevron = false;
};

// A card's title row: its glyph, its title in the density's header style and what follows.
class DashboardCardHeader final : public toolkit::StatelessComponent {
public:
    explicit DashboardCardHeader(DashboardCardHeaderOptions options) : m_options(std::move(options))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    DashboardCardHeaderOptions m_options;
};

struct DashboardBlockOptions {
    double radius = 22;
    // None: the palette's block colour.
    std::optional<toolkit::Color> color = {};
    toolkit::EdgeInsets padding = {};
    std::function<void()> onTap = {};
    QString semanticLabel = {};
};

// A surface inside a card, one level deeper than the card.
class DashboardBlock final : public toolkit::StatelessComponent {
public:
    DashboardBlock(DashboardBlockOptions options, toolkit::ComponentPtr child)
        : m_options(std::move(options)), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    DashboardBlockOptions m_options;
    toolkit::ComponentPtr m_child;
};

// A card of a header with the glyph and title over a body that takes the card's width, the
// card's accessible label being its title.
[[nodiscard]] toolkit::ComponentPtr
dashboardTitledCard(const lumiq::GlyphPtr& icon, const QString& title, toolkit::ComponentPtr body);

// A row of an expanded leading part and a trailing part held to a share of the width, scaled
// down (never up) when it needs more.
struct DashboardCappedRowOptions {
    toolkit::ComponentPtr leading;
    toolkit::ComponentPtr trailing;
    double trailingShare = 0.5;
    double spacing = 8;
};
[[nodiscard]] toolkit::ComponentPtr dashboardCappedRow(DashboardCappedRowOptions options);

// The width a capped row gives its trailing part.
[[nodiscard]] double cappedTrailingWidth(double available, double spacing, double share);

} // namespace views::dashboard
