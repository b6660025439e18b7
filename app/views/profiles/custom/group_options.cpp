/*
 * Turns the optional fields of a proxy group into rows that can be added and removed.
 * visitOptionField ties an option to its field and start value, and resetting, clearing and
 * detecting options go through it. GroupOptionRows keeps the set of shown options without holding
 * the live group: its add() and remove() update that set at once and return a changed copy, which
 * the caller has to write back for the two to agree.
 */
#include "app/views/profiles/custom/group_options.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/enum_labels.h"
#include "app/models/quelt_config/default_test_url.h"

#include <algorithm>

namespace views::profiles {
namespace {

using models::GroupOption;
using models::ProxyGroup;

// Calls visit with the option's field of group and the value the option starts with, so that
// one table says which field each option stands for.
template <typename Group, typename Visit>
decltype(auto) visitOptionField(GroupOption option, Group& group, Visit&& visit)
{
    using enum GroupOption;
    // Group may be const, which lets shownOptionsOf read through the same table. The return type
    // is deduced, so a visitor has to return the same type for every field. DisableUdp leaves the
    // switch for the final return.
    switch (option) {
    case EmptyFallback:
        return visit(group.emptyFallback, std::string("COMPATIBLE"));
    case Url:
        return visit(group.url, std::string(models::kDefaultTestUrl));
    case Interval:
        return visit(group.interval, std::int64_t{300});
    case Timeout:
        return visit(group.timeout, std::int64_t{5000});
    case MaxFailedTimes:
        return visit(group.maxFailedTimes, std::int64_t{5});
    case Lazy:
        return visit(group.lazy, true);
    case ExpectedStatus:
        return visit(group.expectedStatus, std::string());
    case Tolerance:
        return visit(group.tolerance, std::int64_t{0});
    case DefaultSelected:
        return visit(group.defaultSelected, std::string());
    case Strategy:
        return visit(group.strategy, models::LoadBalanceStrategy::ConsistentHashing);
    case HashKey:
        return visit(group.hashKey, std::string());
    case Hidden:
        return visit(group.hidden, false);
    case DisableUdp:
        break;
    }
    return visit(group.disableUDP, false);
}

} // namespace

const std::vector<GroupOption>& allGroupOptions()
{
    using enum GroupOption;
    // rows() and addable() walk this list rather than the set, so its order is the one the page
    // gets; an option left out here would be neither listed, offered nor detected as shown.
    static const std::vector<GroupOption> options{
        EmptyFallback,  Url,       Interval,        Timeout,  MaxFailedTimes, Lazy,
        ExpectedStatus, Tolerance, DefaultSelected, Strategy, HashKey,        Hidden,
        DisableUdp};
    return options;
}

ProxyGroup resetOption(GroupOption option, const ProxyGroup& group)
{
    ProxyGroup copy = group;
    // The start value replaces whatever the field held: an interval of 60 becomes 300.
    visitOptionField(option, copy, [](auto& field, auto start) { field = std::move(start); });
    return copy;
}

ProxyGroup clearOption(GroupOption option, const ProxyGroup& group)
{
    ProxyGroup copy = group;
    visitOptionField(option, copy, [](auto& field, const auto&) { field.reset(); });
    return copy;
}

bool isOptionAvailable(GroupOption option, models::GroupType type,
                       std::optional<models::LoadBalanceStrategy> strategy)
{
    using models::GroupType;
    switch (option) {
    case GroupOption::Tolerance:
        return type == GroupType::URLTest;
    case GroupOption::DefaultSelected:
        return type == GroupType::Selector;
    case GroupOption::Strategy:
        return type == GroupType::LoadBalance;
    case GroupOption::HashKey:
        return type == GroupType::LoadBalance &&
               strategy != models::LoadBalanceStrategy::RoundRobin;
    default:
        return true;
    }
}

OptionSet shownOptionsOf(const ProxyGroup& group)
{
    OptionSet shown;
    // The type plays no part here, so a Selector group holding a tolerance has Tolerance in the
    // set though rows() does not list it.
    for (const GroupOption option : allGroupOptions())
        if (visitOptionField(option, group,
                             [](const auto& field, const auto&) { return field.has_value(); }))
            shown.insert(option);
    return shown;
}

std::string optionLabel(const l10n::AppLocalizations& messages, GroupOption option)
{
    using enum GroupOption;
    switch (option) {
    case EmptyFallback:
        return messages.emptyFallback();
    case Url:
        return messages.testUrl();
    case Interval:
        return messages.testInterval();
    case Timeout:
        return messages.timeout();
    case MaxFailedTimes:
        return messages.maxFailedTimes();
    case Lazy:
        return messages.testWhenUsed();
    case ExpectedStatus:
        return messages.expectedStatus();
    case Tolerance:
        return messages.tolerance();
    case DefaultSelected:
        return messages.defaultSelected();
    case Strategy:
        return messages.strategy();
    case HashKey:
        return messages.hashByInUser();
    case Hidden:
        return messages.hideFromList();
    case DisableUdp:
        break;
    }
    return messages.disableUDP();
}

std::vector<OptionSection> addOptionSections(const l10n::AppLocalizations& messages,
                                             const std::vector<GroupOption>& addable)
{
    std::vector<OptionSection> sections;
    for (const GroupOption option : addable) {
        std::string title = l10n::groupOptionSection(messages, option);
        auto section = std::ranges::find(sections, title, &OptionSection::title);
        // insert returns an iterator to the new section, so the push below stays valid even if the
        // vector reallocated. Titles A, B, A give two sections: A with the first and third option,
        // B with the second.
        if (section == sections.end())
            section = sections.insert(sections.end(), OptionSection{std::move(title), {}});
        section->options.push_back(option);
    }
    return sections;
}

std::vector<GroupOption> GroupOptionRows::rows(const ProxyGroup& group) const
{
    std::vector<GroupOption> listed;
    for (const GroupOption option : allGroupOptions())
        if (m_shown.contains(option) && isOptionAvailable(option, group.type, group.strategy))
            listed.push_back(option);
    return listed;
}

std::vector<GroupOption> GroupOptionRows::addable(const ProxyGroup& group) const
{
    std::vector<GroupOption> offered;
    // An option that is shown but not offered by the type is skipped here as well, since its value
    // is still in the group.
    for (const GroupOption option : allGroupOptions())
        if (!m_shown.contains(option) && isOptionAvailable(option, group.type, group.strategy))
            offered.push_back(option);
    return offered;
}

ProxyGroup GroupOptionRows::add(GroupOption option, const ProxyGroup& group)
{
    m_shown.insert(option);
    m_removed.erase(option);
    return resetOption(option, group);
}

ProxyGroup GroupOptionRows::remove(GroupOption option, const ProxyGroup& group)
{
    // Stores the group as it was before the field is cleared, replacing the one from an earlier
    // removal. Removing an interval of 60 returns a group without one, while valueFor() still
    // hands out the group with 60.
    m_removed.insert_or_assign(option, group);
    m_shown.erase(option);
    return clearOption(option, group);
}

const ProxyGroup& GroupOptionRows::valueFor(GroupOption option, const ProxyGroup& live) const
{
    // The result refers to live or to an entry of m_removed, so it must not be kept past the life
    // of live or a later add() or remove() of that option.
    if (m_shown.contains(option))
        return live;
    const auto removed = m_removed.find(option);
    return removed == m_removed.end() ? live : removed->second;
}

} // namespace views::profiles
