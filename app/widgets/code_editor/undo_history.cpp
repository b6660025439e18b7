/*
 * Keeps the steps in one list with a position in it: those before the position can be undone,
 * those from it on can be redone. record extends the last step or cuts the list at the position
 * and adds a new one, while stepBack and stepForward move the position and leave applying the
 * edits to the caller.
 */
#include "app/widgets/code_editor/undo_history.h"

namespace widgets {

bool UndoHistory::merges(const TextEdit& edit, EditKind kind) const
{
    if (!m_mergeOpen || m_position == 0 || m_position != m_steps.size() || kind == EditKind::Other)
        return false;
    const UndoStep& last = m_steps.back();
    if (last.kind != kind)
        return false;
    const TextEdit& previous = last.edits.back();
    // Typing must carry on exactly where the last insertion ended: after "ab" at 10, the next
    // letter joins only at 12.
    if (kind == EditKind::Typing)
        return edit.removed.isEmpty() && edit.offset == previous.offset + previous.inserted.size();
    // Backspace ends where the last deletion began; Delete starts where it began.
    return edit.inserted.isEmpty() && previous.inserted.isEmpty() &&
           (edit.offset + edit.removed.size() == previous.offset || edit.offset == previous.offset);
}

void UndoHistory::record(const TextEdit& edit, EditKind kind, EditSelection before,
                         EditSelection after)
{
    if (merges(edit, kind)) {
        UndoStep& last = m_steps.back();
        TextEdit& previous = last.edits.back();
        if (kind == EditKind::Typing) {
            previous.inserted.append(edit.inserted);
        } else if (edit.offset == previous.offset) {
            previous.removed.append(edit.removed);
        } else {
            // Backspace removes text in front of what is already gone: "c" at 7 and then "b" at 6
            // become "bc" at 6.
            previous.offset = edit.offset;
            previous.removed.prepend(edit.removed);
        }
        // The step's before selection stays, so undoing returns to where the first merged edit
        // began.
        last.after = after;
        return;
    }
    m_steps.resize(m_position);
    m_steps.push_back({{edit}, before, after, kind});
    m_position = m_steps.size();
    m_mergeOpen = kind != EditKind::Other;
}

std::optional<UndoStep> UndoHistory::stepBack()
{
    m_mergeOpen = false;
    if (!canUndo())
        return std::nullopt;
    return m_steps[--m_position];
}

std::optional<UndoStep> UndoHistory::stepForward()
{
    m_mergeOpen = false;
    if (!canRedo())
        return std::nullopt;
    return m_steps[m_position++];
}

} // namespace widgets
