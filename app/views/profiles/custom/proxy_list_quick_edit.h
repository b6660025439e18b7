#pragma once

#include "app/features/form/quick_edit.h"
#include "app/models/quelt_config/custom_proxy.h"

#include <QCoroTask>

#include <string>
#include <vector>

namespace core {
class CoreHandlerInterface;
}
namespace database {
class CustomProxies;
}
namespace l10n {
class AppLocalizations;
}
namespace presentation {
class Dialogs;
}
namespace reactive {
class Container;
}

namespace views::profiles {

// The stored proxies with the link the core makes of each; empty for one it cannot express.
struct ProxyListLinks {
    std::vector<models::CustomProxy> proxies;
    std::vector<std::string> links;
};

// Has the core write every proxy as a link. Throws what the core call throws.
[[nodiscard]] QCoro::Task<ProxyListLinks> encodeProxyList(core::CoreHandlerInterface* core,
                                                          std::vector<models::CustomProxy> proxies);

// The proxy list the edited text makes of the listed proxies: the core reads and checks the
// new lines, and a removal is announced and must be confirmed. Throws a
// common::MessageException naming the first line the core cannot read or rejects,
// features::form::QuickEditCancelled when the user keeps the old list, or the failure of a core
// call. The removal is asked through dialogs, which outlive the editor.
[[nodiscard]] QCoro::Task<std::vector<models::CustomProxy>>
resolveShareLinkText(core::CoreHandlerInterface* core, presentation::Dialogs& dialogs,
                     const l10n::AppLocalizations& messages, ProxyListLinks opened,
                     std::string text, std::vector<std::string> groupNames);

// The quick edit of every stored custom proxy as share links: it opens with their links and
// stores the list an applied text makes, in its order. Throws when the core cannot encode
// them, in which case nothing opens. The container, messages and store outlive the edit.
[[nodiscard]] QCoro::Task<features::form::QuickEdit>
proxyListQuickEdit(reactive::Container& container, const l10n::AppLocalizations& messages,
                   database::CustomProxies& store);

} // namespace views::profiles
