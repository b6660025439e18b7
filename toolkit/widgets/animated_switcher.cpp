/*
 * Keeps one entry for the current child and a list of entries for the children on their way out,
 * each with its own controller, key and ready-made transition. A new child that cannot update the
 * current one moves that entry to the list and reverses its controller; the status listener drops
 * it once dismissed and asks for a rebuild. Builds only arrange the stored transitions, so an
 * outgoing child keeps the transition it had when it was replaced.
 */
#include "toolkit/widgets/animated_switcher.h"

#include "toolkit/animation/curves.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/transitions.h"

#include <algorithm>

namespace toolkit {

namespace {

// An entry's animation: shared with the entry's transition, so that it outlives the elements
// that listen to it, however late they are unmounted.
struct Motion {
    // Declared before the animation that is built on it, so that it is destroyed after it.
    std::unique_ptr<AnimationController> controller;
    std::unique_ptr<CurvedAnimation> animation;
};

// Gives a transition the key of its child's entry, so that the stack keeps each child's
// element as children come and go, and keeps the entry's animation alive.
class KeyedSubtree final : public StatelessComponent {
public:
    KeyedSubtree(ComponentPtr child, Key key, std::shared_ptr<const Motion> motion)
        : StatelessComponent(std::move(key)), m_child(std::move(child)), m_motion(std::move(motion))
    {}
    [[nodiscard]] ComponentPtr build(BuildContext&) const override { return m_child; }

private:
    ComponentPtr m_child;
    std::shared_ptr<const Motion> m_motion;
};

class AnimatedSwitcherState final : public StateOf<AnimatedSwitcher> {
public:
    ComponentPtr build(BuildContext&) override
    {
        std::vector<ComponentPtr> previous;
        for (const auto& entry : m_outgoing)
            previous.push_back(entry->transition);
        ComponentPtr current = m_current ? m_current->transition : nullptr;
        const auto& layout = component().options().layoutBuilder;
        return layout ? layout(std::move(current), std::move(previous))
                      : AnimatedSwitcher::stackLayout(std::move(current), std::move(previous));
    }

protected:
    void initState() override
    {
        if (component().child())
            m_current = makeEntry(component().child(), Animate::No);
    }
    void didUpdateComponent(const Component&) override
    {
        const ComponentPtr& child = component().child();
        if (m_current && child && Component::canUpdate(*m_current->child, *child)) {
            m_current->child = child;
            // The stored transition still wraps the old child, so it is made anew, with the same
            // key and motion; a run in progress carries on.
            updateTransition(*m_current);
            return;
        }
        if (m_current) {
            Entry& leaving = *m_current;
            // Moved to the list before reversing: if the controller reports its dismissal at once,
            // retire() must find the entry there. It may then be freed, so it is not touched after
            // reverse().
            m_outgoing.push_back(std::move(m_current));
            leaving.motion->controller->reverse();
        }
        // Without a new child m_current stays null after the move, and only the outgoing children
        // are shown.
        if (child)
            m_current = makeEntry(child, Animate::Yes);
    }
    void dispose() override
    {
        if (m_current)
            stop(*m_current);
        for (const auto& entry : m_outgoing)
            stop(*entry);
    }

private:
    enum class Animate { No, Yes };

    struct Entry {
        ComponentPtr child;
        std::shared_ptr<Motion> motion;
        ListenerId statusListener = 0;
        Key key;
        ComponentPtr transition;
    };

    static void stop(Entry& entry)
    {
        // The listener holds the state's pointer, while the motion may outlive the state through a
        // transition, so it is removed first; stopping then cannot call back into the state.
        entry.motion->controller->removeStatusListener(entry.statusListener);
        entry.motion->controller->stop();
    }

    std::unique_ptr<Entry> makeEntry(ComponentPtr child, Animate animate)
    {
        const AnimatedSwitcherOptions& options = component().options();
        auto entry = std::make_unique<Entry>();
        entry->child = std::move(child);
        AnimationControllerOptions timing;
        timing.duration = options.duration;
        timing.reverseDuration = options.reverseDuration;
        // At 1 the first child is fully shown with no run; at 0 a later one starts hidden and is
        // run forward below.
        timing.value = animate == Animate::Yes ? 0.0 : 1.0;
        entry->motion = std::make_shared<Motion>();
        AnimationController& controller =
            *(entry->motion->controller = TickerMode::createAnimationController(context(), timing));
        entry->motion->animation = std::make_unique<CurvedAnimation>(
            controller, options.switchInCurve ? *options.switchInCurve : curves::linear(),
            options.switchOutCurve);
        // A fresh number for each entry, not the child's own key: going from A to B and back to A
        // in mid-fade gives keys 1, 2 and 3, so both As can stand in the stack together.
        entry->key = Key::value(++m_serial);
        // The entry's address stays the same when its unique_ptr moves from m_current to
        // m_outgoing, so the listener can keep it.
        Entry* raw = entry.get();
        entry->statusListener = controller.addStatusListener([this, raw] {
            if (raw->motion->controller->isDismissed())
                retire(*raw);
        });
        updateTransition(*entry);
        if (animate == Animate::Yes)
            controller.forward();
        return entry;
    }

    void updateTransition(Entry& entry)
    {
        const auto& builder = component().options().transitionBuilder;
        Animation<double>& animation = *entry.motion->animation;
        ComponentPtr transition = builder
                                      ? builder(entry.child, animation)
                                      : AnimatedSwitcher::fadeTransition(entry.child, animation);
        entry.transition =
            std::make_shared<KeyedSubtree>(std::move(transition), entry.key, entry.motion);
    }

    // An outgoing child whose animation has run out leaves. The entry is freed now; its motion
    // lives on in the transition until the child's elements are gone, and the controller that
    // is reporting the end stays alive through it while it returns.
    void retire(Entry& entry)
    {
        // Searches the outgoing entries only, by address; if nothing is erased, no rebuild is
        // asked for.
        if (std::erase_if(m_outgoing, [&](const auto& held) { return held.get() == &entry; }))
            setState();
    }

    std::unique_ptr<Entry> m_current;
    std::vector<std::unique_ptr<Entry>> m_outgoing;
    long long m_serial = 0;
};

} // namespace

std::unique_ptr<State> AnimatedSwitcher::createState() const
{
    return std::make_unique<AnimatedSwitcherState>();
}

ComponentPtr AnimatedSwitcher::stackLayout(ComponentPtr current, std::vector<ComponentPtr> previous)
{
    // Appended last to lie on top; with no current child the stack holds just the outgoing ones.
    if (current)
        previous.push_back(std::move(current));
    return std::make_shared<Stack>(std::move(previous), Alignment::center);
}

ComponentPtr AnimatedSwitcher::fadeTransition(ComponentPtr child, Animation<double>& animation)
{
    return std::make_shared<FadeTransition>(animation, std::move(child));
}

} // namespace toolkit
