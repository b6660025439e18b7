#pragma once

#include "reactive/shared_completer.h"

#include <QCoroTask>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace xbpanel {

// Runs the steps of each panel user strictly one after another in call order, each after the
// previous has ended, failed or not; users do not wait for each other. The subscription caches
// of a run share one (subscriptionWriteOrderProvider), so that the order holds across them.
// A step still running when the order ends runs on; only the bookkeeping goes. Main thread
// only.
class SubscriptionWriteOrder final {
public:
    // Runs step once every earlier step of the user has ended; its error reaches the caller.
    QCoro::Task<void> run(std::string ownerHash, std::function<QCoro::Task<void>()> step);

private:
    using Tail = reactive::SharedCompleter<void>;
    using Tails = std::map<std::string, Tail>;

    // The last queued step of each user: a tail never fails, and is dropped once it ends while
    // still the user's last. Shared with the steps' settling, which may outlast the order.
    std::shared_ptr<Tails> m_tails = std::make_shared<Tails>();
};

} // namespace xbpanel
