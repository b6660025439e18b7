#pragma once

#include "app/models/quelt_config/custom_issue.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <vector>

namespace presentation {
class Dialogs;
}

namespace features::form {

// The problems of a custom profile item above its editor: nothing at all without issues, else
// the error banner with their text.
class CustomIssuesBanner final : public toolkit::StatelessComponent {
public:
    explicit CustomIssuesBanner(std::vector<models::CustomIssue> issues, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_issues(std::move(issues))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::vector<models::CustomIssue> m_issues;
};

// The issues banner above a scrolling list, staying at the list's top, below the bar, while the
// rows scroll beneath it; inset by 16 at the sides.
class SliverCustomIssuesBanner final : public toolkit::StatelessComponent {
public:
    explicit SliverCustomIssuesBanner(std::vector<models::CustomIssue> issues,
                                      toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_issues(std::move(issues))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::vector<models::CustomIssue> m_issues;
};

// A small "Tip" button in the error colour whose press shows its message in a dialog.
class InfoMessageButton final : public toolkit::StatelessComponent {
public:
    // `dialogs` outlives the button.
    InfoMessageButton(QString message, presentation::Dialogs& dialogs, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_message(std::move(message)), m_dialogs(&dialogs)
    {}

    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_message;
    presentation::Dialogs* m_dialogs;
};

// The tip button of a row with problems, telling them.
class CustomIssueButton final : public toolkit::StatelessComponent {
public:
    CustomIssueButton(std::vector<models::CustomIssue> issues, presentation::Dialogs& dialogs,
                      toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_issues(std::move(issues)), m_dialogs(&dialogs)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::vector<models::CustomIssue> m_issues;
    presentation::Dialogs* m_dialogs;
};

// A name filter's expression under its label: small, muted and cut on one line.
class FilterRegexText final : public toolkit::StatelessComponent {
public:
    explicit FilterRegexText(QString text, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_text(std::move(text))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_text;
};

} // namespace features::form
