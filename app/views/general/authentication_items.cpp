#include "app/views/general/authentication_items.h"

#include "app/common/random_string.h"
#include "app/features/form/account_row_entry.h"
#include "app/models/common/trimmed_text.h"
#include "app/providers/settings_holders.h"

namespace views::general {
namespace {

using models::AuthenticationProps;
using models::NetworkProps;

constexpr std::size_t kMadeUpAccount = 8;
constexpr std::size_t kMadeUpPassword = 16;
constexpr int kAccountLength = 128;
constexpr int kPasswordLength = 512;

void storeAuthentication(reactive::Container& container,
                         const std::function<AuthenticationProps(AuthenticationProps)>& change)
{
    container.notifier(providers::networkSettingProvider)->update([&change](NetworkProps props) {
        props.authentication = change(std::move(props.authentication));
        return props;
    });
}

features::form::ConfigSelector<std::string> credential(std::string AuthenticationProps::*field)
{
    return providers::networkSettingProvider.select(
        [field](const NetworkProps& props) { return props.authentication.*field; });
}

std::optional<std::string> trimmedInput(const std::string& entered)
{
    return models::trimmed(entered);
}

} // namespace

AuthenticationItem::AuthenticationItem(reactive::Container& container)
    : ConfigToggleItem(
          container,
          {.selector = providers::networkSettingProvider.select(
               [](const NetworkProps& props) { return props.authentication.enable; }),
           .title = [](const l10n::AppLocalizations& words) { return words.authentication(); },
           .onChanged =
               [](reactive::Container& state, const bool& enable) {
                   storeAuthentication(state, [enable](AuthenticationProps props) {
                       props.enable = enable;
                       if (enable && props.username.empty()) {
                           props.username = common::randomString(kMadeUpAccount);
                           props.password = common::randomString(kMadeUpPassword);
                       }
                       return props;
                   });
               }})
{}

AuthenticationAccountItem::AuthenticationAccountItem(reactive::Container& container)
    : ConfigTextItem(container,
                     {.selector = credential(&AuthenticationProps::username),
                      .title = [](const l10n::AppLocalizations& words) { return words.account(); },
                      .onChanged =
                          [](reactive::Container& state, const std::string& account) {
                              storeAuthentication(state, [&account](AuthenticationProps props) {
                                  props.username = account;
                                  return props;
                              });
                          }},
                     {.maxLength = kAccountLength,
                      .normaliser = [](const std::string& entered) -> std::optional<std::string> {
                          return features::form::accountInput(entered);
                      }})
{}

AuthenticationPasswordItem::AuthenticationPasswordItem(reactive::Container& container)
    : ConfigTextItem(container,
                     {.selector = credential(&AuthenticationProps::password),
                      .title = [](const l10n::AppLocalizations& words) { return words.password(); },
                      .onChanged =
                          [](reactive::Container& state, const std::string& password) {
                              storeAuthentication(state, [&password](AuthenticationProps props) {
                                  props.password = password;
                                  return props;
                              });
                          }},
                     {.maxLength = kPasswordLength, .normaliser = trimmedInput, .secret = true})
{}

} // namespace views::general
