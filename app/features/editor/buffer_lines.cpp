#include "app/features/editor/buffer_lines.h"

#include "app/core/native/rope_bridge.h"
#include "app/widgets/code_editor/code_document.h"

#include <algorithm>

namespace features::editor {

void BufferLines::bind(const widgets::CodeDocument& document)
{
    const std::optional<widgets::LineSplice> change =
        m_document == &document ? document.changeSince(m_version) : std::nullopt;
    const auto lines = std::size_t(document.lineCount());
    // Counted as the slots go rather than over all of them: a bind comes with every keystroke.
    const auto encodedIn = [](auto from, auto to) {
        return std::size_t(
            std::count_if(from, to, [](const auto& line) { return line.has_value(); }));
    };
    if (!change) {
        m_encoded.assign(lines, std::nullopt);
        m_encodedCount = 0;
    } else if (change->linesBefore != 0 || change->linesNow != 0) {
        const auto first = std::min(std::size_t(change->firstLine), m_encoded.size());
        const auto removed = std::min(std::size_t(change->linesBefore), m_encoded.size() - first);
        const auto at = m_encoded.begin() + std::ptrdiff_t(first);
        m_encodedCount -= encodedIn(at, at + std::ptrdiff_t(removed));
        m_encoded.erase(at, at + std::ptrdiff_t(removed));
        m_encoded.insert(m_encoded.begin() + std::ptrdiff_t(first), std::size_t(change->linesNow),
                         std::nullopt);
        if (m_encoded.size() > lines)
            m_encodedCount -= encodedIn(m_encoded.begin() + std::ptrdiff_t(lines), m_encoded.end());
        m_encoded.resize(lines);
    }
    m_document = &document;
    m_buffer = &document.buffer();
    m_version = document.version();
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

} // namespace features::editor
