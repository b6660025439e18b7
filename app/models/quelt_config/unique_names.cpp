#include "app/models/quelt_config/unique_names.h"

#include <cstdio>

namespace models {
namespace {

std::string numbered(const std::string& base, int counter)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", counter);
    return base + "-" + digits;
}

} // namespace

std::string UniqueNames::take(const std::string& base)
{
    if (m_taken.insert(base).second)
        return base;
    int& cursor = m_cursors.try_emplace(base, 1).first->second;
    std::string candidate = numbered(base, cursor);
    while (m_taken.contains(candidate))
        candidate = numbered(base, ++cursor);
    m_taken.insert(candidate);
    ++cursor;
    return candidate;
}

} // namespace models
