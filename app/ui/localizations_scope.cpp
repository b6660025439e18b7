#include "app/ui/localizations_scope.h"

#include "toolkit/widgets/build_context.h"

namespace l10n {

bool LocalizationsScope::updateShouldNotify(const InheritedComponent& old) const
{
    const auto& previous = static_cast<const LocalizationsScope&>(old);
    return previous.m_locale != m_locale || previous.m_resources != m_resources;
}

const LocalizationsScope* LocalizationsScope::nearest(toolkit::BuildContext& context)
{
    return context.dependOnInherited<LocalizationsScope>();
}

std::optional<Locale> LocalizationsScope::localeOf(toolkit::BuildContext& context)
{
    const LocalizationsScope* scope = nearest(context);
    return scope ? std::optional<Locale>(scope->m_locale) : std::nullopt;
}

} // namespace l10n
