/*
 * Exercises ImagePool's rules for reusing image memory through paint, paintChanged and lend. Reuse
 * shows in equal constBits() addresses, and clearing shows in single pixels read after a painter
 * that draws little or nothing. An image is in use for as long as a QImage of it lives, so the
 * inner blocks and discarded results are what turn an image into a spare before the next call.
 * Sizes and pixel positions are in device pixels, whatever the ratio.
 */
#include "toolkit/painting/image_pool.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace toolkit {
namespace {

// Callers read only pixel (0, 0) of the result, which the fill reaches; it does not cover a whole
// 8×8 image.
QImage paintFilled(ImagePool& pool, QSize size, QColor color)
{
    return pool.paint(size, 2.0,
                      [color](QPainter& painter) { painter.fillRect(QRectF(0, 0, 2, 2), color); });
}

TEST(ImagePool, ReusesTheMemoryOfAnImageNobodyHoldsAndClearsIt)
{
    ImagePool pool(4, 1 << 20);
    const uchar* first = nullptr;
    {
        const QImage image = paintFilled(pool, {8, 8}, Qt::red);
        // constBits() gives the address without detaching. bits() on a shared image would copy it
        // first, and the comparison would then say nothing about the pool.
        first = image.constBits();
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
    }
    // The painter draws nothing, so the pixel read below is what the pool itself left there: red
    // if the memory were reused without clearing.
    const QImage again = pool.paint({8, 8}, 2.0, [](QPainter&) {});
    EXPECT_EQ(again.constBits(), first);
    EXPECT_EQ(again.devicePixelRatio(), 2.0);
    EXPECT_EQ(again.pixelColor(0, 0), QColor(Qt::transparent));
}

TEST(ImagePool, ClearsAllButWhatThePainterSaysItCovers)
{
    ImagePool pool(4, 1 << 20);
    (void)pool.paint({8, 8}, 1.0, [](QPainter& painter) { painter.fillRect(0, 0, 8, 8, Qt::red); });
    // The reused memory still holds red; only the covered left half may keep it.
    const QImage again = pool.paint(
        {8, 8}, 1.0, [](QPainter&) {}, QRegion(0, 0, 4, 8));
    // The covered region spans columns 0 to 3, so columns 3 and 4 lie on either side of its edge.
    EXPECT_EQ(again.pixelColor(3, 5), QColor(Qt::red));
    EXPECT_EQ(again.pixelColor(4, 5), QColor(Qt::transparent));
    EXPECT_EQ(again.pixelColor(7, 0), QColor(Qt::transparent));
}

TEST(ImagePool, ClearsWhatTheLastPaintingReachedWhereverTheNextOneReaches)
{
    ImagePool pool(4, 1 << 20);
    (void)pool.paint(
        {8, 8}, 1.0, [](QPainter& painter) { painter.fillRect(0, 0, 4, 4, Qt::red); }, {},
        QRect(0, 0, 4, 4));
    // The next painting reaches elsewhere, yet the red of the last one must not show through.
    const QImage again = pool.paint(
        {8, 8}, 1.0, [](QPainter& painter) { painter.fillRect(6, 6, 2, 2, Qt::blue); }, {},
        QRect(6, 6, 2, 2));
    // (1, 1) lies within the first reach (columns and rows 0 to 3) but outside the second (6 and
    // 7). Clearing only where the new painting reaches would leave it red.
    EXPECT_EQ(again.pixelColor(1, 1), QColor(Qt::transparent));
    EXPECT_EQ(again.pixelColor(6, 6), QColor(Qt::blue));
}

TEST(ImagePool, LeavesAloneWhatNoPaintingReachedSinceTheImageWasCleared)
{
    ImagePool pool(4, 1 << 20);
    (void)pool.paint({8, 8}, 1.0, [](QPainter&) {});
    // A painter that breaks its word shows what the pool no longer clears: the pixels it said it
    // would leave alone keep what it drew there.
    (void)pool.paint(
        {8, 8}, 1.0, [](QPainter& painter) { painter.fillRect(0, 0, 8, 8, Qt::red); }, {},
        QRect(0, 0, 2, 2));
    // This painting and the one before it both declared just the 2×2 corner, so no more than that
    // is cleared: (1, 1) loses its red, while (5, 5), drawn outside the declared reach, keeps it.
    const QImage again = pool.paint(
        {8, 8}, 1.0, [](QPainter&) {}, {}, QRect(0, 0, 2, 2));
    EXPECT_EQ(again.pixelColor(1, 1), QColor(Qt::transparent));
    EXPECT_EQ(again.pixelColor(5, 5), QColor(Qt::red));
}

TEST(ImagePool, NeverPaintsOverAnImageSomeoneStillHolds)
{
    ImagePool pool(4, 1 << 20);
    const QImage held = paintFilled(pool, {8, 8}, Qt::red);
    // The first image is still alive here, so this one needs memory of its own although size and
    // ratio match.
    const QImage other = paintFilled(pool, {8, 8}, Qt::blue);
    EXPECT_NE(other.constBits(), held.constBits());
    EXPECT_EQ(held.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(other.pixelColor(0, 0), QColor(Qt::blue));
}

TEST(ImagePool, KeepsNoMoreSpareBytesThanAllowed)
{
    // Room for one spare 8×8 image (256 bytes) but not two: the older one goes.
    ImagePool pool(4, 300);
    const uchar* older = nullptr;
    const uchar* newer = nullptr;
    {
        const QImage a = paintFilled(pool, {8, 8}, Qt::red);
        const QImage b = paintFilled(pool, {8, 8}, Qt::blue);
        // b is destroyed before a, yet b's memory is the one that stays: age goes by when an image
        // was painted, not by when it was let go. The older address may be stale by the end, so it
        // is compared but never read.
        older = a.constBits();
        newer = b.constBits();
    }
    // Asking for another size trims the spares down to what is allowed.
    (void)pool.paint({4, 4}, 1.0, [](QPainter&) {});
    const QImage reused = pool.paint({8, 8}, 1.0, [](QPainter&) {});
    EXPECT_EQ(reused.constBits(), newer);
    EXPECT_NE(reused.constBits(), older);
}

TEST(ImagePool, ReleasesTheSparesAloneAndTellsWhetherItHadOne)
{
    ImagePool pool(4, 1 << 20);
    const QImage held = paintFilled(pool, {8, 8}, Qt::red);
    (void)paintFilled(pool, {8, 8}, Qt::blue);
    // The blue spare has 64 pixels against the 16 asked for, more than twice as many, so it is not
    // lent and a third image is made. That one is a spare again once the callback returns.
    pool.lend({4, 4}, {4, 4}, [](QImage&) {});
    ASSERT_EQ(pool.size(), 3);
    EXPECT_TRUE(pool.releaseSpares());
    // size() counts held images too: one held and two spares before the release, the held one
    // alone after it. With no spare left, the second call returns false.
    EXPECT_EQ(pool.size(), 1);
    EXPECT_FALSE(pool.releaseSpares());
    EXPECT_EQ(held.pixelColor(0, 0), QColor(Qt::red));
}

TEST(ImagePool, GivesANullImageForASizeThatCannotBeMade)
{
    ImagePool pool(4, 1 << 20);
    bool painted = false;
    // A QImage of negative width is null and cannot be painted on, so the callback must not run
    // and nothing may enter the pool.
    const QImage image = pool.paint({-1, 5}, 1.0, [&painted](QPainter&) { painted = true; });
    EXPECT_TRUE(image.isNull());
    EXPECT_FALSE(painted);
    EXPECT_EQ(pool.size(), 0);
}

TEST(ImagePool, LendsClearedMemoryOfASpareNoMoreThanTwiceTheSizeAndNeverTwiceAtOnce)
{
    struct Case {
        const char* name;
        QSize second;
        // Whether the second loan is taken inside the first one's callback, while that memory is
        // still in use.
        bool nested;
        bool sameMemory;
        // What the first image may grow into.
        QSize largest = {8, 8};
    };
    // A spare of 64 pixels serves 7×6 = 42, since 64 is within 84, but not 4×4 = 16, since 64
    // exceeds 32. With a largest size of 64×64 the first image is made with room to grow, enough
    // for 10×10 but not for a width of 11.
    const Case cases[] = {
        {"the same size again", {8, 8}, false, true},
        {"smaller, seen through a window", {7, 6}, false, true},
        {"less than half of it", {4, 4}, false, false},
        {"wider, with no room to grow", {9, 8}, false, false},
        {"wider, within the room the first was made with", {10, 10}, false, true, {64, 64}},
        {"wider than that room", {11, 10}, false, false, {64, 64}},
        {"while the first is lent", {8, 8}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImagePool pool(4, 1 << 20);
        const uchar* first = nullptr;
        const uchar* second = nullptr;
        QColor left;
        const auto lendSecond = [&] {
            pool.lend(c.second, c.largest, [&](QImage& image) {
                second = image.constBits();
                EXPECT_EQ(image.size(), c.second);
                EXPECT_EQ(image.devicePixelRatio(), 1.0);
                // Pixels at the far corner, where a window's rows must meet its own stride.
                left = image.pixelColor(c.second.width() - 1, c.second.height() - 1);
            });
        };
        pool.lend({8, 8}, c.largest, [&](QImage& image) {
            first = image.constBits();
            // The red pixels and the ratio of 2 are left behind on purpose: the second borrower
            // must find neither.
            image.setDevicePixelRatio(2.0);
            image.fill(Qt::red);
            if (c.nested)
                lendSecond();
        });
        if (!c.nested)
            lendSecond();
        EXPECT_EQ(second == first, c.sameMemory);
        EXPECT_EQ(left, QColor(Qt::transparent));
    }
}

TEST(ImagePool, PaintsItsOwnersLastImageAgainOnlyWhereItChanged)
{
    ImagePool pool(4, 1 << 20);
    const int owner = 0;
    const uchar* first = nullptr;
    {
        const QImage image = pool.paintChanged(
            {8, 8}, 1.0, [](QPainter& painter) { painter.fillRect(0, 0, 8, 8, Qt::red); },
            {&owner, QRegion(0, 0, 8, 8)});
        first = image.constBits();
    }
    // Only the left half changed: it is cleared and painted, the right half keeps its red even
    // where the painter paints.
    const QImage again = pool.paintChanged(
        {8, 8}, 1.0, [](QPainter& painter) { painter.fillRect(0, 4, 8, 4, Qt::blue); },
        {&owner, QRegion(0, 0, 4, 8)});
    // Columns 0 to 3 changed and the painter fills rows 4 to 7 across the full width. So (1, 1) is
    // cleared and not repainted, (1, 6) turns blue, and (6, 6) stays red because painting is
    // clipped to the changed region.
    EXPECT_EQ(again.constBits(), first);
    EXPECT_EQ(again.pixelColor(1, 1), QColor(Qt::transparent));
    EXPECT_EQ(again.pixelColor(1, 6), QColor(Qt::blue));
    EXPECT_EQ(again.pixelColor(6, 1), QColor(Qt::red));
    EXPECT_EQ(again.pixelColor(6, 6), QColor(Qt::red));
}

TEST(ImagePool, PaintsWholeWhereItsOwnersLastImageIsNotAtHand)
{
    const int owner = 0;
    // Both variables hold 0, so nothing but their addresses tells the two owners apart.
    const int other = 0;
    struct Case {
        const char* name;
        const void* firstOwner;
        QSize firstSize;
        double firstRatio;
        bool held;
        bool paintedBetween;
    };
    // Each row breaks one condition for painting in part and leaves the others met, so a failure
    // names the condition that was missed.
    const Case cases[] = {
        {"still held by its user", &owner, {8, 8}, 1.0, true, false},
        {"of another size", &owner, {8, 6}, 1.0, false, false},
        {"at another ratio", &owner, {8, 8}, 2.0, false, false},
        {"another owner's", &other, {8, 8}, 1.0, false, false},
        {"painted by someone else since", &owner, {8, 8}, 1.0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImagePool pool(4, 1 << 20);
        QImage held =
            pool.paintChanged(c.firstSize, c.firstRatio,
                              [](QPainter& painter) { painter.fillRect(0, 0, 8, 8, Qt::red); },
                              {c.firstOwner, QRegion(0, 0, 8, 8)});
        // Drops the last reference outside the pool; otherwise every case would also be the "still
        // held" one.
        if (!c.held)
            held = QImage();
        // This takes over the spare and clears it, so the owner's red is no longer there to build
        // on.
        if (c.paintedBetween)
            (void)pool.paint({8, 8}, 1.0, [](QPainter&) {});
        const QImage again = pool.paintChanged(
            {8, 8}, 1.0, [](QPainter& painter) { painter.fillRect(0, 4, 8, 4, Qt::blue); },
            {&owner, QRegion(0, 0, 1, 1)});
        // One pixel is named as changed, yet the painting must be whole: a partial one would leave
        // red at both of these places.
        EXPECT_EQ(again.pixelColor(6, 1), QColor(Qt::transparent));
        EXPECT_EQ(again.pixelColor(6, 6), QColor(Qt::blue));
        if (c.held) {
            EXPECT_EQ(held.pixelColor(6, 6), QColor(Qt::red));
        }
    }
}

} // namespace
} // namespace toolkit
