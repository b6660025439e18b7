/*
 * Starts a core process and connects it to a client over a pipe with a fresh random name. The
 * constructor binds the pipe, launches the process with that name and runs the Qt event loop until
 * the connection is up, so the client can be called at once. A QCoreApplication must exist before
 * that, since both waits use its event loop.
 */
#pragma once

#include "app/core/core_event_manager.h"
#include "app/core/core_rpc_client.h"
#include "app/core/desktop_core_transport_binding.h"
#include "app/core/ipc_core_transport.h"
#include "app/core/spill_files.h"
#include "bench/core_application.h"
#include "reactive/spawn.h"
#include "reactive/timer_service.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <memory>

// The stand-in core connected to the application's side of the pipe, for benchmarks that
// talk to the real core process.
namespace bench_support {

// Sleeps between events, so the flag has to be set by something this thread's event loop runs.
inline void spinUntil(const bool& done)
{
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Each half is padded to 16 hex digits, so the name's length never varies.
inline QString freshPipeName()
{
    return QStringLiteral(R"(\\.\pipe\PelaxonCore_)") +
           QString::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, u'0') +
           QString::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, u'0');
}

// The application's side bound to a running stand-in core.
struct ConnectedCore {
    QTemporaryDir home;
    QString pipeName = freshPipeName();
    core::CoreEventManager events;
    // Members are built in declaration order: the binding needs pipeName, and the client needs the
    // binding, home and events.
    core::DesktopCoreTransportBinding binding{
        std::make_unique<core::IpcCoreTransport>(pipeName, reactive::TimerService::system())};
    core::CoreRpcClient client{binding, reactive::TimerService::system(),
                               core::SpillFiles(home.filePath(QStringLiteral("responses"))),
                               events};
    QProcess process;

    ConnectedCore()
    {
        bool bound = false;
        // Pointers are passed as arguments because a coroutine copies its parameters but not a
        // lambda's captures, which would vanish with the temporary lambda.
        reactive::spawn(
            [](ConnectedCore* self, bool* done) -> QCoro::Task<void> {
                co_await self->binding.bind();
                *done = true;
            }(this, &bound),
            "bind");
        spinUntil(bound);
        process.start(QStringLiteral(OMBREL_CORE_PATH), {pipeName});
        while (binding.state() != core::DesktopTransportState::Connected)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    ~ConnectedCore()
    {
        process.kill();
        process.waitForFinished();
    }
};

} // namespace bench_support
