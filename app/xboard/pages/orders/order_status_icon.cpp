/*
 * Shows the glyph of a status and lets a paid one grow to full size when its state is first
 * created. The controller rests at 1.0, which draws the plain glyph, and didChangeDependencies
 * restarts it from 0 when a pop is due.
 */
#include "app/xboard/pages/orders/order_status_icon.h"

#include "app/xboard/pages/orders/order_glyphs.h"
#include "app/xboard/view_models/order_texts.h"
#include "app/xboard/widgets/xb_page_push.h"

#include "lumiq_ui/icons/glyph_icon.h"

#include "toolkit/animation/curves.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/ticker_mode.h"

namespace xbpanel {

namespace {

class OrderStatusIconState final : public toolkit::StateOf<OrderStatusIcon> {
public:
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        lumiq::GlyphIconOptions icon;
        icon.size = OrderStatusIcon::kSize;
        icon.color = component().color();
        auto glyph = std::make_shared<lumiq::GlyphIcon>(
            xbOrderGlyph(orderStatusLook(component().status()).glyph), icon);
        // Only this builder runs on each tick; the glyph is made once outside it and reused for
        // all frames of the pop.
        return std::make_shared<toolkit::ListenableBuilder>(
            *m_pop, [this, glyph](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                const double eased = toolkit::curves::elasticOut().transform(m_pop->value());
                // Maps the eased value onto the range from 0.4 to 1: 0 gives 0.4 and 0.5 gives
                // 0.7. An elastic ease overshoots, so 1.1 gives 1.06 and the icon is briefly
                // larger than its final size.
                const double scale =
                    OrderStatusIcon::kStartScale + (1 - OrderStatusIcon::kStartScale) * eased;
                if (scale == 1)
                    return glyph;
                return std::make_shared<toolkit::Transform>(QTransform::fromScale(scale, scale),
                                                            glyph);
            });
    }

protected:
    void initState() override
    {
        toolkit::AnimationControllerOptions options;
        options.duration = OrderStatusIcon::kPop;
        // Starting at the end value keeps an icon that does not pop at full size from its first
        // frame.
        options.value = 1.0;
        m_pop = toolkit::TickerMode::createAnimationController(context(), options);
    }

    void didChangeDependencies() override
    {
        // Dependencies can change again, for example with the theme, and the pop must not replay
        // then.
        if (m_started)
            return;
        m_started = true;
        if (isPaidOrder(component().status()) && !xbAnimationsDisabled(context()))
            m_pop->forward(0.0);
    }

    void dispose() override { m_pop.reset(); }

private:
    std::shared_ptr<toolkit::AnimationController> m_pop;
    bool m_started = false;
};

} // namespace

// The status is the key, so a new status gets a new state and a fresh m_started. The colour is
// left out of it: a new colour alone repaints the icon without a pop.
OrderStatusIcon::OrderStatusIcon(XbOrderStatus status, toolkit::Color color)
    : StatefulComponent(toolkit::Key::value(static_cast<long long>(status))), m_status(status),
      m_color(color)
{}

std::unique_ptr<toolkit::State> OrderStatusIcon::createState() const
{
    return std::make_unique<OrderStatusIconState>();
}

} // namespace xbpanel
