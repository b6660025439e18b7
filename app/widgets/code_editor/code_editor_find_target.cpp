/*
 * Passes each find operation straight on to the controller, keeping no copy of the text, version
 * or selection that could go stale. Both ways of replacing text end in the controller's
 * replaceRange() as EditKind::Other.
 */
#include "app/widgets/code_editor/code_editor_find_target.h"

#include "app/core/native/rope_bridge.h"
#include "app/widgets/code_editor/code_editor_controller.h"

namespace widgets {

const core::RopeBridge& CodeEditorFindTarget::findDocument() const
{
    return m_controller.document().buffer();
}

std::uint64_t CodeEditorFindTarget::findVersion() const
{
    return m_controller.version();
}

std::uint64_t CodeEditorFindTarget::selectionStart() const
{
    return m_controller.selectionStart();
}

// Equal offsets leave a bare caret instead of a selection.
void CodeEditorFindTarget::selectMatch(std::uint64_t start, std::uint64_t end)
{
    m_controller.setSelection({start, end});
}

void CodeEditorFindTarget::showMatches(const std::vector<std::uint64_t>& ranges, int current)
{
    m_controller.setFindMatches(ranges, current);
}

void CodeEditorFindTarget::replaceRange(std::uint64_t start, std::uint64_t end, const QString& text)
{
    m_controller.replaceRange(start, end, text, EditKind::Other);
}

// Swaps the whole current text, from 0 to its length, in one edit rather than one per match.
void CodeEditorFindTarget::replaceWholeText(std::shared_ptr<core::RopeBridge> result)
{
    // The buffer's pieces are shared, not copied, into the edit.
    m_controller.replaceRange(0, m_controller.document().length(),
                              result->pieces(0, result->length()), EditKind::Other);
}

} // namespace widgets
