/*
 * Checks how an exception is turned into text: a sentence in the user's language from
 * localizedErrorText, a short technical form from describeError, and the system's error number
 * from launchFailureOsError. Most tests are tables that pair an exception with the expected text.
 * Exceptions travel as exception_ptr, so the code under test has to find out their type, code and
 * cause by itself. Where the expected sentence comes from the loaded messages, the test checks
 * which sentence was picked rather than its wording.
 */
#include "app/presentation/error_text.h"

#include "app/common/message_exception.h"
#include "app/common/network/http_client_exception.h"
#include "app/common/network/release_updater.h"
#include "app/common/network/response_too_large_exception.h"
#include "app/core/core_launch_exception.h"
#include "app/core/core_method_exception.h"
#include "app/core/desktop/desktop_core_failure.h"
#include "app/core/desktop_transport_event.h"
#include "app/database/sql/database_exception.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/models/record/coded_failure.h"
#include "app/presentation/age_secret_key_required_exception.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace presentation;
using network::HttpClientException;
using network::HttpFailureType;

class ErrorTextTest : public ::testing::Test {
protected:
    // English for the whole fixture; the test that compares languages loads its own messages.
    std::shared_ptr<const l10n::AppLocalizations> messages =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
};

// The stored exception has the static type E, so pass the concrete type. Passed through a
// reference to a base class it would be sliced, and the code under test would see only the base.
template <typename E>
std::exception_ptr error(E exception)
{
    return std::make_exception_ptr(std::move(exception));
}

// For the rule set codes the code alone picks the sentence and the detail "x" is not shown. The
// code "service_refused" has no sentence here, so its detail "bad key" is the text. The last two
// rows show an exception's own message unchanged.
TEST_F(ErrorTextTest, GivesTheFirstMatchingSentence)
{
    const struct {
        const char* name;
        std::exception_ptr error;
        std::string expected;
    } cases[] = {
        {"network status", error(HttpClientException(HttpFailureType::BadResponse, "", 503)),
         "The server ran into a problem (HTTP 503). Try again later"},
        {"rule set empty",
         error(core::CoreMethodException(core::codes::fromCore("rule_set_empty"), "x")),
         "The rule set has no usable entries"},
        {"rule set mixed",
         error(core::CoreMethodException(core::codes::fromCore("rule_set_mixed"), "x")),
         "The rule set mixes domains and IP ranges, so its type cannot be told"},
        {"rule set invalid",
         error(core::CoreMethodException(core::codes::fromCore("rule_set_invalid"), "x")),
         "This mrs file cannot be read"},
        {"other core code",
         error(core::CoreMethodException(core::codes::fromCore("service_refused"), "bad key")),
         "bad key"},
        {"not verified", error(network::ReleaseNotVerifiedException("a.exe")),
         "The downloaded update could not be verified."},
        {"download", error(network::UpdateDownloadException("Cannot write")),
         "The update could not be downloaded."},
        {"age key", error(AgeSecretKeyRequiredException()),
         "This profile is encrypted with age and needs an age secret key to decrypt"},
        {"message", error(common::MessageException("Shown as is")), "Shown as is"},
        {"anything else", error(std::runtime_error("plain")), "plain"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(localizedErrorText(row.error, *messages), row.expected) << row.name;
}

TEST_F(ErrorTextTest, SaysWhatACoreOrDatabaseFailureMeansInsteadOfItsDetail)
{
    using core::CoreLaunchException;
    using core::DesktopCoreFailure;
    using core::DesktopCorePhase;
    using database::DatabaseException;
    // Wraps a cause in the failure of a core start. The cause may be such a failure again, as in
    // the row that is wrapped twice, so the text has to follow the chain to the innermost code.
    const auto startFailed = [](std::exception_ptr cause) {
        return error(DesktopCoreFailure(core::codes::kStartFailed, DesktopCorePhase::Starting, 3,
                                        nullptr, nullptr, std::nullopt, std::move(cause)));
    };
    // Has to equal the log file name that localizedErrorText puts into its sentences, or the rows
    // that mention the log fail.
    const std::string log = "Pelaxon.log";
    // A known code inside a failed start decides the sentence, so an unreadable core reads as a
    // missing one; a plain runtime_error inside leaves the general start sentence. For a damaged
    // database the path is taken from the "file" detail, and "keptAside" switches to the sentence
    // about the file that was set aside. A full disk reads the same whether a DatabaseException or
    // a CodedFailure carries the code. Invalid data keeps its own message.
    const struct {
        const char* name;
        std::exception_ptr error;
        std::string expected;
    } cases[] = {
        {"missing core",
         startFailed(error(CoreLaunchException(core::codes::kCoreUnreadable, "/opt/x: gone"))),
         messages->coreMissingTip(log)},
        {"missing manifest",
         error(CoreLaunchException(core::codes::kManifestMissing, "no manifest")),
         messages->coreMissingTip(log)},
        {"digest mismatch, wrapped twice",
         startFailed(
             startFailed(error(CoreLaunchException(core::codes::kCoreDigestMismatch, "sha")))),
         messages->coreDigestMismatchTip(log)},
        {"other start failure", startFailed(error(std::runtime_error("pipe closed"))),
         messages->coreStartFailedTip(log)},
        {"a call after a failed start",
         error(core::CoreMethodException(core::codes::kCoreNotStarted, "No core is running")),
         messages->coreNotStarted()},
        {"damaged database",
         error(DatabaseException(database::codes::kDatabaseDamaged,
                                 "Statement \"SELECT count(*) FROM \"profiles\"\" failed",
                                 records::Json{{"file", "/data/database.sqlite"}})),
         messages->databaseDamagedTip("/data/database.sqlite", log)},
        {"damaged database set aside at start-up",
         error(DatabaseException(
             database::codes::kDatabaseDamaged, "The database /data/database.sqlite is damaged",
             records::Json{{"file", "/data/database.sqlite.damaged-1"}, {"keptAside", true}})),
         messages->databaseKeptAsideTip("/data/database.sqlite.damaged-1", log)},
        {"failed script",
         error(DatabaseException(database::codes::kStatementFailed, "Script failed: near x")),
         messages->databaseFailedTip(log)},
        {"full disk under the database",
         error(DatabaseException(common::codes::kDiskFull,
                                 "The disk is full: database or disk is full")),
         messages->diskFullTip()},
        {"full disk under a replaced file",
         error(records::CodedFailure(common::codes::kDiskFull,
                                     "Cannot write /data/.tmp-1f3a: No space left on device")),
         messages->diskFullTip()},
        {"a row's own message",
         error(DatabaseException(database::codes::kInvalidData, "Sorry, name is empty")),
         "Sorry, name is empty"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string text = localizedErrorText(row.error, *messages);
        EXPECT_EQ(text, row.expected);
        // Neither the type name nor the statement may show through. The row of the damaged
        // database carries a SELECT in its detail to prove it.
        EXPECT_EQ(text.find("DesktopCoreFailure"), std::string::npos);
        EXPECT_EQ(text.find("SELECT"), std::string::npos);
    }
    // Guards the expected value itself: if the sentence lost its place for the path, both sides of
    // the comparison above would still be equal.
    EXPECT_NE(
        messages->databaseDamagedTip("/data/database.sqlite", log).find("/data/database.sqlite"),
        std::string::npos);
}

TEST_F(ErrorTextTest, TellsARefusedConfigurationOrABrokenPipeInTheUsersLanguage)
{
    const std::string log = shownLogFileName();
    const struct {
        const char* name;
        std::exception_ptr error;
        // The English detail the user must not read.
        std::string detail;
        // A function instead of a finished string, because each row is checked in two languages.
        // The lambdas below capture nothing, which is what lets them convert to this pointer.
        std::string (*expected)(const l10n::AppLocalizations&, const std::string& log);
    } cases[] = {
        {"not a mapping",
         error(core::CoreMethodException(core::codes::fromCore("config_rejected"),
                                         "configuration is not a mapping")),
         "not a mapping",
         [](const l10n::AppLocalizations& m, const std::string& l) {
             return m.configRejectedTip(l);
         }},
        {"invalid YAML",
         error(core::CoreMethodException(core::codes::fromCore("config_rejected"),
                                         "invalid YAML: yaml-cpp: error at line 1")),
         "yaml-cpp",
         [](const l10n::AppLocalizations& m, const std::string& l) {
             // Same sentence as in the row before: the code decides, whatever detail the core sent
             // along.
             return m.configRejectedTip(l);
         }},
        {"pipe failed", error(core::TransportStateError("IPC error: broken pipe")), "IPC error",
         [](const l10n::AppLocalizations& m, const std::string& l) {
             return m.coreConnectionFailedTip(l);
         }},
        {"call lost with the pipe",
         error(core::CoreMethodException(core::codes::kTransportError, "Core transport failed")),
         "Core transport",
         [](const l10n::AppLocalizations& m, const std::string& l) {
             // Another exception type than in the row before, but the same sentence, since in both
             // the connection to the core is what failed.
             return m.coreConnectionFailedTip(l);
         }},
        {"too large", error(network::ResponseTooLargeException(33554432)), "33554432",
         [](const l10n::AppLocalizations& m, const std::string&) {
             // The limit is given in bytes and shown in megabytes: 33554432 / 1024 / 1024 = 32.
             return m.responseTooLargeTip("32MB");
         }},
    };
    // With two languages a sentence that did not come from the messages passed in would fail in at
    // least one of them.
    for (const l10n::Locale& locale :
         {l10n::Locale{"en", {}, {}}, l10n::Locale{"zh", std::nullopt, "CN"}}) {
        const auto localized = test_support::loadMessages(locale);
        for (const auto& row : cases) {
            SCOPED_TRACE(locale.languageCode + ": " + row.name);
            const std::string text = localizedErrorText(row.error, *localized);
            EXPECT_EQ(text, row.expected(*localized, log));
            // Each detail is a piece of the exception's own text, so finding it would mean that
            // this text was passed on.
            EXPECT_EQ(text.find(row.detail), std::string::npos);
        }
    }
}

TEST_F(ErrorTextTest, NamesTheBlockingPolicyOfARefusedCoreStart)
{
    bool smartAppControl = false;
    // The first callback reads the system's error number from an exception and gives nullopt if
    // there is none; the second tells whether Smart App Control is on. Passing both in lets the
    // test play these answers on any platform.
    CoreStartInspection inspection{[](const std::exception_ptr& e) -> std::optional<std::int64_t> {
                                       try {
                                           std::rethrow_exception(e);
                                       } catch (const std::system_error& start) {
                                           return start.code().value();
                                       } catch (...) {
                                           return std::nullopt;
                                       }
                                   },
                                   [&] { return smartAppControl; }};
    // The text of a system_error depends on the platform, so the checks below build the same
    // exception again for comparison instead of spelling its text out.
    const auto refused = [](int code) {
        return error(std::system_error(code, std::system_category(), "start"));
    };
    EXPECT_EQ(localizedErrorText(refused(1260), *messages, inspection),
              messages->coreBlockedByPolicyTip(1260));
    // Compares with literal text, as the check above would also pass if the sentence left the
    // number out.
    EXPECT_NE(localizedErrorText(refused(1260), *messages, inspection).find("(error 1260)"),
              std::string::npos);
    // Without an inspection the refusal reads as the start failure it is.
    EXPECT_EQ(localizedErrorText(refused(1260), *messages),
              std::system_error(1260, std::system_category(), "start").what());
    // The second callback holds this variable by reference, so the inspection built above answers
    // true from here on.
    smartAppControl = true;
    // With Smart App Control on, these three codes share one sentence without a number; 1260 gave
    // the policy sentence while it was off.
    for (int code : {225, 577, 1260})
        EXPECT_EQ(localizedErrorText(refused(code), *messages, inspection),
                  messages->coreBlockedBySmartAppControlTip())
            << code;
    // Other codes are ordinary start failures.
    EXPECT_EQ(localizedErrorText(refused(2), *messages, inspection),
              std::system_error(2, std::system_category(), "start").what());
}

TEST_F(ErrorTextTest, ReadsTheOsErrorOfALaunchFailure)
{
    // A number in the details wins over the one in the text: 1260, not 5.
    EXPECT_EQ(launchFailureOsError(records::Json{{"osError", 1260}}, "os error 5"), 1260);
    // The "osError" here is a string and does not count, so the number is read from the text.
    EXPECT_EQ(launchFailureOsError(records::Json{{"osError", "x"}}, "Blocked (os error 577)"), 577);
    EXPECT_EQ(launchFailureOsError(std::nullopt, "Access is denied. (os error 5)"), 5);
    // The text must have the form "os error 5"; with a colon in between no number is found.
    EXPECT_EQ(launchFailureOsError(std::nullopt, "os error: 5"), std::nullopt);
}

TEST_F(ErrorTextTest, DescribesClientErrorsByKindAndStatus)
{
    // The status is part of the description only if there is one; the timeout below has none.
    EXPECT_EQ(describeError(error(HttpClientException(HttpFailureType::BadResponse, "", 503))),
              "HttpClientException(badResponse, HTTP 503)");
    // The exception's own message, "slow", is left out in favour of the kind.
    EXPECT_EQ(describeError(error(HttpClientException(HttpFailureType::ReceiveTimeout, "slow"))),
              "HttpClientException(receiveTimeout)");
    // Other exceptions are described by their own text.
    EXPECT_EQ(describeError(error(std::runtime_error("other"))), "other");
}

} // namespace
