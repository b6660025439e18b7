#pragma once

#include "app/database/holders/optimistic_state.h"
#include "app/models/quelt_config/rule.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace database {

using RuleVector = std::vector<models::Rule>;

// A list of rules ordered by fractional keys, edited optimistically: each edit computes the
// new list and keys at once (a key that cannot be made throws before anything changes), shows
// it, and writes only the rows it touched. profileId is none for the global rules. Main thread
// only.
class RuleList {
public:
    RuleList(Executor& executor, Query<RuleVector> query, std::optional<std::int64_t> profileId,
             WriteFailureReporter onWriteFailure);
    virtual ~RuleList() = default;
    RuleList(const RuleList&) = delete;
    RuleList& operator=(const RuleList&) = delete;

    [[nodiscard]] OptimisticState<RuleVector>& state() { return m_state; }
    [[nodiscard]] RuleVector currentOrEmpty() const { return m_state.currentOrEmpty(); }

    // Replaces the rule with its id, or puts it first. A rule without a key gets one below the
    // first rule.
    void put(const models::Rule& rule);
    // Puts the rules first, in the given order, with fresh keys below the first rule.
    void putAll(const RuleVector& rules);
    // Moves the rule at oldIndex to newIndex (counted after the removal); only its key changes.
    void order(std::size_t oldIndex, std::size_t newIndex);
    void remove(const std::set<std::int64_t>& ids);

protected:
    [[nodiscard]] std::optional<std::int64_t> profileId() const { return m_profileId; }
    [[nodiscard]] models::Rule owned(models::Rule rule) const;

private:
    std::optional<std::int64_t> m_profileId;
    OptimisticState<RuleVector> m_state;
};

// The global rules.
class GlobalRules final : public RuleList {
public:
    explicit GlobalRules(Executor& executor,
                         WriteFailureReporter onWriteFailure = logOptimisticFailure);
};

// The rules of one profile.
class ProfileRules final : public RuleList {
public:
    ProfileRules(Executor& executor, std::int64_t profileId,
                 WriteFailureReporter onWriteFailure = logOptimisticFailure);

    // Puts each copy right after the rule whose id is its key, keyed between the two.
    void duplicate(const std::map<std::int64_t, models::Rule>& copies);
    // The profile's rules become exactly rules, keyed afresh in list order.
    void replaceAll(const RuleVector& rules);
};

// The global rules one profile switches off.
class ProfileDisabledRuleIds final {
public:
    ProfileDisabledRuleIds(Executor& executor, std::int64_t profileId,
                           WriteFailureReporter onWriteFailure = logOptimisticFailure);

    [[nodiscard]] OptimisticState<std::vector<std::int64_t>>& state() { return m_state; }

    void disable(std::int64_t ruleId);
    void enable(std::int64_t ruleId);

private:
    std::int64_t m_profileId;
    OptimisticState<std::vector<std::int64_t>> m_state;
};

} // namespace database
