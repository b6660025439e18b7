#include "app/views/proxies/proxies_view.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/loading.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/ui/scaffold/app_bar_search_state.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/proxies/proxies_list_view.h"
#include "app/views/proxies/proxies_style_menu.h"

#include "reactive/container.h"
#include "reactive/subscription.h"
#include "toolkit/widgets/state.h"

namespace proxies {
namespace {

class ProxiesViewState final : public toolkit::StateOf<ProxiesView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        reactive::Container& container = component().container();
        ui::ScaffoldOptions frame;
        // FIXME: the tab layout is not built yet, so a style of type "tab" still shows the
        // list; its page actions (the current group's delay test and scroll to selected) come
        // with it.
        frame.body = std::make_shared<ProxiesListView>(container, component().illustrationSeed());
        frame.title = QString::fromStdString(words.proxies());
        frame.isLoading = m_loading;
        frame.searchState = m_search;
        if (component().place() == ProxiesPlace::Page)
            frame.menuItems =
                proxiesStyleMenuItems(m_style, words, [&container](models::ProxiesStyleProps next) {
                    container.notifier(providers::proxiesStyleSettingProvider)
                        ->update([&](const models::ProxiesStyleProps&) { return next; });
                });
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        m_search = std::make_shared<const ui::AppBarSearchState>(
            ui::AppBarSearchState{[&container](const QString& text) {
                container.notifier(providers::queryProvider(models::QueryTag::Proxies))
                    ->setState(text.toStdString());
            }});
        m_style = container.read(providers::proxiesStyleSettingProvider);
        m_loading = container.read(providers::loadingProvider(models::LoadingTag::Proxies));
        m_watches.push_back(container.listen(
            providers::proxiesStyleSettingProvider,
            [this](const auto*, const auto& style) { setState([&] { m_style = style; }); }));
        m_watches.push_back(container.listen(
            providers::loadingProvider(models::LoadingTag::Proxies),
            [this](const auto*, const bool& loading) { setState([&] { m_loading = loading; }); }));
    }
    void dispose() override { m_watches.clear(); }

private:
    models::ProxiesStyleProps m_style;
    bool m_loading = false;
    ui::AppBarSearchStatePtr m_search;
    std::vector<reactive::Subscription> m_watches;
};

} // namespace

std::unique_ptr<toolkit::State> ProxiesView::createState() const
{
    return std::make_unique<ProxiesViewState>();
}

} // namespace proxies
