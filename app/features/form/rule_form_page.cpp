/*
 * Shows the rule form in a sheet and brings its result back through a coroutine. The page's state
 * owns a RuleForm: each control writes to it inside setState, and build reads the values, the
 * choice of sections and the error back from it. A valid submit pops the route with the rule in a
 * std::any, which askForRule, waiting on that route, unwraps.
 */
#include "app/features/form/rule_form_page.h"

#include "app/common/snowflake.h"
#include "app/features/form/form_page.h"
#include "app/features/form/form_row.h"
#include "app/features/form/form_row_text_field.h"
#include "app/features/form/rule_form.h"
#include "app/l10n/app_localizations.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"

#include "lumiq_ui/sheet/sheet_presentation.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"
#include "toolkit/widgets/text_input_formatter.h"

namespace features::form {
namespace {

constexpr int kRuleContentMaxLength = 1024;

QString wireNameOf(models::RuleAction action)
{
    // The length is passed with the data, so the conversion does not depend on a terminating null.
    return QString::fromUtf8(models::keywordOf(action).data(),
                             static_cast<qsizetype>(models::keywordOf(action).size()));
}

class RuleFormPageState final : public toolkit::StateOf<RuleFormPage> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        // Read once per build, so the row marked invalid and the message below come from the same
        // issue.
        const std::optional<RuleFormIssue> issue = m_form->shownIssue(words);
        std::vector<toolkit::ComponentPtr> basic;
        basic.push_back(ui::ListItem::options<models::RuleAction>(
            [this](const models::RuleAction& action) {
                setState([&] { m_form->setAction(action); });
            },
            RuleForm::selectableActions(), wireNameOf,
            std::make_shared<toolkit::Text>(QString::fromStdString(words.proxyType())),
            m_form->action()));
        basic.push_back(std::make_shared<FormRow>(
            QString::fromStdString(words.content()),
            FormRowOptions{
                .trailing = std::make_shared<FormRowTextField>(FormRowTextFieldOptions{
                    .controller = &m_content,
                    .hintText = QString::fromStdString(words.inputRuleContent()),
                    .inputFormatters = {std::make_shared<toolkit::LengthLimitingTextInputFormatter>(
                        kRuleContentMaxLength)},
                    .autocorrect = false,
                    .onChanged =
                        [this](const QString& text) {
                            // Typing flows from the text controller into the form; the other
                            // direction is used just once, in initState. The setState lets a shown
                            // error change or vanish while the user types.
                            setState([&] { m_form->setContent(text.toStdString()); });
                        },
                    .onSubmitted = [this](const QString&) { submit(); }}),
                .invalid = issue && issue->field == RuleField::Content}));
        basic.push_back(ui::ListItem::options<std::string>(
            [this](const std::string& target) { setState([&] { m_form->setTarget(target); }); },
            m_form->targetOptions(),
            [&words](const std::string& target) {
                // The lambda holds words by reference, so that object must live for as long as the
                // list may ask for labels.
                return QString::fromStdString(RuleForm::targetLabel(target, words));
            },
            std::make_shared<toolkit::Text>(QString::fromStdString(words.splitStrategy())),
            m_form->target()));
        std::vector<toolkit::ComponentPtr> sections{
            ui::buildListSection(std::move(basic), QString::fromStdString(words.basicInfo()))};
        // Picking another type above rebuilds the page, so this section comes and goes with the
        // choice.
        if (m_form->showsAdditionalParameters()) {
            std::vector<toolkit::ComponentPtr> flags{
                FormRow::toggle(QString::fromStdString(words.noResolveHostname()),
                                m_form->noResolve(),
                                [this](bool on) { setState([&] { m_form->setNoResolve(on); }); }),
                FormRow::toggle(QString::fromStdString(words.matchSourceIp()), m_form->src(),
                                [this](bool on) { setState([&] { m_form->setSrc(on); }); })};
            sections.push_back(ui::buildListSection(
                std::move(flags), QString::fromStdString(words.additionalParameters())));
        }
        std::optional<QString> error;
        if (issue)
            error = QString::fromStdString(issue->message);
        return std::make_shared<FormPage>(
            FormPageOptions{.title = QString::fromStdString(m_form->title(words)),
                            .onSubmit = [this] { submit(); },
                            .error = std::move(error),
                            .children = std::move(sections)});
    }

protected:
    void initState() override
    {
        // Created here and not in build, so rebuilds keep what the user has entered. The form must
        // exist before the next line copies its content into the text field.
        m_form.emplace(component().editing());
        m_content.setText(QString::fromStdString(m_form->content()));
    }

private:
    // Reached from both the text field's own submit and the page's submit action.
    void submit()
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context());
        std::optional<models::Rule> rule =
            m_form->submit(words, [] { return common::snowflake().id(); });
        if (!rule) {
            // Nothing in the widgets changed, but the refused submit has made the form willing to
            // show its issue; the empty setState rebuilds the page so that it appears.
            setState();
            return;
        }
        toolkit::ModalRoute* route = toolkit::ModalRoute::enclosing(context());
        // A route that is no longer active is not popped again. The any must hold exactly
        // models::Rule, the type askForRule casts to.
        if (route && route->isActive())
            route->navigator()->pop(std::make_any<models::Rule>(std::move(*rule)));
    }

    // Optional because RuleForm has no default constructor; build and submit dereference it
    // unchecked, relying on initState.
    std::optional<RuleForm> m_form;
    toolkit::TextEditingController m_content;
};

} // namespace

std::unique_ptr<toolkit::State> RuleFormPage::createState() const
{
    return std::make_unique<RuleFormPageState>();
}

QCoro::Task<std::optional<models::Rule>> askForRule(toolkit::BuildContext& context,
                                                    std::optional<models::Rule> editing)
{
    // This coroutine uses context only before it suspends, not after the sheet has closed. The
    // builder keeps its own copy of editing and copies it into the page, so it can run more than
    // once.
    QCoro::Task<toolkit::RouteResult> asking = lumiq::showFormSheet(
        [editing = std::move(editing)](toolkit::BuildContext&) {
            return std::make_shared<RuleFormPage>(editing);
        },
        context);
    const toolkit::RouteResult result = co_await std::move(asking);
    // The pointer form of any_cast gives null for an empty any or another type instead of
    // throwing, so these cases end as "no rule", like a missing result.
    const models::Rule* submitted = result ? std::any_cast<models::Rule>(&*result) : nullptr;
    co_return submitted ? std::optional(*submitted) : std::nullopt;
}

} // namespace features::form
