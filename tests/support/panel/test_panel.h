#pragma once

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace xboard::testing {

using Json = nlohmann::ordered_json;

// One scripted answer of the test panel.
struct Script {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    int delayMs = 0;
    // Holds the request open until the panel is stopped or releaseHangs() is called; a request
    // that comes after a release and before a hanging script is given again is not held.
    bool hang = false;
    // Sends the status line and headers, then closes the connection without a body.
    bool dropConnection = false;

    static Script json(const Json& body, int status = 200);
    // A refusal as the panel words it: "status" fail and a message; no "data", no "error".
    static Script refusal(int status, const std::string& message);
    // A 200 reply that still says "fail".
    static Script fail200(const std::string& message);
    static Script html(int status);
    static Script text(int status, const std::string& body);
    static Script hanging();
    static Script dropped();
};

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query;
    std::string body;
    std::map<std::string, std::string> headers;

    [[nodiscard]] Json jsonBody() const { return Json::parse(body, nullptr, false); }
    [[nodiscard]] std::string header(const std::string& name) const;
};

// A panel on 127.0.0.1 that answers every route the client library calls under "/api/v1/"
// with a plausible default, and lets a test script any route ("GET /api/v1/user/info").
// Requests to "/api/v1/user/..." need "Authorization: Bearer <token>" once a token is set.
class TestPanel final {
public:
    enum class Scheme { Http, Https };

    // Port 0 takes any free port.
    explicit TestPanel(Scheme scheme = Scheme::Http, int port = 0);
    ~TestPanel();
    TestPanel(const TestPanel&) = delete;
    TestPanel& operator=(const TestPanel&) = delete;

    [[nodiscard]] std::string baseUrl() const;
    [[nodiscard]] int port() const { return m_port; }

    // Answers every later request of route with script.
    void script(const std::string& route, Script script);
    // Answers every later request of route with what responder makes of it, unless a script
    // of the route is given too. The responder runs on the server's thread, one at a time with
    // the panel's own bookkeeping, and must not call the panel.
    using Responder = std::function<Script(const RecordedRequest&)>;
    void respond(const std::string& route, Responder responder);
    // Answers the next request of route with script; queued scripts go first, in order.
    void queue(const std::string& route, Script script);
    void requireToken(const std::string& token);
    void releaseHangs();

    [[nodiscard]] int hits(const std::string& route) const;
    [[nodiscard]] int totalHits() const;
    [[nodiscard]] std::vector<RecordedRequest> requests(const std::string& route) const;
    [[nodiscard]] int waitingHangs() const;

    static Json defaultBody(const std::string& route);

private:
    struct Shared;
    void handle(const void* request, void* response);

    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    Scheme m_scheme;
    std::string m_certificateDir;
};

} // namespace xboard::testing
