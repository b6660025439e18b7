/*
 * Shows a FindPanel in a headless view and works it by key presses and taps, checking its counter,
 * its buttons and its layout. Keys go through the view to the panel, the panel calls the
 * controller, and the controller edits PanelTarget, which reports each edit back. Every test calls
 * show() first, as it creates the target and the controller and mounts the panel. Results are read
 * from the controller and the buffer, or from the element tree below the panel's global key, where
 * controls are found by their English labels.
 */
#include "app/widgets/code_editor/find_controller.h"
#include "app/widgets/code_editor/find_panel.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/ui/localizations_scope.h"

#include "lumiq_ui/controls/common_button.h"

#include "tests/support/app/shown_texts.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

#include <chrono>

namespace code_editor {
namespace {

using std::chrono::milliseconds;

// An editor stand-in that edits its buffer and tells the controller.
class PanelTarget final : public FindTarget {
public:
    explicit PanelTarget(const QString& text) : buffer(core::RopeBridge::fromText(text)) {}
    const core::RopeBridge& findDocument() const override { return *buffer; }
    std::uint64_t findVersion() const override { return version; }
    std::uint64_t selectionStart() const override { return selection; }
    void selectMatch(std::uint64_t start, std::uint64_t) override { selection = start; }
    void showMatches(const std::vector<std::uint64_t>&, int) override {}
    // The controller pointer is used without a check, so it has to be set before the first edit;
    // show() does this before it opens the controller.
    void replaceRange(std::uint64_t start, std::uint64_t end, const QString& text) override
    {
        const QString removed = buffer->slice(start, end);
        buffer->remove(start, end);
        buffer->insert(start, text);
        ++version;
        controller->documentEdited(start, removed, text);
    }
    void replaceWholeText(std::shared_ptr<core::RopeBridge> result) override
    {
        // Copied before the buffer is replaced, because the controller is told the whole old text
        // as removed and the whole new one as inserted at 0.
        const QString before = buffer->text();
        buffer = std::move(result);
        ++version;
        controller->documentEdited(0, before, buffer->text());
    }
    std::shared_ptr<core::RopeBridge> buffer;
    std::uint64_t version = 0;
    std::uint64_t selection = 0;
    FindController* controller = nullptr;
};

// Walks the tree depth first, each child before its own children. The starting element itself is
// not passed to visit.
void visitBelow(toolkit::Element& element, const std::function<void(toolkit::Element&)>& visit)
{
    element.visitChildren([&visit](toolkit::Element& child) {
        visit(child);
        visitBelow(child, visit);
    });
}

// Maps the box's rectangle out of its own coordinates, so that bounds of different controls can be
// compared. An element without a render box gives an empty rectangle.
QRectF boundsOf(toolkit::Element& element)
{
    auto* box = dynamic_cast<toolkit::RenderBox*>(element.findRenderObject());
    return box ? box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size())) : QRectF();
}

// A control of the panel: its label (tooltip or text), whether it is enabled and where it is.
struct PanelControl {
    QString label;
    bool enabled = false;
    QRectF bounds;
};

class FindPanelTest : public ::testing::Test {
protected:
    void show(const QString& text, bool readOnly = false, double width = 600,
              double textScale = 1.0)
    {
        // A panel shown before goes first: it listens to the controller it was given.
        view.setContent(toolkit::ConstrainedBox::sized(1, 1));
        // The pump applies the swap to the small box, so the old panel is gone before its
        // controller is replaced below. NarrowPanelsStackTheirRows relies on this, as it calls
        // show() several times.
        view.pump();
        target = std::make_unique<PanelTarget>(text);
        // The controller takes its timers from the view, which lets type() reach the delayed
        // search by pumping the page.
        controller = std::make_unique<FindController>(*target, view.timers());
        target->controller = controller.get();
        controller->open(false);
        toolkit::MediaFacts facts;
        facts.size = QSizeF(width, 400);
        facts.textScale = textScale;
        // Size and text scale are set before the panel is mounted, so its first layout already
        // uses them.
        view.setMediaFacts(facts);
        auto words = std::make_shared<const l10n::AppLocalizations>(
            std::make_shared<l10n::MessageRegistry>());
        view.setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            lumiq::testing::onPage(
                {0, 0}, toolkit::ConstrainedBox::sized(
                            width, std::nullopt,
                            std::make_shared<FindPanel>(*controller, readOnly, 0, panel.key())))));
        page.pumpAndSettle();
    }
    // Typing reruns the search once its delay has passed, a timer that asks for no frame.
    void type(const QString& text)
    {
        // Qt's key codes for ASCII letters equal their upper-case characters, so 'z' is sent as
        // Key_Z with "z" as its text. The keys go to whichever field has the focus.
        for (const QChar c : text)
            view.pressKey(c.toUpper().unicode(), {}, QString(c));
        page.pump(FindController::kRerunDelay);
        page.pumpAndSettle();
    }

    // Lists the panel's icon and label buttons in tree order, read afresh on each call. A button
    // counts as enabled when it has an onPressed handler. The list is empty while the panel is not
    // mounted.
    [[nodiscard]] std::vector<PanelControl> controls()
    {
        std::vector<PanelControl> found;
        auto* root = dynamic_cast<toolkit::Element*>(panel.currentContext());
        if (!root)
            return found;
        visitBelow(*root, [&found](toolkit::Element& child) {
            if (const auto* button = dynamic_cast<const lumiq::IconButton*>(&child.component()))
                found.push_back({button->options().tooltip.value_or(QString()),
                                 bool(button->options().onPressed), boundsOf(child)});
            if (const auto* button = dynamic_cast<const lumiq::LabelButton*>(&child.component())) {
                QString label;
                // A label button's text sits somewhere below it; if there were several texts, the
                // last one visited would win.
                visitBelow(child, [&label](toolkit::Element& inner) {
                    if (const auto* text = dynamic_cast<const toolkit::Text*>(&inner.component()))
                        label = text->span().toPlainText();
                });
                found.push_back({label, bool(button->options().onPressed), boundsOf(child)});
            }
        });
        return found;
    }
    // Returns the first control with this label. "Replace" names both the mode toggle and the
    // filled button, so a test that needs to tell them apart goes through controls() instead.
    [[nodiscard]] std::optional<PanelControl> control(const QString& label)
    {
        for (const PanelControl& c : controls())
            if (c.label == label)
                return c;
        return std::nullopt;
    }
    // The counter: the texts of the panel that read like one.
    [[nodiscard]] QStringList counters()
    {
        QStringList found;
        // A query containing a slash would be taken for a counter too, so the tests that count
        // avoid one.
        for (const test_support::ShownText& text : test_support::shownTexts(view))
            if (text.text == u"None" || text.text.contains(u'/'))
                found << text.text;
        return found;
    }

    // The target and controller outlive the view, whose panel listens to them.
    std::unique_ptr<PanelTarget> target;
    // Declared after the target, so it is destroyed before the target it refers to.
    std::unique_ptr<FindController> controller;
    toolkit::HeadlessView view{{800, 400}};
    test_support::PageTester page{view};
    toolkit::GlobalKey panel;
};

TEST_F(FindPanelTest, CounterFollowsTheQuery)
{
    show("a b a b a");
    // An empty query shows no counter at all, while a query without matches shows "None".
    EXPECT_TRUE(counters().isEmpty());
    for (const char* label : {"Previous match", "Next match"})
        EXPECT_FALSE(control(label)->enabled) << label;

    type("zz");
    EXPECT_EQ(counters(), QStringList({"None"}));
    controller->toggleReplaceMode();
    page.pumpAndSettle();
    for (const PanelControl& c : controls()) {
        // "Replace" is left out because its mode toggle stays enabled; the count below deals with
        // that label.
        if (c.label == u"Previous match" || c.label == u"Next match" || c.label == u"Replace all") {
            EXPECT_FALSE(c.enabled) << c.label.toStdString();
        }
    }
    // The filled Replace button, not the mode toggle of the same name, is disabled.
    int disabledReplace = 0;
    for (const PanelControl& c : controls())
        disabledReplace += c.label == u"Replace" && !c.enabled;
    EXPECT_EQ(disabledReplace, 1);

    // Two presses erase "zz", so the query typed next is just "(".
    view.pressKey(Qt::Key_Backspace);
    view.pressKey(Qt::Key_Backspace);
    type("(");
    controller->toggleRegex();
    page.pumpAndSettle();
    // With regex on, "(" is an unclosed group, and a pattern that does not compile reads the same
    // as one that finds nothing.
    EXPECT_EQ(counters(), QStringList({"None"}));
}

TEST_F(FindPanelTest, EnterAndShiftEnterWrapAroundTheMatches)
{
    show("a b a b a");

    type("a");
    // The counter starts at 1 where the controller's index starts at 0. Going back from 1/3 wraps
    // to 3/3, and going forward from there returns to 1/3.
    EXPECT_EQ(counters(), QStringList({"1/3"}));
    view.pressKey(Qt::Key_Return, Qt::ShiftModifier);
    page.pumpAndSettle();
    EXPECT_EQ(counters(), QStringList({"3/3"}));
    view.pressKey(Qt::Key_Return);
    page.pumpAndSettle();
    EXPECT_EQ(counters(), QStringList({"1/3"}));
    // The focus stayed in the query field: typing goes on into the query.
    type("x");
    EXPECT_EQ(controller->query(), QStringLiteral("ax"));
}

TEST_F(FindPanelTest, EnterInTheReplacementReplacesAndEscapeHides)
{
    show("a b a");
    type("a");
    // Ctrl+H switches to replace mode from the query field, which has the focus after typing.
    view.pressKey(Qt::Key_H, Qt::ControlModifier);
    page.pumpAndSettle();
    ASSERT_TRUE(controller->replaceMode());
    // The replacement field's hint is the leftmost "Replace"; the filled button comes after.
    std::optional<test_support::ShownText> hint;
    for (const test_support::ShownText& text : test_support::shownTexts(view))
        if (text.text == u"Replace" && (!hint || text.bounds.left() < hint->bounds.left()))
            hint = text;
    ASSERT_TRUE(hint);
    // Tapping the hint focuses the replacement field beneath it, so the following keys no longer
    // reach the query.
    view.tap(hint->bounds.center());
    page.pumpAndSettle();
    type("c");
    view.pressKey(Qt::Key_Return);
    page.pumpAndSettle();
    // Enter replaces the current match alone; the second "a" stays.
    EXPECT_EQ(target->buffer->text(), QStringLiteral("c b a"));
    // The focus stayed in the replacement field.
    type("d");
    EXPECT_EQ(controller->replacement(), QStringLiteral("cd"));
    EXPECT_EQ(controller->query(), QStringLiteral("a"));

    // Pressed in the replacement field, Escape still hides the whole panel and ends replace mode
    // with it.
    view.pressKey(Qt::Key_Escape);
    page.pumpAndSettle();
    EXPECT_FALSE(controller->visible());
    EXPECT_FALSE(controller->replaceMode());
}

TEST_F(FindPanelTest, ReadOnlyEditorsOnlyFind)
{
    show("a b", /*readOnly=*/true);
    int replaceControls = 0;
    for (const PanelControl& c : controls())
        replaceControls += c.label.startsWith(u"Replace");
    // The prefix covers "Replace all" as well as both controls named "Replace".
    EXPECT_EQ(replaceControls, 0);

    // The shortcut must neither open the replace row nor close the panel.
    view.pressKey(Qt::Key_H, Qt::ControlModifier);
    page.pumpAndSettle();
    EXPECT_TRUE(controller->visible());
    EXPECT_FALSE(controller->replaceMode());
    for (const PanelControl& c : controls())
        EXPECT_FALSE(c.label.startsWith(u"Replace")) << c.label.toStdString();
}

TEST_F(FindPanelTest, NarrowPanelsStackTheirRows)
{
    struct LayoutCase {
        double width;
        double textScale;
        bool stacked;
    };
    // The 600 that holds one row at scale 1.0 stacks at 1.5, so the layout depends on the text
    // scale as well as on the width.
    for (const LayoutCase& c :
         {LayoutCase{600, 1.0, false}, LayoutCase{460, 1.0, true}, LayoutCase{600, 1.5, true}}) {
        show("a", false, c.width, c.textScale);
        const std::optional<PanelControl> close = control("Close");
        const std::optional<PanelControl> toggle = control("Match case");
        ASSERT_TRUE(close && toggle);
        // Stacked, the button row lies below the query field and its toggles.
        EXPECT_EQ(close->bounds.top() > toggle->bounds.bottom(), c.stacked)
            << c.width << " at " << c.textScale;
    }
}

} // namespace
} // namespace code_editor
