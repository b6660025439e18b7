/*
 * Animates the entries of a column as they join and leave. AnimatedEntriesState keeps a list of
 * its own, in which leaving entries stay beside the current children; each component update passes
 * that list and the new children through Transitions::sync. build then wraps the entries to be
 * shown in an EntryTransition, driven by the controller the transitions hold for the entry's key.
 * Once an exit has ended, handleLeft drops the entry from the list. Entries are matched by key
 * throughout, so every child needs a key of its own.
 */
#include "lumiq_ui/lists/animated_entries.h"

#include "lumiq_ui/lists/entry_transitions.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/motion/motion_duration.h"

#include "toolkit/animation/curves.h"
#include "toolkit/animation/interval.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/scheduler/proxy_animation.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/transitions.h"

#include <algorithm>
#include <unordered_set>

namespace lumiq {

namespace {

constexpr std::chrono::milliseconds kEntryMotion{300};

// Holds the fade at 0 for the first half of the motion and runs it linearly through the second: at
// 0.25 the opacity is 0, at 0.75 it is 0.5. Run backwards, an entry has faded out before its space
// has closed.
const toolkit::Curve& entryFadeCurve()
{
    static const toolkit::Interval curve(0.5, 1.0, toolkit::curves::linear());
    return curve;
}

class EntryTransitionState final : public toolkit::StateOf<EntryTransition> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        // A leaving entry is still drawn while it shrinks, but it must not take presses for
        // something its owner has already removed.
        return std::make_shared<toolkit::PointerBarrier>(
            component().leaving() ? toolkit::PointerPolicy::Ignore : toolkit::PointerPolicy::Pass,
            std::make_shared<toolkit::SizeTransition>(
                m_size, std::make_shared<toolkit::FadeTransition>(m_fade, component().child()),
                toolkit::Axis::Vertical, -1.0));
    }

protected:
    void initState() override { follow(); }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        // Controllers are compared by pointer, so a rebuild with the same one leaves the running
        // motion attached.
        if (static_cast<const EntryTransition&>(old).animation() != component().animation())
            follow();
    }
    void dispose() override { m_proxy.setParent(nullptr); }

private:
    // Looks at the component's animation, or at a full one when it has none; the curves and
    // whoever listens to them stay.
    void follow()
    {
        std::shared_ptr<toolkit::AnimationController> next = component().animation();
        // The proxy moves to its new parent before m_animation lets go of the old controller. That
        // may be the last reference to it, and in the other order the proxy could be left pointing
        // at a destroyed parent.
        m_proxy.setParent(next ? static_cast<toolkit::Animation<double>*>(next.get()) : &m_shown);
        m_animation = std::move(next);
    }

    // Held so that the controller outlives what reads it, even once its list has forgotten
    // the entry.
    std::shared_ptr<toolkit::AnimationController> m_animation;
    toolkit::StoppedAnimation m_shown{1.0, toolkit::AnimationStatus::Completed};
    // The order of these members matters: the curves read the proxy, and the proxy reads m_shown
    // or the controller. Each is declared after what it reads and so is destroyed before it.
    toolkit::ProxyAnimation m_proxy{1.0};
    toolkit::CurvedAnimation m_size{m_proxy, toolkit::curves::easeInOutCubic()};
    toolkit::CurvedAnimation m_fade{m_proxy, entryFadeCurve()};
};

class AnimatedEntriesState final : public toolkit::StateOf<AnimatedEntries> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        Transitions& transitions = this->transitions();
        const bool positioned = component().positioned() == AnimatedEntries::Positioned::Yes;
        if (positioned) {
            std::vector<toolkit::Key> keys;
            keys.reserve(m_entries.size());
            for (const toolkit::ComponentPtr& entry : m_entries)
                keys.push_back(entry->key());
            // Positions are assigned over the whole list, leaving entries included, before the
            // loop below asks for them one by one.
            transitions.assignPositions(keys);
        }
        // An entry whose exit has ended waits for its removal after the frame; it shows
        // nothing meanwhile (an exit without motion ends before this build).
        std::unordered_set<toolkit::Key, toolkit::KeyHash> current;
        for (const toolkit::ComponentPtr& child : component().children())
            current.insert(child->key());
        std::vector<toolkit::ComponentPtr> shown;
        shown.reserve(m_entries.size());
        for (const toolkit::ComponentPtr& entry : m_entries) {
            const toolkit::Key& key = entry->key();
            // With children A and C and a list of A, B, C, the entry B is shown for as long as it
            // is leaving and skipped from then on.
            if (!current.contains(key) && !transitions.isLeaving(key))
                continue;
            toolkit::ComponentPtr child = entry;
            if (positioned) {
                child = std::make_shared<ItemPositionProvider>(transitions.positionOf(key),
                                                               std::move(child));
            }
            // The key goes on the outermost wrapper, so that the transition's state follows its
            // entry when neighbours come, go or change places.
            shown.push_back(std::make_shared<EntryTransition>(
                transitions.controllerOf(key), transitions.isLeaving(key), std::move(child), key));
        }
        toolkit::FlexOptions column;
        // The column is only as tall as its entries together, so its height follows them as they
        // grow and shrink.
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return toolkit::Flex::column(std::move(shown), column);
    }

protected:
    // The first children are taken over as they are; sync runs only on later updates, which
    // compare new children with this list.
    void initState() override { m_entries = component().children(); }
    void didUpdateComponent(const toolkit::Component&) override
    {
        // The old list goes in beside the new children because entries already leaving are found
        // only there. The duration is asked of the context at each update rather than kept.
        m_entries = Transitions::sync(motionDurationOf(context(), kEntryMotion), keyOf,
                                      component().children(), m_entries, transitions());
    }
    // Ends the transitions while the state is still whole, since both of their callbacks capture
    // `this`.
    void dispose() override { m_transitions.reset(); }

private:
    using Transitions = EntryTransitions<toolkit::Key, toolkit::KeyHash>;

    static toolkit::Key keyOf(const toolkit::ComponentPtr& entry) { return entry->key(); }

    // Creates the transitions on first use, normally in the first build; initState has no need of
    // them.
    Transitions& transitions()
    {
        if (!m_transitions) {
            m_transitions = std::make_unique<Transitions>(
                scheduler(),
                [this](toolkit::AnimationControllerOptions options) {
                    return toolkit::TickerMode::createAnimationController(context(), options);
                },
                [this](const toolkit::Key& key) { handleLeft(key); });
        }
        return *m_transitions;
    }

    void handleLeft(const toolkit::Key& key)
    {
        // Guards the calls below, which need a state that is still in the tree, should an exit be
        // reported after it has gone.
        if (!isMounted())
            return;
        const auto& children = component().children();
        // A key may be among the children again by the time its exit is reported. The entry is
        // then a current one and must stay in the list.
        if (std::any_of(children.begin(), children.end(),
                        [&key](const toolkit::ComponentPtr& child) { return child->key() == key; }))
            return;
        setState([this, &key] {
            std::erase_if(m_entries, [&key](const toolkit::ComponentPtr& entry) {
                return entry->key() == key;
            });
        });
    }

    // The entries in drawing order. The list shares ownership of each component, which keeps a
    // leaving one alive after the parent has dropped it.
    std::vector<toolkit::ComponentPtr> m_entries;
    std::unique_ptr<Transitions> m_transitions;
};

} // namespace

std::unique_ptr<toolkit::State> EntryTransition::createState() const
{
    return std::make_unique<EntryTransitionState>();
}

std::unique_ptr<toolkit::State> AnimatedEntries::createState() const
{
    return std::make_unique<AnimatedEntriesState>();
}

} // namespace lumiq
