#pragma once

#include "app/core/pipe_frame.h"
#include "standin/core/core_methods.h"
#include "standin/core/fault_switches.h"
#include "standin/core/synthetic_logs.h"

#include <nlohmann/json.hpp>

#include <QLocalSocket>
#include <QObject>
#include <QProcess>
#include <QTimer>

#include <memory>

namespace standin {

// The core's side of the pipe: connects back to the application, answers its calls, and
// sends events in batches. Faults for tests are switched on through environment variables
// (fault_switches.h), never through arguments.
class CoreSession final : public QObject {
    Q_OBJECT
public:
    explicit CoreSession(QString pipeAddress);

    void start();

private:
    void startConnectingChild();
    void readFrames();
    void handleFrame(const QByteArray& payload);
    void answer(const nlohmann::ordered_json& id, CoreMethods::Outcome outcome);
    void sendReply(const nlohmann::ordered_json& reply);
    // text is the reply's JSON text, id its "id".
    void sendReply(const nlohmann::ordered_json& id, std::string text);
    void sendFrame(QByteArrayView payload);
    void sendHugeFrame();
    void sendDeepReply(const nlohmann::ordered_json& id);
    void queueEvent(nlohmann::ordered_json event);
    void flushEvents();

    QString m_pipeAddress;
    const faults::CallFaults m_faults = faults::CallFaults::fromEnvironment();
    QLocalSocket m_socket;
    core::FrameReader m_reader;
    CoreMethods m_methods;
    nlohmann::ordered_json m_events = nlohmann::ordered_json::array();
    QTimer m_eventTimer;
    QTimer m_trafficTimer;
    SyntheticLogs m_logs;
    int m_calls = 0;
    std::unique_ptr<QProcess> m_child;
};

} // namespace standin
