#include "app/plugins/window/window_service.h"

#include "app/plugins/channel/channel_registry.h"
#include "tests/support/await_task.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace plugins {
namespace {

using test_support::resultOf;

// The window plugin's native side: answers every call and records it with its arguments.
struct RecordingWindow {
    RecordingWindow()
    {
        registry.setHandler(QStringLiteral("window_manager"),
                            [this](QString method, QVariant arguments) -> QCoro::Task<QVariant> {
                                calls.push_back(method + u' ' + describe(arguments));
                                if (method == QStringLiteral("show"))
                                    visible = true;
                                if (method == QStringLiteral("hide"))
                                    visible = false;
                                co_return method == QStringLiteral("isVisible") ? QVariant(visible)
                                                                                : QVariant();
                            });
    }

    static QString describe(const QVariant& arguments)
    {
        QStringList parts;
        const QVariantMap map = arguments.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            parts << it.key() + u'=' + it.value().toString();
        return parts.join(u',');
    }

    WindowService service(const QString& dataRoot)
    {
        return WindowService(
            MethodChannel(QStringLiteral("window_manager"), registry),
            {"/opt/pelaxon/Pelaxon", dataRoot.toStdString(),
             [] {
                 return std::vector<common::DisplayArea>{{QRectF(0, 0, 1920, 1080), 1.0}};
             },
             [] { return 1.0; }});
    }

    ChannelRegistry registry;
    QStringList calls;
    bool visible = false;
};

TEST(WindowService, SetsUpTheWindowAndRegistersTheScheme)
{
    QTemporaryDir data;
    RecordingWindow window;
    WindowService service = window.service(data.path());
    resultOf(service.init({0, 0, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(
        window.calls,
        (QStringList{QStringLiteral("ensureInitialized "),
                     QStringLiteral("setTitleBarStyle style=hidden,windowButtonVisibility=true"),
                     QStringLiteral("setBounds height=800,width=1280"),
                     QStringLiteral("setMinimumSize height=680,width=1000"),
                     QStringLiteral("center "), QStringLiteral("setPreventClose value=true")}));
    EXPECT_TRUE(
        QFile::exists(data.filePath(QStringLiteral("applications/app.pelaxon-handler.desktop"))));

    window.calls.clear();
    resultOf(service.init({1100, 700, 40, 60, 1.0}));
    EXPECT_TRUE(window.calls.contains(QStringLiteral("setBounds height=700,width=1100")));
    EXPECT_TRUE(window.calls.contains(QStringLiteral("setBounds x=60,y=40")));
    EXPECT_FALSE(window.calls.contains(QStringLiteral("center ")));
}

TEST(WindowService, TogglesThroughTheSerialisedOperations)
{
    QTemporaryDir data;
    RecordingWindow window;
    WindowService service = window.service(data.path());
    auto first = test_support::start(service.toggle());
    auto second = test_support::start(service.toggle());
    test_support::processUntil([&] { return first->done && second->done; });
    EXPECT_EQ(window.calls,
              (QStringList{QStringLiteral("isVisible "), QStringLiteral("show inactive=false"),
                           QStringLiteral("focus "), QStringLiteral("setSkipTaskbar value=false"),
                           QStringLiteral("isVisible "), QStringLiteral("hide "),
                           QStringLiteral("setSkipTaskbar value=true")}));
    EXPECT_FALSE(window.visible);
}

} // namespace
} // namespace plugins
