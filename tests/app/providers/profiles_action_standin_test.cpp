/*
 * Runs the profiles action with the standin core and real HTTP requests to a local server, so that
 * decoding, validation, decryption and storing work together and not on scripted answers. The
 * constructor registers one route for each kind of response, starts the server and builds the
 * action on the core's handler. The tests add profiles from links or from those routes and then
 * check the store, the written files and what the presenter showed.
 */
#include "app/providers/actions/profiles_action.h"

#include "app/l10n/app_localizations.h"
#include "app/presentation/error_text.h"
#include "app/profile_build/subscription_downloader.h"
#include "tests/app/providers/profiles_action_fixture.h"
#include "tests/support/core/standin_core_fixture.h"
#include "tests/support/http/local_http_server.h"

#include "standin/core/sealed_file.h"

namespace providers {
namespace {

using records::Json;

// /sealed encrypts with this key, so typing it opens the file and typing another does not.
constexpr const char* kKey = "AGE-SECRET-KEY-1STANDIN";
const QByteArray kConfiguration = "proxies:\n"
                                  "  - {name: hk, type: ss, server: 127.0.0.1, port: 1}\n"
                                  "proxy-groups:\n"
                                  "  - {name: G, type: select, proxies: [hk]}\n";

// The add roads against the stand-in core and a subscription server on loopback.
class ProfilesActionStandinTest : public providers_test::ProfilesActionFixture {
protected:
    ProfilesActionStandinTest()
    {
        server.server.Get("/links", [](const httplib::Request&, httplib::Response& response) {
            // The list goes out as base64. Its third line is no share link, and is expected to be
            // passed over without failing the other two.
            const QByteArray links = "ss://a.test:443#hk\nss://b.test:443#jp\nnot a link\n";
            response.set_content(links.toBase64().toStdString(), "text/plain");
        });
        server.server.Get("/sealed", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(standin::sealFile(kConfiguration, kKey).toStdString(),
                                 "text/plain");
        });
        server.server.Get("/page", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html>no proxies here</html>", "text/html");
        });
        server.start();
        // Comes last in the body: it needs `standin` and `request`, which as members are built by
        // then.
        makeAction(standin.handler, network::subscriptionDownloader(request));
    }

    // The proxy names of a stored profile, as the core reads its file.
    std::vector<std::string> proxyNames(std::int64_t id)
    {
        // Reads the file through the core, so the names are those the core finds and not a match
        // on the text.
        const Json config = standin.call(core::CoreMethod::ConfigRead,
                                         {{"path", paths.profilePath(id).toStdString()}});
        std::vector<std::string> names;
        for (const Json& proxy : config.value("proxies", Json::array()))
            names.push_back(proxy.value("name", ""));
        return names;
    }

    core_test::StandinCore standin;
    network_test::LocalHttpServer server;
    network::Request request{{.proxyState = {},
                              .userAgent = [] { return std::string("Pelaxon/1.0"); },
                              .silence = std::chrono::seconds(20)}};
};

TEST_F(ProfilesActionStandinTest, RepeatedAndReservedNamesFromLinksAreRenamed)
{
    run(action->addProfilesFromLinks(
        {"ss://a.test:1#DIRECT", "ss://b.test:2#hk", "ss://c.test:3#hk"}));
    ASSERT_EQ(stored().size(), 1u);
    // DIRECT is taken by the core, so even its first use gets a number; hk keeps its name once and
    // the second becomes hk-01.
    EXPECT_EQ(proxyNames(stored().front().id),
              (std::vector<std::string>{"DIRECT-01", "hk", "hk-01"}));
    EXPECT_EQ(stored().front().label, "DIRECT-01 and others (3 proxies)");

    // One unreadable link fails the whole group of share links: "one" and "three" are not stored
    // either. The banner starts with the first link of the group and then names the one at fault.
    run(action->addProfilesFromLinks(
        {"ss://a.test:1#one", "ss://#nameless", "ss://c.test:3#three"}));
    EXPECT_EQ(stored().size(), 1u);
    ASSERT_EQ(presenter->banners.size(), 1u);
    EXPECT_EQ(presenter->banners[0].message,
              "ss://a.test:1#one: No proxy could be read from ss://#nameless");
}

TEST_F(ProfilesActionStandinTest, ASubscriptionOfShareLinksIsStoredAsAListOfItsProxies)
{
    run(action->addProfileFromUrl(server.url("/links")));
    ASSERT_EQ(stored().size(), 1u) << testing::PrintToString(dialogMessages());
    const models::Profile added = stored().front();
    // With no name given or sent, the label is the host of the URL.
    EXPECT_EQ(added.label, "127.0.0.1");
    const Json config = standin.call(core::CoreMethod::ConfigRead,
                                     {{"path", paths.profilePath(added.id).toStdString()}});
    // One top-level key: the file holds the proxies and nothing else.
    EXPECT_EQ(config.size(), 1u) << config.dump();
    EXPECT_EQ(proxyNames(added.id), (std::vector<std::string>{"hk", "jp"}));

    // The core rejects the HTML, so the count stays at 1 and the alert shows the general wording.
    run(action->addProfileFromUrl(server.url("/page")));
    EXPECT_EQ(stored().size(), 1u);
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts[0].title, "Add profile");
    EXPECT_EQ(presenter->alerts[0].message,
              words->configRejectedTip(presentation::shownLogFileName()));
}

TEST_F(ProfilesActionStandinTest, AnEncryptedSubscriptionIsOpenedWithTheKeyTheUserGives)
{
    presenter->typed = {"AGE-SECRET-KEY-1WRONG"};
    run(action->addProfileFromUrl(server.url("/sealed")));
    // A wrong key is not asked for again: one prompt, then the decryption error in an alert, and
    // nothing stored.
    EXPECT_EQ(presenter->inputs.size(), 1u);
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(dialogMessages(),
              std::vector<std::string>{"Add profile: no identity matched any of the recipients"});

    presenter->typed = {kKey};
    run(action->addProfileFromUrl(server.url("/sealed")));
    ASSERT_EQ(stored().size(), 1u);
    // The key is kept with the profile, while the file holds the decrypted text.
    EXPECT_EQ(stored().front().ageSecretKey, kKey);
    EXPECT_EQ(fileOf(stored().front().id), kConfiguration.toStdString());
    EXPECT_EQ(container->read(currentProfileIdProvider), stored().front().id);
}

} // namespace
} // namespace providers
