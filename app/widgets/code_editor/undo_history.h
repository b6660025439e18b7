#pragma once

#include "app/core/native/rope_text.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace widgets {

// One change of the text: at offset, the removed text gave way to the inserted one. Both are
// held as the buffer's shared pieces, so that keeping a large removal for undo copies nothing.
struct TextEdit {
    std::uint64_t offset = 0;
    core::RopeText removed;
    core::RopeText inserted;
    friend bool operator==(const TextEdit&, const TextEdit&) = default;

    // The edit that takes this one back.
    [[nodiscard]] TextEdit inverse() const { return {offset, inserted, removed}; }
};

// How an edit came about, which decides whether it joins the undo step before it: typing that
// continues where the last typing ended, and deleting next to the last deletion, join; anything
// else stands alone (a paste of any size is one step).
enum class EditKind { Typing, Deleting, Other };

// A selection as undo restores it, in UTF-16 offsets.
struct EditSelection {
    std::uint64_t base = 0;
    std::uint64_t extent = 0;
    friend bool operator==(const EditSelection&, const EditSelection&) = default;
};

// What one undo takes back: its edits in the order they were applied.
struct UndoStep {
    std::vector<TextEdit> edits;
    EditSelection before;
    EditSelection after;
    EditKind kind = EditKind::Other;
};

// The undo and redo steps of one document. Recording a new edit drops what could be redone.
class UndoHistory final {
public:
    void record(const TextEdit& edit, EditKind kind, EditSelection before, EditSelection after);
    // Typing after this starts a new step.
    void breakMerging() { m_mergeOpen = false; }

    [[nodiscard]] bool canUndo() const { return m_position > 0; }
    [[nodiscard]] bool canRedo() const { return m_position < m_steps.size(); }
    // The step to take back (its edits to undo in reverse order), moving back over it.
    [[nodiscard]] std::optional<UndoStep> stepBack();
    // The step to apply again, moving forward over it.
    [[nodiscard]] std::optional<UndoStep> stepForward();
    [[nodiscard]] std::size_t undoCount() const { return m_position; }

private:
    [[nodiscard]] bool merges(const TextEdit& edit, EditKind kind) const;

    std::vector<UndoStep> m_steps;
    std::size_t m_position = 0;
    bool m_mergeOpen = false;
};

} // namespace widgets
