/*
 * Asks for a confirmation and reduces the ways the alert can close to one bool.
 * askDestructiveQuestion shows a DestructiveQuestionDialog and waits for its route to end; the two
 * buttons pop a bool wrapped in std::any, which is unwrapped after the wait. A route that ends
 * without a value counts as a refusal.
 */
#include "app/ui/dialogs/destructive_question.h"

#include "app/l10n/app_localizations.h"

#include "lumiq_ui/controls/alert_dialog.h"
#include "lumiq_ui/controls/alert_route.h"
#include "lumiq_ui/controls/common_button.h"

#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

#include <any>

namespace ui {
namespace {

// Cancel closes it with false, the answer with true.
class DestructiveQuestionDialog final : public toolkit::StatelessComponent {
public:
    explicit DestructiveQuestionDialog(DestructiveQuestion question)
        : m_question(std::move(question))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        // Captures the dialog's own context, so a press looks up the navigator from inside the
        // alert that it closes.
        auto button = [&context](const QString& text, bool confirmed) {
            return std::make_shared<lumiq::TextButton>(
                lumiq::LabelButtonOptions{.onPressed =
                                              [&context, confirmed] {
                                                  if (toolkit::NavigatorState* navigator =
                                                          toolkit::Navigator::of(context))
                                                      navigator->pop(std::any(confirmed));
                                              }},
                std::make_shared<toolkit::Text>(text));
        };
        return std::make_shared<lumiq::AlertDialog>(lumiq::AlertDialogOptions{
            .title = m_question.title,
            .content = std::make_shared<toolkit::Text>(m_question.message),
            .actions = {button(QString::fromStdString(words.cancel()), false),
                        button(m_question.confirm, true)},
            .destructive = true});
    }

private:
    DestructiveQuestion m_question;
};

} // namespace

QCoro::Task<bool> askDestructiveQuestion(toolkit::BuildContext& context,
                                         DestructiveQuestion question)
{
    // The context is not used after the wait below, when the page that asked may be gone.
    auto asking = lumiq::showAlert(
        context, std::make_shared<DestructiveQuestionDialog>(std::move(question)), true);
    const toolkit::RouteResult answer = co_await std::move(asking);
    // The pointer form of any_cast gives null for a value of another type instead of throwing. The
    // type named here must stay the one the buttons pop, or every answer would read as false.
    const bool* confirmed = answer ? std::any_cast<bool>(&*answer) : nullptr;
    co_return confirmed&&* confirmed;
}

} // namespace ui
