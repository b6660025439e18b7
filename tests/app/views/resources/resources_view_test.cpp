#include "app/views/resources/resources_view.h"

#include "app/common/common_print.h"
#include "app/core/core_event_listener.h"
#include "app/providers/actions/geo_resource_action.h"
#include "app/providers/actions/icon_sets_action.h"
#include "app/providers/actions/resources_action.h"
#include "app/providers/actions/scripts_action.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/derived_config.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/screen_actions.h"
#include "app/providers/settings_holders.h"
#include "app/providers/updating_keys.h"
#include "app/settings/app_path.h"
#include "app/ui/localizations_scope.h"
#include "app/views/resources/resource_entries.h"
#include "tests/app/providers/stored_items_fixture.h"
#include "tests/support/app/in_english.h"
#include "tests/support/app/rest_past_updates.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/core/standin_core_fixture.h"
#include "tests/support/drain_idle.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/recording_ports.h"
#include "tests/support/test_files.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/kit/view_scope.h"
#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/rendering/semantics_data.h"
#include "toolkit/widgets/layout_components.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <source_location>

#include <condition_variable>
#include <mutex>

namespace views::resources {
namespace {

using namespace std::chrono_literals;
using models::GeoResource;
using test_support::processUntil;

// Hands the core's geo events to the action, as the core container does.
class GeoEventsToAction final : public core::CoreEventListener {
public:
    // Keeps a plain reference, so the action has to live as long as the listener stays registered.
    explicit GeoEventsToAction(providers::GeoResourceAction& action) : m_action(action) {}
    void onGeoUpdate(const models::GeoUpdate& update) override { m_action.handleGeoUpdate(update); }

private:
    providers::GeoResourceAction& m_action;
};

// Passes every call to the stand-in core and counts the geo updates asked for, by type.
class CountingCore final : public core::CoreHandlerInterface {
public:
    explicit CountingCore(core::CoreHandlerInterface& inner) : m_inner(inner) {}

    // The call is noted when it is asked for, not when it completes, so a test can check right
    // after a tap that nothing was sent. A request without a type is counted under an empty name.
    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        if (method == core::CoreMethod::GeoUpdate)
            geoUpdates.push_back(arguments.value("type", std::string()));
        // Moves the arguments away, so the type has to be read before this.
        return m_inner.invoke(method, std::move(arguments), timeout);
    }
    QCoro::Task<core::CoreLifecycleResult> start() override { return m_inner.start(); }
    QCoro::Task<core::CoreLifecycleResult> restart() override { return m_inner.restart(); }

    std::vector<std::string> geoUpdates;

private:
    core::CoreHandlerInterface& m_inner;
};

// The resources page over the real state layer: the stored lists in SQLite, the resource actions
// wired as the program wires them, and the stand-in core downloading the geo data from a local
// server that a test can hold back.
class ResourcesViewTest : public ::testing::Test,
                          protected providers_test::ActionTestServices,
                          protected providers_test::StoredItemsFixture {
protected:
    ResourcesViewTest()
    {
        serve("/icons.json", R"({"icons": [{"url": "https://cdn.test/a.png"}]})");
        serve("/tidy.js", "function main(c) { return c; }");
        // The count goes up before the wait, so a held request is already counted. The body is
        // 1536 bytes, which the row shows as "1.5KB" (1536 / 1024).
        server.server.Get("/mmdb", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(m_gateLock);
            ++mmdbDownloads;
            m_gateOpened.wait(lock, [this] { return m_gateOpen; });
            response.set_content(std::string(1536, 'm'), "application/octet-stream");
        });
        server.start();
        // Points the core's MMDB address at the route above, so syncing that row downloads from
        // the local server.
        standin.setup(
            QByteArray::fromStdString("geox-url:\n  mmdb: " + server.url("/mmdb") + "\n"));
        standin.events.addListener(events);
        container.notifier(providers::coreStatusProvider)->setState(models::CoreStatus::Connected);
        // The page reaches its actions through this provider, so they must be published before
        // show mounts it.
        container.notifier(providers::screenActionsProvider)
            ->setState({.resources = &resources, .geo = &geo});
    }
    // The listener refers to the geo action. This body runs before any member is destroyed, so no
    // event can reach an action that is gone.
    ~ResourcesViewTest() override { standin.events.removeListener(*events); }
    // The order matters. A held download would never end, so the gate opens first; then the page
    // goes, and the wait lasts until no resource is marked as updating, because running updates
    // still use the fixture's members. It also runs when an assertion has ended the test early.
    void TearDown() override
    {
        openGate();
        page.unmount();
        processUntil([&] {
            test_support::drainIdle();
            return container.read(providers::updatingKeysProvider).empty();
        });
    }

    // Only downloads that reach the gate from now on wait; one that has already passed it is not
    // stopped.
    void holdGate()
    {
        const std::lock_guard lock(m_gateLock);
        m_gateOpen = false;
    }
    void openGate()
    {
        {
            const std::lock_guard lock(m_gateLock);
            m_gateOpen = true;
        }
        // Wakes every held request; later ones find the flag set and pass without waiting.
        m_gateOpened.notify_all();
    }

    // Items may be put in the stores before or after this call, as the page follows them. The
    // "Geo" heading is the sign that the first load has finished.
    void show()
    {
        page.mount(std::make_shared<ResourcesView>(container));
        // The first load reads the files on a worker.
        processUntil([&] {
            page.pump();
            return shows("Geo");
        });
        rest();
    }
    QStringList texts()
    {
        QStringList shown;
        for (const test_support::ShownText& text : test_support::shownTexts(view))
            shown << text.text;
        return shown;
    }
    // The default argument is evaluated where rest is called, so the place passed on is that of
    // the caller and not this helper.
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
    // The texts on the row whose title is the given one, from its title to its end.
    QStringList rowTexts(const QString& title)
    {
        const std::optional<QRectF> titleBounds = boundsOfText(title);
        QStringList row;
        if (!titleBounds)
            return row;
        // Texts count as one row when their vertical centres are less than 28 apart: with the
        // title centred at y = 100, a text centred at 127 belongs and one at 128 does not. The
        // title itself is left out, and a title that is not on show gives an empty list.
        for (const test_support::ShownText& shown : test_support::shownTexts(view))
            if (std::abs(shown.bounds.center().y() - titleBounds->center().y()) < 28 &&
                shown.text != title)
                row << shown.text;
        return row;
    }
    // Asks the tester for a single frame after the tap and then settles through rest, which also
    // waits for the container's updates.
    void tapText(const QString& text)
    {
        page.tapText(text, test_support::AfterTap::Frame);
        rest();
    }
    // Right-clicks the centre of the title. When the title is missing, the assertion leaves only
    // this helper and the test goes on.
    void openMenuOf(const QString& title)
    {
        const std::optional<QRectF> bounds = boundsOfText(title);
        ASSERT_TRUE(bounds.has_value()) << title.toStdString();
        view.pointerDown(bounds->center(), toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
        view.pointerUp(bounds->center(), toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
        rest();
    }
    // Taps the control announcing this tooltip.
    void tapTooltip(const QString& message)
    {
        std::optional<QRectF> bounds;
        // The visitor calls itself through its own name, which is why it is a std::function and
        // not a plain lambda. A later match overwrites an earlier one, so the last control in
        // visiting order is tapped.
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            const toolkit::SemanticsData* data = at.semantics();
            // A box knows only its own size, so its rectangle from (0, 0) is mapped to the root's
            // coordinates, where taps land.
            if (auto* box = dynamic_cast<toolkit::RenderBox*>(&at);
                box && data && data->tooltip == message)
                bounds = box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
            at.visitChildren(visit);
        };
        visit(view.root().renderView());
        ASSERT_TRUE(bounds.has_value()) << message.toStdString();
        view.tap(bounds->center());
        rest();
    }
    void closeMenu()
    {
        view.pressKey(Qt::Key_Escape);
        rest();
    }
    // Types over the dialog's field and submits it with Enter.
    void submitInField(const QString& text)
    {
        toolkit::RenderEditable* field = nullptr;
        // Walks the whole render tree and keeps the last editable found, so the dialog's field
        // should be the last one on show.
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            if (auto* editable = dynamic_cast<toolkit::RenderEditable*>(&at))
                field = editable;
            at.visitChildren(visit);
        };
        visit(view.root().renderView());
        ASSERT_NE(field, nullptr);
        view.tap(field->transformTo(nullptr).mapRect(QRectF(QPointF(), field->size())).center());
        rest();
        // The field may already hold the stored value. Selecting all and deleting makes the text
        // replace it; without this, "12" would be added to "24".
        view.pressKey(Qt::Key_A, Qt::ControlModifier);
        view.pressKey(Qt::Key_Delete);
        view.inputMethod({}, text);
        rest();
        view.pressKey(Qt::Key_Return);
        rest();
    }
    // Reads the settings anew on each call, so it shows what a dialog has just stored.
    models::PatchQueltConfig overlay()
    {
        return container.read(providers::patchQueltConfigProvider);
    }
    // The change is made on a copy that is handed back whole, so the holder gets a new value and
    // never sees a half-made one.
    void setOverlay(const std::function<void(models::PatchQueltConfig&)>& change)
    {
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([&change](const models::PatchQueltConfig& current) {
                models::PatchQueltConfig next = current;
                change(next);
                return next;
            });
    }
    // Counts requests since the fixture was built, whether or not they have finished.
    [[nodiscard]] int geoUpdatesOf(const std::string& type) const
    {
        int count = 0;
        for (const std::string& sent : counted.geoUpdates)
            count += sent == type ? 1 : 0;
        return count;
    }
    QString geoFile(const char* name) { return QDir(paths.dataDirPath()).filePath(name); }

    // Member order carries the lifetimes. The counter wraps this core's handler and the paths lie
    // in its home folder, the container's overrides point at both, and the actions refer to the
    // container; each must be built after what it uses and destroyed before it.
    core_test::StandinCore standin;
    CountingCore counted{standin.handler};
    settings::AppPath paths{[this] {
        settings::PlatformFolders folders;
        folders.applicationSupport = [path = standin.home.path()] { return std::optional(path); };
        folders.applicationCache = [path = standin.home.path()] {
            return std::optional(path + "/cache");
        };
        return folders;
    }()};
    // The stores' own overrides come first; then the core is replaced by the counter and the
    // current profile is fixed to none, so no profile plays a part in these tests.
    reactive::Container container{
        [this] {
            std::vector<reactive::Override> all = feeds.overrides();
            all.push_back(providers::coreHandlerProvider.overrideWithValue(&counted));
            all.push_back(providers::appPathProvider.overrideWithValue(&paths));
            all.push_back(dialogsOverride());
            all.push_back(providers::currentProfileProvider.overrideWithValue(
                std::optional<models::Profile>()));
            return all;
        }(),
        timers};
    providers_test::RecordingApplier applier;
    providers::GeoResourceAction geo{container, paths.dataDirPath()};
    // Starts well above the ids the tests write by hand, which run from 1 to 8, so a generated id
    // cannot clash with them.
    std::int64_t nextId = 500;
    providers::IconSetsAction iconSets{
        {feeds.iconSets(), request, dialogs.words(), [this] { return nextId++; }}};
    providers::ScriptsAction scripts{container,
                                     {feeds.scripts(), applier, request, paths.dataDirPath()}};
    std::vector<models::QueltProvider> refreshed;
    providers::ResourcesAction resources{
        container,
        {geo, iconSets, scripts,
         [this](models::QueltProvider provider) -> QCoro::Task<void> {
             // Stands in for a real refresh: the provider is noted and the task ends at once, with
             // no download.
             refreshed.push_back(std::move(provider));
             co_return;
         },
         feeds.iconSets(), feeds.scripts(), feeds.queltProviders(), paths.ruleProvidersPath()}};
    // Comes after the geo action because it is built from a reference to it.
    std::shared_ptr<GeoEventsToAction> events = std::make_shared<GeoEventsToAction>(geo);
    toolkit::HeadlessView view{{600, 900}};
    test_support::PageTester page{view,
                                  {.around = test_support::inEnglish(words), .clock = &timers}};
    int mmdbDownloads = 0;

private:
    std::mutex m_gateLock;
    std::condition_variable m_gateOpened;
    bool m_gateOpen = true;
};

TEST_F(ResourcesViewTest, ListsOnlyWhatDownloadsInItsSections)
{
    show();
    EXPECT_TRUE(shows("Auto update"));
    for (const QString name : {"MMDB", "ASN", "GEOIP", "GEOSITE"})
        EXPECT_TRUE(shows(name)) << name.toStdString();
    // With empty stores a section is left out altogether, heading included, while the four geo
    // rows are always there.
    for (const QString section : {"Icon sets", "Rule providers", "Script"})
        EXPECT_FALSE(shows(section)) << "nothing to list: " << section.toStdString();

    // Each store gets one item that downloads and one that does not, so the checks below show both
    // the listing and the filtering.
    feeds.iconSets().put(
        {1, "Remote set", server.url("/icons.json"), {{"a", "https://cdn.test/a.png"}}, {}, 0});
    feeds.iconSets().put({2, "Local set", "", {}, {}, 1});
    feeds.queltProviders().put({3, "Remote rules", "https://rules.test/a", {}, {}, 0});
    feeds.queltProviders().put({4, "Own rules", "", {}, {}, 1});
    // For scripts an empty address differs from none: "" still marks a script that downloads and
    // is listed, while nullopt marks a hand-written one. For icon sets and rule providers the
    // empty string already means a local item.
    feeds.scripts().put({5, "Empty address", models::DateTime::now(), "", 0});
    feeds.scripts().put({6, "Hand-written", models::DateTime::now(), std::nullopt, 1});
    processUntil([&] {
        page.pump();
        return shows("Empty address");
    });
    for (const QString shown :
         {"Icon sets", "Remote set", "Rule providers", "Remote rules", "Script", "Empty address"})
        EXPECT_TRUE(shows(shown)) << shown.toStdString();
    for (const QString left : {"Local set", "Own rules", "Hand-written"})
        EXPECT_FALSE(shows(left)) << left.toStdString();
    EXPECT_TRUE(rowTexts("Remote set").contains("1")) << "the count of its icons";

    page.pump(1000ms);
    // A page at rest must not keep asking for frames, or it would draw without end.
    EXPECT_FALSE(view.scheduler().hasScheduledFrame());
    EXPECT_LE(view.timers().pendingCount(), 1u) << "only the script's age ticks each minute";
}

TEST_F(ResourcesViewTest, TheIntervalShowsWhileAutoUpdateIsOnAndTakesOnlyPositiveHours)
{
    // The interval is stored while auto update is off, so the row stays hidden until the switch is
    // tapped.
    setOverlay([](models::PatchQueltConfig& overlay) { overlay.geoUpdateInterval = 24; });
    show();
    EXPECT_FALSE(shows("Auto-update interval"));
    tapText("Auto update");
    ASSERT_TRUE(overlay().geoAutoUpdate);
    EXPECT_TRUE(shows("24 hours"));

    tapText("Auto-update interval");
    // 0 is the nearest value outside the allowed range. The refusal keeps the dialog open with its
    // message, so it has to be cancelled before the row can be tapped again.
    submitInField("0");
    EXPECT_TRUE(shows("The auto-update interval must be greater than 0"));
    EXPECT_EQ(overlay().geoUpdateInterval, 24) << "a refused entry is not submitted";
    tapText("Cancel");
    rest();
    EXPECT_EQ(overlay().geoUpdateInterval, 24);
    tapText("Auto-update interval");
    submitInField("12");
    EXPECT_EQ(overlay().geoUpdateInterval, 12);
    EXPECT_TRUE(shows("12 hours"));

    tapText("Auto update");
    EXPECT_FALSE(overlay().geoAutoUpdate);
    EXPECT_FALSE(shows("Auto-update interval"));
    EXPECT_EQ(overlay().geoUpdateInterval, 12) << "hiding the row keeps the interval";
}

TEST_F(ResourcesViewTest, AGeoRowFollowsItsUpdateAndReadsItsFileAgainWhenItEnds)
{
    // Three bytes, which the row shows as "3B".
    test_support::writeFile(geoFile("GEOIP.metadb"), "old");
    QFile old(geoFile("GEOIP.metadb"));
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        old.setFileTime(QDateTime::fromSecsSinceEpoch(3600), QFileDevice::FileModificationTime));
    old.close();
    show();
    const QStringList dated1970 = rowTexts("MMDB");
    EXPECT_TRUE(dated1970.contains("Unknown") && dated1970.contains("3B"))
        << dated1970.join(", ").toStdString();
    // The exact list matters here: the single "Unknown" leaves no room for a size.
    EXPECT_EQ(rowTexts("ASN"), QStringList{"Unknown"}) << "a missing file has no chip";

    // Held before the sync starts; otherwise the download could finish before the updating state
    // is seen.
    holdGate();
    openMenuOf("MMDB");
    tapText("Sync");
    processUntil([&] {
        page.pump();
        // The row's busy state hangs on this key, so the test waits for it instead of guessing how
        // many frames it takes.
        return container.read(providers::isUpdatingProvider("geo_resource_MMDB"));
    });
    EXPECT_FALSE(rowTexts("MMDB").contains("3B")) << "the indicator stands for the chip";
    openMenuOf("MMDB");
    EXPECT_FALSE(shows("Sync")) << "no second sync while it updates";
    EXPECT_TRUE(shows("Copy link"));
    closeMenu();

    // The page's "Update" is busy while any of its resources updates.
    tapTooltip(QStringLiteral("Update"));
    // Nothing else in this test asks for GEOSITE, so a single request for it would show that the
    // page-wide update had started.
    EXPECT_EQ(geoUpdatesOf("GEOSITE"), 0);

    openGate();
    processUntil([&] {
        page.pump();
        // The new size can show only after the download has ended and the row has read its file
        // again, so it marks the end of the whole round.
        return rowTexts("MMDB").contains("1.5KB");
    });
    EXPECT_FALSE(rowTexts("MMDB").contains("Unknown")) << "the new file has its time";
}

TEST_F(ResourcesViewTest, TheGeoUrlDialogStoresOnlyAChangedUrlAndOffersTheDefault)
{
    const std::string mmdbDefault = *models::defaultGeoXUrl().find(GeoResource::Mmdb);
    // MMDB starts with an address that differs from the default, so a reset is visible; ASN starts
    // with an empty one for the inert row at the end.
    setOverlay([](models::PatchQueltConfig& overlay) {
        overlay.geoXUrl.set(GeoResource::Mmdb, "https://mirror.test/mmdb");
        overlay.geoXUrl.set(GeoResource::Asn, "");
    });
    show();
    tapText("MMDB");
    // A refused entry leaves the dialog open, so the next submission types into the same field.
    submitInField("not a url");
    EXPECT_TRUE(shows("must be a URL"));
    // Submits the address already stored, which must come through unchanged.
    submitInField("https://mirror.test/mmdb");
    EXPECT_EQ(*overlay().geoXUrl.find(GeoResource::Mmdb), "https://mirror.test/mmdb");

    tapText("MMDB");
    tapText("Reset");
    EXPECT_EQ(*overlay().geoXUrl.find(GeoResource::Mmdb), mmdbDefault);
    EXPECT_EQ(geoUpdatesOf("MMDB"), 0) << "a new address downloads nothing by itself";

    // Without an address the row is inert and its menu only syncs.
    tapText("ASN");
    // Every text dialog here has a "Cancel" button, so its absence shows that the tap opened none.
    EXPECT_FALSE(shows("Cancel"));
    openMenuOf("ASN");
    EXPECT_TRUE(shows("Sync"));
    EXPECT_FALSE(shows("Edit"));
    EXPECT_FALSE(shows("Copy link"));
}

TEST_F(ResourcesViewTest, UpdateNamesWhatFailed)
{
    feeds.scripts().put({7, "Tidy", models::DateTime::now(), server.url("/tidy.js"), 0});
    // The server has no route for this file, so the download fails, while the script before it
    // succeeds.
    feeds.scripts().put({8, "Gone", models::DateTime::now(), server.url("/gone.js"), 1});
    show();
    processUntil([&] {
        page.pump();
        return shows("Gone");
    });
    tapTooltip(QStringLiteral("Update"));
    processUntil([&] {
        page.pump();
        return !presenter->banners.empty();
    });
    // One failure gives one banner with the script's name in front; the script that worked is not
    // mentioned.
    ASSERT_EQ(presenter->banners.size(), 1u);
    EXPECT_TRUE(presenter->banners.front().message.starts_with("Gone: "))
        << presenter->banners.front().message;
    // The file is named after the script's id, so id 7 becomes "7.js". Its presence shows that the
    // failure of the other script did not stop this one.
    EXPECT_TRUE(QFile::exists(QDir(paths.scriptsDir()).filePath("7.js")));
}

TEST(ResourceFileInfos, WithoutTheDataFolderNothingIsReadAndTheReasonIsLogged)
{
    common::CommonPrint logger;
    std::vector<std::string> logs;
    logger.setSink([&logs](const models::Log& log) { logs.push_back(log.payload); });
    // No folder callbacks are set, so the application support folder cannot be found.
    settings::AppPath paths{settings::PlatformFolders{}};
    ResourceEntries entries;
    // Gives the reader something to look up, so the empty result below comes from the missing
    // folder and not from an empty list.
    entries.scripts.push_back(models::Script::create(7, "mine", ""));

    // The missing folder ends in an empty result and one log entry, not in an error the caller
    // would have to handle.
    EXPECT_TRUE(test_support::resultOf(readResourceFileInfos(entries, paths, &logger)).empty());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs.front().find("Unable to get application support directory"), std::string::npos)
        << logs.front();
}

} // namespace
} // namespace views::resources
