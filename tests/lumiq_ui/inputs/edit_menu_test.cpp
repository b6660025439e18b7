/*
 * Checks the edit menu first as plain geometry and then as a live popup over a text field. The
 * layout tests pass sizes, insets, an anchor and item widths to layoutEditMenu and compare the
 * rectangles it returns, with no view involved. The fixture puts one field with a touch theme on a
 * stage and finds the open menu as the top route of the navigator. Its test then follows one menu
 * from the key press that opens it, through a change of the selection, to the press that closes
 * it.
 */
#include "lumiq_ui/inputs/edit_menu.h"
#include "lumiq_ui/inputs/text_field.h"

#include "tests/lumiq_ui/popup/popup_stage.h"

#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/text_editing_controller.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using toolkit::EdgeInsets;

TEST(EditMenuLayout, PlacesTheBarAndTheListInsideTheBounds)
{
    const QSizeF screen(400, 800);
    const EdgeInsets top{0, 40, 0, 0};
    // The bar is 8 wider than its items: 60 + 70 + 80 + 8 = 218.
    const std::vector<double> three{60, 70, 80};
    // Six of these need 428, but 400 less a margin of 16 on each side leaves 368. Four and the
    // more button of 36 take 324; a fifth would make it 394.
    const std::vector<double> six{70, 70, 70, 70, 70, 70};
    // The bar is 44 high and keeps 15 away from the anchor. With the keyboard up the bottom bound
    // is 800 - 640 = 160; below the anchor the bar would end at 179, so it goes above. In the
    // window 140 high, above would start at 90 - 15 - 44 = 31 and is held at the top inset of 40.
    // In the one 120 high, below is held at 120 - 44 = 76.
    const struct {
        const char* name;
        EditMenuLayoutInput input;
        // Centred on the anchor, then kept 16 from the sides. An anchor centred at 385 would carry
        // the bar past the screen, so it ends at 384 instead.
        QRectF bar;
        // Stays at 1 even when the first item does not fit: a width of 100 leaves 68 for an item
        // of 80.
        std::size_t barItems;
        bool more;
    } cases[] = {
        {"three short items, low with room above",
         {screen, top, {}, QRectF(150, 600, 100, 20), three},
         QRectF(200 - 109, 600 - 15 - 44, 218, 44),
         3,
         false},
        {"high, room below",
         {screen, top, {}, QRectF(150, 100, 100, 20), three},
         QRectF(91, 100 + 20 + 15, 218, 44),
         3,
         false},
        {"low without room on either side: above, clamped to the top",
         {QSizeF(400, 140), top, {}, QRectF(150, 90, 100, 10), three},
         QRectF(91, 40, 218, 44),
         3,
         false},
        {"high without room on either side: below, clamped to the bottom",
         {QSizeF(400, 120), top, {}, QRectF(150, 45, 100, 60), three},
         QRectF(91, 76, 218, 44),
         3,
         false},
        {"the keyboard lifts the bottom bound",
         {screen, top, {0, 0, 0, 640}, QRectF(150, 100, 100, 20), three},
         QRectF(91, 100 - 15 - 44, 218, 44),
         3,
         false},
        {"too wide: the leading items that fit and the more button",
         {screen, top, {}, QRectF(150, 600, 100, 20), six},
         QRectF(38, 541, 4 * 70 + 8 + 36, 44),
         4,
         true},
        {"even the first is too wide: it stays, the bar is the available width",
         {QSizeF(100, 800), top, {}, QRectF(20, 600, 60, 20), {80, 60}},
         QRectF(16, 541, 68, 44),
         1,
         true},
        {"pushed in from the right edge",
         {screen, top, {}, QRectF(380, 600, 10, 20), three},
         QRectF(400 - 16 - 218, 541, 218, 44),
         3,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EditMenuGeometry geometry = layoutEditMenu(c.input);
        EXPECT_EQ(geometry.bar, c.bar);
        EXPECT_EQ(geometry.barItems, c.barItems);
        EXPECT_EQ(geometry.hasMoreButton, c.more);
    }
}

TEST(EditMenuLayout, SixItemsListIs268HighAndAtMost250Wide)
{
    // Six items of 130 need 788 with the bar's extra 8, more than the 768 between the margins, so
    // there is a list to lay out. Its rows are 42 high, with 16 added once: 6 × 42 + 16 = 268.
    const EditMenuGeometry wide = layoutEditMenu(
        {QSizeF(800, 800), {}, {}, QRectF(400, 600, 10, 20), std::vector<double>(6, 130)});
    EXPECT_EQ(wide.list.height(), 6 * 42 + 16);
    EXPECT_EQ(wide.list.width(), 250);
    EXPECT_LE(wide.list.bottom(), 800);
    // The glass is one rectangle around both bar and list, 4 larger on every side.
    EXPECT_EQ(wide.glass, wide.bar.united(wide.list).adjusted(-4, -4, 4, 4));

    // Here the margins leave less than 250, so they set the width: 200 - 32 = 168.
    const EditMenuGeometry narrow = layoutEditMenu(
        {QSizeF(200, 800), {}, {}, QRectF(100, 600, 10, 20), std::vector<double>(6, 120)});
    EXPECT_EQ(narrow.list.width(), 200 - 32);
    EXPECT_EQ(narrow.list.left(), 16);
}

// A field on a touch theme: its menu is the edit menu.
class TouchFieldMenu : public ::testing::Test {
protected:
    TouchFieldMenu()
        : stage(QSizeF(400, 600), testing::kitTheme(Brightness::Light, TargetPlatform::Android))
    {
        auto route = std::make_shared<toolkit::PageRoute>([this](toolkit::BuildContext&) {
            return testing::onPage(
                {20, 300},
                toolkit::ConstrainedBox::sized(300, std::nullopt,
                                               std::make_shared<TextField>(TextFieldOptions{
                                                   .controller = &text, .focusNode = &node})),
                testing::kitTheme(Brightness::Light, TargetPlatform::Android));
        });
        (void)stage.navigator().push(route);
        stage.tester->pumpAndSettle();
    }
    // The open menu, or null. With the page pushed the history has two entries, so a third one is
    // a popup; the cast also gives null if that is some other kind of route.
    [[nodiscard]] EditMenuRoute* menu() const
    {
        const auto& history = stage.navigator().history();
        return history.size() == 3 ? dynamic_cast<EditMenuRoute*>(history.back().get()) : nullptr;
    }
    // Reads through menu() without a check, so a menu has to be open when this is called.
    [[nodiscard]] QStringList labels() const
    {
        QStringList result;
        for (const PopupMenuItemPtr& item : menu()->items().value())
            result << item->label;
        return result;
    }

    // The field is given pointers to these two. They are declared before the stage because members
    // are destroyed in reverse order: the stage goes first, while both still exist.
    toolkit::TextEditingController text{"proxy group"};
    toolkit::FocusNode node{"field"};
    testing::PopupStage stage;
};

TEST_F(TouchFieldMenu, OffersSelectAtACaretAndTakesNewActionsInPlace)
{
    // The clipboard outlives a single test, so it is emptied to keep earlier content from changing
    // the actions on offer.
    QGuiApplication::clipboard()->clear();
    stage.view().tap({60, 308});
    stage.view().pressKey(Qt::Key_Menu);
    stage.tester->pumpAndSettle();
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(node.hasFocus()) << "the menu takes no focus";
    EXPECT_EQ(labels(), (QStringList{"Select", "Select all"}));
    const QRectF caretAnchor = menu()->anchorRect().value();

    // Kept to tell an updated menu from one that was closed and opened again.
    EditMenuRoute* before = menu();
    // Selects "proxy". Select gives way to Cut and Copy, while Select all stays, since part of the
    // text is still unselected.
    text.setSelection({0, 5});
    stage.tester->pumpAndSettle();
    ASSERT_EQ(menu(), before) << "the same menu, with the new actions";
    EXPECT_EQ(labels(), (QStringList{"Cut", "Copy", "Select all"}));
    EXPECT_NE(menu()->anchorRect().value(), caretAnchor) << "it follows the selection";

    stage.view().tap({40, 60});
    stage.tester->pumpAndSettle();
    EXPECT_EQ(menu(), nullptr) << "a press outside closes it";
    // Selects the whole text of 11 characters. A new selection updates an open menu but must not
    // bring back a closed one.
    text.setSelection({0, 11});
    stage.tester->pumpAndSettle();
    EXPECT_EQ(stage.navigator().history().size(), 2u) << "and it stays closed";
}

} // namespace
} // namespace lumiq
