#pragma once

#include "app/models/core/ip_info.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/outbound_ip_probe.h"
#include "app/providers/runtime_holders.h"
#include "tests/support/core/standin_core_fixture.h"
#include "tests/support/http/local_http_server.h"

#include "reactive/container.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace dashboard_test {

// Holds whoever waits on it until it is opened.
class ProbeGate {
public:
    void setOpen(bool open)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_open = open;
        }
        m_changed.notify_all();
    }
    void waitOpen()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = true;
};

// The outside world the cards' probes reach, on loopback: an address echo that answers a new
// address each time, held while its gate is shut, and the service pages (github answers, google
// refuses with 403). The gate is a base of its own so that it outlives the server's handlers.
class ProbedServices : public ProbeGate, public network_test::LocalHttpServer {
public:
    ProbedServices()
    {
        server.Get("/json", [this](const httplib::Request&, httplib::Response& response) {
            const int call = ++echoes;
            waitOpen();
            response.set_content(R"({"ip":"192.0.2.)" + std::to_string(call) + R"(","cc":"NL"})",
                                 "application/json");
        });
        server.Get("/github", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("ok", "text/plain");
        });
        server.Get("/google", [](const httplib::Request&, httplib::Response& response) {
            response.status = 403;
        });
        start();
    }
    ~ProbedServices() { setOpen(true); }

    // How often the echo was asked, held or not.
    std::atomic<int> echoes = 0;
};

// The stand-in core told where the services are, in place of the stage's fake core, and the
// address echo in place of the public services. Made before the stage, so that it outlives the
// stage's container.
class ProbedWorld {
public:
    ProbedWorld() { standin.setup("mixed-port: 0\nrules:\n  - MATCH,DIRECT\n"); }

    [[nodiscard]] std::vector<reactive::Override> probeOverrides()
    {
        return {providers::coreHandlerProvider.overrideWithValue(&standin.handler),
                providers::ipInfoSourcesProvider.overrideWithValue(sources)};
    }
    // The core connected and set up, as the core container reports it: the probes may go out.
    static void connect(reactive::Container& container)
    {
        container.notifier(providers::initProvider)->setState(true);
        container.notifier(providers::coreStatusProvider)->setState(models::CoreStatus::Connected);
    }

    ProbedServices services;
    core_test::StandinCore standin{
        {QStringLiteral("OMBREL_STANDIN_SERVICE_URL=") + QString::fromStdString(services.url(""))}};
    std::shared_ptr<const providers::IpInfoSourceTable> sources =
        std::make_shared<const providers::IpInfoSourceTable>(providers::IpInfoSourceTable{
            {services.url("/json"), [](const std::string& reply) {
                 return models::ipInfoFromCcJson(records::Json::parse(reply));
             }}});
};

} // namespace dashboard_test
