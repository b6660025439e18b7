/*
 * Checks two rules that an overrides object applies to network traffic: which proxy a connection
 * uses, and whether an untrusted TLS certificate is accepted. Both are installed as reader
 * functions over state the test owns, so changing a captured local changes the next connection
 * without a new install. Proxy checks ask Qt's application-wide proxy factory, while certificate
 * checks fetch from a local TLS server.
 */
#include "app/common/network/http_overrides.h"

#include "app/common/network/http_client_exception.h"
#include "app/common/network/http_exchange.h"
#include "tests/support/await_task.h"
#include "tests/support/http/self_signed_certificate.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QTemporaryDir>

#include <httplib.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

using network::ConnectionRules;
using network::HttpOverrides;
using network::ProxyState;
using test_support::resultOf;

class HttpOverridesTest : public ::testing::Test {
protected:
    static QNetworkProxy proxyFor(const char* url)
    {
        // value(0) gives a default-constructed proxy should the list be empty, so the helper can't
        // read out of bounds.
        return QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(QUrl(url))).value(0);
    }

    HttpOverrides overrides;
};

TEST_F(HttpOverridesTest, EveryPlainClientFollowsTheInstalledProxyRule)
{
    ProxyState state{true, false, 7890, "me", "p@ss"};
    overrides.install({[&] { return std::optional(state); }, {}});

    const QNetworkProxy proxied = proxyFor("https://sub.example/a");
    EXPECT_EQ(proxied.type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(proxied.hostName(), "localhost");
    EXPECT_EQ(proxied.port(), 7890);
    EXPECT_EQ(proxied.user(), "me");
    EXPECT_EQ(proxied.password(), "p@ss");
    // A loopback address is reached directly even while the proxy is on.
    EXPECT_EQ(proxyFor("http://127.0.0.1:9090/x").type(), QNetworkProxy::NoProxy);

    // Read on every connection, never cached.
    state.suspended = true;
    EXPECT_EQ(proxyFor("https://sub.example/a").type(), QNetworkProxy::NoProxy);

    // Installing empty rules replaces the earlier ones. The suspension is lifted as well, since it
    // would otherwise hide a proxy rule that was still active.
    overrides.install({});
    state.suspended = false;
    EXPECT_NE(proxyFor("https://sub.example/a").port(), 7890);
}

// The factory reads the rules, whose readers reach the run's state: it must end with them.
TEST_F(HttpOverridesTest, OverridesThatEndTakeTheirProxyRuleWithThem)
{
    ProxyState state{true, false, 7890, {}, {}};
    {
        HttpOverrides ending;
        ending.install({[&] { return std::optional(state); }, {}});
        // Shows the rule was in force before its owner ends; without this the last check could
        // pass for a rule that never worked.
        ASSERT_EQ(proxyFor("https://sub.example/a").port(), 7890);
    }
    EXPECT_NE(proxyFor("https://sub.example/a").port(), 7890);
}

// A TLS server with a certificate nobody trusts.
class UntrustedServer {
public:
    // Returns only once the server is running, so that no fetch comes too early and stop() in the
    // destructor has a running server to end.
    UntrustedServer()
    {
        const auto files = xboard::testing::makeSelfSignedCertificate(m_dir.path().toStdString());
        m_server = std::make_unique<httplib::SSLServer>(files.certificatePath.c_str(),
                                                        files.keyPath.c_str());
        m_server->Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("secret", "text/plain");
        });
        m_port = m_server->bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        while (!m_server->is_running())
            std::this_thread::yield();
    }
    // stop() makes the listening call return, which lets join() finish. The join must come before
    // the members go, as the thread uses m_server and destroying a joinable std::thread terminates
    // the program.
    ~UntrustedServer()
    {
        m_server->stop();
        m_thread.join();
    }
    [[nodiscard]] QUrl url() const
    {
        return QUrl("https://127.0.0.1:" + QString::number(m_port) + "/");
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<httplib::SSLServer> m_server;
    int m_port = 0;
    std::thread m_thread;
};

TEST_F(HttpOverridesTest, UntrustedCertificatesPassOnlyWhenCheckingIsOff)
{
    UntrustedServer server;
    QNetworkAccessManager manager;
    // A manager keeps connections open for reuse. The fetch without a rule gets its own, so it
    // must do a fresh handshake and can't ride on a connection accepted while checking was off.
    QNetworkAccessManager releaseManager;
    const auto fetch = [&](const HttpOverrides* certificateRule) {
        network::HttpRequestSpec spec;
        spec.url = server.url();
        spec.certificateRule = certificateRule;
        return network::HttpExchange::send(certificateRule ? manager : releaseManager, spec);
    };

    // Nothing is installed yet, and the certificate is refused: checking is the default.
    EXPECT_THROW(resultOf(fetch(&overrides)), network::HttpClientException);

    bool check = true;
    overrides.install({{}, [&] { return check; }});
    EXPECT_THROW(resultOf(fetch(&overrides)), network::HttpClientException);

    check = false;
    EXPECT_EQ(resultOf(fetch(&overrides)).body, "secret");
    EXPECT_THROW(resultOf(fetch(nullptr)), network::HttpClientException);
}

} // namespace
