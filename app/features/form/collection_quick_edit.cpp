/*
 * Turns lists and maps into editable text and turns the edited text back into entries. The two
 * factories at the end pair the starting text with a callback; the callback goes through applyEdit
 * to the edit's own apply method, whose entries reach onResult. Both apply methods throw a
 * common::MessageException for a text they refuse, so a result is delivered whole or not at all.
 */
#include "app/features/form/collection_quick_edit.h"

#include "app/common/message_exception.h"
#include "app/l10n/app_localizations.h"

#include <algorithm>

namespace features::form {

namespace {

// Caps the message's length however many lines of a long paste are wrong.
constexpr std::size_t kShownIssues = 3;

// The parameters are taken by value because a coroutine's frame keeps its own copies, which stay
// valid even if the calling closure is destroyed. When apply throws, onResult is skipped and the
// exception is kept in the task for whoever awaits it.
template <typename Edit, typename Entry>
QCoro::Task<void> applyEdit(std::string text, Edit edit,
                            std::shared_ptr<const l10n::AppLocalizations> messages,
                            std::function<void(std::vector<Entry>)> onResult)
{
    onResult(edit.apply(text, *messages));
    co_return;
}

} // namespace

std::string
issueLinesMessage(const std::vector<common::InputIssue>& issues,
                  const std::function<std::string(const common::InputIssue&)>& messageOf,
                  const l10n::AppLocalizations& messages)
{
    std::string text;
    // The min covers lists shorter than the cap: five issues give three lines, two give two, and
    // none gives an empty text.
    for (std::size_t i = 0; i < std::min(issues.size(), kShownIssues); ++i) {
        if (i > 0)
            text += '\n';
        text += messages.lineIssueTip(issues[i].line, messageOf(issues[i]));
    }
    return text;
}

std::string listQuickEditText(const std::vector<std::string>& entries)
{
    std::string text;
    for (const std::string& entry : entries) {
        // The break goes before an entry, not after it, so the text has no trailing newline: a and
        // b become "a\nb".
        if (!text.empty())
            text += '\n';
        text += common::listEntryText(entry);
    }
    return text;
}

std::vector<std::string> ListQuickEdit::apply(const std::string& text,
                                              const l10n::AppLocalizations& messages) const
{
    // The validator returns a message for a bad entry and nothing for a good one, hence the
    // negation. Without a validator, isValid stays empty and must not be called.
    std::function<bool(const std::string&)> isValid;
    if (itemValidator)
        isValid = [this](const std::string& value) { return !itemValidator(value); };
    auto parsed = common::parseListEntries(text, isValid, itemMaxLength);
    if (parsed.issues.empty())
        return std::move(parsed.values);
    throw common::MessageException(issueLinesMessage(
        parsed.issues,
        [&](const common::InputIssue& issue) {
            if (issue.kind == common::InputIssueKind::ValueTooLong)
                return messages.maxLengthTip(messages.value(), itemMaxLength.value_or(0));
            // An issue other than an overlong value comes from the validator, which is asked again
            // for its wording; it should therefore answer the same way for the same text.
            return itemValidator(issue.text).value_or(std::string());
        },
        messages));
}

std::string mapQuickEditText(const std::vector<common::KeyValue>& entries)
{
    std::string text;
    for (const common::KeyValue& entry : entries) {
        if (!text.empty())
            text += '\n';
        text += common::mapEntryText(entry);
    }
    return text;
}

std::vector<common::KeyValue> MapQuickEdit::apply(const std::string& text,
                                                  const l10n::AppLocalizations& messages) const
{
    const auto caseKeys = ignoreKeyCase == IgnoreKeyCase::Yes ? common::CaseInsensitiveKeys::Yes
                                                              : common::CaseInsensitiveKeys::No;
    auto parsed = common::parseMapEntries(text, caseKeys, maxKeyLength, maxValueLength);
    if (!parsed.issues.empty()) {
        throw common::MessageException(issueLinesMessage(
            parsed.issues,
            [&](const common::InputIssue& issue) {
                if (issue.kind == common::InputIssueKind::KeyTooLong)
                    return messages.maxLengthTip(messages.key(), maxKeyLength);
                if (issue.kind == common::InputIssueKind::ValueTooLong)
                    return messages.maxLengthTip(messages.value(), maxValueLength);
                return messages.emptyTip(messages.value());
            },
            messages));
    }
    // Reserved keys are checked once the text has parsed without issues. Both sides are folded
    // under the same case rule, since folding just one could let a reserved key slip by. The first
    // clash in entry order is reported, with the key as parsed rather than folded.
    std::unordered_set<std::string> reserved;
    for (const std::string& key : reservedKeys)
        reserved.insert(foldedKey(key, ignoreKeyCase));
    for (const auto& [key, value] : parsed.values) {
        if (reserved.contains(foldedKey(key, ignoreKeyCase)))
            throw common::MessageException(messages.existsTip(key));
    }
    // A member of a local is not moved implicitly on return, so the std::move spares a copy of the
    // entries.
    return std::move(parsed.values);
}

QuickEdit listQuickEdit(const std::vector<std::string>& entries, ListQuickEdit edit,
                        std::shared_ptr<const l10n::AppLocalizations> messages,
                        std::function<void(std::vector<std::string>)> onResult)
{
    // The closure keeps its captures and passes copies on each call, so a text that was refused
    // can be corrected and applied again.
    auto apply = [edit = std::move(edit), messages = std::move(messages),
                  onResult = std::move(onResult)](std::string text) {
        return applyEdit<ListQuickEdit, std::string>(std::move(text), edit, messages, onResult);
    };
    return {listQuickEditText(entries), std::move(apply), std::nullopt};
}

QuickEdit mapQuickEdit(const std::vector<common::KeyValue>& entries, MapQuickEdit edit,
                       std::shared_ptr<const l10n::AppLocalizations> messages,
                       std::function<void(std::vector<common::KeyValue>)> onResult)
{
    auto apply = [edit = std::move(edit), messages = std::move(messages),
                  onResult = std::move(onResult)](std::string text) {
        return applyEdit<MapQuickEdit, common::KeyValue>(std::move(text), edit, messages, onResult);
    };
    return {mapQuickEditText(entries), std::move(apply), std::nullopt};
}

} // namespace features::form
