#pragma once

#include "app/xboard/view_models/xb_toast_request.h"

#include "reactive/lifetime_token.h"
#include "reactive/subscription.h"
#include "reactive/timer_service.h"

#include <QCoroTask>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace reactive {
class Container;
}

namespace xbpanel {

// The compact round button in the Nodes tab's header, or the text button above a group's list.
enum class XbDelayActionForm { List, Header };

struct XbGroupTestProgress {
    int done = 0;
    int total = 0;
    friend bool operator==(const XbGroupTestProgress&, const XbGroupTestProgress&) = default;
};

// What the group latency test button does and says: the tests it started with their progress,
// and the cooldown every group shares after any group test ended. Owned by the button; a test
// outlives its button and still starts the cooldown when it ends.
class XbGroupDelayAction final {
public:
    using Progress = std::function<void(int done, int total)>;
    // Tests every node of the named group; completes when all ended or the test was abandoned.
    using GroupTest = std::function<QCoro::Task<void>(std::string groupName, Progress progress)>;

    struct Hooks {
        GroupTest testGroup;
        std::function<void(const XbToastRequest&)> showToast;
        // The button's look changed.
        std::function<void()> changed;
    };

    XbGroupDelayAction(reactive::Container& container, XbDelayActionForm form, Hooks hooks);
    XbGroupDelayAction(const XbGroupDelayAction&) = delete;
    XbGroupDelayAction& operator=(const XbGroupDelayAction&) = delete;

    // The press. A failing test is not reported: the cooldown starts all the same.
    QCoro::Task<void> test(std::string groupName, std::size_t nodeCount);

    [[nodiscard]] std::optional<XbGroupTestProgress> progressOf(const std::string& groupName) const;
    // As last shown: counts down once a second after a test ended.
    [[nodiscard]] int remainingSeconds() const { return m_remaining; }
    [[nodiscard]] bool isCooling(const std::string& groupName) const;
    [[nodiscard]] std::string label(const std::string& groupName) const;
    // The header form's tooltip and spoken label.
    [[nodiscard]] std::string tooltip(const std::string& groupName) const;
    // The list form refuses taps while its test runs; the header form takes them whenever the
    // group has nodes, so that it can say why it does nothing.
    [[nodiscard]] bool isEnabled(const std::string& groupName, std::size_t nodeCount) const;

private:
    void cooldownChanged();
    void restartTicker();
    void tick();
    void setProgress(const std::string& groupName, std::optional<XbGroupTestProgress> progress);
    void changed();

    reactive::Container& m_container;
    XbDelayActionForm m_form;
    Hooks m_hooks;
    std::map<std::string, XbGroupTestProgress> m_progress;
    int m_remaining = 0;
    reactive::TimerHandle m_ticker;
    reactive::Subscription m_cooldown;
    reactive::LifetimeToken m_lifetime;
};

} // namespace xbpanel
