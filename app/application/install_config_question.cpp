/*
 * Brings the window forward, asks about the link and adds the profile, checking after each wait
 * that precedes further work that the object still exists.
 */
#include "app/application/install_config_question.h"

#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"

namespace application {

QCoro::Task<void> InstallConfigQuestion::ask(std::string url)
{
    const auto alive = m_lifetime.watch();
    if (m_ports.showWindow) {
        auto showing = m_ports.showWindow();
        co_await std::move(showing);
        if (!alive.isAlive())
            co_return;
    }
    const l10n::AppLocalizations& words = m_ports.dialogs.words();
    presentation::Confirmation question;
    question.message = words.createProfileFromUrlTip(url);
    question.title = words.addProfile();
    auto asking = m_ports.dialogs.confirm(std::move(question));
    const std::optional<bool> answer = co_await std::move(asking);
    // A dialog closed without an answer gives no value, which differs from true and so counts as a
    // refusal.
    if (!alive.isAlive() || answer != true)
        co_return;
    auto adding = m_ports.addProfileFromUrl(std::move(url));
    co_await std::move(adding);
}

} // namespace application
