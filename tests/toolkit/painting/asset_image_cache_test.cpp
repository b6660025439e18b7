/*
 * Checks how AssetImageCache reads, scales, keeps and drops pictures. The fixture writes small
 * files into a temporary directory and returns their paths, which the tests pass to the cache as
 * assets. Each test makes its own cache, so the counts of reads and rasterisations that show
 * whether a request was served from memory start afresh.
 */
#include "toolkit/painting/asset_image_cache.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace toolkit {
namespace {

// A red square on the left half of a transparent picture, as a vector and as a raster.
constexpr char kHalfRedSvg[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
<rect x="0" y="0" width="10" height="10" fill="#ff0000"/></svg>)";

class AssetImageCacheTest : public ::testing::Test {
protected:
    // Returns the full path of the file. The QFile closes as it goes out of scope, so the bytes
    // are on disk before a caller hands the path to the cache. The check on opening is an EXPECT
    // because a fatal assertion cannot be used in a function that returns a value.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString writePng(const QString& name)
    {
        QImage image(20, 10, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                image.setPixelColor(x, y, Qt::red);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // Removes its files when the fixture is destroyed, after each test.
    QTemporaryDir dir;
};

TEST_F(AssetImageCacheTest, DrawsVectorsAndRastersAtTheDevicePixelsOfTheirSize)
{
    AssetImageCache cache;
    for (const QString& asset : {write("half.svg", kHalfRedSvg), writePng("half.png")}) {
        SCOPED_TRACE(asset.toStdString());
        EXPECT_EQ(cache.naturalSize(asset), QSizeF(20, 10));
        // The size is in logical pixels: 40 by 20 at a ratio of 2 gives 80 by 40 device pixels.
        // The pixels read below are device pixels, so red reaches from x = 0 to 39 and x = 70 is
        // in the clear half.
        const QImage drawn = cache.image(asset, {40, 20}, 2.0);
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(drawn.size(), QSize(80, 40));
        EXPECT_EQ(drawn.devicePixelRatio(), 2.0);
        EXPECT_EQ(drawn.pixelColor(10, 20), QColor(Qt::red));
        EXPECT_EQ(drawn.pixelColor(70, 20).alpha(), 0);
    }
}

TEST_F(AssetImageCacheTest, ReadsAnAssetOnceAndRasterisesEachSizeAndRatioOnce)
{
    AssetImageCache cache;
    const QString asset = write("half.svg", kHalfRedSvg);
    const QImage first = cache.image(asset, {40, 20}, 1.0);
    // Equal cache keys mean that both images share the same data, which is stronger than having
    // equal pixels.
    EXPECT_EQ(cache.image(asset, {40, 20}, 1.0).cacheKey(), first.cacheKey());
    EXPECT_EQ(cache.rasterisations(), 1);
    (void)cache.image(asset, {40, 20}, 2.0);
    (void)cache.image(asset, {20, 10}, 1.0);
    (void)cache.naturalSize(asset);
    // Three pairs of size and ratio were asked for, each drawn once; asking for the natural size
    // draws nothing and reads nothing more.
    EXPECT_EQ(cache.rasterisations(), 3);
    EXPECT_EQ(cache.reads(), 1);
}

TEST_F(AssetImageCacheTest, KeepsItsBudgetDroppingTheLeastRecentlyUsed)
{
    // Room for two pictures of 10 × 10 device pixels.
    AssetImageCache cache(2 * 10 * 10 * 4);
    const QString asset = write("half.svg", kHalfRedSvg);
    (void)cache.image(asset, {10, 10}, 1.0);
    (void)cache.image(asset, {10, 10}, 1.0001);
    (void)cache.image(asset, {10, 10}, 1.0);
    (void)cache.image(asset, {10, 10}, 0.9999);
    // The ratios differ just enough to be separate entries, yet each picture is still 10 by 10
    // pixels, 400 bytes of a budget of 800. The second request for 1.0 makes 1.0001 the oldest, so
    // 0.9999 pushes that one out.
    EXPECT_LE(cache.totalBytes(), 2 * 10 * 10 * 4);
    EXPECT_EQ(cache.rasterisations(), 3);
    (void)cache.image(asset, {10, 10}, 1.0);
    EXPECT_EQ(cache.rasterisations(), 3) << "the one used last stayed";
    (void)cache.image(asset, {10, 10}, 1.0001);
    EXPECT_EQ(cache.rasterisations(), 4) << "the oldest went";
}

TEST_F(AssetImageCacheTest, AnAssetThatCannotBeReadYieldsNothingAndIsTriedOnce)
{
    AssetImageCache cache;
    const struct {
        const char* name;
        QString asset;
    } cases[] = {
        {"missing", dir.filePath("none.png")},
        {"not a picture", write("text.png", "plain words")},
        {"broken vector", write("broken.svg", "<svg")},
        {"too large", write("huge.svg", QByteArray(AssetImageCache::kFileLimit + 1, ' '))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one cache, so each counts from its own start. Two requests may add only
        // one read, which means that a failure has to be remembered as well.
        const int reads = cache.reads();
        EXPECT_EQ(cache.naturalSize(c.asset), std::nullopt);
        EXPECT_TRUE(cache.image(c.asset, {10, 10}, 1.0).isNull());
        EXPECT_EQ(cache.reads(), reads + 1);
    }
}

} // namespace
} // namespace toolkit
