/*
 * Drives a HostWidget through Qt and checks what it paints, how it takes input and what it shows
 * to assistive technology. Time is virtual: a test sets the content, sizes and shows the widget,
 * then advances the timer service by 16 ms so that the frame runs. Where pixels or paint events
 * matter it also lets Qt process its events, since painting is delivered through them. The main
 * function at the end creates the QApplication that has to exist before a widget is made.
 */
#include "toolkit/host/host_widget.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/offscreen_group.h"
#include "toolkit/widgets/editable_text.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/stack_components.h"

#include "reactive/timer_service.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

#include "tests/support/toolkit/counting_painter.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

TEST(HostWidget, RepaintsOnlyTheAreaThatChanged)
{
    // Declared before the host, and so destroyed after it, because the host is built on this
    // service.
    reactive::VirtualTimerService timers;
    // The painters' listenables outlive the host that paints them.
    ValueNotifier<Color> left(Color(0xFFFF0000));
    ValueNotifier<Color> right(Color(0xFF0000FF));
    int leftPaints = 0;
    int rightPaints = 0;
    HostWidget host(timers);
    const auto swatch = [](ValueNotifier<Color>& color, int& paints) {
        // Each swatch has a layer of its own, so a new colour on one side need not run the other
        // side's painter. Both are expanded, so each takes 100 of the row's 200.
        return Flexible::expanded(std::make_shared<RepaintBoundary>(std::make_shared<CustomPaint>(
            std::make_shared<testing::CountingPainter>(color, paints))));
    };
    FlexOptions stretch;
    // The painters are given no height of their own; stretching gives them the row's full 100,
    // which the region expected below relies on.
    stretch.crossAxisAlignment = CrossAxisAlignment::Stretch;
    host.setContent(Flex::row({swatch(left, leftPaints), swatch(right, rightPaints)}, stretch));
    host.resize(200, 100);
    host.show();
    timers.advance(std::chrono::milliseconds(16));
    QApplication::processEvents();
    // Showing a widget may bring more than one paint event, so only a minimum is asked here, while
    // each painter must have run exactly once.
    ASSERT_GE(host.paintEventCount(), 1);
    EXPECT_EQ(leftPaints, 1);
    EXPECT_EQ(rightPaints, 1);

    // Counted from here, so that the check for exactly one more event does not depend on how many
    // the showing took.
    const int paintEvents = host.paintEventCount();
    right.setValue(Color(0xFF00FF00));
    timers.advance(std::chrono::milliseconds(16));
    QApplication::processEvents();
    EXPECT_EQ(host.paintEventCount(), paintEvents + 1);
    // The left swatch covers x from 0 to 99 and the right one from 100 to 199, so only the right
    // half may be painted.
    EXPECT_EQ(host.lastPaintedRegion(), QRegion(100, 0, 100, 100));
    EXPECT_EQ(leftPaints, 1);
    EXPECT_EQ(rightPaints, 2);
    // Grabbing renders the widget again, so it has to come after the paint events and the region
    // are checked.
    EXPECT_EQ(host.grab().toImage().pixel(150, 50), 0xFF00FF00u);

    // Nothing dirty: no frame is pending and no timer runs.
    EXPECT_FALSE(host.scheduler().hasScheduledFrame());
    EXPECT_EQ(timers.pendingCount(), 0u);
}

// The window's ground is filled only where the page might let it show.
TEST(HostWidget, FillsItsGroundUnderAPageThatDoesNotCoverIt)
{
    const struct {
        const char* name;
        Color page;
    } cases[] = {{"an opaque page", Color(0xFF2060C0)}, {"a translucent page", Color(0x802060C0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reactive::VirtualTimerService timers;
        HostWidget host(timers);
        QPalette palette = host.palette();
        // A known ground colour, so that the blend under a translucent page can be worked out
        // below.
        palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xFF));
        host.setPalette(palette);
        host.setContent(DecoratedBox::colored(c.page));
        host.resize(60, 40);
        host.show();
        timers.advance(std::chrono::milliseconds(16));
        QApplication::processEvents();
        ASSERT_GE(host.paintEventCount(), 1);
        // One pixel of the ground with the page's colour drawn over it gives the expected result.
        // For the translucent page, alpha 128 over white turns red 32 into about 143, green 96
        // into about 175 and blue 192 into about 223; the opaque page gives its own colour.
        QImage expected(1, 1, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        {
            // The scope ends the painter before the image is read.
            QPainter painter(&expected);
            painter.fillRect(QRect(0, 0, 1, 1), c.page.toQColor());
        }
        const QRgb shown = host.grab().toImage().pixel(30, 20);
        EXPECT_NEAR(qRed(shown), qRed(expected.pixel(0, 0)), 1);
        EXPECT_NEAR(qGreen(shown), qGreen(expected.pixel(0, 0)), 1);
        EXPECT_NEAR(qBlue(shown), qBlue(expected.pixel(0, 0)), 1);
    }
}

// A translucent group of overlapping boxes is drawn apart into an image the painting thread keeps
// for the next frame; the frame that ends the motion lets it go.
TEST(HostWidget, LetsGoOfTheGroupsImagesOnceNoFrameFollows)
{
    reactive::VirtualTimerService timers;
    HostWidget host(timers);
    // The inner box covers part of the outer one. At half opacity it must still hide what is
    // behind it, which fading each box by itself would not give, so the two have to be blended as
    // one group.
    const auto overlapping = [] {
        return std::make_shared<Stack>(
            std::vector<ComponentPtr>{
                DecoratedBox::colored(Color(0xFF2060C0)),
                std::make_shared<Padding>(EdgeInsets::all(10),
                                          DecoratedBox::colored(Color(0xFFC06020)))},
            Alignment::topLeft, StackFit::Expand);
    };
    host.setContent(std::make_shared<Opacity>(0.5, overlapping()));
    host.resize(60, 40);
    host.show();
    timers.advance(std::chrono::milliseconds(16));
    QApplication::processEvents();
    ASSERT_GE(host.paintEventCount(), 1);

    // The same boxes without the opacity: the new frame has no translucent group to draw, and no
    // further frame follows it.
    host.setContent(overlapping());
    timers.advance(std::chrono::milliseconds(16));
    QApplication::processEvents();
    EXPECT_FALSE(host.scheduler().hasScheduledFrame());
    // The call must find no spare image left to release, as the frame before has to have let them
    // go already.
    EXPECT_FALSE(releaseSpareGroupImages());
}

// Keys and input-method events sent to the widget as Qt would send them edit the focused field
// as the headless view's synthetic input does, and the input method is told where the caret is.
TEST(HostWidget, EditsTheFocusedFieldThroughQtKeysAndInputMethodEvents)
{
    reactive::VirtualTimerService timers;
    // The options hold a pointer to the controller, so it is declared before the host and outlives
    // the field that edits it.
    TextEditingController controller;
    EditableTextOptions options;
    options.controller = &controller;
    options.autofocus = true;
    HostWidget host(timers);
    host.setContent(std::make_shared<Padding>(
        EdgeInsets::all(20), std::make_shared<Align>(ConstrainedBox::sized(
                                 200, 30, std::make_shared<EditableText>(options)))));
    host.resize(300, 100);
    host.show();
    // Two kinds of focus are needed: autofocus picks the field within the tree, and this call
    // gives the widget itself Qt's keyboard focus.
    host.setFocus();
    timers.advance(std::chrono::milliseconds(16));

    QTest::keyClicks(&host, "abc");
    // Text still being composed already shows in the controller's text, after the typed letters.
    QInputMethodEvent compose("ni", {});
    QApplication::sendEvent(&host, &compose);
    EXPECT_EQ(controller.text(), "abcni");
    // The commit replaces the composed letters instead of following them: "abcni" becomes "abc"
    // and the one character.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("你"));
    QApplication::sendEvent(&host, &commit);
    EXPECT_EQ(controller.text(), QString::fromUtf8("abc你"));
    // Undo takes back the commit as one step and lands on "abc", so the letters being composed
    // leave no step of their own.
    QTest::keyClick(&host, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(controller.text(), "abc");
    QTest::keyClick(&host, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(controller.text(), QString::fromUtf8("abc你"));

    // Another frame runs first, so that the caret is asked for after layout has taken in the
    // edits.
    timers.advance(std::chrono::milliseconds(16));
    const QRectF caret = host.inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    EXPECT_TRUE(host.testAttribute(Qt::WA_InputMethodEnabled));
    // The field is 200 wide in the middle of a window of 300, so it spans 50 to 250, and the text
    // before the caret puts it past the left edge. Vertically the bounds are those of the padded
    // area, 20 to 80.
    EXPECT_GT(caret.left(), 50.0);
    EXPECT_LT(caret.left(), 250.0);
    EXPECT_GE(caret.top(), 20.0);
    EXPECT_LE(caret.bottom(), 80.0);
}

// Qt finds the widget's interface through the installed factory; its children are the tree's
// nodes, placed on the screen where the widget shows them.
TEST(HostWidget, ShowsItsSemanticsToAssistiveTechnology)
{
    reactive::VirtualTimerService timers;
    int taps = 0;
    SemanticsData data;
    data.label = "Connect";
    data.isButton = true;
    data.onTap = [&taps] { ++taps; };
    HostWidget host(timers);
    host.setContent(std::make_shared<Padding>(
        EdgeInsets::all(20),
        std::make_shared<Align>(std::make_shared<Semantics>(data, ConstrainedBox::sized(80, 30)),
                                Alignment::topLeft)));
    host.resize(200, 100);
    host.show();
    timers.advance(std::chrono::milliseconds(16));

    QAccessibleInterface* widget = QAccessible::queryAccessibleInterface(&host);
    // Fatal on failure, because the lines below dereference the pointer.
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget, host.accessibility().rootInterface());
    ASSERT_EQ(widget->childCount(), 1);
    QAccessibleInterface* button = widget->child(0);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), "Connect");
    EXPECT_EQ(button->parent(), widget);
    EXPECT_EQ(widget->indexOfChild(button), 0);
    // Accessible rectangles are in screen coordinates, so the button's place in the widget, 20 in
    // from both edges by the padding, is mapped to the screen first.
    EXPECT_EQ(button->rect(), QRect(host.mapToGlobal(QPoint(20, 20)), QSize(80, 30)));
    // The way back: a point on the screen must lead to the same child that the index gave.
    EXPECT_EQ(widget->childAt(button->rect().center().x(), button->rect().center().y()), button);
    // The press has to reach onTap within the call, as no time is advanced before the count is
    // checked.
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace toolkit

int main(int argc, char** argv)
{
    // Set before the application is constructed, since Qt chooses its platform then. A value
    // already in the environment wins, so the tests can also be run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
