/*
 * Drives the proxy editor without any widgets: the tests change the edited proxy through a
 * provider, call save and look at the outcome, the issues shown and the requests the core
 * received. Each test seeds the database, then calls open, which builds a child container holding
 * the proxy under edit and an editor over it. A validate request with a scripted answer is replied
 * to at once, while one without stays pending until the test completes it, which is how
 * overlapping saves and late replies are staged. The last test needs no editor and checks the
 * field rules on bare definitions.
 */
#include "app/views/profiles/custom/proxy_editor.h"

#include "app/views/profiles/custom/proxy_field_check.h"
#include "tests/support/loaded_messages.h"

#include "app/database/stores/custom_proxies.h"
#include "app/providers/editor_holders.h"
#include "app/providers/stored_lists_provider.h"
#include "tests/app/views/profiles/custom/custom_editor_fixture.h"

namespace views::profiles {
namespace {

using core::CoreMethod;
using custom_editor_test::kProfile;
using custom_editor_test::proxyGroup;
using custom_editor_test::shadowsocks;
using models::CustomIssue;
using records::Json;
using test_support::processUntil;
using Names = std::vector<std::string>;

class ProxyEditorTest : public custom_editor_test::CustomEditorFixture {
protected:
    ProxyEditorTest()
    {
        // Keeps a subscriber on the stored proxies, which open waits for and the tests read back.
        watchers.push_back(
            container.listen(providers::customProxiesProvider, [](const auto*, const auto&) {}));
    }
    // Call it after seed. The override gives the child container its own edited proxy, so changes
    // stay there until save hands them to the store.
    void open(models::CustomProxy proxy)
    {
        processUntil([&] { return container.read(providers::customProxiesProvider).data(); });
        scope = std::make_unique<reactive::Container>(
            container, std::vector<reactive::Override>{
                           providers::customProxyProvider.overrideWithValue(proxy)});
        editor = std::make_unique<CustomProxyEditor>(*scope, feeds.customProxies(), [] {});
    }
    void rename(const std::string& name)
    {
        scope->notifier(providers::customProxyProvider)
            ->update(
                [&](const models::CustomProxy& proxy) { return proxy.withValue("name", name); });
        // Lets the listeners of the changed proxy run before the test goes on, so the editor has
        // seen the new name.
        providers_test::drainMicrotasks();
    }

    std::unique_ptr<reactive::Container> scope;
    // Declared after the scope so that it is destroyed first; the editor is built over that
    // container.
    std::unique_ptr<CustomProxyEditor> editor;
};

TEST_F(ProxyEditorTest, RenamingAProxyAGroupUsesRenamesTheMemberInTheSameWrite)
{
    seed({proxyGroup(1, "Main", {"A", "DIRECT"})}, {{71, "A"}});
    core.answers[CoreMethod::ProxyValidate] = Json::array();
    open(feeds.customProxies().currentOrEmpty()[0]);
    rename("B");
    const auto outcome = test_support::resultOf(editor->save());
    ASSERT_TRUE(outcome && outcome->stored);
    // The group is polled for because its row is read straight from the database. DIRECT must stay
    // where it was, behind the renamed member.
    processUntil([&] {
        const auto groups = query(database::ProxyGroupsDao::byProfileId(kProfile));
        return groups[0].proxies == Names{"B", "DIRECT"};
    });
    EXPECT_EQ(feeds.customProxies().currentOrEmpty()[0].name(), "B");
}

TEST_F(ProxyEditorTest, SavingTwiceQuicklyRunsOneCheck)
{
    seed({}, {{71, "A"}});
    open(feeds.customProxies().currentOrEmpty()[0]);
    // No answer is scripted, so this save stays pending on the core while the next one is tried.
    // The second gives nullopt, which sets it apart from a refusal, and sends no request of its
    // own.
    auto first = editor->save();
    EXPECT_EQ(test_support::resultOf(editor->save()), std::nullopt);
    EXPECT_EQ(core.countOf(CoreMethod::ProxyValidate), 1u);
    core.waiting(CoreMethod::ProxyValidate).reply.complete(Json::array());
    EXPECT_TRUE(test_support::resultOf(std::move(first))->stored);
}

TEST_F(ProxyEditorTest, AReservedNameIsRefusedWithoutAskingTheCore)
{
    seed({});
    // The id -1 stands for a proxy not stored yet.
    open(models::CustomProxy::create(shadowsocks("DIRECT"), -1));
    EXPECT_EQ(editor->shownIssues(), std::vector{CustomIssue::reservedName("DIRECT")})
        << "shown at once, also for a new proxy";
    const auto outcome = test_support::resultOf(editor->save());
    EXPECT_EQ(outcome->refusal, std::vector{CustomIssue::reservedName("DIRECT")});
    EXPECT_EQ(core.countOf(CoreMethod::ProxyValidate), 0u);
}

TEST_F(ProxyEditorTest, TheCoreChecksTheDefinitionOnceItIsStill)
{
    seed({});
    open(models::CustomProxy::create(shadowsocks(""), -1));
    // Each rename restarts the wait. After the loop the last edit is 100 old and nothing has been
    // sent; the next advance makes it 400, and the three edits together give one request.
    for (const char* typed : {"H", "HK", "HK1"}) {
        rename(typed);
        advance(100);
    }
    EXPECT_EQ(core.countOf(CoreMethod::ProxyValidate), 0u);
    advance(300);
    ASSERT_EQ(core.countOf(CoreMethod::ProxyValidate), 1u);
    core.waiting(CoreMethod::ProxyValidate)
        .reply.complete(Json::array({{{"index", 0}, {"message", "missing server"}}}));
    // The complaint is held in coreError at this point, although shownIssues leaves it out.
    processUntil([&] { return editor->coreError().has_value(); });
    EXPECT_TRUE(editor->shownIssues().empty()) << "a new proxy holds it back until saved";

    // Saving asks the core again, so the same complaint has to be ready for the second request.
    // Once that save is refused, the issue is shown as well.
    core.answers[CoreMethod::ProxyValidate] =
        Json::array({{{"index", 0}, {"message", "missing server"}}});
    const auto outcome = test_support::resultOf(editor->save());
    EXPECT_EQ(outcome->refusal, std::vector{CustomIssue::coreRejected("missing server")});
    EXPECT_EQ(editor->shownIssues(), std::vector{CustomIssue::coreRejected("missing server")});
}

TEST(ProxyFieldIssues, RequiredKeysAndThePortAreCheckedAsTheFormShowsThem)
{
    const auto words = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    // Gives a complete definition with a single key replaced, so an issue can come from that key
    // alone.
    const auto changed = [](const char* key, Json value) {
        Json definition = shadowsocks("A");
        definition[key] = std::move(value);
        return definition;
    };
    struct Case {
        const char* name;
        Json definition;
        std::vector<std::string> said;
    };
    // 99999 lies above 65535 and is refused; "0" is text, yet it is read as a number and found
    // below 1. Two spaces count as an empty cipher. A hysteria2 proxy may leave the port out, and
    // a direct one needs neither server nor port.
    const Case cases[] = {
        {"complete", shadowsocks("A"), {}},
        {"port too high", changed("port", 99999), {"Port must be between 1 and 65535"}},
        {"port zero as text", changed("port", "0"), {"Port must be between 1 and 65535"}},
        {"blank cipher", changed("cipher", "  "), {"Cipher cannot be empty"}},
        {"optional port left out", {{"name", "A"}, {"type", "hysteria2"}, {"server", "h"}}, {}},
        {"nothing required", {{"name", "A"}, {"type", "direct"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> said;
        for (const CustomIssue& issue :
             proxyFieldIssues(models::CustomProxy::create(c.definition, 1), *words))
            said.push_back(issue.message);
        // The full list is compared, so an extra message fails the case just as a missing one
        // does.
        EXPECT_EQ(said, c.said);
    }
}

} // namespace
} // namespace views::profiles
