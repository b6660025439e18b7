#include "lumiq_ui/gallery/app_control_scenes.h"

#include "lumiq_ui/controls/completion_row.h"
#include "lumiq_ui/controls/dashboard_connected_button.h"
#include "lumiq_ui/controls/title_menu_button.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr double kPopupWidth = 300;
constexpr double kLabelColumn = 140;

ComponentPtr controlsRow(std::vector<ComponentPtr> children, double spacing)
{
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.spacing = spacing;
    return toolkit::Flex::row(std::move(children), row);
}

class SegmentGroup final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const toolkit::Color rest(colorSchemeOf(context).surfaceContainerHigh);
        const auto segment = [rest](const QString& label, bool selected, bool first, bool last) {
            return toolkit::ConstrainedBox::sized(
                88, 48,
                std::make_shared<DashboardConnectedButton>(DashboardConnectedButtonOptions{
                    .selected = selected,
                    .isFirst = first,
                    .isLast = last,
                    .outerRadius = 24,
                    .innerRadius = 6,
                    .restColor = rest,
                    .onPressed = [] {},
                    .label = label,
                    .contentBuilder = [label](toolkit::Color color) -> ComponentPtr {
                        toolkit::TextStyle style;
                        style.color = color;
                        return std::make_shared<toolkit::Align>(
                            std::make_shared<toolkit::Text>(label, style));
                    }}));
        };
        return controlsRow({controlsRow({segment("Rule", false, true, false),
                                         segment("Global", true, false, false),
                                         segment("Direct", false, false, true)},
                                        2),
                            segment("Alone", false, true, true)},
                           24);
    }
};

class CompletionPopup final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        const toolkit::TextStyle label = resolveTextStyle(AppTextStyle::Subheadline, context);
        const toolkit::TextStyle detail = resolveTextStyle(AppTextStyle::Footnote, context);
        const auto row = [&](const QString& name, const QString& kind, bool selected,
                             double width) -> ComponentPtr {
            return std::make_shared<CompletionRow>(CompletionRowOptions{.label = name,
                                                                        .detail = kind,
                                                                        .selected = selected,
                                                                        .labelStyle = label,
                                                                        .detailStyle = detail,
                                                                        .labelWidth = kLabelColumn,
                                                                        .availableWidth = width,
                                                                        .onPick = [] {}});
        };
        // Inside the popup's padding of 6 and each row's own of 10.
        const double inner = kPopupWidth - 12 - 20;
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return toolkit::ConstrainedBox::sized(
            kPopupWidth, std::nullopt,
            std::make_shared<Surface>(
                SurfaceOptions{.color = toolkit::Color(scheme.surfaceContainerHigh),
                               .shape = superellipseShape(12),
                               .elevation = 3},
                std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets::all(6),
                    toolkit::Flex::column(
                        {row("DOMAIN-SUFFIX", "Rule", false, inner),
                         row("DOMAIN-KEYWORD", "Rule", true, inner),
                         row("GEOIP", "Matches a country's addresses", false, inner),
                         std::make_shared<toolkit::Align>(
                             toolkit::ConstrainedBox::sized(
                                 kLabelColumn + 16 + 20, std::nullopt,
                                 row("PROCESS-NAME", "Rule", false, kLabelColumn + 16)),
                             toolkit::Alignment::centerLeft)},
                        column))));
    }
};

} // namespace

ComponentPtr appControlsScene()
{
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = 20;
    // A bare surface gives the titles the text style a page gives them.
    return std::make_shared<Surface>(
        SurfaceOptions{},
        toolkit::Flex::column(
            {controlsRow({std::make_shared<TitleMenuButton>(
                              "Profiles", TitleMenuButton::Density::Regular, [] {}),
                          std::make_shared<TitleMenuButton>(
                              "Requests", TitleMenuButton::Density::Dense, [] {})},
                         24),
             std::make_shared<SegmentGroup>(), std::make_shared<CompletionPopup>()},
            column));
}

} // namespace lumiq::gallery
