/*
 * Runs CoreRpcClient over a real local socket against a core played by hand, and checks how
 * requests are numbered, replies matched, calls timed out, spill files read and events passed on.
 * ClientSide brings the client with its transport binding, events and timers; ScriptedCore
 * connects to its pipe, collects request frames and sends raw replies. The usual course is to
 * start a call, wait for its request, send a reply or advance the timers, and then turn the event
 * loop until the outcome is done.
 */
#include "tests/support/core/core_test_support.h"
#include "tests/support/drain_idle.h"

#include "app/core/core_event_listener.h"
#include "app/core/core_method_exception.h"
#include "app/core/pipe_address.h"
#include "app/core/pipe_frame.h"

#include <QFile>
#include <QLocalSocket>

#include <gtest/gtest.h>

namespace core {
namespace {

using namespace core_test;

// Plays the core by hand, so that a test can see the exact bytes and send any reply.
class ScriptedCore {
public:
    explicit ScriptedCore(ClientSide& side) : m_side(side)
    {
        // One readyRead may bring part of a frame or several frames. The reader keeps the
        // incomplete rest between signals, and the loop takes out all that is whole.
        QObject::connect(&m_socket, &QLocalSocket::readyRead, [this] {
            m_reader.append(m_socket.readAll());
            while (auto frame = m_reader.next())
                received.push_back(*frame);
        });
        m_socket.connectToServer(localSocketPath(side.pipeName));
        // Returning only once the client's side has seen the connection means that a test's next
        // step starts with a connected core.
        processUntil([&] { return side.isConnected(); });
    }

    void send(const std::string& json)
    {
        m_socket.write(encodeFrame(QByteArray::fromStdString(json)));
    }

    // The request frames so far, waiting for at least count of them.
    records::Json request(std::size_t index)
    {
        // The index counts from zero, so request(2) waits for three frames. Frames are not
        // removed, so earlier ones can be read again.
        processUntil([&] { return received.size() > index; });
        return records::Json::parse(received.at(index).toStdString());
    }

    // An abort closes at once and throws away what is still waiting to be written, unlike hangUp
    // below.
    void disconnect() { m_socket.abort(); }
    // Once everything sent so far has been written.
    void hangUp() { m_socket.disconnectFromServer(); }

    std::vector<QByteArray> received;

private:
    ClientSide& m_side;
    QLocalSocket m_socket;
    FrameReader m_reader;
};

// A connection.list reply of count connections, megabytes of JSON for a large count.
std::string connectionListReply(const std::string& id, int count)
{
    records::Json connections = records::Json::array();
    for (int index = 0; index < count; ++index)
        connections.push_back({{"id", "c" + std::to_string(index)},
                               {"upload", index},
                               {"download", 2 * index},
                               {"start", "2024-05-01T09:03:07.123456789+08:00"},
                               {"metadata",
                                {{"network", "tcp"},
                                 {"host", "host" + std::to_string(index) + ".example.com"},
                                 {"destinationPort", "443"}}},
                               {"chains", {"DIRECT"}},
                               {"rule", "Match"},
                               {"rulePayload", ""}});
    return records::Json{{"id", id}, {"result", {{"connections", std::move(connections)}}}}.dump();
}

struct LogListener final : CoreEventListener {
    void onLog(const models::Log& log) override
    {
        // The payload is stored before the callback runs, so a callback sees the list with the new
        // entry in it.
        logs.push_back(log.payload);
        if (onEach)
            onEach();
    }
    std::vector<std::string> logs;
    std::function<void()> onEach;
};

// Waits for the call to end and returns its error by value, so code and text can be checked
// together. The call must have failed, since rethrowing an empty exception_ptr is undefined; an
// exception of another type passes through and fails the test.
template <typename T>
CoreMethodException pendingMethodError(const std::shared_ptr<test_support::Pending<T>>& outcome)
{
    processUntil([&] { return outcome->done; });
    try {
        std::rethrow_exception(outcome->error);
    } catch (const CoreMethodException& error) {
        return error;
    }
}

TEST(CoreRpcClient, SendsNumberedRequestsAndMatchesRepliesById)
{
    ClientSide side;
    ScriptedCore core(side);
    const auto first = start(side.client.invoke(CoreMethod::CoreGc));
    const auto second = start(side.client.invoke(CoreMethod::ConnectionCount));
    const auto third = start(side.client.invoke(CoreMethod::CoreInitialized));
    // Waits for all three frames, so that the first can be read directly from the list and no
    // reply comes before its request.
    core.request(2);
    EXPECT_EQ(core.received.at(0), QByteArray(R"({"id":"1","method":"core.gc","arguments":null})"));
    EXPECT_EQ(core.request(1)["id"], "2");
    EXPECT_EQ(core.request(2)["id"], "3");

    // The replies come in reverse. Matching them by arrival would hand the third call null instead
    // of true.
    core.send(R"({"id":"3","result":true})");
    core.send(R"({"id":"2","result":4})");
    core.send(R"({"id":"1","result":null})");
    processUntil([&] { return first->done && second->done && third->done; });
    EXPECT_EQ(*second->value, 4);
    EXPECT_EQ(*third->value, true);
}

// A request larger than the socket takes at once leaves partly from the socket's buffer: it
// still arrives whole, ahead of the call made after it.
TEST(CoreRpcClient, SendsARequestLargerThanTheSocketTakesWholeAndInOrder)
{
    ClientSide side;
    ScriptedCore core(side);
    const std::string large(3 * 1024 * 1024, 'x');
    const auto setup = start(side.client.invoke(CoreMethod::ConfigSetup, records::Json(large)));
    const auto next = start(side.client.invoke(CoreMethod::CoreGc));
    const records::Json first = core.request(0);
    EXPECT_EQ(first["method"], "config.setup");
    EXPECT_EQ(first["arguments"], large);
    // The second request can be read only if the large frame ended exactly where its length said.
    EXPECT_EQ(core.request(1)["method"], "core.gc");
}

TEST(CoreRpcClient, FailsCallsWithTheCoresErrorOrAMalformedOne)
{
    struct Case {
        const char* name;
        const char* reply;
        const char* code;
    };
    // The percent sign marks where the id of the row's own request is filled in.
    const Case cases[] = {
        {"error object", R"({"id":"%","error":{"code":"config_rejected","message":"bad"}})",
         "config_rejected"},
        {"text error", R"({"id":"%","error":"broken"})", "invalid_response"},
        {"numeric code", R"({"id":"%","error":{"code":7,"message":"m"}})", "invalid_response"},
    };
    ClientSide side;
    ScriptedCore core(side);
    int id = 0;
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto call = start(side.client.invoke(CoreMethod::ConfigSetup));
        // One counter serves two counts: frames start at 0 and ids at 1. In the first row this
        // waits for frame 0, and the reply then carries id 1.
        core.request(std::size_t(id++));
        QString reply = QString::fromLatin1(testCase.reply);
        core.send(reply.replace(u'%', QString::number(id)).toStdString());
        // The client and the connection are shared by the rows, so each failure must also leave
        // them fit for the next call.
        EXPECT_EQ(pendingMethodError(call).code(), testCase.code);
    }
}

TEST(CoreRpcClient, TimesOutWithoutACoreAfterTheConnectionWait)
{
    LogCapture logs;
    ClientSide side;
    const auto call = start(side.client.invoke(CoreMethod::CoreGc));
    // The timers move only by hand, so the limit is tested to the millisecond: 9999 leaves the
    // call pending, and one more ends it.
    side.timers.advance(9999ms);
    EXPECT_FALSE(call->done);
    side.timers.advance(1ms);
    processUntil([&] { return call->done; });
    EXPECT_THROW(std::rethrow_exception(call->error), CoreTimeoutException);
    processUntil([&] { return logs.contains("Core method core.gc timed out after 10000ms"); });
}

TEST(CoreRpcClient, KeepsASlowCallAliveWhileOtherRepliesArriveUpToTheCap)
{
    ClientSide side;
    ScriptedCore core(side);
    const auto silent = start(side.client.invoke(CoreMethod::CoreGc));
    core.request(0);
    // With no reply of any kind the call lives for 179 + 1 = 180 seconds.
    side.timers.advance(179s);
    EXPECT_FALSE(silent->done);
    side.timers.advance(1s);
    processUntil([&] { return silent->done; });

    const auto slow = start(side.client.invoke(CoreMethod::CoreGc));
    core.request(1);
    // 41 steps of 5 seconds make 205, well past the 180 that ended the silent call. The answers to
    // other calls keep this one waiting.
    for (int step = 0; step < 41; ++step) {
        side.timers.advance(5s);
        const auto other = start(side.client.invoke(CoreMethod::CoreInitialized));
        // Frames 0 and 1 were the two long calls, so the short call of step 0 is frame 2.
        const auto request = core.request(std::size_t(2 + step));
        core.send(R"({"id":")" + request["id"].get<std::string>() + R"(","result":true})");
        processUntil([&] { return other->done; });
    }
    EXPECT_FALSE(slow->done);
    // At 205 + 5 = 210 seconds the call ends although another reply has just arrived: activity
    // extends the wait only up to this cap.
    side.timers.advance(5s);
    processUntil([&] { return slow->done; });
    EXPECT_THROW(std::rethrow_exception(slow->error), CoreTimeoutException);
}

// The calls share one liveness timer: a short call made after longer ones, answered or not,
// still ends at its own time-out, and so does a call made once none is left.
TEST(CoreRpcClient, TimesOutEachCallAtItsOwnTimeOutWhateverCameBefore)
{
    ClientSide side;
    ScriptedCore core(side);
    // A call that was already answered comes first, to show that what it left in the shared timer
    // does not shift later time-outs.
    const auto answered = start(side.client.invoke(CoreMethod::CoreInitialized));
    core.request(0);
    core.send(R"({"id":"1","result":true})");
    processUntil([&] { return answered->done; });

    const auto longCall = start(side.client.invoke(CoreMethod::CoreGc, nullptr, 60s));
    core.request(1);
    const auto shortCall = start(side.client.invoke(CoreMethod::CoreGc, nullptr, 5s));
    // Two calls with the same time-out must both end on the same tick.
    const auto sameTime = start(side.client.invoke(CoreMethod::DnsClearCache, nullptr, 5s));
    core.request(3);
    side.timers.advance(4999ms);
    EXPECT_FALSE(shortCall->done);
    side.timers.advance(1ms);
    processUntil([&] { return shortCall->done && sameTime->done; });
    EXPECT_THROW(std::rethrow_exception(shortCall->error), CoreTimeoutException);
    EXPECT_THROW(std::rethrow_exception(sameTime->error), CoreTimeoutException);

    // 5000 milliseconds have passed, so 54999 more make 59999, one short of the long call's 60
    // seconds.
    side.timers.advance(54999ms);
    EXPECT_FALSE(longCall->done);
    side.timers.advance(1ms);
    processUntil([&] { return longCall->done; });
    EXPECT_THROW(std::rethrow_exception(longCall->error), CoreTimeoutException);

    // No call is pending now, so the timer has to be started anew for this one.
    const auto later = start(side.client.invoke(CoreMethod::CoreGc, nullptr, 3s));
    core.request(4);
    side.timers.advance(3s);
    processUntil([&] { return later->done; });
    EXPECT_THROW(std::rethrow_exception(later->error), CoreTimeoutException);
}

TEST(CoreRpcClient, FailsPendingCallsOnDisconnectAndAllCallsAfterClose)
{
    ClientSide side;
    ScriptedCore core(side);
    const auto call = start(side.client.invoke(CoreMethod::CoreGc));
    core.request(0);
    core.disconnect();
    const auto lost = pendingMethodError(call);
    EXPECT_EQ(lost.code(), "transport_disconnected");
    EXPECT_EQ(lost.message(), "Core transport disconnected");

    // Closing gives the same code as a lost connection; only the text tells the two apart.
    resultOf(side.client.close());
    const auto closed = pendingMethodError(start(side.client.invoke(CoreMethod::CoreGc)));
    EXPECT_EQ(closed.code(), "transport_disconnected");
    EXPECT_EQ(closed.message(), "Core RPC client is closed");
}

// Replies reach their callers while the pipe server is still reading: a caller that drops the
// transport on resuming (as a restart does) must not pull the server out from under the rest
// of the read.
TEST(CoreRpcClient, SurvivesACallerReplacingTheTransportOnResumingFromAReply)
{
    ClientSide side;
    ScriptedCore core(side);
    // The coroutine replaces the transport as soon as it resumes with its answer, and passes that
    // answer on afterwards.
    const auto replacing = [](ClientSide& client) -> QCoro::Task<records::Json> {
        auto call = client.client.invoke(CoreMethod::CoreGc);
        records::Json answer = co_await std::move(call);
        auto replaced = client.binding.replace(
            std::make_unique<IpcCoreTransport>(freshPipeName(), client.timers));
        co_await std::move(replaced);
        co_return answer;
    };
    const auto first = start(replacing(side));
    const auto second = start(side.client.invoke(CoreMethod::ConnectionCount));
    // Both requests must be out before the replies are sent back to back, so that the second reply
    // can already be there when the first caller resumes.
    core.request(1);
    core.send(R"({"id":"1","result":7})");
    core.send(R"({"id":"2","result":4})");
    processUntil([&] { return first->done && second->done; });
    EXPECT_EQ(*first->value, 7);
    // Callers resume after the read that answered them: the second reply, read before the
    // transport was replaced, still answers its call.
    ASSERT_FALSE(second->error);
    EXPECT_EQ(*second->value, 4);
}

TEST(CoreRpcClient, ReadsSpillFilesInItsFolderOnlyAndDeletesWhatItReads)
{
    ClientSide side;
    ScriptedCore core(side);
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Making the subfolder also makes the spill folder above it, which the rows below write into.
    QDir(side.spillDir()).mkpath(QStringLiteral("inner"));
    struct Case {
        const char* name;
        QString path;
        QByteArray content;
        const char* code; // nullptr: success
        bool kept;
    };
    // The file goes exactly when it was read, even if its content proved useless; a refused path
    // must stay untouched. The dot-dot row starts with the folder's own path, so comparing
    // beginnings would not be enough. In the first row the id inside the file differs from the
    // request's, and the call is answered all the same.
    const Case cases[] = {
        {"in the folder", side.spillDir() + "/a.json", R"({"id":"x","result":42})", nullptr, false},
        {"outside", side.home.filePath("b.json"), R"({"result":1})", "spill_error", true},
        {"in a subfolder", side.spillDir() + "/inner/c.json", R"({"result":1})", "spill_error",
         true},
        {"dot-dot out", side.spillDir() + "/../d.json", R"({"result":1})", "spill_error", true},
        {"invalid UTF-8", side.spillDir() + "/e.json", "{\"result\":\"\xff\"}", "spill_error",
         false},
        {"not an object", side.spillDir() + "/f.json", "[1]", "spill_error", false},
    };
    std::size_t index = 0;
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        write(testCase.path, testCase.content);
        const auto call = start(side.client.invoke(CoreMethod::CoreMemory));
        const auto id = core.request(index++)["id"].get<std::string>();
        // The reply carries no result of its own and names the file that does.
        core.send(
            records::Json{{"id", id}, {"result", nullptr}, {"file", testCase.path.toStdString()}}
                .dump());
        processUntil([&] { return call->done; });
        if (testCase.code)
            EXPECT_EQ(pendingMethodError(call).code(), testCase.code);
        else
            EXPECT_EQ(*call->value, 42);
        EXPECT_EQ(QFile::exists(testCase.path), testCase.kept);
    }
}

TEST(CoreRpcClient, ConvertsASpilledConnectionListIntoRecordsOffTheMainLoop)
{
    ClientSide side;
    ScriptedCore core(side);
    const records::Json connection = {{"id", "c1"},
                                      {"upload", 1},
                                      {"download", 2},
                                      {"start", "2024-05-01T09:03:07.123456789+08:00"},
                                      {"metadata", {{"network", "tcp"}, {"host", "a.com"}}},
                                      {"chains", {"DIRECT"}},
                                      {"rule", "Match"},
                                      {"rulePayload", ""}};
    struct Case {
        const char* name;
        records::Json reply;
        records::Json expected; // null: the call fails
    };
    // Entries that are not objects are dropped, so three entries give one record. A null list
    // becomes an empty one, and an error beside a result wins over it.
    const Case cases[] = {
        {"connections",
         {{"result", {{"connections", {connection, 7, "x"}}}}},
         records::Json::array({models::TrackerInfo::fromJson(connection).toJson()})},
        {"no list", {{"result", {{"connections", nullptr}}}}, records::Json::array()},
        {"an error stays an error",
         {{"result", 1}, {"error", {{"code", "c"}, {"message", "m"}}}},
         nullptr},
    };
    std::size_t index = 0;
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const QString path = side.spillDir() + "/list.json";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(testCase.reply.dump()));
        // Closing writes out what is still buffered; the reply must not name the file before its
        // text is there.
        file.close();
        const auto call = start(side.client.invoke(CoreMethod::ConnectionList));
        const auto id = core.request(index++)["id"].get<std::string>();
        core.send(records::Json{{"id", id}, {"file", path.toStdString()}}.dump());
        processUntil([&] { return call->done; });
        if (testCase.expected.is_null())
            EXPECT_EQ(pendingMethodError(call).code(), "c");
        else
            EXPECT_EQ(*call->value, testCase.expected);
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST(CoreRpcClient, DeletesTheSpillFileOfALateReply)
{
    ClientSide side;
    ScriptedCore core(side);
    // The short time-out is used up before the reply is sent, so no caller is left to take it.
    const auto call = start(side.client.invoke(CoreMethod::CoreGc, nullptr, 5s));
    core.request(0);
    side.timers.advance(30s);
    processUntil([&] { return call->done; });
    const QString late = side.spillDir() + "/late.json";
    QFile file(late);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file stays empty, as its content no longer matters: the late reply only has to get it
    // deleted.
    file.close();
    core.send(R"({"id":"1","file":")" + late.toStdString() + R"("})");
    // There is no call to wait for, so the test watches the file itself.
    processUntil([&] { return !QFile::exists(late); });
}

TEST(CoreRpcClient, DeliversEventsOfACoreCallAndSkipsUnreadableOnes)
{
    struct Listener final : CoreEventListener {
        void onLog(const models::Log& log) override { logs.push_back(log.payload); }
        void onRequestTraffic(const models::RequestTraffic& traffic) override
        {
            traffics.push_back(traffic);
        }
        std::vector<std::string> logs;
        std::vector<models::RequestTraffic> traffics;
    };
    const auto listener = std::make_shared<Listener>();
    LogCapture captured;
    ClientSide side;
    side.events.addListener(listener);
    ScriptedCore core(side);
    // One message may carry several events. The unknown type is skipped and logged, and the two
    // behind it are still delivered.
    core.send(
        R"({"method":"message","arguments":[{"type":"nope"},{"type":"log","data":{"Payload":"hi"}},
        {"type":"requestTraffic","data":[{"id":"a","upload":1,"download":2},{"id":"a","upload":3,"download":4}]}]})");
    // The arguments may also be a single event without a list around it.
    core.send(R"({"method":"message","arguments":{"type":"log","data":{"Payload":"alone"}}})");
    // This frame and the next reach no listener: one names a method the client does not know as a
    // callback, the other is not an object. Each leaves a line in the log.
    core.send(R"({"method":"core.init","arguments":null})");
    core.send(R"([1,2])");
    processUntil([&] { return listener->logs.size() == 2; });
    EXPECT_EQ(listener->logs, (std::vector<std::string>{"hi", "alone"}));
    ASSERT_EQ(listener->traffics.size(), 1u);
    ASSERT_EQ(listener->traffics[0].size(), 1u);
    EXPECT_EQ(listener->traffics[0].begin()->first, "a");
    // An id that comes twice in one event leaves one entry with the later numbers, download 4 and
    // upload 3, not their sums.
    EXPECT_EQ(listener->traffics[0].begin()->second, (models::ConnectionTraffic{4, 3}));
    processUntil([&] {
        return captured.contains("Unable to parse Core event: ") &&
               captured.contains("Unknown core callback method: core.init") &&
               captured.contains(
                   "Failed to parse transport data: Core transport data is not an object");
    });
}

// A large reply takes its time on the worker: the message, the reply and the loss of the pipe
// that came after it must still be handled after it.
TEST(CoreRpcClient, HandlesFramesAfterALargeReplyInTheOrderTheyCame)
{
    // Large enough that reading the reply takes the worker a while, during which the later frames
    // arrive.
    constexpr int kConnections = 20'000;
    const auto listener = std::make_shared<LogListener>();
    ClientSide side;
    side.events.addListener(listener);
    ScriptedCore core(side);
    std::vector<std::string> finished;
    // The client and the list are passed as parameters because this lambda is a temporary: its
    // captures would be gone when the coroutine resumes, while parameters are kept in the
    // coroutine's frame.
    const auto listing = start(
        [](CoreRpcClient& client,
           std::vector<std::string>& finished) -> QCoro::Task<std::vector<models::TrackerInfo>> {
            auto call = client.connectionList();
            std::vector<models::TrackerInfo> infos = co_await std::move(call);
            finished.push_back("listing");
            co_return infos;
        }(side.client, finished));
    const auto small = start([](CoreRpcClient& client,
                                std::vector<std::string>& finished) -> QCoro::Task<records::Json> {
        auto call = client.invoke(CoreMethod::ConnectionCount);
        records::Json count = co_await std::move(call);
        finished.push_back("small");
        co_return count;
    }(side.client, finished));
    // This call gets no reply. It must fail from the hang-up, which counts only after the frames
    // sent before it.
    const auto lost = start(side.client.invoke(CoreMethod::CoreGc));
    core.request(2);
    bool listedBeforeLog = false;
    // Notes, at the moment the log message is heard, whether the listing had already ended;
    // checking afterwards would be too late to tell.
    listener->onEach = [&] { listedBeforeLog = listing->done; };

    core.send(connectionListReply("1", kConnections));
    core.send(R"({"method":"message","arguments":{"type":"log","data":{"Payload":"after"}}})");
    core.send(R"({"id":"2","result":3})");
    // A hang-up, not an abort, because the large reply and the frames behind it must still be
    // written out first.
    core.hangUp();
    processUntil([&] { return listing->done && small->done && lost->done; });

    ASSERT_FALSE(listing->error);
    ASSERT_EQ(listing->value->size(), std::size_t(kConnections));
    EXPECT_EQ(listing->value->back().id, "c" + std::to_string(kConnections - 1));
    EXPECT_EQ(listing->value->back().metadata.host,
              "host" + std::to_string(kConnections - 1) + ".example.com");
    ASSERT_FALSE(small->error);
    EXPECT_EQ(*small->value, 3);
    // The names are added as the callers resume, so this list shows the real order, not just that
    // both ended.
    EXPECT_EQ(finished, (std::vector<std::string>{"listing", "small"}));
    processUntil([&] { return !listener->logs.empty(); });
    EXPECT_TRUE(listedBeforeLog);
    EXPECT_EQ(pendingMethodError(lost).message(), "Core transport disconnected");
}

TEST(CoreRpcClient, ReadsAConnectionListIntoRecordsOrFailsAnEmptyOne)
{
    ClientSide side;
    ScriptedCore core(side);
    const auto listed = start(side.client.connectionList());
    core.request(0);
    core.send(connectionListReply("1", 2));
    processUntil([&] { return listed->done; });
    ASSERT_FALSE(listed->error);
    ASSERT_EQ(listed->value->size(), 2u);
    EXPECT_EQ(listed->value->at(1).id, "c1");

    // A null result is a failure here, not an empty list, so a caller can tell a missing answer
    // from a core without connections.
    const auto empty = start(side.client.connectionList());
    core.request(1);
    core.send(R"({"id":"2","result":null})");
    const auto error = pendingMethodError(empty);
    EXPECT_EQ(error.code(), "empty_result");
    EXPECT_EQ(error.message(), "Core answered connection.list with nothing");
}

// A client that ends while its frames are still being read neither handles nor logs them, and
// the worker's late results touch nothing of it.
TEST(CoreRpcClient, DropsWhatIsStillBeingReadWhenClosedOrDestroyed)
{
    enum class Ending { Closed, Destroyed };
    for (const Ending ending : {Ending::Closed, Ending::Destroyed}) {
        SCOPED_TRACE(ending == Ending::Closed ? "closed" : "destroyed");
        LogCapture logs;
        ClientSide side;
        const auto listener = std::make_shared<LogListener>();
        // The side's own client is the one closed; a second one on the same pipe is destroyed.
        CoreEventManager ownEvents;
        // Declared after the events it refers to, so it is destroyed before them if it is still
        // there at the end of the pass.
        std::unique_ptr<CoreRpcClient> own;
        CoreRpcClient* client = &side.client;
        if (ending == Ending::Destroyed) {
            own = std::make_unique<CoreRpcClient>(side.binding, side.timers,
                                                  SpillFiles(side.spillDir()), ownEvents);
            client = own.get();
            // The side's own client still hears the same pipe, so the listener sits on the second
            // client's events and hears nothing from the other.
            ownEvents.addListener(listener);
        } else {
            side.events.addListener(listener);
        }
        ScriptedCore core(side);
        const auto listing = start(client->connectionList());
        core.request(0);
        // Connected after the clients' own handlers: the listing is on the worker by now, and
        // the message sent after it arrives behind it.
        QObject context;
        QObject::connect(&side.binding, &DesktopCoreTransportBinding::frame, &context, [&] {
            // Taking the handler off first makes it act on the first frame alone; later frames
            // must not end the client again.
            QObject::disconnect(&side.binding, nullptr, &context, nullptr);
            if (ending == Ending::Closed)
                start(side.client.close());
            else
                own.reset();
        });
        // The size gives the worker enough to do that the client ends before the list has been
        // read.
        core.send(connectionListReply("1", 5'000));
        core.send(R"({"method":"message","arguments":[{"type":"log","data":{"Payload":"late"}},)"
                  R"({"type":"nope"}]})");
        processUntil([&] { return listing->done; });
        // The wait above ends with the call, perhaps before the worker does. Draining lets late
        // results arrive now, so that the checks below would notice them.
        test_support::drainIdle({&side.timers});
        EXPECT_EQ(pendingMethodError(listing).message(), "Core RPC client is closed");
        EXPECT_TRUE(listener->logs.empty());
        // In the other case the side's own client is alive and may rightly log the unreadable
        // event, so its line proves nothing about the destroyed one.
        if (ending == Ending::Closed) {
            EXPECT_FALSE(logs.contains("Unable to parse Core event"));
        }
    }
}

} // namespace
} // namespace core
