/*
 * Lays out sample controls in labelled grids: buttons, cards, list rows and glyphs. The grids are
 * composed from the same small helpers, line() for a row and stack() for a column, with callbacks
 * that do nothing. Three scenes are stateless; the caption scene keeps one flag that a press
 * flips, which makes its first animated glyph change. selectGlyph delivers that press at a point
 * derived from the sizes and gaps in CaptionGlyphsState::build, so both have to be changed
 * together.
 */
#include "lumiq_ui/gallery/control_scenes.h"

#include "lumiq_ui/controls/app_bar_action_button.h"
#include "lumiq_ui/controls/button_theme.h"
#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/controls/list_row.h"
#include "lumiq_ui/gallery/glyph_scene.h"
#include "lumiq_ui/icons/animated_glyph.h"
#include "lumiq_ui/icons/caption_icon.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq::gallery {
namespace {

using toolkit::ComponentPtr;

ComponentPtr text(const QString& words)
{
    return std::make_shared<toolkit::Text>(words);
}

// The indexes used here go up to 6, so the sample set has to hold at least seven glyphs.
ComponentPtr icon(std::size_t index)
{
    return std::make_shared<GlyphIcon>(sampleGlyphs().at(index));
}

// The row shrinks to its children, which lets lines of different widths stand in one stack without
// being stretched.
ComponentPtr line(std::vector<ComponentPtr> children, double spacing = 10)
{
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.spacing = spacing;
    return toolkit::Flex::row(std::move(children), row);
}

// Aligns the lines at their start edge, so columns of samples begin at the same place whatever
// their widths.
ComponentPtr stack(std::vector<ComponentPtr> children, double spacing = 12)
{
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = spacing;
    return toolkit::Flex::column(std::move(children), column);
}

// Stands in wherever a sample needs an action. Controls tell enabled from disabled by whether a
// callback is set, so it has to be a real function and not an empty one.
void nothing() {}

class ButtonGrid final : public toolkit::StatelessComponent {
public:
    ComponentPtr build(toolkit::BuildContext&) const override
    {
        // Makes a pair of buttons, one plain and one with an icon, through whichever factory is
        // passed as make. Called with true and then false, it yields the enabled and the disabled
        // half of a line.
        const auto labels = [](auto make, bool enabled) {
            // An empty std::function means there is no action, which disables the button. It is
            // spelled out as a type so that both branches of the conditional convert to
            // std::function.
            const std::function<void()> press = enabled ? nothing : std::function<void()>();
            return line(
                {make(LabelButtonOptions{.onPressed = press}, text("Plain")),
                 make(LabelButtonOptions{.icon = icon(0), .onPressed = press}, text("With icon"))});
        };
        // A constructor cannot be passed as an argument, so each label button kind gets a small
        // factory. The three share one signature and return ComponentPtr, which is what labels()
        // needs to treat them alike.
        const auto textKind = [](LabelButtonOptions o, ComponentPtr l) -> ComponentPtr {
            return std::make_shared<TextButton>(std::move(o), std::move(l));
        };
        const auto filledKind = [](LabelButtonOptions o, ComponentPtr l) -> ComponentPtr {
            return std::make_shared<FilledButton>(std::move(o), std::move(l));
        };
        const auto outlinedKind = [](LabelButtonOptions o, ComponentPtr l) -> ComponentPtr {
            return std::make_shared<OutlinedButton>(std::move(o), std::move(l));
        };
        const auto iconButton = [](IconButtonOptions options) -> ComponentPtr {
            return std::make_shared<IconButton>(std::move(options));
        };
        // The four bar buttons below share this glyph, so their differences come from their state
        // alone.
        const auto glyph = sampleGlyphs().at(4);
        const SharedCallback action = sharedCallback(nothing);
        // The first three lines go from enabled to disabled. The fourth has icon buttons that are
        // plain, selected and filled, then the plain and filled ones again without a callback,
        // then the two compact themes. The last has bar actions that are idle, loading, selected
        // and without a callback, followed by an elastic button.
        return stack({
            line({labels(textKind, true), labels(textKind, false)}),
            line({labels(filledKind, true), labels(filledKind, false)}),
            line({labels(outlinedKind, true), labels(outlinedKind, false)}),
            line({iconButton({.onPressed = nothing, .icon = icon(1)}),
                  iconButton({.onPressed = nothing, .icon = icon(1), .isSelected = true}),
                  iconButton({.onPressed = nothing, .icon = icon(1), .filled = true}),
                  iconButton({.icon = icon(1)}), iconButton({.icon = icon(1), .filled = true}),
                  std::make_shared<MinIconButtonTheme>(
                      iconButton({.onPressed = nothing, .icon = icon(2)})),
                  std::make_shared<MinFilledButtonTheme>(std::make_shared<FilledButton>(
                      LabelButtonOptions{.onPressed = nothing}, text("Compact")))}),
            line({std::make_shared<AppBarActionButton>(
                      IconButtonData{.glyph = glyph, .onPressed = action, .tooltip = "Like"}),
                  std::make_shared<AppBarActionButton>(
                      IconButtonData{.glyph = glyph, .onPressed = action, .isLoading = true}),
                  std::make_shared<AppBarActionButton>(
                      IconButtonData{.glyph = glyph, .onPressed = action, .isSelected = true}),
                  std::make_shared<AppBarActionButton>(IconButtonData{.glyph = glyph}),
                  std::make_shared<ElasticButton>(
                      true, std::make_shared<FilledButton>(LabelButtonOptions{.onPressed = nothing},
                                                           text("Elastic")))}),
        });
    }
};

class CardGrid final : public toolkit::StatelessComponent {
public:
    ComponentPtr build(toolkit::BuildContext&) const override
    {
        // The options arrive by value, so setting the padding changes a private copy; it also
        // replaces any padding the caller passed in. Callers therefore state just the flags that
        // set their sample apart.
        const auto card = [](CardOptions options, const QString& words) -> ComponentPtr {
            options.padding = toolkit::EdgeInsets::symmetric(14, 18);
            return std::make_shared<Card>(
                std::move(options),
                stack({line({icon(0), text(words)}, 8), text("Second line")}, 4));
        };
        // Each level adds 10 on all sides. Three levels around the 100 by 40 box give 120 by 60,
        // 140 by 80 and 160 by 100, counting padding alone.
        const auto nested = [](ComponentPtr child) -> ComponentPtr {
            return std::make_shared<Card>(
                CardOptions{.onTap = nothing, .padding = toolkit::EdgeInsets::all(10)},
                std::move(child));
        };
        // The Disabled and Read-only samples both lack onTap, so the readOnly flag is the sole
        // difference between them. In the second line the samples are tappable and differ in their
        // selected, fillSelected and error flags.
        return stack({
            line({card({.onTap = nothing}, "Normal"), card({}, "Disabled"),
                  card({.readOnly = true}, "Read-only")}),
            line({card({.selected = true, .onTap = nothing}, "Selected"),
                  card({.selected = true, .fillSelected = true, .onTap = nothing}, "Filled"),
                  card({.error = true, .onTap = nothing}, "Error")}),
            line({nested(nested(nested(toolkit::ConstrainedBox::sized(100, 40)))),
                  std::make_shared<TextScaleMeasure>(toolkit::ConstrainedBox::sized(
                      300, std::nullopt,
                      std::make_shared<InfoHeader>(
                          Info{"Rules and groups", sampleGlyphs().at(1)},
                          std::vector<ComponentPtr>{std::make_shared<IconButton>(
                              IconButtonOptions{.onPressed = nothing, .icon = icon(2)})})))}),
        });
    }
};

class RowList final : public toolkit::StatelessComponent {
public:
    ComponentPtr build(toolkit::BuildContext&) const override
    {
        // Fixes the width and leaves the height open: rows of different kinds line up, the long
        // title has an edge to wrap at, and a row can grow to fit its lines.
        const auto sized = [](ComponentPtr row) {
            return toolkit::ConstrainedBox::sized(360, std::nullopt, std::move(row));
        };
        const auto value = [] { return text("Value"); };
        // Align lets the card keep its own size in the top left corner when the scene has more
        // room. The card is read-only because it serves as a background without an action, and the
        // spacing of 0 makes the rows touch as in a real list.
        return std::make_shared<toolkit::Align>(
            std::make_shared<Card>(
                CardOptions{.readOnly = true},
                stack(
                    {sized(std::make_shared<ListRow>(text("Title only"))),
                     sized(std::make_shared<ListRow>(
                         text("Title"), ListRowOptions{.leading = icon(0),
                                                       .subtitle = text("Subtitle on its baseline"),
                                                       .trailing = value()})),
                     sized(std::make_shared<ListRow>(
                         text("A long title that wraps onto a second line and stacks"),
                         ListRowOptions{.leading = icon(1),
                                        .subtitle = text("Subtitle"),
                                        .trailing = std::make_shared<IconButton>(IconButtonOptions{
                                            .onPressed = nothing, .icon = icon(6)}),
                                        .alignment = ListRowAlignment::Top})),
                     sized(std::make_shared<toolkit::DirectionScope>(
                         toolkit::TextDirection::RightToLeft,
                         std::make_shared<ListRow>(
                             text("Right to left"),
                             ListRowOptions{.leading = icon(2), .trailing = value()})))},
                    0)),
            toolkit::Alignment::topLeft);
    }
};

// Stateful because the selection has to survive rebuilds: the component may be recreated, while
// its state object stays and holds the flag.
class CaptionGlyphs final : public toolkit::StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

class CaptionGlyphsState final : public toolkit::StateOf<CaptionGlyphs> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        std::vector<ComponentPtr> captions;
        for (const CaptionGlyph glyph : {CaptionGlyph::Minimize, CaptionGlyph::Maximize,
                                         CaptionGlyph::Restore, CaptionGlyph::Close})
            captions.push_back(std::make_shared<CaptionIcon>(glyph));
        toolkit::PointerListenerCallbacks select;
        // Flips on pointer down, so the release that follows changes nothing. The write happens
        // inside setState, which schedules the rebuild that hands the new value to AnimatedGlyph;
        // a bare assignment would leave the picture as it was.
        select.onDown = [this](const toolkit::PointerEvent&) {
            setState([this] { m_selected = !m_selected; });
        };
        // The listener wraps the whole second line and is opaque, so a press in the gap of 24
        // between the glyphs counts too. The icon theme makes both glyphs 40 in size. The second
        // one is permanently selected and shows the end state beside the changing one.
        return stack(
            {line(std::move(captions), 24),
             std::make_shared<toolkit::Listener>(
                 std::move(select),
                 std::make_shared<toolkit::IconThemeScope>(
                     toolkit::IconThemeData{.color = toolkit::Color(colorSchemeOf(context).primary),
                                            .size = 40.0},
                     line({std::make_shared<AnimatedGlyph>(sampleGlyphs().at(4), m_selected),
                           std::make_shared<AnimatedGlyph>(sampleGlyphs().at(0), true)},
                          24)),
                 toolkit::HitTestBehavior::Opaque)},
            20);
    }

private:
    // Starts unselected, so the first press selects and a second one reverts it.
    bool m_selected = false;
};

// Defined down here because make_unique needs the complete CaptionGlyphsState, which is declared
// after CaptionGlyphs.
std::unique_ptr<toolkit::State> CaptionGlyphs::createState() const
{
    return std::make_unique<CaptionGlyphsState>();
}

} // namespace

ComponentPtr buttonScene()
{
    return std::make_shared<ButtonGrid>();
}

ComponentPtr cardScene()
{
    return std::make_shared<CardGrid>();
}

ComponentPtr rowScene()
{
    return std::make_shared<RowList>();
}

ComponentPtr captionGlyphScene()
{
    return std::make_shared<CaptionGlyphs>();
}

// Toggles and does not set: a second call on the same view deselects the glyph again.
void selectGlyph(toolkit::HeadlessView& view)
{
    view.pump();
    // The glyph sits below the 10 px caption line and the 20 px gap, in the 16 px frame.
    const QPointF glyph(16 + 20, 16 + 10 + 20 + 20);
    // The point is (36, 66), the middle of the first glyph, which at size 40 spans 16 to 56 across
    // and 46 to 86 down. Changing the caption size, the gap or the icon size in the scene moves
    // it.
    view.pointerDown(glyph);
    view.pointerUp(glyph);
}

} // namespace lumiq::gallery
