#pragma once

#include "reactive/ref.h"

#include <memory>

namespace xbpanel {

// True until the building holder is disposed; a load hands it to the service so that requests
// nobody waits for any more are dropped.
[[nodiscard]] inline std::shared_ptr<bool> holderAliveFlag(reactive::Ref& ref)
{
    auto alive = std::make_shared<bool>(true);
    ref.onDispose([alive] { *alive = false; });
    return alive;
}

} // namespace xbpanel
