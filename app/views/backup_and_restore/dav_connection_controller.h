#pragma once

#include "app/models/common/dav_props.h"

#include "reactive/lifetime_token.h"

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace network {
class DAVClient;
class HttpOverrides;
} // namespace network

namespace views::backup_and_restore {

// Whether the bound WebDAV server answers: none while a check runs (and before the first),
// then true or false. It also holds the client the backup page's transfers use, built from
// the latest settings, file name included.
class DAVConnectionController final {
public:
    using Listener = std::function<void(std::optional<bool>)>;

    // The clients it builds leave untrusted certificates to `certificateRule` (none refuses
    // them), which must outlive the controller.
    explicit DAVConnectionController(const ::network::HttpOverrides* certificateRule)
        : m_certificateRule(certificateRule)
    {}
    DAVConnectionController(const DAVConnectionController&) = delete;
    DAVConnectionController& operator=(const DAVConnectionController&) = delete;

    [[nodiscard]] std::optional<bool> value() const { return m_value; }
    // The settings the current client was built from; none while unbound.
    [[nodiscard]] const std::optional<models::DAVProps>& clientSettings() const
    {
        return m_clientSettings;
    }
    [[nodiscard]] std::shared_ptr<::network::DAVClient> client() const { return m_client; }
    void addListener(Listener listener);

    // Takes new settings and checks the server, unless only the file name changed. Finishes
    // with its check; a newer check, or dispose(), makes it report nothing.
    QCoro::Task<void> update(std::optional<models::DAVProps> settings);
    // No check running or to come reports any more.
    void dispose();

private:
    void setValue(std::optional<bool> value);

    const ::network::HttpOverrides* m_certificateRule;
    std::optional<bool> m_value;
    std::optional<models::DAVProps> m_checked;
    bool m_fed = false;
    std::uint64_t m_generation = 0;
    bool m_disposed = false;
    std::optional<models::DAVProps> m_clientSettings;
    std::shared_ptr<::network::DAVClient> m_client;
    std::vector<Listener> m_listeners;
    reactive::LifetimeToken m_lifetime;
};

} // namespace views::backup_and_restore
