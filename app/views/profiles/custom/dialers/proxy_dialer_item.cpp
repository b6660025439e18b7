#include "app/views/profiles/custom/dialers/proxy_dialer_item.h"

#include "app/features/form/custom_issue_views.h"
#include "app/providers/custom_profile_issues_state.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/container.h"
#include "toolkit/widgets/text_components.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace views::profiles {
namespace {

using Issues = std::vector<models::CustomIssue>;

constexpr int kMaxLines = 2;

auto targetOf(std::int64_t profileId, std::int64_t id)
{
    return providers::proxyDialersProvider(profileId).select(
        [id](const std::optional<database::DialerTargets>& links) -> std::optional<std::string> {
            if (!links)
                return std::nullopt;
            const auto found = links->find(id);
            return found == links->end() ? std::nullopt : std::optional(found->second);
        });
}

auto issuesOf(std::int64_t profileId, std::int64_t id)
{
    return providers::customProfileIssuesProvider(profileId).select(
        [id](const models::CustomProfileIssues& all) {
            const auto found = all.dialers.find(id);
            return found == all.dialers.end() ? Issues{} : found->second;
        });
}

std::shared_ptr<const toolkit::Text> twoLines(const std::string& words, toolkit::TextStyle style)
{
    toolkit::TextOptions lines;
    lines.maxLines = kMaxLines;
    lines.overflow = toolkit::TextOverflow::Ellipsis;
    return std::make_shared<const toolkit::Text>(QString::fromStdString(words), std::move(style),
                                                 lines);
}

class ProxyDialerItemState final : public ui::ScreenState<ProxyDialerItem> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const ProxyDialerItem& item = component();
        const std::optional<std::string> target =
            watch(targetOf(item.profileId(), item.proxy().id));
        const Issues issues = watch(issuesOf(item.profileId(), item.proxy().id));
        lumiq::DecorationListItemOptions look;
        if (target)
            look.subtitle = twoLines(*target, toolkit::TextStyle{});
        if (!issues.empty() && m_dialogs)
            look.trailing = std::make_shared<features::form::CustomIssueButton>(issues, *m_dialogs);
        look.onTap = item.onTap();
        look.error = !issues.empty();
        return std::make_shared<lumiq::DecorationListItem>(
            std::make_shared<lumiq::TooltipText>(twoLines(
                item.proxy().name(), lumiq::resolveTextStyle(lumiq::AppTextStyle::Body, context))),
            std::move(look));
    }

protected:
    void initState() override { m_dialogs = container().read(providers::dialogsProvider); }

private:
    presentation::Dialogs* m_dialogs = nullptr;
};

} // namespace

std::unique_ptr<toolkit::State> ProxyDialerItem::createState() const
{
    return std::make_unique<ProxyDialerItemState>();
}

} // namespace views::profiles
