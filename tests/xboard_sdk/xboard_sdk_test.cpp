#include "tests/support/panel/await_task.h"
#include "xboard_sdk/core/auth/memory_token_storage.h"
#include "xboard_sdk/xboard_sdk.h"

#include <gtest/gtest.h>

namespace xboard {
namespace {

using testing::resultOf;

class XBoardSdkTest : public ::testing::Test {
protected:
    static InitializeOptions memoryOptions(std::string baseUrl)
    {
        InitializeOptions options;
        options.baseUrl = std::move(baseUrl);
        options.useMemoryStorage = true;
        return options;
    }

    XBoardSDK& sdk() { return m_sdk; }

private:
    XBoardSDK m_sdk;
};

TEST_F(XBoardSdkTest, RefusesUseBeforeInitialisationButRunsGuardedBodies)
{
    try {
        (void)sdk().getToken();
        FAIL();
    } catch (const ConfigException& error) {
        EXPECT_EQ(error.message(), "XBoardSDK is not initialized. Call initialize() first.");
    }
    EXPECT_EQ(sdk().currentBaseUrl(), std::nullopt);
    auto body = []() -> QCoro::Task<int> { co_return 7; };
    EXPECT_EQ(resultOf(sdk().runGuarded<int>(body, [] { return false; })), 7);
}

TEST_F(XBoardSdkTest, ConcurrentInitialisationsShareOneSetUp)
{
    auto first = testing::start(sdk().initialize(memoryOptions("https://panel.example/")));
    auto second = testing::start(sdk().initialize(memoryOptions("https://other.example")));
    ASSERT_TRUE(testing::waitUntil([&] { return first->done && second->done; }));
    first->get();
    second->get();
    EXPECT_EQ(sdk().currentBaseUrl(), "https://panel.example");
    HttpService* http = &sdk().httpService();
    resultOf(sdk().initialize(memoryOptions("https://third.example")));
    EXPECT_EQ(&sdk().httpService(), http);
    EXPECT_EQ(sdk().currentBaseUrl(), "https://panel.example");
}

TEST_F(XBoardSdkTest, AFailedInitialisationCanBeRepeated)
{
    struct Case {
        const char* name;
        InitializeOptions options;
        const char* message;
    };
    InitializeOptions both = memoryOptions("https://panel.example");
    both.customStorage = std::make_shared<MemoryTokenStorage>();
    const Case cases[] = {
        {"empty url", memoryOptions(""), "Base URL cannot be empty"},
        {"both storages", both,
         "customStorage and useMemoryStorage are mutually exclusive. Pass either a TokenStorage "
         "implementation OR set useMemoryStorage: true."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            resultOf(sdk().initialize(c.options));
            FAIL();
        } catch (const ConfigException& error) {
            EXPECT_EQ(error.message(), c.message);
        }
        EXPECT_FALSE(sdk().isInitialized());
    }
    resultOf(sdk().initialize(memoryOptions("https://panel.example")));
    EXPECT_TRUE(sdk().isInitialized());
}

TEST_F(XBoardSdkTest, OrderStateNeverCrossesALogin)
{
    resultOf(sdk().initialize(memoryOptions("https://panel.example")));
    const auto plan = sdk().plan();
    const auto order = sdk().order();
    EXPECT_EQ(sdk().order(), order);
    ASSERT_TRUE(resultOf(sdk().setTokenIfCurrent("abc", sdk().currentSession().revision)));
    EXPECT_NE(sdk().order(), order);
    EXPECT_EQ(sdk().plan(), plan);
    EXPECT_EQ(resultOf(sdk().getToken()), "abc");
}

} // namespace
} // namespace xboard
