/*
 * Measures a large custom profile stored in in-memory SQLite in three ways: opening its page,
 * computing the page's data and issues without any widgets, and flinging the opened page. The
 * database object is created once per process and shared, while FreshState puts new feeds and a
 * new container on top of it, so that an opening does not reuse provider state from the one
 * before. Loading is asynchronous: the benchmarks process events until the rows or values they
 * wait for are there. A page has to be closed before the container it was given goes away.
 */
#include "bench/offscreen_application.h"
#include "bench/page_stage.h"
#include "bench/timed_fling.h"

#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/models/quelt_config/custom_profile_issues.h"
#include "app/presentation/dialogs.h"
#include "app/providers/custom_profile_data_provider.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/views/profiles/custom/groups/proxy_group_row.h"
#include "app/views/profiles/custom/page/custom_profile_view.h"

#include "reactive/container.h"
#include "reactive/subscription.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/layout_components.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using std::chrono::milliseconds;

constexpr QSizeF kProfileViewSize(1000, 720);
constexpr double kProfileDpr = 2.0;
constexpr auto kProfileFrame = milliseconds(16);
constexpr int kGroups = 500;
// 500 groups of 20 members use each of the 10,000 proxies exactly once, and 50,000 rules give
// every group 100.
constexpr int kProxies = 10'000;
constexpr int kProfileRules = 50'000;
constexpr int kMembersPerGroup = 20;
constexpr std::int64_t kBigProfile = 1;

std::string proxyName(int index)
{
    return "node-" + std::to_string(index);
}
std::string groupName(int index)
{
    return "group-" + std::to_string(index);
}

// A custom profile of 500 groups of 20 listed proxies each, 10,000 stored proxies and 50,000
// rules aimed at the groups.
void fillBigProfile(database::Connection& connection)
{
    models::Profile profile = models::Profile::create(kBigProfile, std::string("Big"));
    profile.type = models::ProfileType::Custom;
    // The profile is stored first, as the groups and rules below are added under its id.
    database::ProfilesDao::upsert(connection, profile);
    std::vector<models::CustomProxy> proxies;
    proxies.reserve(kProxies);
    for (int index = 0; index < kProxies; ++index) {
        models::CustomProxy proxy = models::CustomProxy::create(
            {{"name", proxyName(index)}, {"type", "ss"}, {"server", "10.0.0.1"}, {"port", 8388}},
            index + 1);
        // The offset keeps the number at six digits, so that the keys sort as text in index order:
        // a100002 comes before a100010, whereas a2 would come after a10. The largest rule key,
        // a149999, still fits.
        proxy.order = "a" + std::to_string(100'000 + index);
        proxies.push_back(std::move(proxy));
    }
    database::CustomProxiesDao::insertAllRows(connection, proxies);
    // One transaction spans the 500 groups and 50,000 rules; outside a transaction SQLite commits
    // each statement separately, which would make the filling much slower.
    connection.execute("BEGIN");
    for (int index = 0; index < kGroups; ++index) {
        models::ProxyGroup group;
        group.id = index + 1;
        group.name = groupName(index);
        std::vector<std::string> members;
        // Group 1 lists node-20 to node-39; the last group ends at node-9999, so the modulo never
        // wraps with the present constants.
        for (int member = 0; member < kMembersPerGroup; ++member)
            members.push_back(proxyName((index * kMembersPerGroup + member) % kProxies));
        group.proxies = std::move(members);
        database::ProxyGroupsDao::addGroup(connection, kBigProfile,
                                           "a" + std::to_string(100'000 + index), group);
    }
    for (int index = 0; index < kProfileRules; ++index) {
        // Index 501 gives "DOMAIN-SUFFIX,site-501.example,group-1" with id 502.
        models::Rule rule = models::Rule::parse("DOMAIN-SUFFIX,site-" + std::to_string(index) +
                                                    ".example," + groupName(index % kGroups),
                                                index + 1);
        rule.order = "a" + std::to_string(100'000 + index);
        database::RulesDao::addRule(connection, rule, kBigProfile);
    }
    connection.execute("COMMIT");
}

// The database, filled once; each opening reads it through fresh stores and a fresh container,
// as a page opened for the first time after start does.
struct BigProfileDatabase {
    // Members are initialised in the order they are declared, so the application exists before the
    // executor and the dialogs are made.
    QGuiApplication& application = offscreenApplication();
    database::Executor executor{[] {
        auto connection = database::Connection::open(":memory:");
        database::createSchema(*connection);
        fillBigProfile(*connection);
        return connection;
    }};
    presentation::Dialogs dialogs{*bench::englishWords()};
};

// Built on the first call and deliberately not deleted: no destructor of the executor, the dialogs
// or the struct itself runs during static destruction at exit.
BigProfileDatabase& bigProfileDatabase()
{
    static BigProfileDatabase& shared = *new BigProfileDatabase();
    return shared;
}

// The order of the two members matters: overrides() reads feeds while the container is being
// constructed, and on destruction the container goes first, before the feeds its overrides came
// from.
struct FreshState {
    FreshState()
        : feeds(bigProfileDatabase().executor, database::logOptimisticFailure),
          container(overrides())
    {}
    std::vector<reactive::Override> overrides()
    {
        std::vector<reactive::Override> all = feeds.overrides();
        // The dialogs belong to the shared database object, so the pointer stays valid for every
        // container made here.
        all.push_back(providers::dialogsProvider.overrideWithValue(&bigProfileDatabase().dialogs));
        return all;
    }
    providers::DatabaseStoreFeeds feeds;
    reactive::Container container;
};

struct ProfilePage : bench::PageStage {
    ProfilePage() : PageStage(kProfileViewSize, kProfileDpr, kProfileFrame) {}

    void show(reactive::Container& container)
    {
        PageStage::show(std::make_shared<views::profiles::CustomProfileView>(
                            container, kBigProfile, features::profiles::JustCreated::No,
                            features::form::QuickEditorPage{}),
                        [](toolkit::ComponentPtr content) {
                            return bench::lightEnglishWindow(kProfileViewSize, std::move(content));
                        });
        // Each check first advances the view by one frame, so that data which has arrived gets
        // laid out, then looks for an element whose component is a ProxyGroupRow. Waiting for the
        // page alone would stop before the groups are loaded.
        bench::processEventsUntil([this] {
            view.advance(kProfileFrame);
            return find([](toolkit::Element& at) {
                       return dynamic_cast<const views::profiles::ProxyGroupRow*>(
                                  &at.component()) != nullptr;
                   }) != nullptr;
        });
        // Drawing the root to an image puts the painting of that first frame into the measured
        // time, not just its layout.
        benchmark::DoNotOptimize(view.root().toImage());
    }
    // Replaces the page with an empty box, so that its components are dropped while the container
    // they refer to is still alive.
    void close()
    {
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        rest();
    }
};

// From pushing the page to the first frame that shows the group section: the profile's rows
// read, its snapshot and issues, the overview and the groups laid out.
void openACustomProfileOf500Groups(benchmark::State& state)
{
    // Called ahead of the loop so that constructing the shared object does not fall into the first
    // iteration's time.
    bigProfileDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<FreshState>();
        ProfilePage page;
        state.ResumeTiming();
        page.show(fresh->container);
        state.PauseTiming();
        // The page object outlives fresh in this scope, so its content has to be let go before the
        // container is destroyed. Both steps run with the timer stopped.
        page.close();
        fresh.reset();
        state.ResumeTiming();
    }
}
// A fixed count of five replaces the library's own choice of iterations.
BENCHMARK(openACustomProfileOf500Groups)->Unit(benchmark::kMillisecond)->Iterations(5);

// The reference: the same rows read into the profile's snapshot, and its issues checked, with
// nothing of the page.
void computeTheSnapshotAndIssuesAlone(benchmark::State& state)
{
    bigProfileDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<FreshState>();
        state.ResumeTiming();
        reactive::Container& container = fresh->container;
        // Held as the page holds them: a holder nobody listens to is let go after each read.
        const auto held = [](const auto*, const auto&) {};
        const reactive::Subscription holdData =
            container.listen(providers::customProfileDataProvider(kBigProfile), held);
        const reactive::Subscription holdRules =
            container.listen(providers::profileRulesProvider(kBigProfile), held);
        std::optional<models::CustomProfileData> data;
        std::optional<database::RuleVector> rules;
        // Both values are read again on every check and stay empty until loaded; the wait ends
        // once both are present, which is what allows the dereferences below.
        bench::processEventsUntil([&] {
            data = container.read(providers::customProfileDataProvider(kBigProfile));
            rules = container.read(providers::profileRulesProvider(kBigProfile));
            return data && rules;
        });
        models::CustomIssueInput input;
        input.data = std::move(*data);
        input.rules = std::move(*rules);
        benchmark::DoNotOptimize(models::collectCustomIssues(input));
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(computeTheSnapshotAndIssuesAlone)->Unit(benchmark::kMillisecond)->Iterations(5);

// A touch fling over the group section of the opened page, every frame drawn whole.
void flingTheGroupSectionOf500Groups(benchmark::State& state)
{
    // Declared before the page, so it is destroyed after it. One page serves the whole run, and
    // its opening is not timed.
    FreshState fresh;
    ProfilePage page;
    page.show(fresh.container);
    // Lets the opened page settle first, so that work left from opening it does not count towards
    // the flings.
    page.rest();
    bench::timeTouchFlings(state, page.view, page.controller(), QPointF(500, 500), kProfileFrame);
    page.close();
}
BENCHMARK(flingTheGroupSectionOf500Groups)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
