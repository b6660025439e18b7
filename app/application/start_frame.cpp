#include "app/application/start_frame.h"

#include "app/manager/app_env_manager.h"
#include "app/manager/locale_manager.h"
#include "app/manager/theme_manager.h"
#include "app/manager/window_header_container.h"
#include "app/pages/editor/preview_profile_view.h"
#include "app/pages/editor/profile_file_editor_page.h"
#include "app/pages/editor/quick_editor_page.h"
#include "app/pages/home/home_page.h"
#include "app/providers/actions/setup_action.h"
#include "app/providers/navigation_state.h"
#include "app/providers/screen_actions.h"
#include "app/views/config/scripts_view.h"
#include "app/views/connection/requests_view.h"
#include "app/views/dashboard/dashboard_view.h"
#include "app/views/dns_queries/dns_queries_view.h"
#include "app/views/logs/logs_view.h"
#include "app/views/navigation/section_navigation_builder.h"
#include "app/views/profiles/custom/page/custom_profile_view.h"
#include "app/views/profiles/edit_profile_view.h"
#include "app/views/profiles/extend/extend_view.h"
#include "app/views/profiles/profiles_view.h"
#include "app/views/proxies/proxies_view.h"
#include "app/views/resources/resources_view.h"
#include "app/views/tools/tools_view.h"
#include "app/xboard/config/panel_config_provider.h"
#include "app/xboard/shell/sheets/xb_window_header_brand.h"

namespace application {
namespace {

std::shared_ptr<const features::profiles::ProfilePages> profilePages()
{
    auto pages = std::make_shared<features::profiles::ProfilePages>();
    pages->runtimeConfig = [](reactive::Container& container,
                              models::Profile profile) -> toolkit::ComponentPtr {
        return std::make_shared<editor_page::PreviewProfileView>(
            container, std::move(profile), [&container](std::int64_t id) {
                return providers::setupActionOf(container).previewProfileYaml(id);
            });
    };
    pages->editProfile = [](reactive::Container& container,
                            models::Profile profile) -> toolkit::ComponentPtr {
        return std::make_shared<views::profiles::EditProfileView>(
            container, std::move(profile), editor_page::profileFileEditor(container));
    };
    pages->customProfile =
        [](reactive::Container& container, std::int64_t id,
           features::profiles::JustCreated justCreated) -> toolkit::ComponentPtr {
        return std::make_shared<views::profiles::CustomProfileView>(
            container, id, justCreated, editor_page::quickEditorPage(container));
    };
    pages->extend = [](reactive::Container& container, std::int64_t id) -> toolkit::ComponentPtr {
        return std::make_shared<views::profiles::ExtendView>(
            container, id, [](reactive::Container& state) -> toolkit::ComponentPtr {
                return std::make_shared<views::config::ScriptsView>(
                    state, editor_page::quickEditorPage(state));
            });
    };
    return pages;
}

} // namespace

reactive::Override startFrameProfilePages()
{
    return features::profiles::profilePagesProvider.overrideWithValue(profilePages());
}

reactive::Override startFrameSections(std::function<reactive::Container&()> container)
{
    // One memory per list for the run, so each opens where it was left.
    auto toolsScroll = std::make_shared<ui::ScrollMemory>();
    auto profilesScroll = std::make_shared<ui::ScrollMemory>();
    std::map<models::PageLabel, navigation::SectionBuilder> views{
        {models::PageLabel::Dashboard,
         [container](toolkit::BuildContext&) -> toolkit::ComponentPtr {
             return std::make_shared<views::dashboard::DashboardView>(container());
         }},
        {models::PageLabel::Proxies,
         [container](toolkit::BuildContext&) -> toolkit::ComponentPtr {
             return std::make_shared<views::proxies::ProxiesView>(container());
         }},
        {models::PageLabel::Profiles,
         [container, profilesScroll](toolkit::BuildContext&) -> toolkit::ComponentPtr {
             reactive::Container& state = container();
             return std::make_shared<views::profiles::ProfilesView>(
                 state, state.read(features::profiles::profilePagesProvider),
                 views::profiles::InSheet::No, profilesScroll);
         }},
        {models::PageLabel::Requests,
         [container](toolkit::BuildContext&) -> toolkit::ComponentPtr {
             return std::make_shared<views::connection::RequestsView>(container());
         }},
        {models::PageLabel::Logs,
         [container](toolkit::BuildContext&) -> toolkit::ComponentPtr {
             return std::make_shared<views::logs::LogsView>(container());
         }},
        {models::PageLabel::Dns,
         [container](toolkit::BuildContext&) -> toolkit::ComponentPtr {
             return std::make_shared<views::dns_queries::DnsQueriesView>(container());
         }},
        {models::PageLabel::Resources,
         [container](toolkit::BuildContext&) -> toolkit::ComponentPtr {
             return std::make_shared<views::resources::ResourcesView>(container());
         }},
        {models::PageLabel::Tools,
         [container, toolsScroll](toolkit::BuildContext&) -> toolkit::ComponentPtr {
             return std::make_shared<views::tools::ToolsView>(
                 container(), toolsScroll, editor_page::quickEditorPage(container()));
         }}};
    return providers::navigationBuilderProvider.overrideWithValue(
        std::make_shared<const views::navigation::SectionNavigationBuilder>(std::move(views)));
}

std::shared_ptr<ApplicationSetup> startFrameSetup(const StartFramePorts& ports,
                                                  std::shared_ptr<l10n::MessageRegistry> messages,
                                                  toolkit::GlobalKey rootKey,
                                                  std::vector<ManagerWrapper> between)
{
    reactive::Container& container = ports.container;
    auto setup = std::make_shared<ApplicationSetup>();
    setup->container = &container;
    setup->messages = std::move(messages);
    setup->rootKey = std::move(rootKey);
    setup->home = std::make_shared<home::HomePage>(container, ports.onClose);
    std::vector<ManagerWrapper>& chain = setup->managers;
    chain.push_back([&container](toolkit::ComponentPtr child) {
        return std::make_shared<manager::AppEnvManager>(container, std::move(child));
    });
    chain.push_back([&container](toolkit::ComponentPtr child) {
        return std::make_shared<manager::LocaleManager>(container, std::move(child));
    });
    chain.push_back([&container, &theme = ports.theme](toolkit::ComponentPtr child) {
        return std::make_shared<manager::ThemeManager>(container, theme, std::move(child));
    });
    for (ManagerWrapper& manager : between)
        chain.push_back(std::move(manager));
    // The window has no system frame (the hidden title bar style), so this header is how the
    // user moves, maximises and closes it.
    if (ports.window)
        chain.push_back([&container, window = ports.window,
                         onClose = ports.onClose](toolkit::ComponentPtr child) {
            return std::make_shared<manager::WindowHeaderContainer>(
                manager::WindowHeaderPorts{container, *window, onClose,
                                           xbpanel::xbWindowHeaderBarWrapper(
                                               container.read(xbpanel::panelConfigProvider))},
                std::move(child));
        });
    return setup;
}

} // namespace application
