#include "app/features/editor/buffer_lines.h"

#include "app/core/native/rope_bridge.h"
#include "app/widgets/code_editor/code_document.h"

#include <algorithm>

namespace editor {

void BufferLines::bind(const widgets::CodeDocument& document)
{
    const std::optional<widgets::LineSplice> change =
        m_document == &document ? document.changeSince(m_version) : std::nullopt;
    const auto lines = std::size_t(document.lineCount());
    if (!change) {
        m_encoded.assign(lines, std::nullopt);
    } else if (change->linesBefore != 0 || change->linesNow != 0) {
        const auto first = std::min(std::size_t(change->firstLine), m_encoded.size());
        const auto removed = std::min(std::size_t(change->linesBefore), m_encoded.size() - first);
        const auto at = m_encoded.begin() + std::ptrdiff_t(first);
        m_encoded.erase(at, at + std::ptrdiff_t(removed));
        m_encoded.insert(m_encoded.begin() + std::ptrdiff_t(first), std::size_t(change->linesNow),
                         std::nullopt);
        m_encoded.resize(lines);
    }
    m_document = &document;
    m_buffer = &document.buffer();
    m_version = document.version();
    m_encodedCount = std::size_t(
        std::count_if(m_encoded.begin(), m_encoded.end(), [](const auto& line) { return line; }));
}

int BufferLines::lineCount() const
{
    return int(m_encoded.size());
}

std::string_view BufferLines::line(int index) const
{
    if (!m_buffer || index < 0 || index >= lineCount())
        return {};
    std::optional<std::string>& slot = m_encoded[std::size_t(index)];
    if (!slot) {
        slot = m_buffer->line(std::uint64_t(index)).toStdString();
        ++m_encodedCount;
    }
    return *slot;
}

} // namespace editor
