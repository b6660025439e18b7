/*
 * Checks which rows the text selection menu offers and what choosing one does. The first test
 * feeds requests and facts straight to the function that picks the items; the others drive a field
 * or a selection area on a headless window with pointer, keys and clipboard. They share a stage
 * that pushes a page on a navigator, so an open menu shows as one more entry in the history, and
 * its rows are read back from the laid-out paragraphs. Input takes effect over several frames, so
 * the tests settle the stage before they look. The clipboard is shared by the whole process and
 * outlives a test.
 */
#include "lumiq_ui/inputs/selectable_text.h"
#include "lumiq_ui/inputs/text_field.h"
#include "lumiq_ui/inputs/text_selection_menu.h"

#include "tests/lumiq_ui/popup/popup_stage.h"

#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using toolkit::ContextMenuAction;
using toolkit::PointerDeviceKind;
using toolkit::TextSelection;

// Keeps the order of the items, which the table test compares. An action missing from the map
// makes at() throw, so a new kind of row has to be named here before it can be tested.
QStringList labelsOf(const std::vector<TextMenuItem>& items)
{
    static const std::map<TextMenuAction, QString> kNames{
        {TextMenuAction::Cut, "Cut"},
        {TextMenuAction::Copy, "Copy"},
        {TextMenuAction::Paste, "Paste"},
        {TextMenuAction::Select, "Select"},
        {TextMenuAction::SelectAll, "Select all"},
    };
    QStringList labels;
    for (const TextMenuItem& item : items)
        labels << kNames.at(item.action);
    return labels;
}

TEST(TextSelectionMenu, OffersTheTextsActionsThenSelectThenSelectAll)
{
    // The callbacks do nothing, because the test looks at which actions are present and runs none
    // of them.
    const auto offered = [](std::vector<ContextMenuAction> actions) {
        toolkit::ContextMenuRequest request;
        for (const ContextMenuAction action : actions)
            request.items.push_back({action, [] {}});
        return request;
    };
    const auto all = offered({ContextMenuAction::Cut, ContextMenuAction::Copy,
                              ContextMenuAction::Paste, ContextMenuAction::SelectAll});
    const auto paste = offered({ContextMenuAction::Paste, ContextMenuAction::SelectAll});
    // "proxy" has five characters, so the selection {0, 5} is the whole text and leaves no use for
    // Select all, while {1, 3} leaves text outside it and keeps the row.
    const struct {
        const char* name;
        toolkit::ContextMenuRequest request;
        EditableTextMenuFacts facts;
        TargetPlatform platform;
        QStringList labels;
    } cases[] = {
        {"an empty field",
         offered({ContextMenuAction::Paste}),
         {},
         TargetPlatform::Windows,
         {"Paste"}},
        {"all of the text selected",
         all,
         {.text = "proxy", .selection = {0, 5}},
         TargetPlatform::Windows,
         {"Cut", "Copy", "Paste"}},
        {"part of it selected",
         all,
         {.text = "proxy", .selection = {1, 3}},
         TargetPlatform::Windows,
         {"Cut", "Copy", "Paste", "Select all"}},
        {"a caret on a pointer platform",
         paste,
         {.text = "proxy", .selection = TextSelection::collapsed(2)},
         TargetPlatform::Windows,
         {"Paste", "Select all"}},
        {"a caret on a touch platform",
         paste,
         {.text = "proxy", .selection = TextSelection::collapsed(2)},
         TargetPlatform::Android,
         {"Paste", "Select", "Select all"}},
        {"a caret in an obscured field",
         paste,
         {.text = "secret", .selection = TextSelection::collapsed(2), .obscured = true},
         TargetPlatform::Android,
         {"Paste", "Select all"}},
        {"a read-only obscured field",
         offered({ContextMenuAction::SelectAll}),
         {.text = "secret",
          .selection = TextSelection::collapsed(2),
          .readOnly = true,
          .obscured = true},
         TargetPlatform::Windows,
         {}},
        {"no interactive selection",
         paste,
         {.text = "proxy", .selection = TextSelection::collapsed(2), .interactiveSelection = false},
         TargetPlatform::Android,
         {"Paste"}},
    };
    // Taken by value because the array is const and the callbacks are filled in on the copy. Both
    // are set for all cases, so a missing Select or Select all row follows from the facts and the
    // platform, not from an absent callback.
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        c.facts.selectAll = [] {};
        c.facts.selectWord = [] {};
        EXPECT_EQ(labelsOf(editableTextMenu(c.request, c.facts, c.platform).items), c.labels);
    }
}

// Adds the paragraphs below the node, keyed by their text, with their rectangles mapped to the
// window. Two paragraphs with the same text share a key, and the one visited last wins. Paragraphs
// of the page behind a menu are picked up as well.
void collectLabels(toolkit::RenderObject& node, std::map<QString, QRectF>& labels)
{
    if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&node)) {
        // A paragraph that has not been laid out has no size and so no rectangle to report.
        if (paragraph->hasSize())
            labels[paragraph->text().toPlainText()] =
                paragraph->transformTo(nullptr).mapRect(QRectF(QPointF(), paragraph->size()));
    }
    node.visitChildren([&labels](toolkit::RenderObject& child) { collectLabels(child, labels); });
}

// A page with the content at (100, 100) in an 800 × 600 window with a navigator, where the
// text selection menu opens.
class MenuStage {
public:
    // Settles before returning, so a test can press at window coordinates as soon as the stage
    // exists.
    explicit MenuStage(toolkit::ComponentPtr content)
    {
        auto route = std::make_shared<toolkit::PageRoute>([content](toolkit::BuildContext&) {
            return testing::onPage({100, 100},
                                   toolkit::ConstrainedBox::sized(300, std::nullopt, content));
        });
        (void)stage.navigator().push(route);
        stage.tester->pumpAndSettle();
    }

    [[nodiscard]] toolkit::HeadlessView& view() const { return stage.view(); }
    // Without a menu the history holds two entries, the page pushed by the constructor and the one
    // beneath it. The menu is the third.
    [[nodiscard]] bool menuOpen() const { return stage.navigator().history().size() == 3; }
    // The rows of the open menu, by label, with where they are in the window.
    [[nodiscard]] std::map<QString, QRectF> rows() const
    {
        std::map<QString, QRectF> labels;
        // With the menu closed the map stays empty, so text of the page cannot pass for a row.
        if (menuOpen())
            collectLabels(view().root().renderView(), labels);
        return labels;
    }
    // The labels come in the order of the map's keys, which is alphabetical and not the order on
    // screen. That is why the tests expect Copy before Cut although the menu lists Cut first.
    [[nodiscard]] QStringList rowLabels() const
    {
        QStringList labels;
        for (const auto& [label, rect] : rows())
            labels << label;
        return labels;
    }
    // Settles after the release, so that menuOpen() gives the final answer, also when there was
    // nothing to open.
    void rightClick(QPointF at)
    {
        view().pointerDown(at, PointerDeviceKind::Mouse, 0, Qt::RightButton);
        view().pointerUp(at, PointerDeviceKind::Mouse, 0, Qt::RightButton);
        stage.tester->pumpAndSettle();
    }
    // Taps the middle of the label's rectangle, so the choice goes through hit testing like a real
    // one. A missing label fails the test but leaves only this helper; the caller carries on.
    void choose(const QString& label)
    {
        const auto found = rows();
        ASSERT_TRUE(found.contains(label)) << label.toStdString();
        view().tap(found.at(label).center());
        stage.tester->pumpAndSettle();
    }

    testing::PopupStage stage;
};

// A bare kit field 300 wide at (100, 100).
class FieldMenu : public ::testing::Test {
protected:
    // Clearing the clipboard keeps text left by an earlier test from adding a Paste row. The value
    // of obscured is read here, once, so it has to be set before this runs.
    void SetUp() override
    {
        QGuiApplication::clipboard()->clear();
        menu = std::make_unique<MenuStage>(std::make_shared<TextField>(
            TextFieldOptions{.controller = &text, .focusNode = &node, .obscureText = obscured}));
    }

    // The field holds pointers to the controller and the focus node. They are declared before the
    // menu, so they are destroyed after it.
    toolkit::TextEditingController text;
    toolkit::FocusNode node{"field"};
    bool obscured = false;
    std::unique_ptr<MenuStage> menu;
};

// 50 to the right of and 8 below the field's top left corner.
const QPointF kInField(150, 108);

TEST_F(FieldMenu, ARightClickInAnEmptyFieldOffersOnlyPasteAndOnlyWithTextToPaste)
{
    // Field and clipboard are both empty here, so no action is left, and no menu opens rather than
    // an empty one.
    menu->rightClick(kInField);
    EXPECT_FALSE(menu->menuOpen()) << "nothing to offer";

    QGuiApplication::clipboard()->setText("direct");
    menu->rightClick(kInField);
    ASSERT_TRUE(menu->menuOpen());
    EXPECT_EQ(menu->rowLabels(), QStringList{"Paste"});
    EXPECT_TRUE(node.hasFocus()) << "the menu takes no focus from the field";

    menu->choose("Paste");
    EXPECT_EQ(text.text(), "direct");
    EXPECT_FALSE(menu->menuOpen());
}

TEST_F(FieldMenu, CopyCopiesAndClosesForGood)
{
    text.setText("proxy group");
    // The tap focuses the field; without focus Ctrl+A would not reach it.
    menu->view().tap(kInField);
    menu->view().pressKey(Qt::Key_A, Qt::ControlModifier);
    menu->stage.tester->pumpAndSettle();
    menu->rightClick(kInField);
    ASSERT_TRUE(menu->menuOpen());
    EXPECT_EQ(menu->rowLabels(), (QStringList{"Copy", "Cut"})) << "all is selected already";

    menu->choose("Copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "proxy group");
    EXPECT_FALSE(menu->menuOpen());
    // Left collapses the selection and so changes the actions on offer. During an open menu such a
    // change brings the menu back with new rows, so this shows that closing has ended that link.
    menu->view().pressKey(Qt::Key_Left);
    menu->stage.tester->pumpAndSettle();
    EXPECT_FALSE(menu->menuOpen()) << "a later selection change reopens nothing";
}

TEST_F(FieldMenu, SelectAllClosesTheMenuAndDismissingItKeepsItClosed)
{
    text.setText("proxy group");
    menu->rightClick(kInField);
    ASSERT_TRUE(menu->menuOpen());
    // Nothing is selected and the clipboard is empty, which rules out Cut, Copy and Paste.
    EXPECT_EQ(menu->rowLabels(), QStringList{"Select all"});
    menu->choose("Select all");
    // "proxy group" has 11 characters, so 0 to 11 is all of it.
    EXPECT_EQ(text.selection().range(), (toolkit::TextRange{0, 11}));
    EXPECT_FALSE(menu->menuOpen()) << "choosing closes the menu, even one that changes the offer";

    menu->rightClick(kInField);
    ASSERT_TRUE(menu->menuOpen());
    // This closes the menu without choosing a row, the other way out besides choose(). The key
    // press after it changes the selection again to see that nothing comes back.
    menu->view().pressKey(Qt::Key_Escape);
    menu->stage.tester->pumpAndSettle();
    ASSERT_FALSE(menu->menuOpen());
    menu->view().pressKey(Qt::Key_Right);
    menu->stage.tester->pumpAndSettle();
    EXPECT_FALSE(menu->menuOpen());
}

TEST_F(FieldMenu, AChangeOfOfferedActionsReopensTheMenuWithThem)
{
    // Text on the clipboard keeps Paste in all three offers, so the differences between them come
    // from the selection alone.
    QGuiApplication::clipboard()->setText("x");
    text.setText("proxy group");
    menu->rightClick(kInField);
    ASSERT_EQ(menu->rowLabels(), (QStringList{"Paste", "Select all"}));

    // Set through the controller while the menu is open, with no pointer involved. {0, 5} covers 5
    // of 11 characters, so Cut and Copy join and Select all stays; {0, 11} covers everything and
    // drops it.
    text.setSelection({0, 5});
    menu->stage.tester->pumpAndSettle();
    ASSERT_TRUE(menu->menuOpen());
    EXPECT_EQ(menu->rowLabels(), (QStringList{"Copy", "Cut", "Paste", "Select all"}));
    text.setSelection({0, 11});
    menu->stage.tester->pumpAndSettle();
    // A closed menu would give an empty list, so this comparison also shows that the menu is open.
    EXPECT_EQ(menu->rowLabels(), (QStringList{"Copy", "Cut", "Paste"}));
}

class ObscuredFieldMenu : public FieldMenu {
protected:
    void SetUp() override
    {
        // Has to come before the base set-up, which builds the field from it; in the test body it
        // would be too late.
        obscured = true;
        FieldMenu::SetUp();
    }
};

TEST_F(ObscuredFieldMenu, NeverCopiesASecret)
{
    text.setText("secret");
    menu->view().tap(kInField);
    menu->view().pressKey(Qt::Key_A, Qt::ControlModifier);
    menu->stage.tester->pumpAndSettle();
    // With the whole text selected, Select all has nothing to add, and an obscured field offers
    // neither Cut nor Copy. Paste gives the menu a row, so it opens and the list can be checked.
    QGuiApplication::clipboard()->setText("x");
    menu->rightClick(kInField);
    EXPECT_EQ(menu->rowLabels(), QStringList{"Paste"});
}

TEST(SelectionAreaMenu, CopyCopiesTheSelectionThePressOnTheMenuLeavesAlone)
{
    QGuiApplication::clipboard()->clear();
    toolkit::TextStyle style;
    style.fontSize = 14;
    MenuStage menu(std::make_shared<SelectionArea>(
        std::make_shared<toolkit::Text>(QStringLiteral("Subscription details"), style)));
    // Drags from the first letter to x = 400, the right edge of the 300 wide content, so the
    // selection reaches past the end of the text.
    menu.view().pointerDown({101, 108});
    menu.view().pointerMove({400, 108});
    menu.view().pointerUp({400, 108});
    menu.stage.tester->pumpAndSettle();
    menu.rightClick({150, 108});
    ASSERT_TRUE(menu.menuOpen());
    // Asks for the one row instead of comparing the list, since the text of the page is a
    // paragraph too and can be among the labels.
    EXPECT_TRUE(menu.rows().contains("Copy"));

    menu.choose("Copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Subscription details");
    EXPECT_FALSE(menu.menuOpen());
}

TEST(TextFieldIdle, NothingRunsOnceNoFieldIsFocused)
{
    toolkit::TextEditingController text("proxy");
    toolkit::FocusNode node{"field"};
    MenuStage menu(std::make_shared<TextField>(TextFieldOptions{
        .controller = &text, .focusNode = &node, .decoration = InputDecoration{}}));
    menu.view().tap(kInField);
    menu.stage.tester->pumpAndSettle();
    ASSERT_TRUE(node.hasFocus());
    // Settling returned although the caret keeps blinking, so settled does not mean idle, and
    // isIdle() has to be asked separately.
    EXPECT_FALSE(menu.view().isIdle()) << "the caret blinks";

    node.unfocus();
    menu.stage.tester->pumpAndSettle();
    // A caret timer that outlived the focus would keep the view busy here.
    EXPECT_TRUE(menu.view().isIdle());
}

} // namespace
} // namespace lumiq
