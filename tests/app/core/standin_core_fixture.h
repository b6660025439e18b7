#pragma once

#include "tests/app/core/core_test_support.h"

#include "app/core/core_method_exception.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace core_test {

// The application's side with the real stand-in core connected to it.
class StandinCore : public ClientSide {
public:
    explicit StandinCore(const QStringList& faults = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& fault : faults)
            environment.insert(fault.section(u'=', 0, 0), fault.section(u'=', 1));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(OMBREL_CORE_PATH), {pipeName});
        processUntil([&] { return isConnected(); });
        if (!faults.join(u' ').contains(QStringLiteral("CONNECT_FROM_CHILD"))) {
            EXPECT_EQ(binding.transport().connection()->peerPid,
                      std::uint32_t(process.processId()));
        }
        resultOf(client.invoke(core::CoreMethod::CoreInit,
                               {{"home-dir", home.path().toStdString()}, {"version", 1}}));
    }
    ~StandinCore()
    {
        process.kill();
        process.waitForFinished();
    }

    records::Json call(core::CoreMethod method, records::Json arguments = nullptr)
    {
        return resultOf(client.invoke(method, std::move(arguments)));
    }

    // Applies a configuration file written from yaml.
    void setup(const QByteArray& yaml)
    {
        const QString path = home.filePath(QStringLiteral("config.yaml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(yaml);
        file.close();
        call(core::CoreMethod::ConfigSetup, {{"base", {{"path", path.toStdString()}}}});
    }

    QProcess process;
};

// The CoreMethodException task fails with.
template <typename T>
core::CoreMethodException methodError(QCoro::Task<T> task)
{
    try {
        resultOf(std::move(task));
    } catch (const core::CoreMethodException& error) {
        return error;
    }
    ADD_FAILURE() << "the call succeeded";
    return core::CoreMethodException("", "");
}

} // namespace core_test
