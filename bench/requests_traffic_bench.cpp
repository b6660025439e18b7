#include "app/providers/runtime_holders.h"

#include "reactive/reactive.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kSecond = 1'000'000'000;

// A browser's connection: every address field filled, geo data and a chain of three.
models::TrackerInfo connection(int i)
{
    models::TrackerInfo info;
    info.id = "7d3b6f0e-2c41-4b8a-9e55-" + std::to_string(100'000'000'000 + i);
    info.start = {1'700'000'000 * kSecond + i * kSecond, 0};
    info.metadata.network = "tcp";
    info.metadata.sourceIP = "192.168.1.20";
    info.metadata.sourcePort = std::to_string(40'000 + i);
    info.metadata.destinationIP = "203.0.113." + std::to_string(i % 250);
    info.metadata.destinationPort = "443";
    info.metadata.host = "cdn" + std::to_string(i % 200) + ".images.example.com";
    info.metadata.process = "browser";
    info.metadata.processPath = "/usr/lib/browser/browser";
    info.metadata.destinationGeoIP = {"US"};
    info.metadata.destinationIPASN = "AS64500 Example Networks";
    info.chains = {"Tokyo 03", "Auto", "Proxy"};
    info.rule = "DomainSuffix";
    info.rulePayload = "example.com";
    return info;
}

// One traffic event from the core against a full window of 2,000 connections, the newest of
// which carry bytes (the first argument counts them). Every event publishes a new list while
// the one before stays valid for whoever still holds it.
void trafficEventOnAFullWindow(benchmark::State& state)
{
    const auto active = static_cast<int>(state.range(0));
    constexpr int kWindow = static_cast<int>(providers::Requests::kMaxLength);
    reactive::Container container;
    auto requests = container.notifier(providers::requestsProvider);
    for (int i = 0; i < kWindow; ++i)
        requests->add(std::make_shared<const models::TrackerInfo>(connection(i)));
    std::vector<std::string> ids;
    for (int i = kWindow - active; i < kWindow; ++i)
        ids.push_back(container.read(providers::requestsProvider)[static_cast<std::size_t>(i)]->id);

    std::int64_t bytes = 0;
    for (auto _ : state) {
        bytes += 1500;
        models::RequestTraffic traffic;
        for (const std::string& id : ids)
            traffic.set(id, models::ConnectionTraffic{bytes, bytes / 10});
        requests->applyTraffic(traffic);
        benchmark::DoNotOptimize(container.read(providers::requestsProvider).version());
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(trafficEventOnAFullWindow)
    ->Arg(1)
    ->Arg(50)
    ->ArgName("active")
    ->Unit(benchmark::kMicrosecond);

} // namespace
