#pragma once

#include "app/models/quelt_config/custom_issue.h"
#include "app/models/quelt_config/custom_proxy.h"
#include "app/views/profiles/custom/proxy_link_edit.h"

#include "reactive/lifetime_token.h"
#include "reactive/subscription.h"
#include "reactive/timer_service.h"

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace database {
class CustomProxies;
}
namespace l10n {
class AppLocalizations;
}
namespace reactive {
class Container;
}

namespace views::profiles {

struct ProxySaveOutcome {
    bool stored = false;
    std::vector<models::CustomIssue> refusal;
};

// The naming issues of the edited proxy among the stored ones and every custom profile's group
// names: empty, reserved, or taken.
[[nodiscard]] std::vector<models::CustomIssue>
proxyNameIssues(const models::CustomProxy& proxy, const std::vector<models::CustomProxy>& stored,
                const std::vector<std::string>& groupNames);

// The logic of the custom proxy editor, inside the editor's scope, where customProxyProvider
// holds the edited proxy: the core's live check of the definition, and the save, which stores
// into the shared proxy list and so carries a rename into every custom profile in the same
// write. rebuild() is called whenever what the page shows changed. Main thread only.
class CustomProxyEditor final {
public:
    using Rebuild = std::function<void()>;

    // The core is asked about a definition once it has been still this long.
    static constexpr reactive::Milliseconds kValidationDelay{400};

    CustomProxyEditor(reactive::Container& scope, database::CustomProxies& store, Rebuild rebuild);
    ~CustomProxyEditor();
    CustomProxyEditor(const CustomProxyEditor&) = delete;
    CustomProxyEditor& operator=(const CustomProxyEditor&) = delete;

    [[nodiscard]] bool isNew() const { return m_isNew; }
    // Changes whenever every field of the form must be built again.
    [[nodiscard]] int viewGeneration() const { return m_viewGeneration; }
    [[nodiscard]] const std::optional<std::string>& coreError() const { return m_coreError; }
    // The naming issues and the core's complaint; a new proxy holds back what an empty form
    // lacks until its first save.
    [[nodiscard]] std::vector<models::CustomIssue> shownIssues() const;

    // None when ignored because a save runs.
    [[nodiscard]] QCoro::Task<std::optional<ProxySaveOutcome>> save();

    // The quick-edit dialog of the edited proxy's link, opened with the link the core makes of
    // it; none when the editor closed meanwhile. What it closes with goes to
    // applyDecodedDefinition.
    [[nodiscard]] QCoro::Task<std::unique_ptr<ProxyLinkDialog>>
    openLinkDialog(const l10n::AppLocalizations& messages);
    // Replaces the edited definition with one read from a share link (withDecodedDefinition
    // against the stored proxies and every custom profile's group names); nothing is stored.
    void applyDecodedDefinition(records::Json definition);

private:
    [[nodiscard]] models::CustomProxy edited() const;
    void scheduleValidation();
    QCoro::Task<void> validate(std::uint64_t run);
    QCoro::Task<ProxySaveOutcome> saveEditedProxy();

    reactive::Container& m_scope;
    database::CustomProxies& m_store;
    Rebuild m_rebuild;
    bool m_isNew = false;
    bool m_saving = false;
    bool m_submitted = false;
    int m_viewGeneration = 0;
    std::optional<std::string> m_coreError;
    std::uint64_t m_validationRun = 0;
    reactive::TimerHandle m_validationTimer;
    std::vector<reactive::Subscription> m_subscriptions;
    reactive::LifetimeToken m_lifetime;
};

// The deletion question for the proxies with ids: the default, or the one that names the custom
// profiles still using them.
[[nodiscard]] QCoro::Task<std::string> proxyDeletionMessage(reactive::Container& container,
                                                            const l10n::AppLocalizations& messages,
                                                            std::set<std::int64_t> ids,
                                                            std::string defaultMessage);

} // namespace views::profiles
