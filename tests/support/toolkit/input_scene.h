#pragma once

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"

#include <QRectF>

#include <vector>

namespace toolkit::testing {

// A filled box placed at a rectangle of a stack: the target of synthetic input.
inline ComponentPtr placed(QRectF rect, ComponentPtr child)
{
    Positioned::Edges edges;
    edges.left = rect.left();
    edges.top = rect.top();
    edges.width = rect.width();
    edges.height = rect.height();
    return std::make_shared<Positioned>(edges, std::move(child));
}

inline ComponentPtr filled(Color color = Color(0xFF808080))
{
    return DecoratedBox::colored(color);
}

// Children stacked over the whole view, later ones on top.
inline ComponentPtr layers(std::vector<ComponentPtr> children)
{
    return std::make_shared<Stack>(std::move(children), Alignment::topLeft);
}

// A 400×400 view showing the content, with its first frame run.
inline std::unique_ptr<HeadlessView> viewOf(ComponentPtr content)
{
    auto view = std::make_unique<HeadlessView>(QSizeF(400, 400));
    view->setContent(std::move(content));
    view->pump();
    return view;
}

} // namespace toolkit::testing
