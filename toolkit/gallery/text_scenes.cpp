/*
 * Supplies the "text" scene, a static sheet of text samples, and registers it beside the "editing"
 * scene. TextSampler picks a palette from the view's brightness and sets its ink colour as the
 * default text style, so each sample states only what it changes, such as size, weight, alignment
 * or decoration. The small helpers build styles and rows that leave the rest to be inherited.
 */
#include "toolkit/gallery/text_scenes.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

namespace toolkit::gallery {

namespace {

// Filled by position in textPaletteFor(), once for each brightness, so a change of order here has
// to be made in both initialisers.
struct TextPalette {
    Color background, ink, muted, band, accent;
};

TextPalette textPaletteFor(Brightness brightness)
{
    if (brightness == Brightness::Dark)
        return {Color(0xFF15171C), Color(0xFFE8EAF0), Color(0xFF9AA3B5), Color(0xFF262B35),
                Color(0xFF7FA7F5)};
    return {Color(0xFFF6F7FA), Color(0xFF1B1F2A), Color(0xFF5B6475), Color(0xFFE3E7EF),
            Color(0xFF3F6FD8)};
}

// Sets only size and weight. The colour is left unset so that the text takes the ink from the
// surrounding DefaultTextStyle; setting one here would stop those samples following the palette.
TextStyle sized(double size, int weight = 400)
{
    TextStyle style;
    style.fontSize = size;
    style.fontWeight = weight;
    return style;
}

// The caller chooses the cross alignment: rows that mix scripts or sizes pass Baseline so that
// their letters stand on one line, while the equal boxes from aligned() need only Start.
ComponentPtr row(std::vector<ComponentPtr> children, CrossAxisAlignment cross)
{
    FlexOptions options;
    options.spacing = 10;
    options.crossAxisAlignment = cross;
    return Flex::row(std::move(children), options);
}

// The fixed width gives the text spare room, without which left, centre and right would look the
// same, and the band makes the edges of that room visible. Three boxes and two gaps take 3 × 140 +
// 2 × 10 = 440, within the 452 that the padding of 14 leaves in a 480 view.
ComponentPtr aligned(const QString& label, TextAlign align, Color band)
{
    TextOptions options;
    options.align = align;
    return DecoratedBox::colored(
        band, ConstrainedBox::sized(140, std::nullopt,
                                    std::make_shared<Text>(label, TextStyle{}, options)));
}

class TextSampler final : public StatelessComponent {
public:
    ComponentPtr build(BuildContext& context) const override
    {
        const TextPalette palette = textPaletteFor(MediaScope::platformBrightnessOf(context));
        TextStyle ink;
        ink.color = palette.ink;
        // A copy of ink with the colour replaced, so anything later added to ink carries over to
        // the muted sentence too.
        TextStyle muted = ink;
        muted.color = palette.muted;

        TextStyle underline;
        underline.decoration = TextDecoration::Underline;
        underline.decorationColor = palette.accent;
        TextStyle struck;
        struck.decoration = TextDecoration::LineThrough;
        TextStyle accent;
        accent.color = palette.accent;
        accent.fontWeight = 700;
        // The root span holds the first words and its children follow in order, so the line reads
        // "Plain, underlined, struck and bold accent". The separators are spans of their own with
        // an empty style, which keeps the underline and the strike from running on into the comma
        // and the "and".
        const TextSpan decorated{"Plain, ",
                                 {},
                                 {{"underlined", underline, {}},
                                  {", ", {}, {}},
                                  {"struck", struck, {}},
                                  {" and ", {}, {}},
                                  {"bold accent", accent, {}}}};

        // The limit takes effect only because the sentence is boxed to a width of 300 below; in a
        // wide enough box it would fit its two lines and show no ellipsis.
        TextOptions two;
        two.maxLines = 2;
        two.overflow = TextOverflow::Ellipsis;
        // The direction is given explicitly for the Arabic sample. Its box is 300 wide with a band
        // behind it, so the side from which the line starts can be seen.
        TextOptions rtl;
        rtl.direction = TextDirection::RightToLeft;
        // Samples that name no colour get theirs from here. It has to wrap the whole column, since
        // text placed outside it would not receive the palette's ink.
        DefaultTextStyle::Data defaults;
        defaults.style = ink;
        FlexOptions column;
        column.spacing = 8;
        column.crossAxisAlignment = CrossAxisAlignment::Start;
        return DecoratedBox::colored(
            palette.background,
            std::make_shared<Padding>(
                EdgeInsets::all(14),
                std::make_shared<DefaultTextStyle>(
                    defaults,
                    Flex::column(
                        {
                            row({std::make_shared<Text>("Latin"),
                                 std::make_shared<Text>(QString::fromUtf8("中文 漢字")),
                                 std::make_shared<Text>(QString::fromUtf8("Ελληνικά")),
                                 std::make_shared<Text>(QString::fromUtf8("🇯🇵👍🏽🙂"))},
                                CrossAxisAlignment::Baseline),
                            row({std::make_shared<Text>("Aa", sized(11)),
                                 std::make_shared<Text>("Aa", sized(14)),
                                 std::make_shared<Text>("Aa", sized(20)),
                                 std::make_shared<Text>("Aa", sized(28)),
                                 std::make_shared<Text>("Light", sized(16, 300)),
                                 std::make_shared<Text>("Regular", sized(16, 400)),
                                 std::make_shared<Text>("Bold", sized(16, 700))},
                                CrossAxisAlignment::Baseline),
                            row({aligned("Left", TextAlign::Left, palette.band),
                                 aligned("Centre", TextAlign::Center, palette.band),
                                 aligned("Right", TextAlign::Right, palette.band)},
                                CrossAxisAlignment::Start),
                            std::make_shared<Text>(decorated, TextOptions{}),
                            ConstrainedBox::sized(
                                300, std::nullopt,
                                std::make_shared<Text>(
                                    "A sentence long enough to need more than the two lines it "
                                    "is allowed, so that the second one ends in an ellipsis.",
                                    muted, two)),
                            ConstrainedBox::sized(
                                300, std::nullopt,
                                DecoratedBox::colored(
                                    palette.band,
                                    std::make_shared<Text>(QString::fromUtf8("مرحبا بالعالم"),
                                                           TextStyle{}, rtl))),
                        },
                        column))));
    }
};

} // namespace

// The map is made on the first call, which is also when editingScene() runs, once, to supply that
// entry whole. The text scene needs no input, so its act is an empty function rather than a null
// one: the caller invokes act without a check, and an empty std::function would throw.
const std::map<QString, InputScene>& textScenes()
{
    static const std::map<QString, InputScene> kScenes{
        {"text", {[] { return std::make_shared<TextSampler>(); }, [](HeadlessView&) {}}},
        {"editing", editingScene()},
    };
    return kScenes;
}

} // namespace toolkit::gallery
