#pragma once

#include "app/application/app_themes.h"

#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace l10n {
class MessageRegistry;
struct Locale;
} // namespace l10n
namespace reactive {
class Container;
}

namespace application {

// The locale the platform reports, for a locale setting that names none.
[[nodiscard]] l10n::Locale platformLocale();

// One manager around the page: it passes its child through and only adds behaviour.
using ManagerWrapper = std::function<toolkit::ComponentPtr(toolkit::ComponentPtr child)>;

// What the root view is run with. The container is the start-up's: the view uses it and never
// disposes it.
struct ApplicationSetup {
    reactive::Container* container = nullptr;
    // The run's message registry, which every locale load of the view goes through.
    std::shared_ptr<l10n::MessageRegistry> messages;
    // Outermost first.
    std::vector<ManagerWrapper> managers;
    // Runs once after the first frame: the first-frame initialisation, then the periodic
    // refresh and the link listening begin.
    std::function<QCoro::Task<void>()> afterFirstFrame;
    std::function<void()> onDisposed;
    // Ends the process; the view asks for it when the first frame left no root context.
    std::function<void(int code)> exitProcess;
    QStringList systemLocales = systemPreferredLocales();
    // The root navigator's key.
    toolkit::GlobalKey rootKey;
    // The page of every route of the root navigator; none is an empty page.
    toolkit::ComponentPtr home;
};

// The root view: the application's words and the kit's words over the kit's application root,
// with the themes, text scale, glass and emoji font of the settings, and the managers in their
// fixed order around the root navigator, whose every route shows the home page.
class Application final : public toolkit::StatefulComponent {
public:
    explicit Application(std::shared_ptr<ApplicationSetup> setup) : m_setup(std::move(setup)) {}

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
    [[nodiscard]] const ApplicationSetup& setup() const { return *m_setup; }
    [[nodiscard]] reactive::Container& container() const { return *m_setup->container; }

private:
    std::shared_ptr<ApplicationSetup> m_setup;
};

} // namespace application
