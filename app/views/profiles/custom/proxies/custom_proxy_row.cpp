/*
 * Builds one list row for a custom proxy out of the options its parent passes in and the issues it
 * watches for that proxy's id. Selection state and callbacks go straight on to the list item, so
 * the row keeps no state of its own, and a tap or a toggle is handled by the parent.
 */
#include "app/views/profiles/custom/proxies/custom_proxy_row.h"

#include "app/features/form/custom_issue_views.h"
#include "app/providers/custom_proxy_verdicts.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/kit/emoji_font.h"
#include "lumiq_ui/lists/list_selected.h"

#include "reactive/container.h"
#include "toolkit/widgets/flex_components.h"

#include <cstdint>
#include <map>
#include <vector>

namespace views::profiles {
namespace {

using Issues = std::vector<models::CustomIssue>;

// Shown for a proxy whose name is empty.
const QString kNoName = QStringLiteral("-");

auto issuesOf(std::int64_t id)
{
    // The selector cuts the map of all issues down to one id. An id with no entry gives an empty
    // list, the same as a proxy without issues.
    return providers::customProxyListIssuesProvider.select(
        [id](const std::map<std::int64_t, Issues>& all) {
            const auto found = all.find(id);
            return found == all.end() ? Issues{} : found->second;
        });
}

class CustomProxyRowState final : public ui::ScreenState<CustomProxyRow> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        const CustomProxyRowOptions& options = component().options();
        const std::string name = options.proxy.name();
        const Issues issues = watch(issuesOf(options.proxy.id));
        std::vector<toolkit::ComponentPtr> title{
            toolkit::Flexible::expanded(std::make_shared<lumiq::EmojiText>(
                name.empty() ? kNoName : QString::fromStdString(name), std::nullopt, 1,
                toolkit::TextOverflow::Ellipsis))};
        // The button needs both something to tell and an object to tell it with. With null
        // `dialogs` the row still takes its error look below, just without the button.
        if (!issues.empty() && options.dialogs)
            title.push_back(
                std::make_shared<features::form::CustomIssueButton>(issues, *options.dialogs));
        lumiq::SelectedDecorationListItemOptions look;
        look.selected = options.selected;
        look.tapToggles = options.selecting;
        look.subtitle = QString::fromStdString(options.proxy.type());
        look.onToggle = options.onSelect;
        look.onTap = options.onOpen;
        look.error = !issues.empty();
        return std::make_shared<lumiq::SelectedDecorationListItem>(
            toolkit::Flex::row(std::move(title)), std::move(look));
    }
};

} // namespace

std::unique_ptr<toolkit::State> CustomProxyRow::createState() const
{
    return std::make_unique<CustomProxyRowState>();
}

} // namespace views::profiles
