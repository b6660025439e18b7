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

#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "reactive/subscription.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/state.h"

#include <vector>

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

class HomeSectionsState final : public toolkit::StateOf<HomeSections> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        reactive::Container& container = component().container();
        auto items = container.read(providers::currentNavigationItemsStateProvider);
        const bool mobile = container.read(providers::isMobileViewProvider);
        auto pageBuilder = [&container, items, mobile,
                            keys = component().keys()](int position) -> toolkit::ComponentPtr {
            if (position < 0 || std::size_t(position) >= items.size())
                return nullptr;
            return std::make_shared<NavigationPage>(container, items[std::size_t(position)], mobile,
                                                    keys);
        };
        return std::make_shared<HomePageView>(container, std::move(pageBuilder), std::move(items));
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        const auto rebuild = [this](const auto*, const auto&) { setState(); };
        m_watchers.push_back(
            container.listen(providers::currentNavigationItemsStateProvider, rebuild));
        m_watchers.push_back(container.listen(providers::isMobileViewProvider, rebuild));
    }
    void dispose() override { m_watchers.clear(); }

private:
    std::vector<reactive::Subscription> m_watchers;
};

std::unique_ptr<toolkit::State> HomeSections::createState() const
{
    return std::make_unique<HomeSectionsState>();
}

class HomePageState final : public toolkit::StateOf<HomePage> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        reactive::Container& container = component().container();
        if (!m_hasSize) {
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

protected:
    void initState() override
    {
        const auto hasSize = [](const common::ViewSize& size) {
            return size.width > 0 && size.height > 0;
        };
        reactive::Container& container = component().container();
        m_hasSize = hasSize(container.read(providers::viewSizeProvider));
        m_watcher = container.listen(
            providers::viewSizeProvider.select(hasSize),
            [this](const bool*, const bool& has) { setState([&] { m_hasSize = has; }); });
    }
    void dispose() override { m_watcher = {}; }

private:
    std::shared_ptr<SectionContextKeys> m_keys = std::make_shared<SectionContextKeys>();
    reactive::Subscription m_watcher;
    bool m_hasSize = false;
};

} // namespace

std::unique_ptr<toolkit::State> HomePage::createState() const
{
    return std::make_unique<HomePageState>();
}

} // namespace home
