#include "runner/system_proxy_at_exit.h"

#include "runner/blocking_command_runner.h"

#include "app/plugins/proxy/native/proxy_setting_key.h"
#include "app/plugins/proxy/native/recorded_proxy_store.h"
#include "app/plugins/proxy/native/system_proxy_backend.h"
#include "app/plugins/proxy/native/system_proxy_plugin.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The desktop pointed at a core at port 7890 by an earlier enable, its own settings saved
// beside. No settings tool is on the path, so the settings are the program's recorded state,
// which a hook that runs puts back as the tool's would be.
class SystemProxyAtExitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(state.isValid());
        m_path = qgetenv("PATH");
        qputenv("PATH", state.filePath(QStringLiteral("no-tools")).toLocal8Bit());
        auto enabling = backend()->enable(7890, {});
        ASSERT_TRUE(enabling.isReady()) << "the blocking runner finishes before it returns";
        ASSERT_TRUE(QFileInfo::exists(savedFile()));
        ASSERT_EQ(mode(), QStringLiteral("'manual'"));
    }
    void TearDown() override { qputenv("PATH", m_path); }

    [[nodiscard]] std::shared_ptr<plugins::SystemProxyBackend> backend() const
    {
        return plugins::makeSystemProxyBackend(state.path(),
                                               std::make_shared<runner::BlockingCommandRunner>());
    }
    [[nodiscard]] QString savedFile() const
    {
        return state.filePath(QStringLiteral("system-proxy-saved.json"));
    }

    [[nodiscard]] QString mode() const
    {
        plugins::RecordedProxyStore store(state.filePath(QStringLiteral("system-proxy.json")));
        return QCoro::waitFor(store.read(plugins::proxy_keys::kMode));
    }

    QTemporaryDir state;

private:
    QByteArray m_path;
};

TEST_F(SystemProxyAtExitTest, TheSessionsCommitDataRequestPutsTheProxyBack)
{
    const runner::SystemProxyAtExit hook(state.path());
    // The session manager cannot be made outside Qt; the hook reads nothing of it, so the
    // signal is raised as moc raises it, with no manager behind the argument.
    void* arguments[] = {nullptr, nullptr};
    const int signal =
        QGuiApplication::staticMetaObject.indexOfSignal("commitDataRequest(QSessionManager&)");
    ASSERT_GE(signal, 0);
    QMetaObject::activate(qGuiApp, &QGuiApplication::staticMetaObject,
                          signal - QGuiApplication::staticMetaObject.methodOffset(), arguments);

    EXPECT_EQ(mode(), QStringLiteral("'none'"));
    EXPECT_FALSE(QFileInfo::exists(savedFile()));
}

TEST_F(SystemProxyAtExitTest, TheEventLoopsEndPutsTheProxyBack)
{
    const runner::SystemProxyAtExit hook(state.path());
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();

    EXPECT_EQ(mode(), QStringLiteral("'none'"));
    EXPECT_FALSE(QFileInfo::exists(savedFile()));
}

} // namespace
