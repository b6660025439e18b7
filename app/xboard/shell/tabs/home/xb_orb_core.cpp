#include "app/xboard/shell/tabs/home/xb_orb_core.h"

#include "app/xboard/shell/tabs/home/home_glyphs.h"
#include "app/xboard/shell/tabs/home/home_text.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

const lumiq::GlyphPtr& stateGlyph(XbConnState state)
{
    switch (state) {
    case XbConnState::Booting: {
        static const lumiq::GlyphPtr hourglass = xbHourglassGlyph();
        return hourglass;
    }
    case XbConnState::Disconnected:
        return homePowerGlyph();
    case XbConnState::Connecting:
        return homeShieldGlyph();
    case XbConnState::Connected:
        return homeVerifiedGlyph();
    case XbConnState::Paused:
        break;
    }
    return homePauseGlyph();
}

class XbOrbCoreState final : public toolkit::StateOf<XbOrbCore> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const double target = orbIsActive(component().state()) ? 1.0 : 0.0;
        if (toolkit::MediaScope::disableAnimationsOf(context))
            m_active->setValue(target);
        else if (m_active->value() != target && !m_active->isRunning())
            m_active->animateTo(target);
        const XbTokens tokens = XbTokens::of(context);
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        return std::make_shared<toolkit::ListenableBuilder>(
            *m_active, [this, tokens, scheme](toolkit::BuildContext&) {
                return face(m_active->value(), tokens, scheme);
            });
    }

protected:
    void initState() override
    {
        toolkit::AnimationControllerOptions options;
        options.duration = XbOrbCore::kLook;
        options.value = orbIsActive(component().state()) ? 1.0 : 0.0;
        m_active = toolkit::TickerMode::createAnimationController(context(), options);
    }
    void didUpdateComponent(const toolkit::Component&) override
    {
        const double target = orbIsActive(component().state()) ? 1.0 : 0.0;
        if (m_active->value() != target)
            m_active->animateTo(target);
    }

private:
    [[nodiscard]] ComponentPtr face(double active, const XbTokens& tokens,
                                    const lumiq::ColorScheme& scheme) const
    {
        const XbOrbCore& core = component();
        const toolkit::Color primary(scheme.primary);
        const toolkit::Color accent = toolkit::Color::lerp(tokens.textMuted, primary, active);
        toolkit::BoxShadow shadow;
        shadow.offset = QPointF(0, 12);
        shadow.blurRadius = 30;
        shadow.spreadRadius = -8;
        shadow.color = toolkit::Color::lerp(toolkit::Color(0xFF000000).withAlpha(0.12),
                                            primary.withAlpha(0.22), active);
        std::vector<ComponentPtr> content{std::make_shared<lumiq::GlyphIcon>(
            stateGlyph(core.state()),
            lumiq::GlyphIconOptions{.size = 0.316 * core.diameter(), .color = accent})};
        if (core.captions()) {
            toolkit::TextStyle title =
                xbTextStyle(14, 700, toolkit::Color::lerp(tokens.text, primary, active));
            title.letterSpacing = 2;
            content.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 10));
            content.push_back(std::make_shared<toolkit::Text>(core.captions()->title, title));
            content.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 4));
            content.push_back(std::make_shared<toolkit::Text>(
                core.captions()->subtitle, xbTextStyle(11.5, 400, tokens.textMuted),
                centredText()));
        }
        toolkit::FlexOptions column;
        column.mainAxisAlignment = toolkit::MainAxisAlignment::Center;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        return toolkit::ConstrainedBox::sized(
            core.diameter(), core.diameter(),
            xbSurface(
                {.fill = toolkit::Color(scheme.surfaceContainerLowest),
                 .border = toolkit::Color::lerp(tokens.outline, primary.withAlpha(0.18), active),
                 .borderWidth = 1,
                 .radius = core.diameter() / 2,
                 .shadows = {shadow}},
                toolkit::EdgeInsets{},
                std::make_shared<toolkit::Align>(toolkit::Flex::column(std::move(content), column),
                                                 toolkit::Alignment::center)));
    }

    std::shared_ptr<toolkit::AnimationController> m_active;
};

} // namespace

std::unique_ptr<toolkit::State> XbOrbCore::createState() const
{
    return std::make_unique<XbOrbCoreState>();
}

} // namespace xbpanel
