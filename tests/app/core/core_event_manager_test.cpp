#include "tests/app/core/core_test_support.h"

#include "app/core/core_event_listener.h"
#include "app/core/core_event_manager.h"

#include <gtest/gtest.h>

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
    Recorder first(heard, "a");
    Recorder second(heard, "b");
    manager.addListener(first);
    manager.addListener(second);
    manager.addListener(first);
    manager.add(event(R"({"type":"log","data":{"LogLevel":"trace"}})"));
    manager.add(event(R"({"type":"loaded","data":"x"})"));
    manager.add(event(R"({"type":"geoUpdate","data":{"type":"geoip","updating":false}})"));
    EXPECT_TRUE(heard.empty()) << "dispatch waits for the event loop";
    processUntil([&] { return heard.size() == 6; });
    EXPECT_EQ(heard, (std::vector<std::string>{"a loaded x", "b loaded x", "a loaded x",
                                               "a geo geoip", "b geo geoip", "a geo geoip"}));
    const auto failures = [&] {
        std::size_t count = 0;
        for (const std::string& line : logs.lines)
            count += line.find("Unable to dispatch Core event log: ") != std::string::npos;
        return count;
    };
    processUntil([&] { return failures() >= 3; });
    EXPECT_EQ(failures(), 3u);

    manager.removeListener(first);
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
            manager.removeListener(*this);
        }
        CoreEventManager& manager;
    } leaver(heard, manager);
    Recorder stayer(heard, "stayer");
    manager.addListener(leaver);
    manager.addListener(stayer);
    manager.add(event(R"({"type":"geoUpdate","data":{"type":"asn","updating":true,"error":"e"}})"));
    manager.add(event(R"({"type":"loaded","data":"z"})"));
    processUntil([&] { return heard.size() == 3; });
    EXPECT_EQ(heard, (std::vector<std::string>{"leaver geo asn error", "stayer geo asn error",
                                               "stayer loaded z"}));
}

} // namespace
} // namespace core
