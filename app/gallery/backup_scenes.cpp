/*
 * Builds still scenes of the backup page, its dialogs and its connection indicator, with services
 * that do nothing. Each page scene makes a wide and a narrow world, whose containers feed the
 * pages and whose `home` context is noted when a page is built. The functions that open dialogs
 * take the view after the scene is mounted, pump it so those contexts exist, open a dialog over
 * each page and move the clock on. They find the worlds through a shared list that holds only the
 * last scene built.
 */
#include "app/gallery/backup_scenes.h"

#include "app/common/app_state.h"
#include "app/gallery/scene_window.h"
#include "app/models/settings/config.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/http_overrides_provider.h"
#include "app/providers/settings_holders.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"
#include "app/views/backup_and_restore/backup_and_restore_view.h"
#include "app/views/backup_and_restore/backup_page_services.h"
#include "app/views/backup_and_restore/dav_connection_indicator.h"
#include "app/views/backup_and_restore/restore_options_dialog.h"
#include "app/views/backup_and_restore/webdav_form_view.h"

#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "reactive/spawn.h"
#include "reactive/timer_service.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

#include <chrono>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr QSizeF kBackupWideWindow(1280, 720);
constexpr QSizeF kBackupNarrowWindow(600, 720);
// Where the narrow window starts in the scene: after the margin, the wide window and the gap.
constexpr double kBackupNarrowLeft = 16 + 1280 + kBackupSceneGap;
// Milliseconds on the view's clock: a fixed moment for openOnBothPages, a further wait for
// tapInWindow.
constexpr int kBackupDialogsOpenBy = 1000;

const models::DAVProps& backupSceneServer()
{
    static const models::DAVProps server{"https://dav.example.com/remote.php/dav/files/alice",
                                         "alice", "correct horse", "backup.zip"};
    return server;
}

// The scenes open the page's dialogs and run nothing.
const views::backup_and_restore::BackupPagePorts& inertBackupServices()
{
    // Each task finishes at once with a refusal or no file, and `now` is a constant, so anything
    // the page derives from the time is the same in every run. The object is static because the
    // provider override holds its address.
    static const views::backup_and_restore::BackupPagePorts ports{
        .askRestoreOption = {},
        .pickFile = []() -> QCoro::Task<std::optional<std::string>> { co_return std::nullopt; },
        .saveFile = [](std::string, std::string) -> QCoro::Task<std::optional<std::string>> {
            co_return std::nullopt;
        },
        .backup = [](providers::BackupDelivery) -> QCoro::Task<bool> { co_return false; },
        .restore = [](providers::RestoreOption, providers::BackupFetch) -> QCoro::Task<bool> {
            co_return false;
        },
        .runTask = [](providers::BackupRestoreKind, QCoro::Task<bool>) -> QCoro::Task<bool> {
            co_return false;
        },
        .now = [] { return QDateTime(QDate(2026, 3, 2), QTime(9, 0)); }};
    return ports;
}

// One window's state: its container, bound or not, and where its page was built, for the
// dialogs the scenes open over it. A server check it starts never answers: the scenes run no
// event loop.
struct BackupSceneWorld {
    // Declared before the container so that it is destroyed after it: the container is handed this
    // timer service.
    reactive::VirtualTimerService timers;
    std::unique_ptr<reactive::Container> container;
    std::optional<models::DAVProps> bound;
    toolkit::BuildContext* home = nullptr;

    explicit BackupSceneWorld(std::optional<models::DAVProps> settings) : bound(std::move(settings))
    {
        auto overrides =
            providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        // The list has to be complete before the container is made, since it is moved into it.
        overrides.push_back(providers::httpOverridesProvider.overrideWithValue(nullptr));
        overrides.push_back(views::backup_and_restore::backupPageServicesProvider.overrideWithValue(
            &inertBackupServices()));
        container = std::make_unique<reactive::Container>(std::move(overrides), timers);
        // Puts this window's server in place of the startup value; nullopt leaves the page
        // unbound.
        container->notifier(providers::davSettingProvider)->setState(bound);
    }
};

// The worlds of the scene last built, wide first.
std::vector<std::weak_ptr<BackupSceneWorld>>& backupSceneWorlds()
{
    // Weak pointers, so the list does not keep a scene's containers alive after its root component
    // is gone.
    static std::vector<std::weak_ptr<BackupSceneWorld>> worlds;
    return worlds;
}

// Keeps the worlds alive as long as the scene is shown.
class BackupSceneRoot final : public toolkit::StatelessComponent {
public:
    BackupSceneRoot(std::vector<std::shared_ptr<BackupSceneWorld>> worlds, ComponentPtr child)
        : m_worlds(std::move(worlds)), m_child(std::move(child))
    {}
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext&) const override { return m_child; }

private:
    // Never read: holding the worlds is its purpose, as the pages below keep plain references to
    // them. It stands before `m_child` so that the child is released first.
    std::vector<std::shared_ptr<BackupSceneWorld>> m_worlds;
    ComponentPtr m_child;
};

// The page, noting where it was built.
class BackupSceneHome final : public toolkit::StatelessComponent {
public:
    explicit BackupSceneHome(BackupSceneWorld& world) : m_world(world) {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // Stays null until the first build, which is why openOnBothPages pumps before it looks at
        // the worlds. A rebuild simply notes the context again.
        m_world.home = &context;
        return std::make_shared<views::backup_and_restore::BackupAndRestoreView>(
            *m_world.container);
    }

private:
    BackupSceneWorld& m_world;
};

ComponentPtr backupWindows(std::optional<models::DAVProps> wide,
                           std::optional<models::DAVProps> narrow)
{
    std::vector<std::shared_ptr<BackupSceneWorld>> worlds{
        std::make_shared<BackupSceneWorld>(std::move(wide)),
        std::make_shared<BackupSceneWorld>(std::move(narrow))};
    // The weak copies must be taken before `worlds` is moved into the root below. The references
    // given to the homes survive that move, because they point at the worlds and not at the
    // vector.
    backupSceneWorlds() = {worlds[0], worlds[1]};
    ComponentPtr windows = sceneWindowRow(
        {std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
             .size = kBackupWideWindow, .home = std::make_shared<BackupSceneHome>(*worlds[0])}),
         std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
             .size = kBackupNarrowWindow, .home = std::make_shared<BackupSceneHome>(*worlds[1])})},
        kBackupSceneGap);
    return std::make_shared<BackupSceneRoot>(std::move(worlds), std::move(windows));
}

void openOnBothPages(toolkit::HeadlessView& view,
                     const std::function<void(BackupSceneWorld&)>& open)
{
    view.pump();
    // Worlds already released and pages not yet built are skipped.
    for (const std::weak_ptr<BackupSceneWorld>& held : backupSceneWorlds())
        if (const std::shared_ptr<BackupSceneWorld> world = held.lock(); world && world->home)
            open(*world);
    reactive::MicrotaskQueue::main().drain();
    // Advances to a fixed moment rather than by a fixed time: if the clock stands at 16 ms, it
    // moves 984 ms. Each scene thus comes to rest at 1000 ms.
    view.advance(std::chrono::milliseconds(kBackupDialogsOpenBy) - view.timers().now());
}

// Taps the last-painted text reading `text` that lies in the narrow window, or in the wide one.
void tapInWindow(toolkit::HeadlessView& view, const QString& text, bool narrow)
{
    // Each match overwrites the one before, so the last one visited wins. A dialog's "Delete"
    // visited after the page is therefore chosen over the same word on the page beneath.
    std::optional<QPointF> found;
    std::function<void(toolkit::RenderObject&)> walk = [&](toolkit::RenderObject& at) {
        if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at);
            paragraph && paragraph->text().toPlainText() == text) {
            // Maps the paragraph's box from its own coordinates to the root's, where both the
            // window boundary and the tap position are measured.
            const QPointF centre = paragraph->transformTo(nullptr)
                                       .mapRect(QRectF(QPointF(), paragraph->size()))
                                       .center();
            if ((centre.x() > kBackupNarrowLeft) == narrow)
                found = centre;
        }
        at.visitChildren(walk);
    };
    walk(view.root().renderView());
    // When the text is not found, there is no tap and the clock stays where it is.
    if (!found)
        return;
    view.tap(*found);
    reactive::MicrotaskQueue::main().drain();
    // Here the wait is relative, a full second from wherever the clock stands, so that whatever
    // the tap started has time to settle.
    view.advance(std::chrono::milliseconds(kBackupDialogsOpenBy));
}

// Awaits the dialog and drops its answer, which gives spawn a task without a result. `home` is a
// reference and must stay valid until the dialog closes.
QCoro::Task<void> askTheRestoreOption(toolkit::BuildContext& home)
{
    auto asking = views::backup_and_restore::askRestoreOption(home);
    co_await std::move(asking);
}

// The optional carries three states, each with a row in the indicator scene: nullopt, true and
// false.
ComponentPtr indicatorRow(std::optional<bool> reachable)
{
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    return std::make_shared<ui::ListItem>(
        std::make_shared<toolkit::Text>(QString::fromStdString(backupSceneServer().uri)),
        ui::ListItemOptions{
            .subtitle = std::make_shared<toolkit::Flex>(
                row, std::vector<ComponentPtr>{
                         std::make_shared<toolkit::Text>("Connectivity: "),
                         std::make_shared<views::backup_and_restore::DavConnectionIndicator>(
                             reachable)})});
}

class DavIndicatorSceneHome final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        // The colour is looked up in the build context, so this component has to sit below the
        // window that supplies the theme.
        return toolkit::DecoratedBox::colored(
            toolkit::Color(
                lumiq::colorIn(lumiq::SurfaceLevel::Page, lumiq::colorSchemeOf(context))),
            std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets::all(16),
                std::make_shared<toolkit::Flex>(
                    column,
                    std::vector<ComponentPtr>{ui::buildListSection(
                        {indicatorRow(std::nullopt), indicatorRow(true), indicatorRow(false)},
                        "Remote")})));
    }
};

} // namespace

// One window with a server and one without, so both forms of the page stand side by side.
ComponentPtr backupScene()
{
    return backupWindows(backupSceneServer(), std::nullopt);
}

ComponentPtr backupOptionsScene()
{
    return backupWindows(std::nullopt, std::nullopt);
}

void openTheRestoreOptions(toolkit::HeadlessView& view)
{
    // Calls the dialog function directly, since `askRestoreOption` in the inert services is left
    // empty.
    openOnBothPages(view, [](BackupSceneWorld& world) {
        reactive::spawn(askTheRestoreOption(*world.home), "backup scene options");
    });
}

ComponentPtr davIndicatorScene()
{
    // Taking 32 off each dimension leaves a margin of 16 on every side of the single window.
    return sceneWindowRow(
        {std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
            .size = {kDavIndicatorSceneSize.width() - 32, kDavIndicatorSceneSize.height() - 32},
            .home = std::make_shared<DavIndicatorSceneHome>()})},
        kBackupSceneGap);
}

ComponentPtr webdavFormScene()
{
    return backupWindows(std::nullopt, std::nullopt);
}

void openTheEmptyWebdavForms(toolkit::HeadlessView& view)
{
    // Passing nullopt opens the form with no settings to fill in, so the later tap on Save acts on
    // empty fields.
    openOnBothPages(view, [](BackupSceneWorld& world) {
        reactive::spawn(
            views::backup_and_restore::openWebDAVForm(*world.home, *world.container, std::nullopt),
            "backup scene form");
    });
    // The phone's sheet confirms with a glyph; the wide card's Save is a labelled button.
    tapInWindow(view, "Save", false);
}

ComponentPtr webdavFormEditingScene()
{
    // Both worlds need a server here, because the form is opened with each world's `bound`
    // settings.
    return backupWindows(backupSceneServer(), backupSceneServer());
}

void openTheWebdavFormsToEdit(toolkit::HeadlessView& view)
{
    openOnBothPages(view, [](BackupSceneWorld& world) {
        reactive::spawn(
            views::backup_and_restore::openWebDAVForm(*world.home, *world.container, world.bound),
            "backup scene form");
    });
    // Only the narrow window is tapped, so the wide one keeps showing the filled form.
    tapInWindow(view, "Delete", true);
}

} // namespace ui::gallery
