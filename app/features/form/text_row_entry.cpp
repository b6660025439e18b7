#include "app/features/form/text_row_entry.h"

#include "app/l10n/app_localizations.h"

namespace features::form {

std::optional<std::string> TextRowEntry::transformed(const std::optional<std::string>& entry) const
{
    if (!entry || !transform)
        return entry;
    return transform(*entry).value_or(*entry);
}

std::optional<std::string> TextRowEntry::issue(const std::optional<std::string>& entry,
                                               const l10n::AppLocalizations& messages) const
{
    const std::optional<std::string> value = transformed(entry);
    if (value && !value->empty())
        return validator ? validator(*value, messages) : std::nullopt;
    if (allowEmpty == AllowEmpty::Yes)
        return std::nullopt;
    return messages.emptyTip(label);
}

std::optional<std::string> TextRowEntry::write(const std::optional<std::string>& result,
                                               const std::string& current) const
{
    std::optional<std::string> value = transformed(result);
    if (value == current)
        return std::nullopt;
    return value;
}

std::optional<std::string> textRowSubtitle(const std::string& value)
{
    if (value.empty())
        return std::nullopt;
    return value;
}

} // namespace features::form
