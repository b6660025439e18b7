#pragma once

#include "app/common/shared_snapshot.h"
#include "app/enum/app_state_enums.h"
#include "app/providers/runtime_value.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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

// The phase of every delay test that is queued or running, by test key. A snapshot: the holder
// publishes a new one for every change and never changes one somebody keeps.
class DelayTestPhases final {
public:
    DelayTestPhases() = default;

    [[nodiscard]] std::optional<models::DelayTestPhase> phaseOf(const std::string& key) const;
    [[nodiscard]] bool empty() const;
    [[nodiscard]] std::size_t count(models::DelayTestPhase phase) const;

    // Equal when every key is in the same phase.
    friend bool operator==(const DelayTestPhases& a, const DelayTestPhases& b);

private:
    friend class PendingDelayTests;

    // How many runs hold the key and how many measure it, and the holder's bookkeeping of one
    // update. The phase follows from the counts alone.
    struct Entry {
        int acquired = 0;
        int running = 0;
        std::uint64_t touchedIn = 0;
        std::optional<models::DelayTestPhase> before;
        [[nodiscard]] std::optional<models::DelayTestPhase> phase() const
        {
            if (acquired == 0)
                return std::nullopt;
            return running > 0 ? models::DelayTestPhase::Running : models::DelayTestPhase::Queued;
        }
    };
    // Looked up by views of a key's parts, so that no key is copied to be found.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>{}(text);
        }
    };
    // By test URL, then by proxy name: the way the keys are made, and the way the delay table
    // is kept. A proxy name is short enough to be stored without an allocation of its own.
    using ByName = std::unordered_map<std::string, Entry, TextHash, std::equal_to<>>;
    using Entries = std::unordered_map<std::string, ByName, TextHash, std::equal_to<>>;

    explicit DelayTestPhases(common::SharedSnapshot<Entries> entries)
        : m_entries(std::move(entries))
    {}

    [[nodiscard]] const Entry* find(std::string_view key) const;
    template <typename Visit>
    void forEach(Visit visit) const;

    common::SharedSnapshot<Entries> m_entries;
};

// The delay tests that are queued or running. Several runs may hold one key: it stays queued
// while any holds it and running while any measures it.
class PendingDelayTests final : public RuntimeValue<DelayTestPhases> {
public:
    // Applies the changes in the order acquired, started, finished, released and publishes at
    // most once, when a phase changed. A key started without being acquired is ignored.
    void update(const DelayTestChanges& changes);
    void clear();

private:
    common::SnapshotWriter<DelayTestPhases::Entries> m_writer;
};

inline const reactive::NotifierProvider<PendingDelayTests> pendingDelayTestsProvider{
    reactive::Lifetime::Kept};

} // namespace providers
