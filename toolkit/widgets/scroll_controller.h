#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/widgets/scroll_physics.h"

#include <chrono>
#include <memory>
#include <vector>

namespace toolkit {

class Curve;
class ScrollContext;
class ScrollPosition;

// Reaches the positions of the scrollables it is given to: one usually, several when shared.
// It makes the positions itself, so a subclass may make its own kind (createScrollPosition),
// and notifies its listeners whenever any of them moves.
class ScrollController : public ChangeNotifier {
public:
    explicit ScrollController(double initialScrollOffset = 0.0)
        : m_initialScrollOffset(initialScrollOffset)
    {}
    ~ScrollController() override;

    [[nodiscard]] double initialScrollOffset() const { return m_initialScrollOffset; }
    [[nodiscard]] bool hasClients() const { return !m_positions.empty(); }
    [[nodiscard]] const std::vector<ScrollPosition*>& positions() const { return m_positions; }
    // The one position; only when exactly one is attached.
    [[nodiscard]] ScrollPosition& position() const;
    [[nodiscard]] double offset() const;

    void jumpTo(double offset);
    void animateTo(double offset, std::chrono::milliseconds duration, const Curve& curve);

    // A new position for a scrollable; `old` is the one it had, whose pixels carry over.
    [[nodiscard]] virtual std::unique_ptr<ScrollPosition>
    createScrollPosition(ScrollContext& context, ScrollPhysics::Ptr physics,
                         const ScrollPosition* old);
    void attach(ScrollPosition& position);
    void detach(ScrollPosition& position);

private:
    double m_initialScrollOffset;
    std::vector<ScrollPosition*> m_positions;
    std::vector<ListenerSubscription> m_subscriptions;
};

} // namespace toolkit
