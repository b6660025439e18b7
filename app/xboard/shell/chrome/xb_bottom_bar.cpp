#include "app/xboard/shell/chrome/xb_bottom_bar.h"

#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/animation/curves.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/safe_area.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"

namespace xbpanel {
namespace {

// Callbacks that answer a tap and nothing else.
toolkit::GestureCallbacks barTapping(std::function<void()> onTap)
{
    toolkit::GestureCallbacks callbacks;
    callbacks.onTap = std::move(onTap);
    return callbacks;
}

class XbBottomBarSlotState final : public toolkit::StateOf<XbBottomBarSlot> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const XbTokens& tokens = XbTokens::of(context);
        const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
        const bool selected = component().selected();
        const toolkit::Color ink = selected ? primary : tokens.textMuted;
        const double highlight = toolkit::curves::easeOutCubic().transform(m_highlight->value()) *
                                 XbBottomBarSlot::kHighlightAlpha;
        const double scale = XbBottomBarSlot::kRestingScale +
                             (1 - XbBottomBarSlot::kRestingScale) *
                                 toolkit::curves::easeOutBack().transform(m_scale->value());
        toolkit::ShapeDecoration pill;
        pill.color = primary.withAlpha(highlight);
        pill.shape =
            std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(14));
        const toolkit::ComponentPtr icon = std::make_shared<toolkit::Transform>(
            QTransform::fromScale(scale, scale),
            std::make_shared<lumiq::GlyphIcon>(
                component().item().glyph,
                lumiq::GlyphIconOptions{.fill = selected ? 1.0 : 0.0, .size = 24, .color = ink}));
        toolkit::TextOptions oneLine;
        oneLine.maxLines = 1;
        return std::make_shared<toolkit::GestureDetector>(
            barTapping(component().onTap()),
            toolkit::Flex::column({std::make_shared<toolkit::DecoratedBox>(
                                       pill, toolkit::ConstrainedBox::sized(
                                                 56, 30, std::make_shared<toolkit::Align>(icon))),
                                   toolkit::ConstrainedBox::sized(std::nullopt, 3),
                                   std::make_shared<toolkit::Text>(
                                       component().item().label,
                                       xbTextStyle(11.5, selected ? 600 : 500, ink), oneLine)},
                                  centredColumn()),
            toolkit::HitTestBehavior::Opaque);
    }

protected:
    void initState() override
    {
        const double start = component().selected() ? 1.0 : 0.0;
        m_highlight = makeController(XbBottomBarSlot::kHighlightMotion, start);
        m_scale = makeController(XbBottomBarSlot::kScaleMotion, start);
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const bool was = static_cast<const XbBottomBarSlot&>(old).selected();
        if (was == component().selected())
            return;
        const double target = component().selected() ? 1.0 : 0.0;
        if (toolkit::MediaScope::disableAnimationsOf(context())) {
            m_highlight->setValue(target);
            m_scale->setValue(target);
            return;
        }
        m_highlight->animateTo(target);
        m_scale->animateTo(target);
    }
    void dispose() override
    {
        m_highlight.reset();
        m_scale.reset();
    }

private:
    static toolkit::FlexOptions centredColumn()
    {
        toolkit::FlexOptions options;
        options.mainAxisAlignment = toolkit::MainAxisAlignment::Center;
        options.mainAxisSize = toolkit::MainAxisSize::Max;
        return options;
    }

    std::unique_ptr<toolkit::AnimationController> makeController(std::chrono::milliseconds motion,
                                                                 double start)
    {
        toolkit::AnimationControllerOptions options;
        options.duration = motion;
        options.value = start;
        auto controller = toolkit::TickerMode::createAnimationController(context(), options);
        (void)controller->addListener([this] {
            if (isMounted())
                setState();
        });
        return controller;
    }

    std::unique_ptr<toolkit::AnimationController> m_highlight;
    std::unique_ptr<toolkit::AnimationController> m_scale;
};

} // namespace

std::unique_ptr<toolkit::State> XbBottomBarSlot::createState() const
{
    return std::make_unique<XbBottomBarSlotState>();
}

toolkit::ComponentPtr XbBottomBar::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    std::vector<toolkit::ComponentPtr> cells;
    for (int index = 0; index < int(m_items.size()); ++index)
        cells.push_back(toolkit::Flexible::expanded(std::make_shared<XbBottomBarSlot>(
            m_items[std::size_t(index)], index == m_currentIndex, [onSelect = m_onSelect, index] {
                if (onSelect)
                    onSelect(index);
            })));
    return toolkit::DecoratedBox::colored(
        tokens.card,
        toolkit::Flex::column(
            {toolkit::ConstrainedBox::sized(std::nullopt, 1,
                                            toolkit::DecoratedBox::colored(tokens.divider)),
             std::make_shared<toolkit::SafeArea>(
                 toolkit::ConstrainedBox::sized(std::nullopt, kHeight,
                                                toolkit::Flex::row(std::move(cells))),
                 toolkit::SafeEdges{.left = true, .top = false, .right = true, .bottom = true})},
            [] {
                toolkit::FlexOptions options;
                options.mainAxisSize = toolkit::MainAxisSize::Min;
                return options;
            }()));
}

} // namespace xbpanel
