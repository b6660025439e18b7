#include "app/views/network/network_options_section.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/helper_service_state_provider.h"
#include "app/providers/settings_holders.h"
#include "app/ui/keyed_entry.h"
#include "app/ui/list_section.h"
#include "app/ui/screen_state.h"
#include "app/views/network/helper_service_item.h"
#include "app/views/network/network_option_items.h"

#include "reactive/container.h"

namespace views::network {
namespace {

using toolkit::ComponentPtr;

auto customInterface()
{
    return providers::patchQueltConfigProvider.select([](const models::PatchQueltConfig& config) {
        return config.interfaceNameMode == models::InterfaceNameMode::Custom;
    });
}

ComponentPtr optionRow(const char* name, ComponentPtr row)
{
    return std::make_shared<ui::KeyedEntry>(toolkit::Key::value(std::string(name)), std::move(row));
}

class NetworkOptionsSectionState final : public ui::ScreenState<NetworkOptionsSection> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        reactive::Container& container = component().container();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        std::vector<ComponentPtr> rows{optionRow("tun", std::make_shared<TunItem>(container))};
        const auto helper = watch(providers::helperServiceStateProvider);
        if (helper.data() && *helper.data())
            rows.push_back(
                optionRow("helper", std::make_shared<HelperServiceItem>(**helper.data())));
        rows.push_back(optionRow("stack", std::make_shared<TunStackItem>(container)));
        rows.push_back(optionRow("mode", std::make_shared<InterfaceNameModeItem>(container)));
        if (watch(customInterface()))
            rows.push_back(optionRow("name", std::make_shared<InterfaceNameItem>(container)));
        return ui::buildAnimatedListSection(std::move(rows),
                                            QString::fromStdString(words.options()),
                                            QString::fromStdString(words.tunDesc()));
    }
};

} // namespace

std::unique_ptr<toolkit::State> NetworkOptionsSection::createState() const
{
    return std::make_unique<NetworkOptionsSectionState>();
}

} // namespace views::network
