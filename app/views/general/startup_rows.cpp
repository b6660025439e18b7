#include "app/views/general/startup_rows.h"

#include "app/features/form/config_toggle_item.h"
#include "app/providers/settings_holders.h"
#include "app/ui/list_item.h"

#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

namespace views {
namespace {

using models::AppSettingProps;
using Title = std::string (l10n::AppLocalizations::*)() const;

toolkit::ComponentPtr appSettingToggle(reactive::Container& container, bool AppSettingProps::*field,
                                       Title title)
{
    return std::make_shared<form::ConfigToggleItem>(
        container,
        form::ConfigItemParts<bool>{
            .selector = providers::appSettingProvider.select(
                [field](const AppSettingProps& props) { return props.*field; }),
            .title = [title](const l10n::AppLocalizations& words) { return (words.*title)(); },
            .onChanged =
                [field](reactive::Container& state, const bool& value) {
                    state.notifier(providers::appSettingProvider)
                        ->update([field, value](AppSettingProps props) {
                            props.*field = value;
                            return props;
                        });
                }});
}

// The On demand row, worded in the current language.
class OnDemandItem final : public toolkit::StatelessComponent {
public:
    explicit OnDemandItem(toolkit::ComponentPtr page) : m_page(std::move(page)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return ui::ListItem::open(std::make_shared<toolkit::Text>(QString::fromStdString(
                                      l10n::AppLocalizations::of(context).onDemand())),
                                  m_page);
    }

private:
    toolkit::ComponentPtr m_page;
};

} // namespace

std::vector<toolkit::ComponentPtr> startupRows(reactive::Container& container,
                                               toolkit::ComponentPtr onDemandPage)
{
    using Words = l10n::AppLocalizations;
    return {
        appSettingToggle(container, &AppSettingProps::autoLaunch, &Words::autoLaunch),
        appSettingToggle(container, &AppSettingProps::silentLaunch, &Words::silentLaunch),
        appSettingToggle(container, &AppSettingProps::autoRun, &Words::autoRun),
        std::make_shared<OnDemandItem>(std::move(onDemandPage)),
        appSettingToggle(container, &AppSettingProps::minimizeOnExit, &Words::minimizeOnExit),
    };
}

} // namespace views
