/*
 * Builds one installation on disk, with profile files and a filled database, and times two ways of
 * packing it into a zip archive. The first benchmark runs the application's own BackupAction, a
 * coroutine that await drives to its end from ordinary code. The second does the work with direct
 * SQLite and libzip calls. Both take the installation from the same function, so they read
 * identical data and the cost of making it is paid once, outside the timed loops.
 */
#include "app/database/app_database.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/providers/actions/backup_action.h"
#include "app/settings/stored_password.h"

#include "reactive/reactive.h"

#include "bench/core_application.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <zip.h>

#include <random>
#include <stdexcept>

// Backing up a large installation against the floor of the same work: libzip writing the same
// files with its defaults, and SQLite's own copy of the database.
namespace {

// Together 200 MiB of profile text, and 250 rules for each profile.
constexpr int kProfiles = 200;
constexpr int kProfileBytes = 1024 * 1024;
constexpr int kRules = 50'000;

// Waits in the event loop as the application does, without spinning: a polling loop would take
// a core from the worker that writes the archive.
template <typename T>
T await(QCoro::Task<T> task)
{
    // The result is held in an optional, which cannot hold void, so a task passed here has to
    // yield a value.
    std::optional<T> result;
    std::exception_ptr failure;
    bool done = false;
    QEventLoop loop;
    auto drive = [&]() -> QCoro::Task<void> {
        // Any exception is caught and kept, so that the loop is told to quit on failure as well as
        // on success.
        try {
            result = co_await std::move(task);
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = drive();
    // A task that never suspends has finished by now, and its quit came before the loop ran and
    // had no effect; entering the loop then would wait for ever.
    if (!done)
        loop.exec();
    if (failure)
        std::rethrow_exception(failure);
    // Without a failure the result has been set, so it can be read unchecked.
    return *result;
}

// Proxy lists as subscriptions serve them: repetitive keys, varying names, hosts and secrets.
QByteArray profileText(int seed)
{
    // Seeding with the profile's id gives each file its own content, drawn from the same random
    // sequence on every run.
    std::mt19937 random(static_cast<unsigned>(seed));
    QByteArray text = "proxies:\n";
    // The loop stops only after passing the target, so the spare 256 bytes take the last entry
    // without another allocation.
    text.reserve(kProfileBytes + 256);
    for (int i = 0; text.size() < kProfileBytes; ++i) {
        const QByteArray secret = QByteArray::number(static_cast<qulonglong>(random()), 16) +
                                  QByteArray::number(static_cast<qulonglong>(random()), 16);
        text += "  - {name: \"Node " + QByteArray::number(i) + "\", type: trojan, server: n" +
                QByteArray::number(random() % 100000) +
                ".example.net, port: " + QByteArray::number(1024 + random() % 60000) +
                ", password: " + secret + ", udp: true}\n";
    }
    // Makes every file exactly 1,048,576 bytes, even if that cuts the last entry in the middle.
    text.truncate(kProfileBytes);
    return text;
}

void fill(database::Connection& connection)
{
    // One transaction around all the inserts means a single commit instead of one for each of the
    // 50,000 rules.
    connection.transaction([](database::Connection& c) {
        std::vector<models::Profile> profiles;
        for (int id = 1; id <= kProfiles; ++id)
            profiles.push_back(models::Profile::create(id, "Profile " + std::to_string(id)));
        database::ProfilesDao::insertAll(c, profiles);
        // Rules are dealt out in turn: i = 0 goes to profile 1, i = 199 to profile 200, and i =
        // 200 to profile 1 again.
        for (int i = 0; i < kRules; ++i)
            database::RulesDao::addRule(
                c,
                models::Rule::parse("DOMAIN-SUFFIX,site" + std::to_string(i) + ".example,Proxy",
                                    i + 1),
                1 + i % kProfiles);
    });
}

// The installation, made once for every run.
struct Installation {
    Installation()
    {
        // Comes first because await below runs a QEventLoop, which needs the application object.
        coreApplication();
        QDir().mkpath(dataDir());
        QDir().mkpath(tempDir());
        for (int id = 1; id <= kProfiles; ++id) {
            QFile file(profilePath(id));
            QDir().mkpath(QFileInfo(file).absolutePath());
            if (!file.open(QIODevice::WriteOnly))
                throw std::runtime_error("cannot write " + file.fileName().toStdString());
            file.write(profileText(id));
        }
        // The database lies in the data directory, which therefore has to exist by this point.
        database = database::makeAppDatabase(databasePath());
        await(database->run([](database::Connection& c) {
            fill(c);
            return 0;
        }));
    }

    [[nodiscard]] QString dataDir() const { return root.filePath("data"); }
    [[nodiscard]] QString tempDir() const { return root.filePath("tmp"); }
    [[nodiscard]] std::string databasePath() const
    {
        return QDir(dataDir()).filePath("database.sqlite").toStdString();
    }
    [[nodiscard]] QString profilePath(int id) const
    {
        return QDir(dataDir()).filePath("profiles/" + QString::number(id) + ".yaml");
    }

    // Declared first and so destroyed last: the database and the container are gone before the
    // temporary directory is removed.
    QTemporaryDir root;
    l10n::AppLocalizations words{std::make_shared<l10n::MessageRegistry>()};
    std::unique_ptr<database::Executor> database;
    reactive::Container container;
};

Installation& installation()
{
    // Built on the first call and shared by later repetitions and by both benchmarks. If building
    // throws, the next call tries again.
    static Installation made;
    return made;
}

void BM_BackUpInstallation(benchmark::State& state)
{
    Installation& home = installation();
    providers::BackupAction action(
        home.container, {
                            .database = *home.database,
                            .words = home.words,
                            .dataVersion = []() -> QCoro::Task<std::int64_t> { co_return 1; },
                            .passwordForm = settings::storedPasswordForm(),
                            .dataDir = home.dataDir(),
                            .tempDir = home.tempDir(),
                        });
    std::int64_t archiveBytes = 0;
    // Stands in the place of a real delivery: it notes the archive's size while it holds the path
    // and reports success.
    const providers::BackupDelivery measure =
        [&archiveBytes](std::string path) -> QCoro::Task<bool> {
        archiveBytes = QFileInfo(QString::fromStdString(path)).size();
        co_return true;
    };
    for (auto _ : state) {
        if (!await(action.backup(measure)))
            state.SkipWithError("backup not delivered");
    }
    // In decimal megabytes, from the last archive delivered.
    state.counters["archive_MB"] = static_cast<double>(archiveBytes) / 1e6;
}
// The calling thread mostly waits while a worker writes, so its own CPU time would say little;
// wall time is used, and CPU time is counted over the whole process.
BENCHMARK(BM_BackUpInstallation)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// The floor: a plain connection copies the database, libzip writes the copy and every profile
// file with its defaults.
void BM_BareZipAndVacuumInto(benchmark::State& state)
{
    Installation& home = installation();
    const QDir work(home.tempDir());
    const std::string copy = work.filePath("bare.sqlite").toStdString();
    const std::string archivePath = work.filePath("bare.zip").toStdString();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(home.databasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        const std::string vacuum = "VACUUM INTO '" + copy + "'";
        // VACUUM INTO refuses a target that already has content, which is why each iteration
        // removes its copy at the end. The error text belongs to the connection, so it is read
        // before the close.
        if (sqlite3_exec(db, vacuum.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);

        int error = 0;
        zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        // Start 0 and length -1 take the whole file. Adding only registers the source; libzip
        // reads it during zip_close, so the copy has to stay in place until then.
        zip_file_add(archive, "database.sqlite", zip_source_file(archive, copy.c_str(), 0, -1),
                     ZIP_FL_ENC_UTF_8);
        for (int id = 1; id <= kProfiles; ++id) {
            const std::string path = QFile::encodeName(home.profilePath(id)).toStdString();
            const std::string name = "profiles/" + std::to_string(id) + ".yaml";
            zip_file_add(archive, name.c_str(), zip_source_file(archive, path.c_str(), 0, -1),
                         ZIP_FL_ENC_UTF_8);
        }
        // The reading, compressing and writing of all the entries happens here.
        if (zip_close(archive) != 0)
            state.SkipWithError("zip_close failed");
        QFile::remove(QString::fromStdString(copy));
        QFile::remove(QString::fromStdString(archivePath));
    }
}
BENCHMARK(BM_BareZipAndVacuumInto)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

} // namespace
