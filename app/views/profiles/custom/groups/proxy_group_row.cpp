#include "app/views/profiles/custom/groups/proxy_group_row.h"

#include "app/features/form/custom_issue_views.h"
#include "app/providers/custom_profile_issues_state.h"
#include "app/ui/screen_state.h"
#include "app/widgets/icons/icon_views.h"

#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/toggles/checkbox.h"

#include "reactive/container.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>
#include <map>
#include <vector>

namespace views::profiles {
namespace {

using Issues = std::vector<models::CustomIssue>;

constexpr double kMinExtent = 56;
constexpr double kExtentPadding = 20;

auto issuesOf(std::int64_t profileId, std::int64_t id)
{
    return providers::customProfileIssuesProvider(profileId).select(
        [id](const models::CustomProfileIssues& all) {
            const auto found = all.proxyGroups.find(id);
            return found == all.proxyGroups.end() ? Issues{} : found->second;
        });
}

class ProxyGroupRowState final : public ui::ScreenState<ProxyGroupRow> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const ProxyGroupRowOptions& options = component().options();
        const models::ProxyGroup& group = options.group;
        const QString name = QString::fromStdString(group.name);
        const Issues issues = watch(issuesOf(options.profileId, group.id));

        toolkit::TextOptions oneLine;
        oneLine.maxLines = 1;
        oneLine.overflow = toolkit::TextOverflow::Ellipsis;
        oneLine.softWrap = false;
        auto title = std::make_shared<lumiq::TooltipText>(std::make_shared<const toolkit::Text>(
            name, lumiq::resolveTextStyle(lumiq::AppTextStyle::Body, context), oneLine));

        std::vector<toolkit::ComponentPtr> trailing;
        if (!issues.empty() && options.dialogs)
            trailing.push_back(
                std::make_shared<features::form::CustomIssueButton>(issues, *options.dialogs));
        std::function<void(bool)> changed;
        if (options.onSelect)
            changed = [onSelect = options.onSelect](bool) { onSelect(); };
        trailing.push_back(std::make_shared<lumiq::Checkbox>(options.selected, std::move(changed)));
        toolkit::FlexOptions row;
        row.mainAxisSize = toolkit::MainAxisSize::Min;

        lumiq::DecorationListItemOptions item;
        item.leading = std::make_shared<toolkit::IconThemeScope>(
            toolkit::IconThemeData{.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurface),
                                   .size = ProxyGroupRow::kIconSide},
            toolkit::ConstrainedBox::sized(
                ProxyGroupRow::kIconSide, ProxyGroupRow::kIconSide,
                std::make_shared<widgets::CommonTargetIcon>(
                    QString::fromStdString(group.icon.value_or(std::string())),
                    std::make_shared<widgets::GroupMonogram>(name))));
        item.subtitle = std::make_shared<toolkit::Text>(
            QString::fromUtf8(models::groupTypeName(group.type).data(),
                              static_cast<qsizetype>(models::groupTypeName(group.type).size())));
        item.trailing = toolkit::Flex::row(std::move(trailing), row);
        item.selected = options.selected;
        item.padding = toolkit::EdgeInsets{16, 0, 0, 0};
        item.onTap = options.selecting ? options.onSelect : options.onOpen;
        item.error = !issues.empty();
        return std::make_shared<lumiq::DecorationListItem>(std::move(title), std::move(item));
    }
};

} // namespace

double ProxyGroupRow::extentOf(toolkit::BuildContext& context)
{
    lumiq::Measure& measure = lumiq::Measure::of(context);
    return std::max(kMinExtent, measure.lineHeight(lumiq::AppTextStyle::Body) +
                                    measure.lineHeight(lumiq::AppTextStyle::Subheadline) +
                                    kExtentPadding);
}

std::unique_ptr<toolkit::State> ProxyGroupRow::createState() const
{
    return std::make_unique<ProxyGroupRowState>();
}

} // namespace views::profiles
