#pragma once

#include "lumiq_ui/theme/app_text_style.h"

#include "toolkit/painting/box_shadow.h"
#include "toolkit/painting/color.h"
#include "toolkit/painting/edge_insets.h"
#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/text_components.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {
class BuildContext;
}

namespace lumiq {
struct ColorScheme;
}

namespace views::dashboard {

// The dashboard's palette, from the kit scheme of the context.
struct DashboardColors {
    toolkit::Color page;
    toolkit::Color card;
    toolkit::Color block;
    toolkit::Color inset;
    // The primary at 45 % over the card: the upload chart and other quiet accents.
    toolkit::Color mutedAccent;
    toolkit::Color successContainer;
    toolkit::Color onSuccessContainer;
    toolkit::Color warning;
    toolkit::Color warningContainer;
    toolkit::Color onWarningContainer;

    [[nodiscard]] static DashboardColors of(toolkit::BuildContext& context);
    [[nodiscard]] static DashboardColors from(const lumiq::ColorScheme& scheme);
};

// The cards' black shadows, by the scheme's brightness.
struct DashboardShadows {
    // A card at rest.
    [[nodiscard]] static const std::vector<toolkit::BoxShadow>& e1(bool dark);
    // A card lifted by a drag.
    [[nodiscard]] static const std::vector<toolkit::BoxShadow>& e2(bool dark);
    // A design tool's shadow of blur B: a Gaussian of sigma B / 2.
    [[nodiscard]] static toolkit::BoxShadow shadow(int alpha, double offsetY, double blur,
                                                   double spread);
};

// Caption1 in the secondary colour: totals, peaks, progress and descriptions.
[[nodiscard]] toolkit::TextStyle dashboardCaptionStyle(toolkit::BuildContext& context);
// Footnote, emphasized, in the secondary colour: small labels beside glyphs.
[[nodiscard]] toolkit::TextStyle dashboardLabelStyle(toolkit::BuildContext& context);
// Subheadline, emphasized: the titles of switch rows and list entries.
[[nodiscard]] toolkit::TextStyle dashboardTitleStyle(toolkit::BuildContext& context);
// A figure: the kit style emphasized and drawn slightly tighter.
[[nodiscard]] toolkit::TextStyle dashboardFigureStyle(toolkit::BuildContext& context,
                                                      lumiq::AppTextStyle style,
                                                      std::optional<toolkit::Color> color = {});

// One line, ellipsized: how the cards set every label.
[[nodiscard]] toolkit::TextOptions oneEllipsizedLine();

// Up to 99,999 with grouping; above, the compact form (123.5K).
[[nodiscard]] std::string formatDashboardCount(std::int64_t count);

// Whether every label fits a switch row beside its badge: the row's padding, the badge, two
// gaps of 12 around the title and the switch's 52-wide slot take the rest of the width.
[[nodiscard]] bool dashboardLabelsFit(toolkit::BuildContext& context,
                                      const toolkit::EdgeInsets& padding, const QStringList& labels,
                                      double badgeSize, double availableWidth);

} // namespace views::dashboard
