#include "app/views/general/external_controller_items.h"

#include "app/models/common/trimmed_text.h"
#include "app/providers/settings_holders.h"

namespace views::general {
namespace {

using models::ExternalControllerStatus;
using models::PatchQueltConfig;

constexpr int kSecretLength = 512;

} // namespace

ExternalControllerItem::ExternalControllerItem(reactive::Container& container)
    : ConfigToggleItem(
          container,
          {.selector =
               providers::patchQueltConfigProvider.select([](const PatchQueltConfig& config) {
                   return config.externalController == ExternalControllerStatus::Open;
               }),
           .title = [](const l10n::AppLocalizations& words) { return words.externalController(); },
           .onChanged =
               [](reactive::Container& state, const bool& open) {
                   state.notifier(providers::patchQueltConfigProvider)
                       ->updatePatchQueltConfig([open](PatchQueltConfig config) {
                           config.externalController = open ? ExternalControllerStatus::Open
                                                            : ExternalControllerStatus::Close;
                           return config.normalized();
                       });
               }})
{}

ExternalControllerSecretItem::ExternalControllerSecretItem(reactive::Container& container)
    : ConfigTextItem(
          container,
          {.selector = providers::patchQueltConfigProvider.select(
               [](const PatchQueltConfig& config) { return config.secret; }),
           .title =
               [](const l10n::AppLocalizations& words) { return words.externalControllerSecret(); },
           .onChanged =
               [](reactive::Container& state, const std::string& secret) {
                   state.notifier(providers::patchQueltConfigProvider)
                       ->updatePatchQueltConfig([&secret](PatchQueltConfig config) {
                           config.secret = secret;
                           return config;
                       });
               }},
          {.maxLength = kSecretLength,
           .normaliser = [](const std::string& entered) -> std::optional<std::string> {
               return models::trimmed(entered);
           },
           .secret = true})
{}

} // namespace views::general
