#include "app/views/proxies/proxies_view.h"

#include "app/l10n/app_localizations.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/proxies/proxies_list_view.h"

namespace proxies {

toolkit::ComponentPtr ProxiesView::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    return std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
        .body = std::make_shared<ProxiesListView>(m_container, m_illustrationSeed),
        .title = QString::fromStdString(words.proxies())});
}

} // namespace proxies
