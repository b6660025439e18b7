#pragma once

#include "app/xboard/config/xboard_config.h"

#include "reactive/provider.h"

namespace xbpanel {

// The panel configuration of the run, which the composition root overrides with the record it
// holds; a container without that override (a test's that has no panel) reads the default
// record. The record never changes, so readers read it and never watch it.
inline const reactive::Provider<XboardConfig> panelConfigProvider{
    [](reactive::Ref&) { return XboardConfig{}; }, reactive::Lifetime::Kept};

} // namespace xbpanel
