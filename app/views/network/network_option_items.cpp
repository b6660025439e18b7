#include "app/views/network/network_option_items.h"

#include "app/models/common/trimmed_text.h"
#include "app/models/record/wire_enum.h"
#include "app/providers/settings_holders.h"

namespace views::network {
namespace {

using models::InterfaceNameMode;
using models::PatchQueltConfig;
using models::TunStack;

constexpr int kInterfaceNameLength = 64;

template <typename Change>
void storeOverlay(reactive::Container& container, Change change)
{
    container.notifier(providers::patchQueltConfigProvider)
        ->updatePatchQueltConfig([&change](PatchQueltConfig config) {
            change(config);
            return config;
        });
}

QString modeText(InterfaceNameMode mode, const l10n::AppLocalizations& words)
{
    switch (mode) {
    case InterfaceNameMode::Clear:
        return QString::fromStdString(words.interfaceNameModeClear());
    case InterfaceNameMode::Follow:
        return QString::fromStdString(words.interfaceNameModeFollow());
    case InterfaceNameMode::Custom:
        break;
    }
    return QString::fromStdString(words.interfaceNameModeCustom());
}

} // namespace

TunItem::TunItem(reactive::Container& container)
    : ConfigToggleItem(container,
                       {.selector = providers::patchQueltConfigProvider.select(
                            [](const PatchQueltConfig& config) { return config.tun.enable; }),
                        .title = [](const l10n::AppLocalizations& words) { return words.tun(); },
                        .onChanged =
                            [](reactive::Container& state, const bool& enable) {
                                storeOverlay(state, [enable](PatchQueltConfig& config) {
                                    config.tun.enable = enable;
                                });
                            }})
{}

TunStackItem::TunStackItem(reactive::Container& container)
    : ConfigOptionsItem(
          container,
          {.selector = providers::patchQueltConfigProvider.select(
               [](const PatchQueltConfig& config) { return config.tun.stack; }),
           .title = [](const l10n::AppLocalizations& words) { return words.stackMode(); },
           .onChanged =
               [](reactive::Container& state, const TunStack& stack) {
                   storeOverlay(state,
                                [stack](PatchQueltConfig& config) { config.tun.stack = stack; });
               }},
          {TunStack::Gvisor, TunStack::System, TunStack::Mixed, TunStack::Mips},
          [](const TunStack& stack, const l10n::AppLocalizations&) {
              return QString::fromUtf8(records::toWire(stack));
          })
{}

InterfaceNameModeItem::InterfaceNameModeItem(reactive::Container& container)
    : ConfigOptionsItem(
          container,
          {.selector = providers::patchQueltConfigProvider.select(
               [](const PatchQueltConfig& config) { return config.interfaceNameMode; }),
           .title = [](const l10n::AppLocalizations& words) { return words.interfaceNameMode(); },
           .onChanged =
               [](reactive::Container& state, const InterfaceNameMode& mode) {
                   storeOverlay(state, [mode](PatchQueltConfig& config) {
                       config.interfaceNameMode = mode;
                   });
               }},
          {InterfaceNameMode::Clear, InterfaceNameMode::Follow, InterfaceNameMode::Custom},
          [](const InterfaceNameMode& mode, const l10n::AppLocalizations& words) {
              return modeText(mode, words);
          })
{}

InterfaceNameItem::InterfaceNameItem(reactive::Container& container)
    : ConfigTextItem(
          container,
          {.selector = providers::patchQueltConfigProvider.select(
               [](const PatchQueltConfig& config) { return config.interfaceName; }),
           .title = [](const l10n::AppLocalizations& words) { return words.interfaceName(); },
           .onChanged =
               [](reactive::Container& state, const std::string& name) {
                   storeOverlay(state,
                                [&name](PatchQueltConfig& config) { config.interfaceName = name; });
               }},
          {.maxLength = kInterfaceNameLength,
           .normaliser = [](const std::string& entered) -> std::optional<std::string> {
               return models::trimmed(entered);
           }})
{}

} // namespace views::network
