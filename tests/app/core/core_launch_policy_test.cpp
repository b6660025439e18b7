/*
 * Checks how the reason for a refused launch is dug out of a failed core start and put into words.
 * The helper's exception is nested as the cause of a DesktopCoreFailure; the policy functions look
 * through that wrapping for a system error number, and the message also depends on the Smart App
 * Control state.
 */
#include "app/core/core_launch_policy.h"

#include "app/core/desktop/desktop_core_failure.h"
#include "app/core/helper_exception.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace core {
namespace {

std::exception_ptr startFailure(HelperException cause)
{
    return std::make_exception_ptr(
        DesktopCoreFailure(core::codes::kStartFailed, DesktopCorePhase::Starting, 1, nullptr,
                           nullptr, std::nullopt, std::make_exception_ptr(std::move(cause))));
}

TEST(CoreLaunchPolicy, FindsTheRefusalCodeAndExplainsIt)
{
    const auto withDetails =
        startFailure(HelperException(core::codes::fromHelper("processLaunchFailed"), "m",
                                     records::Json::parse(R"({"osError":1260})")));
    // The details are empty here, so the number can come only from the message text.
    const auto inMessage =
        startFailure(HelperException(core::codes::fromHelper("processLaunchFailed"),
                                     "Access denied. (os error 577)", records::Json::object()));
    // The same text under another helper code must give nothing: the number counts only for a
    // failed process launch.
    const auto otherCode = startFailure(HelperException(
        core::codes::fromHelper("coreVerificationFailed"), "x (os error 577)", std::nullopt));
    const auto unrelated =
        startFailure(HelperException(core::codes::fromHelper("processLaunchFailed"), "os error 2"));

    EXPECT_EQ(coreLaunchErrorCode(withDetails), 1260);
    EXPECT_EQ(coreLaunchErrorCode(inMessage), 577);
    EXPECT_EQ(coreLaunchErrorCode(otherCode), std::nullopt);
    EXPECT_TRUE(isCoreBlockedByPolicy(withDetails));
    EXPECT_TRUE(isCoreBlockedByPolicy(inMessage));
    EXPECT_FALSE(isCoreBlockedByPolicy(unrelated));

    const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    auto& reader = smartAppControlStateReader();
    const auto original = reader;
    // The reader is reached by reference, so a fixed answer put here makes the outcome independent
    // of the machine's own setting.
    reader = [] { return SmartAppControlState::Off; };
    const auto policy = coreLaunchBlockMessage(withDetails, *messages);
    ASSERT_TRUE(policy);
    EXPECT_NE(policy->find("(error 1260)"), std::string::npos);
    // With the same error 1260, the evaluation state alone changes the text.
    reader = [] { return SmartAppControlState::Evaluation; };
    EXPECT_EQ(coreLaunchBlockMessage(withDetails, *messages),
              messages->coreBlockedBySmartAppControlTip());
    EXPECT_EQ(coreLaunchBlockMessage(unrelated, *messages), std::nullopt);
    reader = original;
}

} // namespace
} // namespace core
