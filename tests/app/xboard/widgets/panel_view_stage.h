/*
 * Mounts a panel view in a headless view and lets a test look at what came out. A test calls show
 * first, then asks for components, render objects, texts or positions. Components are found from a
 * keyed element that show puts around the child, render objects from the root of the view.
 */
#pragma once

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"

#include <functional>
#include <optional>
#include <vector>

namespace xbpanel::testing {

// A panel view at the top left of a headless view, under a light kit theme, at a width and
// optionally a height.
class PanelViewStage {
public:
    PanelViewStage() : view({640, 640}) {}

    // Can be called repeatedly on one stage; each call hands new content to the same view. Without
    // a height only the width is fixed.
    void show(toolkit::ComponentPtr child, double width = 360,
              std::optional<double> height = std::nullopt)
    {
        // The key sits on the Align so that all can start its walk there, below the page and theme
        // wrappers. The Align also keeps a child smaller than the view at its own size.
        view.setContent(lumiq::testing::onPage(
            {0, 0},
            std::make_shared<toolkit::Align>(
                toolkit::ConstrainedBox::sized(width, height, std::move(child)),
                toolkit::Alignment::topLeft, std::nullopt, std::nullopt, m_key.key()),
            theme));
        // Builds and lays out before returning, so the queries below see the new content.
        view.pump();
    }

    // The components of type T, in tree order.
    template <typename T>
    [[nodiscard]] std::vector<const T*> all()
    {
        std::vector<const T*> found;
        // Needs an earlier show, since the key belongs to no element until then. The results point
        // into the live tree and are owned by it, so fetch them again after another show.
        visitElements(*dynamic_cast<toolkit::Element*>(m_key.currentContext()),
                      [&found](toolkit::Element& element) {
                          if (const auto* component = dynamic_cast<const T*>(&element.component()))
                              found.push_back(component);
                      });
        return found;
    }
    // The render objects of type T, in tree order.
    template <typename T>
    [[nodiscard]] std::vector<T*> renders()
    {
        std::vector<T*> found;
        // Starts at the view's root, so render objects of the wrappers around the child are found
        // too.
        visitRenders(view.root().renderView(), [&found](toolkit::RenderObject& object) {
            if (auto* typed = dynamic_cast<T*>(&object))
                found.push_back(typed);
        });
        return found;
    }
    [[nodiscard]] std::vector<QString> texts()
    {
        std::vector<QString> shown;
        for (const toolkit::RenderParagraph* paragraph : renders<toolkit::RenderParagraph>())
            shown.push_back(paragraph->text().toPlainText());
        return shown;
    }
    // The first paragraph whose whole plain text equals the given text, or null if there is none;
    // part of a text doesn't match.
    [[nodiscard]] toolkit::RenderParagraph* paragraph(const QString& text)
    {
        for (toolkit::RenderParagraph* paragraph : renders<toolkit::RenderParagraph>())
            if (paragraph->text().toPlainText() == text)
                return paragraph;
        return nullptr;
    }
    // Where a render object sits in the view.
    [[nodiscard]] QRectF rectOf(const toolkit::RenderBox& box)
    {
        // A null target maps to the root's coordinates. Under a rotation or skew the result is the
        // bounding rectangle.
        return box.transformTo(nullptr).mapRect(QRectF(QPointF(), box.size()));
    }

    // Read at each show, so a test can replace it beforehand.
    std::shared_ptr<const lumiq::ThemeData> theme = lumiq::testing::kitTheme();
    toolkit::HeadlessView view;

private:
    toolkit::GlobalKey m_key;

    // Visits a parent before its children, which gives the tree order that all promises.
    static void visitElements(toolkit::Element& element,
                              const std::function<void(toolkit::Element&)>& visit)
    {
        visit(element);
        element.visitChildren([&visit](toolkit::Element& child) { visitElements(child, visit); });
    }
    static void visitRenders(toolkit::RenderObject& at,
                             const std::function<void(toolkit::RenderObject&)>& visit)
    {
        visit(at);
        at.visitChildren([&visit](toolkit::RenderObject& child) { visitRenders(child, visit); });
    }
};

} // namespace xbpanel::testing
