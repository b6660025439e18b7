#pragma once

#include "standin/core/mitm_recorder.h"
#include "standin/core/mixed_proxy.h"
#include "standin/core/route_probes.h"
#include "standin/core/synthetic_connections.h"

#include <nlohmann/json.hpp>

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace standin {

class CoreError;

// The core's state and its answer to each method. Results are JSON values; a failure is a
// CoreError passed to the reply.
class CoreMethods final : public QObject {
    Q_OBJECT
public:
    using Json = nlohmann::ordered_json;
    using Outcome = std::variant<Json, CoreError>;
    using Reply = std::function<void(Outcome)>;

    CoreMethods();

    // Calls reply once, now or later.
    void handle(const std::string& method, const Json& arguments, Reply reply);

    [[nodiscard]] const QString& homeDir() const { return m_homeDir; }
    // A new file name in the spill folder of the home folder, which is made when missing.
    [[nodiscard]] QString spillPath(const QString& suffix) const;
    [[nodiscard]] MixedProxy& proxy() { return m_proxy; }
    [[nodiscard]] bool isLogging() const { return m_logging; }

signals:
    // An event for the application: {"type", "data"}.
    void coreEvent(const nlohmann::ordered_json& event);

private:
    Json dispatch(const std::string& method, const Json& arguments);
    void testDelay(const Json& arguments, Reply reply);
    void compileRuleSet(const Json& arguments, Reply reply);
    void updateGeo(const Json& arguments, Reply reply);
    void setup(const Json& arguments);
    void update(const Json& arguments);
    // Opens the mixed port of the current configuration.
    void listen();
    Json setupConfig(const Json& arguments) const;
    Json readConfig(const QString& path) const;
    Json convertProxies(const QString& path) const;
    static Json configOf(const std::string& yaml);
    Json proxiesData() const;
    Json spill(const std::string& text) const;
    void routeChanged();
    void announceSynthetic();

    QString m_homeDir;
    bool m_initialized = false;
    bool m_logging = false;
    // As in the real core, a configuration alone opens no port: the mixed port listens from
    // "listener.start" until "listener.stop".
    bool m_listening = false;
    Json m_config = Json::object();
    std::map<std::string, std::string> m_selected;
    std::int64_t m_coreEpoch = 1;
    std::int64_t m_routeVersion = 1;
    std::map<std::string, Json> m_sideLoaded;
    // The totals at the previous "traffic.current", which answers what moved since.
    std::int64_t m_uploadAtLastSample = 0;
    std::int64_t m_downloadAtLastSample = 0;
    RouteProbes m_probes;
    // Declared before the proxy, whose connections record into it until they are gone.
    MitmRecorder m_recorder;
    MixedProxy m_proxy;
    SyntheticConnections m_synthetic = SyntheticConnections::fromEnvironment();
    // Their "request" events go out once, when the port first listens.
    bool m_syntheticAnnounced = false;
    QNetworkAccessManager m_network;
};

} // namespace standin
