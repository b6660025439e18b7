#include "app/views/general/general_option_items.h"

#include "app/models/record/wire_enum.h"
#include "app/providers/settings_holders.h"

namespace views::general {

using models::LogLevel;

DelayTestTimeoutItem::DelayTestTimeoutItem(reactive::Container& container)
    : ConfigOptionsItem(
          container,
          {.selector = providers::appSettingProvider.select(
               [](const models::AppSettingProps& props) { return props.delayTestTimeout; }),
           .title = [](const l10n::AppLocalizations& words) { return words.delayTestTimeout(); },
           .onChanged =
               [](reactive::Container& state, const std::int64_t& timeout) {
                   state.notifier(providers::appSettingProvider)
                       ->update([timeout](models::AppSettingProps props) {
                           props.delayTestTimeout = timeout;
                           return props;
                       });
               }},
          {500, 1000, 2000, 5000, 8000},
          [](const std::int64_t& timeout, const l10n::AppLocalizations&) {
              return QString::number(timeout) + QStringLiteral(" ms");
          })
{}

LogLevelItem::LogLevelItem(reactive::Container& container)
    : ConfigOptionsItem(
          container,
          {.selector = providers::patchQueltConfigProvider.select(
               [](const models::PatchQueltConfig& config) { return config.logLevel; }),
           .title = [](const l10n::AppLocalizations& words) { return words.logLevel(); },
           .onChanged =
               [](reactive::Container& state, const LogLevel& level) {
                   state.notifier(providers::patchQueltConfigProvider)
                       ->updatePatchQueltConfig([level](models::PatchQueltConfig config) {
                           config.logLevel = level;
                           return config;
                       });
               }},
          {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Silent},
          [](const LogLevel& level, const l10n::AppLocalizations&) {
              return QString::fromUtf8(records::toWire(level));
          })
{}

} // namespace views::general
