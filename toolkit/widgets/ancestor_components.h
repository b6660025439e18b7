#pragma once

#include "toolkit/widgets/element.h"

#include <functional>

namespace toolkit {

// Visits the components of type T above a place in the tree, nearest first, until the visitor
// returns false. Unlike an inherited lookup it sees every one of them, not just the nearest.
template <typename T>
void visitAncestorComponents(BuildContext& context, const std::function<bool(const T&)>& visitor)
{
    for (Element* element = dynamic_cast<Element*>(&context); element;
         element = element->parent()) {
        if (const auto* component = dynamic_cast<const T*>(&element->component())) {
            if (!visitor(*component))
                return;
        }
    }
}

// The outermost component of type T above a place in the tree (a root navigator or overlay).
template <typename T>
[[nodiscard]] const T* outermostAncestorComponent(BuildContext& context)
{
    const T* outermost = nullptr;
    visitAncestorComponents<T>(context, [&](const T& component) {
        outermost = &component;
        return true;
    });
    return outermost;
}

} // namespace toolkit
