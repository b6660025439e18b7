#include "app/features/editor/buffer_lines.h"

#include "app/core/native/rope_bridge.h"

namespace editor {

void BufferLines::bind(const core::RopeBridge& buffer, std::uint64_t version)
{
    if (m_buffer != &buffer || m_version != version)
        m_encoded.clear();
    m_buffer = &buffer;
    m_version = version;
}

int BufferLines::lineCount() const
{
    return m_buffer ? int(m_buffer->lineCount()) : 0;
}

std::string_view BufferLines::line(int index) const
{
    if (!m_buffer || index < 0 || index >= lineCount())
        return {};
    auto found = m_encoded.find(index);
    if (found == m_encoded.end())
        found = m_encoded.emplace(index, m_buffer->line(std::uint64_t(index)).toStdString()).first;
    return found->second;
}

} // namespace editor
