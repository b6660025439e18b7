/*
 * Keeps the text of one editor and applies each change to it as a reversible splice. User edits
 * enter through replace, which checks and records them; undo and redo take recorded steps from the
 * history. All three end in apply, which alone changes the buffer, advances the version, keeps the
 * line change and tells the listeners. Versions therefore only grow, even when undo restores older
 * text.
 */
#include "app/widgets/code_editor/code_document.h"

#include "app/core/native/rope_bridge.h"

#include <algorithm>

namespace widgets {

namespace {

// Enough for any completion source to catch up after a burst of typing.
constexpr std::size_t kCodeDocumentKeptChanges = 512;

std::int64_t lineBreaksIn(const core::RopeText& text)
{
    return std::int64_t(text.count(u'\n'));
}

// The splice that `second`, made on the lines `first` left, and `first` make together.
LineSplice joined(const LineSplice& first, const LineSplice& second)
{
    // Both splices are measured on the lines between the two edits. For {2, 1, 3} followed by {4,
    // 2, 1}, low is 2 and high is max(5, 6) = 6, a span of 4; the result is {2, 4+1-3, 4+1-2} =
    // {2, 2, 3}.
    const std::int64_t low = std::min(first.firstLine, second.firstLine);
    const std::int64_t high =
        std::max(first.firstLine + first.linesNow, second.firstLine + second.linesBefore);
    return {low, high - low + first.linesBefore - first.linesNow,
            high - low + second.linesNow - second.linesBefore};
}

} // namespace

CodeDocument::CodeDocument(std::shared_ptr<const core::RopeBridge> loaded)
    : m_loaded(std::move(loaded)), m_buffer(m_loaded->copy())
{}

CodeDocument::~CodeDocument() = default;

std::uint64_t CodeDocument::length() const
{
    return m_buffer->length();
}

std::uint64_t CodeDocument::lineCount() const
{
    return m_buffer->lineCount();
}

bool CodeDocument::isModified() const
{
    if (m_modifiedAt && m_modifiedAt->first == m_version)
        return m_modifiedAt->second;
    // The cheap length test comes first, and the full comparison runs only for equal lengths. Text
    // undone to its loaded state counts as unmodified although its version is not 0.
    const bool modified = m_version != 0 && (m_buffer->length() != m_loaded->length() ||
                                             !m_buffer->equalsAfterSplice(*m_loaded, 0, 0, {}));
    m_modifiedAt = {m_version, modified};
    return modified;
}

AppliedEdit CodeDocument::apply(const TextEdit& edit)
{
    // The line is looked up before the buffer changes. An edit without breaks still touches one
    // line, hence the + 1.
    const LineSplice lines{std::int64_t(m_buffer->lineOfOffset(edit.offset)),
                           lineBreaksIn(edit.removed) + 1, lineBreaksIn(edit.inserted) + 1};
    if (!edit.removed.isEmpty())
        m_buffer->remove(edit.offset, edit.offset + edit.removed.size());
    if (!edit.inserted.isEmpty())
        m_buffer->insert(edit.offset, edit.inserted);
    ++m_version;
    m_recentLines.emplace_back(m_version, lines);
    if (m_recentLines.size() > kCodeDocumentKeptChanges)
        m_recentLines.pop_front();
    AppliedEdit applied{edit, lines, m_version};
    // A listener may remove itself, or another, while told.
    const auto listeners = m_listeners;
    // The copy means a listener removed during this round is still told of this edit.
    for (const auto& [id, listener] : listeners)
        listener(applied);
    return applied;
}

std::optional<AppliedEdit> CodeDocument::replace(std::uint64_t offset, std::uint64_t removedLength,
                                                 const core::RopeText& inserted, EditKind kind,
                                                 EditSelection before, EditSelection after)
{
    // Subtracting avoids the overflow that offset + removedLength could reach.
    if (offset > m_buffer->length() || removedLength > m_buffer->length() - offset)
        throw std::out_of_range("edit outside the document");
    if (removedLength == 0 && inserted.isEmpty())
        return std::nullopt;
    // The removed text must be read before the edit, since undo puts it back.
    TextEdit edit{offset, m_buffer->pieces(offset, offset + removedLength), inserted};
    if (edit.removed == edit.inserted)
        return std::nullopt;
    m_history.record(edit, kind, before, after);
    return apply(edit);
}

std::optional<EditSelection> CodeDocument::undo()
{
    const std::optional<UndoStep> step = m_history.stepBack();
    if (!step)
        return std::nullopt;
    // Later edits were made on the result of earlier ones, so they are reversed last to first.
    for (auto edit = step->edits.rbegin(); edit != step->edits.rend(); ++edit)
        apply(edit->inverse());
    return step->before;
}

std::optional<EditSelection> CodeDocument::redo()
{
    const std::optional<UndoStep> step = m_history.stepForward();
    if (!step)
        return std::nullopt;
    for (const TextEdit& edit : step->edits)
        apply(edit);
    return step->after;
}

std::optional<LineSplice> CodeDocument::changeSince(std::uint64_t version) const
{
    if (version > m_version)
        return std::nullopt;
    if (version == m_version)
        return LineSplice{};
    // With versions 5 to 8 kept, the oldest answerable version is 4: asking for 4 joins all four
    // changes, while asking for 3 gives none.
    const std::uint64_t oldestKnown =
        m_recentLines.empty() ? m_version : m_recentLines.front().first - 1;
    if (version < oldestKnown)
        return std::nullopt;
    std::optional<LineSplice> change;
    for (const auto& [produced, lines] : m_recentLines) {
        if (produced <= version)
            continue;
        change = change ? joined(*change, lines) : lines;
    }
    return change;
}

int CodeDocument::addEditListener(EditListener listener)
{
    const int id = m_nextListener++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void CodeDocument::removeEditListener(int id)
{
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

} // namespace widgets
