/*
 * Checks AppServices at each stage of its life: built, with its data folder open, and destroyed.
 * Fixture tests get two temporary folders of their own and pass them in through setupIn(), so no
 * files are shared between tests. The last test holds the lock on the data folder and runs the
 * test binary again under strace, then reads from the trace which paths the child named. That
 * child runs just the second-start test, which skips itself when the environment variable with the
 * folder is not set.
 */
#include "app/app_services.h"

#include "app/common/common_print.h"
#include "app/common/debouncer.h"
#include "app/common/installation.h"
#include "app/common/throttler.h"
#include "app/core/core_event_manager.h"
#include "app/core/core_service.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/ip_quality_provider.h"
#include "app/providers/location_permissions.h"
#include "app/settings/app_path.h"
#include "app/settings/boot_guard.h"
#include "app/settings/preferences.h"
#include "app/xboard/config/panel_config_provider.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"

#include "reactive/container.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace app {
namespace {

// Carries the data folder from the parent test to its child; an ordinary run leaves it unset.
constexpr const char* kSecondStartVariable = "PELAXON_SECOND_START_DATA";
constexpr const char* kLockName = "Pelaxon.lock";

// The lambdas hold copies of the paths, so the setup does not depend on the arguments staying
// alive. An empty optional stands for having no downloads folder.
AppServicesSetup setupIn(const QString& data, const QString& cache)
{
    AppServicesSetup setup;
    setup.folders.applicationSupport = [data] { return std::optional<QString>(data); };
    setup.folders.applicationCache = [cache] { return std::optional<QString>(cache); };
    setup.folders.downloads = [] { return std::optional<QString>(); };
    setup.helperLocation = core::HelperLocation{(cache + "/helper").toStdString(), ::getuid()};
    setup.panelConfig = [] { return xbpanel::XboardConfig::shipped(); };
    return setup;
}

// Hidden and system entries are asked for as well, since QDir leaves out dot files and broken
// links by default and a stray one would go unnoticed.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Opens the lock file for appending and locks it without waiting: true when this process
// now holds it. The descriptor stays open, as a held lock does.
bool tryLock(const QString& data)
{
    // O_CLOEXEC keeps the descriptor out of programs started later; an inherited one would hold
    // the lock for as long as such a program ran.
    const int fd = ::open(QDir(data).filePath(kLockName).toLocal8Bit().constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    // A file that cannot be opened gives false as well, so false alone does not prove that someone
    // else holds the lock.
    if (fd < 0)
        return false;
    // LOCK_NB turns a held lock into an immediate failure instead of a wait. The lock belongs to
    // this one open(), so a second call in the same process fails too while the first descriptor
    // is open.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    ::close(fd);
    return false;
}

// The folders outlast the services, because locals of a test body are destroyed before the members
// of its fixture.
class AppServicesTest : public ::testing::Test {
protected:
    QTemporaryDir data;
    QTemporaryDir cache;
};

TEST_F(AppServicesTest, BuildingTouchesNoFileOfTheDataFolder)
{
    AppServices services(setupIn(data.path(), cache.path()));
    EXPECT_TRUE(entriesOf(data.path()).isEmpty())
        << entriesOf(data.path()).join(", ").toStdString();
    EXPECT_FALSE(services.isDataFolderOpen());
    // Services that need the data folder throw until it is open rather than opening it on first
    // use. The cast to void marks the result as unwanted.
    EXPECT_THROW((void)services.preferences(), std::logic_error);
    EXPECT_THROW((void)services.database(), std::logic_error);
    EXPECT_THROW((void)services.coreService(), std::logic_error);
    EXPECT_THROW((void)services.overrides(), std::logic_error);
}

TEST_F(AppServicesTest, InstallsEachServiceForItsLifetimeOnly)
{
    {
        // The inner block ends the services, so that the checks after it see what their
        // destruction leaves behind.
        AppServices services(setupIn(data.path(), cache.path()));
        services.openDataFolder();
        EXPECT_EQ(common::Installation<common::CommonPrint>::current(), &services.logger());
        EXPECT_EQ(common::Installation<xbpanel::SentryBootstrap>::current(),
                  &services.crashReporting());
        EXPECT_THROW(services.openDataFolder(), std::logic_error);
    }
    // A pointer still installed here would dangle, as the object it named went with the services.
    EXPECT_EQ(common::Installation<common::CommonPrint>::current(), nullptr);
    EXPECT_EQ(common::Installation<xbpanel::SentryBootstrap>::current(), nullptr);
}

TEST_F(AppServicesTest, TheContainerSlotsReachTheServices)
{
    AppServices services(setupIn(data.path(), cache.path()));
    services.openDataFolder();
    // Declared after the services and so destroyed before them: the overrides hand out pointers to
    // objects that the services own.
    reactive::Container container(services.overrides());
    EXPECT_EQ(container.read(providers::appPathProvider), &services.appPath());
    EXPECT_EQ(container.read(providers::appPathProvider)->preferencesFilePath(),
              QDir::toNativeSeparators(data.path() + "/shared_preferences.json"));
    EXPECT_EQ(container.read(providers::globalStateProvider), &services.globalState());
    EXPECT_EQ(&services.globalState().dialogs(), &services.dialogs());
    EXPECT_EQ(container.read(providers::dialogsProvider), &services.dialogs());
    EXPECT_EQ(container.read(providers::wifiSsidManagerProvider), &services.wifiSsid());
    // The provider gives a pointer to the base class, so the service is cast to that base before
    // the addresses are compared.
    EXPECT_EQ(container.read(providers::coreHandlerProvider),
              static_cast<core::CoreHandlerInterface*>(&services.coreService()));
    EXPECT_TRUE(container.read(providers::ipQualityServicesProvider)->lookup);
    EXPECT_TRUE(services.panelConfig().enabled);
    EXPECT_EQ(container.read(xbpanel::panelConfigProvider), services.panelConfig());
    // Without the overrides the config is not enabled, which shows that the values above come from
    // the services and not from a default.
    EXPECT_FALSE(reactive::Container().read(xbpanel::panelConfigProvider).enabled);
}

TEST_F(AppServicesTest, ReceivesTheContainerAndLeavesItToItsOwner)
{
    // Held by pointer so that the test decides when the container ends, which is after the
    // services.
    auto container = std::make_unique<reactive::Container>();
    {
        AppServices services(setupIn(data.path(), cache.path()));
        EXPECT_EQ(services.container(), nullptr);
        services.receiveContainer(*container);
        EXPECT_EQ(services.container(), container.get());
    }
    // The container must still be whole here; had the services destroyed it, this would destroy it
    // a second time.
    container.reset();
}

TEST_F(AppServicesTest, LeavesNoObjectUnderTheApplicationObject)
{
    // Compared with a count taken beforehand, since other objects may already hang under the
    // application object.
    const auto before = QCoreApplication::instance()->children().size();
    {
        AppServices services(setupIn(data.path(), cache.path()));
        services.openDataFolder();
    }
    EXPECT_EQ(QCoreApplication::instance()->children().size(), before);
}

// Run as a child by the test below: a second start that finds the lock held builds the
// services, tries the lock and leaves without opening the data folder.
TEST(AppServicesSecondStart, ExitsWithoutOpeningTheDataFolder)
{
    const QString data = qEnvironmentVariable(kSecondStartVariable);
    if (data.isEmpty())
        GTEST_SKIP() << "runs only as the child of the second-start test";
    QTemporaryDir cache;
    AppServices services(setupIn(data, cache.path()));
    // The parent holds the lock, so this call is expected to fail. If it succeeded, opening the
    // folder would leave paths in the trace that the parent rejects.
    if (tryLock(data))
        services.openDataFolder();
}

TEST_F(AppServicesTest, ASecondStartWithTheLockHeldTouchesNothingButTheLockFile)
{
    const QString binary = qEnvironmentVariable("PELAXON_TEST_BINARY");
    const QString strace = QStandardPaths::findExecutable("strace");
    if (binary.isEmpty() || strace.isEmpty())
        GTEST_SKIP() << "needs strace and PELAXON_TEST_BINARY";
    // The trace shows descriptors with their resolved paths, so a folder reached through a
    // symbolic link would not be found by the text search below.
    const QString folder = QFileInfo(data.path()).canonicalFilePath();
    // Taken before the child starts and kept until this process ends, so the child meets a held
    // lock however the two are scheduled.
    ASSERT_TRUE(tryLock(folder));

    // Every call that names a file, or works on a descriptor shown with its path, by any
    // thread of the child.
    const QString trace = QDir(cache.path()).filePath("trace.txt");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kSecondStartVariable, folder);
    child.setProcessEnvironment(environment);
    // -f follows threads and child processes, -y prints the path behind a descriptor, and -o keeps
    // the trace out of standard error, which is searched for strace's own complaints below.
    child.start(strace, {"-f", "-y", "-qq", "-o", trace, "-e", "trace=%file,%desc", binary,
                         "--gtest_filter=AppServicesSecondStart.*"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    // Where the system forbids tracing, strace fails with a message that names ptrace; that says
    // nothing about the services, so the test is skipped.
    if (child.exitCode() != 0 && errors.contains("ptrace", Qt::CaseInsensitive))
        GTEST_SKIP() << "strace cannot trace here: " << errors.toStdString();
    ASSERT_EQ(child.exitCode(), 0)
        << child.readAllStandardOutput().toStdString() << errors.toStdString();

    QFile file(trace);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    const QString lockFile = QDir(folder).filePath(kLockName);
    QStringList touched;
    for (const QString& line : lines) {
        // With the folder /tmp/x, a call on /tmp/x/Pelaxon.lock passes, while one on
        // /tmp/x/shared_preferences.json, or on /tmp/x alone, is kept as a finding.
        if (line.contains(folder) && !line.contains(lockFile))
            touched << line;
    }
    // Guards against an empty success: a child that ran no test would leave the folder alone too.
    EXPECT_TRUE(lines.filter(lockFile).size() > 0) << "the child never tried the lock";
    EXPECT_TRUE(touched.isEmpty()) << touched.join('\n').toStdString();
    EXPECT_EQ(entriesOf(folder), QStringList{kLockName});
}

} // namespace
} // namespace app
