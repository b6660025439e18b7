/*
 * Checks which calls showInitFailureWindow sends over the window channel and in what order. A
 * handler registered in the fixture writes each call down as text and answers it; a test sets
 * visible or failing first, runs the task to its end with resultOf and compares the record.
 */
#include "app/main/init_failure_window.h"

#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/channel/platform_exception.h"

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
                // A call without arguments is recorded by its name alone. Otherwise compact JSON
                // follows, with its keys sorted, so height comes before width.
                if (arguments.isValid())
                    call += " " + QString::fromUtf8(QJsonDocument::fromVariant(arguments).toJson(
                                      QJsonDocument::Compact));
                // Recorded before the exception is thrown, so a refused call still appears in the
                // list.
                calls.append(call);
                if (method == failing)
                    throw plugins::PlatformException("window", "refused");
                co_return method == "isVisible" ? QVariant(visible) : QVariant();
            });
    }

    plugins::ChannelRegistry registry;
    QStringList calls;
    bool visible = false;
    QString failing;
};

TEST_F(InitFailureWindowTest, SizesCentresAndShowsAWindowNotYetVisible)
{
    resultOf(showInitFailureWindow(plugins::MethodChannel("window", registry)));
    EXPECT_EQ(calls, (QStringList{"ensureInitialized", R"(setPreventClose {"value":true})",
                                  R"(setTitleBarStyle {"style":"normal"})", "isVisible",
                                  R"(setBounds {"height":580,"width":680})", "center",
                                  R"(show {"inactive":false})", "focus"}));
}

TEST_F(InitFailureWindowTest, LeavesAVisibleWindowWhereItIsAndOnlyLogsFailures)
{
    visible = true;
    resultOf(showInitFailureWindow(plugins::MethodChannel("window", registry)));
    // Once isVisible answers true, no call to size, centre, show or focus the window follows.
    EXPECT_EQ(calls.last(), "isVisible");

    calls.clear();
    failing = "setPreventClose";
    EXPECT_NO_THROW(resultOf(showInitFailureWindow(plugins::MethodChannel("window", registry))));
    // The refused second call ends the sequence, and the exception does not reach the caller.
    EXPECT_EQ(calls, (QStringList{"ensureInitialized", R"(setPreventClose {"value":true})"}));
}

} // namespace
} // namespace startup
