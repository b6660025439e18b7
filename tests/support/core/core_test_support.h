#pragma once

#include "app/common/common_print.h"
#include "app/core/core_event_manager.h"
#include "app/core/core_rpc_client.h"
#include "app/core/desktop_core_transport_binding.h"
#include "app/core/ipc_core_transport.h"
#include "reactive/timer_service.h"
#include "tests/support/await_task.h"
#include "tests/support/installed_logger.h"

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

using test_support::errorOf;
using test_support::processUntil;
using test_support::resultOf;
using test_support::start;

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
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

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
