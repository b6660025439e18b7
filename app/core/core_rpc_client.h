#pragma once

#include "app/core/core_method.h"
#include "app/core/core_method_messages.h"
#include "app/core/desktop_transport_event.h"
#include "app/core/spill_files.h"
#include "app/models/record/json_codec.h"
#include "reactive/lifetime_token.h"
#include "reactive/shared_completer.h"
#include "reactive/timer_service.h"

#include <QObject>

#include <QCoroTask>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace core {

class CoreEventManager;
class CoreMethodException;
class DesktopCoreTransportBinding;

inline constexpr reactive::Milliseconds kDefaultCoreCallTimeout = std::chrono::seconds(180);

// Turns core calls into request frames and matches the replies by id. A call fails with a
// CoreMethodException (codes of the core, or "transport_disconnected", "transport_error",
// "spill_error", "invalid_response") or a CoreTimeoutException. Only replies count as the
// core's activity: a call runs past its time-out, up to a cap, while other replies keep
// arriving.
class CoreRpcClient final : public QObject {
    Q_OBJECT
public:
    CoreRpcClient(DesktopCoreTransportBinding& binding, reactive::TimerService& timers,
                  SpillFiles spillFiles, CoreEventManager& events);
    ~CoreRpcClient() override;

    QCoro::Task<records::Json> invoke(CoreMethod method, records::Json arguments = {},
                                      std::optional<reactive::Milliseconds> timeout = {});
    QCoro::Task<void> close();

    [[nodiscard]] const SpillFiles& spillFiles() const { return m_spillFiles; }
    // The text of a spill file the core wrote (the result of profile.build); deletes it.
    QCoro::Task<std::string> readSpilledText(QString path);

private:
    struct Pending;

    void handleFrame(const QByteArray& bytes);
    void handleCall(const CoreMethodCall& call);
    void handleResponse(CoreMethodResponse response);
    void refuseDeepFrame(const records::Json& shallow);
    QCoro::Task<void> resolveSpilled(std::shared_ptr<Pending> entry, CoreMethodResponse response);
    void handleTransportEvent(const DesktopTransportEvent& event);
    void failAll(const CoreMethodException& error);
    void forget(const std::string& id, const std::shared_ptr<Pending>& entry);
    void armLiveness(std::shared_ptr<Pending> entry);

    DesktopCoreTransportBinding& m_binding;
    reactive::TimerService& m_timers;
    SpillFiles m_spillFiles;
    CoreEventManager& m_events;
    std::map<std::string, std::shared_ptr<Pending>> m_pending;
    std::int64_t m_nextId = 0;
    bool m_closed = false;
    reactive::Milliseconds m_lastActivity;
    reactive::LifetimeToken m_lifetime;
};

} // namespace core
