/*
 * Checks the port that installs a downloaded configuration as a profile, including a refused
 * validation and a session that ends halfway. The fake host keeps rows in a map and logs the
 * effects whose order matters, while the profile files are real and live in a temporary folder.
 * Three tests put a profile through the fixture's helper and then compare file, row and leftover
 * recovery directories. The last one releases an owner's profile, with a real index telling who
 * owns it.
 */
#include "app/common/file_step_hook.h"
#include "app/common/message_exception.h"
#include "app/core/core_method_exception.h"
#include "app/xboard/services/recovery/profile_recovery_sweep.h"
#include "app/xboard/storage/container_profile_sync_port.h"
#include "app/xboard/storage/owned_profile_release.h"
#include "app/xboard/storage/xboard_database.h"
#include "tests/support/await_task.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace xbpanel;
using test_support::resultOf;

const ProfileRecoveryOwner kPortOwner{"f", "u"};
const std::string kPlanLabel = "我的套餐";

// State is public so that a test can seed it and inspect it afterwards. Selecting, deselecting,
// stopping and applying go to the log; row writes do not, and are checked through the map.
class FakeHost final : public ProfileSyncHost {
public:
    explicit FakeHost(QString folder) : m_folder(std::move(folder)) {}

    bool isAlive() const override { return true; }
    std::vector<models::Profile> profiles() override
    {
        std::vector<models::Profile> list;
        for (const auto& [id, profile] : rows)
            list.push_back(profile);
        return list;
    }
    void invalidateProfiles() override {}
    std::optional<std::int64_t> currentProfileId() override { return current; }
    void setCurrentProfileId(std::optional<std::int64_t> id) override
    {
        log.push_back(id ? "select " + std::to_string(*id) : std::string("deselect"));
        current = id;
    }
    std::int64_t newProfileId() override { return 42; }
    QString profilePath(std::int64_t id) override
    {
        return m_folder + "/profiles/" + QString::number(id) + ".yaml";
    }
    bool isCoreRunning() override { return running; }
    QCoro::Task<void> stopCore() override
    {
        log.push_back("stop");
        running = false;
        co_return;
    }
    bool isInitialised() override { return true; }
    void scheduleApplyProfile() override { log.push_back("apply"); }
    // Three outcomes: a thrown core error, a refusal text returned as the value, or no value when
    // the file passes. With both fields set, the core error wins.
    QCoro::Task<std::optional<std::string>> resolveProfileFile(QString, std::string) override
    {
        if (coreError)
            throw core::CoreMethodException(core::codes::fromCore(*coreError), "core failed");
        co_return refusal;
    }
    QCoro::Task<void> upsertProfileRow(models::Profile profile) override
    {
        rows[profile.id] = profile;
        co_return;
    }
    QCoro::Task<void> deleteProfileRow(std::int64_t id) override
    {
        rows.erase(id);
        co_return;
    }

    std::map<std::int64_t, models::Profile> rows;
    std::optional<std::int64_t> current;
    bool running = false;
    std::optional<std::string> refusal;
    std::optional<std::string> coreError;
    std::vector<std::string> log;

private:
    QString m_folder;
};

class ContainerProfileSyncPortTest : public ::testing::Test {
protected:
    // The session check reads m_sessionCurrent at the moment the port asks, not when the put
    // starts, so a test can end the session halfway through.
    QCoro::Task<std::int64_t> put(std::optional<std::int64_t> chosenId, QByteArray content)
    {
        return m_port.putProfile(
            [this](std::int64_t id) -> QCoro::Task<void> {
                m_reserved.push_back(id);
                co_return;
            },
            [this] { return m_sessionCurrent; }, kPlanLabel, chosenId, kPortOwner,
            std::move(content));
    }
    // A file that cannot be opened reads as a marker text, which keeps it apart from an empty
    // file.
    QByteArray fileOf(std::int64_t id)
    {
        QFile file(m_host.profilePath(id));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void writeFile(std::int64_t id, const QByteArray& content)
    {
        // QFile creates no directories, so the folder has to be there before the open.
        QDir().mkpath(m_dir.filePath("profiles"));
        QFile file(m_host.profilePath(id));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Hidden entries are asked for because entryList would otherwise leave out directories whose
    // names start with a dot. A folder that does not exist gives an empty list too.
    QStringList leftovers() const
    {
        return QDir(m_dir.filePath("profiles"))
            .entryList({QString(kRecoveryDirectoryPrefix) + "*"}, QDir::Dirs | QDir::Hidden);
    }

    // The order of these three matters: the host takes its path from the directory and the port is
    // built on the host.
    QTemporaryDir m_dir;
    FakeHost m_host{m_dir.path()};
    ContainerProfileSyncPort m_port{m_host};
    std::vector<std::int64_t> m_reserved;
    bool m_sessionCurrent = true;
};

TEST_F(ContainerProfileSyncPortTest, APutWritesSelectsAndAppliesAndKeepsTheUsersOwnProfile)
{
    // The user's own profile already bears the plan's label, so the panel's profile has to end up
    // with a label that only starts with it.
    models::Profile own = models::Profile::create(5, kPlanLabel);
    m_host.rows[5] = own;
    models::Profile panel = models::Profile::create(7, "old label", "https://example.org/s");
    // The url and the node selection stand for what an update must carry over from the old row;
    // the label and the file content are replaced.
    panel.selectedMap.set("group", "node");
    m_host.rows[7] = panel;
    writeFile(7, "old");

    EXPECT_EQ(resultOf(put(7, "new")), 7);
    EXPECT_EQ(m_reserved, std::vector<std::int64_t>{7});
    EXPECT_EQ(fileOf(7), "new");
    EXPECT_EQ(m_host.rows[5], own);
    EXPECT_NE(m_host.rows[7].label, kPlanLabel);
    EXPECT_TRUE(m_host.rows[7].label.starts_with(kPlanLabel));
    EXPECT_EQ(m_host.rows[7].url, panel.url);
    EXPECT_EQ(m_host.rows[7].selectedMap, panel.selectedMap);
    EXPECT_TRUE(m_host.rows[7].lastUpdateDate);
    // Selection comes before the apply, and a core that is not running is not stopped.
    EXPECT_EQ(m_host.log, (std::vector<std::string>{"select 7", "apply"}));
    EXPECT_EQ(leftovers(), QStringList());

    // Id 9 has no row and no file yet, so this put creates both, and the new row is of type File.
    EXPECT_EQ(resultOf(put(9, "fresh")), 9);
    EXPECT_EQ(m_host.rows[9].type, models::ProfileType::File);
}

TEST_F(ContainerProfileSyncPortTest, AFailedValidationKeepsTheOldFile)
{
    struct Case {
        const char* name;
        std::optional<std::string> refusal;
        std::optional<std::string> coreError;
        std::function<void(std::exception_ptr)> expect;
    };
    // The pointer argument is never read; it only lets the compiler deduce E, as a lambda's
    // template argument is awkward to name at the call.
    const auto expectThrows = []<typename E>(E*) {
        return [](std::exception_ptr error) { EXPECT_THROW(std::rethrow_exception(error), E); };
    };
    // A refusal text becomes a MessageException. Of the core errors, core_unavailable turns into
    // ProfileValidationUnavailable, while invalid_params arrives as the CoreMethodException it
    // was.
    const Case cases[] = {
        {"refused", "bad config", {}, expectThrows((common::MessageException*)nullptr)},
        {"core away", {}, "core_unavailable", expectThrows((ProfileValidationUnavailable*)nullptr)},
        {"core error", {}, "invalid_params", expectThrows((core::CoreMethodException*)nullptr)},
    };
    // Written once for all cases, so each case also relies on the one before having left the file
    // alone.
    writeFile(7, "old");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_host.refusal = c.refusal;
        m_host.coreError = c.coreError;
        c.expect(test_support::errorOf(put(7, "new")));
        EXPECT_EQ(fileOf(7), "old");
        EXPECT_TRUE(m_host.rows.empty());
        EXPECT_EQ(leftovers(), QStringList());
    }
}

TEST_F(ContainerProfileSyncPortTest, ASignOutBetweenTheFileAndTheRowLeavesNoProfile)
{
    writeFile(7, "old");
    // Selected beforehand, so that the test can see the selection being cleared along with the
    // profile.
    m_host.current = 7;
    // Ends the session at one exact moment: the profiles folder is being synced and file 7 already
    // holds the new content, but its row is not written. The content check skips earlier syncs of
    // the same folder, when the old file may still be in place. The empty error code reports no
    // failure for the step.
    common::ScopedFileStepHook signOut([&](common::FileStep step, const QString& path) {
        if (step == common::FileStep::SyncFolder && path.endsWith("profiles") &&
            QFile::exists(m_host.profilePath(7)) && fileOf(7) == "new")
            m_sessionCurrent = false;
        return std::error_code();
    });
    EXPECT_THROW(resultOf(put(7, "new")), ProfileSyncCancelled);
    // The old content is not brought back: once the session is over, the profile has to be gone
    // altogether.
    EXPECT_EQ(fileOf(7), "<missing>");
    EXPECT_FALSE(m_host.rows.contains(7));
    EXPECT_EQ(m_host.current, std::nullopt);
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(ContainerProfileSyncPortTest, ReleasingStopsTheCoreOnlyForTheOwnersCurrentProfile)
{
    XboardDatabase index(m_dir.filePath("xboard_index.sqlite"));
    resultOf(index.reserve(7, "f", "u"));
    m_host.running = true;

    // The owner has profile 7, but 8 is current, so the running core is left alone and nothing is
    // logged.
    m_host.current = 8;
    resultOf(releaseOwnedCurrentProfile(index, m_port, "f", "u"));
    EXPECT_TRUE(m_host.log.empty());

    m_host.current = 7;
    resultOf(releaseOwnedCurrentProfile(index, m_port, "f", "u"));
    // The core stops before the selection is cleared.
    EXPECT_EQ(m_host.log, (std::vector<std::string>{"stop", "deselect"}));
    // An owner without any reserved id adds nothing to the two entries already logged.
    resultOf(releaseOwnedCurrentProfile(index, m_port, "f", "nobody"));
    EXPECT_EQ(m_host.log.size(), 2u);
    resultOf(index.close());
}

} // namespace
