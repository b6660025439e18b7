/*
 * Edits the name of one rule provider and, when it is remote, its link, then hands a changed copy
 * back as the result of the enclosing route. The text lives in controllers filled once in
 * initState(); build() and submit() both work out the current problem from them through issueOf(),
 * so no stored error has to be kept in step. A failed submit() sets m_submitted, and from then on
 * edits rebuild the page. Nothing is saved here: the opener of the form stores what it receives.
 */
#include "app/views/config/provider_form.h"

#include "app/features/form/form_page.h"
#include "app/features/form/form_row.h"
#include "app/features/form/form_row_text_field.h"
#include "app/l10n/app_localizations.h"
#include "app/ui/list_section.h"
#include "app/views/config/quelt_provider_names.h"

#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_editing_controller.h"
#include "toolkit/widgets/text_input_formatter.h"

#include <any>
#include <optional>
#include <utility>

namespace views::config {
namespace {

// Ties a message to the field it is about, so build() can mark that row and show the text once for
// the whole page.
struct FieldIssue {
    ProviderField field = ProviderField::Label;
    std::string message;
};

class ProviderFormState final : public toolkit::StateOf<ProviderForm> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const bool remote = component().provider().isRemote();
        // Stays empty until a submit has failed, so a freshly opened form shows no error even if
        // the stored values would not pass.
        const std::optional<FieldIssue> issue =
            m_submitted ? issueOf(words) : std::optional<FieldIssue>();
        // Captures issue by reference, which is fine only because it is called within this build
        // and not from a callback.
        const auto invalid = [&issue](ProviderField field) {
            return issue && issue->field == field;
        };
        std::vector<toolkit::ComponentPtr> rows;
        rows.push_back(std::make_shared<features::form::FormRow>(
            QString::fromStdString(words.name()),
            features::form::FormRowOptions{
                .trailing = std::make_shared<features::form::FormRowTextField>(
                    features::form::FormRowTextFieldOptions{
                        .controller = &m_label,
                        .hintText = QString::fromStdString(words.required()),
                        .textInputAction = toolkit::TextInputAction::Submit,
                        .inputFormatters =
                            {std::make_shared<toolkit::LengthLimitingTextInputFormatter>(
                                ProviderForm::kMaxNameLength)},
                        .onChanged = [this](const QString&) { followInput(); },
                        .onSubmitted =
                            [this, remote](const QString&) {
                                // A local provider has no link row to move on to, so submitting
                                // its name submits the form.
                                if (remote)
                                    m_urlFocus.requestFocus();
                                else
                                    submit();
                            }}),
                .invalid = invalid(ProviderField::Label)}));
        if (remote)
            rows.push_back(std::make_shared<features::form::FormRow>(
                QString::fromStdString(words.url()),
                features::form::FormRowOptions{
                    .trailing = std::make_shared<features::form::FormRowTextField>(
                        features::form::FormRowTextFieldOptions{
                            .controller = &m_url,
                            .focusNode = &m_urlFocus,
                            .hintText = QString::fromStdString(words.required()),
                            .keyboardType = Qt::ImhUrlCharactersOnly,
                            .textInputAction = toolkit::TextInputAction::Submit,
                            .autocorrect = false,
                            .onChanged = [this](const QString&) { followInput(); },
                            .onSubmitted = [this](const QString&) { submit(); }}),
                    .invalid = invalid(ProviderField::Url)}));
        std::optional<QString> error;
        if (issue)
            error = QString::fromStdString(issue->message);
        return std::make_shared<features::form::FormPage>(
            features::form::FormPageOptions{.title = QString::fromStdString(words.options()),
                                            .onSubmit = [this] { submit(); },
                                            .error = std::move(error),
                                            .children = {ui::buildListSection(std::move(rows))}});
    }

protected:
    // Runs once per state, so later rebuilds do not overwrite what the user typed. The link is
    // filled in for a local provider too, though neither build() nor submit() uses it there.
    void initState() override
    {
        m_label.setText(QString::fromStdString(component().provider().label));
        m_url.setText(QString::fromStdString(component().provider().url));
    }

private:
    // Reports one problem at a time, the name before the link. With both fields blank the name row
    // is marked first, and the link's message appears only once the name passes.
    [[nodiscard]] std::optional<FieldIssue> issueOf(const l10n::AppLocalizations& words) const
    {
        if (std::optional<std::string> message = validateProviderName(
                m_label.text().toStdString(), component().taken(), words, NameOptional::No))
            return FieldIssue{ProviderField::Label, std::move(*message)};
        // Without this a local provider could not be submitted, since its link is not on the page
        // to be corrected.
        if (!component().provider().isRemote())
            return std::nullopt;
        if (std::optional<std::string> message =
                validateProviderUrl(m_url.text().toStdString(), words))
            return FieldIssue{ProviderField::Url, std::move(*message)};
        return std::nullopt;
    }

    // Before the first submit nothing is judged, so typing rebuilds nothing.
    void followInput()
    {
        if (m_submitted)
            setState();
    }

    void submit()
    {
        // Judges the text as it is now, not the issue of the last build, which is empty before the
        // first failed submit.
        if (issueOf(l10n::AppLocalizations::of(context()))) {
            setState([this] { m_submitted = true; });
            return;
        }
        // Starts from a copy so that whatever the form does not show, such as the id and the
        // format, goes back unchanged.
        models::QueltProvider changed = component().provider();
        // Trimmed because validation judged the trimmed text: " Ads " passes as "Ads" and must be
        // stored that way to stay unique.
        changed.label = m_label.text().trimmed().toStdString();
        if (changed.isRemote())
            changed.url = m_url.text().trimmed().toStdString();
        // Pops only while the enclosing route is active, so that a submit arriving after the form
        // has left does not pop another page.
        toolkit::ModalRoute* route = toolkit::ModalRoute::enclosing(context());
        if (route && route->isActive())
            route->navigator()->pop(std::make_any<models::QueltProvider>(std::move(changed)));
    }

    toolkit::TextEditingController m_label;
    toolkit::TextEditingController m_url;
    toolkit::FocusNode m_urlFocus{"provider url"};
    // Goes from false to true at the first failed submit and is not reset; a valid submit leaves
    // it alone and closes the form.
    bool m_submitted = false;
};

} // namespace

std::unique_ptr<toolkit::State> ProviderForm::createState() const
{
    return std::make_unique<ProviderFormState>();
}

} // namespace views::config
