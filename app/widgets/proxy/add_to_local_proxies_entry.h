#pragma once

#include <QCoroTask>

#include <string>

namespace presentation {
class Dialogs;
}

namespace providers {
class ProxiesAction;
}

namespace widgets {

// The "Add to local proxies" entry of a proxy card's menu: copies the card's proxy into the
// stored custom proxies, which reports the outcome in a banner; a failure (a proxy the core
// does not know, a failed write) shows as an error banner instead of reaching the menu.
// Answers whether the copy ran through.
QCoro::Task<bool> addToLocalProxiesEntry(providers::ProxiesAction& action,
                                         presentation::Dialogs& dialogs, std::string proxyName);

} // namespace widgets
