/*
 * Feeds events parsed from JSON into a CoreEventManager and checks who hears them, in what order,
 * and what happens when listeners are removed in the middle of a delivery. Adding an event only
 * queues it; the listeners are called while processUntil turns the event loop, so the expectations
 * come after that wait. The recorders of a test append to one shared vector, held by reference,
 * which makes the order across listeners visible.
 */
#include "tests/support/core/core_test_support.h"

#include "app/core/core_event_listener.h"
#include "app/core/core_event_manager.h"

#include <gtest/gtest.h>

#include <memory>

namespace core {
namespace {

using namespace core_test;

models::CoreEvent event(const char* json)
{
    return models::CoreEvent::fromJson(records::Json::parse(json));
}

// Records what it hears as short texts, in order.
struct Recorder : CoreEventListener {
    explicit Recorder(std::vector<std::string>& heard, std::string name)
        : heard(heard), name(std::move(name))
    {}
    void onLog(const models::Log& log) override { heard.push_back(name + " log " + log.payload); }
    void onGeoUpdate(const models::GeoUpdate& update) override
    {
        heard.push_back(name + " geo " + update.type + (update.skipped ? " skipped" : "") +
                        (update.error ? " error" : ""));
    }
    void onLoaded(const std::string& text) override { heard.push_back(name + " loaded " + text); }
    std::vector<std::string>& heard;
    std::string name;
};

TEST(CoreEventManager, DeliversInOrderToEveryRegistrationAndLogsBadPayloadsPerListener)
{
    LogCapture logs;
    CoreEventManager manager;
    std::vector<std::string> heard;
    const auto first = std::make_shared<Recorder>(heard, "a");
    const auto second = std::make_shared<Recorder>(heard, "b");
    manager.addListener(first);
    manager.addListener(second);
    // Registering a listener again makes a second registration: it hears an event twice, in the
    // order a, b, a.
    manager.addListener(first);
    // This log payload cannot be read. It must cost one logged line for each registration and must
    // not hold up the two events queued behind it.
    manager.add(event(R"({"type":"log","data":{"LogLevel":"trace"}})"));
    manager.add(event(R"({"type":"loaded","data":"x"})"));
    manager.add(event(R"({"type":"geoUpdate","data":{"type":"geoip","updating":false}})"));
    EXPECT_TRUE(heard.empty()) << "dispatch waits for the event loop";
    // Two readable events times three registrations make six texts.
    processUntil([&] { return heard.size() == 6; });
    EXPECT_EQ(heard, (std::vector<std::string>{"a loaded x", "b loaded x", "a loaded x",
                                               "a geo geoip", "b geo geoip", "a geo geoip"}));
    const auto failures = [&] {
        std::size_t count = 0;
        for (const std::string& line : logs.lines)
            count += line.find("Unable to dispatch Core event log: ") != std::string::npos;
        return count;
    };
    // Waiting for at least three and then comparing with exactly three also catches a surplus line
    // that is already there.
    processUntil([&] { return failures() >= 3; });
    EXPECT_EQ(failures(), 3u);

    // One removal takes away one registration, the earliest. What is left is b, a; dropping the
    // latest instead would have left a, b.
    manager.removeListener(*first);
    heard.clear();
    manager.add(event(R"({"type":"loaded","data":"y"})"));
    processUntil([&] { return heard.size() == 2; });
    EXPECT_EQ(heard, (std::vector<std::string>{"b loaded y", "a loaded y"}));
}

TEST(CoreEventManager, AListenerRemovingItselfLetsTheOthersHearThatEvent)
{
    CoreEventManager manager;
    std::vector<std::string> heard;
    struct Leaver final : Recorder {
        Leaver(std::vector<std::string>& heard, CoreEventManager& manager)
            : Recorder(heard, "leaver"), manager(manager)
        {}
        void onGeoUpdate(const models::GeoUpdate& update) override
        {
            Recorder::onGeoUpdate(update);
            // The removal happens while the manager is still delivering this very event, so the
            // stayer, registered later, shows whether the rest of the round goes on.
            manager.removeListener(*this);
        }
        CoreEventManager& manager;
    };
    manager.addListener(std::make_shared<Leaver>(heard, manager));
    manager.addListener(std::make_shared<Recorder>(heard, "stayer"));
    manager.add(event(R"({"type":"geoUpdate","data":{"type":"asn","updating":true,"error":"e"}})"));
    manager.add(event(R"({"type":"loaded","data":"z"})"));
    // Three texts, not four: both hear the first event, but only the stayer is left for the
    // second.
    processUntil([&] { return heard.size() == 3; });
    EXPECT_EQ(heard, (std::vector<std::string>{"leaver geo asn error", "stayer geo asn error",
                                               "stayer loaded z"}));
}

TEST(CoreEventManager, AListenerAnotherRemovesAndLetsGoOfHearsTheEventAndEndsAfterIt)
{
    CoreEventManager manager;
    std::vector<std::string> heard;
    struct Mortal final : Recorder {
        Mortal(std::vector<std::string>& heard, bool& ended)
            : Recorder(heard, "mortal"), ended(ended)
        {}
        // The flag lives outside the object, so the test can still read it once the object is
        // gone.
        ~Mortal() override { ended = true; }
        void onLoaded(const std::string& text) override
        {
            Recorder::onLoaded(text + (ended ? " after its end" : ""));
        }
        bool& ended;
    };
    // Holds the only share of the mortal besides the manager's, and lets go of it on "loaded".
    struct Killer final : Recorder {
        Killer(std::vector<std::string>& heard, CoreEventManager& manager,
               std::shared_ptr<Mortal> victim)
            : Recorder(heard, "killer"), manager(manager), victim(std::move(victim))
        {}
        void onLoaded(const std::string& text) override
        {
            Recorder::onLoaded(text);
            if (victim) {
                manager.removeListener(*victim);
                victim.reset();
            }
        }
        CoreEventManager& manager;
        std::shared_ptr<Mortal> victim;
    };
    bool ended = false;
    auto mortal = std::make_shared<Mortal>(heard, ended);
    // The killer is registered first, so it removes the mortal before the mortal's turn in the
    // same round.
    manager.addListener(std::make_shared<Killer>(heard, manager, mortal));
    // Moving the pointer leaves the test without a share. Keeping one here would hold the mortal
    // alive, and the wait for its end would not finish.
    manager.addListener(std::move(mortal));
    manager.add(event(R"({"type":"loaded","data":"x"})"));
    processUntil([&] { return ended; });
    EXPECT_EQ(heard, (std::vector<std::string>{"killer loaded x", "mortal loaded x"}));

    // The killer's victim is empty by now, so it only records: 2 + 1 = 3 texts, with no word from
    // the mortal.
    manager.add(event(R"({"type":"loaded","data":"y"})"));
    processUntil([&] { return heard.size() == 3; });
    EXPECT_EQ(heard.back(), "killer loaded y");
}

} // namespace
} // namespace core
