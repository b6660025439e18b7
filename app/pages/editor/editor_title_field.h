#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace toolkit {
class TextEditingController;
}

namespace editor_page {

// Titles are names: at most this many characters.
inline constexpr int kEditorTitleMaxLength = 64;

// The page's title as a borderless line in the bar's title style, editable only where the
// document's name is the user's to choose.
class EditorTitleField final : public toolkit::StatelessComponent {
public:
    // The controller outlives the field.
    EditorTitleField(toolkit::TextEditingController& controller, bool editable,
                     toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_controller(controller), m_editable(editable)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::TextEditingController& m_controller;
    bool m_editable;
};

} // namespace editor_page
