/*
 * Builds the banner as an animated, clipped column slot that either holds a message box or
 * collapses to no height. build() picks the child from whether the optional message is set, and
 * bannerBox() lays out glyph and text in the colours it is handed. Both children sit in the same
 * AnimatedSize, so a change of message becomes a change of height that the clip reveals. The glyph
 * is built once and shared by the banners.
 */
#include "lumiq_ui/controls/error_banner.h"

#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/animation/curves.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/animated_size.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

#include <limits>

namespace lumiq {
namespace {

constexpr double kErrorBannerRadius = 24;
constexpr double kErrorBannerPadding = 16;
constexpr double kErrorBannerGlyphSize = 20;

// Returns a reference to a function-local static, built on the first call and kept until the
// program ends, so rebuilding a banner allocates no new glyph.
const GlyphPtr& errorGlyph()
{
    // Both details share x 12 with the outer circle: the line runs from y 7.3 to 12.2 and the
    // solid dot sits at 16.5, which makes an exclamation mark in a ring.
    static const GlyphPtr kGlyph = std::make_shared<const Glyph>(Glyph{{
        std::make_shared<GlyphCircle>(GlyphRole::Body, 12, 12, 8.8),
        std::make_shared<GlyphPolyline>(GlyphRole::Detail,
                                        std::vector<GlyphVertex>{{12, 7.3}, {12, 12.2}}),
        std::make_shared<GlyphCircle>(GlyphRole::Detail, 12, 16.5, 1.4, GlyphFill::Solid),
    }});
    return kGlyph;
}

// The box a form's banners share: a glyph and a message on a rounded fill, below the content
// padding's top and 16 above what follows.
toolkit::ComponentPtr bannerBox(toolkit::BuildContext& context, const GlyphPtr& glyph,
                                const QString& message, toolkit::Color background,
                                toolkit::Color foreground)
{
    using namespace toolkit;
    TextStyle style = resolveTextStyle(AppTextStyle::Subheadline, context);
    style.color = foreground;
    // Start alignment keeps the glyph at the top when the message wraps, and the expanded text
    // takes the width left after the glyph and the spacing of 8.
    auto content = std::make_shared<Flex>(
        FlexOptions{.crossAxisAlignment = CrossAxisAlignment::Start,
                    .textDirection = DirectionScope::of(context),
                    .spacing = 8},
        std::vector<ComponentPtr>{
            std::make_shared<GlyphIcon>(
                glyph, GlyphIconOptions{.size = kErrorBannerGlyphSize * halfTextScaleOf(context),
                                        .color = foreground}),
            Flexible::expanded(std::make_shared<Text>(message, style)),
        });
    // The outer padding lies outside the decoration and so stays unfilled. It belongs to the
    // animated child, so these margins collapse together with the box.
    return std::make_shared<Padding>(
        EdgeInsets{0, contentPaddingOf(context).top, 0, 16},
        std::make_shared<DecoratedBox>(
            ShapeDecoration{background,
                            {},
                            std::make_shared<RoundedSuperellipseBorder>(
                                BorderRadius::circular(kErrorBannerRadius)),
                            {}},
            std::make_shared<Padding>(EdgeInsets::all(kErrorBannerPadding), std::move(content))));
}

} // namespace

toolkit::ComponentPtr ErrorBanner::build(toolkit::BuildContext& context) const
{
    using namespace toolkit;
    // The test below is for presence: an empty but set message still draws a box.
    const ColorScheme& scheme = colorSchemeOf(context);
    ComponentPtr child =
        m_message ? bannerBox(context, errorGlyph(), *m_message, Color(scheme.errorContainer),
                              Color(scheme.onErrorContainer))
                  : ConstrainedBox::sized(std::numeric_limits<double>::infinity(), 0);
    // The size animation does not clip: the growing box shows only as far as it has grown.
    return std::make_shared<ClipPath>(
        [](QSizeF size) {
            // The path follows the size handed in, so it grows with the animation and hides what
            // reaches past it.
            QPainterPath path;
            path.addRect(QRectF(QPointF(), size));
            return path;
        },
        std::make_shared<AnimatedSize>(std::move(child), kResizeDuration, curves::linear(),
                                       Alignment::topCenter),
        ClipBehavior::HardEdge);
}

} // namespace lumiq
