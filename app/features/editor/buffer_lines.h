#pragma once

#include "app/features/editor/completion_request.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core {
class RopeBridge;
}

namespace widgets {
class CodeDocument;
}

namespace features::editor {

// The lines of an editor's buffer as a completion source reads them, in UTF-8, each encoded on
// first use and kept across edits that leave it alone. Completion reads only a few lines around
// the caret, so the whole text is never encoded at once, and a source that walks far from the
// caret pays for it once rather than on every keystroke.
class BufferLines final : public DocumentLines {
public:
    // Points at the document's buffer as it is now; lines the edits since the last bind
    // touched are encoded again, the rest kept.
    void bind(const widgets::CodeDocument& document);

    [[nodiscard]] int lineCount() const override;
    [[nodiscard]] std::string_view line(int index) const override;
    [[nodiscard]] std::size_t encodedCount() const { return m_encodedCount; }

private:
    const widgets::CodeDocument* m_document = nullptr;
    const core::RopeBridge* m_buffer = nullptr;
    std::uint64_t m_version = 0;
    // One slot per line, sized at bind, so a view handed out stays valid while more lines are
    // encoded.
    mutable std::vector<std::optional<std::string>> m_encoded;
    mutable std::size_t m_encodedCount = 0;
};

} // namespace features::editor
