#include "app/features/form/entry_dialog.h"

#include "app/features/form/list_entry_dialog.h"
#include "app/l10n/app_localizations.h"

#include "lumiq_ui/controls/alert_dialog.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/inputs/secret_text_form_field.h"
#include "lumiq_ui/inputs/text_form_field.h"

#include "toolkit/widgets/form.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"

namespace features::form {
namespace {

class EntryDialogState final : public toolkit::StateOf<EntryDialog> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const EntryDialogOptions& options = component().options();
        lumiq::InputDecoration decoration;
        decoration.hintText = QString::fromStdString(options.field.label);
        auto field = std::make_shared<lumiq::TextFormField>(lumiq::TextFormFieldOptions{
            .controller = m_valueController.get(),
            .decoration = std::move(decoration),
            .inputFormatters = lumiq::withLengthLimit({}, options.maxLength),
            .maxLines = std::nullopt,
            .minLines = 1,
            .inputHints = Qt::ImhNone,
            .onFieldSubmitted = [this](const QString&) { submit(); },
            .validator = [field = options.field,
                          words](const QString& text) -> std::optional<QString> {
                const std::optional<std::string> issue =
                    entryFieldIssue(field, text.toStdString(), words);
                if (!issue)
                    return std::nullopt;
                return QString::fromStdString(*issue);
            },
        });
        return std::make_shared<lumiq::AlertDialog>(lumiq::AlertDialogOptions{
            .title = options.title,
            .content = std::make_shared<toolkit::Form>(std::move(field),
                                                       toolkit::AutovalidateMode::OnUserInteraction,
                                                       std::function<void()>{}, m_formKey.key()),
            .actions = {std::make_shared<lumiq::TextButton>(
                lumiq::LabelButtonOptions{.onPressed = [this] { submit(); }},
                std::make_shared<toolkit::Text>(QString::fromStdString(words.confirm())))},
        });
    }

protected:
    void initState() override
    {
        m_valueController = std::make_unique<toolkit::TextEditingController>(
            QString::fromStdString(component().options().field.value));
    }

private:
    void submit()
    {
        auto* form = m_formKey.currentState<toolkit::FormState>();
        if (!form || !form->validate())
            return;
        // Only while the dialog is on top: a second Enter during the closing motion must not
        // pop the page beneath.
        toolkit::ModalRoute* route = toolkit::ModalRoute::of(context());
        if (route && !route->isCurrent())
            return;
        const EntryDialogOptions& options = component().options();
        const std::string text = m_valueController->text().toStdString();
        toolkit::Navigator::of(context())->pop(options.convert ? options.convert(text)
                                                               : std::any(text));
    }

    toolkit::GlobalKey m_formKey;
    std::unique_ptr<toolkit::TextEditingController> m_valueController;
};

} // namespace

std::unique_ptr<toolkit::State> EntryDialog::createState() const
{
    return std::make_unique<EntryDialogState>();
}

} // namespace features::form
