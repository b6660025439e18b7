/*
 * Plays both ends of a geo file refresh: updateGeoData sends the request to a fake core, and the
 * tests then hand the core's events to handleGeoUpdate themselves. Whether a refresh is under way
 * is read from updatingKeysProvider, which the action shares with other holders of keys. What the
 * user would see is read from the presenter's banners. A refresh ends with its final event, a
 * refused request or a disconnect, and the tests check for each that the key is given back.
 */
#include "app/providers/actions/geo_resource_action.h"

#include "app/core/core_method_exception.h"
#include "app/l10n/app_localizations.h"
#include "app/models/record/record_errors.h"
#include "app/presentation/error_text.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/providers/updating_keys.h"
#include "tests/support/installed_logger.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/test_files.h"

#include "reactive/reactive.h"

#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace providers {
namespace {

using core::CoreMethod;
using models::GeoResource;
using models::GeoUpdate;

class GeoResourceActionTest : public ::testing::Test, protected providers_test::ActionTestServices {
protected:
    GeoResourceActionTest()
    {
        // Each test starts connected, so setting Disconnected later is a real change of status for
        // the action to react to.
        container.notifier(coreStatusProvider)->setState(models::CoreStatus::Connected);
    }

    [[nodiscard]] bool marked(GeoResource resource)
    {
        // Looks at the shared key set and not at the action, so it is also true when another
        // holder took the key; the disconnect test relies on that.
        return container.read(updatingKeysProvider)
            .contains(GeoResourceAction::updatingKey(resource));
    }

    // core and timers come from the base class, which is constructed before these members. The
    // container and the directory must stay declared above action, whose initializer uses both.
    reactive::Container container{{coreHandlerProvider.overrideWithValue(&core), dialogsOverride()},
                                  timers};
    QTemporaryDir home;
    GeoResourceAction action{container, home.path()};
};

TEST_F(GeoResourceActionTest, CoreNamesMatchInAnyCase)
{
    // Hyphens are ignored as well as case: "Geo-IP" and "geoip" both give Geoip.
    const std::vector<std::pair<std::string, GeoResource>> rows = {
        {"mmdb", GeoResource::Mmdb},        {"ASN", GeoResource::Asn},
        {"Geo-IP", GeoResource::Geoip},     {"geoip", GeoResource::Geoip},
        {"GEO-SITE", GeoResource::Geosite}, {"GeoSite", GeoResource::Geosite}};
    for (const auto& [name, resource] : rows)
        EXPECT_EQ(GeoResourceAction::resourceNamed(name), resource) << name;
    // A name has to match as a whole: "geo" begins two of the known names and is still refused.
    for (const std::string name : {"", "geo", "metadb"}) {
        try {
            action.handleGeoUpdate(GeoUpdate{name, false, false, std::nullopt});
            // Reached only if the call above did not throw.
            ADD_FAILURE() << name;
        } catch (const records::ArgumentError& error) {
            EXPECT_STREQ(error.what(), "Invalid geo resource");
        }
    }
}

TEST_F(GeoResourceActionTest, AnAnnouncedRefreshIsMarkedUntilItsFinalEventAndCanRunAgain)
{
    // get() returns once the core has accepted the request, not when the file has arrived, so the
    // key is still held afterwards.
    outcome(action.updateGeoData(GeoResource::Mmdb))->get();
    ASSERT_EQ(core.argumentsOf(CoreMethod::GeoUpdate).size(), 1u);
    EXPECT_EQ(core.argumentsOf(CoreMethod::GeoUpdate)[0]["type"], "MMDB");
    EXPECT_TRUE(marked(GeoResource::Mmdb));

    // The first flag says the refresh is still running, the second that the file was already
    // current. The start event finds the key already held by the request, and one final event is
    // enough to free it.
    action.handleGeoUpdate(GeoUpdate{"mmdb", true, false, std::nullopt});
    action.handleGeoUpdate(GeoUpdate{"mmdb", false, true, std::nullopt});
    EXPECT_FALSE(marked(GeoResource::Mmdb));
    EXPECT_EQ(presenter->bannerTexts(), std::vector<std::string>{"MMDB is already up to date"});

    // The second refresh marks the resource again rather than reusing a released token.
    outcome(action.updateGeoData(GeoResource::Mmdb))->get();
    EXPECT_TRUE(marked(GeoResource::Mmdb));
    // No start event came before this one and the name is in capitals, yet it ends the refresh
    // that sent "MMDB".
    action.handleGeoUpdate(GeoUpdate{"MMDB", false, false, std::nullopt});
    EXPECT_FALSE(marked(GeoResource::Mmdb));
    // The banner of the first refresh is still in the list, so only the last one is compared.
    EXPECT_EQ(presenter->bannerTexts().back(), "MMDB updated");
}

TEST_F(GeoResourceActionTest, AQuietRefreshShowsOnlyAFailureAndLogsTheCoresReason)
{
    test_support::InstalledLogger installedLogger;
    std::vector<std::string> logged;
    installedLogger.logger.setSink(
        [&logged](const models::Log& line) { logged.push_back(line.payload); });

    // AnnounceSuccess::No silences the success banner; the failure further down is shown in spite
    // of it.
    outcome(action.updateGeoData(GeoResource::Asn, AnnounceSuccess::No))->get();
    action.handleGeoUpdate(GeoUpdate{"asn", false, false, std::nullopt});
    EXPECT_TRUE(presenter->banners.empty());

    outcome(action.updateGeoData(GeoResource::Asn, AnnounceSuccess::No))->get();
    action.handleGeoUpdate(GeoUpdate{"asn", false, false, "remote downloads are off"});
    ASSERT_EQ(presenter->banners.size(), 1u);
    // The banner names the resource and the log file to look in. The core's own reason is expected
    // in the log line.
    EXPECT_EQ(presenter->banners[0].message,
              words->geoUpdateFailed("ASN", presentation::shownLogFileName()));
    EXPECT_EQ(presenter->banners[0].level, presentation::BannerLevel::Error);
    EXPECT_NE(std::ranges::find(logged, "[APP] Geo update of ASN failed: remote downloads are off"),
              logged.end());
    EXPECT_FALSE(marked(GeoResource::Asn));
    // The sink refers to the local vector, which is destroyed before installedLogger, so it is
    // detached first.
    installedLogger.logger.setSink({});
}

TEST_F(GeoResourceActionTest, ARefreshTheCoreStartedIsMarkedButNotAnnounced)
{
    // With no updateGeoData call before it, the start event itself takes the key. The final event
    // frees it without a banner, even though it carries an error.
    action.handleGeoUpdate(GeoUpdate{"geosite", true, false, std::nullopt});
    EXPECT_TRUE(marked(GeoResource::Geosite));
    action.handleGeoUpdate(GeoUpdate{"geosite", false, false, "failed"});
    EXPECT_FALSE(marked(GeoResource::Geosite));
    EXPECT_TRUE(presenter->banners.empty());
}

TEST_F(GeoResourceActionTest, ARefusedRequestUnmarksAndIsPassedOn)
{
    // Makes the fake core answer the request with this exception.
    core.failures[CoreMethod::GeoUpdate] = std::make_exception_ptr(
        core::CoreMethodException(core::codes::fromCore("busy"), "refused"));
    EXPECT_THROW(outcome(action.updateGeoData(GeoResource::Geoip))->get(),
                 core::CoreMethodException);
    // No final event follows a refused request, so the action has to free the key itself before
    // passing the exception on.
    EXPECT_FALSE(marked(GeoResource::Geoip));
    // A final event that still turns up finds no refresh to announce.
    action.handleGeoUpdate(GeoUpdate{"geoip", false, false, std::nullopt});
    EXPECT_TRUE(presenter->banners.empty());
}

TEST_F(GeoResourceActionTest, ADisconnectForgetsRefreshesInFlight)
{
    outcome(action.updateGeoData(GeoResource::Mmdb))->get();
    container.notifier(coreStatusProvider)->setState(models::CoreStatus::Disconnected);
    EXPECT_FALSE(marked(GeoResource::Mmdb));
    container.notifier(coreStatusProvider)->setState(models::CoreStatus::Connected);

    // Held by someone else now; the late final event must neither announce nor release it.
    const std::int64_t other = container.notifier(updatingKeysProvider)
                                   ->acquire(GeoResourceAction::updatingKey(GeoResource::Mmdb));
    action.handleGeoUpdate(GeoUpdate{"mmdb", false, false, std::nullopt});
    EXPECT_TRUE(presenter->banners.empty());
    EXPECT_TRUE(marked(GeoResource::Mmdb));
    // A key is given back with the token that acquire returned for it.
    container.notifier(updatingKeysProvider)
        ->release(GeoResourceAction::updatingKey(GeoResource::Mmdb), other);
}

TEST_F(GeoResourceActionTest, AGeoUrlChangesOnlyItsOwnEntry)
{
    const models::GeoXUrl before = container.read(patchQueltConfigProvider).geoXUrl;
    try {
        action.setGeoUrl(GeoResource::Asn, "not a url");
        ADD_FAILURE();
    } catch (const records::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Not a valid URL");
    }
    // The refused text must not have reached the stored settings.
    EXPECT_EQ(container.read(patchQueltConfigProvider).geoXUrl, before);

    action.setGeoUrl(GeoResource::Asn, "https://mirror.test/asn.mmdb");
    // Starting from the earlier value and changing one entry lets a single comparison also show
    // that the other URLs stayed as they were.
    models::GeoXUrl expected = before;
    expected.set(GeoResource::Asn, "https://mirror.test/asn.mmdb");
    EXPECT_EQ(container.read(patchQueltConfigProvider).geoXUrl, expected);
}

TEST_F(GeoResourceActionTest, FileInfoIsNoneForAMissingFile)
{
    // Five bytes are written, hence the size of 5. The Geoip file is never created, so asking for
    // it gives an empty result instead of an error.
    test_support::writeFile(home.filePath("GEOSITE.dat"), "12345");
    EXPECT_EQ(action.geoFileInfo(GeoResource::Geosite)->size, 5);
    EXPECT_FALSE(action.geoFileInfo(GeoResource::Geoip));
}

} // namespace
} // namespace providers
