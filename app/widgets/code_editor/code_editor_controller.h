#pragma once

#include "app/widgets/code_editor/code_document.h"
#include "toolkit/foundation/listenable.h"

#include <QString>

#include <memory>
#include <vector>

namespace widgets {

// The editing side of one code editor: its document, the selection and the text an input
// method is composing, told to listeners on every change. Offsets are UTF-16 units.
class CodeEditorController final : public toolkit::ChangeNotifier {
public:
    explicit CodeEditorController(std::shared_ptr<const core::RopeBridge> loaded);

    [[nodiscard]] CodeDocument& document() { return m_document; }
    [[nodiscard]] const CodeDocument& document() const { return m_document; }
    [[nodiscard]] std::uint64_t version() const { return m_document.version(); }
    [[nodiscard]] bool isModified() const { return m_document.isModified(); }

    [[nodiscard]] EditSelection selection() const { return m_selection; }
    [[nodiscard]] std::uint64_t caret() const { return m_selection.extent; }
    [[nodiscard]] bool hasSelection() const { return m_selection.base != m_selection.extent; }
    [[nodiscard]] std::uint64_t selectionStart() const;
    [[nodiscard]] std::uint64_t selectionEnd() const;
    // Clamped to the text; a move ends the undo step being typed.
    void setSelection(EditSelection selection);
    [[nodiscard]] QString selectedText() const;

    // Replaces the selection and puts the caret after the text, or at caretInText within it.
    void replaceSelection(const core::RopeText& text, EditKind kind,
                          std::optional<qsizetype> caretInText = std::nullopt);
    // Replaces a range and moves the caret after the inserted text.
    void replaceRange(std::uint64_t start, std::uint64_t end, const core::RopeText& text,
                      EditKind kind, std::optional<qsizetype> caretInText = std::nullopt);
    void undo();
    void redo();

    // What an input method shows at the caret before committing it; not part of the text.
    [[nodiscard]] const QString& composing() const { return m_composing; }
    [[nodiscard]] qsizetype composingCursor() const { return m_composingCursor; }
    void setComposing(const QString& text, qsizetype cursor);

    // The find panel's matches, two offsets each, and the current one's index or -1; edits
    // leave them to the find controller, which searches again.
    [[nodiscard]] const std::vector<std::uint64_t>& findMatches() const { return m_findMatches; }
    [[nodiscard]] int currentFindMatch() const { return m_currentFindMatch; }
    void setFindMatches(std::vector<std::uint64_t> ranges, int current);

private:
    CodeDocument m_document;
    EditSelection m_selection;
    QString m_composing;
    qsizetype m_composingCursor = 0;
    std::vector<std::uint64_t> m_findMatches;
    int m_currentFindMatch = -1;
};

} // namespace widgets
