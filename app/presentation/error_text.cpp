#include "app/presentation/error_text.h"

#include "app/common/background_failure.h"
#include "app/common/installation.h"
#include "app/common/network/http_client_exception.h"
#include "app/common/network/network_failure.h"
#include "app/core/core_method_exception.h"
#include "app/l10n/app_localizations.h"
#include "app/models/record/coded_exception.h"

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

std::string typedText(const std::exception_ptr& error, const l10n::AppLocalizations& messages)
{
    try {
        std::rethrow_exception(error);
    } catch (const core::CoreMethodException& exception) {
        // The core's messages are written for the user; other errors' are not.
        return codedText(exception, messages).value_or(exception.message());
    } catch (const records::CodedException& exception) {
        return codedText(exception, messages).value_or(common::errorText(error));
    } catch (...) {
        return common::errorText(error);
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
        return common::errorText(error);
    }
}

} // namespace presentation
