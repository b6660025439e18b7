/*
 * Runs a one-field dialog whose state owns the text controller and the form key. The field, the
 * first action and submit() work on that one controller, so the text is read from it and not from
 * callback arguments. Enter and the submit button both go through submit(), which validates first,
 * while cancel and reset go straight to close(). Every one of these paths ends in close(), the
 * single place that pops the route.
 */
#include "lumiq_ui/controls/input_dialog.h"

#include "lumiq_ui/controls/alert_dialog.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/inputs/secret_text_form_field.h"
#include "lumiq_ui/inputs/text_form_field.h"
#include "lumiq_ui/kit/l10n.h"

#include "toolkit/widgets/form.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"

#include <any>

namespace lumiq {
namespace {

class InputDialogState final : public toolkit::StateOf<InputDialog> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override;

protected:
    void initState() override
    {
        const InputDialogOptions& options = component().options();
        // The controller is made once per state, so a rebuild with another `value` leaves the
        // typed text alone.
        m_text = std::make_unique<toolkit::TextEditingController>(options.value);
        if (options.selectAll)
            m_text->setSelection({0, options.value.size()});
    }

private:
    [[nodiscard]] toolkit::ComponentPtr field();
    [[nodiscard]] toolkit::ComponentPtr firstAction();
    void submit()
    {
        // A failed validation returns before close(), so the dialog stays open with the text kept.
        auto* form = m_formKey.currentState<toolkit::FormState>();
        if (form && !form->validate())
            return;
        close(m_text->text());
    }
    void reset()
    {
        // The value is read again at press time, so the check guards the dereference even if the
        // options changed after the button was built.
        if (component().options().resetValue)
            close(*component().options().resetValue);
    }
    // Pops the dialog's own route only while it is on top: a second Enter or press during the
    // closing motion must not pop the page beneath.
    void close(toolkit::RouteResult result)
    {
        toolkit::ModalRoute* route = toolkit::ModalRoute::of(context());
        if (route && !route->isCurrent())
            return;
        toolkit::Navigator::of(context())->pop(std::move(result));
    }

    // Kept in the state so that rebuilds give the form the same key; submit() finds the FormState
    // through it.
    toolkit::GlobalKey m_formKey;
    // Owned here and lent to the field and the ListenableBuilder by pointer and reference, so it
    // has to outlive both.
    std::unique_ptr<toolkit::TextEditingController> m_text;
};

toolkit::ComponentPtr InputDialogState::field()
{
    const InputDialogOptions& options = component().options();
    InputDecoration decoration;
    decoration.hintText = options.hint ? options.hint : options.label;
    decoration.suffixText = options.suffixText;
    decoration.enabled = true;
    const auto onSubmitted = [this](const QString&) { submit(); };
    // The obscured field takes `maxLength` as an option of its own, whereas the plain field below
    // gets it folded into its formatters. `keyboardType` is read for the plain field alone.
    if (options.obscure) {
        return std::make_shared<SecretTextFormField>(SecretTextFormFieldOptions{
            .controller = m_text.get(),
            .decoration = std::move(decoration),
            .maxLength = options.maxLength,
            .inputFormatters = options.inputFormatters,
            .onSubmitted = onSubmitted,
            .validator = options.validator,
            .autofocus = options.selectAll,
        });
    }
    return std::make_shared<TextFormField>(TextFormFieldOptions{
        .controller = m_text.get(),
        .decoration = std::move(decoration),
        .inputFormatters = withLengthLimit(options.inputFormatters, options.maxLength),
        .autofocus = options.selectAll,
        .maxLines = std::nullopt,
        .minLines = 1,
        .inputHints = options.keyboardType.value_or(Qt::ImhUrlCharactersOnly),
        .onFieldSubmitted = onSubmitted,
        .validator = options.validator,
    });
}

toolkit::ComponentPtr InputDialogState::firstAction()
{
    // Listening to the controller rebuilds just this button as the text changes, not the whole
    // dialog.
    return std::make_shared<toolkit::ListenableBuilder>(
        *m_text, [this](toolkit::BuildContext& context) -> toolkit::ComponentPtr {
            const UiLocalizations& words = UiLocalizations::of(context);
            const std::optional<QString>& resetValue = component().options().resetValue;
            // With a reset value of "10", the text "12" offers Reset, and typing "10" again turns
            // the button back into Cancel.
            if (resetValue && m_text->text() != *resetValue) {
                return std::make_shared<TextButton>(
                    LabelButtonOptions{.onPressed = [this] { reset(); }},
                    std::make_shared<toolkit::Text>(words.reset()));
            }
            // An empty result tells the caller that the user cancelled, which differs from
            // submitting an empty text.
            return std::make_shared<TextButton>(
                LabelButtonOptions{.onPressed = [this] { close(std::nullopt); }},
                std::make_shared<toolkit::Text>(words.cancel()));
        });
}

toolkit::ComponentPtr InputDialogState::build(toolkit::BuildContext& context)
{
    const UiLocalizations& words = UiLocalizations::of(context);
    return std::make_shared<AlertDialog>(AlertDialogOptions{
        .title = component().options().title,
        .content =
            std::make_shared<toolkit::Form>(field(), toolkit::AutovalidateMode::OnUserInteraction,
                                            std::function<void()>{}, m_formKey.key()),
        .actions = {firstAction(), std::make_shared<TextButton>(
                                       LabelButtonOptions{.onPressed = [this] { submit(); }},
                                       std::make_shared<toolkit::Text>(words.submit()))},
        .compact = true,
        .destructive = false,
    });
}

} // namespace

std::unique_ptr<toolkit::State> InputDialog::createState() const
{
    return std::make_unique<InputDialogState>();
}

} // namespace lumiq
