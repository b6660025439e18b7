#pragma once

#include "reactive/timer_service.h"

#include <QCoroTask>

#include <memory>
#include <string>
#include <vector>

namespace xbpanel {

class UpdateSampleClient;

// Finds within three seconds which download mirrors deliver a file rather than a web page, so
// that the download tries those first. Two mirrors are asked at a time; each probe object runs
// once. Main thread only.
class XbUpdateSourceProbe final {
public:
    static constexpr reactive::Milliseconds kBudget{3'000};
    static constexpr int kWorkers = 2;

    XbUpdateSourceProbe(std::shared_ptr<UpdateSampleClient> client, reactive::TimerService& timers);
    ~XbUpdateSourceProbe();

    // The distinct urls, the mirrors that passed first, each group in the given order. A
    // second call gets the outcome of the first and probes nothing.
    QCoro::Task<std::vector<std::string>> probe(std::vector<std::string> urls);
    // Ends the run at once with what is known so far.
    void cancel();
    // Neither finished nor past the budget.
    [[nodiscard]] bool isOpen() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};

} // namespace xbpanel
