#pragma once

#include "app/widgets/code_editor/undo_history.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace core {
class RopeBridge;
}

namespace widgets {

// What one applied edit did to the lines: from firstLine, linesBefore lines became linesNow.
struct LineSplice {
    std::int64_t firstLine = 0;
    std::int64_t linesBefore = 0;
    std::int64_t linesNow = 0;
    friend bool operator==(const LineSplice&, const LineSplice&) = default;
};

// One edit as the document applied it, with the version it produced.
struct AppliedEdit {
    TextEdit edit;
    LineSplice lines;
    std::uint64_t version = 0;
};

// The text of one open editor: a working buffer edited through records, and the buffer it was
// loaded from, kept to tell whether the text is still the loaded one. Every edit advances the
// version. Offsets count UTF-16 units, as the buffer's do. The text is never handed out whole:
// callers read lines and slices.
class CodeDocument final {
public:
    using EditListener = std::function<void(const AppliedEdit&)>;

    explicit CodeDocument(std::shared_ptr<const core::RopeBridge> loaded);
    ~CodeDocument();
    CodeDocument(const CodeDocument&) = delete;
    CodeDocument& operator=(const CodeDocument&) = delete;

    [[nodiscard]] const core::RopeBridge& buffer() const { return *m_buffer; }
    [[nodiscard]] std::shared_ptr<const core::RopeBridge> sharedBuffer() const { return m_buffer; }
    [[nodiscard]] std::uint64_t version() const { return m_version; }
    [[nodiscard]] std::uint64_t length() const;
    [[nodiscard]] std::uint64_t lineCount() const;

    // Whether the text differs from the loaded one; worked out once per version.
    [[nodiscard]] bool isModified() const;

    // Replaces `removedLength` units at `offset` with `inserted`, recorded for undo under the
    // kind; the selections are where the caret was and goes, restored by undo and redo.
    // Returns the applied edit, or none when it changes nothing. An offset or length past the
    // end fails with std::out_of_range.
    std::optional<AppliedEdit> replace(std::uint64_t offset, std::uint64_t removedLength,
                                       const core::RopeText& inserted, EditKind kind,
                                       EditSelection before, EditSelection after);
    // Steps back or forward one undo step; returns the selection it leaves, or none when there
    // is nothing to undo or redo.
    std::optional<EditSelection> undo();
    std::optional<EditSelection> redo();
    [[nodiscard]] const UndoHistory& history() const { return m_history; }
    // Typing after this starts a new undo step.
    void breakUndoStep() { m_history.breakMerging(); }

    // The lines that changed since a version, merged across edits; none when the version is
    // older than the changes kept.
    [[nodiscard]] std::optional<LineSplice> changeSince(std::uint64_t version) const;

    // Listeners are told after every applied edit, undo and redo included, in the order added.
    int addEditListener(EditListener listener);
    void removeEditListener(int id);

private:
    AppliedEdit apply(const TextEdit& edit);

    std::shared_ptr<const core::RopeBridge> m_loaded;
    std::shared_ptr<core::RopeBridge> m_buffer;
    std::uint64_t m_version = 0;
    UndoHistory m_history;
    // The last edits' line changes with the version each produced, oldest first.
    std::deque<std::pair<std::uint64_t, LineSplice>> m_recentLines;
    mutable std::optional<std::pair<std::uint64_t, bool>> m_modifiedAt;
    std::vector<std::pair<int, EditListener>> m_listeners;
    int m_nextListener = 1;
};

} // namespace widgets
