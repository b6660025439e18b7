#include "app/views/dashboard/cards/intranet_ip.h"

#include "app/features/settings_rows/allow_lan_switch.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/clipboard.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/ui/screen_state.h"
#include "app/views/dashboard/cards/dashboard_card.h"
#include "app/views/dashboard/cards/dashboard_fit_text.h"
#include "app/views/dashboard/cards/dashboard_icon_button.h"
#include "app/views/dashboard/cards/dashboard_switch_row.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/dashboard_style.h"

#include "lumiq_ui/indicators/skeleton.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

struct IntranetMetrics {
    lumiq::AppTextStyle figure;
    double headerGap;
    double icon;
    toolkit::EdgeInsets padding;
    double radius;
    double titleStart;
};

IntranetMetrics intranetMetricsOf(DashboardDensity density)
{
    switch (density) {
    case DashboardDensity::Mobile:
        return {lumiq::AppTextStyle::Title1, 12, 38, {10, 10, 12, 10}, 20, 14};
    case DashboardDensity::Compact:
        return {lumiq::AppTextStyle::Title2, 8, 32, {8, 6, 8, 6}, 16, 12};
    case DashboardDensity::Standard:
        break;
    }
    return {lumiq::AppTextStyle::Title2, 10, 38, {10, 10, 12, 10}, 20, 14};
}

struct IntranetValues {
    std::optional<std::string> ip;
    bool allowLan = false;
    std::int64_t mixedPort = 0;
};

class IntranetIpCardState final : public ui::ScreenState<IntranetIpCard> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        const DashboardDensity density = DashboardDensityScope::of(context);
        const IntranetMetrics metrics = intranetMetricsOf(density);
        const QString title = QString::fromStdString(words.intranetIP());
        const IntranetValues values{
            watch(providers::localIpProvider),
            watch(providers::patchQueltConfigProvider.select(
                [](const models::PatchQueltConfig& overlay) { return overlay.allowLan; })),
            watch(providers::patchQueltConfigProvider.select(
                [](const models::PatchQueltConfig& overlay) { return overlay.mixedPort; }))};
        const std::optional<std::string> copied =
            intranetAddressToCopy(values.ip, values.allowLan, values.mixedPort);
        std::function<void()> copy;
        if (copied)
            copy = [this, text = *copied] {
                presentation::copyTextWithNotice(text,
                                                 providers::dialogsOf(component().container()));
            };
        ComponentPtr header = std::make_shared<DashboardCardHeader>(DashboardCardHeaderOptions{
            .icon = intranetGlyph(),
            .title = title,
            .actions = {std::make_shared<toolkit::Transform>(
                QTransform::fromTranslate(8, 0),
                std::make_shared<DashboardIconButton>(
                    copyGlyph(), QString::fromStdString(words.copy()), std::move(copy)))}});

        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = density == DashboardDensity::Mobile ? toolkit::MainAxisSize::Min
                                                                  : toolkit::MainAxisSize::Max;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        ComponentPtr gapToSwitch =
            density == DashboardDensity::Mobile
                ? toolkit::ConstrainedBox::sized(std::nullopt, 14)
                : toolkit::Flexible::expanded(toolkit::ConstrainedBox::sized(0, 0));
        return std::make_shared<DashboardCard>(
            DashboardCardOptions{.semanticLabel = title},
            toolkit::Flex::column({std::move(header),
                                   toolkit::ConstrainedBox::sized(std::nullopt, metrics.headerGap),
                                   addressBox(context, values, metrics), std::move(gapToSwitch),
                                   allowLanRow(values, metrics)},
                                  column));
    }

private:
    // As high as one line of the figure, whatever it holds, so the switch never moves.
    static ComponentPtr addressBox(toolkit::BuildContext& context, const IntranetValues& values,
                                   const IntranetMetrics& metrics)
    {
        const double height = lumiq::Measure::of(context).lineHeight(metrics.figure);
        ComponentPtr shown;
        if (!values.ip) {
            shown = std::make_shared<lumiq::SkeletonText>(
                120, lumiq::resolveTextStyle(metrics.figure, context, true));
        } else if (values.ip->empty()) {
            toolkit::TextStyle quiet = dashboardTitleStyle(context);
            quiet.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
            shown = std::make_shared<toolkit::Text>(
                toolkit::TextSpan{
                    QString::fromStdString(Words::of(context).noNetwork()), quiet, {}},
                oneEllipsizedLine());
        } else {
            toolkit::TextStyle figure = dashboardFigureStyle(context, metrics.figure);
            figure.letterSpacing = 0.0;
            shown = std::make_shared<DashboardFitText>(QString::fromStdString(*values.ip),
                                                       std::move(figure));
        }
        return toolkit::ConstrainedBox::sized(
            std::nullopt, height,
            std::make_shared<toolkit::Align>(std::move(shown), toolkit::Alignment::centerLeft));
    }

    ComponentPtr allowLanRow(const IntranetValues& values, const IntranetMetrics& metrics) const
    {
        reactive::Container& container = component().container();
        return std::make_shared<toolkit::LayoutBuilder>(
            [&container, values, metrics](toolkit::BuildContext& inner,
                                          const toolkit::BoxConstraints& constraints) {
                const Words& words = Words::of(inner);
                const QString label = QString::fromStdString(words.allowLan());
                const bool fit = dashboardLabelsFit(inner, metrics.padding, {label}, metrics.icon,
                                                    constraints.maxWidth);
                toolkit::EdgeInsets padding = metrics.padding;
                if (!fit)
                    padding.left = metrics.titleStart;
                const auto change = [&container](bool allow) {
                    reactive::spawn(features::settings_rows::switchAllowLan(container, allow),
                                    "allowLanSwitch");
                };
                return std::make_shared<DashboardSwitchRow>(DashboardSwitchRowOptions{
                    .icon = wirelessGlyph(),
                    .title = label,
                    .subtitle = QString::fromStdString(
                        values.allowLan ? words.portValue(values.mixedPort) : words.disabled()),
                    .value = values.allowLan,
                    .onChanged = change,
                    .badgeSize = metrics.icon,
                    .padding = padding,
                    .radius = metrics.radius,
                    .onTap = [change, allow = !values.allowLan] { change(allow); },
                    .showBadge = fit});
            });
    }
};

} // namespace

std::optional<std::string> intranetAddressToCopy(const std::optional<std::string>& ip,
                                                 bool allowLan, std::int64_t mixedPort)
{
    if (!ip || ip->empty())
        return std::nullopt;
    if (!allowLan)
        return *ip;
    return *ip + ":" + std::to_string(mixedPort);
}

std::unique_ptr<toolkit::State> IntranetIpCard::createState() const
{
    return std::make_unique<IntranetIpCardState>();
}

} // namespace views::dashboard
