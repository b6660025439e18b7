/*
 * Shows the WebDAV form in a sheet and connects its text fields to a WebDAVForm, which does the
 * checking and storing. Typing flows from a text controller through onChanged into the form, and
 * the page is rebuilt only when the visible issue changes. A successful save closes the sheet, as
 * does a confirmed delete; a failed save rebuilds it with the message. The form is made in
 * didChangeDependencies, which has to run before build uses it.
 */
#include "app/views/backup_and_restore/webdav_form_view.h"

#include "app/features/form/form_page.h"
#include "app/features/form/form_row.h"
#include "app/features/form/form_row_text_field.h"
#include "app/l10n/app_localizations.h"
#include "app/ui/dialogs/destructive_question.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"
#include "app/views/backup_and_restore/webdav_form.h"

#include "lumiq_ui/sheet/sheet_presentation.h"
#include "lumiq_ui/theme/destructive_color.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"
#include "toolkit/widgets/text_input_formatter.h"

namespace views::backup_and_restore {
namespace {

using toolkit::ComponentPtr;

// Upper bounds, in characters, for what the fields accept. The form's own checks don't repeat
// them: they test only for empty texts and for an address that parses.
constexpr int kDavAddressLimit = 2048;
constexpr int kDavAccountLimit = 128;
constexpr int kDavPasswordLimit = 512;

toolkit::TextInputFormatters davLimit(int characters)
{
    return {std::make_shared<toolkit::LengthLimitingTextInputFormatter>(characters)};
}

// Keeps each text twice: the controllers hold what the fields display, the form holds what is
// checked and stored. After the initial fill, text passes only from the fields to the form, so
// code that sets a text in the form alone would leave the field showing the old one.
class WebDAVFormViewState final : public toolkit::StateOf<WebDAVFormView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const WebDAVForm& form = *m_form;
        // Read once per build, so the banner and the marked row speak of the same issue. An issue
        // names one field, so at most one row is marked.
        const std::optional<DavIssue> issue = form.shownIssue();
        const QString required = QString::fromStdString(words.required());
        // Captures the local issue by reference, so it may be called only during this build and
        // not from a stored handler.
        auto marked = [&issue](DavField field) { return issue && issue->field == field; };

        std::vector<ComponentPtr> rows{
            std::make_shared<features::form::FormRow>(
                QString::fromStdString(words.address()),
                features::form::FormRowOptions{
                    .trailing = std::make_shared<features::form::FormRowTextField>(
                        features::form::FormRowTextFieldOptions{
                            .controller = &m_uri,
                            .hintText = required,
                            .keyboardType = Qt::ImhUrlCharactersOnly,
                            .inputFormatters = davLimit(kDavAddressLimit),
                            .autocorrect = false,
                            .suggestions = false,
                            .onChanged =
                                [this](const QString& text) {
                                    // The inner lambda can capture text by reference because
                                    // changed() runs it before returning.
                                    changed([&](WebDAVForm& f) { f.setUri(text.toStdString()); });
                                }}),
                    .invalid = marked(DavField::Uri)}),
            std::make_shared<features::form::FormRow>(
                QString::fromStdString(words.account()),
                features::form::FormRowOptions{
                    .trailing = std::make_shared<features::form::FormRowTextField>(
                        features::form::FormRowTextFieldOptions{.controller = &m_user,
                                                                .hintText = required,
                                                                .inputFormatters =
                                                                    davLimit(kDavAccountLimit),
                                                                .autocorrect = false,
                                                                .suggestions = false,
                                                                .onChanged =
                                                                    [this](const QString& text) {
                                                                        changed([&](WebDAVForm& f) {
                                                                            f.setUser(
                                                                                text.toStdString());
                                                                        });
                                                                    }}),
                    .invalid = marked(DavField::User)}),
            std::make_shared<features::form::FormRow>(
                QString::fromStdString(words.password()),
                features::form::FormRowOptions{
                    .trailing = std::make_shared<features::form::FormRowSecretTextField>(
                        features::form::FormRowSecretTextFieldOptions{
                            .controller = &m_password,
                            .hintText = required,
                            .inputFormatters = davLimit(kDavPasswordLimit),
                            .onChanged =
                                [this](const QString& text) {
                                    changed(
                                        [&](WebDAVForm& f) { f.setPassword(text.toStdString()); });
                                },
                            .onSubmitted = [this](const QString&) { submit(); }}),
                    .invalid = marked(DavField::Password)})};
        std::vector<ComponentPtr> sections{ui::buildListSection(std::move(rows))};
        // Depends on the settings given when the sheet opened, not on the typed texts, so a form
        // that binds a new server never shows the row.
        if (form.isEditing()) {
            toolkit::TextStyle danger;
            danger.color = lumiq::destructiveColor(lumiq::colorSchemeOf(context));
            sections.push_back(ui::buildListSection({std::make_shared<ui::ListItem>(
                std::make_shared<toolkit::Text>(QString::fromStdString(words.delete_()), danger),
                ui::ListItemOptions{.onTap = [this] { askToDelete(); }})}));
        }
        return std::make_shared<features::form::FormPage>(features::form::FormPageOptions{
            .title = QString::fromStdString(words.webDAVConfiguration()),
            .onSubmit = [this] { submit(); },
            .error = issue ? std::optional(QString::fromStdString(issue->message)) : std::nullopt,
            .children = std::move(sections)});
    }

protected:
    // Fills the fields from the same settings the form later copies in its constructor, so both
    // start out equal. With nothing to edit, both start empty.
    void initState() override
    {
        if (const std::optional<models::DAVProps>& editing = component().editing()) {
            m_uri.setText(QString::fromStdString(editing->uri));
            m_user.setText(QString::fromStdString(editing->user));
            m_password.setText(QString::fromStdString(editing->password));
        }
    }
    // The form keeps the words it was made with, so its messages stay in the language the sheet
    // opened in.
    void didChangeDependencies() override
    {
        // This can run again whenever a dependency changes. A second form would start from the
        // original settings and lose the typed texts and the state of the validation, while the
        // fields still showed the typing.
        if (!m_form)
            m_form = std::make_unique<WebDAVForm>(component().container(), component().editing(),
                                                  std::make_shared<const l10n::AppLocalizations>(
                                                      l10n::AppLocalizations::of(context())));
    }

private:
    // After the first failed save the message follows the typing.
    template <typename Change>
    void changed(Change change)
    {
        // Compares the issue shown before and after the change, so most keystrokes cause no
        // rebuild. After a failed save with all fields empty, typing an account leaves the address
        // issue in place and nothing is rebuilt; once the address parses, the issue moves on to
        // the password and the page is rebuilt. Before a failed save both sides are none.
        const std::optional<DavIssue> shown = m_form->shownIssue();
        change(*m_form);
        if (m_form->shownIssue() != shown)
            setState();
    }

    // Reached from the page's submit action and from the password field's onSubmitted.
    void submit()
    {
        if (!m_form->submit()) {
            // The form has just switched its validation on, and only a rebuild brings the message
            // and the mark on screen.
            setState();
            return;
        }
        close();
    }

    // A tap handler cannot wait for a coroutine, so the question runs as a spawned task.
    void askToDelete() { reactive::spawn(deleteAfterConfirmation(), "webdav delete"); }

    // Removing the settings takes the stored password with them, so it is asked first.
    QCoro::Task<void> deleteAfterConfirmation()
    {
        // Taken before the wait, because the sheet may close while the question is open and this
        // state, with m_form, may then be gone.
        const auto watch = m_lifetime.watch();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context());
        auto asking = ui::askDestructiveQuestion(
            context(),
            {.title = QString::fromStdString(words.delete_()),
             .message = QString::fromStdString(words.deleteTip(words.webDAVConfiguration())),
             .confirm = QString::fromStdString(words.delete_())});
        const bool confirmed = co_await std::move(asking);
        if (!confirmed || !watch.isAlive())
            co_return;
        // Runs before close(), since popping the sheet can end the life of this state and its
        // form.
        m_form->remove();
        close();
    }

    // Pops without a result: openWebDAVForm only waits for the sheet to end. Does nothing when no
    // navigator is found.
    void close()
    {
        if (toolkit::NavigatorState* navigator = toolkit::Navigator::of(context()))
            navigator->pop();
    }

    // The fields receive the addresses of these controllers in build, so the controllers belong to
    // the state and not to a single build.
    toolkit::TextEditingController m_uri;
    toolkit::TextEditingController m_user;
    toolkit::TextEditingController m_password;
    std::unique_ptr<WebDAVForm> m_form;
    reactive::LifetimeToken m_lifetime;
};

} // namespace

std::unique_ptr<toolkit::State> WebDAVFormView::createState() const
{
    return std::make_unique<WebDAVFormViewState>();
}

// The container is held by reference in the component and in the form, so it must outlive the
// sheet. The settings are taken by value, so a change to the caller's copy while the sheet is open
// doesn't reach the form.
QCoro::Task<void> openWebDAVForm(toolkit::BuildContext& context, reactive::Container& container,
                                 std::optional<models::DAVProps> editing)
{
    auto form = std::make_shared<WebDAVFormView>(container, std::move(editing));
    // The builder captures the shared component, so calling it again returns the same one rather
    // than a new form.
    auto showing = lumiq::showFormSheet([form](toolkit::BuildContext&) { return form; }, context);
    co_await std::move(showing);
}

} // namespace views::backup_and_restore
