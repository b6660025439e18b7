#pragma once

#include "tests/support/core/core_test_support.h"

#include "app/core/core_handler_interface.h"
#include "app/core/core_method_exception.h"

#include <QFile>
#include <QProcess>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace core_test {

// The handler's typed calls straight over an RPC client, without a lifecycle.
class ClientHandler final : public core::CoreHandlerInterface {
public:
    explicit ClientHandler(core::CoreRpcClient& client) : m_client(client) {}

    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        return m_client.invoke(method, std::move(arguments), timeout);
    }
    QCoro::Task<core::CoreLifecycleResult> start() override
    {
        co_return core::CoreLifecycleResult{};
    }
    QCoro::Task<core::CoreLifecycleResult> restart() override
    {
        co_return core::CoreLifecycleResult{};
    }

private:
    // Not owned: the client must outlive the handler. In StandinCore it does, as a base class
    // member.
    core::CoreRpcClient& m_client;
};

inline quint16 freePort()
{
    // Port 0 lets the system choose. The probe stops listening when it is destroyed on return,
    // which leaves the port for the core to bind.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The application's side with the real stand-in core connected to it.
class StandinCore : public ClientSide {
public:
    explicit StandinCore(const QStringList& faults = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Splits at the first '=' only: "A=b=c" sets A to "b=c".
        for (const QString& fault : faults)
            environment.insert(fault.section(u'=', 0, 0), fault.section(u'=', 1));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(OMBREL_CORE_PATH), {pipeName});
        processUntil([&] { return isConnected(); });
        if (!faults.join(u' ').contains(QStringLiteral("CONNECT_FROM_CHILD"))) {
            // Shows that the peer on the pipe is the process started here.
            EXPECT_EQ(binding.transport().connection()->peerPid,
                      std::uint32_t(process.processId()));
        }
        resultOf(client.invoke(core::CoreMethod::CoreInit,
                               {{"home-dir", home.path().toStdString()}, {"version", 1}}));
    }
    ~StandinCore()
    {
        // Runs before the base is destroyed, so the process is gone when the binding and the home
        // folder go.
        process.kill();
        process.waitForFinished();
    }

    records::Json call(core::CoreMethod method, records::Json arguments = nullptr)
    {
        // Rethrows the call's error; a test that expects one passes its task to methodError
        // instead.
        return resultOf(client.invoke(method, std::move(arguments)));
    }

    // Serves the mixed port on a free loopback port, which it answers.
    quint16 serveMixedPort()
    {
        const quint16 port = freePort();
        // The port must be configured before the listeners start.
        setup("mixed-port: " + QByteArray::number(port) + "\n");
        call(core::CoreMethod::ListenerStart);
        return port;
    }

    // Applies a configuration file written from yaml.
    void setup(const QByteArray& yaml)
    {
        const QString path = home.filePath(QStringLiteral("config.yaml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(yaml);
        // Closing flushes the text, since the core is given only the path.
        file.close();
        call(core::CoreMethod::ConfigSetup, {{"base", {{"path", path.toStdString()}}}});
    }

    QProcess process;
    ClientHandler handler{client};
};

// The CoreMethodException task fails with.
template <typename T>
core::CoreMethodException methodError(QCoro::Task<T> task)
{
    try {
        // Exceptions of other types pass through to the test.
        resultOf(std::move(task));
    } catch (const core::CoreMethodException& error) {
        return error;
    }
    ADD_FAILURE() << "the call succeeded";
    return core::CoreMethodException(core::codes::fromCore(""), "");
}

} // namespace core_test
