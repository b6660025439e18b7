#include "app/gallery/issue_scenes.h"

#include "app/application/root_dialog_presenter.h"
#include "app/features/form/custom_issue_views.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/app_ui_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "app/models/common/stored_item.h"
#include "app/presentation/dialogs.h"
#include "app/ui/kit_ui_localizations.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"
#include "app/ui/localizations_scope.h"
#include "app/ui/scaffold/base_scaffold.h"

#include "lumiq_ui/app.h"
#include "lumiq_ui/context.h"
#include "lumiq_ui/gallery/gallery_scenes.h"
#include "lumiq_ui/l10n.h"
#include "lumiq_ui/theme.h"
#include "lumiq_ui/view_scope.h"
#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/sliver_list.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_components.h"

#include <chrono>
#include <limits>

namespace ui::gallery {
namespace {

using namespace std::chrono_literals;
using models::CustomIssue;
using toolkit::ComponentPtr;

constexpr QSizeF kIssueWideWindow(1280, 720);
constexpr QSizeF kIssueNarrowWindow(600, 720);
// How far the wide group list is scrolled: its rows pass under the pinned banner, and the list
// reaches further, so the offset stands as given.
constexpr double kIssueListScroll = 180;

const l10n::Locale& issueSceneLocale()
{
    static const l10n::Locale kLocale{"en", std::nullopt, std::nullopt};
    return kLocale;
}

std::shared_ptr<const l10n::AppLocalizations> issueSceneWords()
{
    static const auto words =
        l10n::AppLocalizations::load(std::make_shared<l10n::MessageRegistry>(), issueSceneLocale());
    return words;
}

// The dialogs the tip buttons ask; the scene opens none.
presentation::Dialogs& issueSceneDialogs()
{
    static presentation::Dialogs dialogs(*issueSceneWords());
    return dialogs;
}

// One window of the scene: English words and the kit's, laid out as the window's width asks
// (a phone's layout from 600 down), on a kit application whose root navigator `navigator` names.
class IssueWindow final : public toolkit::StatefulComponent {
public:
    IssueWindow(QSizeF size, ComponentPtr home, toolkit::GlobalKey navigator = {})
        : m_size(size), m_home(std::move(home)), m_navigator(std::move(navigator))
    {}

    [[nodiscard]] QSizeF size() const { return m_size; }
    [[nodiscard]] const ComponentPtr& home() const { return m_home; }
    [[nodiscard]] const toolkit::GlobalKey& navigator() const { return m_navigator; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    QSizeF m_size;
    ComponentPtr m_home;
    toolkit::GlobalKey m_navigator;
};

class IssueWindowState final : public toolkit::StateOf<IssueWindow> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const bool dark = lumiq::Theme::of(context).colorScheme().isDark();
        const lumiq::Brightness brightness =
            dark ? lumiq::Brightness::Dark : lumiq::Brightness::Light;
        const QSizeF size = component().size();
        toolkit::MediaFacts facts;
        facts.size = size;
        return toolkit::ConstrainedBox::sized(
            size.width(), size.height(),
            std::make_shared<toolkit::MediaScope>(
                facts,
                std::make_shared<l10n::LocalizationsScope>(
                    issueSceneLocale(),
                    l10n::LocalizationsScope::Resources().add(issueSceneWords()).add(m_kitSource),
                    std::make_shared<lumiq::UiLocalizationsScope>(
                        m_kit, std::make_shared<lumiq::ViewScope>(
                                   size, size.width() <= kIssueNarrowWindow.width(), QSizeF(),
                                   std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                                       .navigatorKey = component().navigator(),
                                       .home = component().home(),
                                       .theme = lumiq::gallery::galleryTheme(
                                           brightness, lumiq::gallery::kDefaultSeed),
                                       .themeMode = dark ? lumiq::ThemeMode::Dark
                                                         : lumiq::ThemeMode::Light}))))));
    }

private:
    std::shared_ptr<const l10n::AppUiLocalizations> m_kitSource =
        std::make_shared<const l10n::AppUiLocalizations>(issueSceneWords());
    std::shared_ptr<const lumiq::UiLocalizations> m_kit =
        std::make_shared<const l10n::KitUiLocalizations>(m_kitSource);
};

std::unique_ptr<toolkit::State> IssueWindow::createState() const
{
    return std::make_unique<IssueWindowState>();
}

ComponentPtr issueWindows(ComponentPtr wide, ComponentPtr narrow)
{
    toolkit::FlexOptions row;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    row.spacing = kIssueSceneGap;
    return toolkit::Flex::row({std::move(wide), std::move(narrow)}, row);
}

ComponentPtr issueText(const QString& text)
{
    return std::make_shared<toolkit::Text>(text);
}

// A proxy group's row; one with problems carries their tip button.
ComponentPtr groupRow(const QString& name, std::vector<CustomIssue> issues = {})
{
    ui::ListItemOptions options;
    if (!issues.empty())
        options.trailing =
            std::make_shared<form::CustomIssueButton>(std::move(issues), issueSceneDialogs());
    return std::make_shared<ui::ListItem>(issueText(name), std::move(options));
}

std::vector<ComponentPtr> groupRows()
{
    return {groupRow("Proxy"),
            groupRow("Auto", {CustomIssue::missingProxies({"HK 01", "JP 02"})}),
            groupRow("Fallback"),
            groupRow("Streaming", {CustomIssue::noProxySource()}),
            groupRow("Games"),
            groupRow("YouTube"),
            groupRow("Netflix"),
            groupRow("Spotify"),
            groupRow("Apple"),
            groupRow("Microsoft"),
            groupRow("Telegram", {CustomIssue::groupLoop({"Telegram", "Proxy", "Telegram"})}),
            groupRow("Ad block"),
            groupRow("Domestic"),
            groupRow("Final")};
}

// A list of groups below the issues of the whole profile, scrolled far enough that its rows
// run under the pinned banner.
class PinnedIssuesPage final : public toolkit::StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

class PinnedIssuesPageState final : public toolkit::StateOf<PinnedIssuesPage> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        toolkit::ScrollViewOptions options;
        options.scrollable.controller = &m_controller;
        const double bottom = lumiq::bottomClearanceOf(context) + 16;
        return std::make_shared<ui::BaseScaffold>(
            "Proxy groups",
            std::make_shared<toolkit::CustomScrollView>(
                options, std::vector<ComponentPtr>{
                             std::make_shared<form::SliverCustomIssuesBanner>(std::vector{
                                 CustomIssue::missingProxies({"HK 01", "JP 02"}),
                                 CustomIssue::groupLoop({"Telegram", "Proxy", "Telegram"})}),
                             std::make_shared<toolkit::SliverPadding>(
                                 toolkit::EdgeInsets{16, 0, 16, bottom},
                                 std::make_shared<toolkit::SliverToBoxAdapter>(
                                     buildListSection(groupRows())))}));
    }

private:
    toolkit::ScrollController m_controller{kIssueListScroll};
};

std::unique_ptr<toolkit::State> PinnedIssuesPage::createState() const
{
    return std::make_unique<PinnedIssuesPageState>();
}

// A group's form: the banner of its one problem above its rows.
class IssueFormPage final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return std::make_shared<ui::BaseScaffold>(
            "Edit group",
            std::make_shared<toolkit::SingleChildScrollView>(
                toolkit::ScrollableOptions{},
                std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets{16, lumiq::headerBelowInsetOf(context), 16, 16},
                    toolkit::Flex::column(
                        {std::make_shared<form::CustomIssuesBanner>(
                             std::vector{CustomIssue::missingProxies({"HK 01", "JP 02"})}),
                         buildListSection({groupRow("Name"),
                                           groupRow("Members", {CustomIssue::missingProxies(
                                                                   {"HK 01", "JP 02"})}),
                                           groupRow("Type")})},
                        column))));
    }
};

// The presenters the failure windows draw on, one per navigator.
struct FailureWindows {
    toolkit::GlobalKey wide;
    toolkit::GlobalKey narrow;
    application::RootDialogPresenter widePresenter{wide};
    application::RootDialogPresenter narrowPresenter{narrow};
};

FailureWindows& failureWindows()
{
    static FailureWindows windows;
    return windows;
}

// What an update of all profiles reports when four of them failed for two reasons.
presentation::FailureDetails batchFailures()
{
    const std::vector<models::UpdatingMessage> failures{
        {"Home", "The subscription server answered 404 Not Found"},
        {"Office", "The download timed out after 30 s"},
        {"Travel", "The subscription server answered 404 Not Found"},
        {"Backup", "The download timed out after 30 s"}};
    return {issueSceneWords()->errorDetails(), presentation::Dialogs::groupFailures(failures)};
}

ComponentPtr failureHome()
{
    return std::make_shared<ui::BaseScaffold>(
        "Profiles", toolkit::ConstrainedBox::sized(std::numeric_limits<double>::infinity(),
                                                   std::numeric_limits<double>::infinity()));
}

} // namespace

ComponentPtr issuesScene()
{
    return issueWindows(
        std::make_shared<IssueWindow>(kIssueWideWindow, std::make_shared<PinnedIssuesPage>()),
        std::make_shared<IssueWindow>(kIssueNarrowWindow, std::make_shared<IssueFormPage>()));
}

ComponentPtr failureDetailsScene()
{
    FailureWindows& windows = failureWindows();
    return issueWindows(
        std::make_shared<IssueWindow>(kIssueWideWindow, failureHome(), windows.wide),
        std::make_shared<IssueWindow>(kIssueNarrowWindow, failureHome(), windows.narrow));
}

void openTheFailureDetails(toolkit::HeadlessView& view)
{
    view.advance(500ms);
    FailureWindows& windows = failureWindows();
    windows.widePresenter.showFailureDetails(batchFailures());
    windows.narrowPresenter.showFailureDetails(batchFailures());
    reactive::MicrotaskQueue::main().drain();
    view.advance(1s);
}

} // namespace ui::gallery
