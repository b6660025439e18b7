// 1 GiB through the stand-in core's mixed port, as a plain HTTP proxy request and through
// SOCKS5, against a direct download of the same body from the same local server. The three
// alternate within every iteration, so that a change in the machine's load touches them
// alike; the counters are the mean seconds of each and the two ratios to the direct one, by
// wall time and by the CPU time both processes spent.
#include "bench/connected_core.h"
#include "bench/process_cpu_time.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using bench_support::ConnectedCore;
using bench_support::spinUntil;

constexpr std::size_t kBody = 1024ULL * 1024 * 1024;
constexpr std::size_t kChunk = 1024 * 1024;

int listenOnLoopback(quint16& port)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), length);
    ::listen(listener, 16);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return listener;
}

int connectTo(quint16 port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

bool sendAll(int socket, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= std::size_t(sent);
    }
    return true;
}

// A lean HTTP server: every connection gets the whole body after its request head, then is
// closed. Lean, so that the direct figure is the loopback's and not a library's.
class BodyServer {
public:
    BodyServer() : m_listener(listenOnLoopback(port))
    {
        m_thread = std::thread([this] { serve(); });
    }
    ~BodyServer()
    {
        m_stopping = true;
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
    }

    quint16 port = 0;

private:
    void serve()
    {
        const std::vector<char> chunk(kChunk, 'x');
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kBody) +
                                 "\r\nConnection: close\r\n\r\n";
        while (!m_stopping) {
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client < 0)
                return;
            std::string request;
            char byte = 0;
            while (request.find("\r\n\r\n") == std::string::npos &&
                   ::recv(client, &byte, 1, 0) == 1)
                request += byte;
            bool ok = sendAll(client, head.data(), head.size());
            for (std::size_t sent = 0; ok && sent < kBody; sent += kChunk)
                ok = sendAll(client, chunk.data(), kChunk);
            ::shutdown(client, SHUT_WR);
            while (::recv(client, &byte, 1, 0) > 0) {
            }
            ::close(client);
        }
    }

    int m_listener;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

// Reads everything until the peer closes; answers the byte count.
std::size_t drain(int socket)
{
    std::vector<char> buffer(kChunk);
    std::size_t total = 0;
    for (ssize_t got; (got = ::recv(socket, buffer.data(), buffer.size(), 0)) > 0;)
        total += std::size_t(got);
    return total;
}

enum class Route { Direct, HttpProxy, Socks5 };

// Seconds for one download of the body along route; negative when it came short.
double download(Route route, quint16 origin, quint16 proxy)
{
    const auto started = std::chrono::steady_clock::now();
    const std::string authority = "127.0.0.1:" + std::to_string(origin);
    const int socket = connectTo(route == Route::Direct ? origin : proxy);
    std::string request = "GET /body HTTP/1.1\r\nHost: " + authority + "\r\n\r\n";
    if (route == Route::HttpProxy)
        request = "GET http://" + authority + "/body HTTP/1.1\r\nHost: " + authority + "\r\n\r\n";
    if (route == Route::Socks5) {
        const char greeting[] = {0x05,
                                 0x01,
                                 0x00,
                                 0x05,
                                 0x01,
                                 0x00,
                                 0x01,
                                 0x7f,
                                 0x00,
                                 0x00,
                                 0x01,
                                 char(origin >> 8),
                                 char(origin & 0xff)};
        char reply[12];
        if (!sendAll(socket, greeting, sizeof greeting) ||
            ::recv(socket, reply, sizeof reply, MSG_WAITALL) != sizeof reply || reply[3] != 0)
            return -1;
    }
    const bool sent = sendAll(socket, request.data(), request.size());
    const std::size_t total = sent ? drain(socket) : 0;
    ::close(socket);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    return total >= kBody ? took.count() : -1;
}

QCoro::Task<void> openMixedPort(core::CoreRpcClient& client, QString home, QString config,
                                bool* done)
{
    const records::Json init = {{"home-dir", home.toStdString()}, {"version", 1}};
    co_await client.invoke(core::CoreMethod::CoreInit, init);
    const records::Json setup = {{"base", {{"path", config.toStdString()}}}};
    co_await client.invoke(core::CoreMethod::ConfigSetup, setup);
    // A configuration opens no port until its listeners start.
    co_await client.invoke(core::CoreMethod::ListenerStart);
    *done = true;
}

void gibibyteThroughTheMixedPortAgainstDirect(benchmark::State& state)
{
    coreApplication();
    BodyServer origin;
    ConnectedCore core;
    quint16 proxy = 0;
    ::close(listenOnLoopback(proxy));
    const QString config = core.home.filePath(QStringLiteral("config.yaml"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write("mixed-port: " + QByteArray::number(proxy) + "\n") < 0) {
        state.SkipWithError("cannot write the configuration");
        return;
    }
    file.close();
    bool open = false;
    QCoro::Task<void> opening = openMixedPort(core.client, core.home.path(), config, &open);
    spinUntil(open);

    const pid_t corePid = pid_t(core.process.processId());
    double seconds[3] = {0, 0, 0};
    double cpu[3] = {0, 0, 0};
    for (auto _ : state) {
        for (const Route route : {Route::Direct, Route::HttpProxy, Route::Socks5}) {
            const double cpuBefore = cpuSecondsOf(::getpid()) + cpuSecondsOf(corePid);
            const double took = download(route, origin.port, proxy);
            if (took < 0) {
                state.SkipWithError("a download came short");
                return;
            }
            seconds[int(route)] += took;
            cpu[int(route)] += cpuSecondsOf(::getpid()) + cpuSecondsOf(corePid) - cpuBefore;
        }
    }
    const auto runs = double(state.iterations());
    state.counters["direct_s"] = seconds[0] / runs;
    state.counters["http_s"] = seconds[1] / runs;
    state.counters["socks_s"] = seconds[2] / runs;
    state.counters["http_ratio"] = seconds[1] / seconds[0];
    state.counters["socks_ratio"] = seconds[2] / seconds[0];
    // Sender, relay and reader each want a processor at once on the relayed routes: where
    // fewer are free the wall ratio grows, while the CPU they spend in all moves much less. The
    // CPU ratio is the relay's own cost: a second pass through the loopback's TCP for every
    // byte, which a reader slower than this one (curl, a browser) hides behind its own.
    state.counters["http_cpu_ratio"] = cpu[1] / cpu[0];
    state.counters["socks_cpu_ratio"] = cpu[2] / cpu[0];
}
BENCHMARK(gibibyteThroughTheMixedPortAgainstDirect)
    ->Iterations(5)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

} // namespace
