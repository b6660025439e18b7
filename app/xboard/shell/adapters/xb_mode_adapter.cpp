/*
 * Translates between the panel's two modes and the core's three: Rule is Smart, Global is Global,
 * and Direct has no counterpart. Reads come from the overlay config, writes go through the setup
 * action's changeMode.
 */
#include "app/xboard/shell/adapters/xb_mode_adapter.h"

#include "app/providers/actions/setup_action.h"
#include "app/providers/screen_actions.h"
#include "app/providers/settings_holders.h"

#include "reactive/container.h"
#include "reactive/ref.h"

namespace xbpanel {
namespace {

std::optional<XbMode> panelModeOf(models::Mode mode)
{
    switch (mode) {
    case models::Mode::Rule:
        return XbMode::Smart;
    case models::Mode::Global:
        return XbMode::Global;
    case models::Mode::Direct:
        break;
    }
    return std::nullopt;
}

models::Mode overlayModeOf(const models::PatchQueltConfig& overlay)
{
    return overlay.mode;
}

} // namespace

const reactive::Provider<XbModeAdapter> xbModeAdapterProvider{
    [](reactive::Ref&) { return XbModeAdapter(); }, reactive::Lifetime::Kept};

std::optional<XbMode> XbModeAdapter::mode(reactive::Ref& ref) const
{
    // Selecting only the mode keeps other edits of the overlay from rebuilding whoever watches.
    return panelModeOf(ref.watch(providers::patchQueltConfigProvider.select(&overlayModeOf)));
}

std::optional<XbMode> XbModeAdapter::mode(reactive::Container& container) const
{
    return panelModeOf(container.read(providers::patchQueltConfigProvider).mode);
}

void XbModeAdapter::setMode(reactive::Container& container, XbMode mode) const
{
    // Only Global maps to the core's global mode; Smart becomes Rule, so direct mode cannot be set
    // from here.
    providers::setupActionOf(container).changeMode(mode == XbMode::Global ? models::Mode::Global
                                                                          : models::Mode::Rule);
}

bool XbModeAdapter::normalize(reactive::Container& container) const
{
    if (container.read(providers::patchQueltConfigProvider).mode != models::Mode::Direct)
        return false;
    providers::setupActionOf(container).changeMode(models::Mode::Rule);
    return true;
}

} // namespace xbpanel
