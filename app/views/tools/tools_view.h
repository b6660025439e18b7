#pragma once

#include "app/ui/scroll_memory.h"

#include "toolkit/widgets/stateful_component.h"

#include <memory>

namespace reactive {
class Container;
}

namespace views::tools {

// The page of the tools section: the sections the current layout's navigation leaves out, the
// settings pages with the language choice, and the pages about the program. The pages of other
// sections it opens are the ones the program hands in (ui::sectionPagesProvider).
class ToolsView final : public toolkit::StatefulComponent {
public:
    ToolsView(reactive::Container& container, std::shared_ptr<ui::ScrollMemory> scrollMemory);

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const std::shared_ptr<ui::ScrollMemory>& scrollMemory() const
    {
        return m_scrollMemory;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::shared_ptr<ui::ScrollMemory> m_scrollMemory;
};

} // namespace views::tools
