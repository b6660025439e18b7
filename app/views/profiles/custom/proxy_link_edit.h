#pragma once

#include "app/models/quelt_config/custom_proxy.h"
#include "app/models/record/json_codec.h"

#include "reactive/lifetime_token.h"

#include <QCoroTask>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace core {
class CoreHandlerInterface;
}
namespace l10n {
class AppLocalizations;
}

namespace views::profiles {

// The link of one proxy definition; empty when the core makes none or cannot be asked.
[[nodiscard]] QCoro::Task<std::string> shareLinkOf(core::CoreHandlerInterface* core,
                                                   records::Json definition);

// The definition an entered link gives in place of current, whose link was initialLink (empty
// when it had none). When the type stays, what the old link could not express is kept. Throws a
// common::MessageException when the text gives no proxy or several, or what the core call
// throws.
[[nodiscard]] QCoro::Task<records::Json>
readEnteredLink(core::CoreHandlerInterface* core, const l10n::AppLocalizations& messages,
                std::string entered, std::string initialLink, records::Json current);

// The edited proxy with a decoded definition: a link without a name keeps the proxy's name,
// any other name is made unique among the core's own policies, the group names and the other
// stored proxies. Id and order stay; options added without a value stay while they have none.
[[nodiscard]] models::CustomProxy
withDecodedDefinition(const models::CustomProxy& edited, records::Json definition,
                      const std::vector<models::CustomProxy>& stored,
                      const std::vector<std::string>& groupNames);

// The quick-edit dialog of one proxy's link, without its look: the entered text is read at
// most once at a time, an unchanged link closes the dialog without asking the core, and a
// failure stays on screen until the next try. Main thread only.
class ProxyLinkDialog final {
public:
    using Read = std::function<QCoro::Task<records::Json>(std::string)>;
    // How the dialog closes: with the definition to apply, or with nothing to change.
    struct Close {
        std::optional<records::Json> definition;
    };

    ProxyLinkDialog(std::string initialLink, Read read);

    [[nodiscard]] const std::string& initialLink() const { return m_initialLink; }
    [[nodiscard]] const std::optional<std::string>& error() const { return m_error; }
    [[nodiscard]] bool isBusy() const { return m_busy; }

    // Confirms the text; none while the dialog stays open (busy, or the text was refused).
    [[nodiscard]] QCoro::Task<std::optional<Close>> submit(std::string text);

private:
    std::string m_initialLink;
    Read m_read;
    std::optional<std::string> m_error;
    bool m_busy = false;
    reactive::LifetimeToken m_lifetime;
};

} // namespace views::profiles
