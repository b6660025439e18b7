#include "app/views/network/network_list_view.h"

#include "app/features/settings_rows/setting_switches.h"
#include "app/features/settings_rows/settings_list_page.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/settings_holders.h"
#include "app/ui/list_section.h"
#include "app/views/network/bypass_domain_item.h"
#include "app/views/network/loopback_item.h"
#include "app/views/network/network_options_section.h"
#include "app/views/network/seconds_item.h"
#include "app/views/network/system_proxy_item.h"
#include "app/views/network/tun_section.h"

namespace views::network {
namespace {

using models::PatchQueltConfig;
using Seconds = std::int64_t PatchQueltConfig::*;
using Words = l10n::AppLocalizations;

toolkit::ComponentPtr secondsItem(reactive::Container& container, Seconds field,
                                  std::string (Words::*title)() const)
{
    return std::make_shared<SecondsItem>(
        container,
        features::form::ConfigItemParts<std::int64_t>{
            .selector = providers::patchQueltConfigProvider.select(
                [field](const PatchQueltConfig& config) { return config.*field; }),
            .title = [title](const Words& words) { return (words.*title)(); },
            .onChanged =
                [field](reactive::Container& state, const std::int64_t& seconds) {
                    state.notifier(providers::patchQueltConfigProvider)
                        ->updatePatchQueltConfig([field, seconds](PatchQueltConfig config) {
                            config.*field = seconds;
                            return config;
                        });
                }},
        PatchQueltConfig().*field);
}

toolkit::ComponentPtr outboundSection(reactive::Container& container, const Words& words)
{
    return ui::buildListSection(
        {features::settings_rows::overlaySwitch(
             container, [](const PatchQueltConfig& config) { return config.disableKeepAlive; },
             [](PatchQueltConfig config, bool disable) {
                 config.disableKeepAlive = disable;
                 return config;
             },
             &Words::disableKeepAlive),
         secondsItem(container, &PatchQueltConfig::keepAliveIdle, &Words::keepAliveIdle),
         secondsItem(container, &PatchQueltConfig::keepAliveInterval,
                     &Words::keepAliveIntervalDesc)},
        QString::fromStdString(words.outbound()));
}

} // namespace

toolkit::ComponentPtr NetworkListView::build(toolkit::BuildContext& context) const
{
    const Words& words = Words::of(context);
    const features::settings_rows::CollectionEditors editors{&providers::dialogsOf(m_container),
                                                             m_quickEditor};
    return features::settings_rows::settingsListPage(
        context, QString::fromStdString(words.network()),
        {ui::buildListSection({std::make_shared<SystemProxyItem>(m_container),
                               std::make_shared<BypassDomainItem>(m_container, editors),
                               std::make_shared<LoopbackItem>()},
                              QString::fromStdString(words.system())),
         std::make_shared<NetworkOptionsSection>(m_container),
         std::make_shared<TunSection>(m_container, m_quickEditor),
         outboundSection(m_container, words)});
}

} // namespace views::network
