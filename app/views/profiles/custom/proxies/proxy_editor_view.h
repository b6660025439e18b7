#pragma once

#include "app/features/form/show_quick_edit.h"

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::profiles {

// The editor of one custom proxy, on the first page of its nested form sheet, whose container
// holds the edited proxy in customProxyProvider: its issues, the basic settings and, for a
// stored proxy, its deletion. Every change replaces the edited proxy; Save checks it with the
// core and stores it, then closes the sheet.
class ProxyEditorView final : public toolkit::StatefulComponent {
public:
    // The sheet's container, which outlives the page. The list and map fields' quick edits open
    // `quickEditor`; without one they offer none.
    explicit ProxyEditorView(reactive::Container& scope,
                             features::form::QuickEditorPage quickEditor = {},
                             toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_scope(scope), m_quickEditor(std::move(quickEditor))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_scope; }
    [[nodiscard]] const features::form::QuickEditorPage& quickEditor() const
    {
        return m_quickEditor;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_scope;
    features::form::QuickEditorPage m_quickEditor;
};

} // namespace views::profiles
