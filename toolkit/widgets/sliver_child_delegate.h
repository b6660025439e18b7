#pragma once

#include "toolkit/widgets/component.h"

#include <functional>
#include <optional>

namespace toolkit {

class BuildContext;

// Builds the children of a lazily built sliver by index. Without a count the list ends where
// the builder first returns null. `findChildIndex` tells where a keyed child went after the
// data changed, so that its element (and state) moves with it.
struct SliverChildBuilderDelegate {
    std::function<ComponentPtr(BuildContext&, int index)> builder;
    std::optional<int> childCount;
    std::function<std::optional<int>(const Key&)> findChildIndex;

    [[nodiscard]] ComponentPtr build(BuildContext& context, int index) const
    {
        if (index < 0 || (childCount && index >= *childCount))
            return nullptr;
        return builder(context, index);
    }
};

} // namespace toolkit
