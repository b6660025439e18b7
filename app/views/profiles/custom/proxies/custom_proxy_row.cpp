#include "app/views/profiles/custom/proxies/custom_proxy_row.h"

#include "app/features/form/custom_issue_views.h"
#include "app/providers/custom_proxy_verdicts.h"

#include "lumiq_ui/kit/emoji_font.h"
#include "lumiq_ui/lists/list_selected.h"

#include "reactive/container.h"
#include "reactive/subscription.h"
#include "toolkit/widgets/flex_components.h"

#include <cstdint>
#include <map>
#include <vector>

namespace custom_proxies {
namespace {

using Issues = std::vector<models::CustomIssue>;

// Shown for a proxy whose name is empty.
const QString kNoName = QStringLiteral("-");

auto issuesOf(std::int64_t id)
{
    return providers::customProxyListIssuesProvider.select(
        [id](const std::map<std::int64_t, Issues>& all) {
            const auto found = all.find(id);
            return found == all.end() ? Issues{} : found->second;
        });
}

class CustomProxyRowState final : public toolkit::StateOf<CustomProxyRow> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        const CustomProxyRowOptions& options = component().options();
        const std::string name = options.proxy.name();
        std::vector<toolkit::ComponentPtr> title{
            toolkit::Flexible::expanded(std::make_shared<lumiq::EmojiText>(
                name.empty() ? kNoName : QString::fromStdString(name), std::nullopt, 1,
                toolkit::TextOverflow::Ellipsis))};
        if (!m_issues.empty() && options.dialogs)
            title.push_back(std::make_shared<form::CustomIssueButton>(m_issues, *options.dialogs));
        lumiq::SelectedDecorationListItemOptions look;
        look.selected = options.selected;
        look.tapToggles = options.selecting;
        look.subtitle = QString::fromStdString(options.proxy.type());
        look.onToggle = options.onSelect;
        look.onTap = options.onOpen;
        look.error = !m_issues.empty();
        return std::make_shared<lumiq::SelectedDecorationListItem>(
            toolkit::Flex::row(std::move(title)), std::move(look));
    }

protected:
    void initState() override { follow(); }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        if (static_cast<const CustomProxyRow&>(old).options().proxy.id !=
            component().options().proxy.id)
            follow();
    }
    void dispose() override { m_watch.close(); }

private:
    void follow()
    {
        reactive::Container& container = component().container();
        const auto issues = issuesOf(component().options().proxy.id);
        m_issues = container.read(issues);
        m_watch = container.listen(issues, [this](const Issues*, const Issues& next) {
            setState([&] { m_issues = next; });
        });
    }

    Issues m_issues;
    reactive::Subscription m_watch;
};

} // namespace

std::unique_ptr<toolkit::State> CustomProxyRow::createState() const
{
    return std::make_unique<CustomProxyRowState>();
}

} // namespace custom_proxies
