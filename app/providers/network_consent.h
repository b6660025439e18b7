#pragma once

#include "reactive/provider.h"

#include <QCoroTask>

namespace reactive {
class Container;
}

namespace providers {

// Whether the user agreed to the disclaimer (in panel mode the welcome dialog's "同意并开始").
// Until then nothing of the application goes out to the network: no panel, update, address or
// geo data request, no download, no report.
extern const reactive::Provider<bool> networkConsentProvider;

// Completes once the user agreed: at once when that was earlier. A wait that outlives the
// container never completes.
QCoro::Task<void> networkConsentGiven(reactive::Container& container);

} // namespace providers
