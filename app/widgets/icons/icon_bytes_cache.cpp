/*
 * Keeps a list in order of use and a hash of iterators into it, so lookup, reordering and eviction
 * need no search through the list. List, hash and running total must change together.
 */
#include "app/widgets/icons/icon_bytes_cache.h"

namespace widgets {
namespace {

std::size_t lengthOf(const IconBytes& bytes)
{
    return bytes ? std::size_t(bytes->size()) : 0;
}

} // namespace

std::optional<IconBytes> IconBytesCache::read(const QString& key)
{
    const auto found = m_index.constFind(key);
    if (found == m_index.constEnd())
        return std::nullopt;
    // Splicing moves the node without invalidating its iterator, so the index stays right.
    m_entries.splice(m_entries.end(), m_entries, *found);
    return (*found)->second;
}

void IconBytesCache::write(const QString& key, IconBytes bytes)
{
    // Removing first takes the old length off the total; an oversized replacement thus also drops
    // the old entry.
    remove(key);
    const std::size_t length = lengthOf(bytes);
    if (length > m_byteLimit)
        return;
    m_index.insert(key, m_entries.emplace(m_entries.end(), key, std::move(bytes)));
    m_total += length;
    // With a bound of 10, writing 5 bytes beside an older 6 makes 11 and evicts the 6. The new
    // entry is last and fits alone, so it survives.
    while (m_total > m_byteLimit) {
        m_total -= lengthOf(m_entries.front().second);
        m_index.remove(m_entries.front().first);
        m_entries.pop_front();
    }
}

void IconBytesCache::remove(const QString& key)
{
    const auto found = m_index.find(key);
    if (found == m_index.end())
        return;
    m_total -= lengthOf((*found)->second);
    m_entries.erase(*found);
    m_index.erase(found);
}

IconBytes keepUnchangedIcon(IconBytesCache& cache, const QString& address, IconBytes fresh)
{
    if (const std::optional<IconBytes> stored = cache.read(address);
        stored && *stored && fresh && **stored == *fresh)
        fresh = *stored;
    cache.write(address, fresh);
    return fresh;
}

} // namespace widgets
