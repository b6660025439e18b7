#include "app/core/core_method_exception.h"
#include "app/providers/custom_proxy_verdicts.h"
#include "app/providers/stored_lists_provider.h"
#include "tests/support/core/standin_core_fixture.h"
#include "tests/support/providers/custom_profile_fixture.h"

namespace providers {
namespace {

using core::CoreMethod;
using models::CustomIssue;
using records::Json;
using test_support::processUntil;
using Errors = std::map<std::int64_t, std::string>;

models::CustomProxy proxy(std::int64_t id, Json definition)
{
    return models::CustomProxy::create(definition, id);
}

// The index is a position in the list sent to the core, not a proxy id. With proxies 1, 2 and 3
// sent, index 1 means the second one, so the provider has to report it under id 2.
Json refusals(std::initializer_list<std::pair<int, const char*>> found)
{
    Json list = Json::array();
    for (const auto& [index, message] : found)
        list.push_back({{"index", index}, {"message", message}});
    return list;
}

// Leaves the ids out, so two lists count as equal here when their definitions match in order.
std::vector<records::JsonValue> definitionsOf(const CustomProxies& proxies)
{
    std::vector<records::JsonValue> definitions;
    for (const models::CustomProxy& stored : proxies)
        definitions.push_back(stored.definition);
    return definitions;
}

class CustomProxyVerdictsTest : public providers_test::CustomProfileFixture {
protected:
    CustomProxyVerdictsTest() { keepWatched(customProxyListIssuesProvider); }

    // Stores the list and waits until the core's verdicts on it are in (or failed).
    reactive::AsyncValue<Errors> errorsAfter(const CustomProxies& proxies)
    {
        // The wait checks the shown list as well as the loading flag, because right after the
        // replacement the errors provider can still hold settled verdicts on the previous list. A
        // failed call also ends the wait, so callers must look at hasError before they rely on
        // data.
        feeds.customProxies().replaceAll(proxies);
        processUntil([&] {
            const auto shown = container.read(customProxiesProvider);
            const auto errors = container.read(customProxyCoreErrorsProvider);
            return shown.data() && definitionsOf(*shown.data()) == definitionsOf(proxies) &&
                   !errors.isLoading();
        });
        return container.read(customProxyCoreErrorsProvider);
    }
    std::vector<Json> sent() const { return core.argumentsOf(CoreMethod::ProxyValidate); }
};

TEST_F(CustomProxyVerdictsTest, OnlyDefinitionsTheCacheLacksGoToTheCore)
{
    EXPECT_TRUE(errorsAfter({}).data()->empty());
    EXPECT_TRUE(sent().empty()) << "an empty list asks nothing";

    const Json a{{"name", "A"}, {"type", "ss"}, {"port", 1}};
    const Json b{{"name", "B"}};
    const Json c{{"name", "C"}, {"type", "ss"}};
    // One reply is queued for the whole test. The later edits get no new refusal, so B's error in
    // them has to come from what was kept after this call.
    core.queued[CoreMethod::ProxyValidate].push_back(refusals({{1, "B needs a type"}}));
    EXPECT_EQ(*errorsAfter({proxy(1, a), proxy(2, b), proxy(3, c)}).data(),
              (Errors{{2, "B needs a type"}}));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0], (Json{{"proxies", {a, b, c}}}));

    const Json aReordered{{"port", 1}, {"type", "ss"}, {"name", "A"}};
    const Json cEdited{{"name", "C"}, {"type", "vmess"}};
    // The sends field holds the definitions expected in a new request; an empty one means that no
    // request may go out. The steps build on each other, because the cache carries over from one
    // to the next.
    const struct {
        const char* name;
        CustomProxies proxies;
        std::vector<Json> sends;
    } edits[] = {
        {"a copy with its keys in another order",
         {proxy(1, a), proxy(2, b), proxy(3, c), proxy(7, aReordered)},
         {}},
        {"one edited", {proxy(1, a), proxy(2, b), proxy(3, cEdited)}, {cEdited}},
        {"edited back", {proxy(1, a), proxy(2, b), proxy(3, c)}, {}},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.name);
        const std::size_t before = sent().size();
        EXPECT_EQ(*errorsAfter(edit.proxies).data(), (Errors{{2, "B needs a type"}}));
        if (edit.sends.empty()) {
            EXPECT_EQ(sent().size(), before);
        } else {
            // Just the edited C travels, although the list holds three proxies; A and B are
            // answered from the cache.
            ASSERT_EQ(sent().size(), before + 1);
            EXPECT_EQ(sent().back(), (Json{{"proxies", edit.sends}}));
        }
    }
}

TEST_F(CustomProxyVerdictsTest, AFailedCallCachesNothingAndEqualRefusedDefinitionsReportBoth)
{
    // Two proxies with one definition test both the duplicate name check and the mapping of
    // refusals to ids.
    const Json twin{{"name", "D"}};
    const Json fine{{"name", "E"}, {"type", "ss"}};
    core.failures[CoreMethod::ProxyValidate] = std::make_exception_ptr(core::CoreMethodException(
        core::codes::fromCore("core_unavailable"), "the core is not running"));
    EXPECT_TRUE(errorsAfter({proxy(4, twin), proxy(5, twin)}).hasError());
    // The duplicate name is still reported while the core is down, and the failed call adds no
    // refusal of its own.
    EXPECT_EQ(container.read(customProxyListIssuesProvider).at(4),
              std::vector<CustomIssue>{CustomIssue::duplicateName("D")})
        << "no verdict without the core";

    // With the failure gone the next call reaches the queued reply. Had the failed attempt been
    // cached as a verdict, the twins would be missing from the request below.
    core.failures.clear();
    core.queued[CoreMethod::ProxyValidate].push_back(
        refusals({{0, "D needs a type"}, {1, "D needs a type"}}));
    EXPECT_EQ(*errorsAfter({proxy(4, twin), proxy(5, twin), proxy(6, fine)}).data(),
              (Errors{{4, "D needs a type"}, {5, "D needs a type"}}));
    // Equal definitions that are not cached yet are sent once per proxy rather than merged, so
    // indexes 0 and 1 lead back to ids 4 and 5.
    EXPECT_EQ(sent().back(), (Json{{"proxies", {twin, twin, fine}}}))
        << "the failed call left nothing cached";
    EXPECT_EQ(container.read(customProxyListIssuesProvider).at(5),
              (std::vector<CustomIssue>{CustomIssue::duplicateName("D"),
                                        CustomIssue::coreRejected("D needs a type")}));
}

class CustomProxyVerdictsStandinTest : public providers_test::CustomProfileFixture {
protected:
    // Declared before the container that points at its handler, so it is destroyed after it.
    core_test::StandinCore standin;
    reactive::Container withCore{overridesWith(&standin.handler)};
};

TEST_F(CustomProxyVerdictsStandinTest, TheCoresRefusalIsShownForItsProxyOnly)
{
    const CustomProxies proxies{proxy(1, {{"name", "A"}, {"type", "ss"}}),
                                proxy(2, {{"name", "B"}}),
                                proxy(3, {{"name", "C"}, {"type", "ss"}})};
    auto keep = withCore.listen(customProxyListIssuesProvider, [](const auto*, const auto&) {});
    feeds.customProxies().replaceAll(proxies);
    // An empty error map is also valid data, for instance before the new list has been judged, so
    // the wait goes on until a refusal is present.
    processUntil([&] {
        const auto errors = withCore.read(customProxyCoreErrorsProvider);
        return errors.data() && !errors.data()->empty();
    });
    EXPECT_EQ(*withCore.read(customProxyCoreErrorsProvider).data(),
              (Errors{{2, "proxy needs a name and a type"}}));
}

} // namespace
} // namespace providers
