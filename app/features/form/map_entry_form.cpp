#include "app/features/form/map_entry_form.h"

#include "app/l10n/app_localizations.h"
#include "app/models/common/trimmed_text.h"

#include <QString>

#include <algorithm>

namespace features::form {

namespace {

using models::trimmed;

} // namespace

MapEntryForm::MapEntryForm(std::optional<common::KeyValue> editing,
                           std::vector<std::string> presentKeys, IgnoreKeyCase ignoreKeyCase)
    : m_editing(std::move(editing)), m_presentKeys(std::move(presentKeys)),
      m_ignoreKeyCase(ignoreKeyCase)
{
    if (m_editing) {
        m_key = m_editing->first;
        m_value = m_editing->second;
    }
}

std::string foldedKey(const std::string& key, IgnoreKeyCase ignoreKeyCase)
{
    if (ignoreKeyCase == IgnoreKeyCase::No)
        return key;
    return QString::fromStdString(key).toLower().toStdString();
}

bool MapEntryForm::isPresent(const std::string& key) const
{
    const auto folded = [this](const std::string& text) {
        return foldedKey(text, m_ignoreKeyCase);
    };
    const std::string wanted = folded(key);
    if (m_editing && folded(m_editing->first) == wanted)
        return false;
    return std::ranges::any_of(
        m_presentKeys, [&](const std::string& present) { return folded(present) == wanted; });
}

std::optional<MapEntryIssue> MapEntryForm::issue(const l10n::AppLocalizations& messages) const
{
    const std::string key = trimmed(m_key);
    if (key.empty())
        return MapEntryIssue{MapEntryField::Key, messages.emptyTip(messages.key())};
    if (isPresent(key))
        return MapEntryIssue{MapEntryField::Key, messages.existsTip(messages.key())};
    if (trimmed(m_value).empty())
        return MapEntryIssue{MapEntryField::Value, messages.emptyTip(messages.value())};
    return std::nullopt;
}

std::optional<MapEntryIssue> MapEntryForm::shownIssue(const l10n::AppLocalizations& messages) const
{
    if (!m_failedSubmit)
        return std::nullopt;
    return issue(messages);
}

std::optional<common::KeyValue> MapEntryForm::submit(const l10n::AppLocalizations& messages)
{
    if (issue(messages)) {
        m_failedSubmit = true;
        return std::nullopt;
    }
    return common::KeyValue(trimmed(m_key), trimmed(m_value));
}

} // namespace features::form
