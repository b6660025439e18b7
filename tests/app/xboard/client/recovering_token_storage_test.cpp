/*
 * Exercises RecoveringTokenStorage, which keeps a token in a secure store and moves to an
 * encrypted value in the preferences when that store fails. A scripted store delays or refuses its
 * answers on a virtual clock, while the preferences are written to a real file by a worker. The
 * fixture's drive() therefore alternates between emptying the event loop and advancing the clock
 * until a task ends. The tests then compare three things: the JSON record in the preferences, the
 * items left in the secure store and the number of fallback calls.
 */
#include "app/xboard/client/recovering_token_storage.h"

#include "app/settings/preference_cache.h"
#include "app/xboard/client/secure_key_store.h"
#include "app/xboard/client/token_storage_error.h"
#include "app/xboard/client/unavailable_token_storage.h"
#include "tests/support/await_task.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

namespace xbpanel::client {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// A secure store whose answers come late, never, or as refusals, on the virtual clock.
class ScriptedSecureStore final : public SecureKeyStore {
public:
    explicit ScriptedSecureStore(reactive::VirtualTimerService& timers) : m_timers(timers) {}

    std::map<std::string, std::string> items;
    reactive::Milliseconds readDelay{0};
    reactive::Milliseconds writeDelay{0};
    bool refuseReads = false;
    bool refuseWrites = false;
    // Keeps values even after their items are removed, so a probe that cleans up after itself can
    // still be seen.
    std::vector<std::string> writtenValues;

    QCoro::Task<std::optional<std::string>> read(std::string name) override
    {
        // A zero delay skips the sleep, so such a call needs no movement of the clock. The delay
        // comes before the refusal, which lets a refusal arrive late as well.
        if (readDelay.count())
            co_await m_timers.sleep(readDelay);
        if (refuseReads)
            throw std::runtime_error("read refused");
        const auto item = items.find(name);
        co_return item == items.end() ? std::nullopt : std::optional(item->second);
    }
    QCoro::Task<void> write(std::string name, std::string value) override
    {
        if (writeDelay.count())
            co_await m_timers.sleep(writeDelay);
        if (refuseWrites)
            throw std::runtime_error("write refused");
        writtenValues.push_back(value);
        // After a delay the item is stored even if the caller has stopped waiting, which is how a
        // late write comes about.
        items[name] = value;
    }
    QCoro::Task<void> remove(std::string name) override
    {
        items.erase(name);
        co_return;
    }

private:
    reactive::VirtualTimerService& m_timers;
};

AesKey keyOf(std::uint8_t byte)
{
    AesKey key;
    key.fill(byte);
    return key;
}

// Counts the events the main thread delivers, to tell when its event loop has gone quiet.
class EventCounter final : public QObject {
public:
    EventCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~EventCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    int count = 0;

    bool eventFilter(QObject*, QEvent*) override
    {
        ++count;
        // False lets the event go on to its receiver; true would swallow it and stall the tasks
        // being driven.
        return false;
    }
};

class RecoveringTokenStorageTest : public ::testing::Test {
protected:
    EventCounter events;
    QTemporaryDir folder;
    // Order matters among these members: the store needs the folder, the preferences need the
    // store, and the secure store needs the timers. They are destroyed in reverse, so each
    // outlives what uses it.
    settings::AtomicFilePreferencesStore store{folder.filePath("preferences.json")};
    settings::PreferenceCache preferences{store, store.getAll().result()};
    reactive::VirtualTimerService timers;
    ScriptedSecureStore secure{timers};
    // A test sets this to null before calling storage() to act as a system without a secure store.
    SecureKeyStore* secureStore = &secure;
    int fallbacks = 0;

    // Each call makes a new storage with nothing cached, as after a restart, while the preferences
    // and the secure items carry over from the one before.
    std::shared_ptr<RecoveringTokenStorage> storage(const AesKey& key = keyOf(1))
    {
        return RecoveringTokenStorage::create({.key = key,
                                               .flavorId = "ombrel",
                                               .onFallback = [this] { ++fallbacks; },
                                               .secureStore = secureStore,
                                               .preferences = &preferences,
                                               .timers = &timers});
    }

    // Runs the task to its end, moving the virtual clock only while nothing else can move it.
    template <typename T>
    auto drive(QCoro::Task<T> task)
    {
        auto pending = test_support::start(std::move(task));
        // At most 400 turns of 500 ms, so a task can use up to 200 virtual seconds. A 10 second
        // delay takes 20 turns.
        for (int turn = 0; turn < 400 && !pending->done; ++turn) {
            runUntilQuiet();
            if (!pending->done)
                timers.advance(500ms);
        }
        settleBackground();
        return pending->get();
    }
    // Lets detached clean-ups run out.
    void settleBackground()
    {
        // Covers 20 virtual seconds, more than the longest delay used in the tests, which is 10.
        // Since drive() ends with this, a delayed answer that its task gave up on has usually
        // landed by the time drive() returns.
        for (int turn = 0; turn < 40; ++turn) {
            runUntilQuiet();
            timers.advance(500ms);
        }
        runUntilQuiet();
    }
    // Runs the event loop until the preferences' worker has nothing left and no event came in a
    // whole turn: a read queued behind the worker's writes comes back only after them, and by
    // then the answers to those writes wait in the event queue.
    void runUntilQuiet()
    {
        for (int round = 0; round < 1000; ++round) {
            (void)store.getAll().result();
            // Taken after the blocking read, so that answers the worker posted meanwhile are
            // counted in this round and lead to another.
            const int before = events.count;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (events.count == before)
                return;
        }
        ADD_FAILURE() << "the event loop never went quiet";
    }
    // Gives a null JSON value when there is no record. The ordered JSON type also compares the
    // order of members, so expected records list the version before the backend.
    Json record()
    {
        (void)test_support::resultOf(preferences.reload());
        const auto text = preferences.getString("xb_access_token_v1_ombrel_record_v2");
        return text ? Json::parse(*text) : Json();
    }
    void setRecord(const std::string& text)
    {
        // A failed assertion leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(test_support::resultOf(
            [](settings::PreferenceCache& cache, std::string value) -> QCoro::Task<bool> {
                // The text comes in as a parameter, not a capture, so the coroutine holds its own
                // copy while it waits.
                co_return co_await cache.setString("xb_access_token_v1_ombrel_record_v2", value);
            }(preferences, text)));
    }
};

TEST_F(RecoveringTokenStorageTest, FirstUseWithAWorkingStoreRecordsSecureAfterAProbe)
{
    drive(storage()->init());
    EXPECT_EQ(record(), Json::parse(R"({"version": 2, "backend": "secure"})"));
    // The probe wrote its text and removed it again, so the log shows it while the items are
    // empty. The record has no key yet because no token was written.
    EXPECT_EQ(secure.writtenValues, std::vector<std::string>{kTokenStorageProbeText});
    EXPECT_TRUE(secure.items.empty());
    EXPECT_EQ(fallbacks, 0);
}

TEST_F(RecoveringTokenStorageTest, FirstUseWithARefusingStoreFallsBackOnce)
{
    secure.refuseWrites = true;
    auto tokens = storage();
    drive(tokens->init());
    EXPECT_EQ(record(), Json::parse(R"({"version": 2, "backend": "fallback"})"));
    drive(tokens->writeToken("panel-token"));
    EXPECT_EQ(drive(tokens->readToken()), "panel-token");
    EXPECT_TRUE(record().contains("value"));
    // The token sits in the record's value, but not as readable text.
    EXPECT_EQ(record().dump().find("panel-token"), std::string::npos);
    // Three operations met the failed store, and the callback still ran once.
    EXPECT_EQ(fallbacks, 1);
}

TEST_F(RecoveringTokenStorageTest, WithoutASecureStoreTheTokenLivesInTheRecord)
{
    secureStore = nullptr;
    auto tokens = storage();
    // No init() comes first: the write itself settles which backend to use.
    drive(tokens->writeToken("panel-token"));
    EXPECT_EQ(record()["backend"], "fallback");
    EXPECT_EQ(drive(tokens->readToken()), "panel-token");
    EXPECT_EQ(fallbacks, 1);
}

TEST_F(RecoveringTokenStorageTest, WritesThenReadsThroughTheSecureStore)
{
    auto tokens = storage();
    drive(tokens->writeToken("first"));
    drive(tokens->writeToken("second"));
    EXPECT_EQ(drive(tokens->readToken()), "second");
    // The second write leaves no item behind from the first, and the record's key names the one
    // that remains.
    ASSERT_EQ(secure.items.size(), 1u);
    EXPECT_EQ(secure.items.begin()->second, "second");
    EXPECT_EQ(record()["key"], secure.items.begin()->first);
    // The item's name is the 26 characters of the prefix followed by 24 more.
    EXPECT_EQ(secure.items.begin()->first.size(),
              std::string("xb_access_token_v1_ombrel_").size() + 24);
    // A new run reads the same token.
    EXPECT_EQ(drive(storage()->readToken()), "second");
}

TEST_F(RecoveringTokenStorageTest, TwoWritesIssuedTogetherLeaveTheSecond)
{
    auto tokens = storage();
    // Started but not awaited, so both writes are under way when drive() takes up the second. The
    // later one must win, and the first must also have ended.
    auto first = test_support::start(tokens->writeToken("one"));
    drive(tokens->writeToken("two"));
    EXPECT_TRUE(first->done);
    EXPECT_EQ(drive(tokens->readToken()), "two");
    ASSERT_EQ(secure.items.size(), 1u);
    EXPECT_EQ(secure.items.begin()->second, "two");
}

TEST_F(RecoveringTokenStorageTest, ASlowReadAfterAWriteInThisRunMovesTheTokenToTheRecord)
{
    auto tokens = storage();
    drive(tokens->writeToken("cached"));
    secure.readDelay = 10s;
    // The storage gives up before the 10 seconds are over and answers from the value it cached on
    // writing. Having that value, it can move the token to the record, so the next read no longer
    // depends on the secure store.
    EXPECT_EQ(drive(tokens->readToken()), "cached");
    EXPECT_EQ(record()["backend"], "fallback");
    secure.readDelay = 0ms;
    EXPECT_EQ(drive(tokens->readToken()), "cached");
    EXPECT_EQ(fallbacks, 1);
}

TEST_F(RecoveringTokenStorageTest, ASlowReadWithNothingCachedAnswersNullAndChangesNothing)
{
    drive(storage()->writeToken("kept"));
    const Json before = record();
    const auto items = secure.items;
    secure.readDelay = 10s;
    // A new storage has no cached value to move, so switching backends here would lose the token.
    // It answers null and leaves the record as it was, and a later run finds the token once the
    // store is quick again.
    EXPECT_EQ(drive(storage()->readToken()), std::nullopt);
    EXPECT_EQ(record(), before);
    EXPECT_EQ(secure.items, items);
    EXPECT_EQ(fallbacks, 0);
    secure.readDelay = 0ms;
    EXPECT_EQ(drive(storage()->readToken()), "kept");
}

TEST_F(RecoveringTokenStorageTest, ADefiniteReadFailureMovesToTheFallback)
{
    drive(storage()->writeToken("lost"));
    // The record still names a key whose item is gone. That is a definite answer, unlike a slow
    // one, so the storage gives up the secure store.
    secure.items.clear();
    EXPECT_EQ(drive(storage()->readToken()), std::nullopt);
    EXPECT_EQ(record(), Json::parse(R"({"version": 2, "backend": "fallback"})"));
    EXPECT_EQ(fallbacks, 1);
}

TEST_F(RecoveringTokenStorageTest, ALateWriteIsRemovedWhenItLands)
{
    auto tokens = storage();
    drive(tokens->init());
    // Set after init(), so the probe isn't slowed and the record starts out as secure.
    secure.writeDelay = 7s;
    drive(tokens->writeToken("late"));
    EXPECT_EQ(record()["backend"], "fallback");
    EXPECT_EQ(drive(tokens->readToken()), "late");
    settleBackground();
    // The write lands after 7 seconds, when the token already lives in the record, and the
    // leftover item is removed.
    EXPECT_TRUE(secure.items.empty());
}

TEST_F(RecoveringTokenStorageTest, InvalidRecordsAreReplacedByAnEmptyFallback)
{
    struct Case {
        const char* name;
        const char* record;
    };
    // Each record breaks one condition: the version, the backend's name, a key that begins with
    // the flavor's own prefix, or being JSON at all. All end as a fallback record without a value.
    const Case cases[] = {
        {"version 1", R"({"version": 1, "backend": "secure"})"},
        {"unknown backend", R"({"version": 2, "backend": "cloud"})"},
        {"foreign key", R"({"version": 2, "backend": "secure", "key": "other_x"})"},
        {"not JSON", "{"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRecord(c.record);
        EXPECT_EQ(drive(storage()->readToken()), std::nullopt);
        EXPECT_EQ(record(), Json::parse(R"({"version": 2, "backend": "fallback"})"));
    }
}

TEST_F(RecoveringTokenStorageTest, ABlobOfAnotherKeyIsDropped)
{
    secure.refuseWrites = true;
    // The refused write puts the token in the record, encrypted with the other key. The storage
    // with the first key can't open it, so it drops the value and answers null.
    drive(storage(keyOf(2))->writeToken("other key"));
    EXPECT_TRUE(record().contains("value"));
    EXPECT_EQ(drive(storage(keyOf(1))->readToken()), std::nullopt);
    EXPECT_EQ(record(), Json::parse(R"({"version": 2, "backend": "fallback"})"));
}

TEST_F(RecoveringTokenStorageTest, DeletingKeepsTheBackend)
{
    secure.refuseWrites = true;
    auto tokens = storage();
    drive(tokens->writeToken("gone"));
    drive(tokens->deleteToken());
    EXPECT_EQ(record(), Json::parse(R"({"version": 2, "backend": "fallback"})"));
    secure.refuseWrites = false;
    auto fresh = storage();
    // The secure store works again by now, but deleting in a new run doesn't bring it back into
    // use: the recorded backend stands.
    drive(fresh->deleteToken());
    EXPECT_EQ(record()["backend"], "fallback");
}

TEST(TokenStorageKeys, FlavorIsPercentEncoded)
{
    EXPECT_EQ(RecoveringTokenStorage::baseKeyFor("ombrel"), "xb_access_token_v1_ombrel");
    // Bytes are encoded, not characters: é is two bytes in UTF-8 and gives %C3%A9, while ~ stays
    // as it is.
    EXPECT_EQ(RecoveringTokenStorage::baseKeyFor("a b/é~"), "xb_access_token_v1_a%20b%2F%C3%A9~");
}

TEST(UnavailableTokenStorage, KeepsNothing)
{
    UnavailableTokenStorage storage;
    EXPECT_EQ(test_support::resultOf(storage.readToken()), std::nullopt);
    try {
        test_support::resultOf(storage.writeToken("x"));
        // Reached only when the write doesn't throw. The try block is used instead of EXPECT_THROW
        // because the message is checked too.
        FAIL() << "expected a failure";
    } catch (const TokenStorageError& error) {
        EXPECT_STREQ(error.what(), "Token storage configuration unavailable");
    }
    EXPECT_THROW(test_support::resultOf(storage.deleteToken()), TokenStorageError);
}

} // namespace
} // namespace xbpanel::client
