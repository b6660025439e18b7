/*
 * Runs the dialog in which a proxy's share link is edited and read back into a definition. The
 * state owns the text controller, while the ProxyLinkDialog it takes from its component knows
 * whether a reading is under way and what went wrong, so a build only mirrors that logic. Confirm
 * hands the text to the logic, rebuilds, waits for the answer, and then either rebuilds with the
 * dialog still open or pops the route with the result.
 */
#include "app/views/profiles/custom/proxies/share_link_dialog.h"

#include "app/l10n/app_localizations.h"

#include "lumiq_ui/controls/alert_dialog.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/inputs/text_form_field.h"

#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"

namespace views::profiles {
namespace {

// A link is one line, but a long one: room to read most of it without scrolling sideways.
constexpr int kLinkLines = 4;

class ShareLinkDialogState final : public toolkit::StateOf<ShareLinkDialog> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const profiles::ProxyLinkDialog& logic = *component().logic();
        lumiq::InputDecoration decoration;
        decoration.hintText = QStringLiteral("vless://…");
        if (logic.error())
            decoration.errorText = QString::fromStdString(*logic.error());
        auto field = std::make_shared<lumiq::TextFormField>(lumiq::TextFormFieldOptions{
            .controller = m_controller.get(),
            .decoration = std::move(decoration),
            .maxLines = kLinkLines,
            .minLines = 1,
            .inputHints = Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase,
        });
        std::function<void()> confirm;
        // The empty callback is what keeps Confirm from being pressed, so a second submit() cannot
        // start on the same logic while one is being read.
        if (!logic.isBusy())
            confirm = [this] { reactive::spawn(submit(), "share link submit"); };
        return std::make_shared<lumiq::AlertDialog>(lumiq::AlertDialogOptions{
            .title = QString::fromStdString(words.quickEdit()),
            .content = std::move(field),
            .actions = {std::make_shared<lumiq::TextButton>(
                lumiq::LabelButtonOptions{.onPressed = std::move(confirm)},
                std::make_shared<toolkit::Text>(QString::fromStdString(words.confirm())))},
        });
    }

protected:
    void initState() override
    {
        m_controller = std::make_unique<toolkit::TextEditingController>(
            QString::fromStdString(component().logic()->initialLink()));
    }

private:
    QCoro::Task<void> submit()
    {
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        // Keeps the reading alive should the dialog be dismissed while the core answers.
        const std::shared_ptr<profiles::ProxyLinkDialog> logic = component().logic();
        // Started before setState() and awaited after it, so that the rebuild falls within the
        // reading and can see isBusy().
        auto submitting = logic->submit(m_controller->text().toStdString());
        setState();
        const std::optional<profiles::ProxyLinkDialog::Close> closed = co_await submitting;
        // The watch is asked first, because isMounted() is a member call and needs this state to
        // still exist.
        if (!alive.isAlive() || !isMounted())
            co_return;
        // Without a Close the dialog stays open; the rebuild brings Confirm back and shows the
        // error, if the logic has one.
        if (!closed) {
            setState();
            co_return;
        }
        // Only while the dialog is on top: a late answer must not pop the page beneath.
        toolkit::ModalRoute* route = toolkit::ModalRoute::of(context());
        if (route && !route->isCurrent())
            co_return;
        // A Close without a definition pops an empty result, so the opener has nothing to apply.
        toolkit::Navigator::of(context())->pop(
            closed->definition ? toolkit::RouteResult(std::any(*closed->definition))
                               : toolkit::RouteResult());
    }

    std::unique_ptr<toolkit::TextEditingController> m_controller;
    reactive::LifetimeToken m_lifetime;
};

} // namespace

std::unique_ptr<toolkit::State> ShareLinkDialog::createState() const
{
    return std::make_unique<ShareLinkDialogState>();
}

} // namespace views::profiles
