#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <optional>

namespace widgets {

// What a group tile shows: the group's icon (a data URI or an address; empty for none) and
// its name, whose monogram stands in when there is no icon.
struct GroupIconSource {
    QString icon;
    QString name;
};

// A group's square tile: its icon in the muted text colour, inset by 15 % of the side, inside a
// rounded superellipse of the given radius that clips it, filled in the page surface's colour
// unless the caller names its own ground (the dashboard's inset colour). A border colour rings
// the shape with a 3-wide stroke drawn outside it, so the tile keeps its size.
class GroupIcon final : public toolkit::StatelessComponent {
public:
    static constexpr double kInsetShare = 0.15;
    static constexpr double kBorderWidth = 3.0;

    GroupIcon(GroupIconSource group, double size, double radius,
              std::optional<toolkit::Color> borderColor = std::nullopt,
              std::optional<toolkit::Color> fill = std::nullopt, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_group(std::move(group)), m_size(size),
          m_radius(radius), m_borderColor(borderColor), m_fill(fill)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    GroupIconSource m_group;
    double m_size;
    double m_radius;
    std::optional<toolkit::Color> m_borderColor;
    std::optional<toolkit::Color> m_fill;
};

} // namespace widgets
