#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace network_test {

// A cpp-httplib server on 127.0.0.1 with a free port, stopped when it goes out of scope.
class LocalHttpServer {
public:
    httplib::Server server;

    void start()
    {
        m_port = server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~LocalHttpServer()
    {
        server.stop();
        if (m_thread.joinable())
            m_thread.join();
    }

    [[nodiscard]] int port() const { return m_port; }
    [[nodiscard]] std::string url(const std::string& path,
                                  const std::string& host = "127.0.0.1") const
    {
        return "http://" + host + ":" + std::to_string(m_port) + path;
    }

private:
    int m_port = 0;
    std::thread m_thread;
};

} // namespace network_test
