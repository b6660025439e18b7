#include "app/ui/profile_id_provider.h"

#include "toolkit/widgets/build_context.h"

namespace ui {

std::optional<int> ProfileIdProvider::maybeOf(toolkit::BuildContext& context)
{
    const auto* provider = context.dependOnInherited<ProfileIdProvider>();
    return provider ? std::optional<int>(provider->m_id) : std::nullopt;
}

} // namespace ui
