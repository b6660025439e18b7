/*
 * Builds three labelled sliders for hue, saturation and brightness on a raised, rounded box, and
 * draws their gradient tracks and round thumbs. For each build the current colour is turned into
 * three rows, each with its texts, its track colours and a function from slider value to whole
 * colour. Moving a slider runs that function and hands the result to the host's callback; nothing
 * is stored here, so the thumb moves once the host builds again with the new colour.
 */
#include "app/widgets/palette/hsv_sliders.h"

#include "app/widgets/palette/spectrum_view.h"

#include "app/l10n/app_localizations.h"

#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/shape_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>

#include <cmath>

namespace widgets {
namespace {

constexpr double kTrackHeight = 20;
// Equals the thumb's radius at rest, so at fraction 0 or 1 the resting disc just touches the end
// of the track.
constexpr double kTrackInset = 14;
constexpr double kThumbRadius = 14;
constexpr double kThumbGrowth = 2;
constexpr double kThumbInset = 3;
constexpr double kOutlineAlpha = 0.6;
constexpr double kSlidersRadius = 24;
constexpr double kSlidersSpacing = 20;
constexpr double kLabelSpacing = 10;

// Seven colours, 60 degrees apart. The remainder turns the last hue, 360, into 0, so the track
// ends on the red it began with.
std::vector<lumiq::Argb> hueTrack()
{
    std::vector<lumiq::Argb> colors;
    for (int step = 0; step <= 6; ++step)
        colors.push_back(HsvColor{1, double((step * 60) % 360), 1, 1}.toArgb());
    return colors;
}

// What differs from slider to slider. Value and max share a unit, degrees for hue and a fraction
// for the others, and changed turns a slider value into the full colour to report.
struct SliderRow {
    QString label;
    QString valueText;
    double value;
    double max;
    lumiq::Argb thumb;
    std::vector<lumiq::Argb> track;
    std::function<HsvColor(double)> changed;
};

toolkit::ComponentPtr labeledSlider(toolkit::BuildContext& context, const SliderRow& row,
                                    const std::function<void(const HsvColor&)>& onChanged)
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    toolkit::TextStyle labelStyle =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context, true);
    labelStyle.color = toolkit::Color(scheme.onSurfaceVariant);
    toolkit::TextStyle valueStyle =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
    valueStyle.color = toolkit::Color(scheme.onSurfaceVariant);
    lumiq::SliderOptions slider;
    slider.value = row.value;
    slider.max = row.max;
    // Both functions are copied: the row and the reference to the callback belong to the build,
    // while the slider calls back after it has ended.
    slider.onChanged = [changed = row.changed, onChanged](double value) {
        onChanged(changed(value));
    };
    slider.shape =
        std::make_shared<GradientSliderShape>(row.track, scheme.outlineVariant, row.thumb);
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    column.spacing = kLabelSpacing;
    return toolkit::Flex::column(
        {toolkit::Flex::row(
             {toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(row.label, labelStyle)),
              std::make_shared<toolkit::Text>(row.valueText, valueStyle)}),
         std::make_shared<lumiq::Slider>(std::move(slider))},
        column);
}

QString percent(double fraction)
{
    // Rounds to the nearest whole number: 0.456 becomes 45.6 and shows as 46%.
    return QString::number(std::lround(fraction * 100)) + "%";
}

} // namespace

// Divisions and the enabled flag are ignored, so neither changes the look. The gradient comes
// first, then the ring along its edge, then the marker, which has to cover both.
void GradientSliderShape::paint(toolkit::Canvas& canvas, QSizeF size, std::optional<int>, bool,
                                toolkit::TextDirection direction, double activation,
                                double fraction) const
{
    const QRectF track(0, (size.height() - kTrackHeight) / 2, size.width(), kTrackHeight);
    QPainterPath outline;
    outline.addRoundedRect(track, kTrackHeight / 2, kTrackHeight / 2);
    QLinearGradient gradient(QPointF(kTrackInset, 0), QPointF(size.width() - kTrackInset, 0));
    const std::size_t last = m_trackColors.size() - 1;
    // Spreads the colours evenly from 0 to 1: seven colours lie 1/6 apart, two lie at the ends. A
    // single colour goes to 0, which avoids a division by zero.
    for (std::size_t i = 0; i <= last; ++i)
        gradient.setColorAt(last == 0 ? 0 : double(i) / double(last),
                            toolkit::Color(m_trackColors[i]).toQColor());
    canvas.fillPath(outline, QBrush(gradient));
    QPainterPath ring;
    // A pen of width 1 reaches half a unit to each side of its path. With the path half a unit
    // inside the track and its radius cut from 10 to 9.5, the stroke ends exactly at the track's
    // edge.
    ring.addRoundedRect(track.adjusted(0.5, 0.5, -0.5, -0.5), kTrackHeight / 2 - 0.5,
                        kTrackHeight / 2 - 0.5);
    canvas.strokePath(ring,
                      QPen(toolkit::Color(m_outlineColor).withAlpha(kOutlineAlpha).toQColor(), 1));
    // The thumb's centre travels between the two insets, the same span as the gradient. At a width
    // of 228 that span is 200, so a fraction of 0.25 gives 14 + 50 = 64.
    const double along = kTrackInset + (size.width() - 2 * kTrackInset) * fraction;
    const double x =
        direction == toolkit::TextDirection::RightToLeft ? size.width() - along : along;
    // The radius grows with activation, from 14 at 0 to 16 at 1, while the white rim stays 3 wide.
    paintColorMarker(canvas, {x, size.height() / 2}, kThumbRadius + kThumbGrowth * activation,
                     kThumbInset, m_thumbColor);
}

// Compares everything paint takes from the members, so a new field that affects the drawing has to
// be added here too. A shape of another class fails the cast and counts as different.
bool GradientSliderShape::equals(const lumiq::SliderShape& other) const
{
    const auto* shape = dynamic_cast<const GradientSliderShape*>(&other);
    return shape && shape->m_trackColors == m_trackColors &&
           shape->m_outlineColor == m_outlineColor && shape->m_thumbColor == m_thumbColor;
}

toolkit::ComponentPtr HsvSliders::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    const HsvColor v = m_hsv;
    // Makes a row's changed function: it copies this build's colour and replaces one component, so
    // the other two and alpha are kept. From hue 200, saturation 0.5 and value 0.8, moving
    // saturation to 0.7 gives 200, 0.7 and 0.8.
    auto with = [v](auto change) {
        return [v, change](double value) {
            HsvColor next = v;
            change(next, value);
            return next;
        };
    };
    // The hue thumb is shown at full saturation and value to match its track; for a grey, the
    // colour itself would show no hue. The other two tracks run from 0 to 1 of their own component
    // with the rest held, so the current colour lies somewhere on them.
    const std::vector<SliderRow> rows{
        {QString::fromStdString(words.hue()), QString::number(std::lround(v.hue)) + "°", v.hue, 360,
         HsvColor{v.alpha, v.hue, 1, 1}.toArgb(), hueTrack(),
         with([](HsvColor& c, double value) { c.hue = value; })},
        {QString::fromStdString(words.saturation()),
         percent(v.saturation),
         v.saturation,
         1,
         v.toArgb(),
         {HsvColor{v.alpha, v.hue, 0, v.value}.toArgb(),
          HsvColor{v.alpha, v.hue, 1, v.value}.toArgb()},
         with([](HsvColor& c, double value) { c.saturation = value; })},
        {QString::fromStdString(words.brightness()),
         percent(v.value),
         v.value,
         1,
         v.toArgb(),
         {HsvColor{v.alpha, v.hue, v.saturation, 0}.toArgb(),
          HsvColor{v.alpha, v.hue, v.saturation, 1}.toArgb()},
         with([](HsvColor& c, double value) { c.value = value; })},
    };
    std::vector<toolkit::ComponentPtr> sliders;
    for (const SliderRow& row : rows)
        sliders.push_back(labeledSlider(context, row, m_onChanged));
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    column.spacing = kSlidersSpacing;
    const lumiq::SurfaceLevel level = lumiq::raisedSurfaceLevelOf(context);
    toolkit::ShapeDecoration box;
    box.color = toolkit::Color(lumiq::colorIn(level, lumiq::colorSchemeOf(context)));
    box.shape = lumiq::superellipseShape(kSlidersRadius);
    // The scope passes on the same level whose colour fills the box, so components inside can tell
    // which surface they lie on.
    return std::make_shared<toolkit::DecoratedBox>(
        box, std::make_shared<lumiq::SurfaceScope>(
                 level, std::make_shared<toolkit::Padding>(
                            toolkit::EdgeInsets{16, 16, 16, 20},
                            toolkit::Flex::column(std::move(sliders), column))));
}

} // namespace widgets
