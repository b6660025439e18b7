#pragma once

#include "toolkit/widgets/scrollable.h"
#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>

#include <chrono>
#include <functional>

namespace toolkit {
class ScrollNotification;
}

namespace xbpanel {

// Pull-to-refresh around a vertical scroll view. A drag that starts with the view at its top and
// pulls on past it brings a disc down from the top edge, whose ring fills as the pull grows; let
// go once the ring is full and `onRefresh` runs, once, while the disc rests `kDisplacement` below
// the edge with the panel's spinner in it, until the task it returned ends (however it ends: a
// failure goes on to the failure report). Pulls while it refreshes are ignored. A drag that starts
// away from the top never refreshes, whatever it does at the edge.
//
// Only the notifications of the scroll view directly inside count, unless `accepts` says
// otherwise. Content shorter than the viewport can only be pulled with always-scrollable
// physics. Under a kit theme that targets Android nothing is drawn; a pull refreshes all the same.
class XbRefreshIndicator final : public toolkit::StatefulComponent {
public:
    using OnRefresh = std::function<QCoro::Task<void>()>;
    using Predicate = std::function<bool(const toolkit::ScrollNotification&)>;

    // How far below the top edge the disc rests while refreshing.
    static constexpr double kDisplacement = 40;
    static constexpr double kStrokeWidth = 2.5;
    // The pull, as a share of the viewport's height, that fills the ring.
    static constexpr double kArmingShare = 1.0 / 6;
    // How long the disc takes to settle at its resting place, and to shrink away.
    static constexpr std::chrono::milliseconds kMotion{200};

    XbRefreshIndicator(OnRefresh onRefresh, toolkit::ComponentPtr child, Predicate accepts = {},
                       toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_onRefresh(std::move(onRefresh)),
          m_child(std::move(child)), m_accepts(std::move(accepts))
    {}

    [[nodiscard]] const OnRefresh& onRefresh() const { return m_onRefresh; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] bool accepts(const toolkit::ScrollNotification& notification) const;
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    OnRefresh m_onRefresh;
    toolkit::ComponentPtr m_child;
    Predicate m_accepts;
};

// The scrolling of a view inside an indicator: content shorter than the viewport still takes a
// pull, so that an empty or short page refreshes too.
[[nodiscard]] toolkit::ScrollableOptions xbPullableScrolling();

} // namespace xbpanel
