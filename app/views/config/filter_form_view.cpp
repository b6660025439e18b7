/*
 * Runs a two-field form sheet that yields a checked filter or nothing. A submit first looks for
 * local issues, then marks the form busy and awaits the check supplied in the options; the outcome
 * is stored in the state and the sheet pops with the filter if there is no message. Issues are
 * worked out afresh in each build from the texts and the stored message, so what is on screen
 * follows the fields without separate bookkeeping. The awaiting coroutine may outlive the state
 * and has to test for that before it touches a member.
 */
#include "app/views/config/filter_form_view.h"

#include "app/features/form/form_page.h"
#include "app/features/form/form_row.h"
#include "app/features/form/form_row_text_field.h"
#include "app/l10n/app_localizations.h"
#include "app/ui/list_section.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/sheet/sheet_presentation.h"

#include "reactive/spawn.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_editing_controller.h"

#include <algorithm>

namespace views::config {
namespace {

// Names the row an issue belongs to, so that build() can mark that row alone.
enum class FilterField { Label, Regex };

// One problem at a time: the message goes to the page's error and the field picks the row to mark.
struct FilterIssue {
    FilterField field;
    std::string message;
};

class FilterFormViewState final : public ui::ScreenState<FilterFormView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const FilterFormOptions& options = component().options();
        // Nothing is flagged before the first submit, so a newly opened empty form does not greet
        // the user with an error.
        const std::optional<FilterIssue> issue =
            m_submitted ? issueOf(words) : std::optional<FilterIssue>();
        const auto invalid = [&issue](FilterField field) { return issue && issue->field == field; };
        auto labelField = std::make_shared<features::form::FormRowTextField>(
            features::form::FormRowTextFieldOptions{
                .controller = &m_label,
                .hintText = QString::fromStdString(words.required()),
                .textInputAction = toolkit::TextInputAction::Submit,
                .inputFormatters = {std::make_shared<toolkit::LengthLimitingTextInputFormatter>(
                    FilterFormView::kLabelMaxLength)},
                .autofocus = !options.editing,
                .onChanged =
                    [this](const QString&) {
                        // Before the first submit no issue is shown, so typing needs no rebuild.
                        // Afterwards the issue depends on this text and has to be worked out
                        // again.
                        if (m_submitted)
                            setState();
                    },
                .onSubmitted = [this](const QString&) { m_regexFocus.requestFocus(); }});
        auto regexField = std::make_shared<features::form::FormRowTextField>(
            features::form::FormRowTextFieldOptions{
                .controller = &m_regex,
                .focusNode = &m_regexFocus,
                .hintText = QStringLiteral("(?i)hk|hong\\s*kong"),
                .textInputAction = toolkit::TextInputAction::Submit,
                .inputFormatters = {std::make_shared<toolkit::LengthLimitingTextInputFormatter>(
                    FilterFormView::kRegexMaxLength)},
                .onChanged =
                    [this](const QString&) {
                        // The stored message was about the previous expression. It has to go on
                        // the first edit, because submit() refuses to ask again while it stands.
                        if (m_submitted || m_checkError)
                            setState([this] { m_checkError.reset(); });
                    },
                .onSubmitted = [this](const QString&) { submit(); }});
        std::vector<toolkit::ComponentPtr> rows{
            std::make_shared<features::form::FormRow>(
                QString::fromStdString(words.label()),
                features::form::FormRowOptions{.trailing = std::move(labelField),
                                               .invalid = invalid(FilterField::Label)}),
            std::make_shared<features::form::FormRow>(
                QString::fromStdString(words.regex()),
                features::form::FormRowOptions{.trailing = std::move(regexField),
                                               .invalid = invalid(FilterField::Regex)})};
        std::optional<QString> error;
        if (issue)
            error = QString::fromStdString(issue->message);
        return std::make_shared<features::form::FormPage>(features::form::FormPageOptions{
            .title = QString::fromStdString(options.editing ? words.edit() : words.add()),
            .onSubmit = [this] { submit(); },
            .error = std::move(error),
            .loading = m_busy,
            .children = {ui::buildListSection(std::move(rows))}});
    }

protected:
    void initState() override
    {
        if (const auto& editing = component().options().editing) {
            m_label.setText(QString::fromStdString(editing->label));
            m_regex.setText(QString::fromStdString(editing->regex));
        }
    }

private:
    // Validation and the resulting filter both read the texts through these two helpers, so what
    // is checked is what is stored: " HK " counts as "HK" in the duplicate test and in the result.
    [[nodiscard]] std::string label() const { return m_label.text().trimmed().toStdString(); }
    [[nodiscard]] std::string regex() const { return m_regex.text().trimmed().toStdString(); }

    // Returns the first problem in a fixed order: empty label, label in use, empty expression,
    // then the message of the last check. The duplicate test is an exact comparison, so "hk" does
    // not clash with "HK". With an empty label and an empty expression, the label is reported
    // first and the expression once the label is filled in.
    [[nodiscard]] std::optional<FilterIssue> issueOf(const l10n::AppLocalizations& words) const
    {
        const std::vector<std::string>& inUse = component().options().labelsInUse;
        const std::string typed = label();
        if (typed.empty())
            return FilterIssue{FilterField::Label, words.emptyTip(words.label())};
        if (std::ranges::find(inUse, typed) != inUse.end())
            return FilterIssue{FilterField::Label, words.existsTip(words.label())};
        if (regex().empty())
            return FilterIssue{FilterField::Regex, words.emptyTip(words.regex())};
        if (m_checkError)
            return FilterIssue{FilterField::Regex, *m_checkError};
        return std::nullopt;
    }

    void submit()
    {
        if (m_busy)
            return;
        // This also catches a message left from the last check: submitting the same expression
        // again stops here and does not start another check.
        if (issueOf(l10n::AppLocalizations::of(context()))) {
            setState([this] { m_submitted = true; });
            return;
        }
        // Busy is set before the coroutine is started, so that the guard at the top already holds
        // while the check is pending.
        setState([this] { m_busy = true; });
        reactive::spawn(checking(models::Filter{label(), regex()}), "filter form check");
    }

    // The filter is taken by value when the check starts. Text typed while waiting therefore
    // cannot slip into the result: the sheet returns the very expression that was checked.
    QCoro::Task<void> checking(models::Filter filter)
    {
        const auto alive = this->alive();
        std::optional<std::string> message;
        // A failure is held back instead of leaving at once, so that the busy flag is cleared
        // first. Otherwise the form would stay busy and ignore further submits.
        std::exception_ptr failure;
        try {
            auto asking = component().options().check(filter.regex);
            message = co_await std::move(asking);
        } catch (...) {
            failure = std::current_exception();
        }
        // The sheet may have closed during the wait. From here on the members are in use, so a
        // dead state ends the coroutine, and a held failure is dropped with it.
        if (!alive.isAlive())
            co_return;
        // Setting m_submitted here is what makes a message visible, since build() shows issues
        // only after it. It matters on the first submit, which found no local issue and so left
        // the flag false.
        setState([&] {
            m_busy = false;
            m_submitted = true;
            m_checkError = message;
        });
        // After a failure there is no message, yet the sheet must not close as if the expression
        // had passed. Rethrowing ends the coroutine before the pop and leaves the form open for
        // another try.
        if (failure)
            std::rethrow_exception(failure);
        if (message)
            co_return;
        // The pop is skipped unless this sheet is the current route, so that it cannot close
        // something lying on top of it.
        toolkit::ModalRoute* route = toolkit::ModalRoute::enclosing(context());
        if (route && route->isCurrent())
            route->navigator()->pop(std::make_any<models::Filter>(std::move(filter)));
    }

    toolkit::TextEditingController m_label;
    toolkit::TextEditingController m_regex;
    toolkit::FocusNode m_regexFocus{"filter regex"};
    std::optional<std::string> m_checkError;
    bool m_busy = false;
    // Set by the first submit that ends in an issue or a finished check, and not cleared again
    // while the form lives.
    bool m_submitted = false;
};

} // namespace

std::unique_ptr<toolkit::State> FilterFormView::createState() const
{
    return std::make_unique<FilterFormViewState>();
}

// The component is made once, outside the builder, so repeated builds of the sheet return the same
// form. The pointer form of any_cast gives null for a value of another type, which is treated like
// a dismissal instead of throwing.
QCoro::Task<std::optional<models::Filter>> showFilterForm(toolkit::BuildContext& context,
                                                          FilterFormOptions options)
{
    auto form = std::make_shared<FilterFormView>(std::move(options));
    QCoro::Task<toolkit::RouteResult> shown =
        lumiq::showFormSheet([form](toolkit::BuildContext&) { return form; }, context);
    const toolkit::RouteResult result = co_await shown;
    if (const auto* filter = result ? std::any_cast<models::Filter>(&*result) : nullptr)
        co_return *filter;
    co_return std::nullopt;
}

} // namespace views::config
