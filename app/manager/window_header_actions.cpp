#include "app/manager/window_header_actions.h"

#include "app/l10n/app_localizations.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/animated_glyph.h"
#include "lumiq_ui/icons/caption_icon.h"
#include "lumiq_ui/theme/theme.h"
#include "toolkit/painting/stadium_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"

#include <limits>

namespace manager {
namespace {

using lumiq::InteractionState;

// The pin is a square of the bar's height with a round highlight.
std::shared_ptr<const lumiq::ButtonStyle> pinStyle()
{
    static const auto style = [] {
        lumiq::ButtonStyle made;
        made.shape = std::make_shared<toolkit::StadiumBorder>();
        made.minimumSize = QSizeF(0, 0);
        const double unbounded = std::numeric_limits<double>::infinity();
        made.maximumSize = QSizeF(unbounded, unbounded);
        made.iconSize = WindowHeaderActions::kPinIconSize;
        return std::make_shared<const lumiq::ButtonStyle>(std::move(made));
    }();
    return style;
}

// Close turns the error colour under the pointer, a pressed one lightened by the on-error
// colour; otherwise it looks like the bar's other buttons.
std::shared_ptr<const lumiq::ButtonStyle> closeStyle(const lumiq::ColorScheme& scheme)
{
    const toolkit::Color error(scheme.error);
    const toolkit::Color onError(scheme.onError);
    const auto active = [](const lumiq::InteractionStateSet& states) {
        return states.contains(InteractionState::Hovered) ||
               states.contains(InteractionState::Pressed);
    };
    lumiq::ButtonStyle style;
    style.foregroundColor = lumiq::StateValue<toolkit::Color>::from(
        [active, onError](const lumiq::InteractionStateSet& states) {
            return active(states) ? std::optional(onError) : std::nullopt;
        });
    style.backgroundColor = lumiq::StateValue<toolkit::Color>::from(
        [active, error](const lumiq::InteractionStateSet& states) {
            return active(states) ? std::optional(error) : std::nullopt;
        });
    style.overlayColor = lumiq::StateValue<toolkit::Color>::from(
        [onError](const lumiq::InteractionStateSet& states) {
            return std::optional(states.contains(InteractionState::Pressed)
                                     ? onError.withAlpha(0.12)
                                     : toolkit::Color(0x00000000));
        });
    return std::make_shared<const lumiq::ButtonStyle>(std::move(style));
}

toolkit::ComponentPtr captionButton(lumiq::CaptionGlyph glyph, const std::string& tooltip,
                                    std::function<void()> onPressed,
                                    std::shared_ptr<const lumiq::ButtonStyle> style = {})
{
    return std::make_shared<lumiq::IconButton>(
        lumiq::IconButtonOptions{.onPressed = std::move(onPressed),
                                 .icon = std::make_shared<lumiq::CaptionIcon>(glyph),
                                 .tooltip = QString::fromStdString(tooltip),
                                 .style = std::move(style)});
}

} // namespace

toolkit::ComponentPtr WindowHeaderActions::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    const auto& caption = m_caption;
    return std::make_shared<toolkit::ListenableBuilder>(
        m_caption, [&words, &caption, callbacks = m_callbacks](toolkit::BuildContext& inner) {
            const plugins::WindowCaptionState state = caption.value();
            const bool restores = state.isFullScreen || state.isMaximized;
            const std::string maximizeTip = state.isFullScreen  ? words.exitFullScreen()
                                            : state.isMaximized ? words.unmaximize()
                                                                : words.maximize();
            auto pin = std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
                .onPressed = callbacks.onPin,
                .icon = std::make_shared<lumiq::AnimatedGlyph>(pinGlyph(), state.isPinned),
                .tooltip = QString::fromStdString(state.isPinned ? words.unpinWindow()
                                                                 : words.pinWindow()),
                .style = pinStyle()});
            auto square = std::make_shared<toolkit::LayoutBuilder>(
                [pin = std::move(pin)](toolkit::BuildContext&,
                                       const toolkit::BoxConstraints& constraints) {
                    return toolkit::ConstrainedBox::sized(constraints.maxHeight,
                                                          constraints.maxHeight, pin);
                });
            toolkit::FlexOptions row;
            row.mainAxisSize = toolkit::MainAxisSize::Min;
            row.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
            return toolkit::Flex::row(
                std::vector<toolkit::ComponentPtr>{
                    std::move(square),
                    captionButton(lumiq::CaptionGlyph::Minimize, words.minimize(),
                                  callbacks.onMinimize),
                    captionButton(restores ? lumiq::CaptionGlyph::Restore
                                           : lumiq::CaptionGlyph::Maximize,
                                  maximizeTip, callbacks.onMaximize),
                    captionButton(lumiq::CaptionGlyph::Close, words.close(), callbacks.onClose,
                                  closeStyle(lumiq::colorSchemeOf(inner)))},
                row);
        });
}

const lumiq::GlyphPtr& pinGlyph()
{
    using lumiq::GlyphClosure;
    using lumiq::GlyphPolyline;
    using lumiq::GlyphRole;
    static const lumiq::GlyphPtr glyph = std::make_shared<const lumiq::Glyph>(lumiq::Glyph{
        {std::make_shared<GlyphPolyline>(GlyphRole::Body,
                                         std::vector<lumiq::GlyphVertex>{{15.42, 3.5, 1.5},
                                                                         {20.5, 8.58, 1.5},
                                                                         {15.73, 13.35, 1.4},
                                                                         {14.94, 19.55, 1.0},
                                                                         {4.45, 9.06, 1.0},
                                                                         {10.65, 8.27, 1.4}},
                                         GlyphClosure::Closed),
         std::make_shared<GlyphPolyline>(
             GlyphRole::Line, std::vector<lumiq::GlyphVertex>{{9.7, 14.3, 0}, {3.5, 20.5, 0}})}});
    return glyph;
}

} // namespace manager
