/*
 * Checks text fields at three levels: the pure function that works out counter and error look, a
 * mounted field, and a form field inside a form. FieldScene drives a field through taps, keys,
 * touch and semantics callbacks, then reads the result from the controller, the focus node, the
 * render tree or the pixels. FormScene records each text its validator is given, so a test can
 * tell what the form really checked. In both scenes show() has to come first, and calling it again
 * updates the mounted field, which several tests use to change its options.
 */
#include "lumiq_ui/inputs/text_field.h"
#include "lumiq_ui/inputs/text_form_field.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/rendering/render_editable.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/rendering/render_semantics.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/form.h"
#include "toolkit/widgets/text_editing_controller.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using testing::kitTheme;
using testing::near;
using toolkit::Color;

// The static keeps the theme alive, so the reference handed out stays valid after the call.
const ColorScheme& fieldScheme()
{
    static const auto kTheme = kitTheme();
    return kTheme->colorScheme();
}

TEST(TextFieldDecoration, CountsCharactersAgainstTheLimit)
{
    // Three emoji joined by two zero-width joiners: 8 UTF-16 units that have to count as one
    // character.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    // Three kinds of limit are told apart: a positive one gives "3/10", zero or a negative one
    // gives the bare count "3", and none at all gives no counter. Going over the limit adds the
    // error look. A counter text of the caller's own replaces the computed one.
    const struct {
        const char* name;
        std::optional<int> maxLength;
        QString text;
        InputDecoration decoration;
        std::optional<QString> counter;
        bool errorLook;
    } cases[] = {
        {"within", 10, "abc", {}, "3/10", false},
        {"over, set from code", 10, "abcdefghijkl", {}, "12/10", true},
        {"no limit", 0, "abc", {}, "3", false},
        {"negative limit", -2, "abcdefghijkl", {}, "12", false},
        {"a family emoji", 10, family, {}, "1/10", false},
        {"own counter text", 10, "abc", {.counterText = "three"}, "three", false},
        {"without limit", std::nullopt, "abc", {}, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const InputDecoration result = textFieldDecoration(c.decoration, {.maxLength = c.maxLength},
                                                           c.text, fieldScheme().error);
        EXPECT_EQ(result.counterText, c.counter);
        // An error text that is present but empty still switches the error look on, so having a
        // value and having a message are checked apart.
        EXPECT_EQ(result.errorText.has_value(), c.errorLook);
        if (c.errorLook) {
            EXPECT_EQ(*result.errorText, QString()) << "the error look, without a message";
            EXPECT_EQ(result.counterStyle->color, Color(fieldScheme().error));
        }
    }
    // Three characters against a limit of 2 are over it too, but the caller's message must not be
    // replaced by the empty one.
    const InputDecoration withMessage = textFieldDecoration(
        {.errorText = "Too long"}, {.maxLength = 2}, "abc", fieldScheme().error);
    EXPECT_EQ(withMessage.errorText, "Too long");
}

// Searches depth first, the node itself before its children, and returns null when nothing
// matches. The whole text has to be equal, so looking for "3" does not find "3/3".
toolkit::RenderParagraph* paragraphIn(toolkit::RenderObject& at, const QString& text)
{
    auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at);
    if (paragraph && paragraph->text().toPlainText() == text)
        return paragraph;
    toolkit::RenderParagraph* found = nullptr;
    at.visitChildren([&](toolkit::RenderObject& child) {
        // The visit goes on after a match, so this test passes over the remaining children and
        // keeps the first hit.
        if (!found)
            found = paragraphIn(child, text);
    });
    return found;
}

// The first paragraph of the view that shows exactly the text.
toolkit::RenderParagraph* findParagraph(toolkit::HeadlessView& view, const QString& text)
{
    return paragraphIn(view.root().renderView(), text);
}

// One field 200 wide at (20, 20) on the page, with a second field below it for focus to go to.
class FieldScene : public ::testing::Test {
protected:
    // Puts the fixture's controller and node into the options, whatever the caller set there. The
    // mode is set again on every call, so a plain show() after a directional one returns to
    // traditional navigation.
    void show(TextFieldOptions options,
              toolkit::NavigationMode mode = toolkit::NavigationMode::Traditional)
    {
        options.controller = &controller;
        options.focusNode = &node;
        // Starts from the view's present facts so that the navigation mode is the one thing
        // changed, and does so before the content is built under it.
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.navigationMode = mode;
        view.setMediaFacts(facts);
        view.setContent(testing::onPage(
            {20, 20}, toolkit::ConstrainedBox::sized(
                          200, std::nullopt,
                          std::make_shared<toolkit::Flex>(
                              toolkit::FlexOptions{.direction = toolkit::Axis::Vertical,
                                                   .mainAxisSize = toolkit::MainAxisSize::Min,
                                                   .crossAxisAlignment =
                                                       toolkit::CrossAxisAlignment::Stretch},
                              std::vector<toolkit::ComponentPtr>{
                                  std::make_shared<TextField>(std::move(options)),
                                  std::make_shared<TextField>(TextFieldOptions{
                                      .controller = &other, .decoration = InputDecoration{}})}))));
        view.pump();
    }
    void type(const QString& text)
    {
        for (const QChar c : text)
            view.pressKey(Qt::Key_unknown, {}, QString(c));
        view.pump();
    }
    [[nodiscard]] toolkit::RenderParagraph* paragraph(const QString& text)
    {
        return findParagraph(view, text);
    }
    [[nodiscard]] toolkit::RenderEditable* editable()
    {
        return testing::findRender<toolkit::RenderEditable>(view.root().renderView());
    }

    // The mounted fields point to these, so they stand before the view and are destroyed after it.
    toolkit::TextEditingController controller;
    toolkit::TextEditingController other;
    toolkit::FocusNode node{"field"};
    toolkit::HeadlessView view{QSizeF(300, 200)};
};

TEST_F(FieldScene, TextOverTheLimitShowsTheCounterInErrorAndTypingAddsNothing)
{
    // Text set from code is not cut to the limit, which is how 12 characters get into a field that
    // allows 10.
    controller.setText("abcdefghijkl");
    show({.decoration = InputDecoration{}, .maxLength = 10});
    toolkit::RenderParagraph* counter = paragraph("12/10");
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->text().style.color, Color(fieldScheme().error));
    // x = 120 is the middle of the field, 20 + 200 / 2, and y = 20 is its top row, where the
    // outline is drawn.
    EXPECT_TRUE(near(view.render().pixel(120, 20), fieldScheme().error));

    view.tap({120, 44});
    view.pump();
    ASSERT_TRUE(node.hasFocus());
    type("x");
    // The surplus stays as well: typing over the limit neither adds to the text nor trims it down
    // to 10.
    EXPECT_EQ(controller.text(), "abcdefghijkl");
}

TEST_F(FieldScene, ABareFieldHasNoCounterButKeepsItsLimit)
{
    show({.maxLength = 3});
    view.tap({60, 30});
    view.pump();
    type("abcdef");
    EXPECT_EQ(controller.text(), "abc");
    // Neither form of the counter may show, with the limit or without it, although the limit did
    // cut "abcdef" to "abc".
    EXPECT_FALSE(paragraph("3/3"));
    EXPECT_FALSE(paragraph("3"));
}

TEST_F(FieldScene, ADisabledFieldIsDimmedShowsTheArrowAndTakesNoFocusInTraditionalNavigation)
{
    controller.setText("host");
    show({.decoration = InputDecoration{.hintText = "Host", .enabled = false}});
    // The field writes its state into the node it was given, so the caller's own node now refuses
    // focus.
    EXPECT_FALSE(node.canRequestFocus());
    view.hover({120, 44});
    EXPECT_EQ(view.cursor(), toolkit::MouseCursor::Basic);
    view.tap({120, 44});
    view.pump();
    EXPECT_FALSE(node.hasFocus());
    ASSERT_TRUE(editable());
    EXPECT_EQ(editable()->text().style.color, Color(fieldScheme().onSurface).withAlpha(0.38));

    // The same disabled field under directional navigation: here it has to stay reachable, so the
    // node accepts focus again.
    show({.decoration = InputDecoration{.enabled = false}}, toolkit::NavigationMode::Directional);
    EXPECT_TRUE(node.canRequestFocus()) << "directional navigation reaches it";

    show({.decoration = InputDecoration{}});
    // The position is the one hovered above, so the changed cursor comes from the field being
    // enabled.
    view.hover({120, 44});
    EXPECT_EQ(view.cursor(), toolkit::MouseCursor::Text);
}

TEST_F(FieldScene, AFieldEnabledAgainTakesFocusAndTyping)
{
    show({.decoration = InputDecoration{}});
    // Disabling makes the shared node refuse focus. Enabling has to undo that on the same node, or
    // the tap below would not focus the field.
    show({.decoration = InputDecoration{.enabled = false}});
    show({.decoration = InputDecoration{}});
    view.tap({120, 44});
    view.pump();
    ASSERT_TRUE(node.hasFocus());
    type("ok");
    EXPECT_EQ(controller.text(), "ok");
}

TEST_F(FieldScene, TheSelectionShowsOnlyWhileFocused)
{
    controller.setText("host name");
    show({.decoration = InputDecoration{}});
    ASSERT_TRUE(editable());
    // A fully transparent colour hides the selection while the controller keeps it.
    EXPECT_EQ(editable()->look().selectionColor, Color(0));
    node.requestFocus();
    // The look follows focus when the tree is rebuilt, so it is read after a pump.
    view.pump();
    EXPECT_EQ(editable()->look().selectionColor, Color(fieldScheme().selectionTint()));
    node.unfocus();
    view.pump();
    EXPECT_EQ(editable()->look().selectionColor, Color(0));
}

TEST_F(FieldScene, ATouchHeldOnAWordSelectsItAndTheProgramsPointerHandlesDrawNothing)
{
    controller.setText("host name");
    show({});
    // Taken before the touch, as the reference for the pixels under the field.
    const QImage before = view.render();
    const QRectF box =
        editable()->transformTo(nullptr).mapRect(QRectF(QPointF(), editable()->size()));
    // Offset 7 of "host name" lies between "a" and "m", well inside the second word, whose range
    // is 5 to 9. Taking x from the caret's rectangle keeps the test free of font widths.
    const QPointF onName(box.left() + editable()->caretRect({7}).left(), box.center().y());
    view.pointerDown(onName, toolkit::PointerDeviceKind::Touch);
    // The finger stays down for 600 ms, so the touch counts as a long press and not as a tap.
    view.advance(std::chrono::milliseconds(600));
    view.pointerUp(onName, toolkit::PointerDeviceKind::Touch);
    view.pump();
    EXPECT_EQ(controller.selection().range(), (toolkit::TextRange{5, 9}));
    const QImage after = view.render();
    // Compares 28 rows in the finger's column, starting 2 below the text's box. A handle drawn
    // there would change them.
    for (int y = int(box.bottom()) + 2; y < int(box.bottom()) + 30; ++y)
        EXPECT_EQ(after.pixel(int(onName.x()), y), before.pixel(int(onName.x()), y)) << y;
}

TEST_F(FieldScene, TellsAssistiveTechnologyItsLengthStateAndActions)
{
    // Looks the semantics up afresh at every call, so a check made after a pump does not read what
    // was there before it.
    const auto meaning = [this] {
        return testing::findRender<toolkit::RenderSemantics>(view.root().renderView())->semantics();
    };
    // Two letters and the family make 3 characters but 10 UTF-16 units, so counting units would
    // give a clearly different length.
    controller.setText(QStringLiteral("ab\U0001F468\u200D\U0001F469\u200D\U0001F467"));
    show({.decoration = InputDecoration{}, .maxLength = 10});
    EXPECT_EQ(meaning()->isEnabled, true);
    EXPECT_EQ(meaning()->maxValueLength, 10);
    EXPECT_EQ(meaning()->currentValueLength, 3) << "a family emoji is one character";
    // Changed through the controller without another show(), so the field has to listen to it.
    controller.setText("a");
    view.pump();
    EXPECT_EQ(meaning()->currentValueLength, 1) << "follows the text";

    ASSERT_TRUE(meaning()->onFocus);
    meaning()->onFocus();
    view.pump();
    EXPECT_TRUE(node.hasFocus());
    node.unfocus();
    // Clears the selection, and focus was given up just before, so both the focus and the caret
    // seen below come from onTap. The text is "a", which puts its end at offset 1.
    controller.setSelection({});
    meaning()->onTap();
    view.pump();
    EXPECT_TRUE(node.hasFocus());
    EXPECT_EQ(controller.selection(), toolkit::TextSelection::collapsed(1))
        << "a tap puts the caret at the end of a text without one";

    node.unfocus();
    // A limit of 0 asks for a counter without a limit, so no maximum is announced. Being disabled,
    // the field offers no focus action either.
    show({.decoration = InputDecoration{.enabled = false}, .maxLength = 0});
    EXPECT_EQ(meaning()->isEnabled, false);
    EXPECT_FALSE(meaning()->maxValueLength) << "no limit to tell";
    EXPECT_FALSE(meaning()->onFocus);
    show({.decoration = InputDecoration{}, .readOnly = true});
    EXPECT_FALSE(meaning()->onTap);
}

} // namespace
} // namespace lumiq

namespace lumiq {
namespace {

// A form with one text form field 200 wide, and the form's state.
class FormScene : public ::testing::Test {
protected:
    // Replaces the validator with one that logs its input and rejects just the empty text;
    // returning no value means the text is valid.
    void show(TextFormFieldOptions options)
    {
        options.validator = [this](const QString& text) -> std::optional<QString> {
            validated.push_back(text);
            if (text.isEmpty())
                return QString("Required");
            return std::nullopt;
        };
        view.setContent(testing::onPage(
            {20, 20}, std::make_shared<toolkit::Form>(toolkit::ConstrainedBox::sized(
                          200, std::nullopt,
                          std::make_shared<toolkit::Flex>(
                              toolkit::FlexOptions{.direction = toolkit::Axis::Vertical,
                                                   .mainAxisSize = toolkit::MainAxisSize::Min},
                              std::vector<toolkit::ComponentPtr>{
                                  pelaxon::testing::probe([this](toolkit::BuildContext& context) {
                                      // The probe is built below the Form, so the lookup from its
                                      // context finds the form's state.
                                      form = toolkit::Form::maybeOf(context);
                                  }),
                                  std::make_shared<TextFormField>(std::move(options))})))));
        view.pump();
    }
    // The fallback "(none)" keeps a missing editable apart from an empty one.
    [[nodiscard]] QString shownText()
    {
        auto* editable = testing::findRender<toolkit::RenderEditable>(view.root().renderView());
        return editable ? editable->text().toPlainText() : QString("(none)");
    }

    toolkit::FormState* form = nullptr;
    std::vector<QString> validated;
    toolkit::TextEditingController outside;
    toolkit::HeadlessView view{QSizeF(300, 200)};
};

TEST_F(FormScene, TheValidatorsMessageShowsUnderTheFieldAndCodeEditsReachTheForm)
{
    show({.controller = &outside, .decoration = InputDecoration{}});
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->validate());
    // validate() returns its verdict at once, but the message appears with the next build.
    view.pump();
    EXPECT_TRUE(findParagraph(view, "Required"));

    // No pump follows: the form field has to take over the controller's new text by the time
    // validate() runs.
    outside.setText("proxy");
    EXPECT_TRUE(form->validate());
    EXPECT_EQ(validated.back(), "proxy");
}

TEST_F(FormScene, LettingGoOfAnOutsideControllerKeepsTheText)
{
    outside.setText("kept");
    show({.controller = &outside, .decoration = InputDecoration{}});
    // The second show() names no controller, so the field goes on with one of its own, filled with
    // the text it had. The initial value "other" counts only for a field mounted for the first
    // time.
    show({.decoration = InputDecoration{}, .initialValue = "other"});
    EXPECT_EQ(shownText(), "kept");
    EXPECT_TRUE(form->validate());
    EXPECT_EQ(validated.back(), "kept");
}

} // namespace
} // namespace lumiq
