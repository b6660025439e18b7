/*
 * Shows component trees in a headless view and reads them back through Qt's accessibility
 * interfaces, as a screen reader would. The fixture swaps content in one view, so a test can hold
 * an interface across frames and see what it answers after a change. An update handler installed
 * for the length of each test collects the events in a shared list, which tests clear just before
 * the step they measure. Asking the view for its accessible root is what switches the semantics
 * tree on.
 */
#include "toolkit/host/accessibility_bridge.h"

#include "toolkit/widgets/editable_text.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/key.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/text_components.h"

#include "tests/support/toolkit/input_scene.h"
#include "tests/toolkit/widgets/route_fixtures.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using testing::filled;
using testing::layers;
using testing::placed;

// What the update handler saw: the event's type and the interface it named.
struct Sent {
    // Both members are copied out of the event during the handler's call, since the event belongs
    // to its sender.
    QAccessible::Event type;
    // Not owned, and possibly dangling once its node has gone: compare it with a known pointer,
    // don't call through it.
    QAccessibleInterface* target;
};

// The list is shared through a function because Qt takes a plain function pointer as its handler,
// which cannot capture a test's own list. It lives across tests, so the fixture empties it in
// SetUp.
std::vector<Sent>& sentEvents()
{
    static std::vector<Sent> sent;
    return sent;
}

void recordEvent(QAccessibleEvent* event)
{
    sentEvents().push_back({event->type(), event->accessibleInterface()});
}

// A field whose keyboard focus the tests watch.
struct Field {
    // The components built below hold plain pointers to these two members, so a Field must outlive
    // each tree that shows it.
    TextEditingController controller;
    FocusNode node{"field"};

    // Each call makes a new component on the same controller and focus node, so text, selection
    // and focus belong to the Field and not to the component.
    ComponentPtr component(bool obscured)
    {
        EditableTextOptions options;
        options.controller = &controller;
        options.focusNode = &node;
        options.obscureText = obscured;
        return std::make_shared<EditableText>(options);
    }
};

class AccessibilityBridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sentEvents().clear();
        // The handler is one setting for the whole process, so the earlier one is kept and put
        // back after the test.
        m_previousHandler = QAccessible::installUpdateHandler(&recordEvent);
    }
    // Runs before the fixture's members are destroyed, so events sent while the view is torn down
    // no longer reach the list.
    void TearDown() override { QAccessible::installUpdateHandler(m_previousHandler); }

    // The first call creates the view, and later calls replace its content and run a frame. Nodes
    // can therefore keep their interfaces from one call to the next; a test that wants a fresh
    // start resets the view first.
    void show(ComponentPtr content)
    {
        if (!view) {
            view = testing::viewOf(std::move(content));
            return;
        }
        view->setContent(std::move(content));
        view->pump();
    }
    // The n-th top-level node's interface.
    QAccessibleInterface* top(int index = 0) { return view->accessibleRoot()->child(index); }

    // Counts from the last clear of the list, not from the start of the test.
    static int count(QAccessible::Event type)
    {
        return int(std::count_if(sentEvents().begin(), sentEvents().end(),
                                 [type](const Sent& sent) { return sent.type == type; }));
    }

    // The interface the last event of that type named.
    static QAccessibleInterface* lastTarget(QAccessible::Event type)
    {
        // Searches from the back, so the newest event of the type is found first; null means that
        // none was sent.
        const auto found = std::find_if(sentEvents().rbegin(), sentEvents().rend(),
                                        [type](const Sent& sent) { return sent.type == type; });
        return found == sentEvents().rend() ? nullptr : found->target;
    }

    // Before the view, whose tree uses it until it goes.
    Field field;
    // Empty until the first show(). Members are destroyed in reverse order, so the view goes
    // before the field above it.
    std::unique_ptr<HeadlessView> view;

private:
    QAccessible::UpdateHandler m_previousHandler = nullptr;
};

// Takes the data by value, so changing a test's SemanticsData afterwards has no effect on the
// screen until it is shown again.
ComponentPtr annotated(SemanticsData data, QRectF where = QRectF(10, 10, 80, 30))
{
    return placed(where, std::make_shared<Semantics>(std::move(data), filled()));
}

TEST_F(AccessibilityBridgeTest, AButtonAnswersItsRoleNameStatesAndPressesOnlyWhileEnabled)
{
    int taps = 0;
    SemanticsData button;
    button.label = "Save";
    button.isButton = true;
    button.isEnabled = true;
    button.onTap = [&taps] { ++taps; };
    show(layers({annotated(button)}));

    QAccessibleInterface* save = top();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->role(), QAccessible::Button);
    EXPECT_EQ(save->text(QAccessible::Name), "Save");
    EXPECT_FALSE(save->state().disabled);
    EXPECT_FALSE(save->state().selected);
    // The node's rectangle is the one given to annotated(), with no offset added for the view.
    EXPECT_EQ(save->rect(), QRect(10, 10, 80, 30));
    ASSERT_NE(save->actionInterface(), nullptr);
    save->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(taps, 1);

    button.isEnabled = false;
    button.isSelected = true;
    show(layers({annotated(button)}));
    // The pointer comparison is what lets the lines below go on using save after the content was
    // replaced.
    ASSERT_EQ(top(), save) << "the node keeps its interface across frames";
    EXPECT_TRUE(save->state().disabled);
    EXPECT_TRUE(save->state().selected);
    EXPECT_TRUE(save->actionInterface()->actionNames().isEmpty());
    // The press is sent although it is no longer on offer. onTap is still set in the data, so the
    // count staying at 1 shows that the disabled state blocks the call itself as well as the
    // listing.
    save->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(taps, 1);
}

TEST_F(AccessibilityBridgeTest, ASliderAnswersItsValueAndStepsOnlyWhileEnabled)
{
    int increases = 0;
    int decreases = 0;
    SemanticsData slider;
    slider.isSlider = true;
    slider.isEnabled = true;
    // The semantics carry text, and the value interface has to answer numbers: "40%" is expected
    // as 40.0 on a range of 0 to 100, with a step of 1 that fits the neighbours "41%" and "39%".
    slider.value = "40%";
    slider.increasedValue = "41%";
    slider.decreasedValue = "39%";
    slider.onIncrease = [&increases] { ++increases; };
    slider.onDecrease = [&decreases] { ++decreases; };
    show(layers({annotated(slider)}));

    QAccessibleInterface* node = top();
    EXPECT_EQ(node->role(), QAccessible::Slider);
    EXPECT_EQ(node->text(QAccessible::Value), "40%");
    ASSERT_NE(node->valueInterface(), nullptr);
    EXPECT_EQ(node->valueInterface()->currentValue(), QVariant(40.0));
    EXPECT_EQ(node->valueInterface()->minimumValue(), QVariant(0.0));
    EXPECT_EQ(node->valueInterface()->maximumValue(), QVariant(100.0));
    EXPECT_EQ(node->valueInterface()->minimumStepSize(), QVariant(1.0));
    node->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(increases, 1);
    EXPECT_EQ(decreases, 0);
    // Setting a value becomes a step in its direction. 10 is below 40, so onDecrease runs, and it
    // runs once, not thirty times to cover the distance.
    node->valueInterface()->setCurrentValue(10.0);
    EXPECT_EQ(decreases, 1);

    slider.isEnabled = false;
    show(layers({annotated(slider)}));
    const QStringList actions = node->actionInterface()->actionNames();
    EXPECT_FALSE(actions.contains(QAccessibleActionInterface::increaseAction()));
    EXPECT_FALSE(actions.contains(QAccessibleActionInterface::decreaseAction()));
    // As with the button, the action is sent even though it is not listed, and the count must stay
    // at 1.
    node->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(increases, 1);
}

TEST_F(AccessibilityBridgeTest, RolesAndStatesFollowTheFacts)
{
    struct Case {
        const char* name;
        // Sets the facts on otherwise default data, so a row shows what those facts alone lead to.
        std::function<void(SemanticsData&)> set;
        QAccessible::Role role;
        // Rows whose check just returns true are about the role; the others also test the state
        // flags.
        std::function<bool(QAccessible::State)> holds;
    };
    const std::vector<Case> cases = {
        {"plain text", [](SemanticsData& d) { d.label = "Hello"; }, QAccessible::StaticText,
         [](QAccessible::State s) { return !s.focusable && !s.checkable; }},
        {"heading", [](SemanticsData& d) { d.isHeader = true; }, QAccessible::Heading,
         [](QAccessible::State) { return true; }},
        {"sorting column header",
         [](SemanticsData& d) {
             // Both facts claim a role, and the column header wins over the button.
             d.isColumnHeader = true;
             d.isButton = true;
         },
         QAccessible::ColumnHeader, [](QAccessible::State) { return true; }},
        {"image", [](SemanticsData& d) { d.isImage = true; }, QAccessible::Graphic,
         [](QAccessible::State) { return true; }},
        {"container", [](SemanticsData& d) { d.isContainer = true; }, QAccessible::Grouping,
         [](QAccessible::State) { return true; }},
        {"route",
         [](SemanticsData& d) {
             // Scoping a route turns what would be a Grouping into a Pane.
             d.isContainer = true;
             d.scopesRoute = true;
         },
         QAccessible::Pane, [](QAccessible::State) { return true; }},
        {"checked box", [](SemanticsData& d) { d.isChecked = true; }, QAccessible::CheckBox,
         [](QAccessible::State s) { return s.checkable && s.checked && !s.checkStateMixed; }},
        {"mixed box",
         [](SemanticsData& d) {
             // False is not the same as unset: the plain text row leaves isChecked alone and is
             // not checkable, while this one is checkable, unchecked and mixed.
             d.isChecked = false;
             d.isCheckStateMixed = true;
         },
         QAccessible::CheckBox,
         [](QAccessible::State s) { return s.checkable && !s.checked && s.checkStateMixed; }},
        {"switch off", [](SemanticsData& d) { d.isToggled = false; }, QAccessible::CheckBox,
         [](QAccessible::State s) { return s.checkable && !s.checked; }},
        {"checkable menu item",
         [](SemanticsData& d) {
             // The button keeps its role here, and the check shows up in the state flags alone.
             d.isButton = true;
             d.isChecked = true;
         },
         QAccessible::Button, [](QAccessible::State s) { return s.checkable && s.checked; }},
        {"expanded header",
         [](SemanticsData& d) {
             // Expansion gives no role of its own. With isButton the node is a Button, and in the
             // collapsed row, which lacks it, the node stays StaticText.
             d.isButton = true;
             d.isExpanded = true;
         },
         QAccessible::Button,
         [](QAccessible::State s) { return s.expandable && s.expanded && !s.collapsed; }},
        {"collapsed header", [](SemanticsData& d) { d.isExpanded = false; },
         QAccessible::StaticText, [](QAccessible::State s) { return s.expandable && s.collapsed; }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A new view for each row keeps the node and interface of the row before from carrying
        // over.
        view.reset();
        SemanticsData data;
        row.set(data);
        show(layers({annotated(data)}));
        ASSERT_NE(top(), nullptr);
        EXPECT_EQ(top()->role(), row.role);
        EXPECT_TRUE(row.holds(top()->state()));
    }
}

TEST_F(AccessibilityBridgeTest, TheDescriptionIsTheTooltipElseTheHint)
{
    SemanticsData data;
    data.label = "Delete";
    data.hint = "Removes the profile";
    show(layers({annotated(data)}));
    EXPECT_EQ(top()->text(QAccessible::Description), "Removes the profile");
    // The hint is still set, so this shows the tooltip taking precedence over it and not merely
    // filling a gap.
    data.tooltip = "Delete profile";
    show(layers({annotated(data)}));
    EXPECT_EQ(top()->text(QAccessible::Description), "Delete profile");
}

TEST_F(AccessibilityBridgeTest, AControlWithoutALabelIsNamedByItsTooltipOrTheTextItShows)
{
    const auto text = [](const char* shown) { return std::make_shared<Text>(QString(shown)); };
    // For the row with a labelled node inside: the node's label "Cut" stands in for its own text
    // "Scissors", and the sibling text "Paste" is left out of the name too.
    SemanticsData labelled;
    labelled.label = "Cut";
    struct Case {
        const char* name;
        std::function<void(SemanticsData&)> set;
        // Laid out in a row inside the annotated node. With no label or tooltip, a control joins
        // these texts with a space, so "Open" and "profile" give "Open profile".
        std::vector<ComponentPtr> shown;
        QString expectedName;
        // A tooltip that already serves as the name is not repeated here: "Copy" as a lone tooltip
        // gives an empty description, while next to a label the tooltip becomes the description.
        QString expectedDescription;
    };
    // The rows rank the sources of a name: a label wins over the tooltip and over the texts shown.
    // Only some roles take a name from their content, as the last row shows with plain text whose
    // words give none.
    const std::vector<Case> cases = {
        {"icon button",
         [](SemanticsData& d) { d.isButton = true, d.tooltip = "Copy"; },
         {},
         "Copy",
         ""},
        {"labelled icon button",
         [](SemanticsData& d) { d.isButton = true, d.label = "Copy", d.tooltip = "Copy all"; },
         {},
         "Copy",
         "Copy all"},
        {"button with words",
         [](SemanticsData& d) { d.isButton = true; },
         {text("Open"), text("profile")},
         "Open profile",
         ""},
        {"heading", [](SemanticsData& d) { d.isHeader = true; }, {text("Tools")}, "Tools", ""},
        {"column header",
         [](SemanticsData& d) { d.isColumnHeader = true; },
         {text("Host")},
         "Host",
         ""},
        {"switch",
         [](SemanticsData& d) { d.isToggled = false; },
         {text("System proxy")},
         "System proxy",
         ""},
        {"a label wins",
         [](SemanticsData& d) { d.isButton = true, d.label = "Save"; },
         {text("Save now")},
         "Save",
         ""},
        {"a labelled node inside merges into it with its label",
         [](SemanticsData& d) { d.isButton = true; },
         {std::make_shared<Semantics>(labelled, text("Scissors")), text("Paste")},
         "Cut",
         ""},
        {"excluded words name nothing",
         [](SemanticsData& d) { d.isButton = true; },
         {std::make_shared<ExcludeSemantics>(text("Hidden"))},
         "",
         ""},
        {"plain text is not named by what it holds",
         [](SemanticsData&) {},
         {text("Words")},
         "",
         ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        view.reset();
        SemanticsData data;
        row.set(data);
        show(layers({placed(QRectF(10, 10, 300, 30),
                            std::make_shared<Semantics>(data, Flex::row(row.shown)))}));
        ASSERT_NE(top(), nullptr);
        EXPECT_EQ(top()->text(QAccessible::Name), row.expectedName);
        EXPECT_EQ(top()->text(QAccessible::Description), row.expectedDescription);
    }
}

TEST_F(AccessibilityBridgeTest, ATextFieldAnswersItsTextCaretAndSelection)
{
    field.controller.setText("hello world");
    // Selects "hello": the end offset is exclusive, and the caret is expected there, at 5.
    field.controller.setSelection({0, 5});
    show(layers({placed(QRectF(10, 10, 200, 30), field.component(false))}));

    QAccessibleInterface* node = top();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::EditableText);
    EXPECT_TRUE(node->state().editable);
    EXPECT_FALSE(node->state().passwordEdit);
    EXPECT_EQ(node->text(QAccessible::Value), "hello world");
    QAccessibleTextInterface* text = node->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), "hello world");
    EXPECT_EQ(text->cursorPosition(), 5);
    ASSERT_EQ(text->selectionCount(), 1);
    // Starting from -1, which is no valid offset, makes the checks fail if selection() leaves the
    // outputs untouched.
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);

    sentEvents().clear();
    // Changes the controller directly, without new content, so the frame that follows has to pick
    // the change up by itself. A collapsed selection is a bare caret and counts as no selection.
    field.controller.setSelection(TextSelection::collapsed(3));
    view->pump();
    EXPECT_EQ(text->selectionCount(), 0);
    EXPECT_EQ(text->cursorPosition(), 3);
    // Exactly one event, although both the caret and the selection changed.
    EXPECT_EQ(count(QAccessible::TextCaretMoved), 1);
}

TEST_F(AccessibilityBridgeTest, AnObscuredFieldReportsAPasswordAndNeverItsText)
{
    field.controller.setText("secret");
    show(layers({placed(QRectF(10, 10, 200, 30), field.component(true))}));

    QAccessibleInterface* node = top();
    EXPECT_TRUE(node->state().passwordEdit);
    // "secret" has six characters, so six bullets are expected: the length shows, the text does
    // not.
    EXPECT_EQ(node->text(QAccessible::Value), QString(6, QChar(0x2022)));
    // An end offset of -1 asks for everything to the end. The text interface is another way to the
    // same content, so it has to mask it as well.
    EXPECT_EQ(node->textInterface()->text(0, -1), QString(6, QChar(0x2022)));
    for (QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        EXPECT_FALSE(node->text(kind).contains("secret"));
}

TEST_F(AccessibilityBridgeTest, AccessibilityFocusMovesTheKeyboardFocusAndLosingItUnfocuses)
{
    SemanticsData other;
    other.label = "Other";
    // The callback does nothing, because the test looks only at what the move does to the field.
    other.onDidGainAccessibilityFocus = [] {};
    show(layers({placed(QRectF(10, 10, 200, 30), field.component(false)),
                 annotated(other, QRectF(10, 60, 80, 30))}));
    ASSERT_FALSE(field.node.hasFocus());

    QAccessibleInterface* node = top(0);
    ASSERT_TRUE(node->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::setFocusAction()));
    node->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(field.node.hasFocus());

    // The second node has no focus node of its own. The field loses the keyboard focus because
    // accessibility focus left it, not because another node took it.
    top(1)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_FALSE(field.node.hasFocus());
}

TEST_F(AccessibilityBridgeTest, AnAnnotationAroundOneNodeAddsToItAndReplacesItsActions)
{
    int taps = 0;
    SemanticsData outer;
    outer.isEnabled = true;
    // None of these facts clashes with what the field says about itself, so the two can merge into
    // one node.
    outer.maxValueLength = 10;
    outer.onTap = [&taps] { ++taps; };
    show(layers({placed(QRectF(10, 10, 200, 30),
                        std::make_shared<Semantics>(outer, field.component(false)))}));

    ASSERT_EQ(view->accessibleRoot()->childCount(), 1);
    QAccessibleInterface* node = top();
    EXPECT_EQ(node->role(), QAccessible::EditableText);
    // No child is left: the field's role now belongs to the annotation's own node.
    EXPECT_EQ(node->childCount(), 0);
    // The merged node has one press action, the outer one. The focus check below shows that the
    // press did not also focus the field.
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(field.node.hasFocus());

    // Two labels cannot become one node.
    SemanticsData labelled;
    labelled.label = "Section";
    SemanticsData inner;
    inner.label = "Row";
    // Keeping them apart leaves both names within reach, the outer label on the parent and the
    // inner one on its child.
    show(layers({placed(QRectF(10, 10, 200, 30),
                        std::make_shared<Semantics>(labelled, annotated(inner)))}));
    ASSERT_EQ(view->accessibleRoot()->childCount(), 1);
    EXPECT_EQ(top()->text(QAccessible::Name), "Section");
    ASSERT_EQ(top()->childCount(), 1);
    EXPECT_EQ(top()->child(0)->text(QAccessible::Name), "Row");
}

TEST_F(AccessibilityBridgeTest, AnExcludedSubtreeHasNoInterfacesYetStillPaints)
{
    SemanticsData hidden;
    hidden.label = "Hidden";
    const Color red(0xFFFF0000);
    SemanticsData shown;
    shown.label = "Shown";
    // The same label is hidden in two ways, by an exclusion and by zero opacity, next to one node
    // that has to remain.
    show(layers({
        placed(QRectF(0, 0, 50, 50), std::make_shared<ExcludeSemantics>(std::make_shared<Semantics>(
                                         hidden, testing::filled(red)))),
        placed(QRectF(60, 0, 50, 50),
               std::make_shared<Opacity>(0.0, std::make_shared<Semantics>(hidden, filled()))),
        annotated(shown, QRectF(120, 0, 50, 50)),
    }));

    ASSERT_EQ(view->accessibleRoot()->childCount(), 1);
    EXPECT_EQ(top()->text(QAccessible::Name), "Shown");
    // (25, 25) is the middle of the first square. It is red, so leaving a subtree out of semantics
    // does not stop it from being drawn.
    EXPECT_EQ(view->render().pixel(25, 25), red.argb());
    // Only the node handed out by top() is counted; the root is not among them.
    EXPECT_EQ(view->accessibility().interfaceCount(), 1u);

    // A fade kept in semantics while transparent, and an exclusion switched off, come back.
    show(layers({
        placed(QRectF(0, 0, 50, 50),
               std::make_shared<ExcludeSemantics>(
                   std::make_shared<Semantics>(hidden, testing::filled(red)), Excluding::No)),
        placed(QRectF(60, 0, 50, 50),
               std::make_shared<Opacity>(0.0, SemanticsWhenTransparent::Kept,
                                         std::make_shared<Semantics>(hidden, filled()))),
        annotated(shown, QRectF(120, 0, 50, 50)),
    }));
    EXPECT_EQ(view->accessibleRoot()->childCount(), 3);
}

// Two buttons that each take the keyboard focus, in traversal order.
ComponentPtr focusableButtons(const QString& secondLabel)
{
    // The Focus sits inside the annotation, and its focused state shows up on the annotated node,
    // so each button is one top-level node.
    const auto button = [](const QString& label, QRectF where) {
        SemanticsData data;
        data.label = label;
        data.isButton = true;
        return placed(where, std::make_shared<Semantics>(
                                 data, std::make_shared<Focus>(FocusOptions{}, filled())));
    };
    return layers(
        {button("First", QRectF(10, 10, 80, 30)), button(secondLabel, QRectF(10, 60, 80, 30))});
}

TEST_F(AccessibilityBridgeTest, EventsFollowFocusMovesAndRealChangesOnly)
{
    show(focusableButtons("Second"));
    // Asking for the interfaces switches semantics on, and the list is cleared afterwards so that
    // events from that first step are not counted.
    QAccessibleInterface* first = top(0);
    QAccessibleInterface* second = top(1);
    sentEvents().clear();

    view->pressKey(Qt::Key_Tab);
    view->pump();
    ASSERT_EQ(count(QAccessible::Focus), 1);
    EXPECT_EQ(lastTarget(QAccessible::Focus), first);
    EXPECT_TRUE(first->state().focused);
    view->pressKey(Qt::Key_Tab);
    view->pump();
    ASSERT_EQ(count(QAccessible::Focus), 2);
    EXPECT_EQ(lastTarget(QAccessible::Focus), second);
    EXPECT_FALSE(first->state().focused);

    sentEvents().clear();
    // Builds all components anew with equal content. The bridge has to compare what they say,
    // since new objects alone are no reason for an event.
    show(focusableButtons("Second"));
    EXPECT_TRUE(sentEvents().empty());

    show(focusableButtons("Next"));
    // The size check covers all types of event, so the changed label must not bring a reorder or
    // focus event along.
    ASSERT_EQ(sentEvents().size(), 1u);
    EXPECT_EQ(sentEvents().front().type, QAccessible::NameChanged);
    EXPECT_EQ(sentEvents().front().target, second);
}

TEST_F(AccessibilityBridgeTest, OneReorderPerFrameAndRemovedNodesLoseTheirInterfaces)
{
    SemanticsData one;
    one.label = "One";
    SemanticsData two;
    two.label = "Two";
    show(layers({annotated(one), annotated(two, QRectF(10, 60, 80, 30))}));
    // Keeps the id instead of the pointer, as the interface should be gone by the time it is
    // looked up again.
    const QAccessible::Id removed = QAccessible::uniqueId(top(1));
    sentEvents().clear();

    // One node goes, two come: still one reorder.
    SemanticsData three;
    three.label = "Three";
    show(layers(
        {annotated(one), placed(QRectF(10, 100, 80, 60),
                                Flex::column({std::make_shared<Semantics>(three, filled()),
                                              std::make_shared<Semantics>(three, filled())}))}));
    EXPECT_EQ(count(QAccessible::ObjectReorder), 1);
    EXPECT_EQ(QAccessible::accessibleInterface(removed), nullptr);
    // "One" and the two nodes called "Three". The column that holds them adds no node of its own.
    EXPECT_EQ(view->accessibleRoot()->childCount(), 3);
}

// A group of labelled nodes, each keyed by its label so that a new order moves the nodes.
ComponentPtr groupOf(const std::vector<QString>& labels)
{
    std::vector<ComponentPtr> rows;
    for (const QString& label : labels) {
        SemanticsData data;
        data.label = label;
        // The key ties a node to its label and not to its position. Without it, a new order could
        // be taken for the same nodes with changed names, and the test would not see a move.
        rows.push_back(
            std::make_shared<Semantics>(data, filled(), Key::value(label.toStdString())));
    }
    SemanticsData group;
    group.label = "Group";
    // Being a container with a label, the group remains a node above its rows, which gives the
    // tests a parent to ask for children.
    group.isContainer = true;
    return placed(QRectF(0, 0, 100, 90),
                  std::make_shared<Semantics>(group, Flex::column(std::move(rows))));
}

// Puts "-" in place of a missing or invalid child, so a stale entry shows up at its index in the
// failed comparison and is not called.
std::vector<QString> childLabels(QAccessibleInterface& parent)
{
    std::vector<QString> labels;
    for (int index = 0; index < parent.childCount(); ++index) {
        QAccessibleInterface* child = parent.child(index);
        labels.push_back(child && child->isValid() ? child->text(QAccessible::Name) : "-");
    }
    return labels;
}

// A node answers its children again and again without asking the bridge; what it hands out
// must still follow the tree when the children move or come without any node going, and when
// Qt deletes one of their interfaces.
TEST_F(AccessibilityBridgeTest, ChildrenFollowMovesArrivalsAndDeletedInterfaces)
{
    show(groupOf({"A", "B", "C"}));
    // The same pointer is used to the end, so each later answer comes from an interface that has
    // already been asked for its children.
    QAccessibleInterface* group = top();
    ASSERT_EQ(childLabels(*group), (std::vector<QString>{"A", "B", "C"}));

    // The same three nodes in a new order: the count is unchanged, so an answer kept by count
    // alone would be wrong here.
    show(groupOf({"C", "A", "B"}));
    EXPECT_EQ(childLabels(*group), (std::vector<QString>{"C", "A", "B"}));
    show(groupOf({"D", "C", "A", "B"}));
    EXPECT_EQ(childLabels(*group), (std::vector<QString>{"D", "C", "A", "B"}));

    // Child 1 is "C". Only its interface is deleted while its node stays in the tree, so the next
    // request has to supply a working one at the same index.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(group->child(1)));
    EXPECT_EQ(childLabels(*group), (std::vector<QString>{"D", "C", "A", "B"}));
    EXPECT_EQ(group->indexOfChild(group->child(1)), 1);

    // Removes two nodes and reverses the order of the two that stay, in one frame.
    show(groupOf({"B", "D"}));
    EXPECT_EQ(childLabels(*group), (std::vector<QString>{"B", "D"}));
}

// Every name a screen reader can reach from the node, depth first.
void collectNames(QAccessibleInterface& node, std::vector<QString>& names)
{
    // Adds each child's name before going into that child. The starting node's own name is left
    // out, and names are appended to whatever the vector already holds.
    for (int index = 0; index < node.childCount(); ++index) {
        QAccessibleInterface* child = node.child(index);
        // Skipping a missing or invalid child also skips all that lies below it.
        if (!child || !child->isValid())
            continue;
        names.push_back(child->text(QAccessible::Name));
        collectNames(*child, names);
    }
}

TEST_F(AccessibilityBridgeTest, AScreenReaderReachesNoControlOfAPageUnderADialog)
{
    SemanticsData behind;
    behind.label = "Behind";
    behind.isButton = true;
    // The builder keeps its own copy of the data, because the route can call it again after this
    // statement.
    testing::NavigatorView nav(std::make_shared<PageRoute>(
        [behind](BuildContext&) { return std::make_shared<Semantics>(behind, filled()); }));
    // Starts from the root on each call, so it reflects the tree after the latest push or pop. A
    // nameless node would appear as an empty string, so the comparisons below also rule those out.
    const auto reachable = [&nav] {
        std::vector<QString> names;
        collectNames(*nav.view->accessibleRoot(), names);
        return names;
    };
    const std::vector<QString> page{"Behind"};
    ASSERT_EQ(reachable(), page);

    (void)nav.navigator().push(testing::popupOf(Dismissible::Yes));
    nav.settle();
    EXPECT_EQ(reachable(), std::vector<QString>{"Close"}) << "only the dialog's barrier is left";

    // The page was covered but not removed, so its button must come back once the dialog has gone.
    nav.navigator().pop();
    nav.settle();
    EXPECT_EQ(reachable(), page);
}

TEST_F(AccessibilityBridgeTest, NothingIsKeptOrTicksUntilAssistiveTechnologyAsks)
{
    // These first checks go through the view and not through top() or accessibleRoot(), since
    // either would switch on the very thing that has to be off.
    show(focusableButtons("Second"));
    EXPECT_EQ(view->root().semantics(), nullptr);
    EXPECT_EQ(view->accessibility().interfaceCount(), 0u);
    EXPECT_FALSE(view->accessibility().isActive());
    EXPECT_TRUE(view->isIdle());

    ASSERT_NE(view->accessibleRoot(), nullptr);
    // Asking for the root builds the semantics tree, but a node gets no interface until it is
    // asked for.
    EXPECT_EQ(view->accessibility().interfaceCount(), 0u);
    EXPECT_NE(view->root().semantics(), nullptr);
    EXPECT_TRUE(view->isIdle());
    EXPECT_EQ(view->accessibleRoot()->childCount(), 2);
    // Counting the children must not leave a frame scheduled either, so a reader that keeps asking
    // does not keep an unchanging view awake.
    EXPECT_TRUE(view->isIdle());
}

} // namespace
} // namespace toolkit
