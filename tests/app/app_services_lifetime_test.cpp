// Builds the services over temporary folders, puts each to work once, destroys them and then the
// application object, and fails when a Qt object made meanwhile is still alive afterwards: such
// an object would be destroyed among the static destructors, after the event machinery is gone.
// The program is built under the address and undefined-behaviour sanitizers, so that a use after
// free or undefined behaviour on the way down fails it as well.

#include "app/app_services.h"

#include "app/common/common_print.h"
#include "app/common/network/http_overrides.h"
#include "app/common/rotating_log_file.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/providers/global_state.h"
#include "app/providers/ip_quality_provider.h"
#include "app/settings/app_path.h"
#include "app/settings/preferences.h"
#include "reactive/container.h"
#include "tests/support/await_task.h"

#include "xboard_sdk/xboard_sdk.h"
#include <QCoroNetworkReply>

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <thread>
#include <unordered_set>

// Qt's table of hooks for tools, exported by Qt Core: the functions in the two slots below are
// called by every QObject constructor and destructor.
extern quintptr qtHookData[];

namespace app {
namespace {

constexpr std::size_t kAddObjectHook = 3;
constexpr std::size_t kRemoveObjectHook = 4;

// The QObjects made since tracking began and not yet destroyed, from any thread.
class LiveObjects final {
public:
    static LiveObjects& instance()
    {
        static LiveObjects objects;
        return objects;
    }

    void start()
    {
        qtHookData[kAddObjectHook] = reinterpret_cast<quintptr>(&added);
        qtHookData[kRemoveObjectHook] = reinterpret_cast<quintptr>(&removed);
    }

    void stop()
    {
        qtHookData[kAddObjectHook] = 0;
        qtHookData[kRemoveObjectHook] = 0;
    }

    [[nodiscard]] std::unordered_set<QObject*> objects()
    {
        const std::lock_guard lock(m_mutex);
        return m_objects;
    }

private:
    static void added(QObject* object)
    {
        const std::lock_guard lock(instance().m_mutex);
        instance().m_objects.insert(object);
    }

    static void removed(QObject* object)
    {
        const std::lock_guard lock(instance().m_mutex);
        instance().m_objects.erase(object);
    }

    std::mutex m_mutex;
    std::unordered_set<QObject*> m_objects;
};

AppServicesSetup setupIn(const QString& data, const QString& cache)
{
    AppServicesSetup setup;
    setup.folders.applicationSupport = [data] { return std::optional<QString>(data); };
    setup.folders.applicationCache = [cache] { return std::optional<QString>(cache); };
    setup.folders.downloads = [] { return std::optional<QString>(); };
    setup.helperLocation = core::HelperLocation{(cache + "/helper").toStdString(), ::getuid()};
    return setup;
}

TEST(AppServicesLifetime, EveryServiceWorksAndEndsWithTheServices)
{
    QTemporaryDir data;
    QTemporaryDir cache;
    reactive::Container container;
    AppServices services(setupIn(data.path(), cache.path()));
    services.receiveContainer(container);
    services.openDataFolder();

    const int answer =
        test_support::resultOf(services.database().run([](database::Connection&) { return 42; }));
    EXPECT_EQ(answer, 42);
    test_support::resultOf(services.preferences().clearPreferences());
    EXPECT_EQ(services.appPath().dataDirPath(), QDir::toNativeSeparators(data.path()));

    // The holders' view of the services, in a container that ends before them as start-up's does.
    reactive::Container holders(services.overrides());
    providers::GlobalState& global = *holders.read(providers::globalStateProvider);
    EXPECT_EQ(&global, &services.globalState());
    global.setContainer(holders);
    EXPECT_TRUE(holders.read(providers::ipQualityServicesProvider)->lookup);
    // A reply left to its client, as a lookup the exit interrupts leaves one: nothing listens
    // on port 1.
    QNetworkReply* reply =
        services.ipQualityNetwork().get(QNetworkRequest(QUrl("http://127.0.0.1:1/")));
    test_support::resultOf(
        [](QNetworkReply* pending) -> QCoro::Task<void> { co_await pending; }(reply));
}

TEST(AppServicesLifetime, TheLoggerWritesItsFileUntilTheLastServiceEndedAndNoLineOutlivesIt)
{
    QTemporaryDir data;
    QTemporaryDir cache;
    {
        AppServices services(setupIn(data.path(), cache.path()));
        services.openDataFolder();
        std::vector<std::string> delivered;
        common::commonPrint().setSink(
            [&delivered](const models::Log& log) { delivered.push_back(log.payload); });
        common::commonPrint().setFile(std::make_shared<common::RotatingLogFile>(
            services.appPath().logFilePath(), common::RotatingLogFile::Redact{}));
        common::commonPrint().log("on the main thread");
        EXPECT_EQ(delivered, std::vector<std::string>{"[APP] on the main thread"});
        // Posted to the main thread, it arrives once the logger has ended.
        std::thread worker([] { common::commonPrint().log("from a worker"); });
        worker.join();
    }
    QCoreApplication::processEvents();
    common::commonPrint().log("to the console only");
    EXPECT_FALSE(common::commonPrint().filePath());
}

// The application proxy factory is Qt's, for the whole process; the rules it reads, and the
// state their readers reach, are the run's.
TEST(AppServicesLifetime, TheConnectionRulesEndWithTheServices)
{
    QTemporaryDir data;
    QTemporaryDir cache;
    const QNetworkProxyQuery query(QUrl("https://sub.example/a"));
    {
        AppServices services(setupIn(data.path(), cache.path()));
        const std::optional<network::ProxyState> state =
            network::ProxyState{true, false, 7890, {}, {}};
        services.httpOverrides().install({[&state] { return state; }, {}});
        ASSERT_EQ(QNetworkProxyFactory::proxyForQuery(query).value(0).port(), 7890);
    }
    EXPECT_NE(QNetworkProxyFactory::proxyForQuery(query).value(0).port(), 7890);
}

TEST(AppServicesLifetime, ThePanelClientEndsWithTheServices)
{
    QTemporaryDir data;
    QTemporaryDir cache;
    AppServices services(setupIn(data.path(), cache.path()));
    xboard::InitializeOptions options;
    options.baseUrl = "https://panel.example";
    options.useMemoryStorage = true;
    test_support::resultOf(services.panelClient().initialize(std::move(options)));
    EXPECT_TRUE(services.panelClient().isInitialized());
}

} // namespace
} // namespace app

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        QCoreApplication application(argc, argv);
        app::LiveObjects::instance().start();
        result = RUN_ALL_TESTS();
    }
    const std::unordered_set<QObject*> survivors = app::LiveObjects::instance().objects();
    app::LiveObjects::instance().stop();
    for (QObject* object : survivors)
        std::fprintf(stderr, "A %s outlived the application object\n",
                     object->metaObject()->className());
    return survivors.empty() ? result : 1;
}
