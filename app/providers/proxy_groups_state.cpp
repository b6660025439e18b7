#include "app/providers/proxy_groups_state.h"

#include "app/common/search_query.h"
#include "app/providers/delay_data_source.h"
#include "app/providers/derived_config.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace providers {
namespace {

// Narrows the matching positions to the members marked available, unless none of them is:
// hiding never empties a group.
void keepAvailable(std::vector<std::uint32_t>& positions, const std::vector<std::uint8_t>* marks)
{
    if (!marks)
        return;
    const auto unavailable = [marks](std::uint32_t member) { return (*marks)[member] == 0; };
    if (!std::ranges::all_of(positions, unavailable))
        std::erase_if(positions, unavailable);
}

// The group at index showing the members at positions; a group showing all its members needs no
// list of its own.
models::GroupsState::Shown shownOf(const models::GroupsState& current, std::size_t index,
                                   const std::vector<std::uint32_t>& positions)
{
    models::GroupsState::Shown shown{static_cast<std::uint32_t>(index), std::nullopt};
    if (positions.size() != current.listing()[index].all.size())
        shown.members = positions;
    return shown;
}

} // namespace

const reactive::Provider<std::shared_ptr<const profile_build::GroupsLookup>> groupsLookupProvider{
    [](reactive::Ref& ref) {
        return std::make_shared<const profile_build::GroupsLookup>(ref.watch(groupsProvider));
    }};

const reactive::Provider<models::GroupsState> currentGroupsStateProvider{[](reactive::Ref& ref) {
    const models::Mode mode = ref.watch(patchQueltConfigProvider.select(
        [](const models::PatchQueltConfig& overlay) { return overlay.mode; }));
    if (mode == models::Mode::Direct)
        return models::GroupsState{};
    const auto lookup = ref.watch(groupsLookupProvider);
    std::vector<models::Group> shown;
    shown.reserve(lookup->groups().size());
    for (const models::Group& group : lookup->groups()) {
        if (mode == models::Mode::Rule && group.hidden.value_or(true))
            continue;
        shown.push_back(group.withoutSelection());
    }
    return models::GroupsState(std::move(shown));
}};

const reactive::Provider<std::shared_ptr<const models::DelayMap>> delaysAtLastTestBatchProvider{
    [](reactive::Ref& ref) {
        ref.watch(sortNumProvider);
        ref.listen(
            delayDataSourceProvider.select([](const DelayTable& delays) { return delays.empty(); }),
            [ref](const bool*, const bool& empty) {
                if (empty)
                    ref.invalidateSelf();
            });
        return std::make_shared<const models::DelayMap>(
            delayMapOf(ref.read(delayDataSourceProvider)));
    }};

const reactive::Provider<std::shared_ptr<const GroupSearchTexts>> groupSearchTextsProvider{
    [](reactive::Ref& ref) {
        const models::GroupsState state = ref.watch(currentGroupsStateProvider);
        auto texts = std::make_shared<GroupSearchTexts>();
        texts->reserve(state.listing().size());
        for (const models::Group& group : state.listing()) {
            std::vector<std::string>& members = texts->emplace_back();
            members.reserve(group.all.size());
            for (const models::Proxy& member : group.all)
                members.push_back(common::SearchQuery::haystackOf({member.name, member.type}));
        }
        return std::shared_ptr<const GroupSearchTexts>(std::move(texts));
    }};

const reactive::Provider<std::shared_ptr<const profile_build::MemberMarks>>
    availableMembersProvider{
        [](reactive::Ref& ref) -> std::shared_ptr<const profile_build::MemberMarks> {
            const bool hide = ref.watch(proxiesStyleSettingProvider.select(
                [](const models::ProxiesStyleProps& style) { return style.hideTimeoutProxies; }));
            if (!hide)
                return nullptr;
            const models::GroupsState current = ref.watch(currentGroupsStateProvider);
            const auto lookup = ref.watch(groupsLookupProvider);
            const auto delays = ref.watch(delaysAtLastTestBatchProvider);
            const models::SelectedMap selections = toSelectedMap(ref.watch(selectedMapProvider));
            const std::string defaultTestUrl = ref.watch(realTestUrlProvider(std::nullopt));
            return std::make_shared<const profile_build::MemberMarks>(
                profile_build::availableMembers(*lookup, defaultTestUrl, *delays, current.listing(),
                                                selections));
        }};

const reactive::Provider<models::GroupsState> visibleGroupsStateProvider{[](reactive::Ref& ref) {
    const models::GroupsState current = ref.watch(currentGroupsStateProvider);
    const auto marks = ref.watch(availableMembersProvider);
    if (!marks)
        return current;
    std::vector<models::GroupsState::Shown> shown;
    shown.reserve(current.listing().size());
    std::vector<std::uint32_t> positions;
    for (std::size_t index = 0; index < current.listing().size(); ++index) {
        positions.resize(current.listing()[index].all.size());
        std::iota(positions.begin(), positions.end(), 0u);
        keepAvailable(positions, &(*marks)[index]);
        shown.push_back(shownOf(current, index, positions));
    }
    return current.select(std::move(shown));
}};

// Groups and members keep their positions in the current listing, which the search texts and
// the availability marks share.
const reactive::ProviderFamily<models::GroupsState, std::string> filterGroupsStateProvider{
    [](reactive::Ref& ref, const std::string& text) {
        const common::SearchQuery query(text);
        if (query.isEmpty())
            return ref.watch(visibleGroupsStateProvider);
        const models::GroupsState current = ref.watch(currentGroupsStateProvider);
        const auto texts = ref.watch(groupSearchTextsProvider);
        const auto marks = ref.watch(availableMembersProvider);
        std::vector<models::GroupsState::Shown> shown;
        std::vector<std::uint32_t> positions;
        for (std::size_t index = 0; index < current.listing().size(); ++index) {
            const std::vector<std::string>& haystacks = (*texts)[index];
            positions.clear();
            for (std::uint32_t member = 0; member < haystacks.size(); ++member) {
                if (query.matchesHaystack(haystacks[member]))
                    positions.push_back(member);
            }
            if (positions.empty())
                continue;
            keepAvailable(positions, marks ? &(*marks)[index] : nullptr);
            shown.push_back(shownOf(current, index, positions));
        }
        return current.select(std::move(shown));
    }};

} // namespace providers
