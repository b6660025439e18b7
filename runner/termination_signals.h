#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace runner {

// Turns SIGTERM, SIGHUP and SIGINT into a call on the main thread, so that a plain kill, a
// closed terminal or Ctrl+C end the program through its exit sequence instead of leaving the
// desktop pointed at a dead port. The handler only writes the signal's number to a pipe, which
// is all a handler may safely do; the event loop reads it. One instance per process; the
// default handling returns when it ends.
class TerminationSignals final : public QObject {
public:
    explicit TerminationSignals(std::function<void(int signal)> onSignal);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void drain();

    std::function<void(int)> m_onSignal;
    int m_readEnd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace runner
