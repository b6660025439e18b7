#pragma once

#include "app/xboard/services/crash_reports/sentry_bootstrap_runtime.h"

#include <QUrl>

#include <memory>
#include <optional>
#include <string>

namespace network {
class HttpOverrides;
}

namespace xbpanel {

struct SentryClientState;

// Where a DSN sends events and the key it sends them with.
struct SentryEndpoint {
    QUrl storeUrl;
    std::string publicKey;

    // "scheme://key@host[:port][/path]/project"; none for anything else.
    [[nodiscard]] static std::optional<SentryEndpoint> fromDsn(const std::string& dsn);
};

// A small crash-report client: each event is one JSON document posted to the store endpoint
// that the DSN names, with the scope's tags and breadcrumbs. There is no native crash handler.
// Posting is fire-and-forget, bounded in time and in the number of posts in flight; events
// beyond that are dropped rather than queued without end. Main thread only.
class SentryHttpRuntime final : public SentryBootstrapRuntime {
public:
    // Reports are posted under `certificateRule`, which must outlive the runtime; none refuses
    // untrusted certificates.
    explicit SentryHttpRuntime(const network::HttpOverrides* certificateRule);
    ~SentryHttpRuntime() override;

    QCoro::Task<void> init(SentryOptions options) override;
    QCoro::Task<void> close() override;
    void setTag(const std::string& key, const std::string& value) override;
    void addBreadcrumb(SentryBreadcrumb breadcrumb) override;
    void capture(SentryEvent event) override;

    static constexpr int kMaxPostsInFlight = 8;
    static constexpr std::size_t kMaxBreadcrumbs = 100;

private:
    const network::HttpOverrides* m_certificateRule;
    std::shared_ptr<SentryClientState> m_client;
    bool m_closed = false;
};

} // namespace xbpanel
