// The core pipe under load: a small call to the stand-in core against a raw local-socket echo
// of the same bytes, from a thread and from a child process, and against the same echo through
// Qt's local socket and event loops on both ends, each with the CPU both ends spent per call
// (which the load stretches far less) beside its wall time; event ingestion into a bounded list;
// a 50 MB spilled reply against reading the same file raw and against parsing the same reply in
// memory.
#include "bench/connected_core.h"
#include "bench/context_switches.h"
#include "bench/process_cpu_time.h"

#include "app/common/fixed_list.h"
#include "app/core/core_event_listener.h"
#include "app/core/core_event_manager.h"
#include "app/core/core_rpc_client.h"
#include "app/core/desktop_core_transport_binding.h"
#include "app/core/ipc_core_transport.h"
#include "app/core/pipe_frame.h"
#include "app/core/spill_files.h"
#include "app/models/core/core_event.h"
#include "app/models/record/json_parse.h"
#include "reactive/spawn.h"
#include "reactive/timer_service.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using bench_support::ConnectedCore;
using bench_support::spinUntil;

QCoro::Task<void> callOnce(core::CoreRpcClient& client, bool* done)
{
    co_await client.invoke(core::CoreMethod::CoreInitialized);
    *done = true;
}

void rpcRoundTripToStandin(benchmark::State& state)
{
    coreApplication();
    ConnectedCore core;
    const pid_t corePid = pid_t(core.process.processId());
    const std::uint64_t ownBefore = contextSwitchesOf(::getpid());
    const std::uint64_t coreBefore = contextSwitchesOf(corePid);
    const double cpuBefore = cpuSecondsOf(::getpid()) + cpuSecondsOf(corePid);
    for (auto _ : state) {
        bool done = false;
        // Held, not spawned, so that the figure is the client's own cost.
        QCoro::Task<void> call = callOnce(core.client, &done);
        spinUntil(done);
    }
    state.SetItemsProcessed(state.iterations());
    const double calls = double(state.iterations());
    state.counters["switches_own"] = double(contextSwitchesOf(::getpid()) - ownBefore) / calls;
    state.counters["switches_core"] = double(contextSwitchesOf(corePid) - coreBefore) / calls;
    state.counters["cpu_both_us"] =
        (cpuSecondsOf(::getpid()) + cpuSecondsOf(corePid) - cpuBefore) * 1e6 / calls;
}
BENCHMARK(rpcRoundTripToStandin)->UseRealTime()->MeasureProcessCPUTime();

bool readAll(int fd, char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t got = ::read(fd, data, size);
        if (got <= 0)
            return false;
        data += got;
        size -= std::size_t(got);
    }
    return true;
}

// Sends each frame read from fd back until the peer closes. The frame goes back in one write,
// as both ends of the pipe send theirs: a head and a payload written apart would wake the reader
// twice. It uses no heap, so that a forked child may run it.
void echoFrames(int fd)
{
    static char frame[64 * 1024];
    while (readAll(fd, frame, 4)) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(frame);
        const std::size_t size = (std::size_t(bytes[0]) << 24) | (std::size_t(bytes[1]) << 16) |
                                 (std::size_t(bytes[2]) << 8) | bytes[3];
        if (size > sizeof frame - 4 || !readAll(fd, frame + 4, size) ||
            ::write(fd, frame, 4 + size) != ssize_t(4 + size))
            return;
    }
}

// Sends the request bytes of a call through fd and reads them back, once per iteration.
void timeEchoes(benchmark::State& state, int fd)
{
    const QByteArray frame =
        core::encodeFrame(R"({"id":"1","method":"core.initialized","arguments":null})");
    QByteArray back(frame.size(), '\0');
    for (auto _ : state) {
        if (::write(fd, frame.constData(), std::size_t(frame.size())) != frame.size() ||
            !readAll(fd, back.data(), std::size_t(back.size()))) {
            state.SkipWithError("echo failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// The same request bytes sent through a local socket to a thread that echoes each frame.
void rawLocalSocketEcho(benchmark::State& state)
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) {
        state.SkipWithError("socketpair failed");
        return;
    }
    std::thread echo(echoFrames, fds[1]);
    const std::uint64_t before = contextSwitchesOf(::getpid());
    const double cpuBefore = cpuSecondsOf(::getpid());
    timeEchoes(state, fds[0]);
    // Both ends are threads of this process.
    const double calls = double(state.iterations());
    state.counters["switches_own"] = double(contextSwitchesOf(::getpid()) - before) / calls;
    state.counters["cpu_both_us"] = (cpuSecondsOf(::getpid()) - cpuBefore) * 1e6 / calls;
    ::shutdown(fds[0], SHUT_RDWR);
    echo.join();
    ::close(fds[0]);
    ::close(fds[1]);
}
BENCHMARK(rawLocalSocketEcho)->UseRealTime()->MeasureProcessCPUTime();

// The same echo from a child process, as the core is one: a switch between processes costs
// more than one between threads of a process, and this is the floor of a call that crosses.
void rawLocalSocketEchoFromAChildProcess(benchmark::State& state)
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) {
        state.SkipWithError("socketpair failed");
        return;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        echoFrames(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    if (child < 0) {
        ::close(fds[0]);
        state.SkipWithError("fork failed");
        return;
    }
    const std::uint64_t ownBefore = contextSwitchesOf(::getpid());
    const std::uint64_t peerBefore = contextSwitchesOf(child);
    const double cpuBefore = cpuSecondsOf(::getpid()) + cpuSecondsOf(child);
    timeEchoes(state, fds[0]);
    const double calls = double(state.iterations());
    state.counters["switches_own"] = double(contextSwitchesOf(::getpid()) - ownBefore) / calls;
    state.counters["switches_core"] = double(contextSwitchesOf(child) - peerBefore) / calls;
    state.counters["cpu_both_us"] =
        (cpuSecondsOf(::getpid()) + cpuSecondsOf(child) - cpuBefore) * 1e6 / calls;
    ::close(fds[0]);
    ::waitpid(child, nullptr, 0);
}
BENCHMARK(rawLocalSocketEchoFromAChildProcess)->UseRealTime()->MeasureProcessCPUTime();

// The same bytes through Qt's local socket to a child Qt program that echoes them from its event
// loop, this end waiting in its own: the pipe the core is reached through, without the call's
// framing, JSON and coroutines. What a call costs beyond this is the client's and the core's own.
void qtLocalSocketEchoFromAChildProcess(benchmark::State& state)
{
    coreApplication();
    const QString name =
        QStringLiteral("pelaxon-qt-echo-") +
        QString::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, u'0');
    QProcess peer;
    peer.start(QStringLiteral(QT_ECHO_PEER_PATH), {name});
    if (!peer.waitForStarted()) {
        state.SkipWithError("the echo peer did not start");
        return;
    }
    QLocalSocket socket;
    // The peer listens a moment after it starts; a failed attempt forgets the name.
    QDeadlineTimer listening(10'000);
    while (!listening.hasExpired()) {
        socket.abort();
        socket.connectToServer(name);
        if (socket.waitForConnected(100))
            break;
        QThread::msleep(2);
    }
    if (socket.state() != QLocalSocket::ConnectedState) {
        state.SkipWithError("the echo peer did not listen");
        peer.kill();
        peer.waitForFinished();
        return;
    }
    const QByteArray frame =
        core::encodeFrame(R"({"id":"1","method":"core.initialized","arguments":null})");
    qint64 received = 0;
    QObject::connect(&socket, &QLocalSocket::readyRead, &socket,
                     [&] { received += socket.readAll().size(); });
    const pid_t peerPid = pid_t(peer.processId());
    const std::uint64_t ownBefore = contextSwitchesOf(::getpid());
    const std::uint64_t peerBefore = contextSwitchesOf(peerPid);
    const double cpuBefore = cpuSecondsOf(::getpid()) + cpuSecondsOf(peerPid);
    for (auto _ : state) {
        received = 0;
        socket.write(frame);
        while (received < frame.size())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.SetItemsProcessed(state.iterations());
    const double calls = double(state.iterations());
    state.counters["switches_own"] = double(contextSwitchesOf(::getpid()) - ownBefore) / calls;
    state.counters["switches_core"] = double(contextSwitchesOf(peerPid) - peerBefore) / calls;
    state.counters["cpu_both_us"] =
        (cpuSecondsOf(::getpid()) + cpuSecondsOf(peerPid) - cpuBefore) * 1e6 / calls;
    socket.disconnectFromServer();
    if (!peer.waitForFinished(2000)) {
        peer.kill();
        peer.waitForFinished();
    }
}
BENCHMARK(qtLocalSocketEchoFromAChildProcess)->UseRealTime()->MeasureProcessCPUTime();

// A listener as the log view keeps it: every line appended to a bounded list of shared
// records.
struct LogSink final : core::CoreEventListener {
    common::FixedList<std::shared_ptr<const models::Log>> list{1000};
    std::size_t received = 0;
    void onLog(const models::Log& log) override
    {
        list = list.append(std::make_shared<const models::Log>(log));
        ++received;
    }
};

// One second's worth of events at 10,000 a second, decoded from the call frame's arguments
// and dispatched from the event loop; CPU time per item is the cost per event.
void ingestTenThousandEvents(benchmark::State& state)
{
    coreApplication();
    constexpr int kEvents = 10'000;
    records::Json batch = records::Json::array();
    for (int i = 0; i < kEvents; ++i)
        batch.push_back({{"type", "log"},
                         {"data",
                          {{"LogLevel", "info"},
                           {"Payload", "[TCP] 127.0.0.1:" + std::to_string(50000 + i % 10000) +
                                           " --> video.example.com:443 match "
                                           "DomainKeyword(video) using Proxy[Node A]"}}}});
    core::CoreEventManager manager;
    const auto sink = std::make_shared<LogSink>();
    manager.addListener(sink);
    for (auto _ : state) {
        const std::size_t target = sink->received + kEvents;
        for (models::CoreEvent& event : models::readCoreEvents(batch, [](const std::string&) {}))
            manager.add(std::move(event));
        while (sink->received < target)
            QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(ingestTenThousandEvents)->Unit(benchmark::kMillisecond);

constexpr std::size_t kSpillBytes = 50 * 1024 * 1024;

QByteArray spilledReply()
{
    std::string text = R"({"id":"1","result":{"lines":[)";
    for (int i = 0; text.size() < kSpillBytes; ++i)
        text += (i ? ",\"" : "\"") + std::string(90, char('a' + i % 26)) + std::to_string(i) + "\"";
    text += "]},\"error\":null}";
    return QByteArray::fromStdString(text);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Times read(path) over a freshly written 50 MB reply; writing the file is not timed. The
// first large read and parse in a process costs over a second more (the allocator grows its
// heap), so one untimed round comes first.
template <typename Read>
void timeReadingOf50MB(benchmark::State& state, Read read)
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("reply.json"));
    const QByteArray bytes = spilledReply();
    writeFile(path, bytes);
    benchmark::DoNotOptimize(read(path));
    for (auto _ : state) {
        state.PauseTiming();
        writeFile(path, bytes);
        state.ResumeTiming();
        benchmark::DoNotOptimize(read(path));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The reading the client runs on a worker: read, check UTF-8, parse, delete.
void spilledReplyOf50MB(benchmark::State& state)
{
    timeReadingOf50MB(state, [](const QString& path) {
        return core::SpillFiles::readSpilledResponse(path, core::CoreMethod::CoreMemory);
    });
}
BENCHMARK(spilledReplyOf50MB)->Unit(benchmark::kMillisecond);

void rawReadOf50MB(benchmark::State& state)
{
    timeReadingOf50MB(state, readWholeFile);
}
BENCHMARK(rawReadOf50MB)->Unit(benchmark::kMillisecond);

// The same reply already in memory, checked and parsed by the same parser: what spilling adds
// is the file's reading and deletion.
void inMemoryReplyOf50MB(benchmark::State& state)
{
    const QByteArray bytes = spilledReply();
    const auto parse = [&bytes] {
        if (!QByteArrayView(bytes).isValidUtf8())
            throw std::runtime_error("not UTF-8");
        return records::parseJson(std::string_view(bytes.constData(), bytes.size()));
    };
    benchmark::DoNotOptimize(parse());
    for (auto _ : state)
        benchmark::DoNotOptimize(parse());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(inMemoryReplyOf50MB)->Unit(benchmark::kMillisecond);

} // namespace
