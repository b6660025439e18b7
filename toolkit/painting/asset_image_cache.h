#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

class QSvgRenderer;

namespace toolkit {

// Pictures read from files or Qt resources (":/..."), PNG or any raster format Qt reads, and
// SVG. Each asset is read and parsed once; each (asset, size, device pixel ratio) is rasterised
// once, a vector redrawn at that many device pixels and a raster scaled smoothly to them, and
// kept up to a budget of pixel bytes, the least recently used dropped first. An asset that
// cannot be read, is larger than `kFileLimit` or does not decode yields nothing, once.
class AssetImageCache final {
public:
    // The assets are the application's own; this bounds a bad one rather than any real asset.
    static constexpr qint64 kFileLimit = 8 * 1024 * 1024;
    // The largest side of a rasterised picture, in device pixels.
    static constexpr int kMaxSide = 4096;
    static constexpr qint64 kByteLimit = 16 * 1024 * 1024;

    explicit AssetImageCache(qint64 byteLimit = kByteLimit);
    ~AssetImageCache();
    AssetImageCache(const AssetImageCache&) = delete;
    AssetImageCache& operator=(const AssetImageCache&) = delete;

    // The one the image components share.
    [[nodiscard]] static AssetImageCache& shared();

    // The asset's own size in logical pixels; none when it cannot be read.
    [[nodiscard]] std::optional<QSizeF> naturalSize(const QString& asset);
    // The asset drawn at `size` logical pixels for a screen of `devicePixelRatio`: an image of
    // that many device pixels with the ratio set on it; a null image when it cannot be read or
    // the size is empty.
    [[nodiscard]] QImage image(const QString& asset, QSizeF size, double devicePixelRatio);

    // How many times an asset was read and parsed, and a picture rasterised: what the cache saves.
    [[nodiscard]] int reads() const { return m_reads; }
    [[nodiscard]] int rasterisations() const { return m_rasterisations; }
    [[nodiscard]] qint64 totalBytes() const { return m_totalBytes; }

private:
    struct Source {
        // One of them, or neither for an asset that failed.
        QImage raster;
        std::shared_ptr<QSvgRenderer> vector;
        QSizeF natural;
    };
    struct Key {
        QString asset;
        double width;
        double height;
        double devicePixelRatio;
        friend bool operator<(const Key& left, const Key& right)
        {
            return std::tie(left.asset, left.width, left.height, left.devicePixelRatio) <
                   std::tie(right.asset, right.width, right.height, right.devicePixelRatio);
        }
    };
    struct Entry {
        Key key;
        QImage image;
    };
    using Entries = std::list<Entry>;

    const Source& sourceOf(const QString& asset);
    [[nodiscard]] QImage rasterise(const Source& source, QSize pixels) const;

    qint64 m_byteLimit;
    qint64 m_totalBytes = 0;
    int m_reads = 0;
    int m_rasterisations = 0;
    std::map<QString, Source> m_sources;
    // Least recently used first.
    Entries m_entries;
    std::map<Key, Entries::iterator> m_index;
};

} // namespace toolkit
