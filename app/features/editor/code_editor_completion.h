#pragma once

#include "app/features/editor/buffer_lines.h"
#include "app/features/editor/completion_request.h"
#include "app/widgets/code_editor/code_editor_hooks.h"
#include "reactive/lifetime_token.h"
#include "toolkit/painting/text_style.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace features::editor {

// The code editor's completion: on typing it asks the source with the buffer's lines, version,
// changes, caret and words, and shows the answer in `EditorCompletionPopup` under the caret
// (above it when there is no room below). Up and Down move the selection, Enter and Tab insert
// it (a snippet's "$0" places the caret), Escape closes.
class CodeEditorCompletion final : public widgets::CodeCompletionHook {
public:
    CodeEditorCompletion(CompletionSource source, toolkit::TextStyle popupStyle);
    ~CodeEditorCompletion() override;

    void typed(widgets::CodeEditorController& controller) override;
    bool handleKey(const toolkit::KeyEvent& event,
                   widgets::CodeEditorController& controller) override;
    void dismiss() override;
    [[nodiscard]] toolkit::ComponentPtr popup(QRectF caret, QSizeF area) override;

    [[nodiscard]] bool isShown() const { return m_completion.has_value(); }
    [[nodiscard]] const std::optional<Completion>& shown() const { return m_completion; }
    [[nodiscard]] int selectedIndex() const { return m_selected; }
    // The request the source was last asked with, while it was being asked; for tests.
    [[nodiscard]] CompletionRequest requestFor(const widgets::CodeEditorController& controller);

private:
    void insert(int index, widgets::CodeEditorController& controller);
    void refreshWords(const widgets::CodeEditorController& controller);

    CompletionSource m_source;
    toolkit::TextStyle m_style;
    BufferLines m_lines;
    std::optional<Completion> m_completion;
    int m_selected = 0;
    widgets::CodeEditorController* m_controller = nullptr;
    std::vector<std::string> m_words;
    std::uint64_t m_wordsVersion = ~std::uint64_t(0);
    bool m_collecting = false;
    // Last, so that words collected or a row chosen after the completion has gone are dropped.
    reactive::LifetimeToken m_lifetime;
};

} // namespace features::editor
