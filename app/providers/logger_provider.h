#pragma once

#include "reactive/provider.h"

namespace common {
class CommonPrint;
}

namespace providers {

// The program's logger, for screens to log what they cannot show; none where nothing is logged
// (a gallery scene, a test that does not look).
inline const reactive::Provider<common::CommonPrint*> loggerProvider{
    [](reactive::Ref&) -> common::CommonPrint* { return nullptr; }, reactive::Lifetime::Kept};

} // namespace providers
