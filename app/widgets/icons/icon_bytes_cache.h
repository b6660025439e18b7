#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <utility>

namespace widgets {

// An icon's bytes, shared so that views can tell an unchanged icon by its identity and skip the
// repaint; null stands for "known to have none" (a data URI that did not decode).
using IconBytes = std::shared_ptr<const QByteArray>;

// Icon bytes by text, bounded by their total length: a write past the bound evicts the least
// recently used entries, and an array larger than the bound is not kept at all.
class IconBytesCache final {
public:
    static constexpr std::size_t kByteLimit = 16'777'216;

    explicit IconBytesCache(std::size_t byteLimit = kByteLimit) : m_byteLimit(byteLimit) {}

    // The entry under `key`, now the most recently used; nothing when there is none.
    [[nodiscard]] std::optional<IconBytes> read(const QString& key);
    void write(const QString& key, IconBytes bytes);
    void remove(const QString& key);

    [[nodiscard]] bool contains(const QString& key) const { return m_index.contains(key); }
    [[nodiscard]] std::size_t total() const { return m_total; }

private:
    using Entries = std::list<std::pair<QString, IconBytes>>;

    std::size_t m_byteLimit;
    std::size_t m_total = 0;
    // Least recently used first.
    Entries m_entries;
    QHash<QString, Entries::iterator> m_index;
};

// Stores a freshly read copy of the icon at `address` and returns what the views should show:
// the array already stored when the fresh one holds the same bytes, so that nothing repaints.
[[nodiscard]] IconBytes keepUnchangedIcon(IconBytesCache& cache, const QString& address,
                                          IconBytes fresh);

} // namespace widgets
