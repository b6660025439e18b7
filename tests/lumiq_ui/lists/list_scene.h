/*
 * Helpers for tests of list rows: one stacks sample rows in position groups and can record their
 * taps, the other finds the render nodes of a given type once such a scene is laid out.
 */
#pragma once

#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/list_row_separator.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/text_components.h"

#include <functional>
#include <vector>

namespace lumiq::testing {

// Collects matches depth first, a parent ahead of its children, with the root included. The
// pointers belong to the tree and are valid only while it keeps those nodes.
template <typename T>
std::vector<T*> renderNodesOf(toolkit::RenderObject& root)
{
    std::vector<T*> found;
    std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& node) {
        if (auto* hit = dynamic_cast<T*>(&node))
            found.push_back(hit);
        node.visitChildren(visit);
    };
    visit(root);
    return found;
}

// Rows 300 wide and 56 high, stacked; each group of `sizes` gives its rows their positions,
// a size of 0 stands for one row without any.
inline toolkit::ComponentPtr groupedRows(const std::vector<int>& sizes,
                                         std::vector<int>* taps = nullptr)
{
    std::vector<toolkit::ComponentPtr> rows;
    int serial = 0;
    for (int size : sizes) {
        for (int i = 0; i < std::max(size, 1); ++i) {
            // Numbers run on across groups: sizes {2, 0, 1} give rows 0 and 1, then 2, then 3.
            const int row = serial++;
            DecorationListItemOptions options;
            // The tree keeps this pointer, so the vector must outlive it.
            if (taps)
                options.onTap = [taps, row] { taps->push_back(row); };
            toolkit::ComponentPtr item = std::make_shared<DecorationListItem>(
                std::make_shared<toolkit::Text>(QStringLiteral("Row %1").arg(row)), options);
            if (size > 0)
                item = std::make_shared<ItemPositionProvider>(itemPositionForIndex(i, size),
                                                              std::move(item));
            rows.push_back(toolkit::ConstrainedBox::sized(300, 56, std::move(item)));
        }
    }
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    return toolkit::Flex::column(std::move(rows), column);
}

} // namespace lumiq::testing
