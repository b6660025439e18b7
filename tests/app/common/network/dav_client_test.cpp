/*
 * Exercises a WebDAV client against real lighttpd and Apache servers and against scripted local
 * handlers that redirect, then tests the digest challenge parser alone. resultOf and errorOf turn
 * each asynchronous call into a plain value or a stored exception, and davStatus reduces that
 * exception to an HTTP status for comparison. The scripted handlers run on server threads and pass
 * what they saw back through captured locals.
 */
#include "app/common/network/dav_client.h"

#include "app/common/network/dav_exception.h"
#include "app/common/network/digest_challenge.h"
#include "tests/support/await_task.h"
#include "tests/support/http/dav_servers.h"
#include "tests/support/http/local_http_server.h"

#include <gtest/gtest.h>

#include <QFile>

#include <mutex>

namespace {

using network::DAVClient;
using network::DAVException;
using network_test::DavServer;
using test_support::errorOf;
using test_support::resultOf;

// 131 is odd, so it shares no factor with 256 and every 256 bytes in a row hold each byte value
// once: 0, 131, 6, 137 and on. Zero bytes and values above 127 are included, so treating the body
// as text would show up.
QByteArray archiveBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 300000; ++i)
        bytes.append(static_cast<char>((i * 131) % 256));
    return bytes;
}

// Other exception types give nullopt, which equals no expected status, so the check fails instead
// of the exception escaping. The pointer must not be null: rethrowing a null one is undefined.
std::optional<int> davStatus(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const DAVException& davError) {
        return davError.statusCode();
    } catch (...) {
        return std::nullopt;
    }
}

class DavServers : public testing::TestWithParam<DavServer::Kind> {};

TEST_P(DavServers, MakesTheFolderTwiceAndRoundTripsTheArchive)
{
    DavServer server;
    ASSERT_TRUE(server.start(GetParam(), "alice", "p@ss word")) << server.failure().toStdString();

    DAVClient plainClient(
        models::DAVProps{server.url().toStdString(), "alice", "p@ss word", "backup.zip"}, nullptr);
    EXPECT_TRUE(resultOf(plainClient.ping()));
    resultOf(plainClient.ensureFolder());
    // The folder exists by now, and the client must still count the call as a success.
    resultOf(plainClient.ensureFolder());
    const QByteArray bytes = archiveBytes();
    resultOf(plainClient.upload(plainClient.archivePath(), bytes));
    EXPECT_EQ(resultOf(plainClient.download(plainClient.archivePath())), bytes);
    // Reading the server's own disk checks path and content without relying on download, which
    // could mirror a mistake in upload.
    QFile stored(server.storedFile("Ombrel/backup.zip"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), bytes);

    DAVClient wrong(models::DAVProps{server.url().toStdString(), "alice", "nope", "backup.zip"},
                    nullptr);
    // With a wrong password download throws with the 401, while ping turns the refusal into false.
    EXPECT_EQ(davStatus(errorOf(wrong.download(wrong.archivePath()))), 401);
    EXPECT_FALSE(resultOf(wrong.ping()));
}

INSTANTIATE_TEST_SUITE_P(RealServers, DavServers,
                         testing::Values(DavServer::Kind::LighttpdBasic,
                                         DavServer::Kind::ApacheDigest),
                         [](const auto& info) {
                             return info.param == DavServer::Kind::LighttpdBasic
                                        ? std::string("LighttpdBasic")
                                        : std::string("ApacheDigest");
                         });

TEST(DavTransport, KeepsCredentialsOnTheConfiguredOriginAndStopsAtSeeOther)
{
    std::mutex mutex;
    // Differs from the value expected below, so the test also fails if the PUT never reaches this
    // server.
    std::string authorizationElsewhere = "unset";
    network_test::LocalHttpServer other;
    other.server.Put(".*", [&](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        authorizationElsewhere = request.get_header_value("Authorization");
        response.status = 201;
    });
    other.start();
    network_test::LocalHttpServer server;
    server.server.Put("/Ombrel/moved.zip",
                      [&](const httplib::Request&, httplib::Response& response) {
                          // 307 keeps method and body, so following it repeats the PUT at the
                          // other server.
                          response.status = 307;
                          response.set_header("Location", other.url("/x", "localhost"));
                      });
    server.server.Put("/Ombrel/seeother.zip",
                      [&](const httplib::Request&, httplib::Response& response) {
                          // 303 asks for a GET, which would drop the upload; the client has to
                          // report the 303 instead.
                          response.status = 303;
                          response.set_header("Location", "/elsewhere");
                      });
    server.server.Put("/Ombrel/loop.zip",
                      [&](const httplib::Request&, httplib::Response& response) {
                          response.status = 302;
                          // Redirects to itself, so the upload has to give up and fail with the
                          // 302.
                          response.set_header("Location", "/Ombrel/loop.zip");
                      });
    server.start();

    DAVClient client(models::DAVProps{server.url("/"), "alice", "secret", "backup.zip"}, nullptr);
    resultOf(client.upload("/Ombrel/moved.zip", "data"));
    EXPECT_EQ(authorizationElsewhere, "");
    EXPECT_EQ(davStatus(errorOf(client.upload("/Ombrel/seeother.zip", "data"))), 303);
    EXPECT_EQ(davStatus(errorOf(client.upload("/Ombrel/loop.zip", "data"))), 302);
}

TEST(DigestChallenge, AcceptsOnlyMd5AndAnswersWithTheFirstNonceCount)
{
    const auto challenge = network::DigestChallenge::parse(
        R"(Digest realm="dav", nonce="abc", qop="auth,auth-int", opaque="op", algorithm=MD5)");
    ASSERT_TRUE(challenge);
    // Of the two offered values only plain auth is taken up; count 1 is then written as eight
    // digits, 00000001.
    EXPECT_EQ(challenge->qop, "auth");
    const std::string header = challenge->answer("u", "p", "PUT", "/a", 1, "0123456789abcdef");
    EXPECT_NE(header.find("qop=auth, nc=00000001, cnonce=\"0123456789abcdef\""), std::string::npos);
    EXPECT_NE(header.find("algorithm=MD5, opaque=\"op\""), std::string::npos);
    for (const char* refused : {R"(Digest realm="r", nonce="n", algorithm=MD5-sess)",
                                R"(Digest realm="r", nonce="n", algorithm=SHA-256)",
                                R"(Digest realm="r")", R"(Basic realm="r")"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(network::DigestChallenge::parse(refused));
    }
}

} // namespace
