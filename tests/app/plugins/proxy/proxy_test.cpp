#include "app/plugins/proxy/proxy.h"

#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/channel/missing_plugin_exception.h"
#include "app/plugins/channel/platform_exception.h"
#include "app/plugins/proxy/method_channel_proxy.h"
#include "tests/support/await_task.h"

#include <QVariantMap>

#include <gtest/gtest.h>

namespace plugins {
namespace {

using test_support::errorOf;
using test_support::resultOf;

struct Call {
    QString method;
    QVariant arguments;
};

// A native side that records every call and answers with a fixed value.
class ProxyChannelTest : public ::testing::Test {
protected:
    void answerWith(QVariant answer)
    {
        registry.setHandler(QStringLiteral("proxy"),
                            [this, answer](QString method, QVariant arguments) {
                                calls.push_back({method, arguments});
                                return answered(answer);
                            });
    }

    static QCoro::Task<QVariant> answered(QVariant answer) { co_return answer; }

    ChannelRegistry registry;
    MethodChannelProxy platform{registry};
    Proxy proxy{platform};
    std::vector<Call> calls;
};

TEST_F(ProxyChannelTest, StartSendsThePortAndTheNormalisedBypassList)
{
    answerWith(true);
    const QStringList bypass{QStringLiteral(" host.test/ "), QStringLiteral("::1")};
    EXPECT_TRUE(resultOf(proxy.startProxy(7890, bypass)));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, QStringLiteral("StartProxy"));
    const QVariantMap arguments = calls[0].arguments.toMap();
    EXPECT_EQ(arguments.value(QStringLiteral("port")), QVariant(7890));
    EXPECT_EQ(arguments.value(QStringLiteral("bypassDomain")).toStringList(),
              (QStringList{QStringLiteral("host.test"), QStringLiteral("[::1]"),
                           QStringLiteral("<local>")}));
}

TEST_F(ProxyChannelTest, PortsOutsideTheRangeGiveFalseAndSendNothing)
{
    answerWith(true);
    for (const int port : {0, -1, 65536}) {
        SCOPED_TRACE(port);
        EXPECT_FALSE(resultOf(proxy.startProxy(port, {})));
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(resultOf(proxy.startProxy(65535, {})));
    EXPECT_TRUE(resultOf(proxy.startProxy(1, {})));
}

TEST_F(ProxyChannelTest, OnlyATrueAnswerCountsAsDone)
{
    struct Case {
        const char* name;
        QVariant answer;
        bool expected;
    };
    const Case cases[] = {
        {"true", true, true},
        {"false", false, false},
        {"null", QVariant(), false},
        {"a text", QStringLiteral("true"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerWith(c.answer);
        EXPECT_EQ(resultOf(proxy.startProxy(80, {})), c.expected);
        EXPECT_EQ(resultOf(proxy.stopProxy()), c.expected);
    }
    EXPECT_EQ(calls.back().method, QStringLiteral("StopProxy"));
    EXPECT_FALSE(calls.back().arguments.isValid());
}

TEST_F(ProxyChannelTest, AMissingOrFailingNativeSideFailsTheCall)
{
    EXPECT_THROW(resultOf(proxy.stopProxy()), MissingPluginException);

    registry.setHandler(QStringLiteral("proxy"), [](QString, QVariant) -> QCoro::Task<QVariant> {
        throw PlatformException(codes::kStopProxyFailed, QStringLiteral("boom"));
    });
    try {
        resultOf(proxy.stopProxy());
        ADD_FAILURE() << "the failure was not reported";
    } catch (const PlatformException& error) {
        EXPECT_EQ(error.code(), "STOP_PROXY_FAILED");
    }
}

} // namespace
} // namespace plugins
