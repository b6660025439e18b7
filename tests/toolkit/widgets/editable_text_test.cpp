/*
 * Drives EditableText as a user would, through keys, input method events, mouse and touch, inside
 * a headless view on a virtual clock. Fields builds two plain text fields and a popup, while
 * TouchField puts one field into an overlay with handles and a recording magnifier. Input goes in
 * through the view, and the results are read from the controller, the input method queries, the
 * rendered image and the callbacks the two structs record. Each struct hands the field raw
 * pointers to its own members, so neither may be moved once built. The system clipboard is shared
 * by the whole process, so tests whose result depends on its earlier content set it first.
 */
#include "toolkit/widgets/editable_text.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/tap_region.h"

#include "tests/support/toolkit/input_scene.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using std::chrono::milliseconds;
using testing::filled;
using testing::layers;
using testing::placed;

const QRectF kField(20, 20, 300, 30);
const QRectF kSecondField(20, 80, 300, 30);
const QRectF kPopup(20, 200, 120, 60);

// One or two fields at fixed places, with everything the tests look at kept here.
struct Fields {
    // The field is given plain pointers to these members and callbacks holding this, so they must
    // outlive the view.
    TextEditingController first;
    TextEditingController second;
    FocusNode firstNode{"first"};
    // An empty entry means the menu was closed, and a filled one that it was opened or rebuilt.
    std::vector<std::optional<ContextMenuRequest>> menus;
    int outsideTaps = 0;
    // Last, so that the tree goes first and may still close its menu.
    std::unique_ptr<HeadlessView> view;

    // The hook runs after the defaults are set and before the field is built, so a test can
    // override any of them, including the controller.
    explicit Fields(const std::function<void(EditableTextOptions&)>& configure = {})
    {
        EditableTextOptions options;
        options.controller = &first;
        options.focusNode = &firstNode;
        options.contextMenuBuilder = [this](const std::optional<ContextMenuRequest>& request) {
            menus.push_back(request);
        };
        options.onTapOutside = [this] { ++outsideTaps; };
        if (configure)
            configure(options);
        EditableTextOptions other;
        other.controller = &second;
        // The popup is no text field but shares the tap group of the fields, so a press on it does
        // not count as outside.
        view = testing::viewOf(layers({
            placed(kField, std::make_shared<EditableText>(options)),
            placed(kSecondField, std::make_shared<EditableText>(other)),
            placed(kPopup, std::make_shared<TapRegion>(kEditableTextTapGroup, nullptr, filled())),
        }));
    }

    void focus()
    {
        view->tap(kField.center());
        // The blink test relies on this wait: it places the caret late in the lit half of its
        // first flash.
        view->advance(milliseconds(400));
    }
    void type(const QString& text)
    {
        // The characters travel as the text of the key event under an unknown key code, so no
        // shortcut can match them. A single frame at the end covers the whole string.
        for (const QChar c : text)
            view->pressKey(Qt::Key_unknown, {}, QString(c));
        view->pump();
    }
    void ctrl(int key, Qt::KeyboardModifiers extra = {})
    {
        view->pressKey(key, Qt::ControlModifier | extra);
        view->pump();
    }
};

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

TEST(EditableText, TypesSelectsCopiesCutsAndPastes)
{
    Fields fields;
    fields.focus();
    fields.type("abc");
    EXPECT_EQ(fields.first.text(), "abc");
    // The selection survives the copy, so the cut that follows takes the whole text without
    // selecting again.
    fields.ctrl(Qt::Key_A);
    fields.ctrl(Qt::Key_C);
    EXPECT_EQ(clipboardText(), "abc");
    fields.ctrl(Qt::Key_X);
    EXPECT_EQ(fields.first.text(), "");
    fields.ctrl(Qt::Key_V);
    fields.ctrl(Qt::Key_V);
    EXPECT_EQ(fields.first.text(), "abcabc");
    // Backspace leaves "abcab", two steps left with Shift select the last "ab", and typing
    // replaces them with Z.
    fields.view->pressKey(Qt::Key_Backspace);
    fields.view->pressKey(Qt::Key_Left, Qt::ShiftModifier);
    fields.view->pressKey(Qt::Key_Left, Qt::ShiftModifier);
    fields.type("Z");
    EXPECT_EQ(fields.first.text(), "abcZ");
    fields.view->pressKey(Qt::Key_Home);
    fields.view->pressKey(Qt::Key_Delete);
    EXPECT_EQ(fields.first.text(), "bcZ");
    fields.view->pressKey(Qt::Key_End);
    EXPECT_EQ(fields.first.selection(), TextSelection::collapsed(3));
}

TEST(EditableText, ComposesUnderlinedAndUndoesTheCommit)
{
    Fields fields;
    fields.focus();
    fields.type("abc");
    fields.view->inputMethod("ni");
    fields.view->pump();
    EXPECT_EQ(fields.first.text(), "abcni");
    // Text still being composed is already part of the controller's text; this range, offsets 3 to
    // 5, is what marks it as provisional.
    EXPECT_EQ(fields.first.value().composing, (TextRange{3, 5}));
    const TextSpan span = fields.first.buildTextSpan({});
    // Three parts, even though nothing follows the composed text; the middle one carries the
    // underline.
    ASSERT_EQ(span.children.size(), 3u);
    EXPECT_EQ(span.children[1].text, "ni");
    EXPECT_EQ(span.children[1].style.decoration, TextDecoration::Underline);

    // An empty preedit with a commit string ends the composition, replacing "ni" rather than
    // adding to it.
    fields.view->inputMethod({}, QString::fromUtf8("你"));
    EXPECT_EQ(fields.first.text(), QString::fromUtf8("abc你"));
    EXPECT_FALSE(fields.first.value().composing.isValid());
    fields.ctrl(Qt::Key_Z);
    // Undo goes straight back to the text before the composition. The intermediate "abcni" is no
    // step of its own, and the typed "abc" stays.
    EXPECT_EQ(fields.first.text(), "abc");
    fields.ctrl(Qt::Key_Y);
    EXPECT_EQ(fields.first.text(), QString::fromUtf8("abc你"));
    fields.ctrl(Qt::Key_Z);
    // Ctrl+Shift+Z redoes just as Ctrl+Y does.
    fields.ctrl(Qt::Key_Z, Qt::ShiftModifier);
    EXPECT_EQ(fields.first.text(), QString::fromUtf8("abc你"));
}

TEST(EditableText, ObscuredFieldShowsDotsAndCopiesNothing)
{
    Fields fields([](EditableTextOptions& options) { options.obscureText = true; });
    // A known content, so that a copy or cut that got through would show up. The cut must also
    // leave the text as it was.
    QGuiApplication::clipboard()->setText("before");
    fields.focus();
    fields.type("secret");
    fields.ctrl(Qt::Key_A);
    fields.ctrl(Qt::Key_C);
    fields.ctrl(Qt::Key_X);
    EXPECT_EQ(clipboardText(), "before");
    EXPECT_EQ(fields.first.text(), "secret");
    fields.view->pressKey(Qt::Key_Menu);
    ASSERT_FALSE(fields.menus.empty());
    ASSERT_TRUE(fields.menus.back().has_value());
    EXPECT_FALSE(fields.menus.back()->offers(ContextMenuAction::Copy));
    EXPECT_FALSE(fields.menus.back()->offers(ContextMenuAction::Cut));
}

TEST(EditableText, LengthLimitCountsCharactersAndAppliesToUserEditsOnly)
{
    Fields fields([](EditableTextOptions& options) { options.maxLength = 10; });
    fields.focus();
    // Three emoji joined into one visible character, though it takes 8 UTF-16 units. After nine
    // digits it is the tenth character and still fits, which a limit counting QString units would
    // refuse.
    const QString family = QString::fromUtf8("👨‍👩‍👧");
    fields.type("123456789");
    fields.view->inputMethod({}, family);
    EXPECT_EQ(fields.first.text(), "123456789" + family);
    fields.type("x");
    EXPECT_EQ(fields.first.text(), "123456789" + family);

    // Text set by the program may exceed the limit. Typing is then refused, but what is already
    // there is not trimmed.
    fields.first.setText("123456789012");
    EXPECT_EQ(fields.first.text(), "123456789012");
    fields.type("x");
    EXPECT_EQ(fields.first.text(), "123456789012");

    fields.first.clear();
    QGuiApplication::clipboard()->setText("abcdefghijklmnopqrst");
    fields.ctrl(Qt::Key_V);
    // A paste that is too long is cut to the room left, here 10 of 20 characters, instead of being
    // refused whole.
    EXPECT_EQ(fields.first.text(), "abcdefghij");
}

TEST(EditableText, ClicksSelectCaretWordAndLine)
{
    Fields fields;
    fields.first.setText("hello wide world");
    fields.view->pump();
    // A point inside "wide", offsets 6 to 10 of the text. The taps below hit the same spot 50 ms
    // apart, so they count as one series: the second selects the word and the third the whole
    // line, 0 to 16.
    const QPointF inWide = kField.topLeft() + QPointF(60, 15);
    fields.view->tap(inWide);
    fields.view->advance(milliseconds(50));
    fields.view->tap(inWide);
    EXPECT_EQ(fields.first.selection().range(), (TextRange{6, 10}));
    fields.view->advance(milliseconds(50));
    fields.view->tap(inWide);
    EXPECT_EQ(fields.first.selection().range(), (TextRange{0, 16}));

    // A pause this long ends the series, so the next tap is a first one again and only places the
    // caret.
    fields.view->advance(milliseconds(500));
    fields.view->tap(kField.topLeft() + QPointF(2, 15));
    EXPECT_EQ(fields.first.selection(), TextSelection::collapsed(0));
    fields.view->keyDown(Qt::Key_Shift, Qt::ShiftModifier);
    fields.view->advance(milliseconds(500));
    // With Shift held the tap keeps the caret at 0 as the anchor and extends to the point. The
    // exact end depends on the font, so only reaching the word is required.
    fields.view->tap(inWide);
    fields.view->keyUp(Qt::Key_Shift);
    EXPECT_EQ(fields.first.selection().start(), 0);
    EXPECT_GE(fields.first.selection().end(), 6);

    fields.view->advance(milliseconds(500));
    fields.view->pointerDown(kField.topLeft() + QPointF(2, 15));
    fields.view->pointerMove(kField.topLeft() + QPointF(30, 15));
    fields.view->pointerUp(kField.topLeft() + QPointF(30, 15));
    EXPECT_EQ(fields.first.selection().start(), 0);
    EXPECT_GT(fields.first.selection().end(), 2);
}

TEST(EditableText, CaretRectangleFollowsTheCaret)
{
    // Declared before the fields because the option keeps a pointer to it, which the view may
    // still use while it is torn down.
    ValueNotifier<QRectF> anchor{QRectF()};
    Fields fields([&anchor](EditableTextOptions& options) { options.caretRect = &anchor; });
    fields.focus();
    const QRectF empty = fields.view->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    EXPECT_NEAR(empty.left(), kField.left(), 1.0);
    fields.type("abc");
    const QRectF typed = fields.view->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    // Letter widths depend on the font, so this asks for a clear step to the right rather than an
    // exact place.
    EXPECT_GT(typed.left(), empty.left() + 10);
    EXPECT_GE(typed.top(), kField.top());
    EXPECT_EQ(fields.view->inputMethodQuery(Qt::ImCursorPosition).toInt(), 3);
    EXPECT_EQ(fields.view->inputMethodQuery(Qt::ImSurroundingText).toString(), "abc");
    // Popups anchored at the caret are told where it went.
    EXPECT_EQ(anchor.value(), typed);
}

TEST(EditableText, ContextMenuOffersWhatApplies)
{
    Fields fields;
    QGuiApplication::clipboard()->clear();
    fields.view->pointerDown(kField.center(), PointerDeviceKind::Mouse, 0, Qt::RightButton);
    fields.view->pointerUp(kField.center(), PointerDeviceKind::Mouse, 0, Qt::RightButton);
    // With an empty field and an empty clipboard no action applies, so the builder is not called
    // at all, not even with an empty request.
    EXPECT_TRUE(fields.menus.empty());

    QGuiApplication::clipboard()->setText("paste me");
    fields.view->pointerDown(kField.center(), PointerDeviceKind::Mouse, 0, Qt::RightButton);
    fields.view->pointerUp(kField.center(), PointerDeviceKind::Mouse, 0, Qt::RightButton);
    ASSERT_EQ(fields.menus.size(), 1u);
    ASSERT_TRUE(fields.menus.back().has_value());
    // With text on the clipboard, paste is the one thing an empty field can offer.
    ASSERT_EQ(fields.menus.back()->items.size(), 1u);
    EXPECT_TRUE(fields.menus.back()->offers(ContextMenuAction::Paste));
    EXPECT_EQ(fields.menus.back()->primaryAnchor, kField.center());

    // A change of selection rebuilds the menu; select all then leaves nothing more to select.
    fields.first.setText("some text");
    fields.first.setSelection({0, 4});
    // A lower bound, since how many rebuilds the two changes cause is left open.
    ASSERT_GE(fields.menus.size(), 2u);
    EXPECT_TRUE(fields.menus.back()->offers(ContextMenuAction::Copy));
    EXPECT_TRUE(fields.menus.back()->offers(ContextMenuAction::SelectAll));
    fields.ctrl(Qt::Key_A);
    EXPECT_FALSE(fields.menus.back()->offers(ContextMenuAction::SelectAll));
}

TEST(EditableText, PressesOutsideTheGroupAreTapsOutside)
{
    Fields fields;
    fields.focus();
    // The other field belongs to the same tap group by default, so moving between fields is no tap
    // outside, even though the first one is left.
    fields.view->tap(kSecondField.center());
    fields.view->tap(kPopup.center());
    EXPECT_EQ(fields.outsideTaps, 0);
    fields.view->tap(QPointF(380, 380));
    EXPECT_EQ(fields.outsideTaps, 1);
}

TEST(EditableText, BlinksOnlyWhileFocusedAndShown)
{
    Fields fields;
    fields.view->advance(milliseconds(100));
    // An idle view has no frame or timer waiting; a caret that blinked without focus would keep it
    // busy.
    EXPECT_TRUE(fields.view->isIdle());
    fields.focus();
    const auto caretShown = [&] {
        const QImage image = fields.view->render();
        // The place to sample comes from the field's own caret rectangle, so the check does not
        // depend on fonts. A blue value above 150 there is read as a lit caret.
        const QRectF caret = fields.view->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
        return image.pixelColor(caret.center().toPoint()).blue() > 150;
    };
    EXPECT_FALSE(fields.view->isIdle());
    // Focused 410 ms ago: the caret is on for the first half of each 1,000 ms flash.
    EXPECT_TRUE(caretShown());
    // Now at about 510 ms, just into the dark half; 500 ms later, at about 1,010 ms, the next
    // flash has begun.
    fields.view->advance(milliseconds(100));
    EXPECT_FALSE(caretShown());
    fields.view->advance(milliseconds(500));
    EXPECT_TRUE(caretShown());

    fields.firstNode.unfocus();
    fields.view->advance(milliseconds(100));
    EXPECT_TRUE(fields.view->isIdle());

    fields.focus();
    // The field keeps its focus here, so it is the hidden application alone that must stop the
    // blinking.
    fields.view->root().lifecycle().setValue(AppLifecycleState::Hidden);
    fields.view->advance(milliseconds(100));
    EXPECT_TRUE(fields.view->isIdle());
}

TEST(EditableText, MultiLineGrowsAndBreaksLinesOnEnter)
{
    Fields fields([](EditableTextOptions& options) {
        options.maxLines = 3;
        options.minLines = 1;
    });
    fields.focus();
    // Taken while the field is empty, as the base that the caret's move to the second line is
    // measured against.
    const double oneLine = fields.view->inputMethodQuery(Qt::ImCursorRectangle).toRectF().top();
    fields.type("one");
    fields.view->pressKey(Qt::Key_Return);
    fields.type("two");
    EXPECT_EQ(fields.first.text(), "one\ntwo");
    EXPECT_GT(fields.view->inputMethodQuery(Qt::ImCursorRectangle).toRectF().top(), oneLine + 10);
    fields.view->pressKey(Qt::Key_Up);
    // The first line ends at offset 3, before the line break, so any offset up to 3 means the
    // caret has moved up from "two".
    EXPECT_LE(fields.first.selection().extent, 3);
}

TEST(EditableText, EnterFollowsTheInputActionAndTheKeyboard)
{
    const struct {
        const char* name;
        std::optional<int> maxLines;
        Qt::InputMethodHints hints;
        // Left empty, the keyboard hints decide: a plain or multi-line keyboard breaks the line
        // and a URL keyboard submits. Once set, the action overrides the hints, except that a text
        // of one line submits even when a newline is asked for.
        std::optional<TextInputAction> action;
        bool breaksLine;
    } cases[] = {
        {"multi-line keyboard of a growing text", std::nullopt, Qt::ImhNone, {}, true},
        {"a URL keyboard on a growing text", std::nullopt, Qt::ImhUrlCharactersOnly, {}, false},
        {"multi-line asked for outright", 3, Qt::ImhUrlCharactersOnly | Qt::ImhMultiLine, {}, true},
        {"submit asked for", 3, Qt::ImhNone, TextInputAction::Submit, false},
        {"newline asked for on a URL keyboard", 3, Qt::ImhUrlCharactersOnly,
         TextInputAction::Newline, true},
        {"a one-line text cannot break", 1, Qt::ImhNone, TextInputAction::Newline, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QString> submitted;
        // The inner callback keeps a reference to the list, which is therefore declared before the
        // fields and outlives them.
        Fields fields([&](EditableTextOptions& options) {
            options.maxLines = c.maxLines;
            options.inputHints = c.hints;
            options.inputAction = c.action;
            options.onSubmitted = [&](const QString& text) { submitted.push_back(text); };
        });
        fields.focus();
        // The trailing space shows that the text is submitted as it stands, without trimming.
        fields.type("one ");
        fields.view->pressKey(Qt::Key_Return);
        fields.view->pump();
        EXPECT_EQ(fields.first.text(), c.breaksLine ? "one \n" : "one ");
        // Enter does one thing or the other: a line break submits nothing, and a submit leaves the
        // text unbroken.
        EXPECT_EQ(submitted, c.breaksLine ? std::vector<QString>{} : std::vector<QString>{"one "});
    }
}

// Square handles hung centred under their line, in one colour per kind.
class SquareHandles final : public TextSelectionControls {
public:
    // Opaque single colours, so that a pixel of the rendered image can be compared exactly.
    static constexpr Color kLeft = Color(0xFFFF0000);
    static constexpr Color kRight = Color(0xFF0000FF);

    QSizeF handleSize(double) const override { return {20, 20}; }
    // The middle of the top edge is the point pinned to the bottom of the line. The handle thus
    // reaches 10 to either side and 20 down, and a point 10 below the line is its centre.
    QPointF handleAnchor(TextSelectionHandleType, double) const override { return {10, 0}; }
    ComponentPtr buildHandle(TextSelectionHandleType type, double) const override
    {
        // The caret's handle has no colour but keeps its 20 x 20 box, so it can still be tapped.
        return ConstrainedBox::sized(
            20, 20,
            type == TextSelectionHandleType::Collapsed
                ? nullptr
                : filled(type == TextSelectionHandleType::Left ? kLeft : kRight));
    }
};

struct RecordingMagnifier final : TextMagnifier {
    void show(BuildContext&, const TextMagnifierInfo& info) override
    {
        calls.push_back("show");
        // Copied, so that a test can look at the latest info after the call has returned; hide()
        // leaves it in place.
        last = info;
    }
    void update(const TextMagnifierInfo& info) override
    {
        calls.push_back("update");
        last = info;
    }
    void hide() override { calls.push_back("hide"); }

    std::vector<std::string> calls;
    TextMagnifierInfo last;
};

// A field in an overlay, with touch handles and a magnifier.
struct TouchField {
    TextEditingController controller{"hello wide world"};
    FocusNode node{"touch"};
    RecordingMagnifier magnifier;
    std::vector<ChangeCause> causes;
    std::vector<std::optional<ContextMenuRequest>> menus;
    int longPresses = 0;
    int handleTaps = 0;
    std::unique_ptr<HeadlessView> view;

    TouchField()
    {
        EditableTextOptions options;
        options.controller = &controller;
        options.focusNode = &node;
        options.selectionControls = std::make_shared<SquareHandles>();
        options.showSelectionHandles = true;
        options.magnifier = &magnifier;
        options.onLongPressStart = [this] { ++longPresses; };
        options.onSelectionHandleTapped = [this] { ++handleTaps; };
        options.onSelectionChanged = [this](TextSelection, ChangeCause cause) {
            causes.push_back(cause);
        };
        options.contextMenuBuilder = [this](const std::optional<ContextMenuRequest>& request) {
            menus.push_back(request);
        };
        // The options are captured by value because the entry calls this builder after the
        // constructor has returned. The copy still points at the members of this struct.
        auto entry = std::make_shared<OverlayEntry>([options](BuildContext&) {
            return layers({placed(kField, std::make_shared<EditableText>(options))});
        });
        view = testing::viewOf(std::make_shared<Overlay>(std::vector<OverlayEntryPtr>{entry}));
    }
};

TEST(EditableText, ATouchHeldStillSelectsTheWordAndShowsHandlesThatDragItsEnds)
{
    TouchField field;
    const QPointF inWide = kField.topLeft() + QPointF(60, 15);
    field.view->pointerDown(inWide, PointerDeviceKind::Touch);
    // Long enough, with the finger still, for the hold to count as a long press before the
    // release.
    field.view->advance(milliseconds(600));
    field.view->pointerUp(inWide, PointerDeviceKind::Touch);
    field.view->pump();
    EXPECT_EQ(field.controller.selection().range(), (TextRange{6, 10}));
    EXPECT_EQ(field.causes.back(), ChangeCause::LongPress);
    EXPECT_EQ(field.longPresses, 1);

    // Each end's handle hangs under the line at that end.
    field.view->pump();
    // Taken before the selection is changed below. Collapsing it to offset 10 and then to 6 is how
    // the x position of each end is measured, and doing so replaces the two handles.
    const QImage shown = field.view->render();
    field.controller.setSelection(TextSelection::collapsed(10));
    field.view->pump();
    const double endX = field.view->inputMethodQuery(Qt::ImCursorRectangle).toRectF().left();
    field.controller.setSelection(TextSelection::collapsed(6));
    field.view->pump();
    const double startX = field.view->inputMethodQuery(Qt::ImCursorRectangle).toRectF().left();
    const double lineBottom =
        field.view->inputMethodQuery(Qt::ImCursorRectangle).toRectF().bottom();
    EXPECT_EQ(shown.pixel(QPoint(int(startX), int(lineBottom + 10))), SquareHandles::kLeft.argb());
    EXPECT_EQ(shown.pixel(QPoint(int(endX), int(lineBottom + 10))), SquareHandles::kRight.argb());

    // Dragging the right handle past "world" moves only the selection's end, with the magnifier.
    field.controller.setSelection(TextSelection(6, 10));
    field.view->pump();
    field.view->pump();
    const QPointF grab(endX, lineBottom + 10);
    field.view->pointerDown(grab, PointerDeviceKind::Touch);
    // Moves in two steps, a short one to begin the drag and then one far past the end of the text.
    // The end stops at 16, the length of the text.
    field.view->pointerMove(grab + QPointF(20, 0), PointerDeviceKind::Touch);
    field.view->pointerMove(grab + QPointF(200, 0), PointerDeviceKind::Touch);
    EXPECT_EQ(field.controller.selection().start(), 6);
    EXPECT_EQ(field.controller.selection().end(), 16);
    EXPECT_EQ(field.causes.back(), ChangeCause::Drag);
    ASSERT_GE(field.magnifier.calls.size(), 2u);
    EXPECT_EQ(field.magnifier.calls.front(), "show");
    EXPECT_EQ(field.magnifier.last.globalGesturePosition, grab + QPointF(200, 0));
    EXPECT_EQ(field.magnifier.last.fieldBounds.topLeft(), kField.topLeft());
    field.view->pointerUp(grab + QPointF(200, 0), PointerDeviceKind::Touch);
    EXPECT_EQ(field.magnifier.calls.back(), "hide");
    // A press that turned into a drag must not be reported as a tap on the handle as well.
    EXPECT_EQ(field.handleTaps, 0);

    // The left handle never passes the right one.
    field.view->pump();
    field.view->pump();
    const QPointF left(startX, lineBottom + 10);
    field.view->pointerDown(left, PointerDeviceKind::Touch);
    field.view->pointerMove(left + QPointF(20, 0), PointerDeviceKind::Touch);
    // The target lies far beyond the other end, yet the start stops at 15, one character short of
    // the end at 16. The selection neither collapses nor turns round.
    field.view->pointerMove(left + QPointF(400, 0), PointerDeviceKind::Touch);
    field.view->pointerUp(left + QPointF(400, 0), PointerDeviceKind::Touch);
    EXPECT_EQ(field.controller.selection().range(), (TextRange{15, 16}));
}

TEST(EditableText, TappingTheCaretsHandleTogglesTheMenuAndAMovedTouchIsNoLongPress)
{
    TouchField field;
    const QPointF inWide = kField.topLeft() + QPointF(60, 15);
    field.view->pointerDown(inWide, PointerDeviceKind::Touch);
    // Moving 40 to the side before the time is up rules the long press out, even though the finger
    // then rests for 600 ms.
    field.view->pointerMove(inWide + QPointF(40, 0), PointerDeviceKind::Touch);
    field.view->advance(milliseconds(600));
    field.view->pointerUp(inWide + QPointF(40, 0), PointerDeviceKind::Touch);
    EXPECT_EQ(field.longPresses, 0);

    field.view->tap(inWide, PointerDeviceKind::Touch);
    field.view->pump();
    field.view->pump();
    ASSERT_TRUE(field.controller.selection().isCollapsed());
    const QRectF caret = field.view->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    // The centre of the caret's handle, 10 below the line; it is invisible, so its place is worked
    // out from the caret rectangle.
    const QPointF handle(caret.left(), caret.bottom() + 10);
    // Drops what the earlier touches may have recorded, so the entries below come from the handle.
    field.menus.clear();
    field.view->tap(handle, PointerDeviceKind::Touch);
    ASSERT_FALSE(field.menus.empty());
    EXPECT_TRUE(field.menus.back().has_value());
    EXPECT_EQ(field.handleTaps, 1);
    field.view->tap(handle, PointerDeviceKind::Touch);
    // The second tap closes the menu, which the builder hears of as an empty request, and the
    // caret stays a caret.
    EXPECT_FALSE(field.menus.back().has_value());
    EXPECT_TRUE(field.controller.selection().isCollapsed());
}

} // namespace
} // namespace toolkit
