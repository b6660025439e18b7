/*
 * Checks the profiles action, the resolver and the functions that name proxies, with core replies
 * and downloads scripted by each test. The core's replies come from `core.answers`,
 * `core.failures` and `core.queued`, and the downloader's from `served`; `gate` can hold a
 * download open while the test changes the store under it. Results are read from the store, the
 * profile files, the container and the recording ports. CustomImportTest adds a custom profile
 * with lists to replace and follows an import from prepareCustomImport to importCustomProfile, and
 * then both together through importFileIntoCustomProfile.
 */
#include "app/providers/actions/profiles_action.h"

#include "app/common/message_exception.h"
#include "app/core/core_method_exception.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/l10n/app_localizations.h"
#include "app/models/record/yaml_writer.h"
#include "app/presentation/age_secret_key_required_exception.h"
#include "app/presentation/error_text.h"
#include "app/providers/actions/custom_import_flow.h"
#include "app/providers/actions/proxies_from_definitions.h"
#include "app/providers/actions/share_link_proxies.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/updating_keys.h"
#include "tests/app/providers/profiles_action_fixture.h"
#include "tests/support/drain_idle.h"

#include "reactive/shared_completer.h"

namespace providers {
namespace {

using core::CoreMethod;
using models::Profile;
using records::Json;
using test_support::processUntil;

// The first line is what marks content as encrypted. The rest need not be real ciphertext, since
// the tests script the core's decryption.
constexpr const char* kAgeHead = "-----BEGIN AGE ENCRYPTED FILE-----\nsealed\n";

Json proxy(const std::string& name, const std::string& server = "a.test")
{
    return {{"name", name}, {"type", "ss"}, {"server", server}, {"port", 443}};
}

Profile urlProfile(std::int64_t id, const std::string& label, const std::string& url)
{
    return Profile::create(id, label, url);
}

// Runs the action against a scripted core and downloader. A URL missing from `served` fails with
// HTTP 404, so a test gets a failed download by leaving its URL out.
class ProfilesActionTest : public providers_test::ProfilesActionFixture {
protected:
    ProfilesActionTest() { makeAction(core, fakeDownload()); }

    profile_build::SubscriptionDownloader fakeDownload()
    {
        return [this](std::string url) -> QCoro::Task<profile_build::SubscriptionResponse> {
            // Recorded before the wait and the lookup. A test can therefore wait for `downloads`
            // to fill to know that an update has reached its download, and URLs that fail are
            // listed as well.
            downloads.push_back(url);
            // Without a gate the download answers at once. Once the gate has been completed, later
            // downloads pass it too.
            if (gate)
                co_await gate->future();
            const auto found = served.find(url);
            if (found == served.end())
                throw std::runtime_error("HTTP 404");
            // A copy: the task takes its result by moving it.
            profile_build::SubscriptionResponse response = found->second;
            co_return response;
        };
    }

    std::map<std::string, profile_build::SubscriptionResponse> served;
    std::optional<reactive::SharedCompleter<void>> gate;
    std::vector<std::string> downloads;
};

TEST_F(ProfilesActionTest, ProxiesFromLinksGetNamesOfTheirOwnClearOfTheCoresOwn)
{
    struct Case {
        const char* name;
        std::vector<Json> decoded;
        std::vector<std::string> expected;
    };
    // Eleven proxies named x: the first keeps the name and the other ten get x-01 to x-10, so the
    // loop pads with a zero only below 10.
    std::vector<Json> eleven(11, proxy("x"));
    std::vector<std::string> elevenNames{"x"};
    for (int counter = 1; counter <= 10; ++counter)
        elevenNames.push_back(counter < 10 ? "x-0" + std::to_string(counter)
                                           : "x-" + std::to_string(counter));
    // In the second case the third proxy is a repeated hk whose first candidate, hk-01, already
    // belongs to the second proxy, so it moves on to hk-02. In the third, a blank name and "-3"
    // both count as no name and the server stands in; the last proxy has no server either, so its
    // type is used.
    const Case cases[] = {
        {"reserved and repeated",
         {proxy("DIRECT"), proxy("hk"), proxy("hk")},
         {"DIRECT-01", "hk", "hk-01"}},
        {"a numbered name already taken",
         {proxy("hk"), proxy("hk-01"), proxy("hk")},
         {"hk", "hk-01", "hk-02"}},
        {"unnamed ones go by server, else type",
         {proxy("  ", "b.test"), proxy("-3", "c.test"), {{"name", ""}, {"type", "direct"}}},
         {"b.test", "c.test", "direct"}},
        {"counters grow past two digits", eleven, elevenNames},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> names;
        // The decoded proxies come as one list for each link; here a single link yields the whole
        // row.
        for (const Json& named : uniquelyNamedProxies({"ss://one"}, {row.decoded}, *words))
            names.push_back(named["name"]);
        EXPECT_EQ(names, row.expected);
    }
}

TEST(ProxiesFromDefinitions, NewProxiesTakeNamesClearOfTheCoresGroupsAndExistingProxies)
{
    // Each definition but the first hk and the last meets a taken name: DIRECT is the core's, the
    // second hk repeats, Streaming is a group passed in, and A is an existing proxy. Each of these
    // gets -01.
    const std::vector<Json> definitions{proxy("DIRECT"),    proxy("hk"), proxy("hk"),
                                        proxy("Streaming"), proxy("A"),  proxy("", "b.test")};
    const auto made = proxiesFromDefinitions(
        definitions, {models::CustomProxy::create(proxy("A"), 1)}, {"Streaming"});

    std::vector<std::string> names;
    std::set<std::int64_t> ids;
    for (const models::CustomProxy& each : made) {
        names.push_back(each.name());
        ids.insert(each.id);
        // The name was pushed just above, so size() - 1 is the index of this proxy; the check
        // holds only if the results keep the order of the definitions.
        EXPECT_EQ(each.map()["server"], definitions[names.size() - 1]["server"]);
        EXPECT_FALSE(each.order);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"DIRECT-01", "hk", "hk-01", "Streaming-01", "A-01",
                                               "b.test"}));
    // The set drops repeats, so equal sizes mean that the ids are distinct.
    EXPECT_EQ(ids.size(), made.size());
    EXPECT_FALSE(ids.contains(0));
}

TEST_F(ProfilesActionTest, ALinkThatDecodesToNothingIsNamed)
{
    // Gives the message of the failure, or "accepted" when nothing was thrown, so that a missing
    // failure shows up as a plain text difference.
    const auto failure = [this](std::vector<std::string> links,
                                std::vector<std::vector<Json>> decoded) -> std::string {
        try {
            (void)uniquelyNamedProxies(links, decoded, *words);
        } catch (const common::MessageException& error) {
            return error.what();
        }
        return "accepted";
    };
    // With a single link the message speaks of the links in general; with several it names the
    // link that gave nothing.
    EXPECT_EQ(failure({"ss://a"}, {{}}), "No proxy could be read from the links");
    EXPECT_EQ(failure({"ss://a", "ss://b", "ss://c"}, {{proxy("a")}, {}, {proxy("c")}}),
              "No proxy could be read from ss://b");
    EXPECT_EQ(failure({"ss://a", "ss://b"}, {{proxy("a")}}), "No proxy could be read from ss://b");
    // An entry that is not an object does not count as a proxy, which leaves the link with none.
    EXPECT_EQ(failure({"ss://a"}, {{Json("not a map")}}), "No proxy could be read from the links");
}

TEST_F(ProfilesActionTest, ShareLinksBecomeAProfileLabelledByItsProxies)
{
    core.answers[CoreMethod::ShareLinkDecode] = {{proxy("hk")}, {proxy("hk"), proxy("jp")}};
    run(action->addProfilesFromLinks({"ss://hk", "ss://two"}));

    ASSERT_EQ(stored().size(), 1u);
    const Profile added = stored().front();
    EXPECT_EQ(added.label, "hk and others (3 proxies)");
    EXPECT_EQ(added.type, models::ProfileType::File);
    EXPECT_EQ(container->read(currentProfileIdProvider), added.id);
    // Both links travel in one request, in the order given.
    EXPECT_EQ(core.argumentsOf(CoreMethod::ShareLinkDecode).front()["lines"],
              Json({"ss://hk", "ss://two"}));
    const std::string yaml = fileOf(added.id);
    // The renaming has to reach the file, not just the label: the second hk is written as hk-01.
    EXPECT_NE(yaml.find("\"hk-01\""), std::string::npos) << yaml;
    EXPECT_EQ(core.argumentsOf(CoreMethod::ConfigValidate).size(), 1u);

    core.answers[CoreMethod::ShareLinkDecode] = {{proxy("solo")}};
    // A share link handed in as a URL is decoded rather than downloaded. A lone proxy lends the
    // profile its bare name, and a label given by the caller wins over it.
    run(action->addProfileFromUrl("ss://solo"));
    EXPECT_EQ(stored().back().label, "solo");
    run(action->addProfileFromUrl("ss://solo", std::string("Mine")));
    EXPECT_EQ(stored().back().label, "Mine");
}

TEST_F(ProfilesActionTest, ABatchAddsEachUrlAndTheShareLinksOnceAndReportsFailuresTogether)
{
    served["https://sub.test/a"] = {"mixed-port: 0\n", {}};
    // The three share links, one of them repeated, are decoded in one call and become one profile,
    // whose second hk is renamed like any other repeat.
    core.answers[CoreMethod::ShareLinkDecode] = {{proxy("hk")}, {proxy("jp")}, {proxy("hk")}};
    run(action->addProfilesFromLinks(
        {"https://sub.test/a", "ss://hk", "ss://jp", "ss://hk", "https://sub.test/missing"}));

    std::vector<std::string> labels;
    for (const Profile& profile : stored())
        labels.push_back(profile.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"sub.test", "hk and others (3 proxies)"}));
    EXPECT_EQ(core.argumentsOf(CoreMethod::ShareLinkDecode).size(), 1u);
    // The missing URL does not stop the batch: the other entries are stored, and its failure is
    // shown in a banner under its own URL.
    ASSERT_EQ(presenter->banners.size(), 1u);
    EXPECT_EQ(presenter->banners[0].message, "https://sub.test/missing: HTTP 404");
    EXPECT_EQ(container->read(currentPageLabelProvider), models::PageLabel::Profiles);
}

TEST_F(ProfilesActionTest, AnEncryptedSubscriptionAsksForTheKeyOnceAndACancelStoresNothing)
{
    served["https://sub.test/sealed"] = {kAgeHead, {}};
    core.answers[CoreMethod::ConfigDecrypt] = "mixed-port: 0\n";

    // `typed` is still empty, so the prompt is answered as if it had been cancelled.
    run(action->addProfileFromUrl("https://sub.test/sealed"));
    ASSERT_EQ(presenter->inputs.size(), 1u);
    EXPECT_EQ(presenter->inputs[0].title, "Encrypted profile");
    EXPECT_EQ(presenter->inputs[0].label, "Age secret key");
    EXPECT_TRUE(presenter->inputs[0].obscure) << "the key is hidden as it is typed";
    for (const char* blank : {"", "   "})
        EXPECT_EQ(presenter->inputs[0].validate(blank), "Age secret key cannot be empty") << blank;
    // Spaces around a key are accepted by the prompt, because they are cut off afterwards: the key
    // typed below with two spaces on each side is stored and sent without them.
    EXPECT_EQ(presenter->inputs[0].validate(" k "), std::nullopt);
    EXPECT_TRUE(stored().empty());
    // No key, no call: the core is not asked to decrypt with an empty one.
    EXPECT_TRUE(core.argumentsOf(CoreMethod::ConfigDecrypt).empty());
    EXPECT_EQ(dialogMessages(),
              std::vector<std::string>{"Add profile: This profile is encrypted with age and needs "
                                       "an age secret key to decrypt"});

    presenter->typed = {"  AGE-SECRET-KEY-1ABC  "};
    run(action->addProfileFromUrl("https://sub.test/sealed"));
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored().front().ageSecretKey, "AGE-SECRET-KEY-1ABC");
    EXPECT_EQ(fileOf(stored().front().id), "mixed-port: 0\n");
    EXPECT_EQ(core.argumentsOf(CoreMethod::ConfigDecrypt).front()["age-secret-key"],
              "AGE-SECRET-KEY-1ABC");

    core.failures[CoreMethod::ConfigDecrypt] = std::make_exception_ptr(
        core::CoreMethodException(core::codes::fromCore("decrypt_failed"), "no identity matched"));
    // Two keys are ready but one is used. The prompts add up to 3, one for each of the three
    // attempts, so a failed decryption does not lead to a second prompt.
    presenter->typed = {"AGE-SECRET-KEY-1WRONG", "AGE-SECRET-KEY-1AGAIN"};
    run(action->addProfileFromUrl("https://sub.test/sealed"));
    EXPECT_EQ(presenter->inputs.size(), 3u);
    EXPECT_EQ(stored().size(), 1u);
}

TEST_F(ProfilesActionTest, ARefusedFileIsToldInTheUsersWordsUnlessItsProxiesCanBeRead)
{
    const std::string refused = words->configRejectedTip(presentation::shownLogFileName());
    const std::string links = "ss://x\n";
    const std::string proxies = records::toYaml({{"proxies", {proxy("hk")}}});
    // `converted` is what the core makes of the file, with nullopt for a failing conversion;
    // `expected` is the message returned, with nullopt for an accepted file; `file` is the content
    // left on disk.
    struct Case {
        const char* name;
        std::optional<Json> converted;
        std::optional<std::string> expected;
        std::string file;
        std::size_t validations;
    };
    const Case cases[] = {
        {"conversion fails", std::nullopt, refused, links, 1},
        {"conversion finds nothing", Json::array(), refused, links, 1},
        {"proxies found and then accepted", Json::array({proxy("hk")}), std::nullopt, proxies, 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The rows share one core, so the calls counted below are cleared and a failure set by an
        // earlier row is removed.
        core.calls.clear();
        // Replies for the first and second validation. The first rejects the file; the null
        // accepts it, and is reached only when the conversion has found proxies to write.
        core.queued[CoreMethod::ConfigValidate] = {"not a mapping", nullptr};
        core.failures.erase(CoreMethod::ProxyConvert);
        if (row.converted)
            core.answers[CoreMethod::ProxyConvert] = *row.converted;
        else
            core.failures[CoreMethod::ProxyConvert] = std::make_exception_ptr(
                core::CoreMethodException(core::codes::fromCore("convert_failed"), "unreadable"));
        const QString path = dir.filePath("candidate.yaml");
        // Written anew for each row, since a successful conversion replaces the file with YAML of
        // its proxies. A refused file stays as it was.
        test_support::writeFile(path, QByteArray::fromStdString(links));

        auto resolving = resolver->resolveProfileFile(path, "");
        EXPECT_EQ(outcome(std::move(resolving))->get(), row.expected);
        EXPECT_EQ(test_support::readFile(path).toStdString(), row.file);
        EXPECT_EQ(core.argumentsOf(CoreMethod::ConfigValidate).size(), row.validations);
    }
}

TEST_F(ProfilesActionTest, AnEncryptedFileWithoutAKeyAsksTheCoreNothing)
{
    const QString path = dir.filePath("sealed.yaml");
    test_support::writeFile(path, kAgeHead);
    auto resolving = resolver->resolveProfileFile(path, "");
    EXPECT_THROW(outcome(std::move(resolving))->get(), presentation::AgeSecretKeyRequiredException);
    // The missing key is noticed from the file's first line, before the core is asked to validate
    // or decrypt anything.
    EXPECT_TRUE(core.calls.empty());
}

TEST_F(ProfilesActionTest, AnUpdateMergesOnlyLabelTimeAndUsageIntoTheProfileAsStoredByThen)
{
    Profile profile = urlProfile(1, "Home", "https://sub.test/a");
    profile.subscriptionInfo = models::SubscriptionInfo{1, 2, 3, 4};
    // Profile 2 is the current one, so the update of profile 1 below is not expected to schedule
    // an apply.
    store({profile, urlProfile(2, "other", "https://sub.test/b")}, 2);
    // The response proposes the name "Away" and has no usage header; the checks below show what
    // each of these does to a profile that has a label and usage already.
    served["https://sub.test/a"] = {"mixed-port: 0\n",
                                    {{"content-disposition", "attachment; filename=\"Away\""}}};
    served["https://sub.test/b"] = {"mixed-port: 0\n", {}};
    gate.emplace();

    auto updating = test_support::start(action->updateProfile(profile, ShowLoading::Yes));
    // Once the URL is recorded, the update is waiting at the gate, and the edit below falls
    // between its start and its end.
    processUntil([&] { return !downloads.empty(); });
    EXPECT_TRUE(container->read(isUpdatingProvider("profile_1")));
    // The `profile` given to updateProfile knows nothing of these two changes. If the update
    // stored that copy when it ended, both would be lost.
    feeds.profiles().updateById(1, [](Profile stored) {
        stored.autoUpdate = false;
        stored.selectedMap.set("G", "hk");
        return stored;
    });
    gate->complete();
    processUntil([&] { return updating->done; });
    updating->get();

    const Profile merged = stored().front();
    // A label the profile already has is not replaced by the file name in the response.
    EXPECT_EQ(merged.label, "Home");
    EXPECT_FALSE(merged.autoUpdate);
    EXPECT_EQ(merged.selectedMap.at("G"), "hk");
    EXPECT_TRUE(merged.lastUpdateDate.has_value());
    // The fallback of nines tells cleared usage from absent usage: an empty optional would give 9,
    // 9, 9, 9 and fail the comparison.
    EXPECT_EQ(merged.subscriptionInfo.value_or(models::SubscriptionInfo{9, 9, 9, 9}),
              models::SubscriptionInfo{})
        << "usage of a response without the header is cleared";
    EXPECT_FALSE(container->read(isUpdatingProvider("profile_1")));
    EXPECT_TRUE(applier.scheduled.empty());
    // Profiles may use this one as a proxy provider under its label, so that provider is refreshed
    // by force.
    ASSERT_EQ(providerActions.refreshes.size(), 1u);
    EXPECT_EQ(providerActions.refreshes[0],
              (providers_test::RecordingProviderActions::Refresh{
                  models::ProviderKind::Proxy, {"Home"}, Force::Yes}));

    // The same update on the current profile does schedule an apply, without force.
    run(action->updateProfile(stored()[1]));
    EXPECT_EQ(applier.scheduled, std::vector<Force>{Force::No});
}

TEST_F(ProfilesActionTest, AFailedUpdateKeepsTheGivenProfileAndReleasesItsKey)
{
    store({urlProfile(1, "sub", "https://sub.test/a")}, 1);
    Profile edited = stored().front();
    // Changed on the copy alone, so finding it in the store afterwards shows that the given
    // profile was stored although the download failed.
    edited.autoUpdate = false;
    auto updating = action->updateProfile(edited, ShowLoading::Yes);
    EXPECT_THROW(outcome(std::move(updating))->get(), std::runtime_error);
    EXPECT_EQ(stored().front(), edited);
    EXPECT_FALSE(container->read(isUpdatingProvider("profile_1")));
}

TEST_F(ProfilesActionTest, AProfileDeletedWhileDownloadingIsNotStoredAgain)
{
    store({urlProfile(1, "sub", "https://sub.test/a"), urlProfile(2, "b", "https://sub.test/b")},
          2);
    served["https://sub.test/a"] = {"mixed-port: 0\n", {}};
    gate.emplace();
    auto updating = test_support::start(action->updateProfile(stored().front()));
    processUntil([&] { return !downloads.empty(); });
    // Deletes the profile while its download is held at the gate, so the update finds it gone when
    // it resumes.
    run(action->deleteProfile(1));
    // Drops the calls made by the deletion itself, so that the clearing checked below is the one
    // from the end of the update.
    core.calls.clear();
    gate->complete();
    processUntil([&] { return updating->done; });
    // The update ends without an error, although its profile no longer exists.
    updating->get();

    EXPECT_EQ(stored().size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(paths.profilePath(1)));
    EXPECT_EQ(core.argumentsOf(CoreMethod::ProfileClearEffect),
              std::vector<Json>{Json({{"profile-id", 1}})});
    EXPECT_TRUE(providerActions.refreshes.empty());
}

TEST_F(ProfilesActionTest, DeletingPicksTheNextCurrentProfileOrStopsWithNoneLeft)
{
    store({urlProfile(1, "a", ""), urlProfile(2, "b", ""), urlProfile(3, "c", "")}, 2);
    test_support::writeFile(paths.profilePath(2), "mixed-port: 0\n");
    // Clearing a profile's data in the core fails throughout this test. The deletions must go
    // through all the same, with the failure written to the log.
    core.failures[CoreMethod::ProfileClearEffect] = std::make_exception_ptr(
        core::CoreMethodException(core::codes::fromCore("internal_error"), "core broke"));

    // Profile 3 is not current, so the choice stays at 2. Deleting 2 then leaves 1 as the one to
    // move to.
    run(action->deleteProfile(3));
    EXPECT_EQ(container->read(currentProfileIdProvider), 2);
    run(action->deleteProfile(2));
    EXPECT_EQ(container->read(currentProfileIdProvider), 1);
    EXPECT_FALSE(QFileInfo::exists(paths.profilePath(2)));
    EXPECT_NE(std::ranges::find_if(logs,
                                   [](const std::string& line) {
                                       return line.find("clearEffect(2) failed: ") !=
                                              std::string::npos;
                                   }),
              logs.end());
    EXPECT_EQ(stops, 0);

    run(action->deleteProfile(1));
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(container->read(currentProfileIdProvider), std::nullopt);
    // The stop comes with the last profile; as long as another could take over, the count stayed
    // at 0.
    EXPECT_EQ(stops, 1);
}

TEST_F(ProfilesActionTest, UpdatesTakeTheUrlProfilesThatAreDue)
{
    const models::DateTime now = models::DateTime::now();
    Profile fresh = urlProfile(1, "fresh", "https://sub.test/1");
    // 1.8e12 ns are 30 minutes, too recent for an update to be due. The 9e13 ns used for `stale`
    // are 25 hours, which is past due.
    fresh.lastUpdateDate = models::DateTime{now.nanoseconds - 1'800'000'000'000, 0};
    Profile off = urlProfile(2, "off", "https://sub.test/2");
    off.autoUpdate = false;
    Profile stale = urlProfile(3, "stale", "https://sub.test/3");
    stale.lastUpdateDate = models::DateTime{now.nanoseconds - 90'000'000'000'000, 0};
    // `file` has no URL and is passed over. `never` has a URL but no last update, and so counts as
    // due.
    Profile file = urlProfile(4, "file", "");
    Profile never = urlProfile(5, "never", "https://sub.test/5");
    store({fresh, off, stale, file, never}, 1);
    served["https://sub.test/5"] = {"mixed-port: 0\n", {}};

    run(action->autoUpdateProfiles());
    // Profile 3 gets a 404, yet profile 5 is still downloaded after it: the automatic update goes
    // on past a failure and does not throw.
    EXPECT_EQ(downloads, (std::vector<std::string>{"https://sub.test/3", "https://sub.test/5"}));
    EXPECT_TRUE(QFileInfo::exists(paths.profilePath(5)));

    downloads.clear();
    auto all = action->updateProfiles();
    EXPECT_THROW(outcome(std::move(all))->get(), std::runtime_error);
    // updateProfiles behaves differently in two ways: it starts with `fresh`, which is not due,
    // and it ends at the first failure, so no other URL is requested.
    EXPECT_EQ(downloads, std::vector<std::string>{"https://sub.test/1"});
}

TEST_F(ProfilesActionTest, ProvidersUsersExcludeTheProfileItselfAndCustomProfilesHaveNone)
{
    Profile sub = urlProfile(1, "sub", "https://sub.test/a");
    Profile mine = Profile::create(2, std::string("mine"));
    mine.type = models::ProfileType::Custom;
    // The port names both profiles as users of "sub", so leaving out sub itself is the work of the
    // action.
    providerActions.users[{models::ProviderKind::Proxy, "sub"}] = {mine, sub};

    const auto users = outcome(action->profilesUsingAsProvider(sub))->get();
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].id, 2);
    EXPECT_TRUE(outcome(action->profilesUsingAsProvider(mine))->get().empty());
    // Still the one question asked for `sub`: for a custom profile the answer is empty without
    // asking.
    EXPECT_EQ(providerActions.usingAsked.size(), 1u);
}

TEST_F(ProfilesActionTest, RecordingAChoiceWritesOnlyAChange)
{
    Profile profile = urlProfile(1, "sub", "");
    profile.selectedMap.set("G", "hk");
    store({profile}, 1);
    // The writes from store() have to end first. Otherwise the count checked below could not show
    // that choosing hk again started no write.
    processUntil([&] { return feeds.profiles().state().writesInFlight() == 0; });
    action->updateCurrentSelectedMap("G", "hk");
    EXPECT_EQ(feeds.profiles().state().writesInFlight(), 0);
    action->updateCurrentSelectedMap("G", "jp");
    EXPECT_EQ(stored().front().selectedMap.at("G"), "jp");
}

TEST_F(ProfilesActionTest, APickedFileIsAddedUnderItsNameAfterTheNavigatorReturned)
{
    const QString path = dir.filePath("Work.yaml");
    test_support::writeFile(path, "mixed-port: 0\n");
    fileDialogs->file = path.toStdString();
    // Starts on another page, so that the later switch to Profiles can be seen and placed in time.
    container->notifier(currentPageLabelProvider)->setState(models::PageLabel::Logs);

    run(action->addProfileFromFile());
    EXPECT_EQ(returns, 1);
    // The navigator returned while the page was still Logs, so the switch to Profiles came after
    // it.
    EXPECT_EQ(pageWhenReturned, models::PageLabel::Logs);
    EXPECT_EQ(container->read(currentPageLabelProvider), models::PageLabel::Profiles);
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored().front().label, "Work.yaml");
    EXPECT_EQ(fileOf(stored().front().id), "mixed-port: 0\n");

    // No path means a cancelled picker: the navigator is not returned again and the count stays at
    // 1.
    fileDialogs->file.reset();
    run(action->addProfileFromFile());
    EXPECT_EQ(returns, 1);

    fileDialogs->image = dir.filePath("qr.png").toStdString();
    served["https://sub.test/qr"] = {"mixed-port: 0\n", {}};
    run(action->addProfileFromQrCode());
    // The scanned text is a URL and takes the same way as a typed one, with its response from
    // `served`.
    EXPECT_EQ(stored().back().url, "https://sub.test/qr");
}

// The custom profile 1 being filled beside a subscription, another custom profile with a
// group, a stored rule provider and a custom proxy.
class CustomImportTest : public ProfilesActionTest {
protected:
    static constexpr std::int64_t kFilled = 1;

    CustomImportTest()
    {
        Profile subscription = urlProfile(3, "airport", "https://sub.test/a");
        subscription.ageSecretKey = "AGE-SECRET-KEY-1";
        // "mine" is both the current profile and the one being filled. The subscription has an age
        // key because its URL and its key both appear in the first import below.
        store({custom(kFilled, "mine"), custom(2, "other"), subscription}, kFilled);
        test_support::resultOf(executor->run([](database::Connection& c) {
            // The same kind of name in two places: a group of another profile and a group of the
            // filled one, which an import treats differently.
            database::ProxyGroupsDao::addGroup(c, 2, std::nullopt, group("Streaming", 5));
            database::ProxyGroupsDao::addGroup(c, kFilled, std::nullopt, group("Mine", 6));
        }));
        models::QueltProvider rules;
        rules.id = 7;
        rules.label = "cn";
        rules.url = "https://rules.test/cn.yaml";
        feeds.queltProviders().put(rules);
        feeds.customProxies().putAll({models::CustomProxy::create(proxy("A"), 8)});
        // The editor's watch, which keeps the profile's lists open.
        const auto ignore = [](const auto*, const auto&) {};
        watches.push_back(container->listen(proxyGroupsProvider(kFilled), ignore));
        watches.push_back(container->listen(profileRulesProvider(kFilled), ignore));
        watches.push_back(container->listen(proxyDialersProvider(kFilled), ignore));
        // shown() gives an empty list both for no rows and for rows not loaded yet, so the tests
        // start only when each list has a value.
        processUntil([&] {
            return !feeds.customProxies().currentOrEmpty().empty() &&
                   container->read(proxyGroupsProvider(kFilled)).has_value() &&
                   container->read(profileRulesProvider(kFilled)).has_value() &&
                   container->read(proxyDialersProvider(kFilled)).has_value();
        });
    }

    static Profile custom(std::int64_t id, const std::string& label)
    {
        Profile profile = Profile::create(id, label);
        profile.type = models::ProfileType::Custom;
        return profile;
    }
    // An id of 0 stands for a group that has not been stored; storing an import gives it an id.
    static models::ProxyGroup group(const std::string& name, std::int64_t id = 0)
    {
        models::ProxyGroup made;
        made.id = id;
        made.name = name;
        return made;
    }

    // Runs the first half of an import: it reads the text for the filled profile and returns what
    // would be stored.
    models::CustomProfileImport prepared(const std::string& text)
    {
        return outcome(action->prepareCustomImport(kFilled, QByteArray::fromStdString(text)))
            ->get();
    }
    template <typename T>
    T shown(const reactive::ProviderFamily<std::optional<T>, std::int64_t>& lists)
    {
        return container->read(lists(kFilled)).value_or(T{});
    }

    std::vector<reactive::Subscription> watches;
};

TEST_F(CustomImportTest, APreparedImportReusesTheSubscriptionAndKeepsOnlyThisProfilesGroupNames)
{
    // `sub` has the URL and key of the subscription "airport", and `china` the URL of the stored
    // rule provider "cn". Both are therefore replaced by what exists, and no provider is left to
    // create.
    const auto imported = prepared(R"(
proxy-providers:
  sub: {type: http, url: https://sub.test/a, age-secret-key: AGE-SECRET-KEY-1}
rule-providers:
  china: {type: http, url: https://rules.test/cn.yaml}
proxies:
  - {name: Streaming, type: ss, server: s.test, port: 443}
  - {name: Mine, type: ss, server: m.test, port: 443}
proxy-groups:
  - {name: G, type: select, use: [sub]}
rules:
  - RULE-SET,china,G
)");
    EXPECT_TRUE(imported.proxyProviders.empty());
    EXPECT_TRUE(imported.ruleProviders.empty());
    ASSERT_EQ(imported.proxyGroups.size(), 1u);
    // References follow the replacement: the group's `use` now names the profile's label, as the
    // rule below names "cn" and not "china".
    EXPECT_EQ(imported.proxyGroups[0].use, (std::vector<std::string>{"airport"}));
    std::vector<std::string> names;
    for (const Json& definition : imported.proxies)
        names.push_back(definition["name"]);
    // "Streaming" is a group of profile 2, so the proxy has to give way. "Mine" is a group of the
    // filled profile, which the import will replace, so its name is free.
    EXPECT_EQ(names, (std::vector<std::string>{"Streaming-01", "Mine"}));
    EXPECT_EQ(imported.rules.at(0).ruleProvider, "cn");
}

TEST_F(CustomImportTest, AFileThatCannotBeImportedFailsWithAMessageNamingWhatIsWrong)
{
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"only tun", "tun: {enable: true}", "This file is not a config that can be imported"},
        {"unknown rule type", "rules:\n  - FOO,bar,DIRECT\n",
         "FOO,bar,DIRECT: The rule must start with a supported type, such as "
         "DOMAIN,example.com,DIRECT"},
        {"unreadable group", "proxy-groups: [{name: G, type: smart}]",
         "G: `smart` is not one of the supported values: select, url-test, fallback, "
         "load-balance, relay"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::exception_ptr error = test_support::errorOf(
            action->prepareCustomImport(kFilled, QByteArray::fromStdString(row.text)));
        try {
            // Only a MessageException is handled here; an exception of another type leaves the
            // test body and fails it.
            std::rethrow_exception(error);
        } catch (const common::MessageException& failure) {
            EXPECT_EQ(failure.message(), row.expected);
        }
    }
}

TEST_F(CustomImportTest, AnImportReplacesTheProfilesListsAndFetchesItsNewSourcesInABatch)
{
    models::CustomProfileImport imported;
    // It has content and no URL, so it is expected to become a file profile named "local".
    imported.proxyProviders = {{"", "proxies:\n  - {name: x, type: direct}\n", "local", ""}};
    // "ads" and "bad" have URLs to fetch. "own" has its payload with it, which is put in place
    // without a download.
    imported.ruleProviders = {{"", "", "ads", "https://rules.test/ads.yaml"},
                              {"", "", "bad", "https://rules.test/bad.yaml"},
                              {"", "payload:\n  - DOMAIN,x.test\n", "own", ""}};
    imported.proxies = {proxy("B")};
    imported.dialers.set("B", "G");
    // No proxy of the import is called "Missing", so this dialer is to be left out, not stored
    // without its proxy.
    imported.dialers.set("Missing", "G");
    imported.proxyGroups = {group("G")};
    imported.rules = {models::Rule::parse("MATCH,G", 0)};
    imported.overrides.dns.ipv6 = true;
    refusedRuleSetUrls = {"https://rules.test/bad.yaml"};

    run(action->importCustomProfile(kFilled, imported));

    const providers::Profiles profiles = stored();
    const Profile* local = &profiles.back();
    EXPECT_EQ(local->label, "local");
    EXPECT_EQ(local->type, models::ProfileType::File);
    EXPECT_EQ(fileOf(local->id), imported.proxyProviders[0].content);
    // Sorted first, so that the check does not depend on the order in which the batch fetched
    // them.
    std::ranges::sort(ruleSetsFetched);
    EXPECT_EQ(ruleSetsFetched, (std::vector<std::string>{"ads", "bad"}));
    EXPECT_EQ(ruleSetsPut, (std::vector<std::pair<std::string, std::string>>{
                               {"own", imported.ruleProviders[2].content}}));
    // A failed download is reported but does not undo the import: the lists checked below are the
    // new ones.
    EXPECT_EQ(presenter->bannerTexts(), (std::vector<std::string>{"bad: HTTP 404"}));

    const auto proxies = feeds.customProxies().currentOrEmpty();
    // Custom proxies are not part of the profile's own lists: "A" stays and "B" is added. The
    // group "Mine", in contrast, is gone.
    ASSERT_EQ(proxies.size(), 2u);
    EXPECT_EQ(proxies[0].name(), "A");
    EXPECT_EQ(proxies[1].name(), "B");
    const auto groups = shown(proxyGroupsProvider);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].name, "G");
    EXPECT_NE(groups[0].id, 0);
    ASSERT_EQ(shown(profileRulesProvider).size(), 1u);
    EXPECT_EQ(shown(profileRulesProvider)[0].ruleTarget, "G");
    // Stored dialers refer to the proxy by id and not by name, so B's new id is the key.
    EXPECT_EQ(shown(proxyDialersProvider), (database::DialerTargets{{proxies[1].id, "G"}}));
    // The overrides are stored with the profile itself, unlike the groups and rules.
    EXPECT_TRUE(database::findProfileById(stored(), kFilled)->overrides.dns.ipv6);
}

TEST_F(CustomImportTest, TwoFailedDownloadsAreReportedTogetherUnderTheirLabels)
{
    models::CustomProfileImport imported;
    imported.ruleProviders = {{"", "", "ads", "https://rules.test/ads.yaml"},
                              {"", "", "bad", "https://rules.test/bad.yaml"}};
    refusedRuleSetUrls = {"https://rules.test/ads.yaml", "https://rules.test/bad.yaml"};

    run(action->importCustomProfile(kFilled, imported));

    ASSERT_EQ(presenter->banners.size(), 1u);
    // The banner for several failures holds no list; tapping it opens the details, where labels
    // that failed with the same message share one group.
    presenter->banners[0].onTap();
    ASSERT_EQ(presenter->details.size(), 1u);
    EXPECT_EQ(presenter->details[0].groups,
              (std::vector<presentation::FailureGroup>{{"HTTP 404", {"ads", "bad"}}}));
}

TEST_F(CustomImportTest, AFailedStoreKeepsNothingOfTheProfilesListsAndFetchesNothing)
{
    test_support::resultOf(executor->run([](database::Connection& c) {
        // Makes each insert of a rule fail. ABORT undoes just the failing statement, so anything
        // the import wrote before it goes away only if the whole import is one transaction.
        c.execute("CREATE TRIGGER refuse BEFORE INSERT ON rules "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }));
    models::CustomProfileImport imported;
    imported.ruleProviders = {{"", "", "ads", "https://rules.test/ads.yaml"}};
    imported.proxies = {proxy("B")};
    imported.proxyGroups = {group("G")};
    imported.rules = {models::Rule::parse("MATCH,G", 0)};

    EXPECT_NE(test_support::errorOf(action->importCustomProfile(kFilled, imported)), nullptr);

    // Lets the feeds settle, so the lists checked below are the final ones and not a value shown
    // for a moment.
    test_support::drainIdle();
    // Sources are fetched after the store has succeeded, so a failed one requests nothing.
    EXPECT_TRUE(ruleSetsFetched.empty());
    EXPECT_EQ(feeds.customProxies().currentOrEmpty().size(), 1u);
    const auto groups = shown(proxyGroupsProvider);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].name, "Mine");
}

TEST_F(CustomImportTest, TheEditorAsksBeforeReplacingAndShowsEveryOutcomeUnderImport)
{
    const std::string twoSubRules = "proxy-groups: [{name: G, type: select}]\n"
                                    "rules:\n  - SUB-RULE,(NETWORK,tcp),a\n"
                                    "  - SUB-RULE,(NETWORK,udp),b\n  - MATCH,G\n";
    // Clears the alerts of the previous step, sets the user's answer to the question and returns
    // whether the file was imported.
    const auto importFile = [&](const std::string& text, std::optional<bool> answer) {
        presenter->alerts.clear();
        presenter->alertAnswer = answer;
        return outcome(importFileIntoCustomProfile(*container, *action, kFilled,
                                                   QByteArray::fromStdString(text)))
            ->get();
    };

    // The file is read before the user is asked: with a yes at hand, the one alert shown is still
    // the error.
    EXPECT_FALSE(importFile("tun: {enable: true}", true));
    EXPECT_EQ(dialogMessages(),
              (std::vector<std::string>{"Import: This file is not a config that can be imported"}));

    // The profile holds a group: replacing it needs a yes.
    EXPECT_FALSE(importFile(twoSubRules, false));
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts[0].message,
              "Importing replaces the proxy groups, rules and settings this profile has now");
    EXPECT_TRUE(presenter->alerts[0].destructive);
    // After a no, the old group is untouched.
    EXPECT_EQ(shown(proxyGroupsProvider).at(0).name, "Mine");

    EXPECT_TRUE(importFile(twoSubRules, true));
    // First the question, then the notice on dropped rules. Losing the two SUB-RULE lines does not
    // make the import fail.
    ASSERT_EQ(presenter->alerts.size(), 2u);
    EXPECT_EQ(dialogMessages()[1], "Import: 2 SUB-RULE rules were dropped, since custom profiles "
                                   "do not support sub-rules");
    EXPECT_EQ(shown(proxyGroupsProvider).at(0).name, "G");

    test_support::resultOf(executor->run([](database::Connection& c) {
        c.execute("CREATE TRIGGER refuse BEFORE INSERT ON rules "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }));
    // The file is readable and the user agrees, so the failure comes from storing. The second
    // alert reports it, and group G from the previous import stays.
    EXPECT_FALSE(importFile("proxy-groups: [{name: H, type: select}]\nrules: [MATCH]", true));
    ASSERT_EQ(presenter->alerts.size(), 2u);
    EXPECT_EQ(presenter->alerts[1].title, "Import");
    EXPECT_EQ(shown(proxyGroupsProvider).at(0).name, "G");
}

TEST_F(CustomImportTest, TheEditorFillsAKnownEmptyProfileWithoutAsking)
{
    constexpr std::int64_t kEmpty = 4;
    // The current profile remains kFilled, so the import has to go by the id it is given.
    store({custom(kEmpty, "empty")}, kFilled);
    const auto ignore = [](const auto*, const auto&) {};
    watches.push_back(container->listen(proxyGroupsProvider(kEmpty), ignore));
    watches.push_back(container->listen(profileRulesProvider(kEmpty), ignore));
    watches.push_back(container->listen(proxyDialersProvider(kEmpty), ignore));
    // The profile must be known to be empty: until its lists have loaded, having no value does not
    // mean having no rows.
    processUntil([&] {
        return container->read(proxyGroupsProvider(kEmpty)) &&
               container->read(profileRulesProvider(kEmpty)) &&
               container->read(proxyDialersProvider(kEmpty));
    });

    EXPECT_TRUE(outcome(importFileIntoCustomProfile(
                            *container, *action, kEmpty,
                            QByteArray::fromStdString("proxy-groups: [{name: G, type: select}]")))
                    ->get());
    // Neither a question nor a notice: there was nothing to replace and nothing was dropped.
    EXPECT_TRUE(presenter->alerts.empty());
    EXPECT_EQ(container->read(proxyGroupsProvider(kEmpty))->at(0).name, "G");
}

} // namespace
} // namespace providers
