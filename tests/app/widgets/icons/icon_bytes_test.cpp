/*
 * Exercises the in-memory cache of icon bytes and the helpers that classify, decode and select
 * icon addresses. The cache is tested by its byte total and by which keys survive each write. The
 * helpers work on top of such a cache: one keeps a stored array when equal bytes arrive, one
 * remembers decoded data URIs, and one leaves out addresses already held.
 */
#include "app/widgets/icons/icon_bytes_cache.h"
#include "app/widgets/icons/icon_source.h"
#include "tests/support/installed_logger.h"

#include <gtest/gtest.h>

namespace widgets {
namespace {

// Each call allocates a new array, so two results with equal contents are still different
// pointers. The tests of identity below depend on that.
IconBytes bytesOf(std::size_t length, char fill = 'x')
{
    return std::make_shared<const QByteArray>(qsizetype(length), fill);
}

// The steps build on each other, so a changed size shifts each total after it. The sizes differ
// per key, which lets the total alone show which entry went.
TEST(IconBytesCache, KeepsItsTotalWithinTheLimitDroppingTheLeastRecentlyUsed)
{
    IconBytesCache cache;
    cache.write("a", bytesOf(1'000));
    cache.write("b", bytesOf(2'000));
    cache.write("c", bytesOf(3'000));
    EXPECT_EQ(cache.total(), 6'000u);

    // Too large for the cache: not kept, and the older value under its key goes too.
    cache.write("b", bytesOf(IconBytesCache::kByteLimit + 1));
    EXPECT_FALSE(cache.contains("b"));
    EXPECT_EQ(cache.total(), 4'000u);

    // Read last, so evicted last.
    ASSERT_TRUE(cache.read("a"));
    // With 1,000 and 3,000 held, this write would end 2,000 over the limit. Dropping "c" frees
    // 3,000 and leaves the limit less 1,000, so "a" can stay. Without the read just before, "a"
    // would have been the older of the two.
    cache.write("d", bytesOf(IconBytesCache::kByteLimit - 2'000));
    EXPECT_FALSE(cache.contains("c"));
    EXPECT_TRUE(cache.contains("a"));
    EXPECT_EQ(cache.total(), IconBytesCache::kByteLimit - 1'000);

    // Exactly the limit leaves room for nothing else.
    cache.write("e", bytesOf(IconBytesCache::kByteLimit));
    EXPECT_TRUE(cache.contains("e"));
    EXPECT_FALSE(cache.contains("a"));
    EXPECT_FALSE(cache.contains("d"));
    EXPECT_EQ(cache.total(), IconBytesCache::kByteLimit);
}

// IconBytes are shared pointers, so these comparisons are of identity and not of contents. Equal
// bytes must return the first array, which lets users of it recognise an unchanged icon by its
// pointer; different bytes replace it in the cache.
TEST(IconBytesCache, TheSameBytesReadAgainKeepTheStoredArray)
{
    IconBytesCache cache;
    const IconBytes first = keepUnchangedIcon(cache, "https://x/a.png", bytesOf(10, 'a'));
    EXPECT_EQ(keepUnchangedIcon(cache, "https://x/a.png", bytesOf(10, 'a')), first);
    const IconBytes changed = keepUnchangedIcon(cache, "https://x/a.png", bytesOf(10, 'b'));
    EXPECT_NE(changed, first);
    EXPECT_EQ(cache.read("https://x/a.png"), changed);
}

// A data URI is judged by its media type. Other addresses go by the end of their path, ignoring
// case: a `.svg` in the query does not count, and a fragment after the extension does not hide it.
TEST(IconSource, TellsVectorsFromRastersByTypeOrPath)
{
    const struct {
        const char* source;
        bool svg;
    } cases[] = {
        {"data:image/svg+xml;base64,PHN2Zy8+", true},
        {"data:image/png;base64,iVBORw0KGgo=", false},
        {"https://example.com/icon.png?format=.svg", false},
        {"https://example.com/ICON.SVG", true},
        {"https://example.com/icon.svg#top", true},
        {"icons/flag.svg", true},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSvgSource(c.source), c.svg) << c.source;
}

// The result has two levels. An empty optional means the address is no data URI at all; an
// optional holding null means it is one but yields no bytes. Hence the checks of both `svg` and
// `*svg` before the array is read.
TEST(IconSource, DecodesADataUriOnceAndRemembersAFailure)
{
    test_support::InstalledLogger installed;
    std::vector<models::Log> logged;
    installed.logger.setSink([&](const models::Log& log) { logged.push_back(log); });
    IconBytesCache decoded;

    EXPECT_FALSE(decodedDataUri(decoded, "https://example.com/a.png", &installed.logger));
    const auto svg =
        decodedDataUri(decoded, "data:image/svg+xml;base64,PHN2Zy8+", &installed.logger);
    ASSERT_TRUE(svg && *svg);
    EXPECT_EQ(**svg, QByteArray("<svg/>"));
    const auto empty = decodedDataUri(decoded, "data:image/png;base64,", &installed.logger);
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, nullptr);

    const QString broken = "data:image/png;base64,@@@@";
    // The second round must give the same null without decoding again, which shows in the log: one
    // message in total over all five calls of this test.
    for (int i = 0; i < 2; ++i) {
        const auto result = decodedDataUri(decoded, broken, &installed.logger);
        ASSERT_TRUE(result);
        EXPECT_EQ(*result, nullptr);
    }
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].payload.find("invalid base64 data "), std::string::npos);
    EXPECT_EQ(logged[0].logLevel, models::LogLevel::Debug);
    // The sink refers to `logged`, which is destroyed before `installed`, so it is taken out
    // first.
    installed.logger.setSink({});
}

TEST(IconSource, PrecachesOnlyDistinctAddressesNotYetHeld)
{
    IconBytesCache remote;
    remote.write("https://x/held.png", std::make_shared<const QByteArray>("png"));
    EXPECT_EQ(iconsToPrecache({"https://x/a.png", "", "data:image/png;base64,AAAA",
                               "https://x/held.png", "https://x/a.png", "https://x/b.svg"},
                              remote),
              (QStringList{"https://x/a.png", "https://x/b.svg"}));
}

// A leading emoji is passed over for the "p" after it, which is shown as a capital. A digit counts
// as well: "9" wins over the "l" that follows, once the spaces are skipped. With no letter, the
// first character as a reader sees it is taken whole, so a flag of two code points or a joined
// family is not cut apart.
TEST(IconSource, AMonogramIsTheFirstLetterOrElseTheFirstCharacter)
{
    const struct {
        QString name;
        QString letter;
    } cases[] = {
        {QString::fromUtf8("🚀 proxies"), "P"},
        {QString::fromUtf8("香港节点"), QString::fromUtf8("香")},
        {QString::fromUtf8("🇯🇵"), QString::fromUtf8("🇯🇵")},
        {QString::fromUtf8("👨‍👩‍👧"), QString::fromUtf8("👨‍👩‍👧")},
        {"  9 lives", "9"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(monogramLetter(c.name), c.letter) << c.name.toStdString();
}

} // namespace
} // namespace widgets
