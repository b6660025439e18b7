#pragma once

#include <QImage>
#include <QRegion>

class QPainter;

#include <functional>
#include <optional>
#include <vector>

namespace toolkit {

// Paints into images it keeps and takes them back, unasked, once their users let go of them: a
// fresh image of a screen's size is millions of bytes whose pages the system must fault in one
// by one, far slower than clearing memory already in hand. The pool keeps a shared copy of each
// image it hands out and paints into it again, for a request of the same size, only once that
// copy is the last one, so a user never sees its pixels change. Images stay bounded in number,
// and those nobody uses in bytes; the oldest go first. Used from the thread that paints.
class ImagePool final {
public:
    ImagePool(int maxEntries, long long maxSpareBytes);

    // An image of the size in device pixels, premultiplied ARGB at the ratio, cleared to
    // transparent but where `covered` (in device pixels) says the painter paints opaquely
    // whatever the image held before, and then painted by `painter`, which gets an
    // antialiasing painter; null, and nothing painted, when the system cannot provide the
    // memory. `reach`, where known, holds every device pixel the painter changes: the pool then
    // remembers that the rest stayed transparent and leaves it be when it paints into the image
    // again, so a page that draws on a third of its window clears no more.
    [[nodiscard]] QImage paint(QSize pixels, double devicePixelRatio,
                               const std::function<void(QPainter&)>& painter,
                               const QRegion& covered = {},
                               const std::optional<QRect>& reach = std::nullopt);

    // What a painter that paints one picture again and again changed since the image the pool
    // last painted for it: `owner` tells the painter, and every device pixel that may differ from
    // that image lies in `region`.
    struct Changes {
        const void* owner = nullptr;
        QRegion region;
    };

    // As paint, but into the image last painted for the owner, cleared and painted only within
    // the changed region (the painter's clip keeps it there), when nobody holds that image any
    // more and it has the size and the ratio; otherwise painted whole. Either way the result is
    // the owner's last image from then on. A window where one row changed is painted again in
    // that row, not over its whole area.
    [[nodiscard]] QImage paintChanged(QSize pixels, double devicePixelRatio,
                                      const std::function<void(QPainter&)>& painter,
                                      const Changes& changes, const QRegion& covered = {},
                                      const std::optional<QRect>& reach = std::nullopt);

    // Lends `use` a transparent image of the size at a ratio of 1, for painting that ends before
    // `use` returns: `use` keeps no copy of it, as its memory may be a spare image's, up to twice
    // the bytes, seen through a window of the size. Nothing is lent when the system cannot
    // provide the memory. A new image is made with room to grow, within `largest`: a group
    // that grows from frame to frame (a container opening) would otherwise fit no spare and
    // fault a fresh image's pages in every frame.
    void lend(QSize pixels, QSize largest, const std::function<void(QImage&)>& use);

    // Lets go of every image nobody else holds (what a motion kept at hand for its next frame)
    // and tells whether there was one.
    bool releaseSpares();

    [[nodiscard]] int size() const { return int(m_images.size()); }

private:
    struct Entry {
        QImage image;
        // Outside it every pixel of the image is transparent.
        QRect drawn;
        // The painter whose last image this is, if any.
        const void* lastOf = nullptr;
    };

    // A spare image of the size, or a new one: null when it cannot be made.
    [[nodiscard]] Entry take(QSize pixels);
    // Paints `area` of the entry's image, the rest kept as it is, and keeps the entry.
    [[nodiscard]] QImage paintInto(Entry entry, double devicePixelRatio, const QRegion& area,
                                   const std::function<void(QPainter&)>& painter,
                                   const QRegion& covered, const std::optional<QRect>& reach);
    void keep(Entry entry);
    void trim();

    int m_maxEntries;
    long long m_maxSpareBytes;
    // Oldest first.
    std::vector<Entry> m_images;
};

} // namespace toolkit
