#include "app/views/general/inbound_section.h"

#include "app/features/settings_rows/port_item.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/settings_holders.h"
#include "app/ui/keyed_entry.h"
#include "app/ui/list_section.h"
#include "app/ui/screen_state.h"
#include "app/views/general/allow_lan_item.h"
#include "app/views/general/authentication_items.h"
#include "app/views/general/external_controller_items.h"
#include "app/views/general/port_form.h"

#include "reactive/container.h"

namespace views::general {
namespace {

using toolkit::ComponentPtr;

auto controllerOpen()
{
    return providers::patchQueltConfigProvider.select([](const models::PatchQueltConfig& config) {
        return config.externalController == models::ExternalControllerStatus::Open;
    });
}
auto authenticationOn()
{
    return providers::networkSettingProvider.select(
        [](const models::NetworkProps& props) { return props.authentication.enable; });
}

ComponentPtr inboundRow(const char* name, ComponentPtr row)
{
    return std::make_shared<ui::KeyedEntry>(toolkit::Key::value(std::string(name)), std::move(row));
}

class InboundSectionState final : public ui::ScreenState<InboundSection> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        reactive::Container& container = component().container();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        std::vector<ComponentPtr> rows{
            inboundRow("port", std::make_shared<features::settings_rows::PortItem>(
                                   container,
                                   [&container](toolkit::BuildContext&) -> ComponentPtr {
                                       return std::make_shared<PortForm>(container);
                                   })),
            inboundRow("allowLan", std::make_shared<AllowLanItem>(container)),
            inboundRow("controller", std::make_shared<ExternalControllerItem>(container))};
        if (watch(controllerOpen()))
            rows.push_back(
                inboundRow("secret", std::make_shared<ExternalControllerSecretItem>(container)));
        rows.push_back(
            inboundRow("authentication", std::make_shared<AuthenticationItem>(container)));
        if (watch(authenticationOn())) {
            rows.push_back(
                inboundRow("account", std::make_shared<AuthenticationAccountItem>(container)));
            rows.push_back(
                inboundRow("password", std::make_shared<AuthenticationPasswordItem>(container)));
        }
        return ui::buildAnimatedListSection(std::move(rows),
                                            QString::fromStdString(words.inbound()),
                                            QString::fromStdString(words.externalControllerDesc()));
    }
};

} // namespace

std::unique_ptr<toolkit::State> InboundSection::createState() const
{
    return std::make_unique<InboundSectionState>();
}

} // namespace views::general
