#pragma once

#include "app/core/core_method.h"
#include "app/core/core_method_messages.h"
#include "app/models/core/core_event.h"
#include "app/models/record/json_codec.h"
#include "reactive/outcome.h"

#include <QByteArray>

class QObject;

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace core {

// Reads a reply's result into what its call hands on. Runs on the reader's worker for a large
// reply, so it must touch no state of the main thread.
using ResultReader = std::function<std::any(records::Json)>;
// What a reply's result became: the JSON itself or its reader's value, or the reader's error,
// taken once by the call.
using ReadResult = std::shared_ptr<reactive::Outcome<std::any>>;

// One frame of the core as the reader's worker left it.
struct ReadFrame {
    // Nested deeper than the pipe allows: its top level only, so that the reply can still fail
    // its call.
    struct TooDeep {
        records::Json shallow;
    };
    // A call from the core, with the events of a "message" already decoded.
    struct Call {
        CoreMethod method = CoreMethod::Message;
        std::vector<models::CoreEvent> events;
    };
    struct Reply {
        CoreMethodResponse response;
        // Set when the call's reader already read the result; the response's result is then
        // null.
        ReadResult read;
    };

    // Error lines of the reading, to be logged in order before the frame is handled.
    std::vector<std::string> errors;
    // Nothing when the frame was refused.
    std::variant<std::monostate, TooDeep, Call, Reply> content;
};

// Parses the core's large frames on one sequential worker at a time, so that several megabytes
// of a reply are neither parsed, converted nor freed on the main thread, and hands them back to
// the main thread in the order they came. A small frame with none ahead of it is read at once,
// where it arrived. A frame still being read when the reader is destroyed is dropped unhandled.
// Main thread only, except where stated.
class CoreFrameReader final {
public:
    explicit CoreFrameReader(std::function<void(ReadFrame)> handle);
    ~CoreFrameReader();
    CoreFrameReader(const CoreFrameReader&) = delete;
    CoreFrameReader& operator=(const CoreFrameReader&) = delete;

    // Handles what bytes read as after every frame queued before them: inside this call for a
    // small frame with none queued, else from the event loop.
    void read(QByteArray bytes);
    // The reply to id has its result read by reader where the reply is parsed; registered before
    // the request goes out, so that its reply cannot come first.
    void expect(const std::string& id, ResultReader reader);
    void forget(const std::string& id);

    // The response's result read by reader, or kept as JSON without one. Any thread.
    [[nodiscard]] static ReadResult readResult(CoreMethodResponse& response,
                                               const ResultReader& reader);

private:
    struct State;

    [[nodiscard]] static ResultReader takeReader(State& state, const std::string& id);
    static void work(std::shared_ptr<State> state, QObject* home);

    std::shared_ptr<State> m_state;
};

} // namespace core
