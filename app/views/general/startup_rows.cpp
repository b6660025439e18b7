/*
 * Puts together the start-up group from ready-made setting switches and one row that opens a page.
 * Each switch gets a pointer to its settings field and a pointer to the method that words its
 * label, so no text is fixed here. startupRows has no build context to take the language from,
 * which is why the On demand row is a component that finds its words when it is built.
 */
#include "app/views/general/startup_rows.h"

#include "app/features/settings_rows/setting_switches.h"
#include "app/l10n/app_localizations.h"
#include "app/ui/list_item.h"

#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

namespace views::general {
namespace {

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
    // Kept as a member because build may run many times and hands over the same page each time.
    toolkit::ComponentPtr m_page;
};

} // namespace

std::vector<toolkit::ComponentPtr> startupRows(reactive::Container& container,
                                               toolkit::ComponentPtr onDemandPage)
{
    using Words = l10n::AppLocalizations;
    return {
        features::settings_rows::appSettingSwitch(container, &models::AppSettingProps::autoLaunch,
                                                  &Words::autoLaunch),
        features::settings_rows::appSettingSwitch(container, &models::AppSettingProps::silentLaunch,
                                                  &Words::silentLaunch),
        features::settings_rows::appSettingSwitch(container, &models::AppSettingProps::autoRun,
                                                  &Words::autoRun),
        std::make_shared<OnDemandItem>(std::move(onDemandPage)),
        features::settings_rows::appSettingSwitch(
            container, &models::AppSettingProps::minimizeOnExit, &Words::minimizeOnExit),
    };
}

} // namespace views::general
