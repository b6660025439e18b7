#include "app/plugins/proxy/native/system_proxy_plugin.h"

#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/channel/method_channel.h"
#include "app/plugins/channel/missing_plugin_exception.h"
#include "app/plugins/channel/platform_exception.h"
#include "app/plugins/proxy/native/system_proxy_backend.h"
#include "tests/support/await_task.h"

#include <QVariantMap>

#include <gtest/gtest.h>

namespace plugins {
namespace {

using test_support::resultOf;

class RecordingBackend final : public SystemProxyBackend {
public:
    QStringList calls;

    QCoro::Task<void> enable(int port, QStringList bypassList) override
    {
        calls.append(
            QStringLiteral("enable %1 %2").arg(port).arg(bypassList.join(QLatin1Char(','))));
        co_return;
    }
    QCoro::Task<void> disable() override
    {
        calls.append(QStringLiteral("disable"));
        co_return;
    }
};

class SystemProxyPluginTest : public ::testing::Test {
protected:
    SystemProxyPluginTest() { SystemProxyPlugin(backend).registerWith(registry); }

    QVariant call(const char* method, QVariant arguments = {})
    {
        return resultOf(channel.invokeMethod(QString::fromLatin1(method), std::move(arguments)));
    }

    std::shared_ptr<RecordingBackend> backend = std::make_shared<RecordingBackend>();
    ChannelRegistry registry;
    MethodChannel channel{QStringLiteral("proxy"), registry};
};

TEST_F(SystemProxyPluginTest, StartAndStopReachTheBackEndAndAnswerTrue)
{
    const QVariantList bypass{QStringLiteral("a.test"), QStringLiteral("<local>")};
    EXPECT_EQ(call("StartProxy", QVariantMap{{QStringLiteral("port"), 7890},
                                             {QStringLiteral("bypassDomain"), bypass}}),
              QVariant(true));
    EXPECT_EQ(call("StopProxy"), QVariant(true));
    EXPECT_EQ(backend->calls, (QStringList{QStringLiteral("enable 7890 a.test,<local>"),
                                           QStringLiteral("disable")}));
}

TEST_F(SystemProxyPluginTest, MalformedStartArgumentsAreRefusedBeforeTheBackEnd)
{
    struct Case {
        const char* name;
        QVariant arguments;
    };
    const QVariant noBypass = QVariantList{};
    const Case cases[] = {
        {"no arguments", QVariant()},
        {"no port", QVariantMap{{QStringLiteral("bypassDomain"), noBypass}}},
        {"port as text", QVariantMap{{QStringLiteral("port"), QStringLiteral("80")},
                                     {QStringLiteral("bypassDomain"), noBypass}}},
        {"port 0",
         QVariantMap{{QStringLiteral("port"), 0}, {QStringLiteral("bypassDomain"), noBypass}}},
        {"port 65536",
         QVariantMap{{QStringLiteral("port"), 65536}, {QStringLiteral("bypassDomain"), noBypass}}},
        {"no bypass list", QVariantMap{{QStringLiteral("port"), 80}}},
        {"a number in the bypass list",
         QVariantMap{{QStringLiteral("port"), 80},
                     {QStringLiteral("bypassDomain"), QVariantList{1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            call("StartProxy", c.arguments);
            ADD_FAILURE() << "accepted";
        } catch (const PlatformException& error) {
            EXPECT_EQ(error.code(), "INVALID_ARGUMENTS");
        }
    }
    EXPECT_TRUE(backend->calls.isEmpty());
    EXPECT_THROW(call("SetProxy"), MissingPluginException);
}

} // namespace
} // namespace plugins
