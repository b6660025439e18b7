#include "app/core/core_frame_reader.h"

#include "app/core/core_codes.h"
#include "app/core/pipe_frame.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/json_parse.h"
#include "reactive/post.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <deque>
#include <map>
#include <mutex>

namespace core {

namespace {

// A frame up to this size is parsed where it arrives when nothing is ahead of it: its parsing
// costs the main thread less than handing it to a worker and its result back, which wakes two
// threads on every call.
constexpr qsizetype kInlineFrameBytes = 16 * 1024;

struct QueuedFrame {
    QByteArray bytes;
    // A frame on its way counts as pending work until its result is posted back.
    std::shared_ptr<const void> hold;
};

ReadFrame readFrame(const QByteArray& bytes,
                    const std::function<ResultReader(const std::string&)>& takeReader)
{
    ReadFrame frame;
    try {
        if (!QByteArrayView(bytes).isValidUtf8())
            throw records::CodedFailure(core::codes::kTransportDataInvalid,
                                        "Core transport data is not UTF-8");
        auto [json, cut] = records::parseJsonToDepth(
            std::string_view(bytes.constData(), bytes.size()), kMaxJsonDepth);
        if (!json.is_object())
            throw records::CodedFailure(core::codes::kTransportDataInvalid,
                                        "Core transport data is not an object");
        if (cut) {
            frame.content = ReadFrame::TooDeep{std::move(json)};
        } else if (json.contains("method")) {
            const CoreMethodCall call = CoreMethodCall::fromJson(json);
            ReadFrame::Call read{call.method, {}};
            if (call.method == CoreMethod::Message)
                read.events =
                    models::readCoreEvents(call.arguments, [&frame](const std::string& text) {
                        frame.errors.push_back(text);
                    });
            frame.content = std::move(read);
        } else {
            ReadFrame::Reply reply{CoreMethodResponse::fromJson(std::move(json)), nullptr};
            if (reply.response.id && !reply.response.error && !reply.response.hasMalformedError &&
                !reply.response.file) {
                if (const ResultReader reader = takeReader(*reply.response.id))
                    reply.read = CoreFrameReader::readResult(reply.response, reader);
            }
            frame.content = std::move(reply);
        }
    } catch (const std::exception& error) {
        frame.errors.push_back(std::string("Failed to parse transport data: ") + error.what());
        frame.content = std::monostate{};
    }
    return frame;
}

} // namespace

struct CoreFrameReader::State {
    std::mutex mutex;
    std::deque<QueuedFrame> inbox;
    bool working = false;
    std::map<std::string, ResultReader> readers;
    // Main thread only: frames handed to the worker whose results are not handled yet.
    std::size_t unhandled = 0;
    // Main thread only; empty once the reader is gone.
    std::function<void(ReadFrame)> handle;
};

CoreFrameReader::CoreFrameReader(std::function<void(ReadFrame)> handle)
    : m_state(std::make_shared<State>())
{
    m_state->handle = std::move(handle);
}

CoreFrameReader::~CoreFrameReader()
{
    m_state->handle = nullptr;
}

void CoreFrameReader::read(QByteArray bytes)
{
    if (m_state->unhandled == 0 && bytes.size() <= kInlineFrameBytes) {
        // The handler may end this reader; the state outlives it.
        const std::shared_ptr<State> state = m_state;
        ReadFrame frame =
            readFrame(bytes, [&state](const std::string& id) { return takeReader(*state, id); });
        if (state->handle)
            state->handle(std::move(frame));
        return;
    }
    ++m_state->unhandled;
    bool start = false;
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->inbox.push_back({std::move(bytes), reactive::holdPendingWork()});
        start = !std::exchange(m_state->working, true);
    }
    if (start)
        QThreadPool::globalInstance()->start(
            [state = m_state, home = QCoreApplication::instance()] { work(state, home); });
}

void CoreFrameReader::expect(const std::string& id, ResultReader reader)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->readers[id] = std::move(reader);
}

void CoreFrameReader::forget(const std::string& id)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->readers.erase(id);
}

ReadResult CoreFrameReader::readResult(CoreMethodResponse& response, const ResultReader& reader)
{
    auto result = std::make_shared<reactive::Outcome<std::any>>();
    auto read = [&]() -> std::any {
        if (reader)
            return reader(std::exchange(response.result, nullptr));
        return std::any(std::exchange(response.result, nullptr));
    };
    result->capture(read);
    return result;
}

ResultReader CoreFrameReader::takeReader(State& state, const std::string& id)
{
    const std::lock_guard lock(state.mutex);
    const auto found = state.readers.find(id);
    if (found == state.readers.end())
        return ResultReader();
    ResultReader reader = std::move(found->second);
    state.readers.erase(found);
    return reader;
}

// One worker at a time drains the inbox, so frames are read, and their results posted, in the
// order they came.
void CoreFrameReader::work(std::shared_ptr<State> state, QObject* home)
{
    const auto takeReaderOf = [&state](const std::string& id) { return takeReader(*state, id); };
    for (;;) {
        QueuedFrame next;
        {
            const std::lock_guard lock(state->mutex);
            if (state->inbox.empty()) {
                state->working = false;
                return;
            }
            next = std::move(state->inbox.front());
            state->inbox.pop_front();
        }
        auto frame = std::make_shared<ReadFrame>(readFrame(next.bytes, takeReaderOf));
        next.bytes = QByteArray();
        reactive::post(home, [state, frame] {
            --state->unhandled;
            if (state->handle)
                state->handle(std::move(*frame));
        });
    }
}

} // namespace core
