#include "app/providers/actions/quelt_providers_action.h"

#include "app/models/common/stored_item_paths.h"
#include "tests/app/providers/quelt_providers_fixture.h"
#include "tests/support/core/standin_core_fixture.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace providers {
namespace {

using models::RuleProviderBehavior;

// Rule sets downloaded and compiled by the stand-in core from a server on loopback, and
// providers reloaded in it.
class QueltProvidersStandinTest : public ::testing::Test,
                                  protected providers_test::QueltProvidersFixture {
protected:
    // The routes are registered before the server starts. The core and the action share one home
    // folder, so relative paths mean the same file to both.
    QueltProvidersStandinTest()
    {
        serveClosing("/cidr.txt", "192.0.2.0/24\n2001:db8::/32\n");
        serveClosing("/classical.txt", "DOMAIN-SUFFIX,ads.example.com\n");
        server.start();
        makeAction(standin.handler, standin.home.path());
    }

    // The route captures its own copy of body, since requests arrive after this call has returned.
    void serveClosing(const std::string& path, std::string body)
    {
        server.server.Get(path, [body](const httplib::Request&, httplib::Response& response) {
            // Without it the server's stop waits for the core's idle keep-alive connection.
            response.set_header("Connection", "close");
            response.set_content(body, "text/plain");
        });
    }
    [[nodiscard]] bool exists(const std::string& relative) const
    {
        return QFile::exists(standin.home.filePath(QString::fromStdString(relative)));
    }

    core_test::StandinCore standin;
};

TEST_F(QueltProvidersStandinTest, AUrlChangeDownloadsTheNewRuleSetAndDeletesTheOldFiles)
{
    // Behavior and format are passed empty and filled in from what the core finds: a list of
    // address ranges gives Ipcidr.
    const models::QueltProvider added = run(
        action->putProvider({5, "block", server.url("/cidr.txt"), std::nullopt, std::nullopt, 0}));
    EXPECT_EQ(added.behavior, RuleProviderBehavior::Ipcidr);
    EXPECT_TRUE(exists(models::providerDataPath(added)));
    EXPECT_TRUE(exists(models::compiledProviderPath(added)));

    // The id stays 5, but the file paths change with the URL. That is why the old pair can be gone
    // while the new data file exists.
    models::QueltProvider moved = added;
    moved.url = server.url("/classical.txt");
    const models::QueltProvider result = run(action->putProvider(moved, std::nullopt, added));
    EXPECT_EQ(result.behavior, RuleProviderBehavior::Classical);
    EXPECT_EQ(stored(), std::vector{result});
    EXPECT_TRUE(exists(models::providerDataPath(result)));
    // A classical rule set has its data file and no compiled one.
    EXPECT_FALSE(exists(models::compiledProviderPath(result)));
    EXPECT_FALSE(exists(models::providerDataPath(added)));
    EXPECT_FALSE(exists(models::compiledProviderPath(added)));
}

TEST_F(QueltProvidersStandinTest, OnlyAProviderTheCoreDoesNotRunFallsBackToApplyingAgain)
{
    const QString config = standin.home.filePath(QStringLiteral("rules.yaml"));
    // The running configuration knows "ads" but not "new", although the custom profile below
    // refers to both.
    test_support::writeFile(config, "rule-providers:\n"
                                    "  ads: {type: file, path: ./ads.mrs, behavior: ipcidr}\n");
    standin.call(core::CoreMethod::ConfigSetup, {{"base", {{"path", config.toStdString()}}}});
    runCustomProfile({"RULE-SET,ads,REJECT", "RULE-SET,new,REJECT"});
    const models::QueltProvider ads = run(
        action->putProvider({5, "ads", server.url("/cidr.txt"), std::nullopt, std::nullopt, 0}));
    const models::QueltProvider fresh = run(
        action->putProvider({6, "new", server.url("/cidr.txt"), std::nullopt, std::nullopt, 1}));
    // Forgets what storing the two providers scheduled, so the checks below see the refreshes
    // alone.
    applier.scheduled.clear();

    run(action->refreshStored(ads));
    EXPECT_TRUE(applier.scheduled.empty());
    // The core cannot reload a provider it does not run, so the error is logged and a forced
    // application takes its place.
    run(action->refreshStored(fresh));
    EXPECT_EQ(applier.scheduled, std::vector{Force::Yes});
    // rfind with position 0 equals 0 exactly when the line starts with that text.
    EXPECT_EQ(logs.back().rfind("[APP] reload new failed: ", 0), 0u) << logs.back();
    EXPECT_NE(logs.back().find("provider new not found"), std::string::npos) << logs.back();
}

} // namespace
} // namespace providers
