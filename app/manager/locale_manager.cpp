#include "app/manager/locale_manager.h"

#include "app/providers/runtime_holders.h"
#include "app/ui/localizations_scope.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"

#include <optional>

namespace manager {
namespace {

class LocaleManagerState final : public toolkit::StateOf<LocaleManager> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override { return component().child(); }

protected:
    void didChangeDependencies() override
    {
        const std::optional<l10n::Locale> locale = l10n::LocalizationsScope::localeOf(context());
        if (!locale || locale == m_lastSeen)
            return;
        m_lastSeen = locale;
        reactive::Container& container = component().container();
        container.runAfterFrame([this, &container, seen = *locale, alive = m_lifetime.watch()] {
            if (alive.isAlive() && isMounted() && m_lastSeen == seen)
                container.notifier(providers::loadedLocaleProvider)->setState(seen.toString());
        });
    }

private:
    std::optional<l10n::Locale> m_lastSeen;
    reactive::LifetimeToken m_lifetime;
};

} // namespace

std::unique_ptr<toolkit::State> LocaleManager::createState() const
{
    return std::make_unique<LocaleManagerState>();
}

} // namespace manager
