#include "app/widgets/icons/icon_store.h"
#include "app/widgets/icons/icon_views.h"

#include "app/common/network/request.h"

#include "tests/support/await_task.h"
#include "tests/support/http/local_http_server.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/icon_theme_scope.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace widgets {
namespace {

using namespace std::chrono_literals;

constexpr double kShownIcon = 48;
const QPoint kIconCentre(20 + 24, 20 + 24);

QByteArray pngBytes(QColor color)
{
    QImage image(QSize(64, 64), QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const QByteArray kRedSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                           "<rect width='10' height='10' fill='#ff0000'/></svg>";

// The same picture but for antialiasing a level or two apart (a glyph drawn from its cached
// picture or afresh).
bool looksAlike(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 ||
                std::abs(qBlue(p) - qBlue(q)) > 2)
                return false;
        }
    return true;
}

class IconViews : public ::testing::Test {
protected:
    QImage show(toolkit::ComponentPtr icon, double dpr = 1)
    {
        toolkit::HeadlessView shown({100, 100}, dpr);
        shown.setContent(scene(std::move(icon)));
        return shown.render();
    }

    toolkit::ComponentPtr scene(toolkit::ComponentPtr icon)
    {
        return std::make_shared<IconStoreScope>(
            *store, lumiq::testing::onPage({20, 20}, std::make_shared<toolkit::IconThemeScope>(
                                                         toolkit::IconThemeData{.size = kShownIcon},
                                                         std::move(icon))));
    }

    IconStore offlineStore{IconStore::Options{}};
    // The store the shown views use.
    IconStore* store = &offlineStore;
};

TEST_F(IconViews, DataUrisDrawAsVectorsOrRastersAndBrokenOnesAsThePlaceholder)
{
    const QImage placeholder = show(std::make_shared<ImagePlaceholder>());
    const QString svg = "data:image/svg+xml;base64," + kRedSvg.toBase64();
    const QString png = "data:image/png;base64," + pngBytes(Qt::blue).toBase64();
    const struct Case {
        const char* name;
        QString source;
        std::optional<QRgb> centre;
    } cases[] = {
        {"vector", svg, 0xFFFF0000},
        {"raster", png, 0xFF0000FF},
        {"invalid Base64", "data:image/png;base64,@@@", std::nullopt},
        {"not a picture", "data:image/png;base64," + QByteArray("plain text").toBase64(),
         std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = show(std::make_shared<CommonTargetIcon>(c.source));
        if (c.centre)
            EXPECT_EQ(picture.pixel(kIconCentre), *c.centre);
        else
            EXPECT_TRUE(looksAlike(picture, placeholder));
    }
    // The failed decoding is remembered rather than tried again.
    EXPECT_EQ(store->decodedIcons().read("data:image/png;base64,@@@"), IconBytes());

    // A vector stays sharp at twice the pixels: its edge is one device pixel wide.
    const QImage doubled = show(std::make_shared<CommonTargetIcon>(svg), 2);
    EXPECT_EQ(doubled.pixel(QPoint(20, 50) * 2), 0xFFFF0000u);
    EXPECT_EQ(doubled.pixel(QPoint(20, 50) * 2 - QPoint(1, 0)), lumiq::testing::kPage.argb());
}

// A frame copies a raster icon rather than scaling it: the icon is scaled once to the device
// pixels its square fills.
TEST_F(IconViews, ARasterIconIsDrawnFromAnImageOfItsDevicePixels)
{
    const QString png = "data:image/png;base64," + pngBytes(Qt::blue).toBase64();
    for (const double dpr : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(dpr);
        IconStore fresh(IconStore::Options{});
        store = &fresh;
        const QImage picture = show(std::make_shared<CommonTargetIcon>(png), dpr);
        const qint64 side = std::lround(kShownIcon * dpr);
        EXPECT_EQ(fresh.scaledIcons().totalBytes(), side * side * 4);
        EXPECT_EQ(picture.pixel((QPointF(kIconCentre) * dpr).toPoint()), 0xFF0000FFu);
        store = &offlineStore;
    }
}

TEST_F(IconViews, AMonogramShowsItsLetterAndAnEmptyNameThePlaceholder)
{
    const QImage placeholder = show(std::make_shared<ImagePlaceholder>());
    EXPECT_TRUE(looksAlike(show(std::make_shared<GroupMonogram>("")), placeholder));
    const QImage blank = show(toolkit::ConstrainedBox::sized(1, 1));
    for (const QString name : {"\U0001F680 rocket", "\u9999\u6E2F", "\U0001F680"}) {
        const QImage picture = show(std::make_shared<GroupMonogram>(name));
        EXPECT_NE(picture, blank) << name.toStdString();
        EXPECT_FALSE(looksAlike(picture, placeholder)) << name.toStdString();
    }
    EXPECT_EQ(show(std::make_shared<PackageIcon>("com.example.app")), blank)
        << "no platform lookup fills a package's icon";
}

// Icons from 127.0.0.1: a PNG, a body that is no image, a 404, and a 20 MiB answer whose last
// 3 MiB are held back until the test lets them go.
class RemoteIconViews : public IconViews {
protected:
    RemoteIconViews()
    {
        // Encoded here: the server answers from its own thread.
        server.server.Get("/a.png", [png = pngBytes(Qt::blue).toStdString()](
                                        const httplib::Request&, httplib::Response& response) {
            response.set_content(png, "image/png");
        });
        server.server.Get("/A.SVG", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(kRedSvg.toStdString(), "image/svg+xml");
        });
        // Blue the first time, green from then on, so that a refresh shows when it has landed.
        server.server.Get("/repainted.png", [this, blue = pngBytes(Qt::blue).toStdString(),
                                             green = pngBytes(Qt::green).toStdString()](
                                                const httplib::Request&, httplib::Response& r) {
            r.set_content(repaintedAnswers++ == 0 ? blue : green, "image/png");
        });
        server.server.Get("/broken.png", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("not a picture", "image/png");
        });
        server.server.Get("/missing.png",
                          [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
        server.server.Get("/huge.png", [this](const httplib::Request&, httplib::Response& r) {
            r.set_content_provider(kHugeBytes, "image/png",
                                   [this](size_t offset, size_t, httplib::DataSink& sink) {
                                       if (offset >= kHeldBack)
                                           heldBack.wait();
                                       const std::string chunk(64 * 1024, 'x');
                                       if (!sink.write(chunk.data(), chunk.size()))
                                           return false;
                                       return true;
                                   });
        });
        server.start();
        store = &remoteStore;
    }
    ~RemoteIconViews() override { release.set_value(); }

    QString url(const std::string& path) const { return QString::fromStdString(server.url(path)); }

    // Shows the icon and runs the event loop until its picture is the expected one.
    bool showsEventually(toolkit::HeadlessView& view, const QImage& expected)
    {
        return test_support::waitUntil([&] { return looksAlike(view.render(), expected); });
    }

    static constexpr std::size_t kHugeBytes = 20 * 1024 * 1024;
    static constexpr std::size_t kHeldBack = 17 * 1024 * 1024;
    std::atomic<int> repaintedAnswers = 0;
    std::promise<void> release;
    std::shared_future<void> heldBack = release.get_future().share();
    network_test::LocalHttpServer server;
    network::Request request{{.proxyState = {}, .userAgent = {}, .silence = 20s}};
    // Declared after the request it downloads through, so that it ends first.
    IconStore remoteStore{{.cacheDirectory = std::nullopt, .request = &request}};
};

TEST_F(RemoteIconViews, ADownloadShowsItsImageAnEmptySquareWithoutBytesAndBrokenOnesThePlaceholder)
{
    const QImage placeholder = show(std::make_shared<ImagePlaceholder>());
    const QImage blank = show(toolkit::ConstrainedBox::sized(1, 1));
    const QImage blue = show(std::make_shared<CommonTargetIcon>("data:image/png;base64," +
                                                                pngBytes(Qt::blue).toBase64()));
    const QImage red =
        show(std::make_shared<CommonTargetIcon>("data:image/svg+xml;base64," + kRedSvg.toBase64()));
    const struct Case {
        const char* name;
        std::string path;
        const QImage* expected;
    } cases[] = {
        {"image", "/a.png", &blue},
        // The type comes from the path: a vector in capitals, a raster whose query says svg.
        {"vector by its path", "/A.SVG", &red},
        {"raster despite its query", "/a.png?x.svg", &blue},
        {"not an image", "/broken.png", &placeholder},
        {"not found", "/missing.png", &blank},
        // Refused as it arrives: the held-back end is never asked for.
        {"past 16 MiB", "/huge.png", &blank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolkit::HeadlessView view({100, 100});
        view.setContent(scene(std::make_shared<CommonTargetIcon>(url(c.path))));
        EXPECT_TRUE(showsEventually(view, *c.expected));
    }
    EXPECT_TRUE(store->remoteIcons().contains(url("/a.png")));
    EXPECT_FALSE(store->remoteIcons().contains(url("/huge.png")));
}

TEST_F(RemoteIconViews, ShowsThePlaceholderWhileLoadingAndStartsFromHeldBytes)
{
    const QImage placeholder = show(std::make_shared<ImagePlaceholder>());
    toolkit::HeadlessView view({100, 100});
    view.setContent(scene(std::make_shared<ImageCacheWidget>(url("/repainted.png"), nullptr)));
    EXPECT_TRUE(looksAlike(view.render(), placeholder)) << "the placeholder until bytes arrive";
    ASSERT_TRUE(test_support::waitUntil([&] { return !looksAlike(view.render(), placeholder); }));
    const QImage loaded = view.render();

    // The next view of the address starts with the held bytes, and its own load then brings
    // the newer picture.
    toolkit::HeadlessView next({100, 100});
    next.setContent(scene(std::make_shared<ImageCacheWidget>(url("/repainted.png"), nullptr)));
    EXPECT_EQ(next.render(), loaded);
    const QImage green = show(std::make_shared<CommonTargetIcon>("data:image/png;base64," +
                                                                 pngBytes(Qt::green).toBase64()));
    EXPECT_TRUE(showsEventually(next, green));

    // No address never loads, so it never turns into the empty square.
    toolkit::HeadlessView none({100, 100});
    none.setContent(scene(std::make_shared<ImageCacheWidget>("", nullptr)));
    EXPECT_TRUE(looksAlike(none.render(), placeholder));
    none.advance(std::chrono::milliseconds(100));
    EXPECT_TRUE(looksAlike(none.render(), placeholder));
}

TEST_F(IconViews, ABrokenImageIsDroppedFromTheCacheAsItFailsToDraw)
{
    const QImage placeholder = show(std::make_shared<ImagePlaceholder>());
    const QString address = "https://icons.example/broken.png";
    store->remoteIcons().write(address, std::make_shared<const QByteArray>("not a picture"));
    toolkit::HeadlessView shown({100, 100});
    shown.setContent(scene(std::make_shared<ImageCacheWidget>(address, nullptr)));
    EXPECT_TRUE(looksAlike(shown.render(), placeholder));
    EXPECT_FALSE(store->remoteIcons().contains(address))
        << "the next view of the address starts a new load instead of these bytes";
}

} // namespace
} // namespace widgets
