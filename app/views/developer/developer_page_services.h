#pragma once

#include "reactive/provider.h"

#include <QCoroTask>

#include <functional>

namespace providers {
class GlobalState;
}

namespace views::developer {

// What the developer page's test and maintenance rows run: the run's global state (its dialogs
// and environment), whether this installation updates itself, and the actions.
struct DeveloperPagePorts {
    providers::GlobalState& global;
    std::function<bool()> updatesItself;
    // Sent to the core without waiting for it.
    std::function<void()> crashCore;
    std::function<QCoro::Task<void>()> updateDownloadTest;
    std::function<QCoro::Task<void>()> clearData;
    std::function<QCoro::Task<void>()> pruneCache;
};

// As the composition root overrides it. Without an override the page shows only its switch and
// the rows that need nothing of the run.
extern const reactive::Provider<const DeveloperPagePorts*> developerPageServicesProvider;

} // namespace views::developer
