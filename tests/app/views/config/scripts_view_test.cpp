#include "app/views/config/scripts_view.h"

#include "app/presentation/picker.h"
#include "app/providers/actions/scripts_action.h"
#include "app/providers/derived_config.h"
#include "app/providers/global_state.h"
#include "app/providers/screen_actions.h"
#include "app/providers/updating_keys.h"
#include "app/ui/localizations_scope.h"
#include "tests/app/providers/stored_items_fixture.h"
#include "tests/support/app/in_english.h"
#include "tests/support/app/rest_past_updates.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/drain_idle.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/recording_ports.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/kit/view_scope.h"
#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/rendering/semantics_data.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_components.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <source_location>

#include <condition_variable>
#include <mutex>

namespace views::config {
namespace {

using namespace std::chrono_literals;
using test_support::processUntil;

// The id that ties the current profile to a stored script: a test that stores a script under 7
// gets the running one, and any other id gives a script the profile does not use.
constexpr std::int64_t kRunningScriptId = 7;

// Answers every file dialog with the one path a test chose.
class ChosenFile final : public presentation::FileDialogs {
public:
    QCoro::Task<std::optional<std::string>> pickFile(std::string) override
    {
        // Copied: a member named in co_return is moved out by this compiler.
        std::optional<std::string> answer = path;
        co_return answer;
    }
    QCoro::Task<std::optional<std::string>> pickImage() override { co_return std::nullopt; }
    QCoro::Task<std::optional<std::string>> saveFile(std::string, QByteArray, std::string) override
    {
        co_return std::nullopt;
    }

    // While this is empty, pickFile answers nullopt, as if nothing was picked. The fixture keeps a
    // shared pointer to this object, so a test can set the path after the picker has been built.
    std::optional<std::string> path;
};

// What the page pushes for the code editor: it tells the test which route it is on, so that
// the test can close it as the editor does after a save.
class EditorStandIn final : public toolkit::StatelessComponent {
public:
    explicit EditorStandIn(std::weak_ptr<toolkit::Route>* route) : m_route(route) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // of() gives null when there is no modal route above this context, and then the pointer
        // keeps its earlier value. The route is held weakly, so the test does not keep a popped
        // page alive.
        if (toolkit::ModalRoute* modal = toolkit::ModalRoute::of(context))
            *m_route = modal->shared_from_this();
        return std::make_shared<toolkit::Text>(QStringLiteral("editor page"));
    }

private:
    // Points at the fixture's editorRoute, which is declared before the view and the page and so
    // is destroyed after them.
    std::weak_ptr<toolkit::Route>* m_route;
};

models::Profile runningScript()
{
    models::Profile profile;
    profile.id = 1;
    profile.extendType = models::ExtendType::Script;
    profile.scriptId = kRunningScriptId;
    return profile;
}

// The scripts page over the stored scripts in SQLite, their files in a temporary data folder,
// the scripts action as the program wires it and a local server for the downloads. The code
// editor is stood in for: its requests are kept, and a test saves through them.
class ScriptsViewTest : public ::testing::Test,
                        protected providers_test::ActionTestServices,
                        protected providers_test::StoredItemsFixture {
protected:
    ScriptsViewTest()
    {
        serve("/lib/tidy/", "function main(c) { return c; }");
        serve("/", "const main = (c) => c;");
        serve("/empty.js", "");
        // The handler runs on a server thread while the test thread keeps pumping the page, hence
        // the mutex and the condition variable. With the gate open it answers at once. The body is
        // empty, and the sync test expects that download to end in an error banner.
        server.server.Get("/slow.js", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(m_gateLock);
            m_gateOpened.wait(lock, [this] { return m_gateOpen; });
            response.set_content("", "text/plain");
        });
        server.start();
        // The container was built with the address of `global`, so the link back can be made only
        // here, once both exist. The screen actions likewise hold plain pointers to members of
        // this fixture.
        global.setContainer(container);
        container.notifier(providers::screenActionsProvider)
            ->setState({.picker = &picker, .scripts = &scripts});
    }
    void TearDown() override
    {
        // The gate opens first: a test that stopped early may have left a download waiting on it,
        // and its updating key would then never clear. The loop afterwards lets running syncs
        // finish while the container, the action and the gate's mutex still exist.
        openGate();
        page.unmount();
        processUntil([&] {
            test_support::drainIdle();
            return container.read(providers::updatingKeysProvider).empty();
        });
    }

    void holdGate()
    {
        const std::lock_guard lock(m_gateLock);
        m_gateOpen = false;
    }
    void openGate()
    {
        {
            // The flag changes under the lock, so a handler that has just tested it cannot miss
            // the notification that follows.
            const std::lock_guard lock(m_gateLock);
            m_gateOpen = true;
        }
        m_gateOpened.notify_all();
    }

    void show()
    {
        auto editor = [this](features::form::QuickEditorRequest request) -> toolkit::ComponentPtr {
            requests.push_back(std::move(request));
            return std::make_shared<EditorStandIn>(&editorRoute);
        };
        page.mount(std::make_shared<ScriptsView>(container, editor));
    }
    void settleUntil(const std::function<bool()>& condition)
    {
        // A frame is pumped before each check, so the condition may depend on what is shown as
        // well as on stored data.
        processUntil([&] {
            page.pump();
            return condition();
        });
    }
    QStringList texts()
    {
        QStringList shown;
        for (const test_support::ShownText& text : test_support::shownTexts(view))
            shown << text.text;
        return shown;
    }
    // The default argument is evaluated at the call, so `where` names the line that called rest()
    // and not this one.
    void rest(std::source_location where = std::source_location::current())
    {
        test_support::restPastUpdates(page, container, {}, where);
    }
    bool shows(const QString& text) { return page.shows(text); }
    std::optional<QRectF> boundsOfText(const QString& text)
    {
        const std::optional<test_support::ShownText> found = page.find(text);
        return found ? std::optional(found->bounds) : std::nullopt;
    }
    void tapText(const QString& text)
    {
        page.tapText(text, test_support::AfterTap::Frame);
        rest();
    }
    void openMenuOf(const QString& title)
    {
        const std::optional<QRectF> bounds = boundsOfText(title);
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(bounds.has_value()) << title.toStdString();
        // Whether a menu opened is not checked here, because the sync test uses this helper to
        // show that none does.
        view.pointerDown(bounds->center(), toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
        view.pointerUp(bounds->center(), toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
        rest();
    }
    void chooseAdd(const QString& item)
    {
        std::optional<QRectF> bounds;
        // The Add button is found by its tooltip in the semantics, not by a text. The walk covers
        // the whole render tree, and if several boxes carry that tooltip the last one visited
        // wins. transformTo(nullptr) gives root coordinates, which is what tap() is given.
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            const toolkit::SemanticsData* data = at.semantics();
            if (auto* box = dynamic_cast<toolkit::RenderBox*>(&at);
                box && data && data->tooltip == QStringLiteral("Add"))
                bounds = box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
            at.visitChildren(visit);
        };
        visit(view.root().renderView());
        ASSERT_TRUE(bounds.has_value());
        view.tap(bounds->center());
        rest();
        tapText(item);
        // The item runs once the menu has closed.
        rest();
    }
    // Types into the open dialog's field and submits it with Enter, or cancels it.
    void answerInField(const std::optional<QString>& text)
    {
        if (!text) {
            view.pressKey(Qt::Key_Escape);
            rest();
            return;
        }
        toolkit::RenderEditable* field = nullptr;
        // The last editable visited is taken, so the walk does not stop at the first match.
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            if (auto* editable = dynamic_cast<toolkit::RenderEditable*>(&at))
                field = editable;
            at.visitChildren(visit);
        };
        visit(view.root().renderView());
        ASSERT_NE(field, nullptr);
        view.tap(field->transformTo(nullptr).mapRect(QRectF(QPointF(), field->size())).center());
        rest();
        // Selecting everything and deleting it clears what the dialog put in the field, so the
        // result is exactly `text` and not an addition to it.
        view.pressKey(Qt::Key_A, Qt::ControlModifier);
        view.pressKey(Qt::Key_Delete);
        view.inputMethod({}, *text);
        rest();
        view.pressKey(Qt::Key_Return);
        rest();
    }
    // Saves through the latest editor request, answering a name dialog when one opens.
    bool saveInEditor(const QString& title, const std::string& text,
                      std::optional<std::optional<QString>> nameAnswer = std::nullopt)
    {
        // The save is started and not waited for, because it may itself be waiting for the name
        // dialog that this thread has to answer. `done` is polled while the page is pumped.
        auto saving = test_support::start(requests.back().save(title, text));
        rest();
        if (nameAnswer)
            answerInField(*nameAnswer);
        settleUntil([&] { return saving->done; });
        const bool closes = saving->get();
        if (closes)
            closeEditor();
        return closes;
    }
    void closeEditor()
    {
        const std::shared_ptr<toolkit::Route> route = editorRoute.lock();
        auto* modal = dynamic_cast<toolkit::ModalRoute*>(route.get());
        // Requiring the editor to be the current route makes a dialog left open above it fail the
        // test, since pop() would otherwise close that dialog instead.
        ASSERT_TRUE(modal && modal->isCurrent());
        modal->navigator()->pop();
        rest();
    }
    [[nodiscard]] std::vector<models::Script> stored() { return feeds.scripts().currentOrEmpty(); }
    [[nodiscard]] std::vector<std::string> labels()
    {
        std::vector<std::string> all;
        for (const models::Script& script : stored())
            all.push_back(script.label);
        return all;
    }
    QByteArray fileOf(std::int64_t id)
    {
        QFile file(scripts.scriptFile(id));
        // A missing file and an empty one both read as an empty array, so the deletion test asks
        // QFile::exists instead.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void store(models::Script script, const QString& text)
    {
        // Goes through the scripts action, so the row and the file are both written, and get()
        // takes the outcome before the test continues.
        outcome(scripts.saveScript(std::move(script), text))->get();
    }

    // Declared first so that it is destroyed last of these members: the action below keeps its
    // script files in this folder.
    QTemporaryDir data;
    reactive::Container container{
        [this] {
            std::vector<reactive::Override> all = feeds.overrides();
            all.push_back(dialogsOverride());
            // Only the address is taken, as `global` is declared further down and is not
            // constructed yet. Nothing may read through it while the container is being built.
            all.push_back(providers::globalStateProvider.overrideWithValue(&global));
            all.push_back(providers::currentProfileProvider.overrideWithValue(
                std::optional(runningScript())));
            return all;
        }(),
        timers};
    providers::GlobalState global{dialogs};
    providers_test::RecordingApplier applier;
    providers::ScriptsAction scripts{container, {feeds.scripts(), applier, request, data.path()}};
    std::shared_ptr<ChosenFile> chosen = std::make_shared<ChosenFile>();
    presentation::Picker picker{[this] {
                                    presentation::Picker::Options options;
                                    options.fileDialogs = chosen;
                                    options.downloadFolder = [] {
                                        return QDir::tempPath().toStdString();
                                    };
                                    return options;
                                }(),
                                *words};
    std::vector<features::form::QuickEditorRequest> requests;
    std::weak_ptr<toolkit::Route> editorRoute;
    toolkit::HeadlessView view{{600, 900}};
    // The page and the container are both given `timers`, so time pumped through the page is the
    // time the providers see.
    test_support::PageTester page{view,
                                  {.around = test_support::inEnglish(words), .clock = &timers}};

private:
    std::mutex m_gateLock;
    std::condition_variable m_gateOpened;
    // Open by default, so /slow.js blocks only in a test that calls holdGate() first.
    bool m_gateOpen = true;
};

TEST_F(ScriptsViewTest, ANewScriptIsNamedBeforeItIsStoredAndCancellingKeepsTheEditor)
{
    show();
    EXPECT_TRUE(shows("No Script yet"));
    chooseAdd("Start from scratch");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "");
    EXPECT_EQ(requests[0].text, "const main = (config) => {\n  return config;\n}");
    EXPECT_FALSE(requests[0].path.has_value());
    EXPECT_EQ(requests[0].titleEditing, features::form::TitleEditing::Editable);

    // The empty title brings up the name dialog, and the inner nullopt cancels it. The save
    // answers false, nothing is stored, and the same editor takes the next save.
    EXPECT_FALSE(saveInEditor("", "let a;", std::optional<QString>()));
    EXPECT_TRUE(stored().empty());

    // A title of blanks counts as no title, so the name is asked for again. The typed " Tidy " is
    // stored trimmed, as "Tidy".
    EXPECT_TRUE(saveInEditor("  ", "let a;", QStringLiteral(" Tidy ")));
    ASSERT_EQ(labels(), std::vector<std::string>{"Tidy"});
    EXPECT_EQ(fileOf(stored()[0].id), "let a;");
    EXPECT_FALSE(stored()[0].url.has_value());
    EXPECT_TRUE(applier.scheduled.empty()) << "the current profile runs another script";

    // A second of pumped time lets the closing animations end, so a frame still scheduled
    // afterwards would mean that something keeps repainting an idle page.
    page.pump(1000ms);
    EXPECT_TRUE(shows("Tidy"));
    EXPECT_TRUE(shows("Local"));
    EXPECT_FALSE(view.scheduler().hasScheduledFrame());
    EXPECT_LE(view.timers().pendingCount(), 1u) << "only the script's age ticks each minute";
}

TEST_F(ScriptsViewTest, AnotherScriptsLabelIsRefusedItsOwnIsKeptAndTheRunningOneApplies)
{
    store({kRunningScriptId, "Runs", models::DateTime::now(), std::nullopt, 0}, "old");
    store({8, "Other", models::DateTime::now(), std::nullopt, 1}, "other");
    // Storing script 7 goes through the same action as the editor's saves, so the list is emptied
    // to count only what the editor causes below.
    applier.scheduled.clear();
    show();

    tapText("Runs");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "Runs");
    EXPECT_EQ(requests[0].path, scripts.scriptFile(kRunningScriptId));
    EXPECT_EQ(requests[0].text, ScriptsView::kTemplate) << "what a missing file shows";

    // "Other" is the label of script 8, so saving script 7 under it is refused: an alert, the file
    // still "old", and no apply scheduled.
    EXPECT_FALSE(saveInEditor("Other", "taken"));
    ASSERT_FALSE(presenter->alerts.empty());
    EXPECT_EQ(presenter->alerts.back().message, "Name already exists");
    EXPECT_EQ(fileOf(kRunningScriptId), "old");
    EXPECT_TRUE(applier.scheduled.empty());

    // The refusal left the editor open, so this uses the same request. The label is now the
    // script's own, which is no clash, and saving the running script schedules one unforced apply.
    EXPECT_TRUE(saveInEditor("Runs", "new"));
    EXPECT_EQ(fileOf(kRunningScriptId), "new");
    EXPECT_EQ(applier.scheduled, std::vector<providers::Force>{providers::Force::No});

    tapText("Other");
    EXPECT_TRUE(saveInEditor("Other", "edited"));
    EXPECT_EQ(applier.scheduled.size(), 1u) << "another script leaves the profile alone";
}

TEST_F(ScriptsViewTest, ImportsCountTakenLabelsUpAndNameScriptsAfterTheirUrl)
{
    store({1, "filter", models::DateTime::now(), std::nullopt, 0}, "a");
    QTemporaryDir picked;
    const QString file = QDir(picked.path()).filePath("filter.min.js");
    {
        QFile writing(file);
        ASSERT_TRUE(writing.open(QIODevice::WriteOnly));
        writing.write("const main = (c) => c;");
    }
    chosen->path = file.toStdString();
    show();

    struct Case {
        const char* name;
        std::function<void()> import;
        std::string label;
    };
    // The cases build on each other and must run in this order. "filter" is taken, so
    // filter.min.js, cut at its first dot, becomes "filter(1)" and then "filter(2)". "/lib/tidy/"
    // gives its last segment that is not empty, "tidy", and a URL with no path falls back to
    // "Script".
    const std::vector<Case> cases{
        {"a file whose name is taken", [&] { chooseAdd("Import from file"); }, "filter(1)"},
        {"a second copy", [&] { chooseAdd("Import from file"); }, "filter(2)"},
        {"a URL ending in a slash",
         [&] {
             chooseAdd("Import from URL");
             answerInField(QString::fromStdString(server.url("/lib/tidy/")));
         },
         "tidy"},
        {"a URL without a path",
         [&] {
             chooseAdd("Import from URL");
             answerInField(QString::fromStdString(server.url("")));
         },
         "Script"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::size_t before = stored().size();
        each.import();
        // An import ends some time after the tap, so the test waits for the list to grow before it
        // reads the newest label.
        settleUntil([&] { return stored().size() > before; });
        EXPECT_EQ(stored().back().label, each.label);
    }
    // The rows are in import order after the one stored at the start: 0 is "filter", 1
    // "filter(1)", 2 "filter(2)", 3 "tidy" and 4 "Script".
    EXPECT_EQ(fileOf(stored()[1].id), "const main = (c) => c;");
    EXPECT_FALSE(stored()[1].url.has_value());
    EXPECT_EQ(stored()[3].url, server.url("/lib/tidy/"));
    EXPECT_EQ(fileOf(stored()[3].id), "function main(c) { return c; }");
}

TEST_F(ScriptsViewTest, ASyncingScriptHasNoMenuAndAFailedSyncKeepsItsTextAndSaysSo)
{
    // The script has a URL, but its text is stored directly, so "kept" is what a failed sync has
    // to leave in the file.
    store({3, "Remote", models::DateTime::now(), server.url("/slow.js"), 0}, "kept");
    const models::Script remote = stored()[0];
    show();
    EXPECT_TRUE(shows("Remote"));

    // Held before the sync starts; otherwise the download could end before the test looks for the
    // menu.
    holdGate();
    openMenuOf("Remote");
    tapText("Sync");
    // The script's key in the updating set shows that the sync is under way, so the missing menu
    // below is tested during the sync and not before it.
    settleUntil([&] {
        return container.read(providers::updatingKeysProvider).contains(remote.resourceKey());
    });
    openMenuOf("Remote");
    EXPECT_FALSE(shows("Sync")) << "no menu while the script syncs";
    EXPECT_FALSE(shows("Delete"));

    openGate();
    settleUntil([&] { return !presenter->banners.empty(); });
    EXPECT_EQ(fileOf(3), "kept");
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].url, remote.url);
    EXPECT_EQ(stored()[0].label, remote.label);
    EXPECT_EQ(presenter->banners.back().level, presentation::BannerLevel::Error);
    page.pump(1000ms);
    EXPECT_FALSE(view.scheduler().hasScheduledFrame()) << "the sync's indicator has stopped";
    EXPECT_LE(view.timers().pendingCount(), 1u) << "only the script's age ticks each minute";
}

TEST_F(ScriptsViewTest, DeletingRemovesTheRowAndTheFile)
{
    store({4, "Gone", models::DateTime::now(), std::nullopt, 0}, "bye");
    show();
    openMenuOf("Gone");
    tapText("Delete");
    // No second tap is needed: the confirmation goes to the recording presenter, whose alerts are
    // read just below, and the deletion carries on from there.
    settleUntil([&] { return stored().empty(); });
    ASSERT_FALSE(presenter->alerts.empty());
    EXPECT_EQ(presenter->alerts.back().message, "Are you sure you want to delete this Script?");
    EXPECT_FALSE(QFile::exists(scripts.scriptFile(4)));
    // The stored list empties before the page has necessarily drawn it, so the page settles before
    // its texts are checked.
    rest();
    EXPECT_FALSE(shows("Gone"));
    EXPECT_TRUE(shows("No Script yet"));
}

} // namespace
} // namespace views::config
