#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <functional>

namespace runner {

// How a second launch hands its arguments to the instance already running for the same user
// and data folder, over a local socket that only the user may open. The running instance
// answers once it took them, so a launch that gets no answer starts normally.
class InstanceHandover final : public QObject {
public:
    using Received = std::function<void(const QStringList& arguments)>;

    static constexpr std::chrono::milliseconds kAnswerTimeout{2000};
    // A hand-over carries a command line, never more.
    static constexpr qint64 kMaxMessageBytes = 65536;

    // The socket's name: the same for one user and data folder, different otherwise.
    [[nodiscard]] static QString serverName(const QString& user, const QString& dataFolder);
    // The running user, as the system names them.
    [[nodiscard]] static QString currentUser();

    // True when a running instance took the arguments.
    [[nodiscard]] static bool forward(const QString& name, const QStringList& arguments);

    InstanceHandover(QString name, Received onReceived);

    // Starts serving. A socket left by an ended instance is removed, but only once connecting
    // to it failed: a live instance's socket is never taken over. False when it cannot serve.
    bool listen();
    [[nodiscard]] QString fullServerName() const { return m_server.fullServerName(); }

private:
    void serve();

    QString m_name;
    Received m_onReceived;
    QLocalServer m_server;
};

} // namespace runner
