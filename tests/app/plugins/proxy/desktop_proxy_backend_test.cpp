/*
 * Tests the proxy backend over an in-memory settings store that can be told to fail. The tests
 * expect enable() to save the user's settings in a snapshot file before they are replaced, and
 * disable() to write them back and remove the file. The fixture's map is shared by the store and
 * the tests, so visible() shows what a desktop would read without passing through the faults. A
 * failed restore must keep the file for a retry, while a failed enable that began without a
 * snapshot must leave none.
 */
#include "app/plugins/proxy/native/desktop_proxy_backend.h"

#include "app/plugins/channel/platform_exception.h"
#include "app/plugins/proxy/native/proxy_setting_key.h"
#include "app/plugins/proxy/native/recorded_proxy_store.h"
#include "tests/support/await_task.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace plugins {
namespace {

using test_support::resultOf;

// A store in memory whose Nth write (counted from 1 after arming) fails, or whose writes all
// report success and keep nothing, as dconf does without its session bus.
class FaultyStore final : public ProxySettingsStore {
public:
    explicit FaultyStore(QMap<QString, QString>& values) : m_values(values) {}

    // Counted from the writes made so far: after 20 writes, failWrite(3) makes the 23rd fail.
    void failWrite(int n) { m_failAt = m_writes + n; }
    void failReads() { m_failReads = true; }
    void loseWrites(bool losing) { m_losingWrites = losing; }

    QCoro::Task<QString> read(ProxySettingKey key) override
    {
        if (m_failReads)
            throw std::runtime_error("settings daemon is gone");
        co_return m_values.value(key.path(), key.defaultValue);
    }

    QCoro::Task<void> write(ProxySettingKey key, QString value) override
    {
        // The count goes up on a failed write too, so just one write fails and the later ones,
        // such as those that put old values back, succeed.
        if (++m_writes == m_failAt)
            throw std::runtime_error("write refused");
        // A lost write still ends normally, so only reading the value back can show the loss.
        if (!m_losingWrites)
            m_values.insert(key.path(), value);
        co_return;
    }

private:
    QMap<QString, QString>& m_values;
    int m_writes = 0;
    int m_failAt = -1;
    bool m_failReads = false;
    bool m_losingWrites = false;
};

class DesktopProxyBackendTest : public ::testing::Test {
protected:
    DesktopProxyBackendTest()
    {
        // A user with an automatic proxy, so that a restore has values other than the defaults to
        // bring back. The inner quotes belong to the values, which are kept in the text form
        // gsettings prints.
        values = {
            {proxy_keys::kMode.path(), QStringLiteral("'auto'")},
            {proxy_keys::kAutoconfigUrl.path(), QStringLiteral("'http://wpad.lan/proxy.pac'")},
            {proxy_keys::kIgnoreHosts.path(), QStringLiteral("['intranet.lan']")},
            {QStringLiteral("org.gnome.system.proxy.http/host"), QStringLiteral("'corp-proxy'")},
            {QStringLiteral("org.gnome.system.proxy.http/use-authentication"),
             QStringLiteral("true")}};
        auto owned = std::make_unique<FaultyStore>(values);
        // Taken before the backend gets ownership; valid as long as the backend keeps the store.
        store = owned.get();
        backend = std::make_unique<DesktopProxyBackend>(std::move(owned), snapshotPath());
    }

    QString snapshotPath() const { return folder.filePath(QStringLiteral("saved.json")); }

    // Every setting as a reader sees it, defaults included.
    QMap<QString, QString> visible() const
    {
        QMap<QString, QString> all;
        for (const ProxySettingKey& key : proxy_keys::all())
            all.insert(key.path(), values.value(key.path(), key.defaultValue));
        return all;
    }

    QString code(QCoro::Task<void> task)
    {
        // Other exception types pass through and fail the test; an empty result means success.
        try {
            resultOf(std::move(task));
        } catch (const PlatformException& error) {
            return QString::fromStdString(error.code());
        }
        return {};
    }

    QTemporaryDir folder;
    QMap<QString, QString> values;
    FaultyStore* store = nullptr;
    std::unique_ptr<DesktopProxyBackend> backend;
};

TEST_F(DesktopProxyBackendTest, EnablePointsEveryProtocolAtTheCoreAndClearsThePacUrl)
{
    resultOf(backend->enable(
        7890, {QStringLiteral("example.com"), QStringLiteral("[::1]"), QStringLiteral("<local>")}));
    const auto now = visible();
    EXPECT_EQ(now.value(proxy_keys::kMode.path()), QStringLiteral("'manual'"));
    EXPECT_EQ(now.value(proxy_keys::kAutoconfigUrl.path()), QStringLiteral("''"));
    EXPECT_EQ(now.value(proxy_keys::kIgnoreHosts.path()),
              QStringLiteral("['example.com', '::1', 'localhost', '127.0.0.0/8']"));
    for (const char* protocol : {"http", "https", "socks"}) {
        SCOPED_TRACE(protocol);
        const QString schema = QStringLiteral("org.gnome.system.proxy.") + QLatin1String(protocol);
        EXPECT_EQ(now.value(schema + QStringLiteral("/host")), QStringLiteral("'127.0.0.1'"));
        EXPECT_EQ(now.value(schema + QStringLiteral("/port")), QStringLiteral("7890"));
    }
    EXPECT_EQ(now.value(QStringLiteral("org.gnome.system.proxy.ftp/host")), QStringLiteral("''"));
    EXPECT_EQ(now.value(QStringLiteral("org.gnome.system.proxy.http/use-authentication")),
              QStringLiteral("false"));
}

TEST_F(DesktopProxyBackendTest, DisableRestoresEverySettingAndForgetsTheSnapshot)
{
    const auto before = visible();
    resultOf(backend->enable(7890, {QStringLiteral("<local>")}));
    EXPECT_TRUE(QFile::exists(snapshotPath()));
    resultOf(backend->enable(8000, {QStringLiteral("other.test")}));
    resultOf(backend->disable());
    EXPECT_EQ(visible(), before);
    EXPECT_FALSE(QFile::exists(snapshotPath()));

    // With nothing saved, disabling again changes nothing.
    values.insert(proxy_keys::kMode.path(), QStringLiteral("'manual'"));
    const auto untouched = visible();
    resultOf(backend->disable());
    EXPECT_EQ(visible(), untouched);
}

TEST_F(DesktopProxyBackendTest, ASnapshotLeftByACrashedRunIsRestoredByTheNextOne)
{
    const auto before = visible();
    resultOf(backend->enable(7890, {}));
    QMap<QString, QString>& shared = values;
    // A new store and backend on the same values and path stand for the next run; the snapshot
    // file is what tells this backend the earlier settings.
    auto next = std::make_unique<DesktopProxyBackend>(std::make_unique<FaultyStore>(shared),
                                                      snapshotPath());
    resultOf(next->disable());
    EXPECT_EQ(visible(), before);
}

TEST_F(DesktopProxyBackendTest, AFailedEnableLeavesTheSettingsAsTheyWere)
{
    const auto before = visible();
    // An early, a middle and a later write. The number is relative to the writes so far, so each
    // round fails at the same point of its own enable.
    for (const int failing : {1, 5, 12}) {
        SCOPED_TRACE(failing);
        store->failWrite(failing);
        EXPECT_EQ(code(backend->enable(7890, {})), QStringLiteral("START_PROXY_FAILED"));
        EXPECT_EQ(visible(), before);
        EXPECT_FALSE(QFile::exists(snapshotPath()));
    }
}

TEST_F(DesktopProxyBackendTest, AnUnreadableStoreFailsTheEnableWithoutWriting)
{
    const auto before = visible();
    // Reads fail from here on, but visible() looks at the map itself and still works.
    store->failReads();
    EXPECT_EQ(code(backend->enable(7890, {})), QStringLiteral("START_PROXY_FAILED"));
    EXPECT_EQ(visible(), before);
    EXPECT_FALSE(QFile::exists(snapshotPath()));
}

TEST_F(DesktopProxyBackendTest, AFailedRestoreKeepsTheSnapshotForARetry)
{
    const auto before = visible();
    resultOf(backend->enable(7890, {}));
    store->failWrite(3);
    EXPECT_EQ(code(backend->disable()), QStringLiteral("STOP_PROXY_FAILED"));
    EXPECT_TRUE(QFile::exists(snapshotPath()));
    // The armed failure is used up, so the same restore now goes through from the kept file.
    resultOf(backend->disable());
    EXPECT_EQ(visible(), before);
}

TEST_F(DesktopProxyBackendTest, WritesTheDesktopDidNotKeepFailAndKeepTheSnapshot)
{
    const auto before = visible();
    resultOf(backend->enable(7890, {}));
    store->loseWrites(true);
    try {
        // Each write reports success, so the failure has to come from comparing what is read back.
        resultOf(backend->disable());
        ADD_FAILURE() << "a restore that changed nothing was reported as done";
    } catch (const PlatformException& error) {
        EXPECT_EQ(error.code(), "STOP_PROXY_FAILED");
        EXPECT_TRUE(QString::fromStdString(error.message())
                        .contains(QStringLiteral(
                            "org.gnome.system.proxy/mode reads 'manual' instead of 'auto'")))
            << error.message();
    }
    EXPECT_TRUE(QFile::exists(snapshotPath()));

    // The settings are still the user's own when enabling cannot commit, so a failed enable
    // writes nothing back and keeps nothing saved.
    store->loseWrites(false);
    // The snapshot survived the failed restore, so this brings the original settings back before
    // the next case.
    resultOf(backend->disable());
    ASSERT_EQ(visible(), before);
    store->loseWrites(true);
    EXPECT_EQ(code(backend->enable(7890, {})), QStringLiteral("START_PROXY_FAILED"));
    EXPECT_EQ(visible(), before);
    EXPECT_FALSE(QFile::exists(snapshotPath()));
}

TEST_F(DesktopProxyBackendTest, ADamagedSnapshotIsReportedAndKept)
{
    // One is not JSON at all, the other is valid JSON with a number where a setting's text
    // belongs.
    for (const QByteArray& damage :
         {QByteArray("{not json"), QByteArray(R"({"org.gnome.system.proxy/mode": 3})")}) {
        SCOPED_TRACE(damage.toStdString());
        QFile file(snapshotPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damage);
        file.close();
        const auto before = visible();
        EXPECT_EQ(code(backend->disable()), QStringLiteral("STOP_PROXY_FAILED"));
        // Enabling must refuse as well: a new snapshot would overwrite the file that disable() has
        // just declined to use.
        EXPECT_EQ(code(backend->enable(7890, {})), QStringLiteral("START_PROXY_FAILED"));
        EXPECT_EQ(visible(), before);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), damage);
    }
}

TEST(RecordedProxyStore, KeepsWrittenSettingsAcrossInstancesAndReadsDefaultsOtherwise)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("recorded.json"));
    {
        // The inner scope ends the first store, so the second one can get the value only from the
        // file.
        RecordedProxyStore store(path);
        EXPECT_EQ(resultOf(store.read(proxy_keys::kIgnoreHosts)),
                  proxy_keys::kIgnoreHosts.defaultValue);
        resultOf(store.write(proxy_keys::kMode, QStringLiteral("'manual'")));
    }
    RecordedProxyStore store(path);
    EXPECT_EQ(resultOf(store.read(proxy_keys::kMode)), QStringLiteral("'manual'"));
    EXPECT_EQ(resultOf(store.read(proxy_keys::kAutoconfigUrl)), QStringLiteral("''"));
}

} // namespace
} // namespace plugins
