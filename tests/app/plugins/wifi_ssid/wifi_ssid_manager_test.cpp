#include "app/plugins/wifi_ssid/wifi_ssid_manager.h"

#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/channel/missing_plugin_exception.h"
#include "app/plugins/channel/platform_exception.h"
#include "tests/support/await_task.h"

#include <gtest/gtest.h>

namespace plugins {
namespace {

using test_support::resultOf;

QCoro::Task<QVariant> answered(QVariant answer)
{
    co_return answer;
}

class WifiSsidManagerTest : public ::testing::Test {
protected:
    void answerWith(QVariant answer)
    {
        registry.setHandler(QStringLiteral("wifi_ssid"), [this, answer](QString method, QVariant) {
            methods.append(method);
            return answered(answer);
        });
    }

    ChannelRegistry registry;
    WifiSsidManager manager{registry};
    QStringList methods;
};

TEST_F(WifiSsidManagerTest, PermissionStatesMapToTheirValues)
{
    struct Case {
        const char* name;
        QVariant answer;
        WifiSsidPermission expected;
    };
    const Case cases[] = {
        {"0", 0, WifiSsidPermission::Granted},
        {"1", 1, WifiSsidPermission::Denied},
        {"2", 2, WifiSsidPermission::PermanentlyDenied},
        {"2 as a 64-bit integer", qlonglong(2), WifiSsidPermission::PermanentlyDenied},
        {"null", QVariant(), WifiSsidPermission::Denied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerWith(c.answer);
        EXPECT_EQ(resultOf(manager.checkPermission()), c.expected);
        EXPECT_EQ(resultOf(manager.requestPermission()), c.expected);
    }
    EXPECT_EQ(methods.mid(0, 2), (QStringList{QStringLiteral("checkPermission"),
                                              QStringLiteral("requestPermission")}));
}

TEST_F(WifiSsidManagerTest, AnUnknownPermissionStateFailsWithTheValueReceived)
{
    for (const QVariant& answer :
         {QVariant(7), QVariant(-1), QVariant(QStringLiteral("0")), QVariant(true)}) {
        SCOPED_TRACE(answer.toString().toStdString());
        answerWith(answer);
        try {
            resultOf(manager.checkPermission());
            ADD_FAILURE() << "the state was accepted";
        } catch (const PlatformException& error) {
            EXPECT_EQ(error.code(), "INVALID_PERMISSION_STATE");
            EXPECT_EQ(error.message(), "Native wifi_ssid returned an invalid permission state.");
            EXPECT_EQ(error.attachment(), answer);
        }
    }
}

TEST_F(WifiSsidManagerTest, TheSsidComesAsItIsAndNullMeansNone)
{
    answerWith(QStringLiteral("Café: 5 GHz"));
    EXPECT_EQ(resultOf(manager.getSsid()), std::optional<QString>(QStringLiteral("Café: 5 GHz")));
    answerWith(QVariant());
    EXPECT_EQ(resultOf(manager.getSsid()), std::nullopt);
    EXPECT_EQ(methods.last(), QStringLiteral("getSsid"));
}

TEST_F(WifiSsidManagerTest, WithoutANativeSideTheCallFails)
{
    EXPECT_THROW(resultOf(manager.getSsid()), MissingPluginException);
}

} // namespace
} // namespace plugins
