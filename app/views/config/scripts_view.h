#pragma once

#include "app/features/form/show_quick_edit.h"

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::config {

// The user's scripts: each a stored row and a JavaScript file named by its id. The page lists
// them (drag to reorder in sort mode), starts one from the template, imports one from a file
// or a URL, opens one in the code editor that `editor` builds, syncs or re-targets one that
// came from a URL, and deletes one with its file. A script the current profile runs applies
// the profile again once it is saved.
class ScriptsView final : public toolkit::StatefulComponent {
public:
    ScriptsView(reactive::Container& container, features::form::QuickEditorPage editor,
                toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_editor(std::move(editor))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const features::form::QuickEditorPage& editor() const { return m_editor; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // What a new script, and one whose file is missing, starts with.
    static constexpr const char* kTemplate = "const main = (config) => {\n  return config;\n}";

private:
    reactive::Container& m_container;
    features::form::QuickEditorPage m_editor;
};

} // namespace views::config
