#pragma once

#include "app/enum/app_state_enums.h"
#include "app/providers/runtime_value.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace providers {

// The key of one proxy's delay test: the test URL, a NUL character and the proxy name.
[[nodiscard]] std::string delayTestKey(std::string_view testUrl, std::string_view proxyName);

// What one step of the delay-test action did to its keys.
struct DelayTestChanges {
    // Keys a test run took on.
    std::vector<std::string> acquired{};
    // Keys whose measurement began.
    std::vector<std::string> started{};
    // Keys whose measurement ended.
    std::vector<std::string> finished{};
    // Keys given up before they were started.
    std::vector<std::string> released{};
};

// The delay tests that are queued or running, by test key. Several runs may hold one key: it
// stays queued while any holds it and running while any measures it.
class PendingDelayTests final : public RuntimeValue<std::map<std::string, models::DelayTestPhase>> {
public:
    // Applies the changes in the order acquired, started, finished, released and publishes at
    // most once. A key started without being acquired is ignored.
    void update(const DelayTestChanges& changes);
    void clear();

private:
    std::map<std::string, int> m_acquired;
    std::map<std::string, int> m_running;
};

inline const reactive::NotifierProvider<PendingDelayTests> pendingDelayTestsProvider{
    reactive::Lifetime::Kept};

} // namespace providers
