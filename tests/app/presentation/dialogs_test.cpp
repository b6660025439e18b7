/*
 * Runs the dialog layer against a fake presenter that stores what it is handed and answers at
 * once. The tests call Dialogs, guardedRun or offerManualDownload, take the outcome of a returned
 * task through resultOf, and then read the lists in the fake and the log entries caught by a sink.
 * The fixture is built anew for each test, so the lists start empty and the answer starts as true.
 * Expected texts are English because the fixture loads the "en" messages.
 */
#include "app/presentation/dialogs.h"

#include "app/common/common_print.h"
#include "app/common/network/http_client_exception.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/presentation/guarded_run.h"
#include "app/presentation/manual_download.h"

#include "tests/support/await_task.h"
#include "tests/support/installed_logger.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace presentation;
using test_support::resultOf;

// Records what would be drawn and closes every alert with a chosen answer.
class FakePresenter final : public DialogPresenter {
public:
    // Being a coroutine, it hands its exception to whoever awaits the task instead of throwing
    // from the call. The alert is stored before that, so a failed alert is still counted.
    QCoro::Task<std::optional<bool>> showAlert(AlertDialog dialog) override
    {
        alerts.push_back(std::move(dialog));
        if (failAlerts)
            throw std::runtime_error("no navigator");
        co_return answer;
    }
    QCoro::Task<void> showQrCode(QrCodeDialog dialog) override
    {
        qrCodes.push_back(std::move(dialog));
        // Nothing is awaited here; the statement is what turns the function into a coroutine that
        // yields a finished task.
        co_return;
    }
    QCoro::Task<std::optional<std::string>> showTextInput(TextInputDialog dialog) override
    {
        inputs.push_back(std::move(dialog));
        co_return typed;
    }
    bool showBanner(Banner banner) override
    {
        banners.push_back(std::move(banner));
        return true;
    }
    void showFailureDetails(FailureDetails details) override { sheets.push_back(details); }

    // Result of every alert until a test changes it. The buttons carry true or false, so nullopt
    // stands for an alert that ended with neither of them.
    std::optional<bool> answer = true;
    bool failAlerts = false;
    std::vector<AlertDialog> alerts;
    std::vector<QrCodeDialog> qrCodes;
    std::vector<TextInputDialog> inputs;
    std::optional<std::string> typed;
    std::vector<Banner> banners;
    std::vector<FailureDetails> sheets;
};

class DialogsTest : public ::testing::Test {
protected:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    // The sink captures this, so it may stay installed only as long as the fixture lives.
    DialogsTest()
    {
        dialogs.setPresenter(presenter);
        common::commonPrint().setSink([this](const models::Log& log) { logs.push_back(log); });
    }
    // Runs before the members are destroyed, so no later log entry can reach logs through the
    // captured pointer.
    ~DialogsTest() override { common::commonPrint().setSink({}); }

    // The co_return is never reached, yet it makes this a coroutine: the exception is kept in the
    // task and surfaces when guardedRun awaits it. As a plain function it would throw while the
    // arguments are still being evaluated, before guardedRun is entered.
    QCoro::Task<int> failing(std::exception_ptr error)
    {
        std::rethrow_exception(error);
        co_return 0;
    }

    // The fixture keeps its own share, so the lists can still be read after a test has taken the
    // presenter away from dialogs.
    std::shared_ptr<FakePresenter> presenter = std::make_shared<FakePresenter>();
    // Must stay above dialogs, which is built from *words: members are initialised in the order of
    // their declaration.
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    Dialogs dialogs{*words};
    std::vector<models::Log> logs;
};

TEST_F(DialogsTest, CommonDialogsHaveTheirButtonsInOrder)
{
    EXPECT_EQ(resultOf(dialogs.show("Saved")), true);
    EXPECT_EQ(resultOf(dialogs.confirm({"Delete it?", "Profiles", {}, "Delete", true})), true);
    // The missing answer has to come back as nullopt and not be turned into false.
    presenter->answer = std::nullopt;
    EXPECT_EQ(resultOf(dialogs.confirmDefault()), std::nullopt);

    ASSERT_EQ(presenter->alerts.size(), 3u);
    // show was given nothing but a message, so the title "Tip" and the single "Confirm" button are
    // filled in.
    EXPECT_EQ(presenter->alerts[0],
              (AlertDialog{"Tip", "Saved", {{"Confirm", true}}, false, true}));
    // The declining button comes first with the value false, then the agreeing one under the label
    // that was asked for.
    EXPECT_EQ(
        presenter->alerts[1],
        (AlertDialog{"Profiles", "Delete it?", {{"Cancel", false}, {"Delete", true}}, true, true}));
    EXPECT_EQ(presenter->alerts[2].message, "Save the changes?");
}

// A title that was given is kept. Without one, a destructive question takes its answer's label, so
// "Delete" becomes the title; if it is not destructive or has no label of its own, the title stays
// "Tip".
TEST_F(DialogsTest, AnUntitledDestructiveQuestionIsTitledByItsAnswer)
{
    const struct {
        const char* name;
        Confirmation asked;
        std::string title;
    } cases[] = {
        {"delete", {"Delete this script?", {}, {}, "Delete", true}, "Delete"},
        {"own title kept", {"Delete this script?", "Scripts", {}, "Delete", true}, "Scripts"},
        {"not destructive", {"Turn it on?", {}, {}, "Turn on", false}, "Tip"},
        {"destructive with the plain answer", {"Apply anyway?", {}, {}, {}, true}, "Tip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves only this case's alert in the list, so that index 0 below is the right one.
        presenter->alerts.clear();
        (void)resultOf(dialogs.confirm(c.asked));
        ASSERT_EQ(presenter->alerts.size(), 1u);
        EXPECT_EQ(presenter->alerts[0].title, c.title);
    }
}

TEST_F(DialogsTest, WithoutAPresenterNothingIsShown)
{
    dialogs.setPresenter(nullptr);
    EXPECT_EQ(resultOf(dialogs.show("Saved")), std::nullopt);
    dialogs.showBanner("Hello");
    EXPECT_TRUE(presenter->alerts.empty());
    EXPECT_TRUE(presenter->banners.empty());
}

TEST_F(DialogsTest, AnEmptyBannerIsNeitherLoggedNorShown)
{
    dialogs.showBanner("");
    dialogs.showBanner("Copied", BannerLevel::Success);
    ASSERT_EQ(presenter->banners.size(), 1u);
    EXPECT_EQ(presenter->banners[0].level, BannerLevel::Success);
    // Two calls, one entry: the empty banner was dropped before logging as well as before showing.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].payload, "[APP] banner: Copied");
}

// The banner counts items, not distinct messages: three failures give "3 items", while the details
// hold two groups because Home and Travel share "HTTP 404".
TEST_F(DialogsTest, SeveralFailuresOpenDetailsGroupedByMessage)
{
    dialogs.showFailures({{"Home", "HTTP 404"}, {"Work", "timed out"}, {"Travel", "HTTP 404"}});
    ASSERT_EQ(presenter->banners.size(), 1u);
    EXPECT_EQ(presenter->banners[0].message, "3 items failed. Tap to view");
    EXPECT_EQ(presenter->banners[0].level, BannerLevel::Error);
    EXPECT_TRUE(presenter->sheets.empty());

    // The details open only now; the banner alone must not bring up the sheet.
    presenter->banners[0].onTap();
    ASSERT_EQ(presenter->sheets.size(), 1u);
    EXPECT_EQ(presenter->sheets[0],
              (FailureDetails{"Error details",
                              {{"HTTP 404", {"Home", "Travel"}}, {"timed out", {"Work"}}}}));
}

TEST_F(DialogsTest, OneFailureNamesItsItem)
{
    // An empty list shows no banner, which is why a single one is expected after both calls.
    dialogs.showFailures({});
    dialogs.showFailures({{"Home", "HTTP 404"}});
    ASSERT_EQ(presenter->banners.size(), 1u);
    EXPECT_EQ(presenter->banners[0].message, "Home: HTTP 404");
    // The banner already says everything about one failure, so there is nothing for a tap to open.
    EXPECT_FALSE(presenter->banners[0].onTap);
}

TEST_F(DialogsTest, QrCodeDialogCarriesItsTexts)
{
    resultOf(dialogs.showQrCode("vmess://x", "Home", "Share"));
    ASSERT_EQ(presenter->qrCodes.size(), 1u);
    // The sentence for links that are too long is handed over even with this short link.
    EXPECT_EQ(
        presenter->qrCodes[0],
        (QrCodeDialog{"Share", "vmess://x", "Home",
                      "This link is too long for a QR code. Use Copy link instead.", "Close"}));
}

TEST_F(DialogsTest, GuardedRunShowsAFailureAsATipDialogAndEndsOnce)
{
    int starts = 0;
    int ends = 0;
    const GuardOptions options{[&] { ++starts; }, [&] { ++ends; }, false, std::nullopt};
    const auto result = resultOf(guardedRun(
        failing(std::make_exception_ptr(std::runtime_error("a <b> tag"))), dialogs, options));

    EXPECT_EQ(result, std::nullopt);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts[0].title, "Tip");
    // The dialog gets the text with its markup escaped, while the log entry below keeps the raw
    // "<b>".
    EXPECT_EQ(presenter->alerts[0].message, "a &lt;b&gt; tag");
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs[0].payload, "[APP] a <b> tag");
    EXPECT_EQ(logs[0].logLevel, models::LogLevel::Warning);
}

TEST_F(DialogsTest, GuardedRunInSilenceShowsAnErrorBannerAndLogsTheTitle)
{
    const auto failure = std::make_exception_ptr(
        network::HttpClientException(network::HttpFailureType::BadResponse, "", 404));
    // The third option, silence, swaps the alert for a banner; the fourth is the title that is put
    // before " ===> " in the log.
    const auto result = resultOf(guardedRun(failing(failure), dialogs, {{}, {}, true, "Update"}));

    EXPECT_EQ(result, std::nullopt);
    EXPECT_TRUE(presenter->alerts.empty());
    ASSERT_EQ(presenter->banners.size(), 1u);
    EXPECT_EQ(presenter->banners[0].level, BannerLevel::Error);
    EXPECT_EQ(presenter->banners[0].message,
              "Nothing was found at this address (HTTP 404). Check that the URL is correct");
    // The log gets the technical description with kind and status, the banner the sentence for the
    // user.
    EXPECT_EQ(logs.front().payload, "[APP] Update ===> HttpClientException(badResponse, HTTP 404)");
}

TEST_F(DialogsTest, GuardedRunPassesValuesAndPresentationFailuresOn)
{
    int ends = 0;
    const GuardOptions options{{}, [&] { ++ends; }, false, std::nullopt};
    const auto succeeding = []() -> QCoro::Task<int> { co_return 7; };
    EXPECT_EQ(resultOf(guardedRun(succeeding(), dialogs, options)), 7);
    EXPECT_EQ(ends, 1);

    // A failed task alone ends in nullopt, so an exception coming out here stems from the alert
    // that could not be shown. The end callback must run all the same, taking ends from 1 to 2.
    presenter->failAlerts = true;
    EXPECT_THROW(resultOf(guardedRun(failing(std::make_exception_ptr(std::runtime_error("x"))),
                                     dialogs, options)),
                 std::runtime_error);
    EXPECT_EQ(ends, 2);
}

TEST_F(DialogsTest, ManualDownloadOpensTheReleasePageOnlyWhenConfirmed)
{
    std::vector<QUrl> opened;
    // Takes the place of opening a browser and keeps the address for the check below.
    const auto open = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    const QUrl page("https://code.example/owner/app/releases/latest");
    EXPECT_TRUE(
        resultOf(offerManualDownload("The update could not be downloaded.", page, dialogs, open)));
    // An alert without an answer counts as a refusal: the result is false and opened still holds
    // only the page of the first offer.
    presenter->answer = std::nullopt;
    EXPECT_FALSE(resultOf(offerManualDownload("again", page, dialogs, open)));

    EXPECT_EQ(opened, std::vector<QUrl>{page});
    EXPECT_EQ(presenter->alerts[0], (AlertDialog{"Update failed",
                                                 "The update could not be downloaded.",
                                                 {{"Cancel", false}, {"Download", true}},
                                                 false,
                                                 true}));
}

} // namespace
