/*
 * Builds two interactive navigation scenes and the scripted pointer input that drives them in a
 * headless view. One is a clipped window of fixed size whose navigator starts on a list page and
 * pushes a profile page as a card; the other swaps two panels through a fade. Bar, Page and rows
 * give both the same layout, and the tap in pushCard is computed from its heights and gap. The
 * drivers expect a view that already holds their scene, and pump it before the first press so that
 * there is a layout to hit.
 */
#include "lumiq_ui/gallery/navigation_scenes.h"

#include "lumiq_ui/gallery/gallery_glyphs.h"

#include "lumiq_ui/controls/app_bar_action_button.h"
#include "lumiq_ui/controls/list_row.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/navigation/bar_item_presence.h"
#include "lumiq_ui/navigation/card_page_route.h"
#include "lumiq_ui/navigation/fade_through.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq::gallery {
namespace {

using toolkit::ComponentPtr;

// The navigator's window inside the gallery's 16 px frame.
constexpr QPointF kFrame(16, 16);
// The size handed to the ViewScope around the navigator, and the width that the drag in
// dragCardBack is measured against.
constexpr QSizeF kWindow(328, 448);
constexpr double kBarHeight = 56;
constexpr double kRowHeight = 56;

ComponentPtr barButton(const GlyphPtr& glyph)
{
    return std::make_shared<BarItemPresence>(
        PresenceKind::Item, std::make_shared<AppBarActionButton>(IconButtonData{
                                .glyph = glyph, .onPressed = sharedCallback([] {})}));
}

// A page's bar: a leading button (when it has one), its title and its actions.
class Bar final : public toolkit::StatelessComponent {
public:
    // An empty leading glyph means no leading button, and the row then starts with the title.
    Bar(QString title, std::vector<GlyphPtr> actions, GlyphPtr leading = {})
        : m_title(std::move(title)), m_actions(std::move(actions)), m_leading(std::move(leading))
    {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        std::vector<ComponentPtr> children;
        if (m_leading)
            children.push_back(barButton(m_leading));
        // The title expands into the width that the buttons leave, which pushes the actions to the
        // far end. The plus button is last in the lists of both the list page and the profile
        // page, so it lands in the same place with or without a leading button.
        children.push_back(toolkit::Flexible::expanded(std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::symmetric(12, 0),
            std::make_shared<BarItemPresence>(
                PresenceKind::Title,
                std::make_shared<toolkit::Text>(
                    m_title, resolveTextStyle(AppTextStyle::Title3, context, true))))));
        for (const GlyphPtr& action : m_actions)
            children.push_back(barButton(action));
        toolkit::FlexOptions row;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        row.spacing = 4;
        return toolkit::ConstrainedBox::sized(
            std::nullopt, kBarHeight,
            std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::symmetric(8, 0),
                                               toolkit::Flex::row(std::move(children), row)));
    }

private:
    QString m_title;
    std::vector<GlyphPtr> m_actions;
    GlyphPtr m_leading;
};

// A card of captioned rows.
ComponentPtr rows(const QStringList& titles, const QStringList& subtitles = {})
{
    // The loop runs over the titles, so the subtitles may be fewer or absent, and those beyond the
    // last title are dropped.
    std::vector<ComponentPtr> children;
    for (int i = 0; i < titles.size(); ++i) {
        ListRowOptions options;
        if (i < subtitles.size())
            options.subtitle = std::make_shared<toolkit::Text>(subtitles[i]);
        // The height is the same with and without a subtitle; pushCard counts on it to find the
        // second row.
        children.push_back(toolkit::ConstrainedBox::sized(
            std::nullopt, kRowHeight,
            std::make_shared<ListRow>(std::make_shared<toolkit::Text>(titles[i]),
                                      std::move(options))));
    }
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets::symmetric(12, 0),
        std::make_shared<Surface>(SurfaceOptions{.color = std::nullopt},
                                  std::make_shared<toolkit::Flex>(column, std::move(children))));
}

// A page: its bar above its content, on the page background.
class Page final : public toolkit::StatelessComponent {
public:
    Page(ComponentPtr bar, ComponentPtr content)
        : m_bar(std::move(bar)), m_content(std::move(content))
    {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        toolkit::FlexOptions column;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        // The same 8 appears in the tap position of pushCard, so the two have to change together.
        column.spacing = 8;
        return std::make_shared<Surface>(
            SurfaceOptions{.color =
                               toolkit::Color(colorIn(SurfaceLevel::Page, colorSchemeOf(context)))},
            toolkit::Flex::column({m_bar, m_content}, column));
    }

private:
    ComponentPtr m_bar;
    ComponentPtr m_content;
};

ComponentPtr profilePage()
{
    return std::make_shared<Page>(
        std::make_shared<Bar>("Office", std::vector<GlyphPtr>{binGlyph(), plusGlyph()},
                              backGlyph()),
        rows({"Server", "Protocol", "Last update"}, {"hk-02.example.net", "Shadow", "2 min ago"}));
}

// The list of profiles; a tap anywhere on it opens the second one.
ComponentPtr listPage(toolkit::BuildContext& context)
{
    toolkit::GestureCallbacks tap;
    // Runs at tap time, after listPage has returned, so the context it refers to must still be
    // alive then. The navigator is looked up from that context, and the profile page is built only
    // when the new route asks for it.
    tap.onTap = [&context] {
        (void)toolkit::Navigator::of(context)->push(
            std::make_shared<CardPageRoute>([](toolkit::BuildContext&) { return profilePage(); }));
    };
    return std::make_shared<toolkit::GestureDetector>(
        tap,
        std::make_shared<Page>(
            std::make_shared<Bar>("Profiles", std::vector<GlyphPtr>{searchGlyph(), plusGlyph()}),
            rows({"Home broadband", "Office", "Travel", "Backup"})));
}

void tapAt(toolkit::HeadlessView& view, QPointF at)
{
    view.pointerDown(at);
    view.pointerUp(at);
}

// The panels the fade-through scene swaps between.
class SwappingPanel final : public toolkit::StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

// Holds the one flag that picks the panel. A tap flips it inside setState, the next build hands
// the switcher a panel with another key, and the switcher takes the two panels through a fade of
// 300 ms.
class SwappingPanelState final : public toolkit::State {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext&) override
    {
        ComponentPtr panel =
            m_traffic ? rows({"Upload", "Download", "Connections"}, {"12.4 MB", "386 MB", "41"})
                      : rows({"Mode", "Profile", "Latency"}, {"Rules", "Office", "38 ms"});
        toolkit::GestureCallbacks tap;
        tap.onTap = [this] { setState([this] { m_traffic = !m_traffic; }); };
        // Both panels are the same kind of component, an Align around a card of rows, so the key,
        // 0 or 1, is what marks the change from one to the other. Without it a swap could pass for
        // an update of the same child, with no transition.
        auto switcher = std::make_shared<PageTransitionSwitcher>(
            std::make_shared<toolkit::Align>(std::move(panel), toolkit::Alignment::topCenter,
                                             std::nullopt, std::nullopt,
                                             toolkit::Key::value(int(m_traffic))),
            std::chrono::milliseconds(300),
            [](ComponentPtr child, toolkit::Animation<double>& primary,
               toolkit::Animation<double>& secondary) {
                return ComponentPtr(
                    std::make_shared<FadeThroughTransition>(primary, secondary, child));
            },
            [](std::vector<ComponentPtr> entries) {
                // While a transition runs, the entries lie over each other in one stack that fills
                // the space, so neither pushes the other aside.
                return std::make_shared<toolkit::Stack>(
                    std::move(entries), toolkit::Alignment::topCenter, toolkit::StackFit::Expand);
            });
        return std::make_shared<toolkit::GestureDetector>(
            tap, std::make_shared<Page>(
                     std::make_shared<Bar>("Status", std::vector<GlyphPtr>{searchGlyph()}),
                     toolkit::Flexible::expanded(std::move(switcher))));
    }

private:
    bool m_traffic = false;
};

std::unique_ptr<toolkit::State> SwappingPanel::createState() const
{
    return std::make_unique<SwappingPanelState>();
}

} // namespace

ComponentPtr cardPushScene()
{
    toolkit::NavigatorOptions options;
    // listPage itself is the route's builder, so its context comes from inside the navigator, as
    // its Navigator::of call needs.
    options.initialRouteObject = std::make_shared<HomeRoute>(listPage);
    // Clipped as a window is: the page shifted aside leaves through its edge.
    return std::make_shared<toolkit::ClipPath>(
        [](QSizeF size) {
            QPainterPath window;
            window.addRect(QRectF(QPointF(), size));
            return window;
        },
        std::make_shared<ViewScope>(kWindow, true, QSizeF(),
                                    std::make_shared<toolkit::Navigator>(options)),
        toolkit::ClipBehavior::HardEdge);
}

void pushCard(toolkit::HeadlessView& view)
{
    view.pump();
    // The centre of the second row: x is 16 + 328 / 2 = 180, and y is 16 + 56 for the bar + 8 for
    // the gap + 56 * 1.5 = 164.
    tapAt(view, kFrame + QPointF(kWindow.width() / 2, kBarHeight + 8 + kRowHeight * 1.5));
}

void dragCardBack(toolkit::HeadlessView& view)
{
    pushCard(view);
    // Gives the push time to finish, so that the drag starts on a page at rest.
    view.advance(std::chrono::milliseconds(900));
    // Back by 60 % of the width in steps of 12 px a frame, then held until the release.
    QPointF at = kFrame + QPointF(40, 240);
    view.pointerDown(at);
    const double distance = kWindow.width() * 0.6;
    // The limit is 328 * 0.6 = 196.8, so the loop makes 17 moves and stops at 204 px, the first
    // multiple of 12 beyond it. At 16 ms a move that takes 272 ms; added to the 900 ms before it,
    // the drag ends at 1172 ms, 28 ms ahead of the release at 1200. A longer drag or wait has to
    // stay within that release time.
    for (double moved = 0; moved < distance; moved += 12) {
        at.rx() += 12;
        view.advance(std::chrono::milliseconds(16));
        view.pointerMove(at);
    }
    (void)view.renderAt(std::chrono::milliseconds(kDragBackRelease));
    // Repeats the last position at the release time. The pointer's final move covers no distance,
    // so the release comes from a standstill and not at the speed of the drag.
    view.pointerMove(at);
    view.pointerUp(at);
}

ComponentPtr fadeThroughScene()
{
    return std::make_shared<SwappingPanel>();
}

void swapPanel(toolkit::HeadlessView& view)
{
    view.pump();
    // Taps at (180, 216). The detector wraps the whole page, so the exact point matters little as
    // long as it falls inside the scene, which, unlike cardPushScene, sets no window size of its
    // own.
    tapAt(view, kFrame + QPointF(kWindow.width() / 2, 200));
}

} // namespace lumiq::gallery
