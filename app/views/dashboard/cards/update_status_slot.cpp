/*
 * Keeps the update card on screen long enough to animate it away. The state holds its own copy of
 * the download, m_shown, apart from the provider: a new value replaces the copy and runs the
 * controller forward, while a lost update leaves the copy alone and runs it back. Once the
 * controller is dismissed the copy is cleared and build returns an empty box. One curve drives
 * both height and opacity.
 */
#include "app/views/dashboard/cards/update_status_slot.h"

#include "app/providers/runtime_holders.h"
#include "app/ui/screen_state.h"
#include "app/views/dashboard/cards/update_status_card.h"

#include "reactive/container.h"
#include "toolkit/animation/curves.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/ticker_mode.h"

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;

// The monostate alternative of the variant stands for no update.
bool isNone(const models::UpdateDownload& download)
{
    return std::holds_alternative<std::monostate>(download);
}

class UpdateStatusSlotState final : public ui::ScreenState<UpdateStatusSlot> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        // An empty slot has no height, and since the gap is part of the card's padding it goes
        // too.
        if (isNone(m_shown))
            return toolkit::ConstrainedBox::sized(std::nullopt, 0);
        const double shown = m_curve->value();
        // The same value is the opacity and the height factor: at 0.5 a card that is 100 tall with
        // its gap takes 50 and is half opaque. Top alignment keeps the card's upper edge in place
        // as the height changes.
        return std::make_shared<toolkit::Align>(
            std::make_shared<toolkit::Opacity>(
                shown,
                std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets{0, 0, 0, component().gap()},
                    std::make_shared<toolkit::RepaintBoundary>(
                        std::make_shared<UpdateStatusCard>(component().container(), m_shown)))),
            toolkit::Alignment::topCenter, std::nullopt, shown);
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        m_shown = container.read(providers::updateDownloadStateProvider);
        toolkit::AnimationControllerOptions motion;
        motion.duration = UpdateStatusSlot::kMotion;
        // An update already known when the slot appears starts at 1, so it stands there in full
        // without growing in.
        motion.value = isNone(m_shown) ? 0 : 1;
        m_controller = toolkit::TickerMode::createAnimationController(context(), motion);
        m_curve =
            std::make_unique<toolkit::CurvedAnimation>(*m_controller, toolkit::curves::easeInOut());
        (void)m_controller->addListener([this] { setState(); });
        (void)m_controller->addStatusListener([this] { clearWhenGone(); });
        // Registered last, since follow uses the controller.
        listen(providers::updateDownloadStateProvider,
               [this](const models::UpdateDownload*, const models::UpdateDownload& next) {
                   follow(next);
               });
    }
    void dispose() override
    {
        // The curve was built on the controller by reference, so it has to go first.
        m_curve.reset();
        m_controller.reset();
    }

private:
    [[nodiscard]] bool animates() { return !toolkit::MediaScope::disableAnimationsOf(context()); }

    void follow(const models::UpdateDownload& next)
    {
        if (!isNone(next)) {
            // The copy is replaced before the motion starts, so the growing card already has
            // content. This also covers a change during the shrink: the card takes the new value
            // and forward turns the motion round from where it stands.
            setState([&] { m_shown = next; });
            if (animates())
                m_controller->forward();
            else
                m_controller->setValue(1);
            return;
        }
        if (animates()) {
            m_controller->reverse();
            return;
        }
        // The jump to 0 has no shrinking to wait for, so the copy is cleared right here. If the
        // status listener has already done it, the second call finds nothing shown and returns.
        m_controller->setValue(0);
        clearWhenGone();
    }

    // The card stays while it shrinks, and goes once it is gone unless an update came back.
    void clearWhenGone()
    {
        // Status changes also arrive when the motion starts or completes, and those must not drop
        // the card.
        if (m_controller->status() != toolkit::AnimationStatus::Dismissed || isNone(m_shown))
            return;
        setState([&] { m_shown = std::monostate{}; });
    }

    models::UpdateDownload m_shown;
    std::unique_ptr<toolkit::AnimationController> m_controller;
    std::unique_ptr<toolkit::CurvedAnimation> m_curve;
};

} // namespace

std::unique_ptr<toolkit::State> UpdateStatusSlot::createState() const
{
    return std::make_unique<UpdateStatusSlotState>();
}

} // namespace views::dashboard
