#pragma once

#include "app/common/common_print.h"
#include "app/core/core_event_manager.h"
#include "app/core/core_rpc_client.h"
#include "app/core/desktop_core_transport_binding.h"
#include "app/core/ipc_core_transport.h"
#include "reactive/timer_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <QCoroTask>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace core_test {

using namespace std::chrono_literals;

// Runs the event loop until done() holds; throws (failing the test) after a generous limit.
template <typename Predicate>
void processUntil(Predicate done)
{
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("timed out waiting for the event loop");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
}

template <typename T>
struct Outcome {
    bool done = false;
    std::optional<T> value;
    std::exception_ptr error;
};

template <typename T>
QCoro::Task<void> collect(QCoro::Task<T> task, std::shared_ptr<Outcome<T>> outcome)
{
    try {
        outcome->value.emplace(co_await std::move(task));
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}

// Starts the task; the outcome fills in as the event loop runs.
template <typename T>
std::shared_ptr<Outcome<T>> start(QCoro::Task<T> task)
{
    auto outcome = std::make_shared<Outcome<T>>();
    collect(std::move(task), outcome);
    return outcome;
}

template <typename T>
T resultOf(QCoro::Task<T> task)
{
    const auto outcome = start(std::move(task));
    processUntil([&] { return outcome->done; });
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    return std::move(*outcome->value);
}

inline void resultOf(QCoro::Task<void> task)
{
    resultOf([](QCoro::Task<void> inner) -> QCoro::Task<bool> {
        co_await std::move(inner);
        co_return true;
    }(std::move(task)));
}

// A pipe name of this test run's own.
inline QString freshPipeName()
{
    return QStringLiteral(R"(\\.\pipe\PelaxonCore_)") +
           QString::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, u'0') +
           QString::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, u'0');
}

// Every line of the application logger while alive.
class LogCapture final {
public:
    LogCapture()
    {
        common::commonPrint().setSink(
            [this](const models::Log& log) { lines.push_back(log.payload); });
    }
    ~LogCapture() { common::commonPrint().setSink({}); }

    [[nodiscard]] bool contains(const std::string& part) const
    {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> lines;
};

// The application's side of the pipe on a virtual clock: a bound transport, its binding and
// an RPC client whose spill folder is a fresh data folder's "responses".
class ClientSide {
public:
    ClientSide()
        : pipeName(freshPipeName()),
          binding(std::make_unique<core::IpcCoreTransport>(pipeName, timers)),
          client(binding, timers, core::SpillFiles(spillDir()), events)
    {
        QDir(home.path()).mkpath(QStringLiteral("responses"));
        resultOf(binding.bind());
    }

    [[nodiscard]] QString spillDir() const { return home.filePath(QStringLiteral("responses")); }
    [[nodiscard]] bool isConnected() const
    {
        return binding.state() == core::DesktopTransportState::Connected;
    }

    QTemporaryDir home;
    reactive::VirtualTimerService timers;
    QString pipeName;
    core::CoreEventManager events;
    core::DesktopCoreTransportBinding binding;
    core::CoreRpcClient client;
};

} // namespace core_test
