/*
 * Measures decoding a large batch of core events against merely parsing its JSON. Both benchmarks
 * read the same text, built once and then shared; the second also turns the parsed batch into
 * events and converts the data of each, so the difference between the figures is the cost of the
 * typed layer.
 */
#include "app/models/core/core_event.h"
#include "app/models/record/json_parse.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One batch as the core sends it under load: 10,000 "request" events, then one
// "requestTraffic" event with 2,000 entries.
const std::string& batch()
{
    static const std::string text = [] {
        std::string made = "[";
        for (int i = 0; i < 10'000; ++i) {
            const std::string n = std::to_string(i);
            // Every request ends with a comma, which is valid only because the traffic event
            // always follows. The download count is one above 2^53, so a parser that went through
            // a double would change it.
            made += R"({"type":"request","data":{"id":"5f3b2c1a-0000-4000-8000-)" + n +
                    R"(","upload":)" + n + R"(,"download":9007199254740993,)" +
                    R"("start":"2024-05-01T09:03:07.123456789+08:00","metadata":{"uid":0,)" +
                    R"("network":"tcp","sourceIP":"127.0.0.1","sourcePort":")" + n +
                    R"(","destinationIP":"203.0.113.5","destinationPort":"443",)" +
                    R"("host":"video.example.com","dnsMode":"fake-ip","process":"chrome.exe",)" +
                    R"("processPath":"C:\\Program Files\\chrome.exe","destinationGeoIP":["DE"],)" +
                    R"("mitm":false},"chains":["Node A","Proxy"],"rule":"DomainKeyword",)" +
                    R"("rulePayload":"video"}},)";
        }
        made += R"({"type":"requestTraffic","data":[)";
        for (int i = 0; i < 2'000; ++i) {
            // The comma goes before every entry but the first. The ids repeat those of the first
            // 2,000 requests.
            made += (i ? "," : "") + std::string(R"({"id":"5f3b2c1a-0000-4000-8000-)") +
                    std::to_string(i) + R"(","upload":1024,"download":65536})";
        }
        return made + "]}]";
    }();
    return text;
}

void bareParse(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(records::Json::parse(batch()));
    // Counts the 10,000 requests and the one traffic event, not the 2,000 entries inside it.
    state.SetItemsProcessed(state.iterations() * 10'001);
}
BENCHMARK(bareParse)->Unit(benchmark::kMillisecond);

void decodeEvents(benchmark::State& state)
{
    for (auto _ : state) {
        const auto events =
            models::readCoreEvents(records::parseJson(batch()), [](const std::string&) {});
        for (const auto& event : events)
            benchmark::DoNotOptimize(models::convertEventData(event));
    }
    state.SetItemsProcessed(state.iterations() * 10'001);
}
BENCHMARK(decodeEvents)->Unit(benchmark::kMillisecond);

} // namespace
