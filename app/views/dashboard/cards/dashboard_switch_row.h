#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/painting/color.h"
#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace views::dashboard {

struct DashboardSwitchRowOptions {
    lumiq::GlyphPtr icon;
    QString title;
    std::optional<QString> subtitle = {};
    bool value = false;
    std::function<void(bool)> onChanged = {};
    double badgeSize = 40;
    toolkit::EdgeInsets padding = toolkit::EdgeInsets::all(12);
    double radius = 22;
    // None: the palette's block colour.
    std::optional<toolkit::Color> color = {};
    std::function<void()> onTap = {};
    // Cards leave the badge out where a label would not fit beside it (dashboardLabelsFit).
    bool showBadge = true;
};

// A block of a badge, a title (and subtitle) and a switch: the cards' toggles. The badge is a
// primary cookie while on and a plain circle while off, cross-fading as the value changes.
class DashboardSwitchRow final : public toolkit::StatelessComponent {
public:
    explicit DashboardSwitchRow(DashboardSwitchRowOptions options) : m_options(std::move(options))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr std::chrono::milliseconds kBadgeFade{300};

private:
    DashboardSwitchRowOptions m_options;
};

} // namespace views::dashboard
