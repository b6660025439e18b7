#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/focus_scope_node.h"
#include "toolkit/widgets/modal_barrier.h"
#include "toolkit/widgets/transition_route.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace toolkit {

class BuildContext;

enum class RequestFocus { No, Yes };

// A step inside a route that a pop undoes before the route itself pops (an expanded search
// field, a selection mode).
class LocalHistoryEntry final {
public:
    explicit LocalHistoryEntry(std::function<void()> onRemove = {})
        : m_onRemove(std::move(onRemove))
    {}

private:
    friend class ModalRoute;
    std::function<void()> m_onRemove;
};

// A guard on popping a route: while canPop says no, pop requests leave the route in place; it
// is told of every pop request, done or refused.
struct PopEntry {
    std::function<bool()> canPop;
    std::function<void(bool didPop, const RouteResult& result)> onPopInvoked;
};

// A route that blocks what is below it: a barrier over the routes below, then its page, built
// once and moved by its transitions. Its page sits in a focus scope of its own that takes the
// focus when the route is pushed (unless made without focus requesting) and gives it back to the
// route below when it pops.
class ModalRoute : public TransitionRoute {
public:
    using TransitionBuilder =
        std::function<ComponentPtr(BuildContext& context, Animation<double>& animation,
                                   Animation<double>& secondary, ComponentPtr child)>;

    explicit ModalRoute(RouteSettings settings = {}, RequestFocus requestFocus = RequestFocus::Yes);
    ~ModalRoute() override;

    // The route whose page encloses the context, or none; the context depends on the route's
    // state (current, active, offstage).
    [[nodiscard]] static ModalRoute* of(BuildContext& context);
    // The same without depending on it, for callbacks outside of build.
    [[nodiscard]] static ModalRoute* enclosing(BuildContext& context);

    [[nodiscard]] virtual ComponentPtr buildPage(BuildContext& context) = 0;
    // Wraps the page in the route's transitions; the page as it is by default.
    [[nodiscard]] virtual ComponentPtr buildTransitions(BuildContext& context,
                                                        Animation<double>& animation,
                                                        Animation<double>& secondary,
                                                        ComponentPtr child);
    // A transition this route lends to the route below while it covers it; none by default,
    // and the route below uses its own.
    [[nodiscard]] virtual TransitionBuilder delegatedTransition() const { return {}; }

    // The barrier: none when transparent and not dismissible.
    [[nodiscard]] virtual Color barrierColor() const { return Color(0x00000000); }
    [[nodiscard]] virtual bool barrierDismissible() const { return false; }
    [[nodiscard]] virtual QString barrierLabel() const { return {}; }
    // A tap on a dismissible barrier, and Escape over it; a pop request by default.
    virtual void handleBarrierDismiss();
    [[nodiscard]] bool hasBarrier() const;
    // Whether a modal route stands above this one in its navigator: while one does, this
    // route's page is kept from assistive technology, as its barrier keeps pointers from it.
    [[nodiscard]] bool isCoveredByModal() const;

    [[nodiscard]] virtual bool maintainState() const { return true; }
    [[nodiscard]] bool requestsFocus() const { return m_requestFocus == RequestFocus::Yes; }
    [[nodiscard]] FocusScopeNode& focusScopeNode() { return m_focusScope; }
    // Shown under an opaque route that has finished coming in.
    [[nodiscard]] bool isOffstage() const;

    void addLocalHistoryEntry(std::shared_ptr<LocalHistoryEntry> entry);
    void removeLocalHistoryEntry(const LocalHistoryEntry& entry);
    void registerPopEntry(std::shared_ptr<PopEntry> entry);
    void unregisterPopEntry(const PopEntry& entry);

    [[nodiscard]] bool willHandlePopInternally() const override;
    [[nodiscard]] RoutePopDisposition popDisposition() const override;
    void onPopInvoked(bool didPop, const RouteResult& result) override;
    // Whether a user gesture (a drag back) may pop the route now: not the first route, nothing
    // to pop inside it, no guard against it, fully in and uncovered, and no other gesture on.
    [[nodiscard]] bool popGestureEnabled() const;

    // Rebuilds the route's page scope (after a change to what the page reads from its route).
    void changedInternalState();

protected:
    // The barrier's overlay content: a modal barrier in the barrier colour, fading in with the
    // route. A route that dresses its barrier (a veil over it) overrides this.
    [[nodiscard]] virtual ComponentPtr buildBarrier(BuildContext& context);

    std::vector<OverlayEntryPtr> createOverlayEntries() override;
    void didPush() override;
    bool didPop(const RouteResult& result) override;
    void didChangeNext(Route* next) override;
    void didPopNext(Route* next) override;
    void onAnimationStatus(AnimationStatus status) override;
    void dispose() override;

private:
    friend class ModalScopeState;

    [[nodiscard]] ComponentPtr buildContent(BuildContext& context);

    RequestFocus m_requestFocus;
    FocusScopeNode m_focusScope;
    std::vector<std::shared_ptr<LocalHistoryEntry>> m_localHistory;
    std::vector<std::shared_ptr<PopEntry>> m_popEntries;
    std::function<void()> m_rebuildScope;
    TransitionBuilder m_delegated;
};

} // namespace toolkit
