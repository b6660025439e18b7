#include "app/database/stores/rule_list.h"

#include "app/common/collection_utilities.h"
#include "app/common/indexing.h"
#include "app/database/stores/fractional_keys.h"
#include "app/database/stores/rules_dao.h"

#include <algorithm>

namespace database {

namespace {

using models::Rule;

std::optional<std::string> firstKey(const RuleVector& rules)
{
    return keyAt(rules, 0);
}

} // namespace

RuleList::RuleList(Executor& executor, Query<RuleVector> query,
                   std::optional<std::int64_t> profileId, WriteFailureReporter onWriteFailure)
    : m_profileId(profileId), m_state(executor, std::move(query), std::move(onWriteFailure))
{}

Rule RuleList::owned(Rule rule) const
{
    if (m_profileId)
        rule.profileId = m_profileId;
    return rule;
}

void RuleList::put(const Rule& rule)
{
    RuleVector next = currentOrEmpty();
    Rule keyed = owned(rule);
    if (!keyed.order || keyed.order->empty())
        keyed.order = keyBetween(std::nullopt, firstKey(next));
    const auto found = std::find_if(next.begin(), next.end(),
                                    [&](const Rule& each) { return each.id == keyed.id; });
    if (found != next.end())
        *found = keyed;
    else
        next.insert(next.begin(), keyed);
    m_state.reportOptimisticWrite(std::move(next),
                                  [keyed](Connection& c) { RulesDao::addRule(c, keyed); });
}

void RuleList::putAll(const RuleVector& rules)
{
    if (rules.empty())
        return;
    RuleVector current = currentOrEmpty();
    const auto keys = common::indexing.generateNKeysBetween(std::nullopt, firstKey(current),
                                                            static_cast<int>(rules.size()));
    RuleVector keyed;
    keyed.reserve(rules.size());
    for (std::size_t i = 0; i < rules.size(); ++i) {
        keyed.push_back(owned(rules[i]));
        keyed.back().order = keys[i];
    }
    RuleVector next = keyed;
    next.insert(next.end(), current.begin(), current.end());
    m_state.reportOptimisticWrite(std::move(next), [keyed](Connection& c) {
        for (const Rule& each : keyed)
            RulesDao::addRule(c, each);
    });
}

void RuleList::order(std::size_t oldIndex, std::size_t newIndex)
{
    // Read in place: the reordered list is the one copy a move makes.
    static const RuleVector none;
    const auto shown = m_state.value();
    const RuleVector& current = shown ? *shown : none;
    if (oldIndex >= current.size() || newIndex >= current.size())
        throw std::out_of_range("No rule at position " +
                                std::to_string(std::max(oldIndex, newIndex)));
    RuleVector next = common::reorderList(current, oldIndex, newIndex);
    const std::string key = keyForMove(next, newIndex);
    next[newIndex].order = key;
    const std::int64_t id = next[newIndex].id;
    m_state.reportOptimisticWrite(std::move(next),
                                  [id, key](Connection& c) { RulesDao::updateOrder(c, id, key); });
}

void RuleList::remove(const std::set<std::int64_t>& ids)
{
    RuleVector next = currentOrEmpty();
    std::erase_if(next, [&](const Rule& each) { return ids.contains(each.id); });
    m_state.reportOptimisticWrite(std::move(next),
                                  [ids](Connection& c) { RulesDao::deleteRules(c, ids); });
}

GlobalRules::GlobalRules(Executor& executor, WriteFailureReporter onWriteFailure)
    : RuleList(executor, RulesDao::globalRules(), std::nullopt, std::move(onWriteFailure))
{}

ProfileRules::ProfileRules(Executor& executor, std::int64_t profileId,
                           WriteFailureReporter onWriteFailure)
    : RuleList(executor, RulesDao::rulesOfProfile(profileId), profileId, std::move(onWriteFailure))
{}

void ProfileRules::duplicate(const std::map<std::int64_t, Rule>& copies)
{
    const RuleVector current = currentOrEmpty();
    RuleVector next;
    RuleVector placed;
    for (std::size_t i = 0; i < current.size(); ++i) {
        next.push_back(current[i]);
        const auto copy = copies.find(current[i].id);
        if (copy == copies.end())
            continue;
        Rule keyed = owned(copy->second);
        keyed.order = keyBetween(current[i].order, keyAt(current, i + 1));
        next.push_back(keyed);
        placed.push_back(std::move(keyed));
    }
    if (placed.empty())
        return;
    state().reportOptimisticWrite(std::move(next), [placed](Connection& c) {
        for (const Rule& each : placed)
            RulesDao::addRule(c, each);
    });
}

void ProfileRules::replaceAll(const RuleVector& rules)
{
    const auto keys = common::indexing.generateNKeys(static_cast<int>(rules.size()));
    RuleVector next;
    next.reserve(rules.size());
    for (std::size_t i = 0; i < rules.size(); ++i) {
        next.push_back(owned(rules[i]));
        next.back().order = keys[i];
    }
    state().reportOptimisticWrite(std::move(next),
                                  [profileId = *profileId(), rules](Connection& c) {
                                      RulesDao::replaceProfileRules(c, profileId, rules);
                                  });
}

ProfileDisabledRuleIds::ProfileDisabledRuleIds(Executor& executor, std::int64_t profileId,
                                               WriteFailureReporter onWriteFailure)
    : m_profileId(profileId),
      m_state(executor, RulesDao::disabledRuleIds(profileId), std::move(onWriteFailure))
{}

void ProfileDisabledRuleIds::disable(std::int64_t ruleId)
{
    std::vector<std::int64_t> next = m_state.currentOrEmpty();
    if (std::find(next.begin(), next.end(), ruleId) == next.end())
        next.insert(next.begin(), ruleId);
    m_state.reportOptimisticWrite(std::move(next),
                                  [profileId = m_profileId, ruleId](Connection& c) {
                                      RulesDao::disableRule(c, profileId, ruleId);
                                  });
}

void ProfileDisabledRuleIds::enable(std::int64_t ruleId)
{
    std::vector<std::int64_t> next = m_state.currentOrEmpty();
    std::erase(next, ruleId);
    m_state.reportOptimisticWrite(std::move(next),
                                  [profileId = m_profileId, ruleId](Connection& c) {
                                      RulesDao::enableRule(c, profileId, ruleId);
                                  });
}

} // namespace database
