#pragma once

#include "reactive/notifier.h"
#include "reactive/timer_service.h"

#include <optional>

namespace xbpanel {

// When the last group latency test ended, on the container's clock. Every group's test action
// counts its cooldown from it, so that one test ending holds back the tests of all groups.
class XbGroupTestCooldownNotifier final
    : public reactive::Notifier<std::optional<reactive::Milliseconds>> {
public:
    static constexpr int kSeconds = 60;

    void markEnded();
    // 60 right after a test ended, down in whole seconds to 0; 0 before any test ended.
    [[nodiscard]] int secondsLeft() const;

protected:
    std::optional<reactive::Milliseconds> build(reactive::Ref& ref) override;

private:
    reactive::TimerService* m_timers = nullptr;
};

// Lives for the program's run: the cooldown outlives every button showing it.
extern const reactive::NotifierProvider<XbGroupTestCooldownNotifier> xbGroupTestCooldownProvider;

} // namespace xbpanel
