#pragma once

#include "reactive/timer_service.h"

#include <QCoroTask>
#include <QUrl>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xbpanel {

class BoundedHttpClient;

// A public service that echoes the caller's address as JSON.
struct XbExitIpSource {
    QUrl url;
    std::string ipKey;
    std::string countryKey;
};

struct XbExitIpResult {
    std::string ip;
    // Two upper-case letters.
    std::optional<std::string> countryCode;
    bool operator==(const XbExitIpResult&) const = default;
};

// The echo services asked by default, all at once.
[[nodiscard]] std::vector<XbExitIpSource> defaultExitIpSources();

// Asks every source at once and takes the first usable answer. Through the process-wide
// connection rules, so while the proxy runs the answer is the proxy's exit. Main thread only.
class XbExitIpProbe final {
public:
    struct Options {
        std::vector<XbExitIpSource> sources = defaultExitIpSources();
        reactive::Milliseconds timeLimit{10'000};
        bool requireCountry = false;
    };

    XbExitIpProbe(std::shared_ptr<BoundedHttpClient> client, reactive::TimerService& timers,
                  Options options);
    ~XbExitIpProbe();

    // Starts the lookup on the first call; every call gets the same outcome.
    QCoro::Task<std::optional<XbExitIpResult>> run();
    // Ends the run at once; without an answer so far the outcome is none.
    void dispose();

    struct State;

private:
    std::shared_ptr<State> m_state;
};

// Reads an answer of a source: the trimmed address when it is one, the country when it is two
// ASCII letters.
[[nodiscard]] std::optional<XbExitIpResult> parseExitIpAnswer(const QByteArray& body,
                                                              const XbExitIpSource& source);

} // namespace xbpanel
