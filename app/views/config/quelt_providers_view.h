#pragma once

#include "app/features/form/show_quick_edit.h"

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>
#include <optional>

namespace reactive {
class Container;
}

namespace views::config {

// The rule providers the user keeps, which profiles name in their rule-set rules: add one from
// scratch, from links or from a file, open its file in the editor or a read-only preview, sync
// a downloaded one, rename it or change its link, reorder the list, and delete one after a
// warning that names the profiles still using it. Every store operation runs under the rule
// providers' busy flag, which the frame shows. `editor` builds the editor and preview pages.
class QueltProvidersView final : public toolkit::StatefulComponent {
public:
    // illustrationSeed fixes the empty state's random look.
    QueltProvidersView(reactive::Container& container, features::form::QuickEditorPage editor,
                       std::optional<std::uint32_t> illustrationSeed = {}, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_editor(std::move(editor)),
          m_illustrationSeed(illustrationSeed)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const features::form::QuickEditorPage& editor() const { return m_editor; }
    [[nodiscard]] std::optional<std::uint32_t> illustrationSeed() const
    {
        return m_illustrationSeed;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    features::form::QuickEditorPage m_editor;
    std::optional<std::uint32_t> m_illustrationSeed;
};

} // namespace views::config
