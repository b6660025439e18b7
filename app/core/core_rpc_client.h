#pragma once

#include "app/core/core_frame_reader.h"
#include "app/core/core_method.h"
#include "app/core/core_method_messages.h"
#include "app/core/desktop_transport_event.h"
#include "app/core/spill_files.h"
#include "app/models/common/tracker_info.h"
#include "app/models/record/json_codec.h"
#include "reactive/lifetime_token.h"
#include "reactive/shared_completer.h"
#include "reactive/timer_service.h"

#include <QObject>

#include <QCoroTask>

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core {

class CoreEventManager;
class CoreMethodException;
class DesktopCoreTransportBinding;

inline constexpr reactive::Milliseconds kDefaultCoreCallTimeout = std::chrono::seconds(180);

// Turns core calls into request frames and matches the replies by id. A call fails with a
// CoreMethodException (codes of the core, or "transport_disconnected", "transport_error",
// "spill_error", "invalid_response") or a CoreTimeoutException. Only replies count as the
// core's activity: a call runs past its time-out, up to a cap, while other replies keep
// arriving. Large frames are parsed off the main thread, and all are handled in the order they
// came, a transport's loss after the frames it delivered first; nothing is handled once the client
// is closed.
class CoreRpcClient final : public QObject {
    Q_OBJECT
public:
    CoreRpcClient(DesktopCoreTransportBinding& binding, reactive::TimerService& timers,
                  SpillFiles spillFiles, CoreEventManager& events);
    ~CoreRpcClient() override;

    QCoro::Task<records::Json> invoke(CoreMethod method, records::Json arguments = {},
                                      std::optional<reactive::Milliseconds> timeout = {});
    // connection.list with its records read where its reply was parsed, off the main thread when
    // it is large; a null result fails with "empty_result".
    QCoro::Task<std::vector<models::TrackerInfo>> connectionList();
    QCoro::Task<void> close();

    [[nodiscard]] const SpillFiles& spillFiles() const { return m_spillFiles; }
    // The text of a spill file the core wrote (the result of profile.build); deletes it.
    QCoro::Task<std::string> readSpilledText(QString path);

private:
    struct Pending;

    QCoro::Task<ReadResult> request(CoreMethod method, records::Json arguments, ResultReader reader,
                                    std::optional<reactive::Milliseconds> timeout);
    void handleFrame(const QByteArray& bytes);
    void handleRead(ReadFrame frame);
    void handleCall(ReadFrame::Call call);
    void handleResponse(CoreMethodResponse response, ReadResult read = nullptr);
    void refuseDeepFrame(const records::Json& shallow);
    QCoro::Task<void> resolveSpilled(std::shared_ptr<Pending> entry, CoreMethodResponse response);
    void handleTransportEvent(const DesktopTransportEvent& event);
    void applyTransportEvent(const DesktopTransportEvent& event);
    void failAll(const CoreMethodException& error);
    void forget(const std::string& id, const std::shared_ptr<Pending>& entry);
    void watchLiveness(reactive::Milliseconds due);
    void checkLiveness();

    DesktopCoreTransportBinding& m_binding;
    reactive::TimerService& m_timers;
    SpillFiles m_spillFiles;
    CoreEventManager& m_events;
    std::map<std::string, std::shared_ptr<Pending>> m_pending;
    std::int64_t m_nextId = 0;
    bool m_closed = false;
    reactive::Milliseconds m_lastActivity;
    std::uint64_t m_framesRead = 0;
    std::uint64_t m_framesHandled = 0;
    // Transport events that came while frames before them were still being read, each with the
    // number of frames that must be handled first.
    std::deque<std::pair<std::uint64_t, DesktopTransportEvent>> m_heldEvents;
    // One timer for every call sent, due when the soonest of them may run out of time: a timer
    // of each call's own would be armed and cancelled on every round trip.
    reactive::TimerHandle m_liveness;
    reactive::Milliseconds m_livenessDue{0};
    // Drops what it still reads once the client is gone.
    CoreFrameReader m_reader;
    reactive::LifetimeToken m_lifetime;
};

} // namespace core
