#include "app/startup/init_failure_window.h"

#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/channel/platform_exception.h"
#include "app/plugins/window/desktop_window.h"

#include "tests/support/await_task.h"

#include <QJsonDocument>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace startup {
namespace {

using test_support::resultOf;

// A window plugin that records each call with its arguments.
class InitFailureWindowTest : public ::testing::Test {
protected:
    InitFailureWindowTest()
    {
        registry.setHandler(
            "window", [this](QString method, QVariant arguments) -> QCoro::Task<QVariant> {
                QString call = method;
                if (arguments.isValid())
                    call += " " + QString::fromUtf8(QJsonDocument::fromVariant(arguments).toJson(
                                      QJsonDocument::Compact));
                calls.append(call);
                if (method == failing)
                    throw plugins::PlatformException(plugins::codes::kBadResult, "refused");
                co_return method == "isVisible" ? QVariant(visible) : QVariant();
            });
    }

    void show()
    {
        plugins::DesktopWindow window(plugins::MethodChannel("window", registry));
        resultOf(showInitFailureWindow(window, [this]() -> QCoro::Task<void> {
            calls.append("centre");
            co_return;
        }));
    }
    [[nodiscard]] QStringList methods() const
    {
        QStringList names;
        for (const QString& call : calls)
            names.append(call.section(' ', 0, 0));
        return names;
    }

    plugins::ChannelRegistry registry;
    QStringList calls;
    bool visible = false;
    QString failing;
};

TEST_F(InitFailureWindowTest, SizesCentresAndShowsAWindowNotYetVisible)
{
    show();
    EXPECT_EQ(methods(), (QStringList{"ensureInitialized", "setPreventClose", "setTitleBarStyle",
                                      "isVisible", "setBounds", "centre", "show", "focus"}));
    EXPECT_TRUE(calls.contains(R"(setPreventClose {"value":true})"));
    EXPECT_TRUE(calls.contains(R"(setBounds {"height":580,"width":680})")) << "by size only";
    EXPECT_TRUE(calls.filter("setTitleBarStyle").front().contains(R"("style":"normal")"));
}

TEST_F(InitFailureWindowTest, LeavesAVisibleWindowWhereItIsAndOnlyLogsFailures)
{
    visible = true;
    show();
    EXPECT_EQ(methods().last(), "isVisible");

    calls.clear();
    failing = "setPreventClose";
    EXPECT_NO_THROW(show());
    EXPECT_EQ(methods(), (QStringList{"ensureInitialized", "setPreventClose"}));
}

} // namespace
} // namespace startup
