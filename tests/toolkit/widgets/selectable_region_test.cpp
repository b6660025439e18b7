/*
 * Drives a column of three texts inside one selection region with simulated mouse and keyboard
 * input, and reads the outcome from the application clipboard and from the requests passed to the
 * context menu builder. The steps build on each other: the drag makes a partial selection, Ctrl+A
 * replaces it, and the right click then acts on the full one.
 */
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/selectable_region.h"
#include "toolkit/widgets/text_components.h"

#include "tests/support/toolkit/input_scene.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace toolkit {
namespace {

TEST(SelectableRegion, DragAcrossTextsCopiesTheSelectedPartsInReadingOrder)
{
    std::vector<std::optional<ContextMenuRequest>> menus;
    SelectableRegionOptions options;
    options.contextMenuBuilder = [&menus](const std::optional<ContextMenuRequest>& request) {
        menus.push_back(request);
    };
    FlexOptions column;
    column.crossAxisAlignment = CrossAxisAlignment::Start;
    auto view = testing::viewOf(std::make_shared<SelectableRegion>(
        options,
        Flex::column({std::make_shared<Text>("first text"), std::make_shared<Text>("second text"),
                      std::make_shared<Text>("third text")},
                     column)));
    // Lays out a prefix with no style of its own to turn a character position into an x
    // coordinate, so the drag points follow whatever font is in use.
    const auto width = [](const QString& text) {
        TextPainter painter(TextSpan{text, {}, {}});
        painter.layout();
        return painter.laidOut().lines().front().width;
    };
    TextPainter line(TextSpan{"X", {}, {}});
    line.layout();
    const double height = line.height();
    // Half a pixel past "first " puts the caret before "text"; the release likewise falls just
    // after "thi".
    view->pointerDown(QPointF(width("first ") + 0.5, height / 2));
    view->pointerMove(QPointF(20, height * 1.5));
    view->pointerMove(QPointF(width("thi") + 0.5, height * 2.5));
    view->pointerUp(QPointF(width("thi") + 0.5, height * 2.5));
    view->pressKey(Qt::Key_C, Qt::ControlModifier);
    const QStringList parts = QGuiApplication::clipboard()->text().split('\n');
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0], "text");
    EXPECT_EQ(parts[1], "second text");
    EXPECT_EQ(parts[2], "thi");

    view->pressKey(Qt::Key_A, Qt::ControlModifier);
    view->pressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "first text\nsecond text\nthird text");

    view->pointerDown(QPointF(20, 8), PointerDeviceKind::Mouse, 0, Qt::RightButton);
    view->pointerUp(QPointF(20, 8), PointerDeviceKind::Mouse, 0, Qt::RightButton);
    ASSERT_FALSE(menus.empty());
    ASSERT_TRUE(menus.back().has_value());
    EXPECT_TRUE(menus.back()->offers(ContextMenuAction::Copy));
    // Everything is already selected, so there is nothing left to select.
    EXPECT_FALSE(menus.back()->offers(ContextMenuAction::SelectAll));
}

} // namespace
} // namespace toolkit
