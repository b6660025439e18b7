/*
 * Runs the spinning or hopping indicator and the sweeping bar from clock loops owned by their
 * states. The painters get references to those loops and animations, so movement needs a repaint
 * but no rebuild, and the states must keep these objects alive while a painter uses them. The
 * relay form also follows the animation of an enclosing ActivityPresence, while the bar has a
 * presence controller of its own, whose return to zero stops the sweep and removes the strip.
 */
#include "lumiq_ui/indicators/loading.h"

#include "lumiq_ui/indicators/clock_loop.h"
#include "lumiq_ui/indicators/loading_painters.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/animation/curves.h"
#include "toolkit/foundation/merged_listenable.h"
#include "toolkit/rendering/render_pointer_policy.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/ticker_mode.h"

#include <cmath>
#include <limits>

namespace lumiq {
namespace {

class ActivityIndicatorState final : public toolkit::StateOf<ActivityIndicator> {
protected:
    void initState() override
    {
        m_relay = component().options().relay;
        m_progress = std::make_unique<ClockLoop>(context(), m_relay ? kRelayPeriod : kArcPeriod);
        m_progress->start();
        m_rise = std::make_unique<RelayRise>(*m_progress);
    }

    void dispose() override
    {
        // Torn down from dependant to source: the merged listenable points at the loop and the
        // rise was built on it, so the loop goes last.
        m_repaint.reset();
        m_rise.reset();
        m_progress.reset();
    }

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const ActivityIndicatorOptions& options = component().options();
        const toolkit::Color color =
            options.color.value_or(toolkit::Color(colorSchemeOf(context).primary));
        const bool reduceMotion = toolkit::MediaScope::disableAnimationsOf(context);
        toolkit::ComponentPtr look;
        if (options.relay) {
            // The lookup registers a dependency, so this build runs again when the scope hands out
            // another animation.
            toolkit::Animation<double>* presence = ActivityPresence::maybeOf(context);
            // The merged listenable is kept across builds while its sources stay the same.
            // Comparing the presence alone wouldn't do for the first build: without a scope it is
            // null, just as m_presence is at the start, so the empty m_repaint has to be tested
            // too.
            if (!m_repaint || presence != m_presence) {
                m_presence = presence;
                std::vector<toolkit::Listenable*> sources{m_progress.get()};
                if (presence)
                    sources.push_back(presence);
                m_repaint = std::make_unique<toolkit::MergedListenable>(std::move(sources));
            }
            // Gives 128 for an extent of 160 and 96 for one of 120.
            const double side = 0.8 * illustrationExtentOf(context);
            look = toolkit::ConstrainedBox::sized(
                side, side,
                std::make_shared<toolkit::CustomPaint>(std::make_shared<RelayPainter>(
                    *m_repaint, *m_progress, reduceMotion ? nullptr : m_rise.get(), presence, color,
                    reduceMotion)));
        } else {
            // The component's own size wins, then the ambient icon size, and 24 applies when
            // neither is set.
            const double side =
                options.size.value_or(toolkit::IconThemeScope::of(context).size.value_or(24));
            look = toolkit::ConstrainedBox::sized(
                side, side,
                std::make_shared<toolkit::CustomPaint>(
                    std::make_shared<ArcPainter>(*m_progress, color, reduceMotion)));
        }
        return std::make_shared<toolkit::Semantics>(
            toolkit::SemanticsData{}, std::make_shared<toolkit::RepaintBoundary>(std::move(look)));
    }

private:
    // The period is chosen once: a later change of form keeps it.
    bool m_relay = false;
    std::unique_ptr<ClockLoop> m_progress;
    std::unique_ptr<RelayRise> m_rise;
    // Not owned: it belongs to whoever made the scope and is kept here to notice a change.
    toolkit::Animation<double>* m_presence = nullptr;
    std::unique_ptr<toolkit::MergedListenable> m_repaint;
};

class LoadingBarState final : public toolkit::StateOf<LoadingBar> {
protected:
    void initState() override
    {
        toolkit::AnimationControllerOptions presence;
        presence.duration = kLoadingBarGrow;
        presence.reverseDuration = kLoadingBarShrink;
        // A bar created active starts at full height without growing, and one created inactive
        // starts out of view.
        presence.value = component().active() ? 1.0 : 0.0;
        m_presence = toolkit::TickerMode::createAnimationController(context(), presence);
        m_presenceStatus = m_presence->addStatusListener([this] { handlePresence(); });
        m_height = std::make_unique<toolkit::CurvedAnimation>(
            *m_presence, toolkit::curves::easeOutCubic(), &toolkit::curves::easeInOut());
        m_loop = std::make_unique<ClockLoop>(context(), kLoadingBarPeriod);
        // Either source can call for a repaint: the presence while the height changes, the loop
        // while the strip sweeps.
        m_repaint = std::make_unique<toolkit::MergedListenable>(
            std::vector<toolkit::Listenable*>{m_presence.get(), m_loop.get()});
        if (component().active())
            m_loop->start();
    }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        const bool active = component().active();
        // Without this check, a rebuild with the same flag would set the presence animation going
        // again.
        if (static_cast<const LoadingBar&>(old).active() == active)
            return;
        if (active) {
            // The loop may still be running here, when work resumes before the strip has finished
            // shrinking, so start has to accept that.
            m_loop->start();
            m_presence->forward();
        } else {
            // The loop isn't stopped yet: the strip goes on sweeping while it shrinks, and
            // handlePresence stops it at the end.
            m_presence->reverse();
        }
    }

    void dispose() override
    {
        // The listener goes first, so that no status change during teardown can reach setState.
        // The merged listenable and the height curve then go before the controller and the loop
        // they refer to.
        m_presence->removeStatusListener(m_presenceStatus);
        m_repaint.reset();
        m_height.reset();
        m_presence.reset();
        m_loop.reset();
    }

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        // Both conditions count: an inactive bar that is still shrinking must stay in the tree
        // until its presence reaches zero.
        if (!component().active() && m_presence->isDismissed())
            return toolkit::ConstrainedBox::sized(0, 0);
        // The strip ignores the pointer, so it doesn't take clicks meant for the content around
        // it.
        return std::make_shared<toolkit::PointerBarrier>(
            toolkit::PointerPolicy::Ignore,
            std::make_shared<toolkit::RepaintBoundary>(toolkit::ConstrainedBox::sized(
                std::numeric_limits<double>::infinity(), 3,
                std::make_shared<toolkit::CustomPaint>(std::make_shared<LoadingBarPainter>(
                    *m_repaint, *m_height, *m_loop, toolkit::Color(colorSchemeOf(context).primary),
                    toolkit::MediaScope::disableAnimationsOf(context))))));
    }

private:
    void handlePresence()
    {
        // The listener hears other status changes as well, and only the end of the shrink matters
        // here.
        if (!m_presence->isDismissed())
            return;
        m_loop->stop();
        // Needed for build to replace the strip with the empty box, since the animations by
        // themselves only repaint it.
        setState();
    }

    std::unique_ptr<toolkit::AnimationController> m_presence;
    toolkit::ListenerId m_presenceStatus = 0;
    std::unique_ptr<toolkit::CurvedAnimation> m_height;
    std::unique_ptr<ClockLoop> m_loop;
    std::unique_ptr<toolkit::MergedListenable> m_repaint;
};

} // namespace

std::unique_ptr<toolkit::State> ActivityIndicator::createState() const
{
    return std::make_unique<ActivityIndicatorState>();
}

std::unique_ptr<toolkit::State> LoadingBar::createState() const
{
    return std::make_unique<LoadingBarState>();
}

toolkit::Animation<double>* ActivityPresence::maybeOf(toolkit::BuildContext& context)
{
    const ActivityPresence* scope = context.dependOnInherited<ActivityPresence>();
    return scope ? scope->m_animation : nullptr;
}

double illustrationExtentOf(toolkit::BuildContext& context)
{
    const double height = toolkit::MediaScope::sizeOf(context).height();
    // NaN has to be tested by name, because comparing it with 560 is false and would pick the
    // small size. A height of 560 gives 160, and 559 gives 120.
    return std::isnan(height) || height >= 560 ? 160 : 120;
}

} // namespace lumiq
