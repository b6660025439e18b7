/*
 * Checks that selectable text keeps or drops its selection as its options change, and how it takes
 * part in focus. The text is mounted between two ordinary fields, which give Tab a place to start
 * and a place to land. A test calls show(), sends input to the view and then reads the selection
 * back from the render tree, since the fixture holds no controller for the middle text.
 */
#include "lumiq_ui/inputs/selectable_text.h"
#include "lumiq_ui/inputs/text_field.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/rendering/render_editable.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/text_editing_controller.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

// A selectable text 200 wide between two fields 48 high, at (20, 20).
class SelectableScene : public ::testing::Test {
protected:
    // Every call builds the same arrangement around new options, so a second call updates the
    // mounted text instead of starting from an empty page. The tests of a changed style and a
    // changed text depend on that.
    void show(SelectableTextOptions options)
    {
        const auto field = [](toolkit::TextEditingController& text, toolkit::FocusNode& node) {
            return std::make_shared<TextField>(TextFieldOptions{
                .controller = &text, .focusNode = &node, .decoration = InputDecoration{}});
        };
        view.setContent(testing::onPage(
            {20, 20}, toolkit::ConstrainedBox::sized(
                          200, std::nullopt,
                          std::make_shared<toolkit::Flex>(
                              toolkit::FlexOptions{.direction = toolkit::Axis::Vertical,
                                                   .mainAxisSize = toolkit::MainAxisSize::Min,
                                                   .crossAxisAlignment =
                                                       toolkit::CrossAxisAlignment::Stretch},
                              std::vector<toolkit::ComponentPtr>{
                                  field(firstText, first),
                                  std::make_shared<SelectableText>(std::move(options)),
                                  field(secondText, second)}))));
        view.pump();
    }
    // The selection of the text between the fields: the second editable of the page.
    [[nodiscard]] toolkit::TextSelection selection()
    {
        std::vector<toolkit::RenderEditable*> found;
        collect(view.root().renderView(), found);
        // Tree order gives the first field, the text, then the second field, so index 1 is the
        // text. at() throws if fewer than two editables are mounted.
        return found.at(1)->look().selection;
    }
    // Walks depth first and adds a node before its children, which keeps the list in the order of
    // the page.
    static void collect(toolkit::RenderObject& node, std::vector<toolkit::RenderEditable*>& found)
    {
        if (auto* editable = dynamic_cast<toolkit::RenderEditable*>(&node))
            found.push_back(editable);
        node.visitChildren([&found](toolkit::RenderObject& child) { collect(child, found); });
    }

    // Controllers and nodes are declared before the view, so they outlive the components that
    // point to them.
    toolkit::TextEditingController firstText;
    toolkit::TextEditingController secondText;
    toolkit::FocusNode first{"first"};
    toolkit::FocusNode second{"second"};
    toolkit::HeadlessView view{QSizeF(300, 300)};
};

TEST_F(SelectableScene, ANewStyleKeepsTheSelectionAndANewTextClearsIt)
{
    toolkit::TextStyle plain;
    plain.fontSize = 14;
    show({.text = "proxy group", .style = plain});
    // The first field ends at 20 + 48 = 68, so y = 78 is 10 into the text. The clock is not moved
    // between the two taps, which makes them a double click.
    view.tap({30, 20 + 48 + 10});
    view.tap({30, 20 + 48 + 10});
    view.pump();
    const toolkit::TextSelection word = selection();
    ASSERT_TRUE(word.isValid());
    ASSERT_FALSE(word.isCollapsed()) << "a double click selects the word";

    toolkit::TextStyle bold = plain;
    bold.fontWeight = 700;
    show({.text = "proxy group", .style = bold});
    // Compared with the range read before the restyle, so the test does not depend on which word
    // was hit.
    EXPECT_EQ(selection().range(), word.range());

    show({.text = "direct", .style = bold});
    const toolkit::TextSelection cleared = selection();
    // Either form of "nothing selected" will do: no valid selection, or a bare caret.
    EXPECT_TRUE(!cleared.isValid() || cleared.isCollapsed()) << "no text shows selected";
}

TEST_F(SelectableScene, TabPassesItByWhileAClickFocusesIt)
{
    show({.text = "Read only"});
    // Starting on the first field, a single Tab has to reach the second, which shows that the text
    // between them is no stop.
    first.requestFocus();
    view.pump();
    view.pressKey(Qt::Key_Tab);
    view.pump();
    EXPECT_TRUE(second.hasFocus());

    view.tap({60, 20 + 48 + 10});
    view.pump();
    // The text's own focus node is out of the test's reach, so the click is judged by the second
    // field losing focus.
    EXPECT_FALSE(second.hasFocus()) << "the click went to the text";
}

} // namespace
} // namespace lumiq
