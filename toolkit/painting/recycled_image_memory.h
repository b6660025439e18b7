#pragma once

#include <QImage>
#include <QSize>

#include <memory>

namespace toolkit {

// Memory for images kept as long as what they show stays (a card's picture while the card is on
// screen) and followed by others of about their size (the next card a list scrolls in): an image
// made afresh is millions of bytes whose pages the system faults in one by one, several times
// slower than painting into memory already in hand. The memory of an image let go of is kept,
// within a budget of bytes, the oldest dropped first, for the next image that fits it. Images
// may be taken and let go of on any thread.
class RecycledImageMemory final {
public:
    explicit RecycledImageMemory(qsizetype maxSpareBytes);
    ~RecycledImageMemory();
    RecycledImageMemory(const RecycledImageMemory&) = delete;
    RecycledImageMemory& operator=(const RecycledImageMemory&) = delete;

    // A premultiplied ARGB image of the size, its pixels undefined: in the memory of an image let
    // go of, of at least its bytes and at most twice them, where one is at hand. Null when the
    // system cannot provide the memory.
    [[nodiscard]] QImage take(QSize pixels);

    // The bytes kept for images to come.
    [[nodiscard]] qsizetype spareBytes() const;

    static RecycledImageMemory& shared();

private:
    struct Pool;
    // What an image made in this memory hands back when its last copy goes.
    struct Lent;
    static void giveBack(void* lent);

    std::shared_ptr<Pool> m_pool;
};

} // namespace toolkit
