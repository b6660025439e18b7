#pragma once

#include "app/core/helper_client.h"

#include <httplib.h>

#include <QUrl>

#include <atomic>
#include <string>
#include <thread>

namespace core_test {

inline const std::string kDigest(64, 'a');
inline const QString kHelperPath = QStringLiteral("/opt/pelaxon/OmbrelHelperService");

// A scripted helper on 127.0.0.1 that counts the requests it gets.
class FakeHelper final {
public:
    FakeHelper()
    {
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();
    }
    ~FakeHelper()
    {
        m_server.stop();
        m_thread.join();
    }

    void on(const std::string& path, httplib::Server::Handler handler)
    {
        auto counted = [this, handler](const httplib::Request& request,
                                       httplib::Response& response) {
            ++requests;
            handler(request, response);
        };
        m_server.Get(path, counted);
        m_server.Post(path, counted);
    }

    [[nodiscard]] core::HelperClientSetup setup() const
    {
        const int port = m_port;
        return core::HelperClientSetup{
            [] { return kHelperPath; }, [] { return kDigest; },
            [port] { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)); },
            [] { return std::optional<std::string>(); }};
    }

    std::atomic<int> requests{0};

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

inline httplib::Server::Handler reply(int status, std::string body, std::string protocol = "8",
                                      std::string type = "application/json")
{
    return [=](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        if (!protocol.empty())
            response.set_header("x-pelaxon-helper-protocol", protocol);
        response.set_content(body, type);
    };
}

} // namespace core_test
