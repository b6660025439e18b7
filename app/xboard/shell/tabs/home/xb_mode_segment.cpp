#include "app/xboard/shell/tabs/home/xb_mode_segment.h"

#include "app/ui/watch.h"
#include "app/xboard/shell/tabs/home/home_card_holders.h"
#include "app/xboard/shell/tabs/home/home_glyphs.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/animation/curves.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

constexpr std::chrono::milliseconds kModeMotion{240};
constexpr double kPillHeight = 40;

// One choice of the segment; its colour moves to the accent when selected, at once under
// reduced motion.
class XbModePill final : public toolkit::StatefulComponent {
public:
    XbModePill(lumiq::GlyphPtr icon, QString label, bool selected, std::function<void()> onTap)
        : m_icon(std::move(icon)), m_label(std::move(label)), m_selected(selected),
          m_onTap(std::move(onTap))
    {}

    lumiq::GlyphPtr m_icon;
    QString m_label;
    bool m_selected;
    std::function<void()> m_onTap;

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

class XbModePillState final : public toolkit::StateOf<XbModePill> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const double target = component().m_selected ? 1.0 : 0.0;
        if (toolkit::MediaScope::disableAnimationsOf(context))
            m_colour->setValue(target);
        else if (m_colour->value() != target)
            m_colour->animateTo(target);
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        const toolkit::Color rest(scheme.onSurfaceVariant);
        const toolkit::Color accent(scheme.primary);
        const ComponentPtr face = std::make_shared<toolkit::ListenableBuilder>(
            *m_colour, [this, rest, accent](toolkit::BuildContext&) -> ComponentPtr {
                const toolkit::Color colour = toolkit::Color::lerp(rest, accent, m_colour->value());
                toolkit::FlexOptions row;
                row.mainAxisAlignment = toolkit::MainAxisAlignment::Center;
                return toolkit::ConstrainedBox::sized(
                    std::nullopt, kPillHeight,
                    toolkit::Flex::row({std::make_shared<lumiq::GlyphIcon>(
                                            component().m_icon,
                                            lumiq::GlyphIconOptions{.size = 17, .color = colour}),
                                        toolkit::ConstrainedBox::sized(6, std::nullopt),
                                        std::make_shared<toolkit::Text>(
                                            component().m_label, xbTextStyle(14, 500, colour))},
                                       row));
            });
        toolkit::GestureCallbacks callbacks;
        callbacks.onTap = component().m_onTap;
        toolkit::SemanticsData semantics;
        semantics.label = component().m_label;
        semantics.isButton = true;
        semantics.isSelected = component().m_selected;
        return std::make_shared<toolkit::Semantics>(
            std::move(semantics),
            std::make_shared<toolkit::GestureDetector>(std::move(callbacks), face,
                                                       toolkit::HitTestBehavior::Opaque));
    }

protected:
    void initState() override
    {
        toolkit::AnimationControllerOptions options;
        options.duration = kModeMotion;
        options.value = component().m_selected ? 1.0 : 0.0;
        m_colour = toolkit::TickerMode::createAnimationController(context(), options);
    }

private:
    std::shared_ptr<toolkit::AnimationController> m_colour;
};

std::unique_ptr<toolkit::State> XbModePill::createState() const
{
    return std::make_unique<XbModePillState>();
}

// The indicator under the selected pill; it slides between them over kModeMotion.
class XbModeIndicator final : public toolkit::StatefulComponent {
public:
    XbModeIndicator(double width, double left, toolkit::Key key)
        : StatefulComponent(std::move(key)), m_width(width), m_left(left)
    {}

    double m_width;
    double m_left;

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

class XbModeIndicatorState final : public toolkit::StateOf<XbModeIndicator> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const bool still = toolkit::MediaScope::disableAnimationsOf(context);
        if (component().m_left != m_to) {
            m_from = still ? component().m_left : currentLeft();
            m_to = component().m_left;
            m_slide->setValue(still ? 1.0 : 0.0);
            if (!still)
                m_slide->forward(0.0);
        }
        const XbTokens& tokens = XbTokens::of(context);
        const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
        return std::make_shared<toolkit::ListenableBuilder>(
            *m_slide, [this, tokens, primary](toolkit::BuildContext&) -> ComponentPtr {
                return std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets{currentLeft(), 0, 0, 0},
                    toolkit::ConstrainedBox::sized(
                        component().m_width, kPillHeight,
                        xbSurface({.fill = xbTint(primary, 0.12, tokens.card),
                                   .border = primary.withAlpha(0.3),
                                   .radius = 12},
                                  toolkit::EdgeInsets{},
                                  toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt))));
            });
    }

protected:
    void initState() override
    {
        toolkit::AnimationControllerOptions options;
        options.duration = kModeMotion;
        options.value = 1.0;
        m_slide = toolkit::TickerMode::createAnimationController(context(), options);
        m_from = m_to = component().m_left;
    }

private:
    [[nodiscard]] double currentLeft() const
    {
        const double t = toolkit::curves::easeInOutCubic().transform(m_slide->value());
        return m_from + (m_to - m_from) * t;
    }

    std::shared_ptr<toolkit::AnimationController> m_slide;
    double m_from = 0;
    double m_to = 0;
};

std::unique_ptr<toolkit::State> XbModeIndicator::createState() const
{
    return std::make_unique<XbModeIndicatorState>();
}

} // namespace

ComponentPtr XbModeSegment::build(toolkit::BuildContext&) const
{
    reactive::Container& container = m_container;
    const XbModeHeader header = m_header;
    const bool guest = m_guest;
    const std::function<void()> onHelp = m_onHelp;
    return std::make_shared<ui::Watch<std::optional<XbMode>>>(
        container, homeModeProvider,
        [&container, header, guest, onHelp](toolkit::BuildContext& context,
                                            const std::optional<XbMode>& mode) -> ComponentPtr {
            const XbTokens& tokens = XbTokens::of(context);
            const auto choose = [&container](XbMode chosen) {
                return [&container, chosen] {
                    container.read(xbModeAdapterProvider).setMode(container, chosen);
                };
            };
            std::vector<ComponentPtr> column;
            if (!mode) {
                column.push_back(std::make_shared<toolkit::Text>(
                    QStringLiteral("模式状态异常，请选择智能或全局"),
                    xbTextStyle(12.5, 500, kXbWarningAccent)));
                column.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 8));
            }
            if (header == XbModeHeader::Shown) {
                toolkit::GestureCallbacks help;
                help.onTap = onHelp;
                column.push_back(toolkit::Flex::row(
                    {toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                         QStringLiteral("代理模式"), xbTextStyle(15, 600, tokens.text))),
                     std::make_shared<toolkit::GestureDetector>(
                         std::move(help),
                         std::make_shared<lumiq::GlyphIcon>(
                             homeHelpGlyph(),
                             lumiq::GlyphIconOptions{.size = 18, .color = tokens.textMuted}),
                         toolkit::HitTestBehavior::Opaque)}));
                column.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 10));
            }
            const ComponentPtr pills =
                toolkit::Flex::row({toolkit::Flexible::expanded(std::make_shared<XbModePill>(
                                        homeBoltGlyph(), QStringLiteral("智能"),
                                        mode == XbMode::Smart, choose(XbMode::Smart))),
                                    toolkit::ConstrainedBox::sized(kGap, std::nullopt),
                                    toolkit::Flexible::expanded(std::make_shared<XbModePill>(
                                        homeGlobeGlyph(), QStringLiteral("全局"),
                                        mode == XbMode::Global, choose(XbMode::Global)))});
            column.push_back(std::make_shared<toolkit::LayoutBuilder>(
                [mode, pills](toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) {
                    std::vector<ComponentPtr> layers;
                    if (mode) {
                        const double width = (constraints.maxWidth - kGap) / 2;
                        layers.push_back(std::make_shared<XbModeIndicator>(
                            width, mode == XbMode::Smart ? 0.0 : kGap + width,
                            toolkit::Key::value(std::string("xb-mode-indicator"))));
                    }
                    layers.push_back(pills);
                    return std::make_shared<toolkit::Stack>(std::move(layers),
                                                            toolkit::Alignment::topLeft);
                }));
            toolkit::FlexOptions options;
            options.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
            options.mainAxisSize = toolkit::MainAxisSize::Min;
            return std::make_shared<toolkit::Opacity>(
                guest ? 0.5 : 1.0, toolkit::Flex::column(std::move(column), options));
        });
}

} // namespace xbpanel
