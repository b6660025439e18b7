#pragma once

#include "app/features/editor/completion_suggestion.h"
#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <optional>
#include <vector>

namespace features::editor {

// What the code editor hands its popup: the suggestions in order, the selected one, and what
// accepts the one at an index.
struct CompletionPopupDetails {
    std::vector<CompletionSuggestion> suggestions;
    std::optional<int> selectedIndex;
    std::function<void(int index)> onSelected;
};

// The list of suggestions under the code editor's caret. Each build measures the suggestions
// afresh and lays the popup out for the width it is given; moving the selection out of view
// scrolls it back in after the frame.
class EditorCompletionPopup final : public toolkit::StatefulComponent {
public:
    EditorCompletionPopup(CompletionPopupDetails details, toolkit::TextStyle textStyle,
                          toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_details(std::move(details)),
          m_textStyle(std::move(textStyle))
    {}

    [[nodiscard]] const CompletionPopupDetails& details() const { return m_details; }
    [[nodiscard]] const toolkit::TextStyle& textStyle() const { return m_textStyle; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    CompletionPopupDetails m_details;
    toolkit::TextStyle m_textStyle;
};

} // namespace features::editor
