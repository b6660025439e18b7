#include "app/views/network/bypass_domain_item.h"

#include "app/providers/settings_holders.h"

namespace views::network {

BypassDomainItem::BypassDomainItem(reactive::Container& container,
                                   const features::settings_rows::CollectionEditors& editors)
    : ConfigListEditItem(
          container,
          {.selector = providers::networkSettingProvider.select(
               [](const models::NetworkProps& props) { return props.bypassDomain; }),
           .title = [](const l10n::AppLocalizations& words) { return words.bypassDomain(); },
           .onChanged =
               [](reactive::Container& state, const features::form::TextList& domains) {
                   state.notifier(providers::networkSettingProvider)
                       ->update([&domains](models::NetworkProps props) {
                           props.bypassDomain = domains;
                           return props;
                       });
               }},
          {.itemMaxLength = 512, .dialogs = editors.dialogs, .quickEditor = editors.quickEditor})
{}

} // namespace views::network
