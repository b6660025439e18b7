// Downloads and stores a 20 MB subscription from a local server, against curl -o of the same
// URL followed by the flush and replace that storing does (the file is one the user cares
// about, so it reaches the disk before it takes the old one's name). Both are timed by the wall
// clock: curl's work happens in a child process, so its figure is that download less an empty
// one, which leaves out starting the process. Each runs a fixed number of times after warming
// up, so that a loaded machine cannot cut a figure down to one cold pass.
#include "app/common/network/request.h"

#include "bench/core_application.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <QCoreApplication>
#include <QCoroTask>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr std::size_t kSubscriptionBytes = 20 * 1024 * 1024;

struct LocalServer {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::string body = std::string(kSubscriptionBytes, 'p');

    LocalServer()
    {
        server.Get("/sub", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "application/octet-stream");
        });
        server.Get("/empty", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("", "application/octet-stream");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~LocalServer()
    {
        server.stop();
        thread.join();
    }
    [[nodiscard]] std::string url(const std::string& path = "/sub") const
    {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
};

QCoro::Task<void> downloadAndStore(network::Request& request, std::string url, QString path,
                                   bool* done)
{
    const network::HttpResponse response = co_await request.getFileResponseForUrl(url);
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(response.body);
    file.commit();
    *done = true;
}

void BM_RequestDownload(benchmark::State& state)
{
    coreApplication();
    LocalServer server;
    QTemporaryDir dir;
    network::Request request({});
    for (auto _ : state) {
        bool done = false;
        auto task = downloadAndStore(request, server.url(), dir.filePath("sub.yaml"), &done);
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSubscriptionBytes));
}
BENCHMARK(BM_RequestDownload)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

std::chrono::duration<double> curlSeconds(const QString& url, const QString& output)
{
    const auto started = std::chrono::steady_clock::now();
    QProcess curl;
    curl.start("curl", {"-s", "-o", output, url});
    curl.waitForFinished(-1);
    return std::chrono::steady_clock::now() - started;
}

// Makes the downloaded file durable and gives it its name, as committing a QSaveFile does.
void flushAndReplace(const QString& downloaded, const QString& output)
{
    QFile file(downloaded);
    file.open(QIODevice::ReadWrite);
    ::fdatasync(file.handle());
    file.close();
    ::rename(QFile::encodeName(downloaded).constData(), QFile::encodeName(output).constData());
}

void BM_CurlDownloadAndFlush(benchmark::State& state)
{
    LocalServer server;
    QTemporaryDir dir;
    const QString downloaded = dir.filePath("sub.yaml.part");
    const QString output = dir.filePath("sub.yaml");
    const QString full = QString::fromStdString(server.url());
    const QString empty = QString::fromStdString(server.url("/empty"));
    for (auto _ : state) {
        const auto startUp = curlSeconds(empty, downloaded);
        const auto started = std::chrono::steady_clock::now();
        (void)curlSeconds(full, downloaded);
        flushAndReplace(downloaded, output);
        const std::chrono::duration<double> whole = std::chrono::steady_clock::now() - started;
        state.SetIterationTime(std::max(0.0, (whole - startUp).count()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSubscriptionBytes));
}
BENCHMARK(BM_CurlDownloadAndFlush)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

} // namespace
