#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace core {
class RopeBridge;
}

namespace code_editor {

// What the find controller needs of the editor it searches: the document and its version, the
// selection, and two kinds of edit. Offsets here are UTF-16 units, as the document counts them.
// The editor tells the controller about every edit through FindController::documentEdited.
class FindTarget {
public:
    virtual ~FindTarget() = default;

    // The document as it is now; large searches copy it and work on the copy.
    [[nodiscard]] virtual const core::RopeBridge& findDocument() const = 0;
    // Advances with every edit of the document.
    [[nodiscard]] virtual std::uint64_t findVersion() const = 0;
    // Where the selection (or the caret) starts.
    [[nodiscard]] virtual std::uint64_t selectionStart() const = 0;

    // Selects [start, end) and scrolls it into view.
    virtual void selectMatch(std::uint64_t start, std::uint64_t end) = 0;
    // Highlights the matches, two offsets per match, the current one (an index into them, or -1)
    // drawn apart; an empty list clears the highlights.
    virtual void showMatches(const std::vector<std::uint64_t>& ranges, int current) = 0;

    // Replaces [start, end) with text as one undoable edit.
    virtual void replaceRange(std::uint64_t start, std::uint64_t end, const QString& text) = 0;
    // Takes result as the whole new text, as one undoable edit (a replace-all done on a copy).
    virtual void replaceWholeText(std::shared_ptr<core::RopeBridge> result) = 0;
};

} // namespace code_editor
