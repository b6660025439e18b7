#pragma once

#include "app/core/helper_endpoint.h"
#include "app/core/helper_replies.h"
#include "app/models/record/json_codec.h"
#include "reactive/timer_service.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QNetworkAccessManager;

namespace network {
struct HttpResponse;
}

namespace core {

enum class LogFailure { No, Yes };

// Where the client finds the helper and what it presents to it. Each function runs again for
// every request, so a helper that moved to another port is found.
struct HelperClientSetup {
    // The helper executable the application expects to answer (beside the application).
    std::function<QString()> helperPath;
    // The digest of the shipped core, or none when the manifest is missing or invalid.
    std::function<std::optional<std::string>()> readCoreSha256;
    // "http://127.0.0.1:<port>"; throws network::HttpClientException when the listener on the
    // published port cannot be trusted to be the helper.
    std::function<QUrl()> baseUrl;
    // The owner's key sent with every request; none sends the request without it.
    std::function<std::optional<std::string>()> ownerKey;

    // The installed layout: the helper and "manifest.json" in applicationDirectory, the port
    // as the service at location publishes it.
    [[nodiscard]] static HelperClientSetup forApplication(QString applicationDirectory,
                                                          HelperLocation location);
};

// The application's side of the helper service's loopback HTTP interface. Requests never
// pass through any proxy, are never repeated, and turn every reply into a readiness, a
// parsed reply or a HelperException.
class HelperClient final {
public:
    explicit HelperClient(HelperClientSetup setup,
                          reactive::TimerService& timers = reactive::TimerService::system());
    ~HelperClient();
    HelperClient(const HelperClient&) = delete;
    HelperClient& operator=(const HelperClient&) = delete;

    // Never throws: every problem is NotReady (or ManifestMissing), with one warning when
    // logFailure is set. A timeout of zero or less gives NotReady without a request.
    QCoro::Task<HelperReadiness> ping(LogFailure logFailure = LogFailure::Yes,
                                      std::optional<reactive::Milliseconds> timeout = {});
    QCoro::Task<HelperStartResponse> startCore(std::string address, std::string sessionId);
    QCoro::Task<HelperStopResponse> stopCore(std::string sessionId);

    // The manifest digest, cached once a non-empty one was read; empty when there is none.
    [[nodiscard]] std::string coreSha256();
    [[nodiscard]] reactive::TimerService& timers() const { return m_timers; }

private:
    struct Request;

    QCoro::Task<network::HttpResponse> send(Request request);
    HelperReadiness readinessFromOk(const network::HttpResponse& response,
                                    LogFailure logFailure) const;
    static HelperReadiness readinessFromStatus(const network::HttpResponse& response,
                                               LogFailure logFailure);
    static void warn(const std::string& text, LogFailure logFailure);

    HelperClientSetup m_setup;
    reactive::TimerService& m_timers;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::optional<std::string> m_cachedCoreSha256;
};

} // namespace core
