#pragma once

#include "app/features/form/field_issue.h"
#include "app/models/common/dav_props.h"

#include <memory>
#include <optional>
#include <string>

namespace l10n {
class AppLocalizations;
}

namespace reactive {
class Container;
}

namespace views::backup_and_restore {

enum class DavField { Uri, User, Password };

using DavIssue = features::form::FieldIssue<DavField>;

// The form that binds, edits or removes the WebDAV server. It starts quiet; after the first
// failed save the message follows the typing.
class WebDAVForm final {
public:
    // `editing` is the bound settings, or none to bind anew.
    WebDAVForm(reactive::Container& container, std::optional<models::DAVProps> editing,
               std::shared_ptr<const l10n::AppLocalizations> messages);

    [[nodiscard]] const std::string& uri() const { return m_uri; }
    [[nodiscard]] const std::string& user() const { return m_user; }
    [[nodiscard]] const std::string& password() const { return m_password; }
    // Editing offers "Delete".
    [[nodiscard]] bool isEditing() const { return m_editing.has_value(); }

    void setUri(std::string text) { m_uri = std::move(text); }
    void setUser(std::string text) { m_user = std::move(text); }
    void setPassword(std::string text) { m_password = std::move(text); }

    // The first failing check of the texts as typed: address, account, password.
    [[nodiscard]] std::optional<DavIssue> issue() const;
    // What the banner shows and which row is marked.
    [[nodiscard]] std::optional<DavIssue> shownIssue() const;

    // Stores the settings, keeping the edited file name; an equal value stores nothing. False
    // when a check failed: the sheet stays open with the message shown.
    [[nodiscard]] bool submit();
    // Unbinds WebDAV; the sheet closes next.
    void remove();

private:
    reactive::Container& m_container;
    std::optional<models::DAVProps> m_editing;
    std::shared_ptr<const l10n::AppLocalizations> m_messages;
    std::string m_uri;
    std::string m_user;
    std::string m_password;
    bool m_showValidation = false;
};

} // namespace views::backup_and_restore
