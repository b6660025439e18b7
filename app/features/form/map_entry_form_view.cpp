#include "app/features/form/map_entry_form_view.h"

#include "app/features/form/form_page.h"
#include "app/features/form/form_row.h"
#include "app/features/form/form_row_text_field.h"
#include "app/l10n/app_localizations.h"
#include "app/ui/list_section.h"

#include "lumiq_ui/sheet/sheet_presentation.h"

#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_editing_controller.h"

namespace features::form {
namespace {

class MapEntryFormViewState final : public toolkit::StateOf<MapEntryFormView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const MapEntryFormViewOptions& options = component().options();
        ensureForm();
        const std::optional<MapEntryIssue> issue = m_form->shownIssue(words);
        const auto invalid = [&issue](MapEntryField field) {
            return issue && issue->field == field;
        };
        auto keyField = std::make_shared<FormRowTextField>(FormRowTextFieldOptions{
            .controller = &m_key,
            .hintText = QString::fromStdString(words.required()),
            .textInputAction = toolkit::TextInputAction::Submit,
            .inputFormatters = {std::make_shared<toolkit::LengthLimitingTextInputFormatter>(
                options.keyMaxLength)},
            .autofocus = true,
            .autocorrect = false,
            .onChanged =
                [this](const QString& text) { edit([&] { m_form->setKey(text.toStdString()); }); },
            .onSubmitted = [this](const QString&) { m_valueFocus.requestFocus(); }});
        auto valueField = std::make_shared<FormRowTextField>(FormRowTextFieldOptions{
            .controller = &m_value,
            .focusNode = &m_valueFocus,
            .hintText = QString::fromStdString(words.required()),
            .textInputAction = toolkit::TextInputAction::Submit,
            .inputFormatters = {std::make_shared<toolkit::LengthLimitingTextInputFormatter>(
                options.valueMaxLength)},
            .autocorrect = false,
            .onChanged =
                [this](const QString& text) {
                    edit([&] { m_form->setValue(text.toStdString()); });
                },
            .onSubmitted = [this](const QString&) { submit(); }});
        std::vector<toolkit::ComponentPtr> rows;
        rows.push_back(
            std::make_shared<FormRow>(QString::fromStdString(words.key()),
                                      FormRowOptions{.trailing = std::move(keyField),
                                                     .invalid = invalid(MapEntryField::Key)}));
        rows.push_back(
            std::make_shared<FormRow>(QString::fromStdString(words.value()),
                                      FormRowOptions{.trailing = std::move(valueField),
                                                     .invalid = invalid(MapEntryField::Value)}));
        std::optional<QString> error;
        if (issue)
            error = QString::fromStdString(issue->message);
        return std::make_shared<FormPage>(FormPageOptions{
            .title = QString::fromStdString(options.editing ? words.edit() : words.add()),
            .onSubmit = [this] { submit(); },
            .submitLabel = QString::fromStdString(words.confirm()),
            .error = std::move(error),
            .children = {ui::buildListSection(std::move(rows))}});
    }

protected:
    void initState() override
    {
        if (const auto& editing = component().options().editing) {
            m_key.setText(QString::fromStdString(editing->first));
            m_value.setText(QString::fromStdString(editing->second));
        }
    }

private:
    void ensureForm()
    {
        if (m_form)
            return;
        const MapEntryFormViewOptions& options = component().options();
        m_form.emplace(options.editing, options.presentKeys, options.ignoreKeyCase);
        m_form->setKey(m_key.text().toStdString());
        m_form->setValue(m_value.text().toStdString());
    }
    void edit(const std::function<void()>& change) { setState(change); }
    void submit()
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context());
        std::optional<common::KeyValue> entry = m_form->submit(words);
        if (!entry) {
            setState();
            return;
        }
        toolkit::ModalRoute* route = toolkit::ModalRoute::enclosing(context());
        if (route && route->isCurrent())
            route->navigator()->pop(std::make_any<common::KeyValue>(std::move(*entry)));
    }

    toolkit::TextEditingController m_key;
    toolkit::TextEditingController m_value;
    toolkit::FocusNode m_valueFocus{"map entry value"};
    std::optional<MapEntryForm> m_form;
};

} // namespace

std::unique_ptr<toolkit::State> MapEntryFormView::createState() const
{
    return std::make_unique<MapEntryFormViewState>();
}

QCoro::Task<std::optional<common::KeyValue>> showMapEntryForm(toolkit::BuildContext& context,
                                                              MapEntryFormViewOptions options)
{
    auto form = std::make_shared<MapEntryFormView>(std::move(options));
    QCoro::Task<toolkit::RouteResult> shown =
        lumiq::showFormSheet([form](toolkit::BuildContext&) { return form; }, context);
    const toolkit::RouteResult result = co_await shown;
    if (const auto* entry = result ? std::any_cast<common::KeyValue>(&*result) : nullptr)
        co_return *entry;
    co_return std::nullopt;
}

} // namespace features::form
