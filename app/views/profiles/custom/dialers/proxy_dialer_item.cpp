#include "app/views/profiles/custom/dialers/proxy_dialer_item.h"

#include "app/features/form/custom_issue_views.h"
#include "app/providers/custom_profile_issues_state.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profile_lists_provider.h"

#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/container.h"
#include "reactive/subscription.h"
#include "toolkit/widgets/text_components.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace custom_dialers {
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

class ProxyDialerItemState final : public toolkit::StateOf<ProxyDialerItem> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const ProxyDialerItem& item = component();
        lumiq::DecorationListItemOptions look;
        if (m_target)
            look.subtitle = twoLines(*m_target, toolkit::TextStyle{});
        if (!m_issues.empty() && m_dialogs)
            look.trailing = std::make_shared<form::CustomIssueButton>(m_issues, *m_dialogs);
        look.onTap = item.onTap();
        look.error = !m_issues.empty();
        return std::make_shared<lumiq::DecorationListItem>(
            std::make_shared<lumiq::TooltipText>(twoLines(
                item.proxy().name(), lumiq::resolveTextStyle(lumiq::AppTextStyle::Body, context))),
            std::move(look));
    }

protected:
    void initState() override
    {
        m_dialogs = component().container().read(providers::dialogsProvider);
        follow();
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const auto& before = static_cast<const ProxyDialerItem&>(old);
        if (before.proxy().id != component().proxy().id ||
            before.profileId() != component().profileId())
            follow();
    }
    void dispose() override { m_watches.clear(); }

private:
    void follow()
    {
        reactive::Container& container = component().container();
        const std::int64_t profileId = component().profileId();
        const std::int64_t id = component().proxy().id;
        m_watches.clear();
        const auto target = targetOf(profileId, id);
        m_target = container.read(target);
        m_watches.push_back(
            container.listen(target, [this](const auto*, const std::optional<std::string>& next) {
                setState([&] { m_target = next; });
            }));
        const auto issues = issuesOf(profileId, id);
        m_issues = container.read(issues);
        m_watches.push_back(container.listen(issues, [this](const Issues*, const Issues& next) {
            setState([&] { m_issues = next; });
        }));
    }

    presentation::Dialogs* m_dialogs = nullptr;
    std::optional<std::string> m_target;
    Issues m_issues;
    std::vector<reactive::Subscription> m_watches;
};

} // namespace

std::unique_ptr<toolkit::State> ProxyDialerItem::createState() const
{
    return std::make_unique<ProxyDialerItemState>();
}

} // namespace custom_dialers
