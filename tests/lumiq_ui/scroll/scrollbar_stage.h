/*
 * Gives scrollbar tests a themed view and the means to find the bars painted in it. A test builds
 * a BarStage, mounts content with show(), often made by scrolling(), and then reads the painters
 * that collectBars() gathers from the render tree. Those pointers belong to the tree, not to the
 * caller. The controller belongs to the test and has to outlive the stage.
 */
#pragma once

#include "lumiq_ui/scroll/scroll.h"
#include "lumiq_ui/scroll/scroll_behavior.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/rendering/render_custom_paint.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scrollbar_painter.h"
#include "toolkit/widgets/single_child_scroll_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumiq::testing {

// Every scrollbar painted in the tree below `node`.
inline void collectBars(toolkit::RenderObject& node,
                        std::vector<const toolkit::ScrollbarPainter*>& found)
{
    // A node is looked at before its children, so the bar of an outer view comes ahead of one
    // nested in it.
    if (auto* paint = dynamic_cast<toolkit::RenderCustomPaint*>(&node)) {
        if (auto* bar = dynamic_cast<const toolkit::ScrollbarPainter*>(paint->painter()))
            found.push_back(bar);
    }
    node.visitChildren([&found](toolkit::RenderObject& child) { collectBars(child, found); });
}

// The centre of the first bar's thumb, in the view.
[[nodiscard]] inline QPointF thumbCentreInView(toolkit::RenderObject& node)
{
    // The thumb's rectangle is in the painter's own coordinates, hence the mapping to the view.
    // The bar must have a thumb, since the rectangle is read unchecked.
    if (auto* paint = dynamic_cast<toolkit::RenderCustomPaint*>(&node)) {
        if (auto* bar = dynamic_cast<const toolkit::ScrollbarPainter*>(paint->painter()))
            return paint->transformTo(nullptr).map(bar->thumbRect()->center());
    }
    std::optional<QPointF> found;
    node.visitChildren([&found](toolkit::RenderObject& child) {
        // A null point means no bar in that subtree. The visit runs on through the remaining
        // children, so this test keeps the first hit.
        if (!found) {
            const QPointF at = thumbCentreInView(child);
            if (!at.isNull())
                found = at;
        }
    });
    return found.value_or(QPointF());
}

// A scroll view `length` long along `axis`, on `controller`.
[[nodiscard]] inline toolkit::ComponentPtr
scrolling(toolkit::ScrollController& controller, double length = 4000,
          toolkit::AxisDirection axis = toolkit::AxisDirection::Down)
{
    // Across the axis the content matches the 400 × 800 stage, so it scrolls one way. By default
    // that gives a range of 4,000 − 800 = 3,200.
    toolkit::ScrollableOptions options;
    options.controller = &controller;
    options.axisDirection = axis;
    const bool vertical = toolkit::axisOf(axis) == toolkit::Axis::Vertical;
    return std::make_shared<toolkit::SingleChildScrollView>(
        options,
        toolkit::ConstrainedBox::sized(vertical ? 400 : length, vertical ? length : 800, nullptr));
}

// A 400 × 800 view under a kit theme of a platform and a scroll behaviour.
struct BarStage {
    explicit BarStage(TargetPlatform platform = TargetPlatform::Windows,
                      std::shared_ptr<const toolkit::ScrollBehavior> behavior =
                          std::make_shared<BaseScrollBehavior>())
        : platform(platform), behavior(std::move(behavior))
    {}

    void show(toolkit::ComponentPtr content, toolkit::MediaFacts facts = {})
    {
        // The size is overwritten to match the view; callers set the other facts, such as padding.
        facts.size = QSizeF(400, 800);
        view.setMediaFacts(facts);
        view.setContent(std::make_shared<Theme>(
            kitTheme(Brightness::Light, platform),
            std::make_shared<toolkit::ScrollConfiguration>(behavior, std::move(content))));
        view.pump();
        view.pump();
    }

    [[nodiscard]] std::vector<const toolkit::ScrollbarPainter*> bars()
    {
        std::vector<const toolkit::ScrollbarPainter*> found;
        collectBars(view.root().renderView(), found);
        return found;
    }
    [[nodiscard]] const toolkit::ScrollbarPainter& bar()
    {
        // For trees with exactly one bar: a second one fails the test, though the first is still
        // returned.
        const auto found = bars();
        EXPECT_EQ(found.size(), 1u);
        return *found.front();
    }

    TargetPlatform platform;
    std::shared_ptr<const toolkit::ScrollBehavior> behavior;
    toolkit::HeadlessView view{QSizeF(400, 800)};
};

} // namespace lumiq::testing
