#include "app/views/proxies/proxies_view.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/loading.h"
#include "app/providers/proxies_page_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/ui/scaffold/app_bar_search_state.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/views/proxies/proxies_glyphs.h"
#include "app/views/proxies/proxies_list_view.h"
#include "app/views/proxies/proxies_style_menu.h"
#include "app/views/proxies/proxies_tab_view.h"

#include "lumiq_ui/controls/icon_button_data.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/global_key.h"

namespace views::proxies {
namespace {

class ProxiesViewState final : public ui::ScreenState<ProxiesView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        reactive::Container& container = component().container();
        ui::ScaffoldOptions frame;
        const models::ProxiesStyleProps style = watch(providers::proxiesStyleSettingProvider);
        const bool isTab = style.type == models::ProxiesType::Tab;
        if (isTab) {
            frame.body = m_tabView;
            lumiq::IconButtonData delayTest{.glyph = delayTestGlyph(),
                                            .onPressed = m_delayTest,
                                            .tooltip = QString::fromStdString(words.delayTest()),
                                            .isLoading =
                                                watch(providers::currentGroupDelayTestingProvider)};
            frame.primary = delayTest;
            frame.searchActions = {delayTest};
            if (component().place() == ProxiesPlace::Page)
                frame.actions = {lumiq::IconButtonData{
                    .glyph = locateGlyph(),
                    .onPressed = m_locate,
                    .tooltip = QString::fromStdString(words.scrollToSelected())}};
        } else {
            frame.body =
                std::make_shared<ProxiesListView>(container, component().illustrationSeed());
        }
        frame.title = QString::fromStdString(words.proxies());
        frame.isLoading = watch(providers::loadingProvider(models::LoadingTag::Proxies));
        frame.searchState = m_search;
        if (component().place() == ProxiesPlace::Page)
            frame.menuItems =
                proxiesStyleMenuItems(style, words, [&container](models::ProxiesStyleProps next) {
                    container.notifier(providers::proxiesStyleSettingProvider)
                        ->update([&](const models::ProxiesStyleProps&) { return next; });
                });
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        // Made once, so that the tab layout stays the same element across the page's builds;
        // the page's actions reach it through its key.
        m_tabView = std::make_shared<ProxiesTabView>(container, component().illustrationSeed(),
                                                     m_tabKey.key());
        m_search = std::make_shared<const ui::AppBarSearchState>(
            ui::AppBarSearchState{[&container](const QString& text) {
                container.notifier(providers::queryProvider(models::QueryTag::Proxies))
                    ->setState(text.toStdString());
            }});
        m_delayTest = lumiq::sharedCallback([this] {
            if (auto* tabs = m_tabKey.currentState<ProxiesTabViewState>()) {
                auto test = tabs->delayTestCurrentGroup();
                reactive::spawn(std::move(test), "test the current group's delays");
            }
        });
        m_locate = lumiq::sharedCallback([this] {
            if (auto* tabs = m_tabKey.currentState<ProxiesTabViewState>())
                tabs->scrollToGroupSelected();
        });
    }

private:
    ui::AppBarSearchStatePtr m_search;
    toolkit::GlobalKey m_tabKey;
    std::shared_ptr<ProxiesTabView> m_tabView;
    lumiq::SharedCallback m_delayTest;
    lumiq::SharedCallback m_locate;
};

} // namespace

std::unique_ptr<toolkit::State> ProxiesView::createState() const
{
    return std::make_unique<ProxiesViewState>();
}

} // namespace views::proxies
