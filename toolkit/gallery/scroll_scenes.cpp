/*
 * Supplies one scene of four scrolling panes and the synthetic input that puts them into distinct
 * positions. ListsScene builds a two by two grid from pane(), which frames a title and a window,
 * and fills the windows through list() and pages(), whose children come from index callbacks.
 * actOnLists() then turns the wheel over two lists and drags the pages, aiming at points that
 * paneCentre() works out from the same margin, gap and title height the layout uses. Changing
 * those constants moves both together, but the points hold only for a view of 480 by 320.
 */
#include "toolkit/gallery/scroll_scenes.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/page_view.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

#include <array>

namespace toolkit::gallery {

namespace {

using std::chrono::milliseconds;

// paletteFor() fills these by position, so the order here and in both of its initialisers must
// agree. The length of the pages array also sets how many pages the page view has.
struct Palette {
    Color page, ink, muted, pane, row, stripe, accent;
    std::array<Color, 3> pages;
};

Palette paletteFor(Brightness brightness)
{
    if (brightness == Brightness::Dark)
        return {Color(0xFF15171C), Color(0xFFE8EAF0),
                Color(0xFF9AA3B5), Color(0xFF1E222A),
                Color(0xFF262B35), Color(0xFF2E3441),
                Color(0xFF5A8DEE), {Color(0xFF2F5FBF), Color(0xFF23877F), Color(0xFFB5822E)}};
    return {Color(0xFFF6F7FA), Color(0xFF1B1F2A),
            Color(0xFF5D6577), Color(0xFFFFFFFF),
            Color(0xFFFFFFFF), Color(0xFFEEF1F6),
            Color(0xFF3F6FD8), {Color(0xFF3F6FD8), Color(0xFF2BA39B), Color(0xFFE6A23C)}};
}

// The panes, in reading order: each is a title over a rounded window of its scrolling content.
constexpr double kMargin = 12.0;
constexpr double kGap = 8.0;
constexpr double kTitle = 22.0;

ComponentPtr label(const QString& value, Color color, double size = 13)
{
    TextStyle style;
    style.fontSize = size;
    style.color = color;
    return std::make_shared<Text>(value, style);
}

// A text row with a thin accent bar at its leading edge, shaded on every other index.
ComponentPtr row(const Palette& palette, const QString& text, int index, double height)
{
    FlexOptions across;
    across.crossAxisAlignment = CrossAxisAlignment::Center;
    across.spacing = 8;
    return ConstrainedBox::sized(
        std::nullopt, height,
        DecoratedBox::colored(
            index % 2 == 0 ? palette.row : palette.stripe,
            std::make_shared<Padding>(
                EdgeInsets::symmetric(10, 0),
                Flex::row(
                    {ConstrainedBox::sized(3, height - 12, DecoratedBox::colored(palette.accent)),
                     label(text, palette.ink)},
                    across))));
}

// The callback runs after this function has returned, when the list asks for a row, so it captures
// the palette, prefix and height function by value. Indexes start at 0 and labels at 1: index 0
// gives "Row 1". When itemExtent is given, heightOf has to return the same number, as the row
// sizes its own contents from it; the "Fixed extent" list passes 24 for both.
ComponentPtr list(const Palette& palette, AxisDirection direction, const QString& prefix,
                  std::optional<double> itemExtent, std::function<double(int)> heightOf)
{
    ScrollViewOptions options;
    options.scrollable.axisDirection = direction;
    return std::make_shared<ListView>(
        options,
        SliverChildBuilderDelegate{[palette, prefix, heightOf](BuildContext&, int index) {
                                       return row(palette, prefix + QString::number(index + 1),
                                                  index, heightOf(index));
                                   },
                                   40,
                                   {}},
        itemExtent);
}

ComponentPtr pages(const Palette& palette)
{
    return std::make_shared<PageView>(
        PageViewOptions{},
        SliverChildBuilderDelegate{
            [palette](BuildContext&, int index) -> ComponentPtr {
                // The index stays within the array because the child count below is the array's
                // own size; adding a page means adding a colour and changing the array's length.
                return DecoratedBox::colored(
                    palette.pages[std::size_t(index)],
                    std::make_shared<Align>(
                        label("Page " + QString::number(index + 1), Color(0xFFFFFFFF), 18)));
            },
            int(palette.pages.size()),
            {}});
}

ComponentPtr pane(const Palette& palette, const QString& title, ComponentPtr content)
{
    FlexOptions column;
    column.direction = Axis::Vertical;
    column.crossAxisAlignment = CrossAxisAlignment::Start;
    auto window = DecoratedBox::colored(
        palette.pane,
        ClipPath::shape(std::make_shared<RoundedRectangleBorder>(BorderRadius::circular(10)),
                        std::move(content)));
    // The pane is expanded to share its row equally with its neighbour, so it must be placed
    // directly in a flex. Inside, the title keeps its fixed kTitle height and the window takes
    // what is left, which paneCentre() relies on.
    return Flexible::expanded(std::make_shared<Flex>(
        column, std::vector<ComponentPtr>{
                    ConstrainedBox::sized(std::nullopt, kTitle, label(title, palette.muted)),
                    Flexible::expanded(std::move(window))}));
}

class ListsScene final : public StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(BuildContext& context) const override
    {
        const Palette palette = paletteFor(MediaScope::platformBrightnessOf(context));
        FlexOptions across;
        across.crossAxisAlignment = CrossAxisAlignment::Stretch;
        across.spacing = kGap;
        // Starts as a copy of the row options, so the gap between the two lines equals the gap
        // between the columns, as paneCentre() assumes.
        FlexOptions down = across;
        down.direction = Axis::Vertical;
        // Heights repeat every three rows: 28, 38, 48, then 28 again. row() makes its accent bar
        // 12 shorter than the row, here 16, 26 and 36, so any height used must be more than 12.
        const auto varying = [](int index) { return 28.0 + 10.0 * (index % 3); };
        const auto even = [](int) { return 24.0; };
        return DecoratedBox::colored(
            palette.page,
            std::make_shared<Padding>(
                EdgeInsets::all(kMargin),
                Flex::column(
                    {Flexible::expanded(Flex::row(
                         {pane(palette, "Scrolled",
                               list(palette, AxisDirection::Down, "Row ", std::nullopt, varying)),
                          pane(
                              palette, "Reversed",
                              list(palette, AxisDirection::Up, "Message ", std::nullopt, varying))},
                         across)),
                     Flexible::expanded(
                         Flex::row({pane(palette, "Fixed extent",
                                         list(palette, AxisDirection::Down, "Item ", 24.0, even)),
                                    pane(palette, "Pages", pages(palette))},
                                   across))},
                    down)));
    }
};

// The middle of each pane's window in a 480 × 320 view.
QPointF paneCentre(int column, int line)
{
    const double width = (480.0 - 2 * kMargin - kGap) / 2;
    const double height = (320.0 - 2 * kMargin - kGap) / 2;
    return {kMargin + column * (width + kGap) + width / 2,
            kMargin + line * (height + kGap) + kTitle + (height - kTitle) / 2};
}

void actOnLists(HeadlessView& view)
{
    // A list takes a wheel turn only once it has been laid out and knows its extents.
    view.pump();
    // A wheel notch is 120 units, so this is two notches, and the negative sign scrolls towards
    // later rows. Each turn is followed by a pump so that the list is laid out at its new offset
    // before the next input.
    view.wheel(paneCentre(0, 0), QPoint(0, -240));
    view.pump();
    view.wheel(paneCentre(0, 1), QPoint(0, -120));
    view.pump();
    // Held, not released, 40 % of the way to the second page.
    const QPointF start = paneCentre(1, 1) + QPointF(60, 0);
    view.pointerDown(start, PointerDeviceKind::Touch);
    // Ten moves of 10 take the finger from x = 416 to 316, still inside the pane. Time advances 16
    // ms before each move, so the drag arrives as a steady series spread over 160 ms rather than
    // as one jump.
    for (int step = 1; step <= 10; ++step) {
        view.advance(milliseconds(16));
        view.pointerMove(start - QPointF(10.0 * step, 0), PointerDeviceKind::Touch);
    }
    // Brings the last move into the tree. There is no pointerUp, since a release would let the
    // page view settle on a page instead of staying between two.
    view.pump();
}

} // namespace

const std::map<QString, InputScene>& scrollScenes()
{
    static const std::map<QString, InputScene> kScenes{
        {"lists", {[] { return std::make_shared<ListsScene>(); }, actOnLists}},
    };
    return kScenes;
}

} // namespace toolkit::gallery
