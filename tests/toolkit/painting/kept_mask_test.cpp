#include "toolkit/painting/kept_mask.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace toolkit {
namespace {

TEST(KeptMask, PaintsOnceForAGroupMovedByWholePixelsOrCutShortAndAgainForAnyOtherPlace)
{
    // A card's soft clip: the group lands where the card does, so both move together.
    const KeptMask kept;
    int painted = 0;
    const auto paint = [&painted](QPainter& shape) {
        ++painted;
        shape.fillRect(QRectF(0, 0, 50, 20), Qt::black);
    };
    const auto at = [](double x, double y) {
        return QTransform::fromScale(2, 2) * QTransform::fromTranslate(x, y);
    };
    const QImage first = kept.maskFor(at(10.5, 20), QPoint(10, 20), QSize(101, 40), paint);
    EXPECT_EQ(painted, 1);
    const QImage moved = kept.maskFor(at(34.5, 44), QPoint(34, 44), QSize(101, 40), paint);
    const QImage cutShort = kept.maskFor(at(10.5, 20), QPoint(10, 20), QSize(101, 25), paint);
    EXPECT_EQ(painted, 1) << "a whole-pixel move and a group cut short keep the mask";
    EXPECT_EQ(moved, first);
    EXPECT_EQ(cutShort.copy(0, 0, 101, 25), first.copy(0, 0, 101, 25));

    // A fraction of a pixel, a larger group and a new scale each need a mask of their own.
    (void)kept.maskFor(at(34.75, 44), QPoint(34, 44), QSize(101, 40), paint);
    (void)kept.maskFor(at(10.5, 20), QPoint(10, 20), QSize(101, 41), paint);
    (void)kept.maskFor(QTransform::fromScale(3, 3), QPoint(), QSize(150, 60), paint);
    EXPECT_EQ(painted, 4);
}

} // namespace
} // namespace toolkit
