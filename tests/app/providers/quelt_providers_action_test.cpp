/*
 * Tests storing, refreshing, preparing and looking up rule providers against a fake core whose
 * answers and failures each test sets. The action writes to the store, asks the core to compile or
 * reload, and hands profile applications to an applier that records them; the tests compare these
 * three traces. Files are placed by hand in a temporary folder, which shows which ones the action
 * deletes. By default the core reports the same kind as the ads provider, so a change of kind
 * happens only where a test sets another answer.
 */
#include "app/providers/actions/quelt_providers_action.h"

#include "app/core/core_method_exception.h"
#include "app/models/common/stored_item_paths.h"
#include "tests/app/providers/quelt_providers_fixture.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace providers {
namespace {

using core::CoreMethod;
using models::RuleProviderBehavior;
using models::RuleProviderFormat;
using records::Json;

// The fake core with a step that runs while the core compiles, as if it happened while the
// rule set downloaded.
class CompilingCore final : public core::CoreHandlerInterface {
public:
    explicit CompilingCore(providers_test::FakeCoreHandler& fake) : m_fake(fake) {}

    // The hook runs before the call is forwarded, so its effects are in place when the action
    // receives the compile result. Other methods pass straight to the fake.
    QCoro::Task<Json> invoke(CoreMethod method, Json arguments,
                             std::optional<reactive::Milliseconds> timeout) override
    {
        // The second condition is needed because calling an empty std::function throws.
        if (method == CoreMethod::RuleSetCompile && duringCompile)
            duringCompile();
        return m_fake.invoke(method, std::move(arguments), timeout);
    }
    QCoro::Task<core::CoreLifecycleResult> start() override { return m_fake.start(); }
    QCoro::Task<core::CoreLifecycleResult> restart() override { return m_fake.restart(); }

    std::function<void()> duringCompile;

private:
    // A reference and not a copy: answers and failures that a test sets on the fake later still
    // take effect here.
    providers_test::FakeCoreHandler& m_fake;
};

class QueltProvidersActionTest : public ::testing::Test,
                                 protected providers_test::QueltProvidersFixture {
protected:
    // The action gets the wrapper and not the fake itself, otherwise the compile hook would never
    // run. The calls are still recorded in core.
    QueltProvidersActionTest()
    {
        makeAction(compiling, data.path());
        answerKind("domain", "text");
    }

    // Replaces the previous answer, so it holds for the compiles that follow until it is called
    // again.
    void answerKind(const std::string& behavior, const std::string& format)
    {
        core.answers[CoreMethod::RuleSetCompile] = {{"behavior", behavior}, {"format", format}};
    }
    [[nodiscard]] QString fileOf(const std::string& relative) const
    {
        return QDir(data.path()).filePath(QString::fromStdString(relative));
    }
    // Puts both files in place without a compile, so a test can tell later which one was removed.
    void writeFiles(const models::QueltProvider& provider) const
    {
        test_support::writeFile(fileOf(models::providerDataPath(provider)), "payload: []\n");
        test_support::writeFile(fileOf(models::compiledProviderPath(provider)), "compiled");
    }
    [[nodiscard]] bool hasData(const models::QueltProvider& provider) const
    {
        return QFile::exists(fileOf(models::providerDataPath(provider)));
    }
    [[nodiscard]] bool hasCompiled(const models::QueltProvider& provider) const
    {
        return QFile::exists(fileOf(models::compiledProviderPath(provider)));
    }
    // Store writes finish in the background, so this first processes events until none is in
    // flight; reading earlier could return the old rules. A rule without a rule set appears as an
    // empty string, which keeps one entry per rule.
    [[nodiscard]] std::vector<std::string> ruleSetsOfProfile(std::int64_t id)
    {
        test_support::processUntil(
            [&] { return feeds.queltProviders().state().writesInFlight() == 0; });
        std::vector<std::string> names;
        for (const models::Rule& rule : test_support::resultOf(
                 database::get(*executor, database::RulesDao::rulesOfProfile(id))))
            names.push_back(rule.ruleProvider.value_or(""));
        return names;
    }

    // Domain and Text match the default answer set in the constructor. A refresh of this provider
    // therefore finds no new kind unless the test calls answerKind().
    const models::QueltProvider ads{1,
                                    "ads",
                                    "https://rules.test/ads.txt",
                                    RuleProviderBehavior::Domain,
                                    RuleProviderFormat::Text,
                                    0};
    QTemporaryDir data;
    // Binds to the core of the base fixture, which is built before this member and destroyed after
    // it.
    CompilingCore compiling{core};
};

TEST_F(QueltProvidersActionTest, ALabelOnlyEditDownloadsNothingAndRenamesTheReferences)
{
    feeds.queltProviders().put(ads);
    runCustomProfile({"RULE-SET,ads,REJECT"});
    // The label is the single difference from the stored provider. The URL is the same, so the
    // core must not be called at all.
    models::QueltProvider renamed = ads;
    renamed.label = "blocked";

    run(action->putProvider(renamed, std::nullopt, ads));
    EXPECT_TRUE(core.calls.empty());
    EXPECT_EQ(stored(), std::vector{renamed});
    // The rule said "ads" before. It has to follow the new label, or it would name a rule set that
    // no longer exists.
    EXPECT_EQ(ruleSetsOfProfile(kCustomProfile), std::vector<std::string>{"blocked"});
    // The rules changed but no rule set was downloaded, so the application is not forced; the URL
    // change in the next test expects Force::Yes.
    EXPECT_EQ(applier.scheduled, std::vector{Force::No});
}

TEST_F(QueltProvidersActionTest, AUrlChangeDownloadsTheRuleSetAndDeletesTheOldFiles)
{
    feeds.queltProviders().put(ads);
    writeFiles(ads);
    runCustomProfile({"RULE-SET,ads,REJECT"});
    // Differs from the Domain stored for ads, so the result shows that the kind comes from the
    // core and not from the provider passed in.
    answerKind("ipcidr", "text");
    models::QueltProvider moved = ads;
    moved.url = "https://rules.test/cidr.txt";

    const models::QueltProvider result = run(action->putProvider(moved, std::nullopt, ads));
    // The compile is asked for under the file name of the moved provider, so the new download does
    // not go to the old file.
    EXPECT_EQ(core.argumentsOf(CoreMethod::RuleSetCompile),
              (std::vector<Json>{{{"name", moved.fileName()}, {"url", moved.url}}}));
    EXPECT_EQ(result.behavior, RuleProviderBehavior::Ipcidr);
    EXPECT_EQ(stored(), std::vector{result});
    EXPECT_FALSE(hasData(ads));
    EXPECT_FALSE(hasCompiled(ads));
    EXPECT_EQ(applier.scheduled, std::vector{Force::Yes});
}

TEST_F(QueltProvidersActionTest, OnlyACompilableRuleSetKeepsACompiledFile)
{
    struct Case {
        const char* name;
        const char* behavior;
        const char* format;
        bool compiled;
    };
    // Domains as text need a compiled file beside the data. Classical rules have none, and with
    // mrs the downloaded data is itself compiled, so for both a compiled file from before must go.
    const Case cases[] = {
        {"domains as text", "domain", "text", true},
        {"classical rules", "classical", "yaml", false},
        {"already compiled", "ipcidr", "mrs", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Written again in each round, because the previous one may have deleted the compiled
        // file.
        writeFiles(ads);
        answerKind(row.behavior, row.format);
        // The provider is the same before and after, so Refresh::Yes is what asks for a new
        // download here.
        run(action->putProvider(ads, std::nullopt, ads, Refresh::Yes));
        EXPECT_EQ(hasCompiled(ads), row.compiled);
    }
}

TEST_F(QueltProvidersActionTest, AFailedSideLoadStoresNothingAndLeavesNoNewFile)
{
    core.failures[CoreMethod::RuleSetCompile] = std::make_exception_ptr(
        core::CoreMethodException(core::codes::fromCore("rule_set_error"), "not a rule set"));
    // The empty URL marks a rule set from local content, whose bytes are handed to putProvider as
    // the second argument.
    const models::QueltProvider local{2, "mine", "", std::nullopt, std::nullopt, 0};

    // Keeps the outcome of the task, so the exception surfaces at get() and can be checked there.
    auto pending = outcome(action->putProvider(local, QByteArray("DOMAIN,a.test\n")));
    EXPECT_THROW(pending->get(), core::CoreMethodException);
    EXPECT_TRUE(stored().empty());
    // Hidden files are listed too, so a leftover whose name starts with a dot would also fail the
    // test.
    EXPECT_EQ(QDir(fileOf("providers/rules")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(QueltProvidersActionTest, SavingTheFormShowsAFailureUnderTheProvidersLabel)
{
    // The label stays "ads" while the URL changes, so the alert title below has to come from the
    // label.
    models::QueltProvider moved = ads;
    moved.url = "https://rules.test/moved.txt";
    core.failures[CoreMethod::RuleSetCompile] = std::make_exception_ptr(
        core::CoreMethodException(core::codes::fromCore("request_error"), "refused"));
    // saveProvider turns the exception into false and one alert, where putProvider would let it
    // through. Nothing is stored, so the form can be submitted again.
    EXPECT_FALSE(run(action->saveProvider(moved, ads)));
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts[0].title, "ads");
    EXPECT_TRUE(stored().empty());

    core.failures.clear();
    EXPECT_TRUE(run(action->saveProvider(moved, ads)));
    EXPECT_EQ(stored().size(), 1u);
    // Still the one alert of the failed attempt: a save that succeeds shows none.
    EXPECT_EQ(presenter->alerts.size(), 1u);
}

TEST_F(QueltProvidersActionTest, AProviderDeletedWhileItsDownloadRanIsNotBroughtBack)
{
    feeds.queltProviders().put(ads);
    // Removes the row in the middle of the compile and then writes both files, as a finishing
    // download would. The action has to notice the missing row afterwards, delete the files and
    // schedule nothing; storing its result would bring the provider back.
    compiling.duringCompile = [&] {
        feeds.queltProviders().remove(ads.id);
        writeFiles(ads);
    };

    run(action->putProvider(ads, std::nullopt, ads, Refresh::Yes));
    EXPECT_TRUE(stored().empty());
    EXPECT_FALSE(hasData(ads));
    EXPECT_FALSE(hasCompiled(ads));
    EXPECT_TRUE(applier.scheduled.empty());
}

TEST_F(QueltProvidersActionTest, ARefreshOfTheSameKindOnlyReloadsTheProviderInTheCore)
{
    feeds.queltProviders().put(ads);
    // The reference sits inside a logical rule, so finding it takes more than comparing the second
    // field of a plain RULE-SET line.
    runCustomProfile({"AND,((RULE-SET,ads),(NETWORK,udp)),REJECT"});

    run(action->refreshStored(ads));
    // The compile reports the same kind as before, so reloading by label is enough and the profile
    // is not applied again.
    EXPECT_EQ(core.argumentsOf(CoreMethod::ProviderUpdate), (std::vector<Json>{{{"name", "ads"}}}));
    EXPECT_TRUE(applier.scheduled.empty());

    // Fails the reload alone; the compile before it still succeeds. The refresh does not throw,
    // but logs the error and falls back to a forced application.
    core.failures[CoreMethod::ProviderUpdate] = std::make_exception_ptr(
        core::CoreMethodException(core::codes::fromCore("provider_error"), "no provider ads"));
    run(action->refreshStored(ads));
    EXPECT_EQ(applier.scheduled, std::vector{Force::Yes});
    EXPECT_EQ(logs.back().rfind("[APP] reload ads failed: ", 0), 0u) << logs.back();
}

TEST_F(QueltProvidersActionTest, PreparingARuleSetNeverFails)
{
    // A provider whose kind is still unknown, as before its first download.
    models::QueltProvider bare = ads;
    bare.behavior.reset();
    bare.format.reset();
    struct Case {
        const char* name;
        models::QueltProvider provider;
        bool dataFile;
        bool compiledFile;
        bool coreRefuses;
        std::vector<Json> compiles;
        std::optional<RuleProviderBehavior> behavior;
    };
    // With both files present nothing is compiled. With the data file alone the compile is sent an
    // empty URL, so the existing text is used; without data it gets the real URL. The bare cases
    // expect the file name of ads too, so that name may not depend on the kind.
    const Case cases[] = {
        {"files in place", ads, true, true, false, {}, RuleProviderBehavior::Domain},
        {"compiled file missing",
         ads,
         true,
         false,
         false,
         {{{"name", ads.fileName()}, {"url", ""}}},
         RuleProviderBehavior::Classical},
        {"nothing downloaded yet",
         bare,
         false,
         false,
         false,
         {{{"name", ads.fileName()}, {"url", ads.url}}},
         RuleProviderBehavior::Classical},
        {"core refuses",
         bare,
         false,
         false,
         true,
         {{{"name", ads.fileName()}, {"url", ads.url}}},
         std::nullopt},
    };
    // Deliberately not the Domain of ads: in the first case a result of Domain proves that no
    // compile answer was used.
    answerKind("classical", "yaml");
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Files, calls, failures and log lines of the previous round would otherwise decide this
        // one.
        QDir(fileOf("providers")).removeRecursively();
        core.calls.clear();
        core.failures.clear();
        logs.clear();
        // The providers share id 1, so this replaces the row of the round before and
        // stored().front() is the one under test.
        feeds.queltProviders().put(row.provider);
        if (row.dataFile)
            test_support::writeFile(fileOf(models::providerDataPath(ads)), "payload: []\n");
        if (row.compiledFile)
            test_support::writeFile(fileOf(models::compiledProviderPath(ads)), "compiled");
        if (row.coreRefuses)
            core.failures[CoreMethod::RuleSetCompile] =
                std::make_exception_ptr(core::CoreMethodException(
                    core::codes::fromCore("request_error"), "connection refused"));

        const models::QueltProvider prepared = run(action->prepareRuleSet(row.provider));
        EXPECT_EQ(core.argumentsOf(CoreMethod::RuleSetCompile), row.compiles);
        EXPECT_EQ(prepared.behavior, row.behavior);
        // The stored row must agree with the returned provider, also after a refusal, where the
        // behavior stays nullopt.
        EXPECT_EQ(stored().front().behavior, row.behavior);
        if (row.coreRefuses) {
            // An assertion, because front() on an empty log would be undefined behavior.
            ASSERT_EQ(logs.size(), 1u);
            EXPECT_EQ(logs.front().rfind("[APP] prepare rule set ads: ", 0), 0u) << logs.front();
        }
    }
}

TEST_F(QueltProvidersActionTest, ARefreshedRuleSetOfANewKindIsStoredAndAppliedAgain)
{
    feeds.queltProviders().put(ads);
    runCustomProfile({"RULE-SET,ads,REJECT"});

    // True means the kind stayed the same and nothing was scheduled. The second call goes from
    // Domain to Classical, returns false, stores the new kind and forces an application.
    EXPECT_TRUE(run(action->refreshRuleSet(ads)));
    EXPECT_TRUE(applier.scheduled.empty());

    answerKind("classical", "text");
    EXPECT_FALSE(run(action->refreshRuleSet(ads)));
    EXPECT_EQ(stored().front().behavior, RuleProviderBehavior::Classical);
    EXPECT_EQ(applier.scheduled, std::vector{Force::Yes});
}

TEST_F(QueltProvidersActionTest, ProfilesUsingAProviderComeInListOrder)
{
    models::Profile byRule = models::Profile::create(7, "rule");
    byRule.type = models::ProfileType::Custom;
    models::Profile byOverride = models::Profile::create(8, "override");
    byOverride.type = models::ProfileType::Custom;
    byOverride.overrides.snifferOverrideKeys.insert(models::SnifferOverrideKey::ForceDomain);
    // A reference outside the rules: the name follows the "rule-set:" prefix in a sniffer list.
    byOverride.overrides.sniffer.forceDomain = {"rule-set:ads"};
    models::Profile unrelated = models::Profile::create(9, "unrelated");
    unrelated.type = models::ProfileType::Custom;
    models::ProxyGroup group;
    group.name = "G";
    group.use = std::vector<std::string>{"sub"};
    // Stored in the order 7, 8, 9, which is the order the results must keep, whichever way a
    // profile refers to the provider.
    storeProfile(byRule, {"RULE-SET,ads,REJECT"});
    storeProfile(byOverride);
    storeProfile(unrelated, {"RULE-SET,other,REJECT"}, {group});

    const auto ids = [](const std::vector<models::Profile>& profiles) {
        std::vector<std::int64_t> found;
        for (const models::Profile& profile : profiles)
            found.push_back(profile.id);
        return found;
    };
    EXPECT_EQ(ids(run(action->profilesUsing(models::ProviderKind::Rule, "ads"))),
              (std::vector<std::int64_t>{7, 8}));
    EXPECT_EQ(ids(run(action->profilesUsing(models::ProviderKind::Proxy, "sub"))),
              std::vector<std::int64_t>{9});
    // The label "ads" is in use as a rule set, but names are looked up per kind, so no profile
    // matches it as a proxy provider.
    EXPECT_TRUE(run(action->profilesUsing(models::ProviderKind::Proxy, "ads")).empty());
}

TEST_F(QueltProvidersActionTest, TheStoredRuleSetBehindACoreProviderIsFoundByItsFile)
{
    const models::QueltProvider local{
        2, "mine", "", RuleProviderBehavior::Domain, RuleProviderFormat::Text, 1};
    feeds.queltProviders().put(ads);
    feeds.queltProviders().put(local);
    const std::string compiled = fileOf(models::compiledProviderPath(ads)).toStdString();
    struct Case {
        const char* name;
        std::string type;
        std::string vehicle;
        std::optional<std::string> path;
        bool found;
    };
    // The first two rows give the same compiled file as an absolute and as a relative path, and
    // both match. Each of the others breaks one condition: the path must be the compiled file of a
    // provider with a URL, the type Rule and the vehicle File.
    const Case cases[] = {
        {"its compiled file", "Rule", "File", compiled, true},
        {"relative to the core's home", "Rule", "File", models::compiledProviderPath(ads), true},
        {"its text, not what the core reads", "Rule", "File",
         fileOf(models::providerDataPath(ads)).toStdString(), false},
        {"a provider without URL", "Rule", "File",
         fileOf(models::compiledProviderPath(local)).toStdString(), false},
        {"a proxy provider", "Proxy", "File", compiled, false},
        {"fetched by the core", "Rule", "HTTP", compiled, false},
        {"no path", "Rule", "File", std::nullopt, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        models::ExternalProvider reported;
        // The name is "ads" in every row, even in those that must find nothing, so a match by name
        // alone would fail them.
        reported.name = "ads";
        reported.type = row.type;
        reported.vehicleType = row.vehicle;
        reported.path = row.path;
        const auto found = run(action->storedForCoreProvider(reported));
        EXPECT_EQ(found, row.found ? std::optional(ads) : std::nullopt);
    }
}

TEST_F(QueltProvidersActionTest, UnreadableRuleSetsStandBehindNoCoreProviderAndAreLogged)
{
    // Without the table the query fails, which stands for rule sets that cannot be read.
    test_support::resultOf(executor->run([](database::Connection& connection) {
        connection.execute("DROP TABLE quelt_providers");
    }));
    // A store that has not read yet sends the question to the database.
    database::QueltProviders unread(*executor, database::logOptimisticFailure);
    // A second action with its own store; the one from the fixture would ask the feeds used by the
    // other tests.
    QueltProvidersAction reading(*container, {unread, applier, global, data.path()});
    models::ExternalProvider reported;
    reported.name = "ads";
    reported.type = "Rule";
    reported.vehicleType = "File";
    reported.path = fileOf(models::compiledProviderPath(ads)).toStdString();

    // The failure gives the same nullopt as a provider that is not found, so the log line checked
    // below is what tells the two apart.
    EXPECT_EQ(run(reading.storedForCoreProvider(reported)), std::nullopt);
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs.back().find("read the rule sets for ads"), std::string::npos) << logs.back();
}

} // namespace
} // namespace providers
