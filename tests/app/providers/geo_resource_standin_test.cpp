#include "app/providers/actions/geo_resource_action.h"

#include "app/core/core_event_listener.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/updating_keys.h"
#include "tests/support/core/standin_core_fixture.h"
#include "tests/support/http/local_http_server.h"
#include "tests/support/providers/action_test_services.h"

#include "reactive/reactive.h"

#include <QDir>

#include <algorithm>
#include <mutex>
#include <set>

namespace providers {
namespace {

using models::GeoResource;

// Hands the core's geo events to the action, as the core container does.
class GeoEvents final : public core::CoreEventListener {
public:
    explicit GeoEvents(GeoResourceAction& action) : m_action(action) {}
    void onGeoUpdate(const models::GeoUpdate& update) override { m_action.handleGeoUpdate(update); }

private:
    // Not owned: the fixture declares the action before the listener and unregisters the listener
    // before either is destroyed.
    GeoResourceAction& m_action;
};

// Geo refreshes against the stand-in core, which downloads the files from a local server and
// reports through its "geoUpdate" events.
class GeoResourceStandinTest : public ::testing::Test,
                               protected providers_test::ActionTestServices {
protected:
    GeoResourceStandinTest()
    {
        server.server.Get("/mmdb", [this](const httplib::Request&, httplib::Response& response) {
            // httplib runs handlers on its worker threads while the test changes the bytes on its
            // own, so both sides take the lock.
            const std::lock_guard lock(servedLock);
            response.set_content(mmdbBytes, "application/octet-stream");
        });
        server.start();
        // Sets up three situations: mmdb has a working URL, asn points at a path with no route and
        // so gets a 404, and geosite is given no URL.
        standin.setup(QByteArray::fromStdString("geox-url:\n  mmdb: " + server.url("/mmdb") +
                                                "\n  asn: " + server.url("/missing") + "\n"));
        container.notifier(coreStatusProvider)->setState(models::CoreStatus::Connected);
        standin.events.addListener(events);
        // Every time a geo key is taken or given back, in order.
        marks = container.listen(updatingKeysProvider, [this](const auto*, const auto& keys) {
            // The listener receives the whole key set and not the change, so each resource is
            // compared with what was held last time.
            for (const GeoResource resource :
                 {GeoResource::Mmdb, GeoResource::Asn, GeoResource::Geoip, GeoResource::Geosite}) {
                const std::string key = GeoResourceAction::updatingKey(resource);
                // With nothing held before and the Mmdb key in the new set, "+" and that key are
                // recorded; when it disappears again, "-" and the key follow. Changes to other
                // keys leave no entry.
                if (keys.contains(key) != held.contains(key)) {
                    history.push_back((keys.contains(key) ? "+" : "-") + key);
                    keys.contains(key) ? void(held.insert(key)) : void(held.erase(key));
                }
            }
        });
    }
    // The core outlives the action because it is declared first, so the listener is taken off
    // before the action it calls is destroyed.
    ~GeoResourceStandinTest() override { standin.events.removeListener(*events); }

    // Refreshes resource and waits for the core's final event to be handled.
    void refresh(GeoResource resource, AnnounceSuccess announce)
    {
        // The search starts at this index because a resource may be refreshed repeatedly. In the
        // second Mmdb case the history already holds a "+" and a "-" entry, so looking from 0
        // would find the old release and return too early.
        const std::size_t before = history.size();
        // Completes with the core's answer to the request; the outcome arrives later as an event.
        outcome(action.updateGeoData(resource, announce))->get();
        const std::string released = "-" + GeoResourceAction::updatingKey(resource);
        test_support::processUntil([&] {
            return std::find(history.begin() + before, history.end(), released) != history.end();
        });
    }

    // Declared first because the container and the action are initialized from its handler and
    // home directory.
    core_test::StandinCore standin;
    network_test::LocalHttpServer server;
    std::mutex servedLock;
    std::string mmdbBytes;
    reactive::Container container{
        {coreHandlerProvider.overrideWithValue(&standin.handler), dialogsOverride()}, timers};
    GeoResourceAction action{container, standin.home.path()};
    std::shared_ptr<GeoEvents> events = std::make_shared<GeoEvents>(action);
    std::set<std::string> held;
    std::vector<std::string> history;
    reactive::Subscription marks;
};

TEST_F(GeoResourceStandinTest, EachRefreshHoldsItsKeyUntilTheFinalEventAndShowsItsOutcome)
{
    struct Case {
        const char* name;
        GeoResource resource;
        AnnounceSuccess announce;
        // What the server has for "mmdb" by then.
        const char* served;
        // The start of each banner shown.
        std::vector<std::string> banners;
    };
    // The order matters: "the same bytes again" is up to date only because the case before it
    // stored "first", and "other bytes" counts as an update only against that file.
    const Case cases[] = {
        {"a new file", GeoResource::Mmdb, AnnounceSuccess::Yes, "first", {"MMDB updated"}},
        {"the same bytes again",
         GeoResource::Mmdb,
         AnnounceSuccess::Yes,
         "first",
         {"MMDB is already up to date"}},
        {"other bytes",
         GeoResource::Mmdb,
         AnnounceSuccess::Yes,
         "second version",
         {"MMDB updated"}},
        {"quiet and without a URL", GeoResource::Geosite, AnnounceSuccess::No, "", {}},
        {"quiet but failing",
         GeoResource::Asn,
         AnnounceSuccess::No,
         "",
         {"ASN could not be updated"}},
    };
    std::vector<std::string> expectedHistory;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The block frees the lock before the refresh starts. Held any longer, it would stall
            // the download that refresh() waits for.
            const std::lock_guard lock(servedLock);
            mmdbBytes = c.served;
        }
        // Leaves only the banners of the current case to be counted.
        presenter->banners.clear();
        refresh(c.resource, c.announce);
        // Stops the test on a mismatch, which keeps the index in the loop below within the list.
        ASSERT_EQ(presenter->banners.size(), c.banners.size());
        for (std::size_t i = 0; i < c.banners.size(); ++i)
            EXPECT_TRUE(presenter->banners[i].message.starts_with(c.banners[i]))
                << presenter->banners[i].message;
        const std::string key = GeoResourceAction::updatingKey(c.resource);
        expectedHistory.insert(expectedHistory.end(), {"+" + key, "-" + key});
    }
    // Released keys are forgotten too: every refresh above marked its resource afresh.
    EXPECT_EQ(history, expectedHistory);
    // The last case is the failing ASN refresh, so its banner is the one still listed.
    EXPECT_EQ(presenter->banners.back().level, presentation::BannerLevel::Error);
    // "second version" has 14 characters; the two later cases did not touch the Mmdb file.
    EXPECT_EQ(action.geoFileInfo(GeoResource::Mmdb)->size, 14);
}

} // namespace
} // namespace providers
