/*
 * Builds the home from the outside in: back handling, sidebar, shell and then the view of the
 * sections. HomePageState waits for the window to have a size and owns the section keys that the
 * back handling and the sections share. HomeSectionsState watches the navigation items and the
 * layout and gives the page view a function that makes the page for a position.
 */
#include "app/pages/home/home_page.h"

#include "app/manager/app_sidebar_container.h"
#include "app/pages/home/home_back_scope_container.h"
#include "app/pages/home/home_page_view.h"
#include "app/pages/home/home_shell.h"
#include "app/pages/home/navigation_page.h"
#include "app/pages/home/section_context_keys.h"
#include "app/providers/navigation_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/view_mode.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "toolkit/widgets/paint_components.h"

namespace home {
namespace {

// The sections for the visible items and the layout.
class HomeSections final : public toolkit::StatefulComponent {
public:
    HomeSections(reactive::Container& container, std::shared_ptr<SectionContextKeys> keys)
        : m_container(container), m_keys(std::move(keys))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const std::shared_ptr<SectionContextKeys>& keys() const { return m_keys; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::shared_ptr<SectionContextKeys> m_keys;
};

// Watches the items and the layout here and not in HomePageState, so a change of either rebuilds
// the sections without building the sidebar and the shell around them anew.
class HomeSectionsState final : public ui::ScreenState<HomeSections> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        reactive::Container& container = component().container();
        auto items = watch(providers::currentNavigationItemsStateProvider);
        const bool mobile = watch(providers::isMobileViewProvider);
        // Works on its own copy of the items, the same list the page view gets below, so positions
        // mean the same to both. With four items, 0 to 3 give a page, while -1 and 4 give null.
        auto pageBuilder = [&container, items, mobile,
                            keys = component().keys()](int position) -> toolkit::ComponentPtr {
            if (position < 0 || std::size_t(position) >= items.size())
                return nullptr;
            return std::make_shared<NavigationPage>(container, items[std::size_t(position)], mobile,
                                                    keys);
        };
        return std::make_shared<HomePageView>(container, std::move(pageBuilder), std::move(items));
    }
};

std::unique_ptr<toolkit::State> HomeSections::createState() const
{
    return std::make_unique<HomeSectionsState>();
}

class HomePageState final : public ui::ScreenState<HomePage> {
public:
    // The size is reduced to a yes or no before it is watched: going from 800x600 to 900x600
    // leaves the answer at yes and causes no rebuild here, while going to 0x600 turns it to no.
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        reactive::Container& container = component().container();
        // Nothing is built before the window has a size.
        if (!watch(providers::viewSizeProvider.select(
                [](const common::ViewSize& size) { return size.width > 0 && size.height > 0; }))) {
            // Also reached when a window loses its size again; the whole home below is then
            // replaced by this plain surface.
            return toolkit::DecoratedBox::colored(
                toolkit::Color(
                    lumiq::colorIn(lumiq::SurfaceLevel::Page, lumiq::colorSchemeOf(context))),
                nullptr);
        }
        return std::make_shared<HomeBackScopeContainer>(
            container, m_keys, component().onClose(),
            std::make_shared<manager::AppSidebarContainer>(
                container, std::make_shared<HomeShell>(
                               container, std::make_shared<HomeSections>(container, m_keys))));
    }

private:
    // Made once with the state and kept through its rebuilds. Both users have to hold the same
    // object: the back handling finds a section's context only through the keys the sections were
    // built with.
    std::shared_ptr<SectionContextKeys> m_keys = std::make_shared<SectionContextKeys>();
};

} // namespace

std::unique_ptr<toolkit::State> HomePage::createState() const
{
    return std::make_unique<HomePageState>();
}

} // namespace home
