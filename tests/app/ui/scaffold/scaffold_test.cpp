/*
 * Mounts a Scaffold in a headless view and checks what it built, by walking the elements below a
 * global key and by asking its state object. FrameStage wraps a navigator in the theme, view,
 * direction and optional glass scopes, and its routes run their page callbacks again on each
 * rebuild. A test calls show first, which mounts the tree, and may then push, rebuild or press
 * keys; these helpers pump until the view settles. Calls made straight on the frame's state do not
 * pump, so the test does that itself. A page must be built with the stage's frameKey, because
 * frame and shown find it through that key.
 */
#include "app/ui/scaffold/keyword_strip.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/scaffold/scaffold_glyphs.h"

#include "lumiq_ui/chrome/app_bar.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/glass/glass_presets.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/goo/goo_surface.h"
#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/kit/sheet_provider.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/toggles/chip.h"
#include "lumiq_ui/tonal/tonal_button_size.h"

#include "tests/support/build_probe.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

#include <chrono>

namespace ui {
namespace {

using std::chrono::milliseconds;
using toolkit::ComponentPtr;

// FrameStage takes the layout flag apart from the size, so a phone case has to pass both kPhone
// and true.
constexpr QSizeF kWide(900, 600);
constexpr QSizeF kPhone(390, 700);

// Walks depth first and calls visit on a child before going below it, which gives the tree order
// that the tooltip lists are compared in. The starting element itself is not visited.
void visitBelow(toolkit::Element& element, const std::function<void(toolkit::Element&)>& visit)
{
    element.visitChildren([&visit](toolkit::Element& child) {
        visit(child);
        visitBelow(child, visit);
    });
}

// The tooltips of the icon buttons and the texts below a keyed frame, in tree order.
struct Shown {
    // An icon button without a tooltip adds an empty string, so the list has one entry for each
    // icon button and an unnamed one shows up in an exact comparison.
    std::vector<QString> tooltips;
    std::vector<QString> texts;

    [[nodiscard]] bool hasTooltip(const QString& tooltip) const
    {
        return std::ranges::find(tooltips, tooltip) != tooltips.end();
    }
    // Compares the whole plain text, so a longer text that merely contains the wanted one does not
    // count.
    [[nodiscard]] bool hasText(const QString& text) const
    {
        return std::ranges::find(texts, text) != texts.end();
    }
};

// Takes a snapshot: a later pump does not change a Shown that was already returned. A key with no
// mounted element gives empty lists, for which both lookups answer false.
Shown shownBelow(const toolkit::GlobalKey& key)
{
    Shown shown;
    auto* element = dynamic_cast<toolkit::Element*>(key.currentContext());
    if (!element)
        return shown;
    visitBelow(*element, [&shown](toolkit::Element& child) {
        if (const auto* button = dynamic_cast<const lumiq::IconButton*>(&child.component()))
            shown.tooltips.push_back(button->options().tooltip.value_or(QString()));
        if (const auto* text = dynamic_cast<const toolkit::Text*>(&child.component()))
            shown.texts.push_back(text->span().toPlainText());
    });
    return shown;
}

// Where the text is drawn below a keyed frame, in the view's coordinates; empty when it is not.
QRectF textRectBelow(const toolkit::GlobalKey& key, const QString& wanted)
{
    QRectF found;
    auto* element = dynamic_cast<toolkit::Element*>(key.currentContext());
    if (!element)
        return found;
    // The walk does not stop at a match, so if the text occurs more than once the last one in tree
    // order gives the rectangle.
    visitBelow(*element, [&found, &wanted](toolkit::Element& child) {
        const auto* text = dynamic_cast<const toolkit::Text*>(&child.component());
        auto* box = dynamic_cast<toolkit::RenderBox*>(child.findRenderObject());
        if (text && box && text->span().toPlainText() == wanted)
            found = box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
    });
    return found;
}

// Looks for components of type T and collects the render object that each one's element reports,
// which need not be of a type named after T. The pointers are borrowed from the mounted tree.
template <typename T>
std::vector<toolkit::RenderObject*> rendersBelow(const toolkit::GlobalKey& key)
{
    std::vector<toolkit::RenderObject*> found;
    auto* element = dynamic_cast<toolkit::Element*>(key.currentContext());
    if (!element)
        return found;
    visitBelow(*element, [&found](toolkit::Element& child) {
        if (dynamic_cast<const T*>(&child.component()))
            found.push_back(child.findRenderObject());
    });
    return found;
}

// The tooltip is what tests recognise an action by, whether it comes back as a tooltip or as a
// button's text. Pressing the action does nothing.
lumiq::IconButtonData plainAction(const QString& tooltip, bool loading = false)
{
    return {.glyph = closeGlyph(),
            .onPressed = lumiq::sharedCallback([] {}),
            .tooltip = tooltip,
            .isLoading = loading};
}

// Pages in a navigator under a kit theme, in a view of a given size and layout, on a virtual
// clock.
class FrameStage {
public:
    // Builds the tree from the inside out but does not hand it to the view; show does that once
    // there is a first page. Leaving glass unset adds no glass scope at all, which differs from
    // passing false.
    explicit FrameStage(QSizeF size = kWide, bool mobile = false,
                        std::optional<bool> glass = std::nullopt,
                        toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight)
        : view(size)
    {
        toolkit::NavigatorOptions navigator;
        // The first page is looked up when the route builds, not here, so the navigator can be set
        // up before show has stored a page.
        navigator.initialRouteObject = routeOf([this] { return firstPage(); });
        ComponentPtr content = std::make_shared<toolkit::Navigator>(navigator, navigatorKey.key());
        if (glass)
            content = std::make_shared<lumiq::LiquidGlassScope>(*glass, std::nullopt, content);
        content = std::make_shared<toolkit::DirectionScope>(direction, std::move(content));
        pendingContent = std::make_shared<lumiq::Theme>(
            lumiq::testing::kitTheme(),
            std::make_shared<lumiq::ViewScope>(size, mobile, QSizeF(), std::move(content)));
    }

    // Shows the first page, rebuilt from `page` whenever `rebuild` is called.
    void show(std::function<ComponentPtr()> page)
    {
        // The callback has to be stored before the content is set, since the first route reads it
        // through firstPage and would get a null page otherwise.
        m_firstPage = std::move(page);
        view.setContent(pendingContent);
        tester.pumpAndSettle();
    }
    // Puts a page on top of the one given to show, so show must have mounted the navigator. The
    // pushed page listens to the same rebuild counter as the first page.
    void push(std::function<ComponentPtr()> page)
    {
        (void)navigator().push(routeOf(std::move(page)));
        tester.pumpAndSettle();
    }
    void rebuild()
    {
        // The number means nothing to the pages. Changing it notifies the ListenableBuilders in
        // the routes, which call their page callbacks again and pick up whatever locals the test
        // has changed since.
        m_rebuilds.replaceValue(m_rebuilds.value() + 1);
        tester.pumpAndSettle();
    }
    [[nodiscard]] toolkit::NavigatorState& navigator() const
    {
        // The state exists once show has mounted the navigator; before that there is nothing to
        // dereference.
        return *navigatorKey.currentState<toolkit::NavigatorState>();
    }
    // Needs a mounted Scaffold that was given frameKey. A page covered by another route can still
    // be reached this way, which the covered page test depends on.
    [[nodiscard]] ScaffoldState& frame() const { return *frameKey.currentState<ScaffoldState>(); }
    [[nodiscard]] Shown shown() const { return shownBelow(frameKey); }
    // Sends a full press and release, so a second call counts as a new press and not as a held
    // key. The modifiers can be replaced to try combinations that should be ignored.
    void ctrlF(Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        view.keyDown(Qt::Key_F, modifiers);
        view.keyUp(Qt::Key_F, modifiers);
        tester.pumpAndSettle();
    }

private:
    // Outlives the view, whose pages listen to it.
    toolkit::ValueNotifier<int> m_rebuilds{0};

public:
    toolkit::HeadlessView view;
    // Constructed from view, so it has to stay declared below it.
    test_support::PageTester tester{view};
    toolkit::GlobalKey navigatorKey;
    toolkit::GlobalKey frameKey;

private:
    // The route's builder keeps the stage's address to reach m_rebuilds, so the stage must stay in
    // place while its routes are alive. The page callback is copied into the closures and may be a
    // temporary at the call.
    toolkit::RoutePtr routeOf(std::function<ComponentPtr()> page)
    {
        return std::make_shared<toolkit::PageRoute>([this, page](toolkit::BuildContext&) {
            return std::make_shared<toolkit::ListenableBuilder>(
                m_rebuilds, [page](toolkit::BuildContext&) { return page(); });
        });
    }
    ComponentPtr firstPage() const { return m_firstPage ? m_firstPage() : nullptr; }

    // The finished tree, held from the constructor until show gives it to the view.
    ComponentPtr pendingContent;
    std::function<ComponentPtr()> m_firstPage;
};

// Each call makes a new state object, so a page callback that calls this hands the Scaffold a
// different search state on every rebuild. A vector passed in is written through a plain pointer
// and must live as long as reports can arrive; with null the texts are dropped.
AppBarSearchStatePtr searchReporting(std::vector<QString>* reported = nullptr)
{
    return std::make_shared<AppBarSearchState>(AppBarSearchState{[reported](const QString& text) {
        if (reported)
            reported->push_back(text);
    }});
}

// Holds no text and no button, so whatever shown finds on such a page comes from the frame around
// it.
ComponentPtr body()
{
    return toolkit::ConstrainedBox::sized(10, 10);
}

// Being in a sheet outweighs keepSearchInBar: the bottom sheet row sets it and is docked all the
// same. Outside sheets the search docks when the page is both mobile and pushed, and there
// keepSearchInBar does hold it in the bar.
TEST(ScaffoldPlacement, DocksTheSearchInModalSheetsAndOnPushedMobilePages)
{
    const struct {
        const char* name;
        std::optional<lumiq::SheetType> sheet;
        bool mobile;
        bool pushed;
        bool keepSearchInBar;
        bool docked;
    } cases[] = {
        {"bottom sheet, kept in the bar", lumiq::SheetType::BottomSheet, true, false, true, true},
        {"form sheet", lumiq::SheetType::FormSheet, false, false, false, true},
        {"mobile root page", std::nullopt, true, false, false, false},
        {"mobile pushed page", std::nullopt, true, true, false, true},
        {"mobile pushed page kept in the bar", std::nullopt, true, true, true, false},
        {"wide pushed page", std::nullopt, false, true, false, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        FrameStage stage(row.mobile ? kPhone : kWide, row.mobile);
        // The key goes to the Scaffold and not to the SheetProvider around it, so frame finds a
        // ScaffoldState in rows with and without a sheet.
        const auto page = [&row](toolkit::Key key) -> ComponentPtr {
            ComponentPtr frame =
                std::make_shared<Scaffold>(ScaffoldOptions{.body = body(),
                                                           .title = "Rules",
                                                           .searchState = searchReporting(),
                                                           .keepSearchInBar = row.keepSearchInBar},
                                           std::move(key));
            if (row.sheet)
                frame = std::make_shared<lumiq::SheetProvider>(*row.sheet, frame);
            return frame;
        };
        // A pushed row needs a plain page underneath, which makes the Scaffold the second route.
        // In the other rows it is the navigator's first route.
        if (row.pushed) {
            stage.show([] { return body(); });
            stage.push([&] { return page(stage.frameKey.key()); });
        } else {
            stage.show([&] { return page(stage.frameKey.key()); });
        }
        EXPECT_EQ(stage.frame().isSearchDocked(), row.docked);
        // A docked search has no search button in the bar.
        EXPECT_EQ(stage.shown().hasTooltip("Search"), !row.docked);
    }
}

TEST(ScaffoldPlacement, SheetPagesLeadWithCloseOrBackAndFormSheetsConfirmBelow)
{
    // Makes the same page for each case and varies the sheet type, the search and whether the
    // provider gets a back handler. The confirmation is an action named Save, so the cases can
    // tell whether it was drawn as a text or as an icon button.
    const auto sheetPage = [](lumiq::SheetType type, toolkit::Key key, AppBarSearchStatePtr search,
                              bool inStack) -> ComponentPtr {
        auto frame = std::make_shared<Scaffold>(ScaffoldOptions{.body = body(),
                                                                .title = "Edit rule",
                                                                .confirmation = plainAction("Save"),
                                                                .searchState = std::move(search)},
                                                std::move(key));
        lumiq::SheetProvider::HandlePop back;
        if (inStack)
            back = lumiq::SheetProvider::HandlePop(&type, [] {});
        return std::make_shared<lumiq::SheetProvider>(type, frame, lumiq::SheetProvider::PopSheet{},
                                                      back);
    };
    {
        SCOPED_TRACE("form sheet's first page without search");
        FrameStage stage;
        stage.show([&] {
            return sheetPage(lumiq::SheetType::FormSheet, stage.frameKey.key(), nullptr, false);
        });
        const Shown shown = stage.shown();
        // Without a search, both choices of the form sheet are drawn as texts, and neither the
        // confirmation nor a way out appears among the icon buttons.
        EXPECT_TRUE(shown.hasText("Cancel"));
        EXPECT_TRUE(shown.hasText("Save"));
        EXPECT_FALSE(shown.hasTooltip("Save"));
        EXPECT_FALSE(shown.hasTooltip("Close"));
        EXPECT_FALSE(shown.hasTooltip("Back"));
    }
    {
        SCOPED_TRACE("form sheet's first page with search");
        FrameStage stage;
        stage.show([&] {
            return sheetPage(lumiq::SheetType::FormSheet, stage.frameKey.key(), searchReporting(),
                             false);
        });
        const Shown shown = stage.shown();
        // Giving the same page a search swaps the texts for icon buttons: Save keeps its name as a
        // tooltip, and Close stands in for Cancel.
        EXPECT_FALSE(shown.hasText("Cancel"));
        EXPECT_TRUE(shown.hasTooltip("Save"));
        EXPECT_TRUE(shown.hasTooltip("Close"));
    }
    {
        SCOPED_TRACE("a page pushed inside a bottom sheet");
        FrameStage stage;
        // The page below matters: it makes the sheet page a second route, and that is what turns
        // its leading button into Back.
        stage.show([] { return body(); });
        stage.push([&] {
            return sheetPage(lumiq::SheetType::BottomSheet, stage.frameKey.key(), nullptr, true);
        });
        const Shown shown = stage.shown();
        EXPECT_TRUE(shown.hasTooltip("Back"));
        EXPECT_FALSE(shown.hasTooltip("Close"));
        EXPECT_TRUE(shown.hasTooltip("Save"));
    }
    {
        SCOPED_TRACE("a bottom sheet's first page");
        FrameStage stage;
        // The provider has a back handler here too, exactly as in the pushed case. The button is
        // still Close because this page is the navigator's first route, so the handler alone does
        // not bring up Back.
        stage.show([&] {
            return sheetPage(lumiq::SheetType::BottomSheet, stage.frameKey.key(), nullptr, true);
        });
        EXPECT_TRUE(stage.shown().hasTooltip("Close"));
    }
}

// Measures the title where it is really drawn, so padding added by any widget between the bar and
// the text would show up as a wrong inset.
TEST(ScaffoldBar, ATitleWithoutALeadingButtonKeepsTheTitleSpacingFromTheBarsStart)
{
    using toolkit::TextDirection;
    const struct {
        const char* name;
        QSizeF size;
        bool mobile;
        TextDirection direction;
        bool pushed;
        // From the bar's start edge to the title's start, in the reading direction.
        double inset;
    } cases[] = {
        {"wide root page", kWide, false, TextDirection::LeftToRight, false,
         lumiq::AppBar::kTitleSpacing},
        {"mobile root page", kPhone, true, TextDirection::LeftToRight, false,
         lumiq::AppBar::kTitleSpacing},
        {"wide root page read right to left", kWide, false, TextDirection::RightToLeft, false,
         lumiq::AppBar::kTitleSpacing},
        // Right after the back button's slot: its extent and the margins around it.
        {"wide pushed page", kWide, false, TextDirection::LeftToRight, true,
         lumiq::extentOf(lumiq::TonalButtonSize::Bar) + 2 * 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameStage stage(c.size, c.mobile, std::nullopt, c.direction);
        const auto page = [&] {
            return std::make_shared<Scaffold>(ScaffoldOptions{.body = body(), .title = "Rules"},
                                              stage.frameKey.key());
        };
        // The pushed row gets a back button, so its title starts after the button's extent plus
        // 40, a margin of 20 on either side.
        if (c.pushed) {
            stage.show([] { return body(); });
            stage.push(page);
        } else {
            stage.show(page);
        }
        const QRectF title = textRectBelow(stage.frameKey, "Rules");
        // A title that was not found gives an empty rectangle at zero, which would read as an
        // inset of 0, or of 900 from right to left. Stopping here reports the missing text
        // instead.
        ASSERT_FALSE(title.isEmpty());
        // Read from right to left, the title starts at its right edge and the bar at the view's
        // right edge, so the inset is the view's width less title.right().
        EXPECT_DOUBLE_EQ(c.direction == TextDirection::LeftToRight ? title.left()
                                                                   : c.size.width() - title.right(),
                         c.inset);
    }
}

TEST(ScaffoldSearch, CtrlFOpensTheSearchAndThenSelectsItsText)
{
    FrameStage stage;
    stage.show([&] {
        return std::make_shared<Scaffold>(
            ScaffoldOptions{.body = body(), .title = "Rules", .searchState = searchReporting()},
            stage.frameKey.key());
    });
    // Ctrl+Shift+F and Alt+F must not count as the shortcut. The search is checked once after
    // these and the key repeat below, so any of the three opening it fails the test.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier),
          Qt::KeyboardModifiers(Qt::AltModifier)})
        stage.ctrlF(modifiers);
    // A repeat without a first press stands for a key that was already held down, which must not
    // open the search either.
    stage.view.keyRepeat(Qt::Key_F, Qt::ControlModifier);
    stage.view.keyUp(Qt::Key_F, Qt::ControlModifier);
    stage.tester.pumpAndSettle();
    EXPECT_FALSE(stage.frame().isSearching());

    stage.ctrlF();
    // The layer and the focus are checked as well, because the second press below is meant for a
    // field that is open and being typed in.
    ASSERT_TRUE(stage.frame().isSearching());
    EXPECT_TRUE(stage.frame().searchLayerShown());
    EXPECT_TRUE(stage.frame().searchFocusNode().hasFocus());
    stage.frame().searchController().setText("dns");
    // Leaves the caret behind the last letter with nothing selected, so the selection from 0 to 3
    // found at the end can only come from the second press.
    stage.frame().searchController().setSelection(toolkit::TextSelection::collapsed(3));
    stage.ctrlF();
    EXPECT_TRUE(stage.frame().isSearching());
    EXPECT_EQ(stage.frame().searchController().selection(), (toolkit::TextSelection{0, 3}));
}

TEST(ScaffoldSearch, CtrlFLeavesACoveredOrInactivePageAlone)
{
    {
        SCOPED_TRACE("covered by another route");
        FrameStage stage;
        stage.show([&] {
            return std::make_shared<Scaffold>(
                ScaffoldOptions{.body = body(), .title = "Rules", .searchState = searchReporting()},
                stage.frameKey.key());
        });
        // The first page stays mounted below the new route, so its state can still be asked
        // whether it reacted to the key.
        stage.push([] { return body(); });
        stage.ctrlF();
        EXPECT_FALSE(stage.frame().isSearching());
    }
    {
        SCOPED_TRACE("an inactive page");
        FrameStage stage;
        stage.show([&] {
            // The page is the top route here, so the false passed to the activity scope is the one
            // thing that keeps it from answering the shortcut.
            return std::make_shared<lumiq::PageActivityScope>(
                false, std::make_shared<Scaffold>(ScaffoldOptions{.body = body(),
                                                                  .title = "Rules",
                                                                  .searchState = searchReporting()},
                                                  stage.frameKey.key()));
        });
        stage.ctrlF();
        EXPECT_FALSE(stage.frame().isSearching());
    }
}

// Sorting ends in two ways that do not go through the toggle: a back request, and a rebuild in
// which the page is no longer sortable. Each is tried from a freshly started sort mode.
TEST(ScaffoldSearch, SortModeIgnoresCtrlFEndsOnBackAndWhenThePageStopsSorting)
{
    FrameStage stage;
    bool sortable = true;
    // Written by the probe whenever the body builds, so it holds what the body last saw through
    // SortModeScope. Comparing it with the frame's own isSorting shows that the mode reaches the
    // page's content.
    bool sortingSeen = false;
    stage.show([&] {
        return std::make_shared<Scaffold>(
            ScaffoldOptions{.body = pelaxon::testing::probe([&](toolkit::BuildContext& context) {
                                sortingSeen = lumiq::SortModeScope::of(context);
                            }),
                            .title = "Groups",
                            .searchState = searchReporting(),
                            .sortable = sortable},
            stage.frameKey.key());
    });
    // Called on the state directly, so the pump after it is needed before the probe can see the
    // new mode.
    stage.frame().toggleSorting();
    stage.tester.pumpAndSettle();
    EXPECT_TRUE(sortingSeen);
    // Only the selected sort toggle is left in the bar.
    EXPECT_EQ(stage.shown().tooltips, std::vector<QString>{"Sort"});
    // The page does have a search state, so it is sort mode that holds the shortcut back.
    stage.ctrlF();
    EXPECT_FALSE(stage.frame().isSearching());

    // Returning true means the request was taken. The page is the first route, with nothing below
    // it to go back to, so the request is spent on ending sort mode and the page stays.
    EXPECT_TRUE(stage.navigator().handleBackRequest());
    stage.tester.pumpAndSettle();
    EXPECT_FALSE(stage.frame().isSorting());
    EXPECT_FALSE(sortingSeen);

    stage.frame().toggleSorting();
    stage.tester.pumpAndSettle();
    // The page callback reads this local by reference, so the change reaches the Scaffold at the
    // rebuild and not before.
    sortable = false;
    stage.rebuild();
    EXPECT_FALSE(stage.frame().isSorting());
}

TEST(ScaffoldSearch, ANewSearchStateKeepsTheOpenSearchAndNoneClosesItAtOnce)
{
    FrameStage stage;
    bool searchable = true;
    std::vector<QString> reported;
    stage.show([&] {
        return std::make_shared<Scaffold>(
            ScaffoldOptions{.body = body(),
                            .title = "Rules",
                            .searchState = searchable ? searchReporting(&reported) : nullptr},
            stage.frameKey.key());
    });
    // Opens the search by the state's own method, without the keyboard, so this test does not
    // depend on the shortcut.
    stage.frame().handleToSearch();
    stage.tester.pumpAndSettle();
    stage.frame().searchController().setText("geo");
    // The callback runs again and passes a newly made search state. The open search and its typed
    // text belong to the frame and must survive the exchange.
    stage.rebuild();
    EXPECT_TRUE(stage.frame().isSearching());
    EXPECT_EQ(stage.frame().searchController().text(), "geo");

    // From the next rebuild on the page passes a null search state. The search must then be closed
    // in all its parts: the flag, the layer and the motion, which has to stand exactly at its
    // closed frame.
    searchable = false;
    stage.rebuild();
    EXPECT_FALSE(stage.frame().isSearching());
    EXPECT_FALSE(stage.frame().searchLayerShown());
    EXPECT_FALSE(stage.frame().searchMotion().isAnimating());
    EXPECT_EQ(stage.frame().searchMotion().frame(), SearchFrame::closed());
}

// Nothing is typed, so the field is empty when it loses the focus. This goes for a search opened
// in the bar; neither page is in a sheet or pushed.
TEST(ScaffoldSearch, AnEmptyBarSearchClosesOnLosingTheFocusOnlyWhenWide)
{
    for (const bool mobile : {false, true}) {
        SCOPED_TRACE(mobile ? "compact" : "wide");
        FrameStage stage(mobile ? kPhone : kWide, mobile);
        stage.show([&] {
            return std::make_shared<Scaffold>(
                ScaffoldOptions{.body = body(), .title = "Rules", .searchState = searchReporting()},
                stage.frameKey.key());
        });
        stage.frame().handleToSearch();
        stage.tester.pumpAndSettle();
        // Without this the unfocus below would change nothing, and the compact case would pass for
        // the wrong reason.
        ASSERT_TRUE(stage.frame().searchFocusNode().hasFocus());
        stage.frame().searchFocusNode().unfocus();
        stage.tester.pumpAndSettle();
        // The flag doubles as the expected result: false for the wide layout, where the search
        // closes, and true for the compact one, where it stays open.
        EXPECT_EQ(stage.frame().isSearching(), mobile);
    }
}

TEST(ScaffoldSearch, TheDockedCancelClearsReportsAndUnfocuses)
{
    FrameStage stage;
    std::vector<QString> reported;
    stage.show([&] {
        return std::make_shared<lumiq::SheetProvider>(
            lumiq::SheetType::BottomSheet,
            std::make_shared<Scaffold>(ScaffoldOptions{.body = body(),
                                                       .title = "Pick",
                                                       .searchState = searchReporting(&reported)},
                                       stage.frameKey.key()));
    });
    ASSERT_TRUE(stage.frame().isSearchDocked());
    // A docked field needs no opening step, so the test focuses it directly. That gives the cancel
    // something to take away.
    stage.frame().searchFocusNode().requestFocus();
    stage.frame().searchController().setText("proxy");
    stage.tester.pumpAndSettle();
    stage.frame().handleCancelDockedSearch();
    stage.tester.pumpAndSettle();
    EXPECT_EQ(stage.frame().searchController().text(), "");
    // Guards the call to back, which is undefined on an empty vector. Earlier reports are not
    // checked; what counts is that the last one tells the page that the text is now empty.
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), "");
    EXPECT_FALSE(stage.frame().searchFocusNode().hasFocus());
}

TEST(ScaffoldSearch, BothSearchBodiesAreGlassWithGlassOnAndOnlyTheDockedOneCastsShadowsWithout)
{
    // Taken from the same theme that FrameStage installs, so the glass styles worked out in the
    // table can be compared for equality with the ones on the surface.
    const lumiq::ColorScheme scheme = lumiq::testing::kitTheme()->colorScheme();
    const struct {
        const char* name;
        bool docked;
        bool glass;
        // Left empty where glass is off, which expects the surface to carry no glass style at all.
        std::optional<lumiq::LiquidGlassStyle> look;
        bool shadowed;
    } cases[] = {
        {"docked, glass", true, true, lumiq::dockGlassStyle(scheme), false},
        {"docked, no glass", true, false, std::nullopt, true},
        {"bar, glass", false, true, lumiq::chromeGlassStyle(scheme), false},
        {"bar, no glass", false, false, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameStage stage(kWide, false, c.glass);
        stage.show([&]() -> ComponentPtr {
            auto page = std::make_shared<Scaffold>(
                ScaffoldOptions{.body = body(), .title = "Pick", .searchState = searchReporting()},
                stage.frameKey.key());
            if (!c.docked)
                return page;
            return std::make_shared<lumiq::SheetProvider>(lumiq::SheetType::FormSheet, page);
        });
        // A docked body is there from the start, whereas the one in the bar has to be opened
        // before there is a surface to look at.
        if (!c.docked) {
            stage.frame().handleToSearch();
            stage.tester.pumpAndSettle();
        }
        std::vector<lumiq::RenderGooSurface*> surfaces;
        for (toolkit::RenderObject* render : rendersBelow<lumiq::GooSurface>(stage.frameKey)) {
            lumiq::RenderGooSurface* surface = nullptr;
            // The render object reported for a GooSurface may not be the surface itself. The
            // search starts at that object and goes up through its parents, and if none fits it
            // looks among the objects below.
            for (toolkit::RenderObject* at = render; at && !surface; at = at->parent())
                surface = dynamic_cast<lumiq::RenderGooSurface*>(at);
            if (!surface)
                surface = lumiq::testing::findRender<lumiq::RenderGooSurface>(*render);
            if (surface)
                surfaces.push_back(surface);
        }
        // Exactly one surface is expected, which also makes the calls to front valid.
        ASSERT_EQ(surfaces.size(), 1U);
        // The two bodies use different styles, dock glass and chrome glass, so this also catches
        // one being given the other's look. The layer is checked separately because a style in the
        // options does not prove that glass is drawn.
        EXPECT_EQ(surfaces.front()->options().glass, c.look);
        EXPECT_EQ(surfaces.front()->glassLayer() != nullptr, c.glass);
        EXPECT_EQ(!surfaces.front()->options().shadows.empty(), c.shadowed);
    }
}

TEST(KeywordStrip, LeavesAWiderGapBeforeAChipThatStartsASection)
{
    toolkit::GlobalKey strip;
    // The last keyword is the one with its two trailing flags set, and it is the one expected to
    // stand further off.
    const std::vector<ScaffoldKeyword> keywords{{"a", "error", [] {}, {}, false, false},
                                                {"b", "warning", [] {}, {}, false, false},
                                                {"c", "TCP", {}, [] {}, true, true}};
    toolkit::HeadlessView view(QSizeF(600, 100));
    // The box is there to carry the key, because rendersBelow needs a keyed element above the
    // chips it looks for.
    view.setContent(std::make_shared<lumiq::Theme>(
        lumiq::testing::kitTheme(),
        std::make_shared<toolkit::ConstrainedBox>(
            toolkit::BoxConstraints{}, std::make_shared<KeywordStrip>(keywords), strip.key())));
    // No FrameStage is used here, so the test has to pump the view itself before any chip has a
    // position.
    view.pump();
    std::vector<QRectF> chips;
    for (toolkit::RenderObject* render : rendersBelow<lumiq::Chip>(strip)) {
        auto* box = dynamic_cast<toolkit::RenderBox*>(render);
        ASSERT_TRUE(box);
        chips.push_back(box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size())));
    }
    ASSERT_EQ(chips.size(), 3u);
    // Gaps are measured from one chip's right edge to the next one's left, so the width of a label
    // does not matter. The strip starts 16 in, chips of one section are 8 apart, and the section
    // break widens that to 20.
    EXPECT_DOUBLE_EQ(chips[0].left(), 16);
    EXPECT_DOUBLE_EQ(chips[1].left() - chips[0].right(), 8);
    EXPECT_DOUBLE_EQ(chips[2].left() - chips[1].right(), 20);
}

// Checks the kind of return twice: as the frame predicts it while the search is opening, and as
// the closing move really uses it.
TEST(ScaffoldMorph, TheReturnFollowsTheBarAroundTheSearchButton)
{
    const struct {
        const char* name;
        bool mobile;
        bool pushed;
        bool withAction;
        SearchReturn kind;
    } cases[] = {
        {"compact, alone, no leading button", true, false, false, SearchReturn::Droplet},
        {"compact, alone, beside a back button", true, true, false, SearchReturn::Pinch},
        {"wide, alone", false, false, false, SearchReturn::Morph},
        {"leading a group", false, false, true, SearchReturn::Group},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        FrameStage stage(row.mobile ? kPhone : kWide, row.mobile);
        // The search is kept in the bar because a pushed mobile page would otherwise dock it, as
        // the placement test shows, and leave no search button to return to.
        const auto page = [&] {
            return std::make_shared<Scaffold>(
                ScaffoldOptions{.body = body(),
                                .title = "Rules",
                                .actions =
                                    row.withAction
                                        ? std::vector<lumiq::IconButtonData>{plainAction("Add")}
                                        : std::vector<lumiq::IconButtonData>{},
                                .searchState = searchReporting(),
                                .keepSearchInBar = true},
                stage.frameKey.key());
        };
        if (row.pushed) {
            stage.show([] { return body(); });
            stage.push(page);
        } else {
            stage.show(page);
        }
        stage.frame().handleToSearch();
        // The place the search grew from has to be known as soon as it opens, so this is checked
        // before any time has passed.
        ASSERT_TRUE(stage.frame().searchOrigin());
        EXPECT_EQ(stage.frame().returnKind(), row.kind);
        // Lets the opening finish, so the closing starts from rest and not in the middle of a
        // move.
        stage.tester.pumpAndSettle();
        stage.frame().handleExitAppBarLayer();
        EXPECT_EQ(stage.frame().searchMotion().move().kind, row.kind);
        stage.tester.pumpAndSettle();
        EXPECT_FALSE(stage.frame().isSearching());
        // Nothing is left running once the search has closed.
        EXPECT_TRUE(stage.view.isIdle());
    }
}

TEST(ScaffoldMorph, ClosingBeforeTheOpeningSettlesContinuesAtOnce)
{
    FrameStage stage;
    stage.show([&] {
        return std::make_shared<Scaffold>(
            ScaffoldOptions{.body = body(), .title = "Rules", .searchState = searchReporting()},
            stage.frameKey.key());
    });
    stage.frame().handleToSearch();
    // Stops the opening halfway: long enough for the progress to have left zero, which the
    // assertion below makes sure of, but before it has settled.
    stage.view.advance(milliseconds(120));
    // A reference, so the reads after the closing call see the same motion with its new move. The
    // progress is copied as a number first to have something to compare with.
    SearchMotion& motion = stage.frame().searchMotion();
    const double before = motion.frame().progress;
    ASSERT_GT(before, 0);
    stage.frame().handleExitAppBarLayer();
    // No time passes between the call and these checks, so they describe the very first moment of
    // the closing: no waiting, and the progress still where the opening left it. The layer already
    // counts as not shown although the motion has yet to run back.
    EXPECT_DOUBLE_EQ(motion.move().delay, 0);
    EXPECT_DOUBLE_EQ(motion.frame().progress, before);
    EXPECT_FALSE(stage.frame().searchLayerShown());
}

// At most two buttons stand beside the search button, which does not count towards the two. With
// four actions A and B are shown while C and D go behind More; with exactly two there is no More.
TEST(ScaffoldActions, TheBarGroupsTheFirstTwoAndSendsTheRestToMore)
{
    const struct {
        const char* name;
        bool search;
        std::vector<lumiq::IconButtonData> actions;
        // Selection buttons come first in line for the two places, so in the last row All and None
        // take them and the ordinary actions A and B move behind More.
        std::vector<lumiq::IconButtonData> selection;
        std::vector<QString> tooltips;
    } cases[] = {
        {"a search button and two actions",
         true,
         {plainAction("A"), plainAction("B")},
         {},
         {"Search", "A", "B"}},
        {"four plain actions",
         false,
         {plainAction("A"), plainAction("B"), plainAction("C"), plainAction("D")},
         {},
         {"A", "B", "More"}},
        {"two selection buttons and a search",
         true,
         {plainAction("A"), plainAction("B")},
         {plainAction("All"), plainAction("None")},
         {"Search", "All", "None", "More"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        FrameStage stage;
        stage.show([&] {
            return std::make_shared<Scaffold>(
                ScaffoldOptions{.body = body(),
                                .title = "Rules",
                                .actions = row.actions,
                                .searchState = row.search ? searchReporting() : nullptr,
                                .selectionActions = row.selection},
                stage.frameKey.key());
        });
        // Compares the whole list, so the order counts and an unexpected extra button fails the
        // row too.
        EXPECT_EQ(stage.shown().tooltips, row.tooltips);
    }
}

// An animation or timer left running would keep waking the view with nothing to show for it. The
// page has actions and a search, so their buttons are covered as well.
TEST(ScaffoldIdle, APageAtRestSchedulesNothing)
{
    FrameStage stage;
    stage.show([&] {
        return std::make_shared<Scaffold>(
            ScaffoldOptions{.body = body(),
                            .title = "Rules",
                            .actions = {plainAction("Add"), plainAction("Refresh")},
                            .searchState = searchReporting(),
                            .keywords = nullptr},
            stage.frameKey.key());
    });
    // show has already pumped until the view settled, so anything still scheduled now was not part
    // of the first build.
    EXPECT_TRUE(stage.view.isIdle());
}

} // namespace
} // namespace ui
