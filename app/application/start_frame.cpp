/*
 * Assembles what the root view starts with: the page tables, the sections of the navigation and
 * the chain of managers around the home page. The tables hold builders, not pages, so a page is
 * made only when a screen asks for it, over the container passed in at that moment. Three
 * functions return provider overrides through which screens find those builders. startFrameSetup
 * fills an ApplicationSetup directly from the ports. Containers are held by reference throughout,
 * so the container must outlive the pages and the setup.
 */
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
#include "app/ui/section_pages.h"
#include "app/views/about/about_view.h"
#include "app/views/backup_and_restore/backup_and_restore_view.h"
#include "app/views/config/advanced_config_view.h"
#include "app/views/config/scripts_view.h"
#include "app/views/connection/requests_view.h"
#include "app/views/dashboard/dashboard_view.h"
#include "app/views/developer/developer_view.h"
#include "app/views/disclaimer/disclaimer_view.h"
#include "app/views/dns_queries/dns_queries_view.h"
#include "app/views/general/general_view.h"
#include "app/views/hotkey/hotkey_view.h"
#include "app/views/logs/logs_view.h"
#include "app/views/navigation/section_navigation_builder.h"
#include "app/views/network/network_list_view.h"
#include "app/views/profiles/custom/page/custom_profile_view.h"
#include "app/views/profiles/custom/proxies/custom_proxies_view.h"
#include "app/views/profiles/edit_profile_view.h"
#include "app/views/profiles/extend/extend_view.h"
#include "app/views/profiles/profiles_view.h"
#include "app/views/proxies/external_providers_section.h"
#include "app/views/proxies/proxies_view.h"
#include "app/views/resources/resources_view.h"
#include "app/views/theme/theme_view.h"
#include "app/views/tools/tools_view.h"
#include "app/xboard/config/panel_config_provider.h"
#include "app/xboard/shell/sheets/xb_window_header_brand.h"

namespace application {
namespace {

// Fills the table that the profile screens read through profilePagesProvider. The result is shared
// as const, so after this function returns the entries stay as set here for every reader.
std::shared_ptr<const features::profiles::ProfilePages> profilePages()
{
    auto pages = std::make_shared<features::profiles::ProfilePages>();
    pages->runtimeConfig = [](reactive::Container& container,
                              models::Profile profile) -> toolkit::ComponentPtr {
        // The view receives a loader instead of the text: the YAML is requested by profile id
        // through the setup action when the view calls it. The loader keeps a reference to the
        // container, not a copy.
        return std::make_shared<editor_page::PreviewProfileView>(
            container, std::move(profile), [&container](std::int64_t id) {
                return providers::setupActionOf(container).previewProfileYaml(id);
            });
    };
    pages->editProfile = [](reactive::Container& container,
                            models::Profile profile) -> toolkit::ComponentPtr {
        // The profile is moved into the page, which therefore edits its own value, and the file
        // editor is passed in as a ready-made opener bound to the same container.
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
        // The extend page gets a builder for the scripts page rather than the page itself. That
        // inner builder captures nothing and works over whichever container it is called with, so
        // the editor opener always belongs to the same container as the scripts page.
        return std::make_shared<views::profiles::ExtendView>(
            container, id, [](reactive::Container& state) -> toolkit::ComponentPtr {
                return std::make_shared<views::config::ScriptsView>(
                    state, editor_page::quickEditorPage(state));
            });
    };
    return pages;
}

// Builds a page of type T over the container of the screen that opens it.
template <typename T>
ui::SectionPage pageOf()
{
    // T needs a constructor that takes just the container. Pages with further arguments have their
    // own lambdas in sectionPages.
    return [](reactive::Container& container) -> toolkit::ComponentPtr {
        return std::make_shared<T>(container);
    };
}

// Builds a page of type T whose list and map editors open the code editor for a quick edit.
template <typename T>
ui::SectionPage quickEditingPageOf()
{
    // T's constructor must accept the editor opener as its second argument. The opener is made
    // anew for each page, from the container the page is built over.
    return [](reactive::Container& container) -> toolkit::ComponentPtr {
        return std::make_shared<T>(container, editor_page::quickEditorPage(container));
    };
}

std::shared_ptr<const ui::SectionPages> sectionPages()
{
    auto pages = std::make_shared<ui::SectionPages>();
    pages->theme = pageOf<views::theme::ThemeView>();
    pages->hotKeys = pageOf<views::hotkey::HotKeyView>();
    pages->backupAndRestore = pageOf<views::backup_and_restore::BackupAndRestoreView>();
    pages->advancedConfig = quickEditingPageOf<views::config::AdvancedConfigView>();
    pages->general = quickEditingPageOf<views::general::GeneralView>();
    // Written out because the view takes a second argument, which pageOf has no way to pass.
    pages->disclaimer = [](reactive::Container& container) -> toolkit::ComponentPtr {
        return std::make_shared<views::disclaimer::DisclaimerView>(container, false);
    };
    pages->developer = pageOf<views::developer::DeveloperView>();
    pages->about = pageOf<views::about::AboutView>();
    pages->network = quickEditingPageOf<views::network::NetworkListView>();
    pages->customProxies = quickEditingPageOf<views::profiles::CustomProxiesView>();
    // The feed, the scroll controller and the logger come from the screen that opens the page. The
    // last two are raw pointers that this builder only passes on, without taking ownership.
    pages->requests = [](reactive::Container& container, models::RequestFeed feed,
                         toolkit::ScrollController* scroll,
                         common::CommonPrint* logger) -> toolkit::ComponentPtr {
        return std::make_shared<views::connection::RequestsView>(container, feed, scroll, logger);
    };
    pages->dnsQueries = [](reactive::Container& container, toolkit::ScrollController* scroll,
                           common::CommonPrint* logger) -> toolkit::ComponentPtr {
        return std::make_shared<views::dns_queries::DnsQueriesView>(container, scroll, logger);
    };
    // The profile pages are looked up when the sheet is built, so the sheet uses whatever the
    // container's override supplies. No scroll memory is passed here, unlike in the Profiles
    // section, so the sheet does not share the section's remembered position.
    pages->profilesSheet = [](reactive::Container& container) -> toolkit::ComponentPtr {
        return std::make_shared<views::profiles::ProfilesView>(
            container, container.read(features::profiles::profilePagesProvider),
            views::profiles::InSheet::Yes);
    };
    pages->proxiesSheet = [](reactive::Container& container) -> toolkit::ComponentPtr {
        return std::make_shared<views::proxies::ProxiesView>(container,
                                                             views::proxies::ProxiesPlace::Sheet);
    };
    // The provider list is a snapshot moved into the section, taken by the caller at the time of
    // opening.
    pages->externalProviders =
        [](reactive::Container& container,
           std::vector<models::ExternalProvider> providers) -> toolkit::ComponentPtr {
        return std::make_shared<views::proxies::ExternalProvidersSection>(container,
                                                                          std::move(providers));
    };
    return pages;
}

} // namespace

reactive::Override startFrameProfilePages()
{
    // The table is built once, during this call, and the override hands that same shared table to
    // its readers.
    return features::profiles::profilePagesProvider.overrideWithValue(profilePages());
}

reactive::Override startFrameSectionPages()
{
    return ui::sectionPagesProvider.overrideWithValue(sectionPages());
}

// The container comes as a function because the override is made before it has to exist: nothing
// here calls the function, only the section builders do. It must return a valid container by the
// time the first section is built.
reactive::Override startFrameSections(std::function<reactive::Container&()> container)
{
    // One memory per list for the run, so each opens where it was left.
    auto toolsScroll = std::make_shared<ui::ScrollMemory>();
    // The builder and the views it makes share ownership of this object, so a section that is torn
    // down and built again receives the same memory.
    auto profilesScroll = std::make_shared<ui::ScrollMemory>();
    // One builder for each page label, eight in all. Labels must be unique, since a map made from
    // a list keeps only one entry per key and would silently drop a second builder. A new section
    // needs its entry here to get a view.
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
             // Asked for once, so the view and its profile pages surely come from the same
             // container.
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
             return std::make_shared<views::tools::ToolsView>(container(), toolsScroll);
         }}};
    return providers::navigationBuilderProvider.overrideWithValue(
        std::make_shared<const views::navigation::SectionNavigationBuilder>(std::move(views)));
}

// The managers are added outermost first, so the order of the push_back calls is the nesting
// order. With two managers in between and a window, the chain has six entries: environment,
// locale, theme, the two given ones and the header, which sits closest to the page. The callbacks
// for the first frame, disposal and process exit are not set here and stay empty until the caller
// fills them.
std::shared_ptr<ApplicationSetup> startFrameSetup(const StartFramePorts& ports,
                                                  std::shared_ptr<l10n::MessageRegistry> messages,
                                                  toolkit::GlobalKey rootKey,
                                                  std::vector<ManagerWrapper> between)
{
    // The lambdas below capture this reference and so refer to the container itself, not to the
    // ports or to a local of this function. They stay valid after the return for as long as the
    // container lives.
    reactive::Container& container = ports.container;
    auto setup = std::make_shared<ApplicationSetup>();
    setup->container = &container;
    setup->messages = std::move(messages);
    setup->rootKey = std::move(rootKey);
    // The home page is created now, once, and its pointer is kept in the setup. It gets the same
    // close callback as the window header, so both ways of closing lead to one handler.
    setup->home = std::make_shared<home::HomePage>(container, ports.onClose);
    std::vector<ManagerWrapper>& chain = setup->managers;
    chain.push_back([&container](toolkit::ComponentPtr child) {
        return std::make_shared<manager::AppEnvManager>(container, std::move(child));
    });
    chain.push_back([&container](toolkit::ComponentPtr child) {
        return std::make_shared<manager::LocaleManager>(container, std::move(child));
    });
    // The theme is captured by reference as well, so the object it names must live as long as the
    // setup's managers can still be called.
    chain.push_back([&container, &theme = ports.theme](toolkit::ComponentPtr child) {
        return std::make_shared<manager::ThemeManager>(container, theme, std::move(child));
    });
    // The parameter was taken by value, so its wrappers can be moved out. Their given order is
    // kept: the first one encloses the second.
    for (ManagerWrapper& manager : between)
        chain.push_back(std::move(manager));
    // The window has no system frame (the hidden title bar style), so this header is how the
    // user moves, maximises and closes it.
    if (ports.window)
        chain.push_back([&container, window = ports.window,
                         onClose = ports.onClose](toolkit::ComponentPtr child) {
            // This runs each time the wrapper is called, not while the setup is assembled, so the
            // panel configuration is read at that point. The window pointer and the close callback
            // are held as copies in the lambda, and the window is known to be non-null here
            // because the wrapper is added only when there is one.
            return std::make_shared<manager::WindowHeaderContainer>(
                manager::WindowHeaderPorts{container, *window, onClose,
                                           xbpanel::xbWindowHeaderBarWrapper(
                                               container.read(xbpanel::panelConfigProvider))},
                std::move(child));
        });
    // The result stays mutable, so the caller can still complete it before handing it to the view,
    // which shares this object rather than copying it.
    return setup;
}

} // namespace application
