/*
 * Holds the texts being typed, checks them and writes the result to the settings provider.
 * Checking is separate from showing: issue() judges the current texts at any time, while
 * shownIssue() stays empty until a submit has failed.
 */
#include "app/views/backup_and_restore/webdav_form.h"

#include "app/common/network/remote_uri.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/settings_holders.h"

#include "reactive/container.h"

namespace views::backup_and_restore {

WebDAVForm::WebDAVForm(reactive::Container& container, std::optional<models::DAVProps> editing,
                       std::shared_ptr<const l10n::AppLocalizations> messages)
    : m_container(container), m_editing(std::move(editing)), m_messages(std::move(messages))
{
    if (m_editing) {
        m_uri = m_editing->uri;
        m_user = m_editing->user;
        m_password = m_editing->password;
    }
}

std::optional<DavIssue> WebDAVForm::issue() const
{
    // The checks run in a fixed order and stop at the first failure, so with all three texts empty
    // only the address is reported.
    if (m_uri.empty() || !::network::parseRemoteUri(m_uri))
        return DavIssue{DavField::Uri, m_messages->addressTip()};
    if (m_user.empty())
        return DavIssue{DavField::User, m_messages->emptyTip(m_messages->account())};
    if (m_password.empty())
        return DavIssue{DavField::Password, m_messages->emptyTip(m_messages->password())};
    return std::nullopt;
}

std::optional<DavIssue> WebDAVForm::shownIssue() const
{
    return m_showValidation ? issue() : std::nullopt;
}

bool WebDAVForm::submit()
{
    if (issue()) {
        // Nothing resets this flag, so a message that went away returns as soon as a text fails
        // again.
        m_showValidation = true;
        return false;
    }
    models::DAVProps settings{m_uri, m_user, m_password};
    // No field edits the file name, so without this line saving a new password would put the
    // default name back.
    if (m_editing)
        settings.fileName = m_editing->fileName;
    m_container.notifier(providers::davSettingProvider)->setState(std::move(settings));
    return true;
}

void WebDAVForm::remove()
{
    // An empty optional stands for no bound server, so address, account, password and file name go
    // together.
    m_container.notifier(providers::davSettingProvider)->setState(std::nullopt);
}

} // namespace views::backup_and_restore
