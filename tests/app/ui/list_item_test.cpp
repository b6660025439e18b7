/*
 * Tests list rows on a headless view: section layout, toggles, option menus, the input dialog and
 * rows that open a page. RowStage puts the rows inside a theme, a view scope and a navigator; a
 * test taps through it, lets animations settle, and then reads the component tree, the render tree
 * or the navigator's history. Row callbacks write into local vectors, which are declared before
 * the stage so that they outlive the components holding those callbacks.
 */
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"

#include "lumiq_ui/container/open_container.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/popup/popup_menu.h"
#include "lumiq_ui/popup/popup_menu_row.h"
#include "lumiq_ui/sheet/side_sheet.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/toggles/switch.h"

#include "tests/support/build_probe.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>

namespace ui {
namespace {

using std::chrono::milliseconds;
using toolkit::ComponentPtr;

ComponentPtr rowText(const QString& value)
{
    return std::make_shared<toolkit::Text>(value);
}

// Visits each child before that child's own descendants, which gives tree order. The starting
// element itself is not visited.
void visitRowElements(toolkit::Element& element,
                      const std::function<void(toolkit::Element&)>& visit)
{
    element.visitChildren([&visit](toolkit::Element& child) {
        visit(child);
        visitRowElements(child, visit);
    });
}

// The sizes do not select the layout by themselves: RowStage passes ViewScope the mobile flag as
// well, and picks the size from that same flag so the two agree.
constexpr QSizeF kWideSize(900, 600);
constexpr QSizeF kPhoneSize(390, 700);

// Rows on the first page of a navigator, under a kit theme and a view scope of either layout,
// on the view's virtual clock.
class RowStage {
public:
    explicit RowStage(std::vector<ComponentPtr> rows, bool mobile = false)
        : view(mobile ? kPhoneSize : kWideSize)
    {
        toolkit::NavigatorOptions navigator;
        // The builder captures the rows by value because the route keeps it after the
        // constructor's parameter is gone.
        navigator.initialRouteObject =
            std::make_shared<toolkit::PageRoute>([rows](toolkit::BuildContext&) -> ComponentPtr {
                toolkit::FlexOptions column;
                // Rows fill the page's width instead of keeping their own, which fixes where a
                // row's end lies for taps aimed there.
                column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
                return toolkit::DecoratedBox::colored(lumiq::testing::kPage,
                                                      toolkit::Flex::column(rows, column));
            });
        // Theme, text scale and view scope sit above the navigator, so menus, dialogs and pages
        // pushed later find them just as the first page does.
        view.setContent(std::make_shared<lumiq::Theme>(
            lumiq::testing::kitTheme(),
            std::make_shared<lumiq::TextScaleMeasure>(std::make_shared<lumiq::ViewScope>(
                mobile ? kPhoneSize : kWideSize, mobile, QSizeF(),
                std::make_shared<toolkit::Navigator>(navigator, navigatorKey.key())))));
        tester.pumpAndSettle();
    }

    // Valid once the constructor has pumped the view, as the key has no state to give before the
    // navigator is built.
    [[nodiscard]] toolkit::NavigatorState& navigator() const
    {
        return *navigatorKey.currentState<toolkit::NavigatorState>();
    }
    // The components of type T in the whole view, in tree order.
    template <typename T>
    [[nodiscard]] std::vector<const T*> all() const
    {
        std::vector<const T*> found;
        // The walk starts at the navigator's element, so components above it, such as the theme,
        // are not found. The cast also accepts classes derived from T. The pointers are borrowed
        // from the tree: read them before a rebuild replaces the components.
        visitRowElements(*dynamic_cast<toolkit::Element*>(navigatorKey.currentContext()),
                         [&found](toolkit::Element& element) {
                             if (const auto* component =
                                     dynamic_cast<const T*>(&element.component()))
                                 found.push_back(component);
                         });
        return found;
    }
    // The centre of an open menu's row in view coordinates, ready to be tapped, or no value when
    // no row has that index. Indexes start at 0.
    [[nodiscard]] std::optional<QPointF> menuRowCentre(int index)
    {
        std::optional<QPointF> centre;
        visitRenders(view.root().renderView(), [&](toolkit::RenderObject& object) {
            auto* tag = dynamic_cast<lumiq::RenderMenuRowTag*>(&object);
            // transformTo(nullptr) maps the row's own rectangle, which starts at (0, 0), all the
            // way up to the view.
            if (tag && tag->row().index == index)
                centre = tag->transformTo(nullptr).mapRect(QRectF(QPointF(), tag->size())).center();
        });
        return centre;
    }

    toolkit::HeadlessView view;
    toolkit::GlobalKey navigatorKey;
    test_support::PageTester tester{view};

private:
    // Unlike visitRowElements, this visits the starting object too.
    static void visitRenders(toolkit::RenderObject& at,
                             const std::function<void(toolkit::RenderObject&)>& visit)
    {
        visit(at);
        at.visitChildren([&visit](toolkit::RenderObject& child) { visitRenders(child, visit); });
    }
};

TEST(ListSection, HeaderAndFooterShowOnlyAroundRowsAndEachRowKnowsItsPlace)
{
    // The footer text is passed in every case, so the 0 footers of the empty section come from its
    // having no rows. The gap stands in for a header when there is no title: "two" has 0 headers
    // and 1 gap, "three" has it the other way round.
    const struct {
        const char* name;
        int rows;
        std::optional<QString> title;
        std::vector<lumiq::ItemPosition> positions;
        int headers;
        int gaps;
        int footers;
    } cases[] = {
        {"empty", 0, "General", {}, 0, 0, 0},
        {"one", 1, "General", {lumiq::ItemPosition::StartAndEnd}, 1, 0, 1},
        {"two", 2, std::nullopt, {lumiq::ItemPosition::Start, lumiq::ItemPosition::End}, 0, 1, 1},
        {"three",
         3,
         "General",
         {lumiq::ItemPosition::Start, lumiq::ItemPosition::Middle, lumiq::ItemPosition::End},
         1,
         0,
         1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // An entry stays empty if its row was never built or found no position above it, and the
        // assertion below catches both.
        std::vector<std::optional<lumiq::ItemPosition>> seen(static_cast<std::size_t>(row.rows));
        std::vector<ComponentPtr> items;
        for (int i = 0; i < row.rows; ++i)
            items.push_back(pelaxon::testing::probe([&seen, i](toolkit::BuildContext& context) {
                seen[static_cast<std::size_t>(i)] = lumiq::ItemPositionProvider::maybeOf(context);
            }));
        RowStage stage({buildListSection(items, row.title, "Applies on restart")});
        std::vector<lumiq::ItemPosition> positions;
        for (const auto& position : seen) {
            ASSERT_TRUE(position);
            positions.push_back(*position);
        }
        EXPECT_EQ(positions, row.positions);
        EXPECT_EQ(stage.all<lumiq::ListHeader>().size(), std::size_t(row.headers));
        EXPECT_EQ(stage.all<lumiq::ListSectionGap>().size(), std::size_t(row.gaps));
        EXPECT_EQ(stage.all<lumiq::ListFooter>().size(), std::size_t(row.footers));
    }
}

TEST(ListItemToggle, ARowTapFlipsLikeTheSwitchAndWithoutOnChangedNothingReacts)
{
    for (const bool inSection : {false, true}) {
        SCOPED_TRACE(inSection ? "in a section" : "alone");
        std::vector<bool> changes;
        // Wraps each row in a section of its own or leaves it bare, so both placements go through
        // the same checks.
        const auto rows = [&](ComponentPtr row) {
            return inSection ? buildListSection({std::move(row)}) : row;
        };
        RowStage stage({rows(ListItem::toggle([&changes](bool on) { changes.push_back(on); },
                                              rowText("Allow LAN"), false)),
                        rows(ListItem::toggle({}, rowText("Locked"), true))});

        stage.tester.tapText("Allow LAN");
        // The row is handed false, so a tap asks for the opposite, true.
        EXPECT_EQ(changes, std::vector<bool>{true});

        const auto switches = stage.all<lumiq::Switch>();
        ASSERT_EQ(switches.size(), 2u);
        // The locked row's switch has no handler either, so it cannot react when tapped directly.
        EXPECT_FALSE(switches[1]->options().onChanged);
        stage.tester.tapText("Locked");
        // Still the single entry from the first row: the tap on the locked one added nothing.
        EXPECT_EQ(changes, std::vector<bool>{true});
    }
}

TEST(ListItemToggle, TappingTheSwitchItselfAsksOnce)
{
    std::vector<bool> changes;
    toolkit::GlobalKey rowKey;
    // Built through the constructor rather than ListItem::toggle, to set the padding and pass a
    // key that finds the row's render box.
    RowStage stage({std::make_shared<ListItem>(
        rowText("Allow LAN"), ListItemOptions{.padding = toolkit::EdgeInsets{16, 0, 8, 0}},
        ListItemToggleAction{false, [&changes](bool on) { changes.push_back(on); }},
        rowKey.key())});
    toolkit::RenderBox* row = rowKey.currentRenderBox();
    ASSERT_TRUE(row);
    // The row's rectangle in view coordinates. With the row stretched over the 900 wide page, the
    // tap below lands at x = 900 - 8 - 20 = 872, past the end padding.
    const QRectF bounds = row->transformTo(nullptr).mapRect(QRectF(QPointF(), row->size()));
    // The switch sits at the row's end, inside the 8 of end padding.
    stage.view.tap(QPointF(bounds.right() - 8 - 20, bounds.center().y()));
    stage.tester.pumpAndSettle();
    // The switch lies inside a row that also takes taps. If both answered, there would be a second
    // entry here.
    EXPECT_EQ(changes, std::vector<bool>{true});
}

// A type that offers nothing but equality: the row finds the current value by comparing and gets
// its text from the label function, so options need not be strings.
struct OutboundMode {
    QString name;
    bool operator==(const OutboundMode&) const = default;
};

TEST(ListItemOptions, TheMenuMarksTheCurrentValueAndAnUnknownValueShowsItsTextWithNoMark)
{
    const std::vector<OutboundMode> modes{{"Rule"}, {"Global"}, {"Direct"}};
    const struct {
        const char* name;
        OutboundMode value;
        // One flag per mode, in menu order.
        std::vector<bool> checked;
    } cases[] = {
        {"known", {"Global"}, {false, true, false}},
        {"unknown", {"Script"}, {false, false, false}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<QString> chosen;
        RowStage stage({ListItem::options<OutboundMode>(
            [&chosen](const OutboundMode& mode) { chosen.push_back(mode.name); }, modes,
            [](const OutboundMode& mode) { return mode.name; }, rowText("Outbound mode"),
            row.value)});
        // The row shows the text of its value even for "Script", which is not among the modes.
        EXPECT_TRUE(stage.tester.shows(row.value.name));

        // A tap anywhere on the row opens the menu.
        stage.tester.tapText("Outbound mode");
        const auto menus = stage.all<lumiq::PopupMenu>();
        ASSERT_EQ(menus.size(), 1u);
        std::vector<QString> labels;
        std::vector<bool> checked;
        for (const auto& item : menus[0]->items()) {
            labels.push_back(item->label);
            // The mark is optional on a menu item; an item without one counts as unmarked.
            checked.push_back(item->checked.value_or(false));
        }
        EXPECT_EQ(labels, (std::vector<QString>{"Rule", "Global", "Direct"}));
        EXPECT_EQ(checked, row.checked);

        // Index 2 is "Direct", which is not the current value in either case, so choosing it is a
        // real change.
        const std::optional<QPointF> direct = stage.menuRowCentre(2);
        ASSERT_TRUE(direct);
        stage.view.tap(*direct);
        stage.tester.pumpAndSettle();
        EXPECT_EQ(chosen, std::vector<QString>{"Direct"});
    }
}

TEST(ListItemInput, TheDialogHandsOnWhatWasEnteredAndNothingWhenDismissed)
{
    std::vector<std::optional<QString>> results;
    RowStage stage({ListItem::input(
        "Mixed port", "7890",
        [&results](const std::optional<QString>& value) { results.push_back(value); },
        rowText("7890"), rowText("Port"))});

    stage.tester.tapText("Port");
    // The dialog is a route of its own, on top of the page with the rows.
    EXPECT_EQ(stage.navigator().history().size(), 2u);
    auto* field =
        lumiq::testing::findRender<toolkit::RenderEditable>(stage.view.root().renderView());
    ASSERT_TRUE(field);
    // The tap gives the field focus but may put the caret anywhere. End moves it behind "7890", so
    // typing 1 gives "78901", and Return submits that.
    stage.view.tap(field->transformTo(nullptr).mapRect(QRectF(QPointF(), field->size())).center());
    stage.view.pressKey(Qt::Key_End);
    stage.view.pressKey(Qt::Key_1, {}, "1");
    stage.view.pressKey(Qt::Key_Return);
    stage.tester.pumpAndSettle();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], QString("78901"));

    stage.tester.tapText("Port");
    // A point in the view's corner, outside the dialog, where a tap dismisses it.
    stage.view.tap(QPointF(5, 5));
    stage.tester.pumpAndSettle();
    ASSERT_EQ(results.size(), 2u);
    // Dismissing still calls the callback, with no value, so a caller can tell it from an entered
    // empty text.
    EXPECT_EQ(results[1], std::nullopt);
    EXPECT_EQ(stage.navigator().history().size(), 1u);
}

TEST(ListItemOpen, TheWideLayoutOpensASheetOnlyWhenNotForcedFull)
{
    const struct {
        const char* name;
        bool forceFull;
        bool sheet;
    } cases[] = {{"forced full (default)", true, false}, {"not forced", false, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<toolkit::RouteResult> closed;
        RowStage stage({ListItem::open(
            rowText("Hosts"), rowText("Hosts page"),
            {.onChanged =
                 [&closed](const toolkit::RouteResult& result) { closed.push_back(result); },
             .forceFull = row.forceFull})});
        stage.tester.tapText("Hosts");
        ASSERT_EQ(stage.navigator().history().size(), 2u);
        // Page and sheet both add one route, so only the route's type tells them apart.
        EXPECT_EQ(dynamic_cast<lumiq::ModalSideSheetRoute*>(
                      stage.navigator().history().back().get()) != nullptr,
                  row.sheet);
        EXPECT_TRUE(stage.tester.shows("Hosts page"));

        // The value is wrapped as a QString explicitly, because any_cast needs the exact type; a
        // bare literal would be stored as a const char pointer.
        stage.navigator().pop(std::any(QString("edited")));
        stage.tester.pumpAndSettle();
        ASSERT_EQ(closed.size(), 1u);
        // The result is optional, so this comes before it is dereferenced.
        ASSERT_TRUE(closed[0]);
        EXPECT_EQ(std::any_cast<QString>(*closed[0]), "edited");
    }
}

TEST(ListItemOpen, OnTheMobileLayoutItOpensAContainerRoundedOnlyAtItsGroupsOuterEdges)
{
    std::vector<toolkit::RouteResult> closed;
    // Each row's page repeats its title, as in "Middle page", so the text on show tells which row
    // was opened.
    const auto row = [&closed](const QString& title) {
        return ListItem::open(rowText(title), rowText(title + " page"),
                              {.onChanged = [&closed](const toolkit::RouteResult& result) {
                                  closed.push_back(result);
                              }});
    };
    RowStage stage({row("Alone"), buildListSection({row("Only")}),
                    buildListSection({row("First"), row("Middle"), row("Last")})},
                   true);
    const auto containers = stage.all<lumiq::OpenContainer>();
    // In tree order: "Alone" at 0, "Only" at 1, then "First", "Middle" and "Last" at 2 to 4.
    ASSERT_EQ(containers.size(), 5u);
    // Outside a section there is no group to follow, so no shape is set.
    EXPECT_FALSE(containers[0]->options().shape);
    // For "Only", "First", "Middle" and "Last". A lone row is rounded at all corners, the first of
    // three keeps the upper pair, the last keeps the lower pair, and the middle has none.
    const toolkit::BorderRadius expected[] = {
        {24, 24, 24, 24}, {24, 24, 0, 0}, {0, 0, 0, 0}, {0, 0, 24, 24}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The offset of 1 skips "Alone", which has no entry in the table.
        const auto* shape = dynamic_cast<const toolkit::RoundedSuperellipseBorder*>(
            containers[i + 1]->options().shape.get());
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->radius(), expected[i]);
    }

    stage.tester.tapText("Middle");
    EXPECT_EQ(stage.navigator().history().size(), 2u);
    EXPECT_TRUE(stage.tester.shows("Middle page"));
    // An int this time, where the wide layout test used a QString: the container hands the value
    // on with its type unchanged.
    stage.navigator().pop(std::any(7));
    stage.tester.pumpAndSettle();
    ASSERT_EQ(closed.size(), 1u);
    ASSERT_TRUE(closed[0]);
    EXPECT_EQ(std::any_cast<int>(*closed[0]), 7);
}

} // namespace
} // namespace ui
