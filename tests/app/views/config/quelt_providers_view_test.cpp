#include "app/views/config/quelt_providers_view.h"

#include "app/common/common_print.h"
#include "app/database/schema/app_schema.h"
#include "app/database/sql/executor.h"
#include "app/database/sql/query.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/quelt_providers.h"
#include "app/database/stores/quelt_providers_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/features/form/show_quick_edit.h"
#include "app/models/common/stored_item_paths.h"
#include "app/presentation/picker.h"
#include "app/providers/actions/quelt_providers_action.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/screen_actions.h"
#include "app/providers/stored_lists_provider.h"
#include "app/settings/app_path.h"
#include "app/views/config/quelt_provider_names.h"
#include "app/views/config/rule_set_update_time.h"
#include "tests/app/features/form/collection_editor_stage.h"
#include "tests/support/await_task.h"
#include "tests/support/core/standin_core_fixture.h"
#include "tests/support/drain_idle.h"
#include "tests/support/http/local_http_server.h"
#include "tests/support/installed_logger.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/providers/recording_ports.h"
#include "tests/support/test_files.h"

#include "lumiq_ui/controls/common_button.h"
#include "reactive/reactive.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/reorderable_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace views::config {
namespace {

using models::QueltProvider;
using models::RuleProviderBehavior;
using models::RuleProviderFormat;
using test_support::processUntil;
using Texts = std::vector<QString>;

const QString kTitle = QStringLiteral("Rule providers");

// Hands the page the files a test chose, one per pick, and nothing once they are used up.
class ChosenFiles final : public presentation::FileDialogs {
public:
    // Takes paths from the front of the queue, so a test has to push a path before it chooses the
    // menu item that opens the dialog. An empty queue answers like a dialog closed without a
    // choice.
    QCoro::Task<std::optional<std::string>> pickFile(std::string) override
    {
        if (paths.empty())
            co_return std::nullopt;
        std::string path = std::move(paths.front());
        paths.pop_front();
        co_return path;
    }
    QCoro::Task<std::optional<std::string>> pickImage() override { co_return std::nullopt; }
    QCoro::Task<std::optional<std::string>> saveFile(std::string, QByteArray, std::string) override
    {
        co_return std::nullopt;
    }

    std::deque<std::string> paths;
};

// The page over the rule providers of a database file, with the stand-in core reading and
// compiling their rule sets under its home, a server on loopback to download them from, and an
// editor page that only records what it was asked to show.
class QueltProvidersViewTest : public ::testing::Test {
protected:
    QueltProvidersViewTest()
    {
        // The path is captured by value because the loop variable is gone by the time a request
        // arrives. The handler adds to served on a server thread, and the tests read that list
        // after the download's result has shown up on the page or in the store.
        for (const std::string path : {"/cidr.txt", "/other.txt"})
            server.server.Get(path, [this, path](const httplib::Request&, httplib::Response& out) {
                served.push_back(path);
                // Without it the server's stop waits for the core's idle keep-alive connection.
                out.set_header("Connection", "close");
                out.set_content(path == "/cidr.txt" ? "192.0.2.0/24\n" : "198.51.100.0/24\n",
                                "text/plain");
            });
        server.server.Get("/missing.txt", [](const httplib::Request&, httplib::Response& out) {
            out.set_header("Connection", "close");
            out.status = 404;
        });
        server.start();
        // Log payloads are kept because banners() reads the banners back from them. The sink
        // captures this fixture, so the destructor takes it away again.
        common::commonPrint().setSink(
            [this](const models::Log& log) { logs.push_back(log.payload); });
        global.setContainer(container);
        container.notifier(providers::screenActionsProvider)
            ->setState({.picker = &picker, .queltProviders = &action});
        // The subscription keeps the provider listened to for the whole test, also while no page
        // is open. The wait that follows makes every test start from a list that has loaded.
        watch =
            container.listen(providers::queltProvidersProvider, [](const auto*, const auto&) {});
        processUntil([&] { return container.read(providers::queltProvidersProvider).data(); });
    }
    ~QueltProvidersViewTest() override
    {
        // The sink goes first because it writes into logs, a member about to be destroyed. Open
        // pages are then left, and the pending writes have to finish while the feeds and the
        // executor still exist.
        common::commonPrint().setSink({});
        editor.back();
        editor.back();
        processUntil([&] { return feeds.queltProviders().state().writesInFlight() == 0; });
        // The reads that the last writes set off come back while the stores stand.
        test_support::drainIdle();
    }

    // Stores the providers and writes the text of each as its rule set.
    void seed(const std::vector<std::pair<QueltProvider, std::string>>& providers)
    {
        // Each provider needs both halves, a row in the store and a file at the path the page will
        // look for. The wait after the loop ensures that a direct read of the database finds the
        // rows.
        for (const auto& [provider, text] : providers) {
            feeds.queltProviders().put(provider);
            test_support::writeFile(fileOf(provider), QByteArray::fromStdString(text));
        }
        processUntil([&] { return feeds.queltProviders().state().writesInFlight() == 0; });
    }
    void open()
    {
        // The second argument stands in for the editor: it moves the request into pages and
        // returns an empty box. The size of pages therefore tells how many editors or previews
        // were asked for.
        editor.open(std::make_shared<QueltProvidersView>(
            container, [this](features::form::QuickEditorRequest request) -> toolkit::ComponentPtr {
                pages.push_back(std::move(request));
                return toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt);
            }));
        editor.stage.tester.pumpAndSettle();
    }
    [[nodiscard]] QString fileOf(const QueltProvider& provider)
    {
        return paths.ruleProviderPath(QString::fromStdString(provider.fileName()));
    }
    // Reads the table itself, not the feed, whose state may run ahead of the database. Waiting for
    // the writes in flight first makes the result what has really been saved.
    [[nodiscard]] std::vector<QueltProvider> stored()
    {
        processUntil([&] { return feeds.queltProviders().state().writesInFlight() == 0; });
        return test_support::resultOf(
            database::get(executor, database::QueltProvidersDao::ruleProviders()));
    }
    // The row's box on the stage.
    [[nodiscard]] QRectF rowOf(const QString& label)
    {
        // ASSERT cannot be used in a function that returns a value, so a missing label is reported
        // with EXPECT and an empty rectangle comes back. Where the label appears more than once,
        // the first box is used.
        const std::vector<QRectF> boxes = editor.textBoxes(label);
        EXPECT_FALSE(boxes.empty()) << label.toStdString();
        return boxes.empty() ? QRectF() : boxes.front();
    }
    void tapRow(const QString& label)
    {
        editor.stage.view.tap(rowOf(label).center());
        editor.stage.tester.pumpAndSettle();
    }
    // The row's context menu, opened with the secondary button, as its items read.
    [[nodiscard]] Texts menuOf(const QString& label)
    {
        const QPointF at = rowOf(label).center();
        editor.stage.view.pointerDown(at, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
        editor.stage.view.pointerUp(at, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
        editor.stage.tester.pumpAndSettle();
        Texts labels;
        // Looks for five known items anywhere on the stage. The result follows this list's order
        // and not the menu's own, an item with another name would go unnoticed, and a menu left
        // open from before would be counted too.
        for (const QString item : {"Edit", "Preview", "Sync", "Options", "Delete"})
            if (editor.shows(item))
                labels.push_back(item);
        return labels;
    }
    // Calls menuOf() only to open the menu and drops the labels it returns.
    void choose(const QString& label, const QString& item)
    {
        (void)menuOf(label);
        editor.tap(item);
        editor.stage.tester.pumpAndSettle();
    }
    // What the row's update time reads.
    [[nodiscard]] QString updateTimeOf(const QString& label)
    {
        // The row is recognised by its provider's label. If no such element is on the stage, the
        // result is an empty string, which callers can poll on.
        toolkit::Element* field =
            editor.stage.find<RuleSetUpdateTime>([&](const RuleSetUpdateTime& at) {
                return at.provider().label == label.toStdString();
            });
        if (!field)
            return {};
        const QRectF area = features::form::testing::FormStage::boxOf(*field);
        QString text;
        // The text is painted by a paragraph somewhere below the element, so it is found by
        // position: a paragraph counts when its centre lies inside the element's box. The last
        // match in tree order is returned.
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at);
                paragraph && area.contains(paragraph->transformTo(nullptr)
                                               .mapRect(QRectF(QPointF(), paragraph->size()))
                                               .center()))
                text = paragraph->text().toPlainText();
            at.visitChildren(visit);
        };
        visit(editor.stage.view.root().renderView());
        return text;
    }
    // Opens the bar's Add menu and chooses the item.
    void addThroughTheMenu(const QString& item)
    {
        // The button shows an icon and no text, so it is identified by its tooltip.
        toolkit::Element* add = editor.stage.find<lumiq::IconButton>(
            [](const lumiq::IconButton& button) { return button.options().tooltip == "Add"; });
        ASSERT_NE(add, nullptr);
        editor.stage.view.tap(features::form::testing::FormStage::boxOf(*add).center());
        editor.stage.tester.pumpAndSettle();
        editor.tap(item);
        editor.stage.tester.pumpAndSettle();
    }
    // The banners shown, as the log tells them.
    [[nodiscard]] std::vector<std::string> banners() const
    {
        std::vector<std::string> shown;
        const std::string mark = "banner: ";
        // Keeps what follows the mark and skips lines without it: a line ending in "banner: no
        // reply" gives "no reply".
        for (const std::string& line : logs)
            if (const std::size_t at = line.find(mark); at != std::string::npos)
                shown.push_back(line.substr(at + mark.size()));
        return shown;
    }
    void storeProfile(std::int64_t id, const std::string& name, const std::string& ruleLine)
    {
        models::Profile profile = models::Profile::create(id, name);
        profile.type = models::ProfileType::Custom;
        // The profile and its rule are written straight to the tables in one run on the executor.
        // The rule's id is ten times the profile's, so profiles 20 and 21 get rules 200 and 210,
        // which do not collide.
        test_support::resultOf(executor.run([&](database::Connection& connection) {
            database::ProfilesDao::upsert(connection, profile);
            database::RulesDao::addRule(connection, models::Rule::parse(ruleLine, id * 10),
                                        profile.id);
        }));
        profilesWatch =
            container.listen(providers::profilesProvider, [](const auto*, const auto&) {});
        // Waits for this very id, so a second call does not return early on account of the profile
        // stored before it.
        processUntil([&] {
            return std::ranges::any_of(
                container.read(providers::profilesProvider),
                [id](const models::Profile& shown) { return shown.id == id; });
        });
    }

    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;
    core_test::StandinCore standin;
    network_test::LocalHttpServer server;
    std::vector<std::string> served;
    std::vector<std::string> logs;
    QTemporaryDir folder;
    // The function that opens the connection owns a copy of the path. The executor is declared
    // after the folder and so destroyed before it, while the directory that holds the database
    // file still exists.
    database::Executor executor{[path = folder.filePath("database.sqlite").toStdString()] {
        auto connection = database::Connection::open(path);
        database::createSchema(*connection);
        return connection;
    }};
    settings::AppPath paths{[this] {
        settings::PlatformFolders folders;
        folders.applicationSupport = [path = standin.home.path()] { return std::optional(path); };
        folders.applicationCache = [path = standin.home.path()] {
            return std::optional(path + "/cache");
        };
        return folders;
    }()};
    // Before the container, whose timers are the stage's clock.
    features::form::testing::CollectionEditorStage editor{QSizeF(600, 900)};
    providers::DatabaseStoreFeeds feeds{executor, database::logOptimisticFailure};
    std::vector<features::form::QuickEditorRequest> pages;
    providers::GlobalState global{editor.dialogs};
    // The overrides refer to the core handler, the paths, the dialogs and the global state by
    // address. These are declared above, so they outlive the container.
    reactive::Container container{
        [this] {
            std::vector<reactive::Override> all = feeds.overrides();
            all.push_back(providers::coreHandlerProvider.overrideWithValue(&standin.handler));
            all.push_back(providers::appPathProvider.overrideWithValue(&paths));
            all.push_back(providers::dialogsProvider.overrideWithValue(&editor.dialogs));
            all.push_back(providers::globalStateProvider.overrideWithValue(&global));
            return all;
        }(),
        editor.stage.view.timers()};
    providers_test::RecordingApplier applier;
    providers::QueltProvidersAction action{
        container, {feeds.queltProviders(), applier, global, paths.dataDirPath()}};
    // Shared with the picker below, which lets a test add paths while the page is open.
    std::shared_ptr<ChosenFiles> files = std::make_shared<ChosenFiles>();
    presentation::Picker picker{{.fileDialogs = files,
                                 .downloadFolder = [] { return std::string(); },
                                 .appUrlScheme = "pelaxon",
                                 .scanner = {}},
                                editor.dialogs.words()};
    // The subscriptions are declared last and so destroyed first, while the container they belong
    // to is still there.
    reactive::Subscription watch;
    reactive::Subscription profilesWatch;
};

// The YAML provider has id 1 and order 0, the compiled one below id 2 and order 1. Tests that add
// another provider beside them pick its order to place it among the rows.
const QueltProvider kLocalYaml{1, "own", "", RuleProviderBehavior::Domain, RuleProviderFormat::Yaml,
                               0};
const QueltProvider kLocalMrs{
    2, "compiled", "", RuleProviderBehavior::Ipcidr, RuleProviderFormat::Mrs, 1};

TEST_F(QueltProvidersViewTest, ATapAndTheMenuFollowWhereTheProviderComesFromAndItsFormat)
{
    const QueltProvider remote{3,
                               "remote",
                               server.url("/cidr.txt"),
                               RuleProviderBehavior::Ipcidr,
                               RuleProviderFormat::Yaml,
                               2};
    seed({{kLocalYaml, "payload:\n  - example.com\n"},
          {kLocalMrs, "dumped by the core"},
          {remote, "payload:\n  - 192.0.2.0/24\n"}});
    open();
    EXPECT_TRUE(editor.shows(QStringLiteral("domain")));
    EXPECT_TRUE(editor.shows(QStringLiteral("Local")));
    EXPECT_TRUE(editor.shows(QStringLiteral("Remote")));

    // Each kind of provider gets its own first item: Edit for the local YAML, Preview for the
    // compiled one, Sync for the remote one. Escape closes every menu before the next opens, since
    // menuOf() would otherwise count the items left over.
    EXPECT_EQ(menuOf("own"), (Texts{"Edit", "Options", "Delete"}));
    editor.stage.view.pressKey(Qt::Key_Escape);
    editor.stage.tester.pumpAndSettle();
    EXPECT_EQ(menuOf("compiled"), (Texts{"Preview", "Options", "Delete"}));
    editor.stage.view.pressKey(Qt::Key_Escape);
    editor.stage.tester.pumpAndSettle();
    EXPECT_EQ(menuOf("remote"), (Texts{"Sync", "Options", "Delete"}));
    editor.stage.view.pressKey(Qt::Key_Escape);
    editor.stage.tester.pumpAndSettle();

    struct Case {
        QString label;
        bool editable;
        QString text;
    };
    // The text of "own" stays empty because an editable row is checked by its path instead.
    for (const Case& row :
         {Case{"compiled", false, "dumped by the core"},
          Case{"remote", false, "payload:\n  - 192.0.2.0/24\n"}, Case{"own", true, {}}}) {
        SCOPED_TRACE(row.label.toStdString());
        // Cleared so that the count of one below refers to this row's tap alone.
        pages.clear();
        tapRow(row.label);
        // The page is not asked for in the same step as the tap, so frames are pumped until the
        // request arrives. If it does not come, the assertion fails and the trace names the row.
        ASSERT_TRUE(test_support::waitUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return !pages.empty();
        }));
        ASSERT_EQ(pages.size(), 1u);
        const features::form::QuickEditorRequest& page = pages.front();
        EXPECT_EQ(page.title, row.label);
        EXPECT_EQ(page.schema, features::editor::EditorSchema::Provider);
        EXPECT_EQ(page.language, features::form::QuickEditLanguage::Yaml);
        // A request can be saved only if it carries a save function. The editable title and the
        // prompt on leaving have to agree with it, so a preview has none of the three.
        EXPECT_EQ(static_cast<bool>(page.save), row.editable);
        EXPECT_EQ(page.titleEditing == features::form::TitleEditing::Editable, row.editable);
        EXPECT_EQ(page.leave == features::form::LeavePrompt::OfferSave, row.editable);
        // The editor reads the file itself; the preview is handed the text it shows.
        if (row.editable)
            EXPECT_EQ(page.path, fileOf(kLocalYaml));
        else
            EXPECT_EQ(page.text, row.text);
        // The recorded page has no back button of its own: the next case starts on a new page.
        for (int route = 0; route < 4 && editor.routes() > 1; ++route) {
            editor.navigator().pop();
            editor.stage.tester.pumpAndSettle();
        }
        ASSERT_EQ(editor.routes(), 1u);
        open();
    }
}

TEST_F(QueltProvidersViewTest, DeletingNamesEveryProfileStillUsingItAndTakesItsFiles)
{
    // The rules refer to the provider by its label "own", which is how both profiles come to be
    // named in the question.
    storeProfile(20, "Home", "RULE-SET,own,REJECT");
    storeProfile(21, "Work", "RULE-SET,own,DIRECT");
    seed({{kLocalYaml, "payload: []\n"}, {kLocalMrs, "x"}});
    // A compiled file next to the rule set. Deleting the provider has to remove both, while the
    // other provider's file stays.
    test_support::writeFile(fileOf(kLocalYaml) + ".mrs", "compiled");
    open();
    choose("own", "Delete");
    // The question is polled for, since it need not be on screen right after the item is tapped.
    // It lists the profiles as "Home, Work".
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.shows(QStringLiteral("own is still used by Home, Work, which will not work "
                                           "properly once it is deleted. Are you sure you want to "
                                           "delete it?"));
    });
    editor.tap("Delete");
    editor.stage.tester.pumpAndSettle();
    EXPECT_EQ(stored(), std::vector{kLocalMrs});
    EXPECT_FALSE(QFile::exists(fileOf(kLocalYaml)));
    EXPECT_FALSE(QFile::exists(fileOf(kLocalYaml) + ".mrs"));
    EXPECT_TRUE(QFile::exists(fileOf(kLocalMrs)));
}

TEST_F(QueltProvidersViewTest, ASyncRefreshesTheRowsUpdateTimeWithoutLeavingThePage)
{
    const QueltProvider remote{3,
                               "remote",
                               server.url("/cidr.txt"),
                               RuleProviderBehavior::Ipcidr,
                               RuleProviderFormat::Yaml,
                               0};
    seed({{remote, "192.0.2.0/24\n"}});
    QFile file(fileOf(remote));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The file is dated three days back before the page opens. With a fresh file the time might
    // read the same before and after the sync, and the wait below could not tell that anything had
    // changed.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                 QFileDevice::FileModificationTime));
    file.close();
    open();
    // The update time may still be empty after the first frames, so the starting value is taken
    // once there is one.
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return !updateTimeOf("remote").isEmpty();
    });
    const QString before = updateTimeOf("remote");

    choose("remote", "Sync");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return updateTimeOf("remote") != before;
    });
    // Exactly one request is expected, so a second download of the same rule set would fail here.
    EXPECT_EQ(served, std::vector<std::string>{"/cidr.txt"});
    EXPECT_NE(editor.stage.find<QueltProvidersView>(), nullptr);
}

TEST_F(QueltProvidersViewTest, SortingNeedsTwoProvidersAndAMoveRenumbersEveryMovedOne)
{
    seed({{kLocalYaml, "a"}});
    open();
    ASSERT_NE(editor.frame(kTitle), nullptr);
    EXPECT_FALSE(editor.frame(kTitle)->sortable);
    // Leaves the page so that it can be opened afresh over the longer list.
    editor.back();

    // Id 4 with order 2, so ids and positions cannot be mistaken for each other in the result.
    const QueltProvider third{
        4, "third", "", RuleProviderBehavior::Domain, RuleProviderFormat::Text, 2};
    seed({{kLocalMrs, "b"}, {third, "c"}});
    open();
    EXPECT_TRUE(editor.frame(kTitle)->sortable);
    toolkit::Element* list = editor.stage.find<toolkit::SliverReorderableList>();
    ASSERT_NE(list, nullptr);
    // Calls the list's callback directly instead of dragging. The rows are ids 1, 2, 4; row 0 is
    // taken out and put at position 2 of what remains, which gives 2, 4, 1. The target is thus
    // counted without the moved row, and the three orders become 0, 1 and 2.
    static_cast<const toolkit::SliverReorderableList&>(list->component()).options().onReorder(0, 2);
    std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> orders;
    for (const QueltProvider& provider : stored())
        orders.emplace_back(provider.id, provider.order);
    EXPECT_EQ(orders, (std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>>{
                          {2, 0}, {4, 1}, {1, 2}}));
}

TEST_F(QueltProvidersViewTest, AnEmptyPageSaysSoAndAtRestAsksForNoFrameAndNoTimer)
{
    open();
    EXPECT_TRUE(editor.shows(QStringLiteral("No Rule providers yet")));
    // An empty list and one still loading have to be distinguishable, so the page must show the
    // message without its loading state.
    EXPECT_FALSE(editor.frame(kTitle)->isLoading);
    editor.stage.tester.pumpAndSettle();
    EXPECT_TRUE(editor.stage.view.isIdle());
}

TEST(QueltProviderNames, TakeTheLastSegmentWithoutItsExtensionAndACounterWhenTaken)
{
    const auto words = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    const std::string long64(64, 'x');
    struct Case {
        const char* name;
        std::string source;
        std::set<std::string> taken;
        std::string label;
    };
    // A name is the last non-empty segment of the source without its extension, or the page's
    // title when the address has no path. A taken name gets the first free counter. The long case
    // shows the limit of 64 characters: "(1)" takes three, so the 64 x's are cut to 61 and the
    // label is 64 again. A name that starts with a dot keeps its extension.
    for (const Case& row : {
             Case{"file with extension", "geosite-cn.yaml", {"geosite-cn"}, "geosite-cn(1)"},
             Case{"counter goes on",
                  "geosite-cn.yaml",
                  {"geosite-cn", "geosite-cn(1)"},
                  "geosite-cn(2)"},
             Case{"long label cut for the counter", long64, {long64}, std::string(61, 'x') + "(1)"},
             Case{"slash at the end", "https://rules.test/sets/ads.list/", {}, "ads"},
             Case{"no path", "https://rules.test", {}, "Rule providers"},
             Case{"no path, fallback taken",
                  "https://rules.test",
                  {"Rule providers"},
                  "Rule providers(1)"},
             Case{"leading dot kept", ".hidden.yaml", {}, ".hidden.yaml"},
         }) {
        SCOPED_TRACE(row.name);
        // The name is derived first and made unique afterwards, so the counter follows the name
        // without its extension: geosite-cn(1), not geosite-cn.yaml(1).
        EXPECT_EQ(uniqueProviderLabel(providerNameOf(row.source), row.taken, *words), row.label);
    }
    EXPECT_EQ(validateProviderUrl("ftp://rules.test/a.txt", *words),
              std::optional<std::string>("Only remote providers are supported"));
    // Blank input counts as empty, and the next check shows that the scheme is compared without
    // regard to case.
    EXPECT_EQ(validateProviderUrl("  ", *words), std::optional<std::string>("URL cannot be empty"));
    EXPECT_EQ(validateProviderUrl("HTTPS://rules.test/a.txt", *words), std::nullopt);
    // Surrounding spaces are dropped before the comparison, so " own " clashes with "own". A blank
    // name passes only where the name is optional.
    EXPECT_EQ(validateProviderName(" own ", {"own"}, *words, NameOptional::No),
              std::optional<std::string>("Name already exists"));
    EXPECT_EQ(validateProviderName(" ", {}, *words, NameOptional::Yes), std::nullopt);
}

TEST_F(QueltProvidersViewTest, AnImportedFileTakesAFreeLabelAfterItsName)
{
    // Holds the plain label from the start, so even the first import needs a counter.
    const QueltProvider taken{
        5, "geosite-cn", "", RuleProviderBehavior::Domain, RuleProviderFormat::Yaml, 0};
    seed({{taken, "payload: []\n"}});
    const QString picked = folder.filePath(QStringLiteral("geosite-cn.yaml"));
    test_support::writeFile(picked, "payload:\n  - example.com\n");
    open();
    // The same file is imported twice. One provider is stored already, so round 0 waits for two
    // and round 1 for three, and the second import sees the label that the first one took.
    for (int round = 0; round < 2; ++round) {
        files->paths.push_back(picked.toStdString());
        addThroughTheMenu("Import from file");
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return stored().size() == std::size_t(round) + 2;
        });
    }
    std::vector<std::string> labels;
    for (const QueltProvider& provider : stored())
        labels.push_back(provider.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"geosite-cn", "geosite-cn(1)", "geosite-cn(2)"}));
}

TEST_F(QueltProvidersViewTest, ABatchOfLinksStoresWhatDownloadsAndNamesTheOneThatFailedInOneBanner)
{
    open();
    addThroughTheMenu("Import from URL");
    editor.press("Import from URL", "Batch import");
    const std::string failing = server.url("/missing.txt");
    // The three links go into one field, one to a line, with the failing one in the middle. That
    // shows a failure does not stop the link after it.
    editor.typeInto(0, QString::fromStdString(server.url("/cidr.txt") + "\n" + failing + "\n" +
                                              server.url("/other.txt")));
    editor.press("Batch import", "Submit");
    // Both outcomes are awaited, the two stored providers and the banner, because either may come
    // first.
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return stored().size() == 2 && !banners().empty();
    });
    // One more settling gives a surplus banner the chance to appear before the banners are
    // counted.
    editor.stage.tester.pumpAndSettle();
    ASSERT_EQ(banners().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // banner begins with the failing link and a colon.
    EXPECT_EQ(banners().front().rfind(failing + ": ", 0), 0u) << banners().front();
    std::vector<std::string> labels;
    for (const QueltProvider& provider : stored())
        labels.push_back(provider.label);
    // Sorted so that the check does not depend on the order in which the downloads were stored.
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"cidr", "other"}));
}

TEST_F(QueltProvidersViewTest,
       SavingANewProviderAsksForANameKeepsTheEditorOnATakenOneAndStoresAFreeOne)
{
    seed({{kLocalYaml, "payload: []\n"}});
    open();
    addThroughTheMenu("Start from scratch");
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_TRUE(pages.back().save);
    EXPECT_EQ(pages.back().titleEditing, features::form::TitleEditing::Editable);
    EXPECT_EQ(pages.back().path, std::nullopt);
    EXPECT_EQ(pages.back().text, QString());
    // Saves as the editor would, with no title given. The task is started and not awaited, because
    // it stops at a dialog that this same test has to answer.
    auto saving = pages.back().save({}, "payload: []\n");
    const auto pending = test_support::start(std::move(saving));
    editor.stage.tester.pumpAndSettle();
    EXPECT_TRUE(editor.shows(QStringLiteral("Save")));
    // Dismissing the name dialog ends the save with false, and nothing is stored.
    editor.dismiss();
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return pending->done;
    });
    EXPECT_EQ(pending->value, false);
    EXPECT_EQ(stored().size(), 1u);

    // The title is given this time but clashes with "own" once trimmed, so the dialog returns with
    // the error. Dismissing it again yields false and leaves the one provider alone.
    auto again = pages.back().save(QStringLiteral(" own "), "x");
    const auto refused = test_support::start(std::move(again));
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.shows(QStringLiteral("Name already exists"));
    });
    editor.dismiss();
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return refused->done;
    });
    EXPECT_EQ(refused->value, false);
    EXPECT_EQ(stored().size(), 1u);

    // A free title is stored without a question. Its spaces are dropped, which is why the lookup
    // below is for "fresh", and the file holds the text exactly as it was passed.
    auto fresh = pages.back().save(QStringLiteral(" fresh "), "payload:\n  - example.org\n");
    const auto kept = test_support::start(std::move(fresh));
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return kept->done;
    });
    EXPECT_EQ(kept->value, true);
    const std::vector<QueltProvider> now = stored();
    const auto added = std::ranges::find(now, std::string("fresh"), &QueltProvider::label);
    ASSERT_NE(added, now.end());
    EXPECT_EQ(test_support::readFile(fileOf(*added)), "payload:\n  - example.org\n");
}

TEST_F(QueltProvidersViewTest, OptionsShowErrorsFromTheFirstSubmitAndANewLinkAndNameReachTheStore)
{
    const QueltProvider remote{3,
                               "remote",
                               server.url("/cidr.txt"),
                               RuleProviderBehavior::Ipcidr,
                               RuleProviderFormat::Yaml,
                               0};
    seed({{remote, "192.0.2.0/24\n"}});
    storeProfile(20, "Home", "RULE-SET,remote,REJECT");
    open();
    choose("remote", "Options");
    // Clearing the name shows no error yet. Errors appear with the first submit, and from then on
    // they follow the typing, so the message goes as soon as a name is entered.
    editor.typeInto(0, QString());
    EXPECT_FALSE(editor.shows(QStringLiteral("Name cannot be empty")));
    editor.press("Options", "Save");
    EXPECT_TRUE(editor.shows(QStringLiteral("Name cannot be empty")));

    editor.typeInto(0, QStringLiteral("renamed"));
    EXPECT_FALSE(editor.shows(QStringLiteral("Name cannot be empty")));
    // A link has no length limit: a long signed query is kept whole.
    const std::string link = server.url("/other.txt") + "?token=" + std::string(3000, 'k');
    editor.typeInto(1, QString::fromStdString(link));
    editor.press("Options", "Save");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return !stored().empty() && stored().front().label == "renamed";
    });
    EXPECT_EQ(stored().front().url, link);
    // The handler records the path it was registered for, without the query. The single entry
    // shows that the new link was fetched once and the old one not at all.
    EXPECT_EQ(served, std::vector<std::string>{"/other.txt"});
    std::vector<std::string> references;
    // The rename has to reach the rules as well: the profile's rule was stored with "remote" and
    // must now name "renamed". A rule that lost its provider would add an empty string and fail
    // the comparison.
    for (const models::Rule& rule :
         test_support::resultOf(database::get(executor, database::RulesDao::rulesOfProfile(20))))
        references.push_back(rule.ruleProvider.value_or(""));
    EXPECT_EQ(references, std::vector<std::string>{"renamed"});
}

TEST_F(QueltProvidersViewTest, EnterOnTheNameSubmitsALocalProviderAndMovesOnToARemotesUrl)
{
    // Order 1 puts it behind the local provider, so front() is the local one and back() the remote
    // one throughout.
    const QueltProvider remote{3,
                               "remote",
                               server.url("/cidr.txt"),
                               RuleProviderBehavior::Ipcidr,
                               RuleProviderFormat::Yaml,
                               1};
    seed({{kLocalYaml, "payload:\n  - example.com\n"}, {remote, "192.0.2.0/24\n"}});
    open();
    choose("own", "Options");
    editor.typeInto(0, QStringLiteral("mine"));
    // For a local provider, Enter on the name submits the form at once and closes it.
    editor.enter();
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return !stored().empty() && stored().front().label == "mine";
    });
    EXPECT_FALSE(editor.shows(QStringLiteral("Options")));

    choose("remote", "Options");
    editor.typeInto(0, QStringLiteral("far"));
    // A remote provider has a URL field after the name, so the first Enter only moves the focus
    // there and the store still holds "remote". The second Enter, pressed on the URL, submits.
    editor.enter();
    EXPECT_TRUE(editor.shows(QStringLiteral("Options"))) << "Enter moved on to the URL";
    EXPECT_EQ(stored().back().label, "remote");
    editor.enter();
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return stored().back().label == "far";
    });
    // Only the name was edited, so the link has to come through the submit unchanged.
    EXPECT_EQ(stored().back().url, server.url("/cidr.txt"));
}

} // namespace
} // namespace views::config
