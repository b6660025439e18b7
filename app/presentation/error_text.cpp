/*
 * Turns a caught exception into text for the user. localizedErrorText asks in a fixed order: the
 * network sentences, then a start refused by a Windows policy, then typedText, which looks up the
 * exception's code and owner in kCodedTexts and calls the function in that row. Errors without a
 * row show the core's own message or a general description. Many sentences name the log file,
 * because the technical detail is kept out of them. describeError is separate and gives an
 * untranslated description.
 */
#include "app/presentation/error_text.h"

#include "app/common/common_codes.h"
#include "app/common/common_print.h"
#include "app/common/network/http_client_exception.h"
#include "app/common/network/network_codes.h"
#include "app/common/network/network_failure.h"
#include "app/common/network/response_too_large_exception.h"
#include "app/core/core_codes.h"
#include "app/core/core_launch_exception.h"
#include "app/core/core_method_exception.h"
#include "app/core/desktop/desktop_core_failure.h"
#include "app/database/sql/database_codes.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/traffic_show.h"
#include "app/models/models_codes.h"
#include "app/models/record/coded_exception.h"
#include "app/models/record/record_codes.h"
#include "app/presentation/presentation_codes.h"
#include "app/profile_build/profile_build_codes.h"

#include "reactive/failure_report.h"

#include <QDir>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace presentation {

namespace {

// Codes with which Windows refuses to run an unsigned program under an app control policy.
bool isPolicyRefusal(std::int64_t code)
{
    constexpr std::array<std::int64_t, 3> kRefusals{225, 577, 1260};
    return std::find(kRefusals.begin(), kRefusals.end(), code) != kRefusals.end();
}

// None means "not a policy refusal" and lets the caller go on to its next source. Both hooks of
// the inspection may be empty and are tested before they are called.
std::optional<std::string> refusedStartText(const std::exception_ptr& error,
                                            const l10n::AppLocalizations& messages,
                                            const CoreStartInspection& inspection)
{
    if (!inspection.osErrorOfStart)
        return std::nullopt;
    // Code 1260 leads to one of the two tips below; a code outside the list, such as 5, ends here
    // with none.
    const std::optional<std::int64_t> code = inspection.osErrorOfStart(error);
    if (!code || !isPolicyRefusal(*code))
        return std::nullopt;
    // Asked after the code has matched, so other errors do not cost this check. Without the hook,
    // the text that names the code is used.
    if (inspection.smartAppControlActive && inspection.smartAppControlActive())
        return messages.coreBlockedBySmartAppControlTip();
    return messages.coreBlockedByPolicyTip(*code);
}

// The launch failure at the root of a core start, through any wrapping lifecycle failures.
const core::CoreLaunchException* launchFailureIn(const core::DesktopCoreFailure& failure)
{
    // Walks the chain by rethrowing each cause, since an exception_ptr reveals its type in no
    // other way. At most eight causes are looked at, so a launch failure is found behind up to
    // seven nested lifecycle failures, and a longer chain ends with null.
    std::exception_ptr cause = failure.cause();
    for (int depth = 0; cause && depth < 8; ++depth) {
        try {
            std::rethrow_exception(cause);
        } catch (const core::DesktopCoreFailure& wrapped) {
            // The failure being handled stays alive until this handler ends, so overwriting the
            // pointer that led to it does no harm.
            cause = wrapped.cause();
        } catch (const core::CoreLaunchException& launch) {
            // Each cause is held by the failure wrapping it, which the caller holds.
            return &launch;
        } catch (...) {
            // A root of another type is no launch failure; coreLifecycle then uses its general
            // start sentence.
            return nullptr;
        }
    }
    return nullptr;
}

using Messages = l10n::AppLocalizations;
using Sentence = std::string (*)(const records::CodedException& error,
                                 const std::exception_ptr& thrown, const Messages& messages);

// The lifecycle's own text lists phases, sessions and process ids, and a launch failure's the
// paths it tried: for the log, never for the user.
std::string coreMissing(const records::CodedException&, const std::exception_ptr&,
                        const Messages& messages)
{
    // Shown for an unreadable core as well as for a missing manifest.
    return messages.coreMissingTip(shownLogFileName());
}

std::string coreDigestMismatch(const records::CodedException&, const std::exception_ptr&,
                               const Messages& messages)
{
    return messages.coreDigestMismatchTip(shownLogFileName());
}

std::string coreStartFailed(const records::CodedException&, const std::exception_ptr&,
                            const Messages& messages)
{
    return messages.coreStartFailedTip(shownLogFileName());
}

// SQL and SQLite's own words mean nothing to the user; where a database message was written
// for them (a row that breaks a rule, a newer database), it stays.
std::string databaseFailed(const records::CodedException&, const std::exception_ptr&,
                           const Messages& messages)
{
    return messages.databaseFailedTip(shownLogFileName());
}

std::string databaseDamaged(const records::CodedException& error, const std::exception_ptr&,
                            const Messages& messages)
{
    const auto& details = error.details();
    std::string file;
    // The details are optional JSON of no fixed shape. Each test guards the next: at() throws on a
    // missing key and get() on a value of the wrong type, and such a throw would take the place of
    // the error being described. Without a usable entry the path stays empty.
    if (details && details->is_object() && details->contains("file") &&
        details->at("file").is_string())
        file = details->at("file").get<std::string>();
    const std::string shown = QDir::toNativeSeparators(QString::fromStdString(file)).toStdString();
    // Set aside at start-up, the file needs nothing more of the user than another start.
    if (details && details->is_object() && details->value("keptAside", false))
        return messages.databaseKeptAsideTip(shown, shownLogFileName());
    // Reached when the details are absent or do not mark the file as kept aside.
    return messages.databaseDamagedTip(shown, shownLogFileName());
}

std::string dataFolderUnwritable(const records::CodedException& error, const std::exception_ptr&,
                                 const Messages& messages)
{
    // Read with the same guards as the file in databaseDamaged. On Windows "C:/Data/App" is shown
    // as "C:\Data\App".
    const auto& details = error.details();
    std::string folder;
    if (details && details->is_object() && details->contains("folder") &&
        details->at("folder").is_string())
        folder = details->at("folder").get<std::string>();
    return messages.dataFolderUnwritableTip(
        QDir::toNativeSeparators(QString::fromStdString(folder)).toStdString());
}

// The core's reasons, and the pipe's words when the connection to it breaks, are in English
// whatever the user reads, so the user gets the sentence and the log keeps the detail.
std::string configRejected(const records::CodedException&, const std::exception_ptr&,
                           const Messages& messages)
{
    return messages.configRejectedTip(shownLogFileName());
}

std::string coreConnectionFailed(const records::CodedException&, const std::exception_ptr&,
                                 const Messages& messages)
{
    // One sentence for the three transport codes in the table: disconnected, error and state.
    return messages.coreConnectionFailedTip(shownLogFileName());
}

std::string responseTooLarge(const records::CodedException& error, const std::exception_ptr& thrown,
                             const Messages& messages)
{
    // A code can arrive in an exception of another class, which has no maxBytes() to quote; the
    // general description is used then.
    const auto* tooLarge = dynamic_cast<const network::ResponseTooLargeException*>(&error);
    if (!tooLarge)
        return reactive::describeError(thrown);
    return messages.responseTooLargeTip(
        models::TrafficShow::fromBytes(static_cast<double>(tooLarge->maxBytes())).text());
}

std::string ownMessage(const records::CodedException& error, const std::exception_ptr&,
                       const Messages&)
{
    // Shown as it stands and untranslated, so whoever throws a code mapped to this function must
    // word the message for the user.
    return error.message();
}

// The network failures have their sentences beside the network code, which reads the details
// of each kind; this row only says that such a code is shown.
std::string networkSentence(const records::CodedException&, const std::exception_ptr& thrown,
                            const Messages& messages)
{
    // The fallback covers an exception that carries a network code but for which
    // networkErrorMessage has no sentence.
    return network::networkErrorMessage(thrown, messages).value_or(messages.unknownNetworkError());
}

// The catalog method is a template argument, so each use becomes an ordinary function that fits
// the Sentence pointer and can stand in the constexpr table.
template <std::string (Messages::*tip)() const>
std::string catalogTip(const records::CodedException&, const std::exception_ptr&,
                       const Messages& messages)
{
    return (messages.*tip)();
}

// The sentence of each shown code. A peer may relay a code that another registry lists, so a
// row matches the code of its own owner only.
struct CodedText {
    // Points at the registry's entry instead of copying it, so code and owner are compared as the
    // registry has them. The entry needs static storage for the table to be constexpr.
    const records::CodeEntry* code;
    Sentence text;
};

// Declared ahead because coreLifecycle searches the table while the table itself names
// coreLifecycle.
const CodedText* codedTextOf(std::string_view code, std::string_view owner);

// A start or stop of the core reads as the launch failure at its root, whatever wraps it.
std::string coreLifecycle(const records::CodedException& error, const std::exception_ptr& thrown,
                          const Messages& messages)
{
    // A lifecycle failure whose root launch failure carries kManifestMissing reads as coreMissing,
    // not as a failed start. Without a launch failure, or when its code has no row, the general
    // start sentence is used.
    const auto* failure = dynamic_cast<const core::DesktopCoreFailure*>(&error);
    const core::CoreLaunchException* launch = failure ? launchFailureIn(*failure) : nullptr;
    const CodedText* text = launch ? codedTextOf(launch->code(), launch->owner()) : nullptr;
    // The row gets the launch failure as its error, but thrown is still the outermost exception.
    return text ? text->text(*launch, thrown, messages) : coreStartFailed(error, thrown, messages);
}

// One row for each code with its own sentence; the first match wins, so a second row for the same
// code and owner would have no effect. A code left out is still shown, through the fallbacks in
// typedText.
constexpr CodedText kCodedTexts[] = {
    {&core::codes::kRuleSetEmpty, catalogTip<&Messages::ruleSetEmptyTip>},
    {&core::codes::kRuleSetMixed, catalogTip<&Messages::ruleSetMixedTip>},
    {&core::codes::kRuleSetInvalid, catalogTip<&Messages::ruleSetInvalidTip>},
    {&network::codes::kReleaseNotVerified, catalogTip<&Messages::updateNotVerified>},
    {&network::codes::kUpdateDownloadFailed, catalogTip<&Messages::updateDownloadFailed>},
    {&codes::kAgeSecretKeyRequired, catalogTip<&Messages::ageSecretKeyRequiredTip>},
    {&profile_build::codes::kNoProxyFound, catalogTip<&Messages::noProxyFoundTip>},
    {&core::codes::kCoreUnreadable, coreMissing},
    {&core::codes::kConfigRejected, configRejected},
    {&core::codes::kTransportDisconnected, coreConnectionFailed},
    {&core::codes::kTransportError, coreConnectionFailed},
    {&core::codes::kTransportState, coreConnectionFailed},
    {&network::codes::kResponseTooLarge, responseTooLarge},
    {&core::codes::kManifestMissing, coreMissing},
    {&core::codes::kCoreDigestMismatch, coreDigestMismatch},
    {&core::codes::kProcessLaunchFailed, coreStartFailed},
    {&core::codes::kLifecycleClosed, coreLifecycle},
    {&core::codes::kLifecycleError, coreLifecycle},
    {&core::codes::kSessionMismatch, coreLifecycle},
    {&core::codes::kPeerPidMismatch, coreLifecycle},
    {&core::codes::kStartFailed, coreLifecycle},
    {&core::codes::kProcessCleanupFailed, coreLifecycle},
    {&core::codes::kProcessExitUnconfirmed, coreLifecycle},
    {&core::codes::kStopFailed, coreLifecycle},
    {&core::codes::kUnexpectedDisconnect, coreLifecycle},
    {&core::codes::kTransportFailed, coreLifecycle},
    {&core::codes::kCoreNotStarted, catalogTip<&Messages::coreNotStarted>},
    {&records::codes::kInvalidArgument, ownMessage},
    {&models::codes::kOverrideFormat, ownMessage},
    {&common::codes::kShownMessage, ownMessage},
    {&common::codes::kSettingsMigrationFailed, ownMessage},
    {&common::codes::kDataFolderUnwritable, dataFolderUnwritable},
    {&common::codes::kDiskFull, catalogTip<&Messages::diskFullTip>},
    {&database::codes::kOpenFailed, databaseFailed},
    {&database::codes::kStatementFailed, databaseFailed},
    {&database::codes::kConstraintFailed, databaseFailed},
    {&database::codes::kBusy, databaseFailed},
    {&database::codes::kUnreadableColumn, databaseFailed},
    {&database::codes::kTooManyRows, databaseFailed},
    {&database::codes::kDatabaseDamaged, databaseDamaged},
    {&database::codes::kInvalidData, ownMessage},
    {&database::codes::kNewerVersion, ownMessage},
    {&network::codes::kConnectionTimeout, networkSentence},
    {&network::codes::kSendTimeout, networkSentence},
    {&network::codes::kReceiveTimeout, networkSentence},
    {&network::codes::kBadCertificate, networkSentence},
    {&network::codes::kCancel, networkSentence},
    {&network::codes::kBadResponse, networkSentence},
    {&network::codes::kConnectionError, networkSentence},
    {&network::codes::kUnknown, networkSentence},
    {&network::codes::kDavHttpStatus, networkSentence},
    {&network::codes::kDavConnection, networkSentence},
};

const CodedText* codedTextOf(std::string_view code, std::string_view owner)
{
    // Both parts must match: a code with the same text but another owner finds no row here.
    const auto found = std::ranges::find_if(kCodedTexts, [&](const CodedText& row) {
        return row.code->code == code && row.code->owner == owner;
    });
    // Iterators of an array are plain pointers, and the table lives as long as the program, so the
    // result can be kept.
    return found == std::end(kCodedTexts) ? nullptr : found;
}

// The core writes its messages for the user, so a code of the core without a sentence of its
// own shows the core's message.
bool isCoreCode(std::string_view owner)
{
    return owner == "core";
}

// Rethrows to learn the type. The whole exception_ptr goes along to the row's function, because
// some need it for the network sentences or the general description.
std::string typedText(const std::exception_ptr& error, const Messages& messages)
{
    try {
        std::rethrow_exception(error);
    } catch (const records::CodedException& exception) {
        // The table comes before the core's own message, so a core code with a row gets the
        // translated sentence.
        if (const CodedText* text = codedTextOf(exception.code(), exception.owner()))
            return text->text(exception, error, messages);
        if (isCoreCode(exception.owner()))
            return exception.message();
        // A coded exception of another owner without a row, described like an exception without a
        // code.
        return reactive::describeError(error);
    } catch (...) {
        return reactive::describeError(error);
    }
}

} // namespace

std::string shownLogFileName()
{
    const std::optional<QString> path = common::commonPrint().filePath();
    // Gives the whole path when the logger has a file, else a fixed name, so that the sentences
    // always have something to point to.
    return QDir::toNativeSeparators(path.value_or(QStringLiteral("Pelaxon.log"))).toStdString();
}

std::string configRejectedText(const std::string& coreReason,
                               const l10n::AppLocalizations& messages)
{
    // The reason goes to the log alone. The returned sentence sends the user to that log, so
    // dropping this line would leave them nothing to find there.
    common::commonPrint().log("Core refused the configuration: " + coreReason,
                              models::LogLevel::Warning);
    return messages.configRejectedTip(shownLogFileName());
}

// The structured field is preferred: details with "osError": 1260 give 1260 whatever the message
// says. If the field is missing or not an integer, the message is searched, and "failed (os error
// 577)" gives 577.
std::optional<std::int64_t> launchFailureOsError(const std::optional<records::Json>& details,
                                                 const std::string& message)
{
    if (details && details->is_object()) {
        const auto found = details->find("osError");
        if (found != details->end() && found->is_number_integer())
            return found->get<std::int64_t>();
    }
    // Static, so the pattern is built once. It is case-sensitive, and the first occurrence in the
    // message counts.
    static const QRegularExpression kOsError(QStringLiteral("os error (\\d+)"));
    const QRegularExpressionMatch match = kOsError.match(QString::fromStdString(message));
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 code = match.captured(1).toLongLong(&ok);
    // The pattern admits any number of digits; a number too large for 64 bits clears ok and gives
    // none.
    return ok ? std::optional<std::int64_t>(code) : std::nullopt;
}

std::string localizedErrorText(const std::exception_ptr& error,
                               const l10n::AppLocalizations& messages,
                               const CoreStartInspection& coreStart)
{
    // Network failures come first because networkErrorMessage reads the details of each kind,
    // which the table rows do not.
    if (auto text = network::networkErrorMessage(error, messages))
        return *text;
    // Must come before typedText, where a refused start could match a row and read as a plain
    // start failure, without naming the policy as its cause.
    if (auto text = refusedStartText(error, messages, coreStart))
        return *text;
    return typedText(error, messages);
}

// Takes no catalogs. An HTTP failure is reduced to its type and status, so a response with status
// 404 ends in ", HTTP 404)" and one without a status has just the type; the exception's own
// message is not included.
std::string describeError(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const network::HttpClientException& exception) {
        std::string text =
            std::string("HttpClientException(") + network::httpFailureTypeName(exception.type());
        if (exception.statusCode())
            text += ", HTTP " + std::to_string(*exception.statusCode());
        return text + ")";
    } catch (...) {
        return reactive::describeError(error);
    }
}

} // namespace presentation
