#pragma once

#include "app/features/editor/completion_request.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace core {
class RopeBridge;
}

namespace editor {

// The lines of an editor's buffer as a completion source reads them, in UTF-8, each encoded on
// first use and kept for one version of the text. Completion reads only a few lines around the
// caret, so the whole text is never encoded at once.
class BufferLines final : public DocumentLines {
public:
    // Points at the buffer for the version; encoded lines of another version are dropped.
    void bind(const core::RopeBridge& buffer, std::uint64_t version);

    [[nodiscard]] int lineCount() const override;
    [[nodiscard]] std::string_view line(int index) const override;
    [[nodiscard]] std::size_t encodedCount() const { return m_encoded.size(); }

private:
    const core::RopeBridge* m_buffer = nullptr;
    std::uint64_t m_version = 0;
    // Node-based, so a view handed out stays valid while more lines are encoded.
    mutable std::unordered_map<int, std::string> m_encoded;
};

} // namespace editor
