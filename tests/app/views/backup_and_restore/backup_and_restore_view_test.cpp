#include "app/views/backup_and_restore/backup_and_restore_view.h"

#include "app/application/root_dialog_presenter.h"
#include "app/common/app_state.h"
#include "app/database/app_database.h"
#include "app/database/backup/restore_all.h"
#include "app/database/stores/profiles_dao.h"
#include "app/models/settings/config.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/picker.h"
#include "app/providers/actions/backup_action.h"
#include "app/providers/actions/backup_restore_task.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/global_state.h"
#include "app/providers/http_overrides_provider.h"
#include "app/providers/loading.h"
#include "app/providers/settings_holders.h"
#include "app/settings/stored_password.h"
#include "app/views/backup_and_restore/backup_page_services.h"
#include "app/views/backup_and_restore/dav_connection_indicator.h"
#include "tests/support/app/in_english.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"
#include "tests/support/http/dav_servers.h"
#include "tests/support/loaded_messages.h"

#include "lumiq_ui/kit/keyed_subtree.h"
#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"

#include <QDir>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <set>

namespace views::backup_and_restore {
namespace {

using namespace std::chrono_literals;

// What indicator() finds: a spinner, or a dot of either colour.
using ShownIndicator = std::optional<std::optional<bool>>;
const ShownIndicator kIndicatorChecking{std::in_place, std::nullopt};
const ShownIndicator kIndicatorReachable{std::in_place, true};
const ShownIndicator kIndicatorUnreachable{std::in_place, false};

// The system's file dialogs as the page meets them: every answer set beforehand, every
// question noted.
class RecordingFileDialogs final : public presentation::FileDialogs {
public:
    QCoro::Task<std::optional<std::string>> pickFile(std::string) override
    {
        ++picks;
        co_return picked;
    }
    QCoro::Task<std::optional<std::string>> pickImage() override { co_return std::nullopt; }
    QCoro::Task<std::optional<std::string>> saveFile(std::string fileName, QByteArray,
                                                     std::string) override
    {
        suggested.push_back(std::move(fileName));
        co_return saveTo;
    }

    std::optional<std::string> picked;
    std::optional<std::string> saveTo;
    int picks = 0;
    std::vector<std::string> suggested;
};

// The backup page of an English run over its own data folder, database and settings, with the
// run's real backup action, picker, task runner and dialogs; only the system's file dialogs
// are stand-ins.
class BackupViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        QDir().mkpath(dataDir);
        QDir().mkpath(tempDir);
        global.setContainer(container);
        dialogs.setPresenter(presenter);
        page.mount(std::make_shared<lumiq::KeyedSubtree>(
                       pageKey.key(), std::make_shared<BackupAndRestoreView>(container)),
                   {.navigatorKey = rootKey});
    }

    // Lets the event loop deliver what the page waits for (a server's answer, a worker's
    // result) until the condition holds, moving the view's clock along.
    void settleUntil(const std::function<bool()>& condition)
    {
        test_support::processUntil([&] {
            test_support::drainIdle({&view.timers()});
            view.advance(100ms);
            return condition();
        });
    }
    [[nodiscard]] std::vector<test_support::ShownText> textsReading(const QString& text)
    {
        std::vector<test_support::ShownText> found = test_support::shownTexts(view);
        std::erase_if(found, [&text](const auto& shown) { return shown.text != text; });
        std::ranges::stable_sort(found, {}, [](const auto& shown) { return shown.bounds.top(); });
        return found;
    }
    // Taps the `index`-th text reading `text`, top to bottom.
    void tapNth(const QString& text, std::size_t index)
    {
        const std::vector<test_support::ShownText> found = textsReading(text);
        ASSERT_LT(index, found.size()) << "no " << text.toStdString() << " " << index;
        view.tap(found[index].bounds.center());
        page.pumpAndSettle();
    }
    // The texts below `title` down to the next section's title (or the end), top to bottom.
    [[nodiscard]] std::vector<std::string> sectionRows(const QString& title, const QString& next)
    {
        std::vector<test_support::ShownText> texts = test_support::shownTexts(view);
        std::ranges::stable_sort(texts, {}, [](const auto& text) { return text.bounds.top(); });
        std::vector<std::string> rows;
        bool inside = false;
        for (const test_support::ShownText& text : texts) {
            if (text.text == title) {
                inside = true;
                continue;
            }
            if (text.text == next)
                break;
            if (inside)
                rows.push_back(text.text.toStdString());
        }
        return rows;
    }
    // Taps the form's n-th text field and commits the text to it.
    void typeInto(std::size_t field, const QString& text)
    {
        std::vector<toolkit::RenderEditable*> fields;
        std::function<void(toolkit::RenderObject&)> walk = [&](toolkit::RenderObject& at) {
            if (auto* editable = dynamic_cast<toolkit::RenderEditable*>(&at))
                fields.push_back(editable);
            at.visitChildren(walk);
        };
        walk(view.root().renderView());
        ASSERT_LT(field, fields.size());
        toolkit::RenderEditable* target = fields[field];
        view.tap(target->transformTo(nullptr).mapRect(QRectF(QPointF(), target->size())).center());
        page.pumpAndSettle();
        view.inputMethod({}, text);
        page.pumpAndSettle();
    }
    // What the account row's indicator shows; none when the page shows no indicator.
    [[nodiscard]] ShownIndicator indicator()
    {
        ShownIndicator found;
        std::function<void(toolkit::Element&)> walk = [&](toolkit::Element& at) {
            if (const auto* shown = dynamic_cast<const DavConnectionIndicator*>(&at.component()))
                found = shown->reachable();
            at.visitChildren(walk);
        };
        if (auto* page = dynamic_cast<toolkit::Element*>(pageKey.currentContext()))
            walk(*page);
        return found;
    }
    void bind(const models::DAVProps& settings)
    {
        container.notifier(providers::davSettingProvider)->setState(settings);
        // Frames alone: the server's answer waits in the event loop, so that the check is seen
        // running until the test lets it in.
        view.advance(1s);
        reactive::MicrotaskQueue::main().drain();
        view.advance(1s);
    }
    [[nodiscard]] std::set<std::int64_t> profileIds()
    {
        auto ids = test_support::resultOf(database->run(
            [](database::Connection& c) { return database::ProfilesDao::allIds().read(c); }));
        return {ids.begin(), ids.end()};
    }
    void replaceRows(models::MigrationData rows)
    {
        test_support::resultOf(
            database::restoreAll(*database, std::move(rows), database::RestoreMode::Override));
    }
    [[nodiscard]] bool leftoversGone() const
    {
        const QDir data(dataDir);
        return QDir(tempDir).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) &&
               !data.exists("backup.zip") && !data.exists("restore");
    }

    QSizeF size{1280, 720};
    QTemporaryDir root;
    QString dataDir = root.filePath("data");
    QString tempDir = root.filePath("tmp");
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    toolkit::HeadlessView view{size};
    std::unique_ptr<database::Executor> database =
        (QDir().mkpath(dataDir),
         database::makeAppDatabase(QDir(dataDir).filePath("database.sqlite").toStdString()));
    std::shared_ptr<RecordingFileDialogs> files = std::make_shared<RecordingFileDialogs>();
    // The settings version the archives are written with.
    std::int64_t archiveVersion = 1;
    BackupPagePorts services{
        .askRestoreOption = {},
        .pickFile = [this] { return picker.pickerFile(); },
        .saveFile =
            [this](std::string name, std::string path) {
                return picker.saveFile(std::move(name), std::move(path));
            },
        .backup =
            [this](providers::BackupDelivery deliver) {
                return backups->backup(std::move(deliver));
            },
        .restore =
            [this](providers::RestoreOption option, providers::BackupFetch fetch) {
                return backups->restore(option, std::move(fetch));
            },
        .runTask =
            [this](providers::BackupRestoreKind kind, QCoro::Task<bool> task) {
                return providers::runBackupRestoreTask(kind, std::move(task), global);
            },
        .now = [] { return QDateTime(QDate(2026, 3, 2), QTime(23, 59)); }};
    reactive::Container container{
        [this] {
            auto overrides =
                providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
            overrides.push_back(providers::httpOverridesProvider.overrideWithValue(nullptr));
            overrides.push_back(backupPageServicesProvider.overrideWithValue(&services));
            return overrides;
        }(),
        view.timers()};
    presentation::Dialogs dialogs{*words};
    providers::GlobalState global{dialogs};
    toolkit::GlobalKey rootKey;
    toolkit::GlobalKey pageKey;
    std::shared_ptr<application::RootDialogPresenter> presenter =
        std::make_shared<application::RootDialogPresenter>(rootKey);
    presentation::Picker picker{{files, [this] { return dataDir.toStdString(); }, "pelaxon", {}},
                                *words};
    std::unique_ptr<providers::BackupAction> backups = std::make_unique<providers::BackupAction>(
        container,
        providers::BackupActionPorts{
            .database = *database,
            .words = *words,
            .dataVersion = [this]() -> QCoro::Task<std::int64_t> { co_return archiveVersion; },
            .passwordForm = settings::storedPasswordForm(),
            .dataDir = dataDir,
            .tempDir = tempDir});
    test_support::PageTester page{view, {.around = test_support::inEnglish(words)}};
};

TEST_F(BackupViewTest, BindingValidatesAsTypedAndDeletingAsksFirst)
{
    using Rows = std::vector<std::string>;
    EXPECT_EQ(sectionRows("Remote", "Local"), (Rows{"No info", "Bind", "Please bind WebDAV"}));

    page.tapText("Bind");
    ASSERT_TRUE(page.shows("WebDAV configuration"));
    EXPECT_FALSE(page.shows("Delete")) << "a new binding has nothing to delete";
    EXPECT_FALSE(page.shows("Please enter a valid WebDAV address"))
        << "quiet before the first save";
    page.tapText("Save");
    EXPECT_TRUE(page.shows("Please enter a valid WebDAV address"));
    typeInto(0, "https://dav.example.com/remote.php");
    EXPECT_FALSE(page.shows("Please enter a valid WebDAV address"));
    EXPECT_TRUE(page.shows("Account cannot be empty")) << "the message follows the typing";
    typeInto(1, "alice");
    typeInto(2, "secret");
    EXPECT_FALSE(page.shows("Password cannot be empty"));
    page.tapText("Save");
    EXPECT_FALSE(page.shows("WebDAV configuration"));
    EXPECT_EQ(
        container.read(providers::davSettingProvider),
        (models::DAVProps{"https://dav.example.com/remote.php", "alice", "secret", "backup.zip"}));
    EXPECT_EQ(sectionRows("Remote", "Local"),
              (Rows{"https://dav.example.com/remote.php", "Edit", "Connectivity: ", "File",
                    "backup.zip", "Backup", "Restore"}));

    page.tapText("Edit");
    page.tapText("Delete");
    ASSERT_TRUE(page.shows("Are you sure you want to delete this WebDAV configuration?"));
    page.tapText("Cancel");
    EXPECT_TRUE(container.read(providers::davSettingProvider).has_value());
    ASSERT_TRUE(page.shows("WebDAV configuration")) << "the form stays open";
    page.tapText("Delete");
    const auto confirm = test_support::findShownText(view, "Delete", QRectF(QPointF(), size));
    ASSERT_TRUE(confirm);
    // The question's own Delete button is painted last.
    view.tap(confirm->bounds.center());
    page.pumpAndSettle();
    EXPECT_EQ(container.read(providers::davSettingProvider), std::nullopt);
    EXPECT_FALSE(page.shows("WebDAV configuration"));
    EXPECT_EQ(sectionRows("Remote", "Local"), (Rows{"No info", "Bind", "Please bind WebDAV"}));
}

TEST_F(BackupViewTest, TheIndicatorShowsWhetherTheServerAnswers)
{
    network_test::DavServer server;
    ASSERT_TRUE(server.start(network_test::DavServer::Kind::LighttpdBasic, "alice", "pw"))
        << server.failure().toStdString();
    EXPECT_EQ(indicator(), std::nullopt) << "no indicator while unbound";

    bind({server.url().toStdString(), "alice", "pw", "backup.zip"});
    EXPECT_EQ(indicator(), kIndicatorChecking) << "spins while the check runs";
    settleUntil([&] { return indicator() == kIndicatorReachable; });
    page.pumpAndSettle();
    EXPECT_TRUE(view.isIdle()) << "the spinner stops once the check ended";

    // The file row renames the archive; the server is the same, so nothing is checked again.
    page.tapText("File");
    typeInto(0, {});
    view.pressKey(Qt::Key_A, Qt::ControlModifier);
    view.inputMethod({}, "other.zip");
    page.pumpAndSettle();
    page.tapText("Submit");
    EXPECT_EQ(container.read(providers::davSettingProvider)->fileName, "other.zip");
    EXPECT_EQ(indicator(), kIndicatorReachable);

    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    bind({"http://127.0.0.1:" + std::to_string(port) + "/dav", "alice", "pw", "backup.zip"});
    settleUntil([&] { return indicator() == kIndicatorUnreachable; });
}

TEST_F(BackupViewTest, ALocalBackupOffersTheDatedNameAndACancelLeavesNothing)
{
    // What older versions left in the data folder goes with the next task.
    QDir(dataDir).mkpath("restore");
    QFile legacy(QDir(dataDir).filePath("backup.zip"));
    ASSERT_TRUE(legacy.open(QIODevice::WriteOnly));
    legacy.close();

    page.tapText("Backup");
    settleUntil([&] { return !files->suggested.empty(); });
    settleUntil([&] {
        return !container.read(providers::loadingProvider(models::LoadingTag::BackupRestore));
    });
    EXPECT_EQ(files->suggested, std::vector<std::string>{"Ombrel_backup_2026-03-02.zip"});
    EXPECT_FALSE(page.shows("Backup successful"));
    EXPECT_TRUE(leftoversGone());
}

TEST_F(BackupViewTest, AnArchiveOfANewerVersionIsRefusedInTheRestoreDialog)
{
    const QString archive = root.filePath("newer.zip");
    archiveVersion = 2;
    files->saveTo = QUrl::fromLocalFile(archive).toString().toStdString();
    page.tapText("Backup");
    settleUntil([&] { return page.shows("Backup successful"); });
    page.tapText("Confirm");
    ASSERT_TRUE(QFileInfo::exists(archive));

    archiveVersion = 1;
    files->picked = QUrl::fromLocalFile(archive).toString().toStdString();
    // The row spins from the tap until the restore ends.
    page.tapText("Restore", test_support::AfterTap::Frame);
    settleUntil([&] { return page.shows("Restore all data"); });
    page.tapText("Restore all data", test_support::AfterTap::Frame);
    settleUntil([&] {
        return page.shows(
            "This backup comes from a newer version of the app. Update the app before "
            "restoring it");
    });
    // The options dialog finishes closing; the row spins on under the error until it is read.
    view.advance(1s);
    EXPECT_EQ(textsReading("Restore").size(), 2u) << "the row, and the dialog's title";
    EXPECT_FALSE(page.shows("Restore successful"));
    EXPECT_TRUE(leftoversGone());
}

TEST_F(BackupViewTest, ARemoteBackupRestoresItsProfile)
{
    network_test::DavServer server;
    ASSERT_TRUE(server.start(network_test::DavServer::Kind::LighttpdBasic, "alice", "pw"))
        << server.failure().toStdString();
    models::MigrationData rows;
    rows.profiles = {models::Profile::create(7, "travel")};
    replaceRows(rows);
    bind({server.url().toStdString(), "alice", "pw", "mine.zip"});
    settleUntil([&] { return indicator() == kIndicatorReachable; });

    tapNth("Backup", 0);
    settleUntil([&] { return page.shows("Backup successful"); });
    page.tapText("Confirm");
    EXPECT_TRUE(QFileInfo::exists(server.storedFile("Ombrel/mine.zip")));

    rows.profiles = {models::Profile::create(8, "home")};
    replaceRows(rows);
    ASSERT_EQ(profileIds(), std::set<std::int64_t>{8});
    page.tapText("Compatible");
    page.tapText("Override");
    tapNth("Restore", 0);
    page.tapText("Restore profiles only");
    settleUntil([&] { return page.shows("Restore successful"); });
    page.tapText("Confirm");
    EXPECT_EQ(profileIds(), std::set<std::int64_t>{7});
    EXPECT_TRUE(leftoversGone());
}

TEST_F(BackupViewTest, NothingFollowsTheOptionsDialogOnceThePageIsGone)
{
    files->picked = "file:///tmp/never.zip";
    page.tapText("Restore");
    ASSERT_TRUE(page.shows("Restore profiles only"));
    view.setContent(toolkit::ConstrainedBox::sized(0, 0));
    page.pumpAndSettle();
    test_support::drainIdle({&view.timers()});
    EXPECT_EQ(files->picks, 0);
    EXPECT_FALSE(container.read(providers::loadingProvider(models::LoadingTag::BackupRestore)));
}

TEST_F(BackupViewTest, TheStrategyOffersCompatibleThenOverrideAndStoresTheChoice)
{
    page.tapText("Compatible");
    const auto compatible =
        test_support::findShownText(view, "Compatible", QRectF(QPointF(), size));
    const auto override = test_support::findShownText(view, "Override", QRectF(QPointF(), size));
    ASSERT_TRUE(compatible && override);
    EXPECT_LT(compatible->bounds.top(), override->bounds.top());
    view.tap(override->bounds.center());
    page.pumpAndSettle();
    EXPECT_EQ(container.read(providers::appSettingProvider).restoreStrategy,
              models::RestoreStrategy::Override);
    EXPECT_TRUE(page.shows("Override"));
}

TEST_F(BackupViewTest, TaskRowsTakeNoTapWhileATaskRuns)
{
    container.notifier(providers::loadingProvider(models::LoadingTag::BackupRestore))->start();
    // The rows spin while the task runs.
    view.advance(1s);
    page.tapText("Backup", test_support::AfterTap::Frame);
    page.tapText("Restore", test_support::AfterTap::Frame);
    test_support::drainIdle({&view.timers()});
    EXPECT_TRUE(files->suggested.empty());
    EXPECT_FALSE(page.shows("Restore profiles only"));
}

} // namespace
} // namespace views::backup_and_restore
