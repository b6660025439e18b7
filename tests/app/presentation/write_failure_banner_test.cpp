/*
 * Follows one failed optimistic write to its two outcomes, a warning in the log and an error
 * banner. The handler made by writeFailureBanner gets a database exception; a log sink collects
 * warnings while RecordingPresenter, installed in Dialogs, keeps the banners.
 */
#include "app/presentation/write_failure_banner.h"

#include "app/common/common_print.h"
#include "app/database/sql/database_exception.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/presentation/dialogs.h"
#include "tests/support/installed_logger.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace presentation {
namespace {

// Answers every banner and keeps it.
class RecordingPresenter final : public DialogPresenter {
public:
    QCoro::Task<std::optional<bool>> showAlert(AlertDialog) override { co_return std::nullopt; }
    QCoro::Task<void> showQrCode(QrCodeDialog) override { co_return; }
    QCoro::Task<std::optional<std::string>> showTextInput(TextInputDialog) override
    {
        co_return std::nullopt;
    }
    // Returning true tells the caller that the banner was shown.
    bool showBanner(Banner banner) override
    {
        banners.push_back(std::move(banner));
        return true;
    }
    void showFailureDetails(FailureDetails) override {}

    std::vector<Banner> banners;
};

TEST(OptimisticFailureReport, LogsTheFailureAndShowsTheRolledBackBanner)
{
    test_support::InstalledLogger installedLogger;
    std::vector<std::string> lines;
    common::commonPrint().setSink([&](const models::Log& log) {
        // Other levels are dropped, so lines[0] is the first warning and the checks below also fix
        // the level of the report.
        if (log.logLevel == models::LogLevel::Warning)
            lines.push_back(log.payload);
    });
    // The test keeps its own shared pointer to read the banners after Dialogs has used the
    // presenter.
    auto presenter = std::make_shared<RecordingPresenter>();
    const auto words = test_support::loadMessages(l10n::Locale{"en", std::nullopt, std::nullopt});
    Dialogs dialogs{*words};
    dialogs.setPresenter(presenter);

    writeFailureBanner(dialogs)(std::make_exception_ptr(database::DatabaseException(
                                    database::codes::kConstraintFailed, "NOT NULL failed")),
                                reactive::StackTrace::capture());

    // The sink captures lines by reference, so it is removed before that vector goes away. Doing
    // it ahead of the ASSERT checks matters, since those can leave the test early.
    common::commonPrint().setSink({});
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("Optimistic database write failed: "), std::string::npos);
    EXPECT_NE(lines[0].find("NOT NULL failed"), std::string::npos);
    ASSERT_EQ(presenter->banners.size(), 1u);
    EXPECT_EQ(presenter->banners[0].message, "Failed to save the change; it has been rolled back");
    EXPECT_EQ(presenter->banners[0].level, BannerLevel::Error);
}

} // namespace
} // namespace presentation
