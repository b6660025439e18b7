#pragma once

#include <QImage>
#include <QSize>

#include <list>
#include <unordered_map>

namespace widgets {

// Decoded raster icons scaled to the device pixels they are drawn at, so that a frame copies
// each icon rather than scaling it again: a grid in flight draws a hundred icons a frame. An
// entry is found by the decoded image it was scaled from (its cache key) and the size; the
// entries are kept up to a budget of pixel bytes, the least recently used dropped first. An
// entry does not hold its source: one whose source has gone is never asked for again and ages
// out.
class ScaledIconCache final {
public:
    // About 1,300 icons of 80 × 80 device pixels: more than a grid shows across a fling's screens.
    static constexpr qint64 kByteLimit = 32 * 1024 * 1024;

    explicit ScaledIconCache(qint64 byteLimit = kByteLimit) : m_byteLimit(byteLimit) {}

    // The image scaled smoothly to `pixels`, aspect not kept, and premultiplied; the image
    // itself when it is so already, or when `pixels` is empty.
    [[nodiscard]] QImage scaled(const QImage& image, QSize pixels);

    [[nodiscard]] qint64 totalBytes() const { return m_totalBytes; }

private:
    struct Key {
        qint64 source;
        int width;
        int height;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        [[nodiscard]] std::size_t operator()(const Key& key) const noexcept
        {
            return std::hash<qint64>()(key.source) ^
                   (std::size_t(key.width) * 0x9E3779B1u + std::size_t(key.height));
        }
    };
    struct Entry {
        Key key;
        QImage image;
    };
    using Entries = std::list<Entry>;

    qint64 m_byteLimit;
    qint64 m_totalBytes = 0;
    // Least recently used first.
    Entries m_entries;
    std::unordered_map<Key, Entries::iterator, KeyHash> m_index;
};

} // namespace widgets
