#pragma once

#include "helper/src/service/hub/core_supervisor.h"
#include "helper/src/service/hub/helper_log.h"
#include "helper/src/service/windows/service_status.h"
#include "helper/src/service/windows/stop_signal.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace helper_test {

// The folder with the fake core "OmbrelCore" and the test build of the helper beside it.
[[nodiscard]] std::filesystem::path fakeBinDirectory();
[[nodiscard]] std::filesystem::path fakeCorePath();
[[nodiscard]] std::filesystem::path testHelperPath();
[[nodiscard]] std::string fakeCoreSha256();
[[nodiscard]] std::string ownAccountSid();
// A fresh folder under the build tree (never under a world-writable /tmp), removed on exit.
class ScratchDirectory final {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Points the helper's service root at a scratch folder for the test's lifetime.
class ScopedServiceRoot final {
public:
    ScopedServiceRoot();
    ~ScopedServiceRoot();
    [[nodiscard]] const std::filesystem::path& path() const { return m_scratch.path(); }
    [[nodiscard]] std::filesystem::path portFile() const;
    [[nodiscard]] std::optional<std::uint16_t> publishedPort() const;
    // Stores testOwnerKey() as the service's key, as an installation would.
    void storeServiceKey() const;

private:
    ScratchDirectory m_scratch;
};

// Polls `condition` every few milliseconds until it holds or `timeout` passes.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(5));

[[nodiscard]] bool processExists(int pid);
// The descriptor numbers process `pid` holds open.
[[nodiscard]] std::vector<int> openDescriptors(int pid);

// Sets FAKE_CORE_MODE for the cores started while it lives.
class ScopedCoreMode final {
public:
    explicit ScopedCoreMode(const std::string& mode);
    ~ScopedCoreMode();
};

// The owner's key of every helper a test runs, unless the test installs one.
[[nodiscard]] std::string testOwnerKey();
// `request` with an owner's key header after its first line, unless it has one or no CRLF.
[[nodiscard]] std::string withOwnerKey(const std::string& request,
                                       const std::string& key = testOwnerKey());

[[nodiscard]] std::string sessionId(char digit);
// The address of a pipe this process listens on in its runtime folder, as the application would
// (listening from the first call on, until the process ends).
[[nodiscard]] std::string coreAddress(char digit);
// The same address, with nothing listening unless coreAddress() was called for it.
[[nodiscard]] std::string unheardAddress(char digit);
// The socket of coreAddress(digit): what the helper starts a core with.
[[nodiscard]] std::string corePipePath(char digit);
// The runtime folder of this process's account, worked out apart from the helper's code.
[[nodiscard]] std::string runtimeFolder();

// A reply read off the wire.
struct RawReply {
    int status = 0;
    std::multimap<std::string, std::string> headers; // names in lower case
    std::string body;
    // The server closed the connection after the reply.
    bool closed = false;
    // The connection ended before any reply byte.
    bool noReply = false;

    [[nodiscard]] std::optional<std::string> header(const std::string& lowerName) const;
};

// Sends `request` as is to 127.0.0.1:`port` and reads one reply (with its Content-Length),
// then tells whether the server closed the connection after it.
[[nodiscard]] RawReply exchange(std::uint16_t port, const std::string& request);
// A connection to 127.0.0.1:`port`, and one reply to `request` sent on it (kept open).
[[nodiscard]] int connectTo(std::uint16_t port);
[[nodiscard]] RawReply exchangeOn(int fd, const std::string& request);
[[nodiscard]] bool readableWithin(int fd, std::chrono::milliseconds timeout);
// A request with a local Host and, when given, a JSON body.
[[nodiscard]] std::string request(const std::string& method, const std::string& target,
                                  const std::string& body = {},
                                  const std::string& extraHeaders = {});

// A program run under the account "nobody" through runuser, in a process group of its own that
// is killed when this ends. Tests skip when runuser or root rights are missing.
class ForeignProcess final {
public:
    // Why a foreign process cannot be run here, or nothing when it can.
    [[nodiscard]] static std::optional<std::string> unavailableReason();

    explicit ForeignProcess(const std::vector<std::string>& command);
    ~ForeignProcess();
    ForeignProcess(const ForeignProcess&) = delete;
    ForeignProcess& operator=(const ForeignProcess&) = delete;

    // The next line of its standard output, without the line feed; none when it ended first or
    // nothing came within `timeout`.
    [[nodiscard]] std::optional<std::string> readLine(std::chrono::milliseconds timeout);
    // Waits for it to end; its exit status, or -1 when it did not exit normally.
    int wait();

private:
    int m_pid = -1;
    int m_output = -1;
    std::string m_pending;
};

// Stands in for a proxy the owner runs: relays each connection it accepts on 127.0.0.1 to the
// target port, byte for byte, from the test's own account.
class LoopbackRelay final {
public:
    explicit LoopbackRelay(std::uint16_t target);
    ~LoopbackRelay();
    LoopbackRelay(const LoopbackRelay&) = delete;
    LoopbackRelay& operator=(const LoopbackRelay&) = delete;

    [[nodiscard]] std::uint16_t port() const { return m_port; }

private:
    void run();

    std::uint16_t m_target;
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

// Records the status reports and hands controls to the registered handler.
class RecordingServiceControl final : public helper::ServiceControlPort {
public:
    bool registerHandler(ControlHandler handler) override;
    bool reportStatus(const helper::ServiceStatus& status) override;
    std::uint32_t deliver(std::uint32_t control);
    [[nodiscard]] std::vector<helper::ServiceStatus> reports() const;
    // Reports of these states fail.
    std::vector<helper::ServiceState> failingStates;
    std::function<void(const helper::ServiceStatus&)> onReport;

private:
    mutable std::mutex m_mutex;
    ControlHandler m_handler;
    std::vector<helper::ServiceStatus> m_reports;
};

// The helper's server task on a thread of the test, owned by the account that runs the test
// (unless another owner is given), with the fake core beside it.
class RunningHelper final {
public:
    explicit RunningHelper(std::optional<std::string> ownerSid = std::nullopt,
                           std::optional<std::string> expectedSha256 = std::nullopt);
    ~RunningHelper();

    [[nodiscard]] std::uint16_t port() const { return m_port; }
    [[nodiscard]] helper::HelperLog& log() { return m_log; }
    [[nodiscard]] helper::CoreSupervisor& supervisor() { return m_supervisor; }
    [[nodiscard]] RecordingServiceControl& control() { return m_control; }
    [[nodiscard]] const ScopedServiceRoot& root() const { return m_root; }
    // As the owner's client: with the owner's key.
    [[nodiscard]] RawReply exchange(const std::string& request) const
    {
        return helper_test::exchange(m_port, withOwnerKey(request));
    }
    [[nodiscard]] RawReply exchangeOn(int fd, const std::string& request) const
    {
        return helper_test::exchangeOn(fd, withOwnerKey(request));
    }
    // Raises the stop signal and waits for the server task to end.
    void stop();

private:
    ScopedServiceRoot m_root;
    helper::HelperLog m_log;
    helper::CoreSupervisor m_supervisor;
    helper::StopSignal m_stop;
    RecordingServiceControl m_control;
    std::thread m_server;
    std::uint16_t m_port = 0;
};

} // namespace helper_test
