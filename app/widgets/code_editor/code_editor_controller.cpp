/*
 * Keeps the selection, composing text and find matches beside the document, and notifies listeners
 * when they change. Selection edits go through replaceRange, which hands the document the
 * selections from before and after; undo and redo adopt whichever selection the document returns.
 */
#include "app/widgets/code_editor/code_editor_controller.h"

#include "app/core/native/rope_bridge.h"

#include <algorithm>

namespace widgets {

CodeEditorController::CodeEditorController(std::shared_ptr<const core::RopeBridge> loaded)
    : m_document(std::move(loaded))
{}

std::uint64_t CodeEditorController::selectionStart() const
{
    return std::min(m_selection.base, m_selection.extent);
}

std::uint64_t CodeEditorController::selectionEnd() const
{
    return std::max(m_selection.base, m_selection.extent);
}

void CodeEditorController::setSelection(EditSelection selection)
{
    const std::uint64_t length = m_document.length();
    // Each end is clamped alone, so at length 10 {25, 4} becomes {10, 4} and a backward selection
    // keeps its direction.
    selection = {std::min(selection.base, length), std::min(selection.extent, length)};
    if (selection == m_selection)
        return;
    m_selection = selection;
    m_document.breakUndoStep();
    notifyListeners();
}

QString CodeEditorController::selectedText() const
{
    return m_document.buffer().slice(selectionStart(), selectionEnd());
}

void CodeEditorController::replaceSelection(const core::RopeText& text, EditKind kind,
                                            std::optional<qsizetype> caretInText)
{
    replaceRange(selectionStart(), selectionEnd(), text, kind, caretInText);
}

// Needs start <= end, since the unsigned length would otherwise wrap.
void CodeEditorController::replaceRange(std::uint64_t start, std::uint64_t end,
                                        const core::RopeText& text, EditKind kind,
                                        std::optional<qsizetype> caretInText)
{
    // With start 10 and a text of size 3, no caretInText gives 13, 1 gives 11 and 9 is clamped to
    // 13.
    const std::uint64_t caret =
        start +
        std::uint64_t(std::clamp<qsizetype>(caretInText.value_or(text.size()), 0, text.size()));
    const EditSelection before = m_selection;
    m_selection = {caret, caret};
    if (!m_document.replace(start, end - start, text, kind, before, m_selection)) {
        // A refused edit restores the old selection and notifies nobody.
        m_selection = before;
        return;
    }
    notifyListeners();
}

void CodeEditorController::undo()
{
    if (const auto selection = m_document.undo()) {
        m_selection = *selection;
        notifyListeners();
    }
}

void CodeEditorController::redo()
{
    if (const auto selection = m_document.redo()) {
        m_selection = *selection;
        notifyListeners();
    }
}

// Composing text stays out of the document, so it adds no undo step.
void CodeEditorController::setComposing(const QString& text, qsizetype cursor)
{
    if (text == m_composing && cursor == m_composingCursor)
        return;
    m_composing = text;
    m_composingCursor = cursor;
    notifyListeners();
}

void CodeEditorController::setFindMatches(std::vector<std::uint64_t> ranges, int current)
{
    // Moving to another match within the same ranges still notifies.
    if (ranges == m_findMatches && current == m_currentFindMatch)
        return;
    m_findMatches = std::move(ranges);
    m_currentFindMatch = current;
    notifyListeners();
}

} // namespace widgets
