#include "tests/support/core/standin_proxy_fixture.h"
#include "tests/support/zlib_packed.h"

#include "app/mitm/mitm_body.h"
#include "app/models/mitm/mitm_body_text.h"
#include "app/models/mitm/mitm_exchange.h"

#include <QProcess>

#include <brotli/encode.h>
#include <gtest/gtest.h>
#include <zstd.h>

#include <future>
#include <mutex>

namespace core {
namespace {

using namespace core_test;
using records::Json;

std::string brotliCompressed(const std::string& text)
{
    std::size_t size = BrotliEncoderMaxCompressedSize(text.size());
    std::string out(size, '\0');
    EXPECT_TRUE(BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW,
                                      BROTLI_MODE_TEXT, text.size(),
                                      reinterpret_cast<const uint8_t*>(text.data()), &size,
                                      reinterpret_cast<uint8_t*>(out.data())));
    out.resize(size);
    return out;
}

std::string zstdCompressed(const std::string& text)
{
    std::string out(ZSTD_compressBound(text.size()), '\0');
    const std::size_t size = ZSTD_compress(out.data(), out.size(), text.data(), text.size(), 3);
    EXPECT_FALSE(ZSTD_isError(size));
    out.resize(size);
    return out;
}

std::string coded(const std::string& coding, const std::string& text)
{
    if (coding == "gzip")
        return test_support::zlibPacked(text, 15 + 16);
    if (coding == "deflate")
        return test_support::zlibPacked(text, 15);
    if (coding == "br")
        return brotliCompressed(text);
    if (coding == "zstd")
        return zstdCompressed(text);
    return "\x1f\x9d" + text;
}

// An origin whose replies wait for the test to let them go, so that the connection is still
// open when the test looks it up.
class GatedOrigin {
public:
    GatedOrigin()
        : server([this](httplib::Server& routes) {
              routes.Get(R"(/coded/(\w+))",
                         [this](const httplib::Request& request, httplib::Response& response) {
                             waitForGate();
                             const std::string coding = request.matches[1];
                             response.set_header("Content-Encoding", coding);
                             response.set_content(coded(coding, text(coding)), "application/json");
                         });
              routes.Post("/upload", [this](const httplib::Request&, httplib::Response& response) {
                  waitForGate();
                  response.set_content("ok", "text/plain");
              });
          })
    {}

    static std::string text(const std::string& coding)
    {
        return "{\"coding\":\"" + coding + "\",\"padding\":\"" + std::string(3000, 'x') + "\"}";
    }

    void close()
    {
        std::scoped_lock lock(m_mutex);
        m_gate = {};
        m_opened = m_gate.get_future().share();
    }
    void open() { m_gate.set_value(); }

    OriginServer server;

private:
    void waitForGate()
    {
        std::shared_future<void> opened;
        {
            std::scoped_lock lock(m_mutex);
            opened = m_opened;
        }
        opened.wait();
    }

    std::mutex m_mutex;
    std::promise<void> m_gate;
    std::shared_future<void> m_opened;
};

// The stand-in with capture on and bodies kept up to 4 KiB, and an origin behind it.
class StandinMitmCapture : public ::testing::Test {
protected:
    StandinMitmCapture()
    {
        core.setup("mixed-port: " + QByteArray::number(port) +
                   "\nmitm:\n  enable: true\n  limits: {capture-entries: 50, "
                   "max-body-size: 4096}\n");
        core.call(CoreMethod::ListenerStart);
    }

    // Runs curl with arguments through the mixed port; answers the id of its connection, seen
    // open and marked as captured while the origin holds the reply back.
    std::string fetch(const QStringList& arguments, const QByteArray& input = {})
    {
        origin.close();
        QProcess curl;
        curl.start("curl", QStringList{"--silent", "--show-error", "--proxy",
                                       "http://127.0.0.1:" + QString::number(port)} +
                               arguments);
        EXPECT_TRUE(curl.waitForStarted());
        curl.write(input);
        curl.closeWriteChannel();
        std::string connection;
        processUntil([&] {
            const Json open = core.call(CoreMethod::ConnectionList);
            for (const Json& tracker : open["connections"]) {
                if (tracker["metadata"].value("mitm", false))
                    connection = tracker["id"].get<std::string>();
            }
            return !connection.empty();
        });
        origin.open();
        EXPECT_TRUE(curl.waitForFinished(10000));
        EXPECT_EQ(curl.exitCode(), 0) << curl.readAllStandardError().toStdString();
        return connection;
    }

    // The one exchange of the connection, once it is over.
    models::MitmExchange exchangeOf(const std::string& connection)
    {
        Json list;
        processUntil([&] {
            list = core.call(CoreMethod::MitmExchanges, {{"id", connection}});
            return list["closed"].get<bool>();
        });
        EXPECT_TRUE(list["capturing"].get<bool>());
        EXPECT_EQ(list["exchanges"].size(), 1u);
        return models::MitmExchange::fromJson(
            core.call(CoreMethod::MitmExchange, {{"id", list["exchanges"][0]["id"]}}));
    }

    models::MitmBody bodyOf(const models::MitmExchange& exchange, bool response)
    {
        return models::MitmBody::fromJson(
            core.call(CoreMethod::MitmBody, {{"id", exchange.id}, {"response", response}}));
    }

    GatedOrigin origin;
    StandinCore core;
    const quint16 port = freePort();
};

TEST_F(StandinMitmCapture, RepliesAreShownWithTheirCodingsUndone)
{
    for (const std::string coding : {"br", "zstd", "gzip", "deflate", "compress"}) {
        SCOPED_TRACE(coding);
        const std::string url =
            "http://" + origin.server.authority().toStdString() + "/coded/" + coding;
        const std::string connection = fetch({QString::fromStdString(url)});
        const models::MitmExchange exchange = exchangeOf(connection);
        EXPECT_EQ(exchange.url, url);
        EXPECT_EQ(exchange.status, 200);
        EXPECT_EQ(exchange.method, "GET");
        EXPECT_EQ(exchange.connection, connection);
        EXPECT_EQ(models::findHeaderValue(exchange.responseHeader, "Content-Encoding"), coding);
        const models::MitmBodyContent content =
            mitm::readMitmBody(bodyOf(exchange, true),
                               models::findHeaderValue(exchange.responseHeader, "Content-Type"));
        if (coding == "compress") {
            EXPECT_EQ(content.kind, models::MitmBodyKind::Binary);
            EXPECT_EQ(content.undecodedEncoding, "compress");
        } else {
            EXPECT_EQ(content.kind, models::MitmBodyKind::Text);
            EXPECT_EQ(content.language, models::Language::Json);
            EXPECT_EQ(content.text, models::prettyJson(GatedOrigin::text(coding)));
            EXPECT_FALSE(content.truncated);
        }
    }
}

TEST_F(StandinMitmCapture, ABodyPastTheBoundIsKeptInPartAndCountedWhole)
{
    const QByteArray upload(10000, 'u');
    const std::string connection =
        fetch({"--data-binary", "@-", "-H", "Content-Type: text/plain",
               "http://" + QString::fromLatin1(origin.server.authority()) + "/upload"},
              upload);
    const models::MitmExchange exchange = exchangeOf(connection);
    EXPECT_EQ(exchange.method, "POST");
    EXPECT_EQ(exchange.requestSize, 10000);
    const models::MitmBody request = bodyOf(exchange, false);
    EXPECT_TRUE(request.truncated);
    EXPECT_EQ(request.bytes(), std::string(4096, 'u'));
    const models::MitmBody response = bodyOf(exchange, true);
    EXPECT_FALSE(response.truncated);
    EXPECT_EQ(response.bytes(), "ok");
}

} // namespace
} // namespace core
