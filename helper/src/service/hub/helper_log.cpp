#include "helper/src/service/hub/helper_log.h"

namespace helper {

void HelperLog::push(std::string line)
{
    const std::lock_guard lock(m_mutex);
    while (m_lines.size() >= kCapacity)
        m_lines.pop_front();
    m_lines.push_back(std::move(line));
}

std::vector<std::string> HelperLog::snapshot() const
{
    const std::lock_guard lock(m_mutex);
    return {m_lines.begin(), m_lines.end()};
}

} // namespace helper
