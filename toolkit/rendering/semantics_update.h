#pragma once

#include <vector>

namespace toolkit {

// What one flush of the semantics tree changed, by node id. A node appears in each list at
// most once; removed nodes are already gone.
struct SemanticsUpdate {
    // Some node gained, lost or reordered children, or the top-level nodes changed.
    bool structureChanged = false;
    std::vector<int> removed;
    std::vector<int> labelChanged;
    std::vector<int> valueChanged;
    std::vector<int> selectionChanged;
    // Any other fact: role, states, hint, tooltip, which actions exist.
    std::vector<int> factsChanged;

    [[nodiscard]] bool isEmpty() const
    {
        return !structureChanged && removed.empty() && labelChanged.empty() &&
               valueChanged.empty() && selectionChanged.empty() && factsChanged.empty();
    }
};

} // namespace toolkit
