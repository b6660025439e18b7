/*
 * Lays out text to learn its size and keeps the answers: line heights in one slot per kit style,
 * other sizes in a map keyed by text, style, line limit and direction. The first lineHeight call
 * for a style goes through measureText, so its sample text also lands in the map. TextScaleMeasure
 * makes the Measure and publishes it through a MeasureScope, where the static lookups find it.
 */
#include "lumiq_ui/kit/measure.h"

#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/painting/text_layout.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/media_scope.h"

#include <QHash>

#include <stdexcept>

namespace lumiq {

// Only four fields of the style are hashed. Styles that differ elsewhere may share a hash and are
// then told apart by Text's equality, which compares every field.
std::size_t Measure::TextHash::operator()(const Text& text) const
{
    std::size_t seed = qHash(text.text);
    if (text.style) {
        seed = qHashMulti(seed, text.style->fontFamily.value_or(QString()),
                          text.style->fontSize.value_or(0.0), text.style->fontWeight.value_or(0),
                          text.style->height.value_or(0.0));
    }
    return qHashMulti(seed, text.maxLines.value_or(-1), text.direction ? int(*text.direction) : -1);
}

double Measure::lineHeight(AppTextStyle style)
{
    // The style's value is the index, so it must stay below the array's 13 slots.
    std::optional<double>& cached = m_lineHeights[std::size_t(style)];
    if (!cached) {
        const bool display = usesDisplayBase(style);
        const toolkit::TextStyle resolved =
            applyTextStyle(style, display ? m_theme->displayTextStyle() : m_theme->bodyTextStyle());
        cached = measureText({"X", resolved, std::nullopt, std::nullopt}).height();
    }
    return *cached;
}

QSizeF Measure::measureText(const Text& text)
{
    if (const auto found = m_sizes.find(text); found != m_sizes.end())
        return found->second;
    // Runs after a miss and before the insertion, so the map never exceeds its limit: with 512
    // sizes held, the next new text empties the map and is then stored alone.
    if (m_sizes.size() >= kMaxCachedSizes)
        m_sizes.clear();
    toolkit::TextLayoutInput input;
    input.span = {text.text, text.style.value_or(toolkit::TextStyle{}), {}};
    input.direction = text.direction.value_or(toolkit::TextDirection::LeftToRight);
    input.textScale = m_textScale;
    input.maxLines = text.maxLines;
    input.ellipsis = QStringLiteral("...");
    // Laid out on its own rather than through the painters' shared cache: measured texts are
    // mostly never shown, and would push out the layouts of those that are.
    const toolkit::TextLayout layout(input);
    ++m_layouts;
    const QSizeF size = layout.size();
    m_sizes.emplace(text, size);
    return size;
}

Measure& Measure::of(toolkit::BuildContext& context)
{
    return *sharedOf(context);
}

std::shared_ptr<Measure> Measure::sharedOf(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<MeasureScope>();
    if (!scope || !scope->m_measure)
        throw std::logic_error("Measure::of found no MeasureScope above this place; the kit's "
                               "application root places one");
    return scope->m_measure;
}

toolkit::ComponentPtr TextScaleMeasure::build(toolkit::BuildContext& context) const
{
    const double scale = toolkit::MediaScope::textScaleOf(context);
    // Each run of build makes a Measure with empty caches, and since the scope compares pointers,
    // its dependants are then notified.
    return std::make_shared<MeasureScope>(
        std::make_shared<Measure>(scale, Theme::of(context).shared_from_this()), m_child);
}

} // namespace lumiq
