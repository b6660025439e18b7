#include "app/presentation/error_text.h"

#include "app/common/common_print.h"
#include "app/common/installation.h"
#include "app/common/network/http_client_exception.h"
#include "app/common/network/network_failure.h"
#include "app/core/core_launch_exception.h"
#include "app/core/core_method_exception.h"
#include "app/core/desktop/desktop_core_failure.h"
#include "app/database/sql/database_exception.h"
#include "app/l10n/app_localizations.h"
#include "app/models/record/coded_exception.h"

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

const CoreStartInspection& installedInspection()
{
    static const CoreStartInspection none;
    const CoreStartInspection* inspection = common::Installation<CoreStartInspection>::current();
    return inspection ? *inspection : none;
}

// Codes with which Windows refuses to run an unsigned program under an app control policy.
bool isPolicyRefusal(std::int64_t code)
{
    constexpr std::array<std::int64_t, 3> kRefusals{225, 577, 1260};
    return std::find(kRefusals.begin(), kRefusals.end(), code) != kRefusals.end();
}

std::optional<std::string> refusedStartText(const std::exception_ptr& error,
                                            const l10n::AppLocalizations& messages)
{
    const CoreStartInspection& inspection = installedInspection();
    if (!inspection.osErrorOfStart)
        return std::nullopt;
    const std::optional<std::int64_t> code = inspection.osErrorOfStart(error);
    if (!code || !isPolicyRefusal(*code))
        return std::nullopt;
    if (inspection.smartAppControlActive && inspection.smartAppControlActive())
        return messages.coreBlockedBySmartAppControlTip();
    return messages.coreBlockedByPolicyTip(*code);
}

// The sentence for each coded failure that has one of its own. Codes are unique across error
// types, so the code alone picks the sentence.
struct CodedText {
    std::string_view code;
    std::string (*text)(const l10n::AppLocalizations& messages);
};

constexpr CodedText kCodedTexts[] = {
    {"rule_set_empty", [](const l10n::AppLocalizations& m) { return m.ruleSetEmptyTip(); }},
    {"rule_set_mixed", [](const l10n::AppLocalizations& m) { return m.ruleSetMixedTip(); }},
    {"rule_set_invalid", [](const l10n::AppLocalizations& m) { return m.ruleSetInvalidTip(); }},
    {"release_not_verified", [](const l10n::AppLocalizations& m) { return m.updateNotVerified(); }},
    {"update_download_failed",
     [](const l10n::AppLocalizations& m) { return m.updateDownloadFailed(); }},
    {"age_secret_key_required",
     [](const l10n::AppLocalizations& m) { return m.ageSecretKeyRequiredTip(); }},
};

std::optional<std::string> codedText(const records::CodedException& error,
                                     const l10n::AppLocalizations& messages)
{
    const auto found = std::ranges::find(kCodedTexts, error.code(), &CodedText::code);
    if (found == std::end(kCodedTexts))
        return std::nullopt;
    return found->text(messages);
}

std::string logFileName()
{
    const std::optional<QString> path = common::commonPrint().filePath();
    return QDir::toNativeSeparators(path.value_or(QStringLiteral("Pelaxon.log"))).toStdString();
}

// The launch failure at the root of a core start, through any wrapping lifecycle failures.
const core::CoreLaunchException* launchFailureIn(const core::DesktopCoreFailure& failure)
{
    std::exception_ptr cause = failure.cause();
    for (int depth = 0; cause && depth < 8; ++depth) {
        try {
            std::rethrow_exception(cause);
        } catch (const core::DesktopCoreFailure& wrapped) {
            cause = wrapped.cause();
        } catch (const core::CoreLaunchException& launch) {
            // Each cause is held by the failure wrapping it, which the caller holds.
            return &launch;
        } catch (...) {
            return nullptr;
        }
    }
    return nullptr;
}

// The lifecycle's own text lists phases, sessions and process ids, and a launch failure's the
// paths it tried: for the log, never for the user.
std::string launchText(const core::CoreLaunchException* launch,
                       const l10n::AppLocalizations& messages)
{
    if (launch && (launch->code() == "coreUnreadable" || launch->code() == "manifestMissing"))
        return messages.coreMissingTip(logFileName());
    if (launch && launch->code() == "coreDigestMismatch")
        return messages.coreDigestMismatchTip(logFileName());
    return messages.coreStartFailedTip(logFileName());
}

// SQL and SQLite's own words mean nothing to the user; where a database message was written
// for them (a row that breaks a rule, a newer database), it stays.
std::string databaseText(const database::DatabaseException& failure,
                         const l10n::AppLocalizations& messages)
{
    if (failure.code() == "invalid_data" || failure.code() == "newer_version")
        return failure.message();
    if (failure.code() == "database_damaged")
        return messages.databaseDamagedTip(
            QDir::toNativeSeparators(QString::fromStdString(failure.file().value_or("")))
                .toStdString(),
            logFileName());
    return messages.databaseFailedTip(logFileName());
}

std::string typedText(const std::exception_ptr& error, const l10n::AppLocalizations& messages)
{
    try {
        std::rethrow_exception(error);
    } catch (const core::DesktopCoreFailure& failure) {
        return launchText(launchFailureIn(failure), messages);
    } catch (const core::CoreLaunchException& failure) {
        return launchText(&failure, messages);
    } catch (const database::DatabaseException& failure) {
        return databaseText(failure, messages);
    } catch (const core::CoreMethodException& exception) {
        // The core's messages are written for the user; other errors' are not.
        return codedText(exception, messages).value_or(exception.message());
    } catch (const records::CodedException& exception) {
        return codedText(exception, messages).value_or(reactive::describeError(error));
    } catch (...) {
        return reactive::describeError(error);
    }
}

} // namespace

std::optional<std::int64_t> launchFailureOsError(const std::optional<records::Json>& details,
                                                 const std::string& message)
{
    if (details && details->is_object()) {
        const auto found = details->find("osError");
        if (found != details->end() && found->is_number_integer())
            return found->get<std::int64_t>();
    }
    static const QRegularExpression kOsError(QStringLiteral("os error (\\d+)"));
    const QRegularExpressionMatch match = kOsError.match(QString::fromStdString(message));
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 code = match.captured(1).toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(code) : std::nullopt;
}

std::string localizedErrorText(const std::exception_ptr& error,
                               const l10n::AppLocalizations& messages)
{
    if (auto text = network::networkErrorMessage(error, messages))
        return *text;
    if (auto text = refusedStartText(error, messages))
        return *text;
    return typedText(error, messages);
}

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
