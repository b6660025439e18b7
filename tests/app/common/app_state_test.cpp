/*
 * Tests three small pieces: the initial values and equality of AppState, the conversion of a JSON
 * answer to strings, and the environment variable that accepts the disclaimer.
 */
#include "app/common/app_state.h"
#include "app/common/core_answer_strings.h"
#include "app/settings/disclaimer_acceptance.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using common::AppState;
using records::Json;

TEST(AppState, StartsWithTheValuesOfAFreshRun)
{
    const AppState state = AppState::initial(models::Brightness::Dark, 10);
    EXPECT_FALSE(state.init);
    EXPECT_EQ(state.currentPageLabel, models::PageLabel::Dashboard);
    EXPECT_EQ(state.systemBrightness, models::Brightness::Dark);
    EXPECT_EQ(state.version, 10);
    EXPECT_EQ(state.requests.maxLength(), 2000u);
    EXPECT_EQ(state.logs.maxLength(), 5000u);
    EXPECT_EQ(state.traffics.maxLength(), 30u);
    EXPECT_TRUE(state.requests.empty());
    EXPECT_EQ(state.totalTraffic, models::Traffic());
    EXPECT_EQ(state.authorizedTunEnable, models::TunAuthorizationState::None);
    EXPECT_EQ(state.coreStatus, models::CoreStatus::Connecting);
    EXPECT_EQ(state.systemUiOverlayStyleState, common::SystemOverlayStyle());
    EXPECT_FALSE(state.spareFlag);
}

TEST(AppState, ComparesMapsByContentAndBoundedListsAsHandles)
{
    const AppState state = AppState::initial(models::Brightness::Light, 1);
    AppState copy = state;
    EXPECT_EQ(copy, state);
    EXPECT_EQ(copy.hash(), state.hash());

    AppState a = state;
    AppState b = state;
    // The same entries are set in opposite order, one of them without a delay. Neither equality
    // nor the hash may depend on that order.
    a.delayDataSource.set("G", {{"x", 1}, {"y", std::nullopt}});
    b.delayDataSource.set("G", {{"y", std::nullopt}, {"x", 1}});
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hash(), b.hash());

    // Lists made the same way but separately are different handles.
    AppState fresh = AppState::initial(models::Brightness::Light, 1);
    EXPECT_NE(fresh, state);
    // Until this add the copy equals its source; one log is enough to part them.
    copy.logs.add(std::make_shared<const models::Log>());
    EXPECT_NE(copy, state);
}

TEST(CoreAnswerStrings, KeepsTextsInOrderAndRefusesOtherValues)
{
    EXPECT_TRUE(common::coreAnswerStrings(Json::array()).empty());
    // A repeated text is kept, so the result matches the answer item by item.
    EXPECT_EQ(common::coreAnswerStrings(Json::parse(R"(["ss://a","vmess://b","ss://a"])")),
              (std::vector<std::string>{"ss://a", "vmess://b", "ss://a"}));
    // One wrong element refuses the whole answer rather than being skipped, and an object or a
    // bare string is refused as well.
    for (const char* answer : {R"(["a", 1])", R"(["a", null])", R"({"a": "b"})", R"("a")"}) {
        SCOPED_TRACE(answer);
        EXPECT_THROW((void)common::coreAnswerStrings(Json::parse(answer)), records::JsonTypeError);
    }
}

TEST(DisclaimerAcceptance, TakesOnlyTheExactTextOne)
{
    unsetenv("PELAXON_ACCEPT_DISCLAIMER");
    EXPECT_FALSE(settings::disclaimerAcceptedByEnvironment());
    struct Case {
        const char* value;
        bool accepted;
    };
    // The value is compared as text, not read as a number or trimmed, so "01" and "1 " do not
    // count. The result changes within one process, so the variable is read again at each call.
    const Case cases[] = {{"1", true},     {" 1", false},  {"1 ", false}, {"01", false},
                          {"true", false}, {"yes", false}, {"", false},   {"2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        setenv("PELAXON_ACCEPT_DISCLAIMER", c.value, 1);
        EXPECT_EQ(settings::disclaimerAcceptedByEnvironment(), c.accepted);
    }
    // The environment belongs to the whole process, so the variable must not stay set for later
    // tests.
    unsetenv("PELAXON_ACCEPT_DISCLAIMER");
}

} // namespace
