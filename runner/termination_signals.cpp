#include "runner/termination_signals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cassert>
#include <cerrno>

namespace runner {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Written by the handler, which can reach no object.
std::atomic<int> g_writeEnd{-1};

void forwardSignal(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    const int fd = g_writeEnd.load();
    // A full pipe already holds a request to end; dropping this one loses nothing.
    if (fd >= 0)
        (void)!write(fd, &number, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void(int signal)> onSignal)
    : m_onSignal(std::move(onSignal))
{
    assert(g_writeEnd.load() < 0);
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_readEnd = ends[0];
    g_writeEnd.store(ends[1]);
    m_notifier = std::make_unique<QSocketNotifier>(m_readEnd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { drain(); });
    struct sigaction action {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    for (const int signal : kSignals)
        ::signal(signal, SIG_DFL);
    const int writeEnd = g_writeEnd.exchange(-1);
    m_notifier.reset();
    if (writeEnd >= 0)
        close(writeEnd);
    if (m_readEnd >= 0)
        close(m_readEnd);
}

void TerminationSignals::drain()
{
    unsigned char number = 0;
    int last = 0;
    while (read(m_readEnd, &number, 1) == 1)
        last = number;
    if (last != 0 && m_onSignal)
        m_onSignal(last);
}

} // namespace runner
