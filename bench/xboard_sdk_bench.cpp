// The panel client's overhead per call: 1,000 sequential authenticated requests to the test
// panel through HttpService, against the same requests from a bare QNetworkAccessManager loop
// that also closes every connection.
#include "tests/support/panel/test_panel.h"
#include "xboard_sdk/core/auth/memory_token_storage.h"
#include "xboard_sdk/core/auth/token_manager.h"
#include "xboard_sdk/core/http/http_service.h"

#include "bench/core_application.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

constexpr int kCalls = 1000;
// The panel demands this token and both clients send it, so the two loops make equally
// authenticated requests.
constexpr const char* kToken = "bench-token";

// Runs the event loop until task has finished; no polling, so the loop adds no latency.
template <typename T>
T runToEnd(QCoro::Task<T> task)
{
    QEventLoop loop;
    std::optional<T> result;
    // The coroutine reaches result and loop through this lambda's captures, so the lambda needs a
    // name that lives until the wait is over; a temporary would be gone at the first suspension.
    auto drive = [&]() -> QCoro::Task<void> {
        result = co_await std::move(task);
        loop.quit();
    };
    auto driver = drive();
    // A task that finishes without suspending has already called quit, which does nothing to a
    // loop not yet running. Entering exec then would never return, so the result is checked first.
    if (!result)
        loop.exec();
    return *result;
}

void sdkCalls(benchmark::State& state)
{
    coreApplication();
    xboard::testing::TestPanel panel;
    panel.requireToken(kToken);
    xboard::TokenManager tokens(std::make_shared<xboard::MemoryTokenStorage>());
    // Stored before the service is built and before timing starts, so the cost of setting the
    // token is not measured. The revision comes from a snapshot taken just before.
    runToEnd(tokens.setTokenIfCurrent(kToken, tokens.snapshot().revision));
    xboard::HttpService http(panel.baseUrl(), {}, tokens);
    for (auto _ : state) {
        // Strictly one after another: the next request starts when the last has ended. With 1,000
        // calls per iteration, the milliseconds reported read as microseconds per call, so 250 ms
        // means 250 µs each.
        for (int i = 0; i < kCalls; ++i)
            benchmark::DoNotOptimize(runToEnd(http.get("/api/v1/user/info")));
    }
}

void bareCalls(benchmark::State& state)
{
    coreApplication();
    xboard::testing::TestPanel panel;
    panel.requireToken(kToken);
    QNetworkAccessManager manager;
    // A redirect would be handed back as the reply instead of costing a second request.
    manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    const QUrl url(QString::fromStdString(panel.baseUrl() + "/api/v1/user/info"));
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i) {
            QNetworkRequest request(url);
            // Keeps the exchange on HTTP/1.1, where the "Connection: close" header below has a
            // meaning; HTTP/2 does not allow it.
            request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
            request.setRawHeader("Connection", "close");
            request.setRawHeader("Accept", "application/json");
            request.setRawHeader("Authorization", QByteArray("Bearer ") + kToken);
            // The caller owns the reply. It is deleted at the end of the pass, after the loop has
            // returned, and not from within its own finished signal.
            std::unique_ptr<QNetworkReply> reply(manager.get(request));
            QEventLoop loop;
            QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
            // A reply that finished before the connection was made would not emit again, and exec
            // would wait forever.
            if (!reply->isFinished())
                loop.exec();
            benchmark::DoNotOptimize(reply->readAll());
        }
    }
}

} // namespace

// Fixed at three iterations, 3,000 requests, instead of a count chosen by the library; the bare
// loop uses the same number.
BENCHMARK(sdkCalls)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(bareCalls)->Unit(benchmark::kMillisecond)->Iterations(3);
