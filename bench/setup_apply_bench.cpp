#include "app/common/debouncer.h"
#include "app/core/core_handler_interface.h"
#include "app/database/schema/app_schema.h"
#include "app/database/sql/executor.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "app/presentation/dialogs.h"
#include "app/profile_build/profile_build.h"
#include "app/providers/actions/profile_files_port.h"
#include "app/providers/actions/proxies_port.h"
#include "app/providers/actions/rule_sets_port.h"
#include "app/providers/actions/setup_action.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/panel_enabled_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/settings_holders.h"
#include "app/providers/setup_state_provider.h"
#include "app/settings/app_path.h"
#include "bench/core_application.h"
#include "bench/raw_statement_loop.h"

#include "reactive/reactive.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

namespace {

using providers::ApplyRequest;
using providers::Force;

// The sizes fit together: 500 groups of 20 members name each of the 10,000 proxies once, and
// 50,000 rules give each group 100. Changing one of them changes those proportions.
constexpr int kProxies = 10'000;
constexpr int kGroups = 500;
constexpr int kRules = 50'000;
constexpr std::int64_t kProfile = 1;

// Blocks the caller until the task is done, while events still get through. It needs a running
// application object, and the task must end through events on this thread, or the wait goes on for
// ever. T can't be void and must be copyable, since the result is copied out at the end.
template <typename T>
T await(QCoro::Task<T> task)
{
    // Either of these being set marks the end of the task. An optional also spares T a default
    // constructor.
    std::optional<T> result;
    std::exception_ptr failure;
    auto drive = [&]() -> QCoro::Task<void> {
        try {
            result = co_await std::move(task);
        } catch (...) {
            // An exception can't travel from the coroutine through the event loop to the caller,
            // so it is stored here and thrown again after the loop.
            failure = std::current_exception();
        }
    };
    // The coroutine starts at once and may finish before this line returns, in which case the loop
    // below is skipped. It works on the lambda's captures and this function's locals, which stay
    // alive because the function waits for it.
    auto running = drive();
    // Sleeps between events, as an application's loop does: polling would count the spinning
    // of this thread while the workers build.
    while (!result && !failure)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (failure)
        std::rethrow_exception(failure);
    return *result;
}

// Answers every call at once without looking at it, so the measure is the application's side.
class InstantCore final : public core::CoreHandlerInterface {
public:
    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json,
                                      std::optional<reactive::Milliseconds>) override
    {
        // The provider list is the one call answered with an empty array; the others get a default
        // Json value.
        co_return method == core::CoreMethod::ProviderList ? records::Json::array()
                                                           : records::Json();
    }
    QCoro::Task<core::CoreLifecycleResult> start() override { co_return {}; }
    QCoro::Task<core::CoreLifecycleResult> restart() override { co_return {}; }
};

class NoProxies final : public providers::ProxiesPort {
public:
    // Completes at once, so refreshing the groups adds nothing to the time of an apply.
    QCoro::Task<void> updateGroups() override { co_return; }
    void updateCurrentGroupName(const std::string&) override {}
    void cancelDelayJobs() override {}
};

class AcceptingFiles final : public providers::ProfileFilesPort {
public:
    QCoro::Task<std::optional<std::string>> resolveProfileFile(QString, std::string) override
    {
        co_return std::nullopt;
    }
};

void fill(database::Connection& connection)
{
    // One transaction holds all 60,500 inserts. Without it SQLite would commit each insert by
    // itself, and filling the database would take far longer.
    connection.transaction([](database::Connection& c) {
        for (int i = 0; i < kProxies; ++i)
            database::CustomProxiesDao::addProxy(
                c,
                models::CustomProxy::create({{"name", "HK " + std::to_string(i)},
                                             {"type", "trojan"},
                                             {"server", "hk" + std::to_string(i) + ".example"},
                                             {"port", 443},
                                             {"password", "p" + std::to_string(i)}},
                                            i + 1),
                std::nullopt);
        for (int g = 0; g < kGroups; ++g) {
            models::ProxyGroup group;
            group.id = g + 1;
            group.name = "G" + std::to_string(g);
            group.type = models::GroupType::URLTest;
            std::vector<std::string> members;
            for (int m = 0; m < 20; ++m)
                members.push_back("HK " + std::to_string((g * 20 + m) % kProxies));
            // Group g takes the 20 proxies from g * 20 on: g = 2 gets "HK 40" to "HK 59", and g =
            // 499 ends at "HK 9999". The remainder above matters only if the counts change, and
            // then keeps the names within the existing proxies.
            group.proxies = std::move(members);
            database::ProxyGroupsDao::addGroup(c, kProfile, std::nullopt, group);
        }
        // Rule 1,234 gets the id 1,235 and reads "DOMAIN-SUFFIX,site1234.example,G234", so its
        // target is a group added above.
        for (int i = 0; i < kRules; ++i)
            database::RulesDao::addRule(c,
                                        models::Rule::parse("DOMAIN-SUFFIX,site" +
                                                                std::to_string(i) + ".example,G" +
                                                                std::to_string(i % kGroups),
                                                            i + 1),
                                        kProfile);
    });
}

// Everything one run needs, made once.
struct Fixture {
    Fixture()
    {
        // The members below are already constructed when this body runs. The application has to be
        // there before await(), which turns its event loop.
        coreApplication();
        global.setContainer(container);
        global.setPackageInfo({.version = "1.0.0"});
        container.notifier(providers::currentProfileIdProvider)->setState(kProfile);
        // Returns true only because await() needs a value to wait for.
        auto filling = executor.run([](database::Connection& c) {
            fill(c);
            return true;
        });
        await(std::move(filling));
    }

    // Static because the container's initializer calls it while the Fixture is still being built.
    // The custom type matches the profileType that buildAndBareRead() gives the builder.
    static models::Profile profile()
    {
        models::Profile custom = models::Profile::create(kProfile, "Large");
        custom.type = models::ProfileType::Custom;
        return custom;
    }

    // The order of the members matters. The folder comes first because the database and the paths
    // lie in it, the core and the executor come before the container that holds their addresses,
    // and the debouncer needs the container's timers. Destruction runs the other way, so the
    // folder is removed after the executor has gone.
    QTemporaryDir folder;
    std::string databasePath = folder.filePath("database.sqlite").toStdString();
    settings::AppPath paths{[this] {
        settings::PlatformFolders folders;
        folders.applicationSupport = [path = folder.path()] { return std::optional(path); };
        folders.applicationCache = [path = folder.path()] { return std::optional(path); };
        return folders;
    }()};
    // The executor is given a function that opens the connection and creates the schema. The path
    // is captured by value, so the function doesn't depend on the member.
    database::Executor executor{[path = databasePath] {
        auto connection = database::Connection::open(path);
        database::createSchema(*connection);
        return connection;
    }};
    std::shared_ptr<const l10n::AppLocalizations> words = l10n::AppLocalizations::load(
        std::make_shared<l10n::MessageRegistry>(), l10n::Locale{"en", {}, {}});
    presentation::Dialogs dialogs{*words};
    InstantCore core;
    reactive::Container container{
        {providers::coreHandlerProvider.overrideWithValue(&core),
         providers::profilesProvider.overrideWithValue({profile()}),
         providers::databaseAccessProvider.overrideWithValue(providers::DatabaseAccess{&executor}),
         providers::panelEnabledProvider.overrideWithValue(false)}};
    common::Debouncer debouncer{container.timers()};
    providers::GlobalState global{dialogs};
    NoProxies proxies;
    AcceptingFiles files;
    providers::UnpreparedRuleSets ruleSets;
};

// Made on first use and shared, so the rows are inserted once, and before either benchmark starts
// its loop.
Fixture& fixture()
{
    static Fixture made;
    return made;
}

// From the setup state's reads to the written "config.yaml" and the sent "config.setup".
void applyLargeCustomProfile(benchmark::State& state)
{
    Fixture& f = fixture();
    providers::SetupAction action(
        f.container, f.debouncer, f.global,
        {f.paths,
         f.proxies,
         f.files,
         f.ruleSets,
         []() -> QCoro::Task<core::AuthorizeCode> { co_return core::AuthorizeCode::None; },
         []() -> QCoro::Task<bool> { co_return true; },
         {},
         {},
         {},
         {}});
    // Waits for the apply to finish, so runs never overlap, and passes on an exception if one is
    // thrown. The profile is the same on each run, and the request asks for a forced apply each
    // time.
    const auto apply = [&action] {
        ApplyRequest request;
        request.force = Force::Yes;
        request.silence = true;
        return await(action.applyProfile(std::move(request)));
    };
    // The first run reads the tables from disk and grows the heaps; an application applies a
    // profile many times, so the measure is of the runs after it.
    apply();
    for (auto _ : state)
        benchmark::DoNotOptimize(apply());
}
// The database and the build work on other threads, so CPU time is taken for the whole process;
// the benchmark thread alone mostly sleeps in await(). The wall time decides the result.
BENCHMARK(applyLargeCustomProfile)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// The reference: a bare prepared read of the same rows and the builder on the same input.
void buildAndBareRead(benchmark::State& state)
{
    Fixture& f = fixture();
    // Read through the provider once, outside the loop, so the builder gets the same groups, rules
    // and proxies as an apply while the timed part leaves out the cost of making these objects.
    const models::SetupState setup =
        *await(f.container.future(providers::setupStateProvider(kProfile)));
    models::MakeRealProfileState input;
    input.profilesPath = f.paths.profilesPath().toStdString();
    input.profileId = kProfile;
    input.proxyGroups = std::make_shared<const std::vector<models::ProxyGroup>>(setup.proxyGroups);
    input.rules = std::make_shared<const std::vector<models::Rule>>(setup.rules);
    records::Json proxies = records::Json::array();
    for (const models::CustomProxy& proxy : setup.appProxies)
        proxies.push_back(proxy.map());
    input.rawConfig["proxies"] = std::move(proxies);
    input.profileType = models::ProfileType::Custom;

    sqlite3* db = nullptr;
    sqlite3_open_v2(f.databasePath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // The 1 in the queries is the value of kProfile written out; if that constant changes, the
    // last two queries no longer find the rows.
    const char* reads[] = {"SELECT * FROM custom_proxies ORDER BY \"order\"",
                           "SELECT * FROM proxy_groups WHERE profile_id = 1 ORDER BY \"order\", id",
                           "SELECT * FROM rules WHERE profile_id = 1 ORDER BY \"order\""};
    const auto readAndBuild = [&] {
        std::int64_t cells = 0;
        for (const char* sql : reads) {
            sqlite3_stmt* statement = nullptr;
            bench::checkSqlite(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), db);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                // Asks for the size of each cell so that the whole row is visited and not just
                // stepped over. Despite its name, the sum counts bytes.
                for (int column = 0; column < sqlite3_column_count(statement); ++column)
                    cells += sqlite3_column_bytes(statement, column);
            }
            // Each statement is released before the next is prepared; sqlite3_close() refuses to
            // close a connection that still has open ones.
            sqlite3_finalize(statement);
        }
        benchmark::DoNotOptimize(cells);
        benchmark::DoNotOptimize(profile_build::makeRealProfile(input));
    };
    // An untimed first run, as in the apply, so that both are measured with warm caches.
    readAndBuild();
    for (auto _ : state)
        readAndBuild();
    sqlite3_close(db);
}
// Timed as the apply is, so that both the wall and the process CPU columns compare.
BENCHMARK(buildAndBareRead)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

} // namespace
