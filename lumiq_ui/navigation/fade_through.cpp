/*
 * Maps an animation value to fade-through opacities and a scale, and swaps children with
 * animations. The switcher's state gives each child an entry with two controllers: the primary
 * brings it in, the secondary carries it out once a successor arrives. Their status listeners
 * request the removal of a finished entry, which is then carried out in two steps after the frame.
 * The transitions hold references to the controllers, so a controller has to outlive the elements
 * that listen to it.
 */
#include "lumiq_ui/navigation/fade_through.h"

#include "toolkit/animation/cubic_bezier.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/state_lifetime.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>
#include <list>

namespace lumiq {

namespace fade_through {

namespace {
constexpr double kHold = 0.3;
const toolkit::CubicBezier kInCurve(0.0, 0.0, 0.2, 1.0);
const toolkit::CubicBezier kOutCurve(0.4, 0.0, 1.0, 1.0);

double entering(double value)
{
    // Stretches what is left after the hold over the whole curve: 0.65 gives (0.65 − 0.3) / 0.7 =
    // 0.5 as curve input. The cap keeps values above 1 at the curve's end.
    return value <= kHold ? 0.0 : kInCurve.transform(std::min((value - kHold) / (1 - kHold), 1.0));
}
} // namespace

double fadeOutOpacity(double value)
{
    // The first 0.3 is stretched to 0–1, so 0.15 enters the curve as 0.5; negative values count as
    // 0 and leave the content opaque.
    return value >= kHold ? 0.0 : 1.0 - kOutCurve.transform(std::max(value, 0.0) / kHold);
}

double fadeInOpacity(double value)
{
    return entering(value);
}

double scaleIn(double value)
{
    return 0.92 + 0.08 * entering(value);
}

} // namespace fade_through

namespace {

bool isLeaving(toolkit::AnimationStatus status)
{
    return status == toolkit::AnimationStatus::Reverse ||
           status == toolkit::AnimationStatus::Dismissed;
}

// Zooms and fades content in while its animation heads for 1, and only fades it out while the
// animation heads back; `reversed` reads the animation as 1 − its value, with the direction
// turned round too.
toolkit::ComponentPtr zoomedFadeInFadeOut(toolkit::Animation<double>& animation, bool reversed,
                                          toolkit::ComponentPtr child)
{
    return std::make_shared<toolkit::ListenableBuilder>(
        animation, [&animation, reversed, child](toolkit::BuildContext&) {
            const double value = reversed ? 1.0 - animation.value() : animation.value();
            // With `reversed`, a secondary resting at 0 reads as value 1 and not leaving, so the
            // content is fully shown; running forward at 0.15 it reads as 0.85 and leaving, and
            // fadeOutOpacity() gets 0.15 back.
            const bool leaving = isLeaving(animation.status()) != reversed;
            if (leaving) {
                return toolkit::ComponentPtr(std::make_shared<toolkit::Opacity>(
                    fade_through::fadeOutOpacity(1.0 - value), child));
            }
            const double scale = fade_through::scaleIn(value);
            return toolkit::ComponentPtr(std::make_shared<toolkit::Opacity>(
                fade_through::fadeInOpacity(value),
                std::make_shared<toolkit::Transform>(QTransform::fromScale(scale, scale), child)));
        });
}

// One child with the controllers that drive it; `widgetChild` is the bare child kept for
// rebuilding, `transition` is what the layout builder receives.
struct ChildEntry {
    std::unique_ptr<toolkit::AnimationController> primary;
    std::unique_ptr<toolkit::AnimationController> secondary;
    toolkit::ComponentPtr widgetChild;
    toolkit::ComponentPtr transition;
    int number = 0;
    toolkit::ListenerId primaryStatus = 0;
    toolkit::ListenerId secondaryStatus = 0;
};

// Places the entry's transition under a key of its own, so that rebuilding it updates the
// element below instead of replacing it.
class KeyedEntry final : public toolkit::StatelessComponent {
public:
    KeyedEntry(int number, toolkit::ComponentPtr child)
        : StatelessComponent(toolkit::Key::value(number)), m_child(std::move(child))
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext&) const override
    {
        return m_child;
    }

private:
    toolkit::ComponentPtr m_child;
};

// Keeps outgoing entries next to the current one, oldest first, so the layout builder gets the
// newest child last.
class PageTransitionSwitcherState final : public toolkit::StateLifetime<PageTransitionSwitcher> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        std::vector<toolkit::ComponentPtr> transitions;
        for (const auto& entry : m_entries)
            transitions.push_back(entry->transition);
        return component().layoutBuilder()(std::move(transitions));
    }

protected:
    void initState() override { addEntry(component().child(), false); }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        (void)old;
        // Outgoing entries are rebuilt too, since the new component may bring another transition
        // builder.
        for (auto& entry : m_entries)
            rebuildTransition(*entry);
        const toolkit::ComponentPtr& child = component().child();
        if (m_current && canUpdate(*m_current->widgetChild, *child)) {
            m_current->widgetChild = child;
            rebuildTransition(*m_current);
            return;
        }
        // Raised before addEntry() reads it, so the new entry's key differs from those still
        // leaving.
        ++m_childNumber;
        addEntry(child, true);
    }
    void dispose() override
    {
        // The controllers go with the state: the transitions below may still listen to them
        // until they are unmounted.
        for (auto& entry : m_entries) {
            // Listeners go first, so that no status change from stop() can request a removal.
            entry->primary->removeStatusListener(entry->primaryStatus);
            entry->secondary->removeStatusListener(entry->secondaryStatus);
            entry->primary->stop();
            entry->secondary->stop();
        }
    }

private:
    static bool canUpdate(const toolkit::Component& old, const toolkit::Component& next)
    {
        return typeid(old) == typeid(next) && old.key() == next.key();
    }

    void addEntry(const toolkit::ComponentPtr& child, bool animate)
    {
        // The outgoing child starts leaving as the new one enters; its entry stays in the list
        // until its secondary has completed.
        if (m_current) {
            m_current->secondary->forward();
            m_current = nullptr;
        }
        toolkit::AnimationControllerOptions options;
        // Read once per entry: a changed duration applies to later children, not to running ones.
        options.duration = component().duration();
        auto entry = std::make_unique<ChildEntry>();
        entry->primary = toolkit::TickerMode::createAnimationController(context(), options);
        entry->secondary = toolkit::TickerMode::createAnimationController(context(), options);
        entry->widgetChild = child;
        entry->number = m_childNumber;
        // Stays valid when the unique_ptr moves into the list, as the entry itself does not move.
        ChildEntry* raw = entry.get();
        entry->primaryStatus = entry->primary->addStatusListener([this, raw] {
            // A primary can also stand at 0 before it runs forward, so the direction decides
            // whether the child has really left.
            if (raw->primary->isDismissed() &&
                raw->primary->direction() == toolkit::AnimationDirection::Reverse)
                removeEntry(raw);
        });
        entry->secondaryStatus = entry->secondary->addStatusListener([this, raw] {
            if (raw->secondary->isCompleted())
                removeEntry(raw);
        });
        if (animate)
            entry->primary->forward(0.0);
        else
            entry->primary->setValue(1.0);
        // Needs both controllers in place, because the builder receives references to them.
        rebuildTransition(*entry);
        m_current = raw;
        m_entries.push_back(std::move(entry));
    }

    void rebuildTransition(ChildEntry& entry)
    {
        entry.transition = std::make_shared<KeyedEntry>(
            entry.number,
            component().transitionBuilder()(entry.widgetChild, *entry.primary, *entry.secondary));
    }

    void removeEntry(ChildEntry* entry)
    {
        // Removed after this notification: the controller is still notifying its listeners.
        scheduler().addPostFrameCallback([this, alive = alive(), entry](toolkit::FrameTime) {
            if (!alive.isAlive())
                return;
            // The pointer is only compared, so a second request for an entry already removed finds
            // nothing and ends here.
            auto at = std::find_if(m_entries.begin(), m_entries.end(),
                                   [entry](const auto& item) { return item.get() == entry; });
            if (at == m_entries.end())
                return;
            setState([this, at] {
                (*at)->primary->removeStatusListener((*at)->primaryStatus);
                (*at)->secondary->removeStatusListener((*at)->secondaryStatus);
                // Its transition still listens until the rebuild has unmounted it.
                m_retired.push_back(std::move(*at));
                m_entries.erase(at);
            });
            scheduler().addPostFrameCallback([this, alive](toolkit::FrameTime) {
                if (alive.isAlive())
                    m_retired.clear();
            });
        });
        // The animation that has just ended may have been the last thing asking for frames, and
        // the callback above needs one.
        scheduler().scheduleFrame();
    }

    std::list<std::unique_ptr<ChildEntry>> m_entries;
    std::vector<std::unique_ptr<ChildEntry>> m_retired;
    ChildEntry* m_current = nullptr;
    int m_childNumber = 0;
};

} // namespace

toolkit::ComponentPtr FadeThroughTransition::build(toolkit::BuildContext&) const
{
    // The inner layer follows the secondary and the outer one the primary; with the secondary
    // resting at 0 the inner layer has opacity 1 and scale 1, so only the primary shows.
    return zoomedFadeInFadeOut(m_animation, false, zoomedFadeInFadeOut(m_secondary, true, m_child));
}

std::unique_ptr<toolkit::State> PageTransitionSwitcher::createState() const
{
    return std::make_unique<PageTransitionSwitcherState>();
}

} // namespace lumiq
