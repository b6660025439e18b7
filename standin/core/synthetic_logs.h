#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace standin {

// One line of the core's log: its level and the payload as the core writes it.
struct LogLine {
    QString level;
    QString payload;
};

// A busy core's log for the logs page and its measurements: the levels mixed, a share of
// routing and dial-error lines in the core's own form, the rest plain. Line `index` is always
// the same line, so a run can be told from another.
[[nodiscard]] LogLine syntheticLogLine(std::uint64_t index);

// Sends OMBREL_STANDIN_LOG_RATE lines a second once started; none when unset. It catches up
// on a late tick rather than drifting, so a loaded machine still sees the rate asked for.
class SyntheticLogs final : public QObject {
public:
    using Send = std::function<void(const LogLine&)>;

    SyntheticLogs(int linesPerSecond, Send send);
    [[nodiscard]] static int rateFromEnvironment();

    void start();

private:
    void tick();

    int m_rate;
    Send m_send;
    QTimer m_timer;
    QElapsedTimer m_clock;
    std::uint64_t m_sent = 0;
};

} // namespace standin
