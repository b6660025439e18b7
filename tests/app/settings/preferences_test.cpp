/*
 * Exercises the preferences in three layers: the store that reads and writes the JSON file, the
 * cache that answers typed reads from memory, and the gateway that keeps whole settings documents
 * as text. Tests change values through one layer and then compare the file itself, or go to the
 * store behind the cache's back to imitate a foreign change. Cache and gateway work on the store
 * they are given, so the store is declared first and outlives them. Failures are brought about
 * with a file step hook or with damaged content, and LogCapture counts what gets reported.
 */
#include "app/common/common_print.h"
#include "app/common/file_step_hook.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preference_cache.h"
#include "app/settings/preferences.h"
#include "tests/support/installed_logger.h"
#include "tests/support/test_files.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using settings::AtomicFilePreferencesStore;
using settings::PreferenceCache;
using settings::Preferences;
using settings::PreferenceValues;
using test_support::readFile;
using test_support::writeFile;

// Reads the disk directly, past store and cache, so it shows what was really written. Content that
// is not valid JSON makes parse throw and the test fail.
PreferenceValues fileJson(const QString& path)
{
    const QByteArray bytes = readFile(path);
    return PreferenceValues::parse(bytes.begin(), bytes.end());
}

// Collects what the logger hands to its sink for the life of the fixture.
class LogCapture {
public:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    LogCapture()
    {
        // The sink captures this, so the object must stay where it is while the sink is set.
        common::commonPrint().setSink([this](const models::Log& log) { lines.push_back(log); });
    }
    // Runs before the members are destroyed, so no log line can reach lines after it is gone.
    ~LogCapture() { common::commonPrint().setSink({}); }
    int count(const std::string& prefix) const
    {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& log) {
            return log.payload.starts_with("[APP] " + prefix);
        }));
    }
    std::vector<models::Log> lines;
};

class PreferencesTest : public ::testing::Test {
protected:
    // The data folder is not created here; the first write has to make it.
    QString path() const { return dir.path() + "/data/preferences.json"; }
    // Hidden files are listed too, so a leftover temporary file of a save would be noticed.
    QStringList folderEntries() const
    {
        return QDir(dir.path() + "/data").entryList(QDir::Files | QDir::Hidden);
    }
    // Waits for the first full read and starts the cache from its outcome, which may also be an
    // error.
    std::unique_ptr<PreferenceCache> openCache(AtomicFilePreferencesStore& store)
    {
        return std::make_unique<PreferenceCache>(store, store.getAll().result());
    }

    QTemporaryDir dir;
};

TEST_F(PreferencesTest, MissingFileReadsEmptyAndTheFirstWriteCreatesIt)
{
    AtomicFilePreferencesStore store(path());
    auto cache = openCache(store);
    EXPECT_EQ(cache->getString("config"), std::nullopt);
    EXPECT_EQ(cache->getInt("version"), std::nullopt);
    // The cache adds the namespace itself: the key version ends up in the file as pelaxon.version.
    EXPECT_TRUE(cache->setInt("version", 1).result());
    EXPECT_EQ(fileJson(path()), PreferenceValues::parse(R"({"pelaxon.version": 1})"));
}

TEST_F(PreferencesTest, ContentThatIsNotAnObjectReadsEmpty)
{
    // Two valid JSON values that are no objects and an empty file. All three count as a successful
    // read without entries, unlike the cut-off file in the damage test below, which makes the
    // preferences unavailable.
    for (const char* content : {"[]", "1", ""}) {
        SCOPED_TRACE(content);
        writeFile(path(), content);
        AtomicFilePreferencesStore store(path());
        const auto read = store.getAll().result();
        ASSERT_TRUE(read);
        EXPECT_TRUE(read.value().empty());
    }
}

TEST_F(PreferencesTest, ReadsOnlyKeysOfItsNamespaceAndKeepsTheOthersOnWrite)
{
    writeFile(path(), R"({"other.key": 5, "pelaxon.name": "a", "pelaxon.list": [1, 2]})");
    AtomicFilePreferencesStore store(path());
    auto cache = openCache(store);
    EXPECT_EQ(cache->getString("name"), "a");
    EXPECT_FALSE(cache->containsKey("other.key"));
    // Clearing takes out the keys with the pelaxon prefix, among them the list that was never
    // read, and leaves the foreign key in the file.
    EXPECT_TRUE(cache->clear().result());
    EXPECT_EQ(fileJson(path()), PreferenceValues::parse(R"({"other.key": 5})"));
}

TEST_F(PreferencesTest, BackToBackWritesLandInCallOrder)
{
    AtomicFilePreferencesStore store(path());
    auto cache = openCache(store);
    // None of the three writes is waited for before the next starts. If they could overtake each
    // other, a might end as 1, or one write might drop the key of another.
    auto first = cache->setString("a", "1");
    auto second = cache->setString("a", "2");
    auto third = cache->setBool("b", true);
    EXPECT_TRUE(first.result() && second.result() && third.result());
    EXPECT_EQ(fileJson(path()),
              PreferenceValues::parse(R"({"pelaxon.a": "2", "pelaxon.b": true})"));
}

TEST_F(PreferencesTest, AskingForTheWrongTypeIsATypeError)
{
    AtomicFilePreferencesStore store(path());
    auto cache = openCache(store);
    (void)cache->setString("version", "one").result();
    // A value of another type throws, whereas an absent key gives nullopt, so callers can tell the
    // two apart.
    EXPECT_THROW((void)cache->getInt("version"), settings::PreferenceTypeError);
    EXPECT_THROW((void)cache->getBool("version"), settings::PreferenceTypeError);
}

TEST_F(PreferencesTest, RetriesALockedRenameUpToTenTimes)
{
    struct Case {
        const char* name;
        int failures;
        bool saved;
        int renames;
    };
    // With two failures the third rename succeeds, making 3 calls. With ten the tenth call is the
    // last one tried, so the count stays at 10 and the save reports false.
    const Case cases[] = {{"two failures", 2, true, 3}, {"ten failures", 10, false, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path());
        writeFile(path(), R"({"pelaxon.a": "old"})");
        int failuresLeft = c.failures;
        int renames = 0;
        // Only renames are made to fail; an empty error code lets the other steps run as usual.
        // The hook lasts until the end of the loop body.
        const common::ScopedFileStepHook failRenames([&](common::FileStep step, const QString&) {
            if (step != common::FileStep::Rename)
                return std::error_code();
            ++renames;
            // The test happens before the decrement, so a start value of 2 gives two failures and
            // then success.
            return failuresLeft-- > 0 ? std::make_error_code(std::errc::permission_denied)
                                      : std::error_code();
        });
        LogCapture logs;
        AtomicFilePreferencesStore store(path());
        EXPECT_EQ(store.setValue("pelaxon.a", "new").result(), c.saved);
        EXPECT_EQ(renames, c.renames);
        EXPECT_EQ(fileJson(path())["pelaxon.a"], c.saved ? "new" : "old");
        EXPECT_EQ(folderEntries(), QStringList{"preferences.json"});
        // Lets queued events run first, so a log line delivered through the event loop is in
        // before the count.
        QCoreApplication::processEvents();
        EXPECT_EQ(logs.count("Save preferences failed: "), c.saved ? 0 : 1);
        if (!c.saved) {
            // The store still holds the previous map, so the next change starts from it.
            failuresLeft = 0;
            EXPECT_TRUE(store.setValue("pelaxon.b", "x").result());
            EXPECT_EQ(fileJson(path()),
                      PreferenceValues::parse(R"({"pelaxon.a": "old", "pelaxon.b": "x"})"));
        }
    }
}

TEST_F(PreferencesTest, ReloadKeepsChangesMadeWhileItRan)
{
    AtomicFilePreferencesStore store(path());
    auto cache = openCache(store);
    (void)cache->setString("mine", "old").result();
    (void)store.setValue("pelaxon.theirs", "disk").result();

    // The reload is started but not awaited, so the next write falls inside it. The file may still
    // say old for mine, and the newer value in memory has to win, while theirs, changed only in
    // the store, is taken over.
    auto reloading = cache->reload();
    (void)cache->setString("mine", "new");
    EXPECT_TRUE(QCoro::waitFor(reloading));
    EXPECT_EQ(cache->getString("mine"), "new");
    EXPECT_EQ(cache->getString("theirs"), "disk");

    // Once the reload is over, the next one takes over keys as the file has them.
    (void)store.remove("pelaxon.theirs").result();
    EXPECT_TRUE(QCoro::waitFor(cache->reload()));
    EXPECT_FALSE(cache->containsKey("theirs"));
    EXPECT_EQ(cache->getString("mine"), "new");
}

TEST_F(PreferencesTest, ReloadChangesNothingAfterAClear)
{
    AtomicFilePreferencesStore store(path());
    auto cache = openCache(store);
    (void)store.setValue("pelaxon.theirs", "disk").result();

    // At this point theirs is in the file but not in the cache. What the reload reads must not
    // bring it back once the clear has been called.
    auto reloading = cache->reload();
    (void)cache->clear();
    EXPECT_TRUE(QCoro::waitFor(reloading));
    EXPECT_FALSE(cache->containsKey("theirs"));
}

TEST_F(PreferencesTest, DamagedFileStaysUntouchedWhileChangesAreKeptAndReportedOnce)
{
    // Cut short inside a password, which no log line may quote.
    const QByteArray damaged = R"({"pelaxon.dav":"hunter2)";
    writeFile(path(), damaged);
    LogCapture logs;
    AtomicFilePreferencesStore store(path());
    Preferences preferences(store);
    EXPECT_FALSE(QCoro::waitFor(preferences.isAvailable()));
    EXPECT_EQ(QCoro::waitFor(preferences.getVersion()), 0);
    EXPECT_EQ(QCoro::waitFor(preferences.getConfigMap()), std::nullopt);

    // The save reports false because nothing reaches the disk, yet the value is kept in memory, as
    // the getConfigMap() call further down shows.
    EXPECT_FALSE(QCoro::waitFor(preferences.saveConfig({{"theme", "dark"}})));
    QCoro::waitFor(preferences.setVersion());
    EXPECT_EQ(readFile(path()), damaged);
    EXPECT_EQ(logs.count("Preferences file unreadable"), 1);
    for (const models::Log& line : logs.lines)
        EXPECT_EQ(line.payload.find("hunter2"), std::string::npos) << line.payload;
    EXPECT_EQ(QCoro::waitFor(preferences.getConfigMap()), PreferenceValues({{"theme", "dark"}}));

    PreferenceCache* cache = QCoro::waitFor(preferences.cache());
    // Recovery sets the damaged file aside under a new name and writes the values held in memory,
    // so both the document and the version from the failed saves arrive in the new file.
    EXPECT_TRUE(QCoro::waitFor(cache->recover()));
    EXPECT_TRUE(QCoro::waitFor(preferences.isAvailable()));
    QStringList entries = folderEntries();
    // Exactly two files are needed here: after preferences.json is taken out, front() must still
    // have an entry.
    ASSERT_EQ(entries.size(), 2) << entries.join(", ").toStdString();
    entries.removeAll("preferences.json");
    ASSERT_TRUE(entries.front().startsWith("preferences.json.damaged-"));
    EXPECT_EQ(readFile(dir.path() + "/data/" + entries.front()), damaged);
    EXPECT_EQ(fileJson(path()),
              PreferenceValues::parse(
                  R"({"pelaxon.config": "{\"theme\":\"dark\"}", "pelaxon.version": 1})"));

    // A fresh start reads the recovered file.
    AtomicFilePreferencesStore reopened(path());
    Preferences again(reopened);
    EXPECT_EQ(QCoro::waitFor(again.getVersion()), 1);
}

TEST_F(PreferencesTest, GatewayStoresTheSettingsDocumentAsJsonText)
{
    AtomicFilePreferencesStore store(path());
    Preferences preferences(store);
    EXPECT_EQ(QCoro::waitFor(preferences.getVersion()), 0);
    EXPECT_EQ(QCoro::waitFor(preferences.getUpgradeVersion()), 0);
    // The number is above 2 to the 53rd, so a detour through double would change its last digits.
    // Equality after reading back shows that it stays an integer.
    const PreferenceValues config = PreferenceValues::parse(R"({"b": 1, "a": 375071440896000123})");
    EXPECT_TRUE(QCoro::waitFor(preferences.saveConfig(config)));
    QCoro::waitFor(preferences.setUpgradeVersion());
    EXPECT_EQ(QCoro::waitFor(preferences.getConfigMap()), config);
    EXPECT_EQ(QCoro::waitFor(preferences.getUpgradeVersion()), 4);
    EXPECT_EQ(fileJson(path())["pelaxon.config"], config.dump());

    (void)store.setValue("pelaxon.quelt_config", "not json").result();
    (void)QCoro::waitFor(QCoro::waitFor(preferences.cache())->reload());
    LogCapture logs;
    // Text that does not parse is treated as absent and logged once instead of throwing. The bad
    // value was written through the store, so the cache had to be reloaded to see it.
    EXPECT_EQ(QCoro::waitFor(preferences.getQueltConfigMap()), std::nullopt);
    EXPECT_EQ(logs.count("getQueltConfigMap error "), 1);
    QCoro::waitFor(preferences.clearQueltConfig());
    EXPECT_FALSE(fileJson(path()).contains("pelaxon.quelt_config"));

    QCoro::waitFor(preferences.clearPreferences());
    EXPECT_EQ(QCoro::waitFor(preferences.getConfigMap()), std::nullopt);
    // Clearing leaves a file with an empty object and does not delete it.
    EXPECT_EQ(fileJson(path()), PreferenceValues::object());
}

} // namespace
