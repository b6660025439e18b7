/*
 * Makes log lines from a running number and sends them from a timer. After start(), each tick
 * works out from the elapsed time how many lines should have gone out and sends the missing ones.
 * m_sent is both the count of lines sent and the index of the next one, so lines leave in index
 * order without gaps. The ticks need a running event loop in the object's thread.
 */
#include "standin/core/synthetic_logs.h"

#include "standin/core/fault_switches.h"

#include <array>

namespace standin {

namespace {

constexpr int kTickMs = 50;

constexpr std::array kHosts{"api.example.com", "cdn.example.net",  "video.example.org",
                            "203.0.113.5",     "mail.example.com", "198.51.100.7"};
constexpr std::array kProcesses{"chrome.exe", "svc host.exe", "Telegram.exe", "curl"};
constexpr std::array kRules{"DomainSuffix(example.com)", "DomainKeyword(video)", "GeoSite(cn)",
                            "Match"};
constexpr std::array kProxies{"DIRECT", "Proxy", "Group A[Node 7]", "REJECT"};

template <typename Array>
const char* pick(const Array& values, std::uint64_t index)
{
    return values[index % values.size()];
}

} // namespace

LogLine syntheticLogLine(std::uint64_t index)
{
    const auto port = QString::number(50000 + index % 10000);
    // The divisors differ so that host, rule and proxy change at different paces: index 21 takes
    // host 7 % 6 = 1, rule 4 % 4 = 0 and proxy 3 % 4 = 3.
    const QString host = QString::fromLatin1(pick(kHosts, index / 3));
    const QString rule = QString::fromLatin1(pick(kRules, index / 5));
    const QString proxy = QString::fromLatin1(pick(kProxies, index / 7));
    // Ten indexes in a row give five info, two warning, two debug lines and one error.
    switch (index % 10) {
    case 0:
    case 1:
    case 2:
        return {
            QStringLiteral("info"),
            QStringLiteral("[TCP] 127.0.0.1:%1(%2) --> %3:443 match %4 using %5")
                .arg(port, QString::fromLatin1(pick(kProcesses, index / 11)), host, rule, proxy)};
    case 3:
        return {QStringLiteral("info"),
                QStringLiteral("[UDP] 127.0.0.1:%1 --> %2:53 doesn't match any rule using DIRECT")
                    .arg(port, host)};
    case 4:
        return {QStringLiteral("warning"),
                QStringLiteral("[TCP] dial %1 (match %2) 127.0.0.1:%3 --> %4:443 error: i/o "
                               "timeout")
                    .arg(proxy, rule, port, host)};
    case 5:
    case 6:
        return {QStringLiteral("debug"), QStringLiteral("synthetic line %1").arg(index)};
    case 7:
        return {QStringLiteral("info"),
                QStringLiteral("synthetic line %1 about %2").arg(index).arg(host)};
    case 8:
        return {QStringLiteral("warning"), QStringLiteral("synthetic warning %1").arg(index)};
    default:
        return {QStringLiteral("error"), QStringLiteral("synthetic error %1").arg(index)};
    }
}

SyntheticLogs::SyntheticLogs(int linesPerSecond, Send send)
    : m_rate(linesPerSecond), m_send(std::move(send))
{
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &SyntheticLogs::tick);
}

int SyntheticLogs::rateFromEnvironment()
{
    return faults::number("OMBREL_STANDIN_LOG_RATE", 0);
}

void SyntheticLogs::start()
{
    // Starting the clock again while the timer runs would put the due count behind m_sent and
    // silence the log until it caught up.
    if (m_rate <= 0 || m_timer.isActive())
        return;
    m_clock.start();
    m_timer.start();
}

void SyntheticLogs::tick()
{
    // Counting from the start keeps fractions from being lost: at 30 lines a second, 50 ms make 1
    // line due and 100 ms make 3. A tick that comes a second late sends its 30 lines at once.
    const auto due = std::uint64_t(m_clock.elapsed()) * std::uint64_t(m_rate) / 1000;
    for (; m_sent < due; ++m_sent)
        m_send(syntheticLogLine(m_sent));
}

} // namespace standin
