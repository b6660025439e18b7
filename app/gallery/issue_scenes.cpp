#include "app/gallery/issue_scenes.h"

#include "app/application/root_dialog_presenter.h"
#include "app/features/form/custom_issue_views.h"
#include "app/gallery/scene_window.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/stored_item.h"
#include "app/presentation/dialogs.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"
#include "app/ui/scaffold/base_scaffold.h"

#include "lumiq_ui/kit/context.h"
#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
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

// The wide and the narrow window of a scene, on kit applications whose root navigators the keys
// name.
ComponentPtr issueWindows(ComponentPtr wide, ComponentPtr narrow,
                          toolkit::GlobalKey wideNavigator = {},
                          toolkit::GlobalKey narrowNavigator = {})
{
    return sceneWindowRow({std::make_shared<SceneAppWindow>(
                               SceneAppWindowOptions{.size = kIssueWideWindow,
                                                     .home = std::move(wide),
                                                     .navigator = std::move(wideNavigator)}),
                           std::make_shared<SceneAppWindow>(
                               SceneAppWindowOptions{.size = kIssueNarrowWindow,
                                                     .home = std::move(narrow),
                                                     .navigator = std::move(narrowNavigator)})},
                          kIssueSceneGap);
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
            std::make_shared<features::form::CustomIssueButton>(std::move(issues), sceneDialogs());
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
                             std::make_shared<features::form::SliverCustomIssuesBanner>(std::vector{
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
                        {std::make_shared<features::form::CustomIssuesBanner>(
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
    return {sceneWords()->errorDetails(), presentation::Dialogs::groupFailures(failures)};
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
    return issueWindows(std::make_shared<PinnedIssuesPage>(), std::make_shared<IssueFormPage>());
}

ComponentPtr failureDetailsScene()
{
    FailureWindows& windows = failureWindows();
    return issueWindows(failureHome(), failureHome(), windows.wide, windows.narrow);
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
