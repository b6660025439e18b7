#include "app/providers/app_path_provider.h"
#include "app/providers/quelt_config_provider.h"

#include "app/common/installation.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/panel_enabled_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/settings/app_path.h"
#include "tests/support/core/fake_core_handler.h"
#include "tests/support/core/standin_core_fixture.h"

#include "reactive/reactive.h"

#include <QDir>

#include <gtest/gtest.h>

namespace providers {
namespace {

using core_test::resultOf;

// The two ids select the two branches: 7 has a URL and a file on disk, 8 is a custom profile for
// which no file is written.
constexpr std::int64_t kConfigUrl = 7;
constexpr std::int64_t kConfigCustom = 8;

Profiles profiles()
{
    models::Profile custom = models::Profile::create(kConfigCustom, std::string("mine"));
    custom.type = models::ProfileType::Custom;
    return {
        models::Profile::create(kConfigUrl, std::string("sub"), std::string("https://sub.test/x")),
        custom};
}

class QueltConfigTest : public ::testing::Test {
protected:
    QueltConfigTest()
    {
        // Opening a QFile does not create missing folders, so this one must exist first. The file
        // is closed when the constructor ends, which flushes the text before a test reads it.
        QDir(data.path()).mkpath(QStringLiteral("profiles"));
        QFile file(paths.profilePath(kConfigUrl));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("proxies:\n"
                   "  - {name: hk, type: ss, server: 127.0.0.1, port: 1, cipher: aes-128-gcm,"
                   " password: p}\n"
                   "proxy-groups:\n"
                   "  - {name: Proxy, type: select, proxies: [hk, DIRECT]}\n"
                   "rules:\n"
                   "  - MATCH,Proxy\n");
    }
    // The container gets plain pointers to the handler and to paths, so both have to outlive it.
    // In the tests the handler is a local declared before the container.
    reactive::Container containerWith(core::CoreHandlerInterface& handler)
    {
        return reactive::Container({profilesProvider.overrideWithValue(profiles()),
                                    panelEnabledProvider.overrideWithValue(false),
                                    coreHandlerProvider.overrideWithValue(&handler),
                                    appPathProvider.overrideWithValue(&paths)});
    }

    // Declared before paths, whose callbacks read it through this; it is also destroyed after
    // paths.
    QTemporaryDir data;
    settings::AppPath paths{settings::PlatformFolders{[this] { return data.path(); },
                                                      [this] { return data.path(); },
                                                      [this] { return data.path(); }}};
};

TEST_F(QueltConfigTest, TheCoreReadsAProfilesOwnConfiguration)
{
    core_test::StandinCore core;
    core_test::ClientHandler handler(core.client);
    reactive::Container container = containerWith(handler);
    const models::QueltConfig config = resultOf(container.future(queltConfigProvider(kConfigUrl)));
    ASSERT_EQ(config.proxyGroups.size(), 1U);
    EXPECT_EQ(config.proxyGroups.front().name, "Proxy");
    ASSERT_EQ(config.proxies.size(), 1U);
    EXPECT_EQ(config.proxies.front().name, "hk");
    ASSERT_EQ(config.rules.size(), 1U);
    EXPECT_EQ(config.rules.front().toLine(), "MATCH,Proxy");
}

TEST_F(QueltConfigTest, ACustomProfileIsEmptyAndACoreErrorFailsTheHolder)
{
    providers_test::FakeCoreHandler handler;
    // Failures are set per core method, so just the request for a profile's parts fails.
    handler.failures[core::CoreMethod::ProfileOutbounds] = std::make_exception_ptr(
        core::CoreMethodException(core::codes::fromCore("config_invalid"), "bad file"));
    reactive::Container container = containerWith(handler);

    EXPECT_EQ(resultOf(container.future(queltConfigProvider(kConfigCustom))),
              models::QueltConfig{});
    // Has to come before the next read, which does reach the handler.
    EXPECT_TRUE(handler.calls.empty()) << "a custom profile's parts are not the core's";
    // Caught by hand instead of with EXPECT_THROW, because the code carried by the exception is
    // checked too.
    try {
        resultOf(container.future(queltConfigProvider(kConfigUrl)));
        ADD_FAILURE() << "the holder did not fail";
    } catch (const core::CoreMethodException& error) {
        EXPECT_EQ(error.code(), "config_invalid");
    }
}

} // namespace
} // namespace providers
