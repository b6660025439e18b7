#pragma once

#include "app/features/form/show_quick_edit.h"
#include "app/ui/scroll_memory.h"

#include "toolkit/widgets/stateful_component.h"

#include <memory>

namespace reactive {
class Container;
}

namespace views::tools {

// The page of the tools section: the sections the current layout's navigation leaves out, the
// settings pages with the language choice, and the pages about the program.
class ToolsView final : public toolkit::StatefulComponent {
public:
    // The settings pages' list and map editors open `quickEditor` for their quick edit.
    ToolsView(reactive::Container& container, std::shared_ptr<ui::ScrollMemory> scrollMemory,
              features::form::QuickEditorPage quickEditor = {});

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const std::shared_ptr<ui::ScrollMemory>& scrollMemory() const
    {
        return m_scrollMemory;
    }
    [[nodiscard]] const features::form::QuickEditorPage& quickEditor() const
    {
        return m_quickEditor;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::shared_ptr<ui::ScrollMemory> m_scrollMemory;
    features::form::QuickEditorPage m_quickEditor;
};

} // namespace views::tools
