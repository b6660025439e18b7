#include "app/features/form/quick_edit.h"

#include "app/common/common_codes.h"
#include "app/l10n/app_localizations.h"
#include "app/models/record/coded_exception.h"
#include "app/models/record/record_codes.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/error_text.h"

namespace features::form {

bool isParseFailure(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const records::CodedException& coded) {
        return coded.code() == records::codes::kYamlSyntax.code ||
               coded.code() == common::codes::kRuleLineType.code;
    } catch (...) {
        return false;
    }
}

QCoro::Task<bool> saveQuickEdit(presentation::Dialogs& dialogs,
                                std::shared_ptr<const l10n::AppLocalizations> messages,
                                QuickEdit quickEdit, std::string text)
{
    if (text == quickEdit.initialText)
        co_return true;
    std::exception_ptr failure;
    try {
        co_await quickEdit.apply(std::move(text));
        co_return true;
    } catch (const QuickEditCancelled&) {
        co_return false;
    } catch (...) {
        failure = std::current_exception();
    }
    const std::string reason = quickEdit.invalidMessage && isParseFailure(failure)
                                   ? *quickEdit.invalidMessage
                                   : presentation::localizedErrorText(failure, *messages);
    presentation::Confirmation question{reason + "\n\n" + messages->discardChanges(), std::nullopt,
                                        std::nullopt, std::nullopt, true};
    const std::optional<bool> discard = co_await dialogs.confirm(std::move(question));
    co_return discard == true;
}

} // namespace features::form
