#include "app/features/form/named_url_form.h"

#include "app/features/form/collection_quick_edit.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/trimmed_text.h"
#include "app/presentation/profile_link.h"

#include <QString>

namespace features::form {

namespace {

using models::trimmed;

int codePointCount(const std::string& text)
{
    return static_cast<int>(QString::fromStdString(text).toUcs4().size());
}

} // namespace

std::optional<std::string> builtInUrlIssue(const std::string& text, const std::string& urlLabel,
                                           const l10n::AppLocalizations& messages)
{
    const std::string url = trimmed(text);
    if (url.empty())
        return messages.emptyTip(urlLabel);
    if (presentation::isWebLink(url))
        return std::nullopt;
    return messages.urlTip(urlLabel);
}

NamedUrlForm::NamedUrlForm(NamedUrlFormOptions options,
                           std::shared_ptr<const l10n::AppLocalizations> messages)
    : m_options(std::move(options)), m_messages(std::move(messages)),
      m_urlLabel(m_options.urlLabel.value_or(m_messages->url())), m_label(m_options.label),
      m_url(m_options.url)
{}

std::optional<std::string> NamedUrlForm::urlIssue(const std::string& text) const
{
    if (m_options.urlValidator)
        return m_options.urlValidator(text);
    return builtInUrlIssue(text, m_urlLabel, *m_messages);
}

std::optional<std::string> NamedUrlForm::batchEntryIssue(const std::string& entry) const
{
    if (codePointCount(entry) > kMaxUrlLength)
        return m_messages->maxLengthTip(m_urlLabel, kMaxUrlLength);
    return urlIssue(entry);
}

void NamedUrlForm::setBatchText(std::string text)
{
    m_batchText = std::move(text);
    m_parsed =
        common::parseUrlEntries(m_batchText, m_options.existing, [this](const std::string& entry) {
            return !batchEntryIssue(entry);
        });
}

void NamedUrlForm::toggleBatch()
{
    m_batch = !m_batch;
    m_showErrors = false;
    if (!m_batch)
        return;
    setBatchText(m_batchText.empty() ? trimmed(m_url) : m_batchText);
}

std::optional<NamedUrlIssue> NamedUrlForm::singleIssue() const
{
    if (m_options.labelValidator) {
        if (auto message = m_options.labelValidator(m_label))
            return NamedUrlIssue{NamedUrlField::Label, std::move(*message)};
    }
    if (auto message = urlIssue(m_url))
        return NamedUrlIssue{NamedUrlField::Url, std::move(*message)};
    // The batch skips a link that is there already; a single link says so instead.
    if (m_options.existing.contains(trimmed(m_url)))
        return NamedUrlIssue{NamedUrlField::Url, m_messages->existsTip(m_urlLabel)};
    return std::nullopt;
}

std::optional<std::string> NamedUrlForm::pageError() const
{
    if (!m_batch) {
        if (!m_showErrors)
            return std::nullopt;
        auto issue = singleIssue();
        if (!issue)
            return std::nullopt;
        return std::move(issue->message);
    }
    if (m_parsed && !m_parsed->issues.empty()) {
        return issueLinesMessage(
            m_parsed->issues,
            [this](const common::InputIssue& issue) {
                return batchEntryIssue(issue.text).value_or(std::string());
            },
            *m_messages);
    }
    if (m_showErrors && (!m_parsed || m_parsed->values.empty()))
        return m_messages->emptyTip(m_urlLabel);
    return std::nullopt;
}

std::optional<std::string> NamedUrlForm::batchFooter() const
{
    if (!m_parsed || models::trimmedView(m_batchText).empty())
        return std::nullopt;
    return m_messages->batchPreviewTip(static_cast<std::int64_t>(m_parsed->values.size()),
                                       m_parsed->skipped);
}

std::optional<std::vector<NamedUrl>> NamedUrlForm::submit()
{
    if (!m_batch) {
        if (singleIssue()) {
            m_showErrors = true;
            return std::nullopt;
        }
        return std::vector<NamedUrl>{{trimmed(m_ageSecretKey), trimmed(m_label), trimmed(m_url)}};
    }
    if (!m_parsed || !m_parsed->issues.empty() || m_parsed->values.empty()) {
        m_showErrors = true;
        return std::nullopt;
    }
    std::vector<NamedUrl> records;
    for (const std::string& url : m_parsed->values)
        records.push_back({"", "", url});
    return records;
}

} // namespace features::form
