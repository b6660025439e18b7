/*
 * Tests the icon store against a local HTTP server and a temporary folder, together with the file
 * cache, raster decoding and scaled image cache it works with. An address is looked for in memory,
 * then on disk, then on the network, and the tests tell these apart by counting requests and by
 * starting new stores on the same folder. The clock is a fixture field passed into the caches, so
 * files age without waiting. The later tests need no server and compare image cache keys to see
 * whether work was repeated.
 */
#include "app/widgets/icons/icon_file_cache.h"
#include "app/widgets/icons/icon_store.h"

#include "app/common/network/request.h"

#include "tests/support/await_task.h"
#include "tests/support/http/local_http_server.h"
#include "tests/support/installed_logger.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace widgets {
namespace {

using namespace std::chrono_literals;

// Encodes in memory, so the tests need no image files. QImage writes through the buffer into
// `bytes`, which is complete when `save` returns.
QByteArray pngOf(QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Icons served from 127.0.0.1, counting the requests of each path.
class IconServer {
public:
    // The routes are registered before the server starts, so they are in place for the first
    // request. The missing icon has its own handler because a failed request has to be counted
    // too.
    IconServer()
    {
        serve("/a.png", pngOf({32, 32}, Qt::blue));
        serve("/b.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>");
        m_server.server.Get("/missing", [this](const httplib::Request&, httplib::Response& r) {
            count("/missing");
            r.status = 404;
        });
        m_server.start();
    }

    void serve(const std::string& path, const QByteArray& body)
    {
        // The body is captured by value because the handler is called long after `serve` has
        // returned. It also captures `this`, so the object must stay where it was built.
        m_server.server.Get(
            path, [this, path, body](const httplib::Request&, httplib::Response& response) {
                count(path);
                response.set_content(body.toStdString(), "application/octet-stream");
            });
    }

    [[nodiscard]] QString url(const std::string& path) const
    {
        return QString::fromStdString(m_server.url(path));
    }
    // Gives 0 for a path that was not requested. The lookup inserts that entry, which is why the
    // method is not const.
    [[nodiscard]] int hits(const std::string& path)
    {
        const std::lock_guard lock(m_mutex);
        return m_hits[path];
    }

private:
    void count(const std::string& path)
    {
        const std::lock_guard lock(m_mutex);
        ++m_hits[path];
    }

    network_test::LocalHttpServer m_server;
    // Guards `m_hits`, which the server's handler threads write while the test thread reads it.
    std::mutex m_mutex;
    std::map<std::string, int> m_hits;
};

// Runs one read to its end and returns the arrays in the order they were delivered. Their number
// tells the route taken: one for a fresh file or a first download, two when a stale file is
// followed by its replacement.
std::vector<QByteArray> readAll(IconStore& store, const QString& address)
{
    std::vector<QByteArray> arrays;
    EXPECT_TRUE(test_support::resultOf(store.readRemoteIcon(address, [&arrays](IconBytes bytes) {
                    arrays.push_back(*bytes);
                    return true;
                })).hasValue());
    return arrays;
}

class IconStoreTest : public ::testing::Test {
protected:
    // The clock lambda reads the field at each call, so a test moves time for existing stores by
    // assigning `now`. Stores keep pointers into the fixture and must therefore end before it
    // does, as locals of a test do.
    IconStore::Options options()
    {
        return {.cacheDirectory = folder.path(),
                .request = &request,
                .logger = &installed.logger,
                .now = [this] { return now; }};
    }

    test_support::InstalledLogger installed;
    // A folder of its own for each test, removed with the fixture, so no test finds files left by
    // another.
    QTemporaryDir folder;
    IconServer server;
    network::Request request{{.proxyState = {}, .userAgent = {}, .silence = 20s}};
    QDateTime now = QDateTime::currentDateTimeUtc();
};

TEST_F(IconStoreTest, KeepsDownloadsOnDiskAndFetchesAgainOnlyOnceStale)
{
    const QString address = server.url("/a.png");
    {
        // The inner block ends this store and its memory with it. The next store can then find the
        // icon only on disk.
        IconStore store(options());
        EXPECT_EQ(readAll(store, address).size(), 1u);
        EXPECT_TRUE(store.remoteIcons().contains(address));
    }
    EXPECT_EQ(server.hits("/a.png"), 1);
    // A second cache on the same folder, used just to learn which path an address maps to.
    const IconFileCache files(folder.path());
    EXPECT_TRUE(QFile::exists(files.pathOf(address)));
    EXPECT_FALSE(files.pathOf(address).contains("a.png")) << "named by a hash of the address";

    // A later run reads the file and does not download.
    IconStore later(options());
    EXPECT_EQ(readAll(later, address).size(), 1u);
    EXPECT_EQ(server.hits("/a.png"), 1);

    // 31 days on, the file is shown first, then replaced by a fresh download.
    now = now.addDays(31);
    // Another new store, as one that had already read the icon would hold it in memory. The clock
    // has to be moved before the read, since the file's age is judged against it.
    IconStore stale(options());
    const std::vector<QByteArray> arrays = readAll(stale, address);
    EXPECT_EQ(arrays.size(), 2u);
    EXPECT_EQ(server.hits("/a.png"), 2);
}

// The clock moves on by a minute before each write, so no two files have the same age and the
// oldest is clear. With a limit of 3, writing five leaves numbers 2, 3 and 4.
TEST_F(IconStoreTest, DiskCacheDropsItsOldestFilesPastTheCountLimit)
{
    IconFileCache files(
        folder.path(), [this] { return now; }, 3);
    for (int i = 0; i < 5; ++i) {
        now = now.addSecs(60);
        files.store(QString("https://example.com/%1.png").arg(i), QByteArray(4, char('0' + i)));
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 3);
    EXPECT_FALSE(files.read("https://example.com/0.png"));
    EXPECT_FALSE(files.read("https://example.com/1.png"));
    ASSERT_TRUE(files.read("https://example.com/4.png"));
    EXPECT_EQ(files.read("https://example.com/4.png")->bytes, QByteArray(4, '4'));
}

TEST_F(IconStoreTest, PrecacheFetchesEachNewIconOnceAndAFailureEndsOnlyItsOwn)
{
    std::vector<std::string> logged;
    installed.logger.setSink([&](const models::Log& log) { logged.push_back(log.payload); });
    IconStore store(options());
    store.remoteIcons().write(server.url("/known.png"), std::make_shared<const QByteArray>("x"));
    test_support::resultOf(store.precacheIcons(
        {server.url("/a.png"), server.url("/missing"), server.url("/b.svg"), server.url("/a.png"),
         "", "data:image/png;base64,AAAA", server.url("/known.png")}));
    // The logger belongs to the fixture and outlives `logged`, so the sink that refers to it is
    // removed as soon as the work is done.
    installed.logger.setSink({});

    EXPECT_EQ(server.hits("/a.png"), 1);
    EXPECT_EQ(server.hits("/b.svg"), 1);
    EXPECT_EQ(server.hits("/missing"), 1);
    EXPECT_EQ(server.hits("/known.png"), 0);
    EXPECT_TRUE(store.remoteIcons().contains(server.url("/a.png")));
    EXPECT_TRUE(store.remoteIcons().contains(server.url("/b.svg")));
    // The download logs its own failure; the pre-load names the icon once.
    const std::string failed = "Failed to precache icon " + server.url("/missing").toStdString();
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& line) {
                                return line.find("Failed to precache icon ") != std::string::npos;
                            }),
              1);
    // The line must name the address and go on with a colon, after which the reason follows.
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [&failed](const std::string& line) {
        return line.find(failed + ": ") != std::string::npos;
    }));
}

// The read is started but not awaited, and the store is destroyed while it is under way. The task
// must then finish by itself, with a value and not an error, and without calling the receiver.
TEST_F(IconStoreTest, AStoreThatEndsDuringADownloadGivesNothingMore)
{
    auto store = std::make_unique<IconStore>(options());
    std::vector<QByteArray> arrays;
    std::function<bool(IconBytes)> receive = [&arrays](IconBytes bytes) {
        arrays.push_back(*bytes);
        return true;
    };
    const auto reading =
        test_support::start(store->readRemoteIcon(server.url("/a.png"), std::move(receive)));
    store.reset();
    // The request is still running when the store goes, so the test has to wait for the task
    // before it can check that nothing was delivered.
    ASSERT_TRUE(test_support::waitUntil([&] { return reading->done; }));
    EXPECT_TRUE(reading->get().hasValue());
    EXPECT_TRUE(arrays.empty());
    EXPECT_EQ(server.hits("/a.png"), 1) << "the download itself ran to its end";
}

// Copies of a QImage that share pixels have the same cache key, while a new decode gets a new one.
// At 4 bytes per pixel the 300 images take about 11 MB, all of which must stay cached for the
// second pass to find the same keys.
TEST(RasterIcon, AGridOfSomeHundredIconsIsDecodedOncePerArray)
{
    IconStore store(IconStore::Options{});
    std::vector<IconBytes> arrays;
    std::vector<qint64> decoded;
    // Each icon gets its own hue, so no two arrays have equal contents. `arrays` keeps them alive,
    // so the second pass asks with the same pointers.
    for (int i = 0; i < 300; ++i) {
        arrays.push_back(std::make_shared<const QByteArray>(
            pngOf({96, 96}, QColor::fromHsv(i % 360, 200, 200))));
        decoded.push_back(store.rasterImage(arrays.back())->cacheKey());
    }
    // Adds up the mismatches, so a cache that is too small shows as one number and not as hundreds
    // of failures.
    int decodedAgain = 0;
    for (std::size_t i = 0; i < arrays.size(); ++i)
        decodedAgain += store.rasterImage(arrays[i])->cacheKey() != decoded[i];
    EXPECT_EQ(decodedAgain, 0);
}

// The longer side is brought down to 192 and the other follows in proportion: 800 × 400 becomes
// 192 × 96. Smaller images are not enlarged. The oversized header is passed with its length of 33
// because it contains zero bytes, at which a plain string would end.
TEST(RasterIcon, DecodesWithinTheBoundsAndRefusesWhatDoesNotDecode)
{
    const struct Case {
        const char* name;
        QByteArray bytes;
        QSize expected;
    } cases[] = {
        {"small stays", pngOf({40, 20}, Qt::red), {40, 20}},
        {"wide shrinks", pngOf({800, 400}, Qt::red), {192, 96}},
        {"tall shrinks", pngOf({100, 400}, Qt::red), {48, 192}},
        {"broken", QByteArray("\x89PNG not really"), {}},
        // Only a header, of 50,000 × 50,000: far past what the reader may allocate.
        {"oversized",
         QByteArray("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\xc3"
                    "\x50\x00\x00\xc3\x50\x08\x06\x00\x00\x00\x4b\xaf\x3d\xca",
                    33),
         {}},
        {"empty", QByteArray(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QImage> image = decodeRasterIcon(c.bytes, IconStore::kRasterBounds);
        // A refused image is compared as a default QSize, which is also what `{}` gives in the
        // table, so one check serves both outcomes.
        EXPECT_EQ(image ? image->size() : QSize(), c.expected);
    }
}

// An icon of 80 × 80 takes 25,600 bytes and the budget is 51,201. The one of 48 × 48 adds 9,216,
// so the first icon from `other` brings the total to 60,416 and pushes out the 80 × 80 of
// `source`. The next one pushes out the 48 × 48, which leaves 51,200.
TEST(ScaledIcon, ScalesOncePerSourceAndSizeWithinItsBudget)
{
    const QImage source = *decodeRasterIcon(pngOf({96, 96}, Qt::red), IconStore::kRasterBounds);
    // Room for two icons of 80 × 80 but not three.
    ScaledIconCache cache(2 * 80 * 80 * 4 + 1);
    const QImage first = cache.scaled(source, {80, 80});
    EXPECT_EQ(first.size(), QSize(80, 80));
    EXPECT_EQ(first.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(cache.scaled(source, {80, 80}).cacheKey(), first.cacheKey()) << "scaled once";
    EXPECT_EQ(cache.scaled(source, {48, 48}).size(), QSize(48, 48));
    // Already in the format the cache produces, and asked for at its own size below, so there is
    // nothing to convert or scale and the same pixels come back.
    const QImage premultiplied = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(cache.scaled(premultiplied, {96, 96}).cacheKey(), premultiplied.cacheKey())
        << "an image drawn as it is is not copied";

    const QImage other = *decodeRasterIcon(pngOf({96, 96}, Qt::blue), IconStore::kRasterBounds);
    (void)cache.scaled(other, {80, 80});
    (void)cache.scaled(other.copy(), {80, 80});
    // `other.copy()` has equal pixels but a cache key of its own, so it counted as a further
    // source and was scaled separately.
    EXPECT_LE(cache.totalBytes(), 2 * 80 * 80 * 4);
    EXPECT_NE(cache.scaled(source, {80, 80}).cacheKey(), first.cacheKey())
        << "the least recently used went first";
}

} // namespace
} // namespace widgets
