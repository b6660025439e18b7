#include "app/common/file_step_hook.h"
#include "app/xboard/services/recovery/profile_file_error.h"
#include "app/xboard/services/recovery/profile_recovery_sweep.h"
#include "app/xboard/services/recovery/xb_profile_file_write.h"
#include "tests/support/await_task.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using namespace xbpanel;
using test_support::resultOf;

const ProfileRecoveryOwner kOwner{"f", "u"};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeAll(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QStringList recoveryDirectoriesIn(const QString& folder)
{
    return QDir(folder).entryList({QString(kRecoveryDirectoryPrefix) + "*"},
                                  QDir::Dirs | QDir::Hidden);
}

class XbProfileFileWriteTest : public ::testing::Test {
protected:
    QString target() const { return m_dir.filePath("profiles/7.yaml"); }
    QString folder() const { return m_dir.filePath("profiles"); }

    XbProfileFileWrite prepare(const QByteArray& content)
    {
        return XbProfileFileWrite::prepare(
            content, [] {}, kOwner, target(),
            [this](std::chrono::milliseconds delay) -> QCoro::Task<void> {
                m_waits.push_back(delay.count());
                co_return;
            });
    }

    QTemporaryDir m_dir;
    std::vector<long> m_waits;
};

TEST_F(XbProfileFileWriteTest, RollbackPutsBackTheOldContentOrRemovesANewTarget)
{
    for (const bool hadTarget : {true, false}) {
        SCOPED_TRACE(hadTarget ? "existing target" : "new target");
        QFile::remove(target());
        if (hadTarget)
            writeAll(target(), "old");
        XbProfileFileWrite write = prepare("new");
        resultOf(write.commit());
        EXPECT_EQ(readAll(target()), "new");
        EXPECT_EQ(QFile::exists(QDir(write.recoveryDirectory()).filePath(kBackupName)), hadTarget);
        write.rollback();
        EXPECT_EQ(readAll(target()), hadTarget ? "old" : "<missing>");
        EXPECT_FALSE(write.cleanUp());
        EXPECT_EQ(recoveryDirectoriesIn(folder()), QStringList());
    }
}

TEST_F(XbProfileFileWriteTest, ACommittedWriteStaysAndLeavesNothingBehind)
{
    writeAll(target(), "old");
    XbProfileFileWrite write = prepare("new");
    resultOf(write.commit());
    write.markCommitted();
    write.rollback();
    EXPECT_FALSE(write.cleanUp());
    EXPECT_EQ(readAll(target()), "new");
    EXPECT_EQ(recoveryDirectoriesIn(folder()), QStringList());
}

TEST_F(XbProfileFileWriteTest, AHeldTargetIsRetriedThreeTimesAndOtherErrorsAreNot)
{
    struct Case {
        const char* name;
        std::errc error;
        int refusals;
        bool succeeds;
        std::vector<long> waits;
    };
    const Case cases[] = {
        {"access denied once", std::errc::permission_denied, 1, true, {100}},
        {"not permitted once", std::errc::operation_not_permitted, 1, true, {100}},
        {"busy three times", std::errc::device_or_resource_busy, 3, true, {100, 200, 400}},
        {"would block four times",
         std::errc::resource_unavailable_try_again,
         4,
         false,
         {100, 200, 400}},
        {"disk full", std::errc::no_space_on_device, 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(target(), "old");
        m_waits.clear();
        XbProfileFileWrite write = prepare("new");
        int refusals = c.refusals;
        common::ScopedFileStepHook refuse([&](common::FileStep step, const QString& path) {
            if (step == common::FileStep::Rename && path == target() && refusals-- > 0)
                return std::make_error_code(c.error);
            return std::error_code();
        });
        const std::exception_ptr error = test_support::errorOf(write.commit());
        EXPECT_EQ(!error, c.succeeds);
        EXPECT_EQ(readAll(target()), c.succeeds ? "new" : "old");
        EXPECT_EQ(m_waits, c.waits);
        EXPECT_FALSE(write.cleanUp());
    }
}

TEST_F(XbProfileFileWriteTest, AReadOnlyTargetFailsAtOnce)
{
    writeAll(target(), "old");
    std::filesystem::permissions(target().toStdString(), std::filesystem::perms::owner_read);
    XbProfileFileWrite write = prepare("new");
    EXPECT_THROW(resultOf(write.commit()), ProfileReadOnlyError);
    EXPECT_TRUE(m_waits.empty());
    EXPECT_EQ(readAll(target()), "old");
}

TEST_F(XbProfileFileWriteTest, ATargetChangedDuringTheWriteIsLeftToTheOtherWriter)
{
    writeAll(target(), "old");
    XbProfileFileWrite write = prepare("new");
    bool changed = false;
    common::ScopedFileStepHook meddle([&](common::FileStep step, const QString& path) {
        if (step != common::FileStep::Rename || path != target() || changed)
            return std::error_code();
        changed = true;
        writeAll(target(), "theirs");
        return std::make_error_code(std::errc::device_or_resource_busy);
    });
    try {
        resultOf(write.commit());
        ADD_FAILURE() << "the write went through";
    } catch (const ProfileFileError& error) {
        EXPECT_TRUE(QString(error.what()).startsWith("Profile changed during write"))
            << error.what();
    }
    write.rollback();
    EXPECT_EQ(readAll(target()), "theirs");
}

TEST_F(XbProfileFileWriteTest, ACancelledSessionStopsTheWriteAndRemovesItsMaterial)
{
    int steps = 0;
    EXPECT_THROW((void)XbProfileFileWrite::prepare(
                     "new",
                     [&] {
                         if (++steps == 4)
                             throw ProfileSyncCancelled();
                     },
                     kOwner, target()),
                 ProfileSyncCancelled);
    EXPECT_EQ(recoveryDirectoriesIn(folder()), QStringList());
}

class ProfileRecoverySweepTest : public XbProfileFileWriteTest {
protected:
    QString leftover(const QByteArray& marker, const QStringList& extra = {})
    {
        const QString directory =
            QDir(folder()).filePath(QString(kRecoveryDirectoryPrefix) + QString::number(++m_next));
        writeAll(QDir(directory).filePath(kRecoveryMarkerName), marker);
        writeAll(QDir(directory).filePath(kCandidateName), "candidate");
        for (const QString& name : extra)
            writeAll(QDir(directory).filePath(name), "stray");
        return directory;
    }

    int m_next = 0;
};

TEST_F(ProfileRecoverySweepTest, RemovesOnlyTheOwnersLeftoversAndReportsEachDamageOnce)
{
    struct Case {
        const char* name;
        QByteArray marker;
        bool removed;
        std::optional<ProfileRecoveryWarning> warning;
    };
    const Case cases[] = {
        {"own", R"({"schema":1,"flavor":"f","owner":"u","profile":"7.yaml"})", true, {}},
        {"other owner", R"({"schema":1,"flavor":"f","owner":"v","profile":"7.yaml"})", false, {}},
        {"other profile", R"({"schema":1,"flavor":"f","owner":"u","profile":"8.yaml"})", false, {}},
        {"newer schema", R"({"schema":2,"flavor":"f","owner":"u","profile":"7.yaml"})", false,
         ProfileRecoveryWarning::UnsupportedSchema},
        {"not an object", "[1]", false, ProfileRecoveryWarning::UnsupportedSchema},
        {"empty owner", R"({"schema":1,"flavor":"f","owner":"","profile":"7.yaml"})", false,
         ProfileRecoveryWarning::InvalidIdentity},
        {"torn", R"({"schema":1,"fla)", false, ProfileRecoveryWarning::MalformedMetadata},
        {"not UTF-8", "{\"schema\":1,\"flavor\":\"\xff\"}", false,
         ProfileRecoveryWarning::MalformedMetadata},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ProfileRecoveryWarning> reports;
        ProfileRecoveryDiagnostics diagnostics(
            [&](ProfileRecoveryWarning warning) { reports.push_back(warning); });
        const QString directory = leftover(c.marker);
        for (int sweep = 0; sweep < 2; ++sweep)
            sweepProfileRecovery(kOwner, target(), std::nullopt, std::nullopt, diagnostics);
        EXPECT_EQ(QFileInfo::exists(directory), !c.removed);
        EXPECT_EQ(reports,
                  c.warning ? std::vector{*c.warning} : std::vector<ProfileRecoveryWarning>{});
        if (!c.removed)
            QDir(directory).removeRecursively();
    }
    EXPECT_EQ(toString(ProfileRecoveryWarning::UnsupportedSchema),
              "ProfileRecoveryWarning.unsupportedSchema");
}

TEST_F(ProfileRecoverySweepTest, ADirectoryWithAnUnexpectedEntryStaysAndTheSweepGoesOn)
{
    const QByteArray own = R"({"schema":1,"flavor":"f","owner":"u","profile":"7.yaml"})";
    const QString stray = leftover(own, {"notes.txt"});
    const QString plain = leftover(own);

    sweepProfileRecovery(kOwner, target());
    EXPECT_TRUE(QFile::exists(QDir(stray).filePath(kRecoveryMarkerName)));
    EXPECT_TRUE(QFile::exists(QDir(stray).filePath(kCandidateName)));
    EXPECT_FALSE(QFileInfo::exists(plain));

    try {
        removeRecoveryDirectory(stray);
        ADD_FAILURE() << "the removal passed over a stray entry";
    } catch (const ProfileFileError& error) {
        EXPECT_TRUE(QString(error.what()).startsWith("Unexpected recovery entry; marker retained"));
    }
    EXPECT_TRUE(QFile::exists(QDir(stray).filePath(kRecoveryMarkerName)));
}

TEST_F(ProfileRecoverySweepTest, AWriteKilledBeforeItsMarkerStoodIsClearedByItsWholePendingMarker)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> pending;
        bool removed;
    };
    const Case cases[] = {
        {"own", R"({"schema":1,"flavor":"f","owner":"u","profile":"7.yaml"})", true},
        {"other owner", R"({"schema":1,"flavor":"f","owner":"v","profile":"7.yaml"})", false},
        {"torn", R"({"schema":1,"flavor":"f","ow)", false},
        {"no marker yet", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ProfileRecoveryWarning> reports;
        ProfileRecoveryDiagnostics diagnostics(
            [&](ProfileRecoveryWarning warning) { reports.push_back(warning); });
        const QString directory =
            QDir(folder()).filePath(QString(kRecoveryDirectoryPrefix) + "killed");
        ASSERT_TRUE(QDir().mkpath(directory));
        if (c.pending)
            writeAll(QDir(directory).filePath(kPendingMarkerName), *c.pending);
        sweepProfileRecovery(kOwner, target(), std::nullopt, std::nullopt, diagnostics);
        EXPECT_EQ(QFileInfo::exists(directory), !c.removed);
        EXPECT_TRUE(reports.empty());
        QDir(directory).removeRecursively();
    }
}

} // namespace
