/*
 * Drives the icon sets page and the icon set preview in a headless view with taps, typed text and
 * key presses, then checks the texts shown and the stored sets. A local HTTP server answers the
 * imports on its own threads, so the tests wait by pumping frames until a condition holds. The
 * page tester and the container run on one virtual clock, which makes it possible to assert that a
 * page at rest has no frame or timer pending. The slow document sits behind a gate guarded by a
 * mutex, and that gate has to be open before a test can finish.
 */
#include "app/views/config/icon_sets_view.h"

#include "app/providers/actions/icon_sets_action.h"
#include "app/providers/global_state.h"
#include "app/providers/loading.h"
#include "app/providers/screen_actions.h"
#include "app/ui/localizations_scope.h"
#include "app/views/config/icon_set_preview_view.h"
#include "tests/app/providers/stored_items_fixture.h"
#include "tests/support/app/in_english.h"
#include "tests/support/app/rest_past_updates.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/drain_idle.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"
#include "tests/support/providers/action_test_services.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/kit/view_scope.h"
#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/rendering/semantics_data.h"
#include "toolkit/widgets/layout_components.h"

#include <gtest/gtest.h>

#include <source_location>

#include <condition_variable>
#include <mutex>

namespace views::config {
namespace {

using namespace std::chrono_literals;
using test_support::processUntil;

// The icon sets page over the stored sets in SQLite and the icon sets action as the program
// wires it, downloading from a local server whose one slow document a test can hold back.
class IconSetsViewTest : public ::testing::Test,
                         protected providers_test::ActionTestServices,
                         protected providers_test::StoredItemsFixture {
protected:
    IconSetsViewTest()
    {
        serve(
            "/a/icons.json",
            R"({"icons": [{"url": "https://cdn.test/hk.png"}, {"url": "https://cdn.test/jp.png"}]})");
        serve("/b.json", R"({"name": "Other", "icons": [{"url": "https://cdn.test/us.png"}]})");
        serve("/bad.json", R"({"icons": [{"url": "ftp://cdn.test/hk.png"}, {"url": "x"}]})");
        // The handler waits on a server thread, so the test thread can keep drawing and tapping
        // while the download hangs. The gate starts open, which means only a test that calls
        // holdGate() sees a delay.
        server.server.Get("/slow.json", [this](const httplib::Request&, httplib::Response& reply) {
            std::unique_lock lock(m_gateLock);
            m_gateOpened.wait(lock, [this] { return m_gateOpen; });
            reply.set_content(R"({"icons": [{"url": "https://cdn.test/new.png"}]})", "text/plain");
        });
        server.start();
        // The container's overrides hold the address of global, which is declared after the
        // container, so the two are joined here, once both exist.
        global.setContainer(container);
        container.notifier(providers::screenActionsProvider)->setState({.iconSets = &iconSets});
    }
    void TearDown() override
    {
        // Must come first: a handler still waiting at the gate would keep its download unfinished,
        // and the wait below for the busy flag would not end.
        openGate();
        page.unmount();
        // The busy flag stays up for a second of the virtual clock after the last download.
        processUntil([&] {
            // The virtual clock moves only when advanced. At 100 ms a pass, about ten passes cover
            // the second for which the flag outlives the download.
            timers.advance(100ms);
            test_support::drainIdle();
            return !container.read(providers::loadingProvider(models::LoadingTag::IconSets));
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
            // The lock is released before notify_all(), so a woken handler can take the mutex at
            // once.
            const std::lock_guard lock(m_gateLock);
            m_gateOpen = true;
        }
        m_gateOpened.notify_all();
    }

    // Without an argument it mounts the icon sets page; the preview test passes its own component.
    void show(toolkit::ComponentPtr shown = nullptr)
    {
        page.mount(shown ? shown : std::make_shared<IconSetsView>(container));
    }
    void settleUntil(const std::function<bool()>& condition)
    {
        // A frame is drawn before each check, so a condition may ask about the page as well as
        // about the store.
        processUntil([&] {
            page.pump();
            return condition();
        });
    }
    std::optional<QRectF> boundsOfText(const QString& text)
    {
        const std::optional<test_support::ShownText> found = page.find(text);
        return found ? std::optional(found->bounds) : std::nullopt;
    }
    // The default argument is evaluated at the call, so a direct call reports the test's own line,
    // while a call made through a helper reports the line in that helper.
    void rest(std::source_location where = std::source_location::current())
    {
        test_support::restPastUpdates(
            page, container, [this] { return busy(); }, where);
    }
    bool shows(const QString& text) { return page.shows(text); }
    void tapText(const QString& text)
    {
        page.tapText(text, test_support::AfterTap::Frame);
        rest();
    }
    void openMenuOf(const QString& title)
    {
        // An ASSERT in a void helper returns from the helper alone. The calling test records the
        // failure and carries on with its next statement.
        const std::optional<QRectF> bounds = boundsOfText(title);
        ASSERT_TRUE(bounds.has_value()) << title.toStdString();
        view.pointerDown(bounds->center(), toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
        view.pointerUp(bounds->center(), toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
        rest();
    }
    void chooseFromMenuOf(const QString& title, const QString& item)
    {
        openMenuOf(title);
        tapText(item);
    }
    void tapTooltip(const QString& tooltip)
    {
        // An icon button has no text to find, so the render tree is searched for a box whose
        // semantics carry the tooltip. The box's rectangle is mapped to the root's coordinates for
        // the tap. If several boxes match, the one visited last wins.
        std::optional<QRectF> bounds;
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            const toolkit::SemanticsData* data = at.semantics();
            if (auto* box = dynamic_cast<toolkit::RenderBox*>(&at);
                box && data && data->tooltip == tooltip)
                bounds = box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
            at.visitChildren(visit);
        };
        visit(view.root().renderView());
        ASSERT_TRUE(bounds.has_value()) << tooltip.toStdString();
        view.tap(bounds->center());
        rest();
    }
    [[nodiscard]] bool busy()
    {
        return container.read(providers::loadingProvider(models::LoadingTag::IconSets));
    }
    // Starts from a page at rest: the previous import's busy flag and sheet are gone.
    void importUrl(const QString& name, const QString& url)
    {
        settleUntil([&] { return !busy(); });
        rest();
        tapTooltip(QStringLiteral("Add"));
        tapText("Import from URL");
        fillNamedUrl(name, url);
    }
    // Fills the named-URL form's name and link and submits it from the link.
    void fillNamedUrl(const QString& name, const QString& url)
    {
        // The link is typed last so that it holds the focus when Return is pressed.
        typeInto(0, name);
        typeInto(1, url);
        view.pressKey(Qt::Key_Return);
        rest();
    }
    void typeInto(std::size_t index, const QString& text)
    {
        // Editables are collected in tree order, so the index is a field's position among all the
        // text fields in the view: in the named-URL form 0 is the name and 1 the link.
        std::vector<toolkit::RenderEditable*> fields;
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            if (auto* editable = dynamic_cast<toolkit::RenderEditable*>(&at))
                fields.push_back(editable);
            at.visitChildren(visit);
        };
        visit(view.root().renderView());
        ASSERT_GT(fields.size(), index);
        toolkit::RenderEditable* field = fields[index];
        view.tap(field->transformTo(nullptr).mapRect(QRectF(QPointF(), field->size())).center());
        rest();
        // Options opens with the set's present values in place, so the old text is selected and
        // deleted first. An empty argument therefore clears the field.
        view.pressKey(Qt::Key_A, Qt::ControlModifier);
        view.pressKey(Qt::Key_Delete);
        if (!text.isEmpty())
            view.inputMethod({}, text);
        rest();
    }
    [[nodiscard]] std::vector<models::IconSet> stored()
    {
        return feeds.iconSets().currentOrEmpty();
    }
    void store(models::IconSet set) { feeds.iconSets().put(set); }

    reactive::Container container{
        [this] {
            std::vector<reactive::Override> all = feeds.overrides();
            all.push_back(dialogsOverride());
            all.push_back(providers::globalStateProvider.overrideWithValue(&global));
            return all;
        }(),
        timers};
    providers::GlobalState global{dialogs};
    // Generated ids start at 500, clear of the ids 1 and 7 that the tests give to sets they store
    // themselves.
    std::int64_t nextId = 500;
    providers::IconSetsAction iconSets{
        {feeds.iconSets(), request, *words, [this] { return nextId++; }}};
    toolkit::HeadlessView view{{600, 900}};
    test_support::PageTester page{view,
                                  {.around = test_support::inEnglish(words), .clock = &timers}};

private:
    // Guards m_gateOpen, which the test thread writes and a server thread reads.
    std::mutex m_gateLock;
    std::condition_variable m_gateOpened;
    bool m_gateOpen = true;
};

TEST_F(IconSetsViewTest, ImportsNameNewSetsAndAStoredUrlSyncsThatSet)
{
    show();
    EXPECT_TRUE(shows("No Icon sets yet"));
    importUrl("", QString::fromStdString(server.url("/a/icons.json")));
    settleUntil([&] { return stored().size() == 1; });
    EXPECT_EQ(stored()[0].name, "icons") << "after the URL's last segment";
    EXPECT_EQ(stored()[0].icons.size(), 2u);

    importUrl("", QString::fromStdString(server.url("/b.json")));
    settleUntil([&] { return stored().size() == 2; });
    EXPECT_EQ(stored()[1].name, "Other") << "the document's own name";
    // The id is kept to show that the next two imports change this set in place and do not replace
    // it with a new one.
    const std::int64_t first = stored()[0].id;

    importUrl("", QString::fromStdString(server.url("/a/icons.json")));
    settleUntil([&] { return !busy(); });
    ASSERT_EQ(stored().size(), 2u) << "no second set of one URL";
    EXPECT_EQ(stored()[0].id, first);
    EXPECT_EQ(stored()[0].name, "icons");

    // A known URL with a name typed in also updates the existing set, and this time the typed name
    // replaces the old one.
    importUrl("Flags", QString::fromStdString(server.url("/a/icons.json")));
    settleUntil([&] { return stored()[0].name == "Flags"; });
    EXPECT_EQ(stored()[0].id, first);
    EXPECT_EQ(stored().size(), 2u);

    // Neither entry is an acceptable icon address, one being ftp and the other a bare "x", so the
    // import ends in an alert and the count stays at two.
    importUrl("", QString::fromStdString(server.url("/bad.json")));
    settleUntil([&] { return !presenter->alerts.empty(); });
    EXPECT_EQ(presenter->alerts.back().message, "Not a valid icon set");
    EXPECT_EQ(stored().size(), 2u);

    // 1500 ms is longer than the second the busy flag stays up, so nothing of the import should
    // still be running when the idle checks follow.
    page.pump(1500ms);
    EXPECT_TRUE(shows("Flags"));
    EXPECT_TRUE(shows("Remote"));
    EXPECT_FALSE(view.scheduler().hasScheduledFrame());
    EXPECT_EQ(view.timers().pendingCount(), 0u);
}

TEST_F(IconSetsViewTest, OptionsRenameAtOnceAndANewUrlDownloadsWhileARenameSurvivesASync)
{
    // The set starts with old.png and the slow document holds new.png, so the icon's URL tells
    // whether the download has been stored.
    store({1, "Slow", server.url("/slow.json"), {{"old", "https://cdn.test/old.png"}}, {}, 0});
    show();

    // The gate closes before Sync, so the rename below is certain to happen while the download is
    // under way.
    holdGate();
    chooseFromMenuOf("Slow", "Sync");
    settleUntil([&] { return busy(); });
    chooseFromMenuOf("Slow", "Options");
    fillNamedUrl("Renamed", QString::fromStdString(server.url("/slow.json")));
    EXPECT_EQ(stored()[0].name, "Renamed") << "a new name alone is stored at once";
    EXPECT_EQ(stored()[0].icons.size(), 1u);
    openGate();
    settleUntil([&] { return stored()[0].icons.front().url == "https://cdn.test/new.png"; });
    EXPECT_EQ(stored()[0].name, "Renamed") << "the rename made during the download stands";

    chooseFromMenuOf("Renamed", "Options");
    // The new document calls itself "Other", yet the stored name stays: with the name field left
    // empty, a changed link replaces the icons and not the name.
    fillNamedUrl("", QString::fromStdString(server.url("/b.json")));
    settleUntil([&] { return stored()[0].url == server.url("/b.json"); });
    EXPECT_EQ(stored()[0].icons.front().url, "https://cdn.test/us.png");
    EXPECT_EQ(stored()[0].name, "Renamed");
}

TEST_F(IconSetsViewTest, ThePreviewFollowsTheStoredSetAndSearchesByLabel)
{
    // The labels are stored with underscores and shown with spaces, so "hong_kong" is looked for
    // as "hong kong".
    store(
        {7,
         "Flags",
         "",
         {{"hong_kong", "https://cdn.test/hong_kong.png"}, {"japan", "https://cdn.test/japan.png"}},
         {},
         0});
    show(std::make_shared<IconSetPreviewView>(container, 7));
    EXPECT_TRUE(shows("Flags"));
    EXPECT_TRUE(shows("hong kong"));
    EXPECT_TRUE(shows("japan"));
    page.pump(1500ms);
    EXPECT_FALSE(view.scheduler().hasScheduledFrame()) << "the grid at rest";
    EXPECT_EQ(view.timers().pendingCount(), 0u);

    models::IconSet renamed = stored()[0];
    renamed.name = "World";
    renamed.icons.push_back({"usa", "https://cdn.test/usa.png"});
    // The change goes through the action while the preview stays mounted, so the new title and
    // icon can only appear if the page follows the store.
    iconSets.putIconSet(renamed);
    rest();
    EXPECT_TRUE(shows("World"));
    EXPECT_TRUE(shows("usa"));

    tapTooltip(QStringLiteral("Search"));
    // Upper case on purpose: "JAP" has to match the label "japan".
    view.inputMethod({}, QStringLiteral("JAP"));
    rest();
    EXPECT_TRUE(shows("japan"));
    EXPECT_FALSE(shows("usa"));
    EXPECT_FALSE(shows("hong kong"));
    view.pressKey(Qt::Key_Escape);
    page.pump(1500ms);
    EXPECT_FALSE(view.scheduler().hasScheduledFrame()) << "the search closed, its caret stops";
    EXPECT_EQ(view.timers().pendingCount(), 0u);

    // With its set gone the preview stays up and falls back to the general title and the empty
    // message.
    iconSets.removeIconSet(7);
    rest();
    EXPECT_TRUE(shows("Icon sets"));
    EXPECT_TRUE(shows("No Icon yet"));
    EXPECT_FALSE(shows("japan"));
}

} // namespace
} // namespace views::config
