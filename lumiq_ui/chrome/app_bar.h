#pragma once

#include "toolkit/painting/clip_path_layer.h"
#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/stateless_component.h"

#include <optional>
#include <vector>

namespace lumiq {

struct AppBarOptions {
    toolkit::ComponentPtr leading = {};
    toolkit::ComponentPtr title = {};
    std::vector<toolkit::ComponentPtr> actions = {};
    bool centerTitle = false;
    // None is 16: the gap between the leading slot and a title at the start.
    std::optional<double> titleSpacing = {};
    // None is 72.
    std::optional<double> toolbarHeight = {};
    // None is the title3 style in the scheme's onSurface.
    std::optional<toolkit::TextStyle> titleTextStyle = {};
    toolkit::ClipBehavior clipBehavior = toolkit::ClipBehavior::None;
};

// A page's tool bar: a leading slot as wide as a tonal bar button with its margins, the title
// (one line, never grown with the text scale) and a row of actions at the end. It keeps clear
// of the window's chrome at the top and sides, and is compact in the mobile layout and inside
// sheets other than pages.
class AppBar final : public toolkit::StatelessComponent {
public:
    explicit AppBar(AppBarOptions options) : m_options(std::move(options)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr double kToolbarHeight = 72.0;
    static constexpr double kTitleSpacing = 16.0;

private:
    AppBarOptions m_options;
};

// Where an action row ends: beside a button that brings its own padding, or at the bar's
// container edge, where the row keeps the kit's edge spacing.
enum class AppBarActionEdge { Button, Container };

// Closes a row of bar actions with the gap its edge calls for.
class ActionEdgeGap final : public toolkit::StatelessComponent {
public:
    explicit ActionEdgeGap(AppBarActionEdge edge) : m_edge(edge) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    // The width of the gap at the edge in the context.
    [[nodiscard]] static double widthOf(toolkit::BuildContext& context, AppBarActionEdge edge);

private:
    AppBarActionEdge m_edge;
};

// The width of a bar's leading slot: a bar tonal button with 16 on either side when compact,
// 20 otherwise.
[[nodiscard]] double tonalBarExtent(bool compact);

// Whether the bars in the context are compact: in the mobile layout, or inside a sheet other
// than a page.
[[nodiscard]] bool isCompactBarOf(toolkit::BuildContext& context);

} // namespace lumiq
