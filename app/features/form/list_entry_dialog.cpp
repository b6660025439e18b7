#include "app/features/form/list_entry_dialog.h"

#include "app/common/input_entries.h"
#include "app/l10n/app_localizations.h"

#include <algorithm>
#include <memory>

namespace features::form {

std::optional<std::string> entryFieldIssue(const models::Field& field, const std::string& text,
                                           const l10n::AppLocalizations& messages)
{
    if (field.validator) {
        if (auto message = field.validator(text))
            return message;
    }
    if (!text.empty())
        return std::nullopt;
    return messages.emptyTip(messages.value());
}

std::optional<std::string> ListEntryDialog::issue(const std::string& text,
                                                  const l10n::AppLocalizations& messages) const
{
    const auto parsed = common::parseListEntries(text, {}, maxLength);
    if (!parsed.issues.empty())
        return messages.maxLengthTip(label, maxLength.value_or(0));
    if (parsed.values.empty())
        return messages.emptyTip(label);
    if (parsed.values.size() > 1)
        return messages.singleValueTip(label);
    const std::string& value = parsed.values.front();
    if (value != editing && std::ranges::find(entries, value) != entries.end())
        return messages.existsTip(label);
    return itemValidator ? itemValidator(value) : std::nullopt;
}

models::Field ListEntryDialog::field(std::shared_ptr<const l10n::AppLocalizations> messages) const
{
    auto dialog = std::make_shared<const ListEntryDialog>(*this);
    return {label, editing ? common::listEntryText(*editing) : std::string(),
            [dialog, messages](const std::string& text) { return dialog->issue(text, *messages); }};
}

std::optional<std::string> ListEntryDialog::entryOf(const std::string& text)
{
    auto parsed = common::parseListEntries(text);
    if (parsed.values.empty())
        return std::nullopt;
    return std::move(parsed.values.front());
}

} // namespace features::form
