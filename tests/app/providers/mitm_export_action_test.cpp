/*
 * Checks what leaves the program when a captured exchange is copied or saved. Each export first
 * makes sure the privacy warning was accepted, then reads the bodies it needs from the core,
 * builds its text or file and hands it to the clipboard callback or the file dialogs. The fixture
 * records both outputs, and the core answers each body request with "hi" in base64 unless a test
 * changes that. Tests that are not about the warning acknowledge it first, so that no alert gets
 * in the way.
 */
#include "app/providers/actions/mitm_export_action.h"

#include "app/presentation/picker.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/mitm_capture.h"
#include "tests/support/providers/action_test_services.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace providers {
namespace {

using core::CoreMethod;
using records::Json;

// Saves to the location a test sets (none: cancelled) and keeps what it was given.
class SavingDialogs final : public presentation::FileDialogs {
public:
    QCoro::Task<std::optional<std::string>> pickFile(std::string) override { co_return {}; }
    QCoro::Task<std::optional<std::string>> pickImage() override { co_return {}; }
    QCoro::Task<std::optional<std::string>> saveFile(std::string fileName, QByteArray bytes,
                                                     std::string) override
    {
        // Recorded before the location is returned, so a test can look at the file even when the
        // save counts as cancelled.
        saved.emplace_back(std::move(fileName), std::move(bytes));
        co_return location;
    }
    std::optional<std::string> location;
    std::vector<std::pair<std::string, QByteArray>> saved;
};

// A complete POST exchange whose sizes match the two-byte body "hi" that the core answers with.
models::MitmExchange finishedExchange()
{
    models::MitmExchange exchange;
    exchange.id = 41;
    exchange.method = "POST";
    exchange.url = "https://api.test/v1?q=1";
    exchange.proto = "HTTP/1.1";
    exchange.status = 200;
    exchange.requestSize = 2;
    exchange.responseSize = 2;
    return exchange;
}

class MitmExportActionTest : public ::testing::Test, protected providers_test::ActionTestServices {
protected:
    MitmExportActionTest() { core.answers[CoreMethod::MitmBody] = Json{{"data", "aGk="}}; }

    std::shared_ptr<SavingDialogs> fileDialogs = std::make_shared<SavingDialogs>();
    presentation::Picker picker{{fileDialogs, [] { return std::string("/downloads"); }, "", {}},
                                *words};
    reactive::Container container{{coreHandlerProvider.overrideWithValue(&core)}, timers};
    // Receives what the action would put on the clipboard, in order.
    std::vector<std::string> copied;
    MitmExportAction action{{container, picker, dialogs, [] { return std::string("3.1.0"); },
                             [this](const std::string& text) { copied.push_back(text); }}};
};

TEST_F(MitmExportActionTest, TheWarningIsShownOncePerRunAndARefusalDoesNothing)
{
    // No answer stands for a dismissed alert. The action has to stop before it reads a body, so
    // the core sees no call.
    presenter->alertAnswer = std::nullopt;
    outcome(action.copyCurlCommand(finishedExchange()));
    EXPECT_TRUE(copied.empty());
    EXPECT_TRUE(core.calls.empty());
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts[0].title, "Contains private data");
    EXPECT_EQ(presenter->alerts[0].message, "A request can carry cookies, tokens, passwords and "
                                            "form contents. Check what you share, and with whom.");
    EXPECT_EQ(presenter->alerts[0].buttons.back().text, "Copy as cURL");

    // The refusal was not remembered, so the next export warns again and brings the count to two.
    // Accepting is remembered, and the third export shows no alert.
    presenter->alertAnswer = true;
    outcome(action.copyCurlCommand(finishedExchange()));
    outcome(action.copyExchangeText(finishedExchange(), ExchangeSide::Response));
    EXPECT_EQ(presenter->alerts.size(), 2u);
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied[0],
              "curl 'https://api.test/v1?q=1' \\\n  -H 'Content-Type:' \\\n  --data-raw 'hi'");
    // The protocol and status, an empty line where the headers would end, then the body.
    EXPECT_EQ(copied[1], "HTTP/1.1 200\n\nhi");
    EXPECT_EQ(presenter->bannerTexts(),
              (std::vector<std::string>{"Copied successfully", "Copied successfully"}));
}

TEST_F(MitmExportActionTest, AHarFileIsSavedWithBothBodiesAndACancelledSaveIsSilent)
{
    container.notifier(mitmExportWarnedProvider)->acknowledge();
    // No location means that the user cancelled: the file was built and offered, but neither a
    // success nor an error banner follows.
    fileDialogs->location = std::nullopt;
    outcome(action.exportHarFile(finishedExchange()));
    EXPECT_TRUE(presenter->banners.empty());
    EXPECT_TRUE(presenter->alerts.empty());
    ASSERT_EQ(fileDialogs->saved.size(), 1u);
    // The name is made of the host of the URL and the id of the exchange.
    EXPECT_EQ(fileDialogs->saved[0].first, "api.test-41.har");
    const Json har = Json::parse(fileDialogs->saved[0].second.toStdString());
    EXPECT_EQ(har["log"]["creator"]["version"], "3.1.0");
    EXPECT_EQ(har["log"]["entries"][0]["request"]["postData"]["text"], "hi");
    EXPECT_EQ(har["log"]["entries"][0]["response"]["content"]["text"], "hi");
    EXPECT_EQ(
        core.argumentsOf(CoreMethod::MitmBody),
        (std::vector<Json>{{{"id", 41}, {"response", false}}, {{"id", 41}, {"response", true}}}));

    fileDialogs->location = "content://documents/7";
    models::MitmExchange pending = finishedExchange();
    pending.pending = true;
    // No host can be taken from this URL, so the file name falls back to a fixed prefix before the
    // id.
    pending.url = "not a url";
    outcome(action.exportHarFile(pending));
    EXPECT_EQ(fileDialogs->saved.back().first, "Ombrel-41.har");
    // The count is still two from the first export: no body is read for an exchange that is
    // pending.
    EXPECT_EQ(core.argumentsOf(CoreMethod::MitmBody).size(), 2u);
    EXPECT_EQ(presenter->bannerTexts(), std::vector<std::string>{"Export successful"});
}

TEST_F(MitmExportActionTest, ABodyIsCopiedOnlyWhenTheCoreStillKeepsOne)
{
    container.notifier(mitmExportWarnedProvider)->acknowledge();
    // The core answers that it has no body. Nothing is copied, and the single banner expected at
    // the end shows that no success was reported for it.
    core.answers[CoreMethod::MitmBody] = nullptr;
    outcome(action.copyResponseBodyText(finishedExchange()));
    EXPECT_TRUE(copied.empty());

    core.answers[CoreMethod::MitmBody] = Json{{"data", "aGk="}, {"encoding", "br"}};
    outcome(action.copyResponseBodyText(finishedExchange()));
    // A body that still has its "br" coding cannot be given as text, so its base64 form is copied
    // instead of "hi".
    EXPECT_EQ(copied, std::vector<std::string>{"aGk="});
    EXPECT_EQ(presenter->bannerTexts(), std::vector<std::string>{"Copied successfully"});
}

TEST_F(MitmExportActionTest, AFailureIsShownUnderTheExportsTitle)
{
    container.notifier(mitmExportWarnedProvider)->acknowledge();
    // The core fails while the body is being read. The action turns that into one error banner
    // that contains the message, and the clipboard stays untouched.
    core.failures[CoreMethod::MitmBody] = std::make_exception_ptr(std::runtime_error("gone away"));
    outcome(action.copyExchangeText(finishedExchange(), ExchangeSide::Request));
    EXPECT_TRUE(copied.empty());
    ASSERT_EQ(presenter->banners.size(), 1u);
    EXPECT_EQ(presenter->banners[0].level, presentation::BannerLevel::Error);
    EXPECT_NE(presenter->banners[0].message.find("gone away"), std::string::npos)
        << presenter->banners[0].message;
}

} // namespace
} // namespace providers
