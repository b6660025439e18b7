/*
 * Keeps two lists in step: the members stored in the edited value, and those on screen, which can
 * still include members folding away. A drag or a removal is written through the host, whose
 * listener hands the stored list back so that both lists are updated and the transitions start.
 * Each build then lays out the header, the shown members and the add row. Titles and chips draw on
 * label data cached apart from the lists, so editing members does not read it again.
 */
#include "app/views/profiles/custom/members/members_sliver.h"

#include "app/common/collection_utilities.h"
#include "app/features/form/form_row.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/providers/custom_profile_data_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/settings_holders.h"
#include "app/providers/stored_lists_provider.h"
#include "app/ui/screen_state.h"
#include "app/views/profiles/custom/member_labels.h"
#include "app/views/profiles/custom/members/member_host.h"
#include "app/views/profiles/custom/members/member_picker_view.h"
#include "app/views/profiles/custom/members/member_row.h"

#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/lists/animated_entries.h"
#include "lumiq_ui/lists/effect.h"
#include "lumiq_ui/lists/entry_transitions.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/sheet/paged_sheet.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace views::profiles {
namespace {

using profiles::MemberEntries;
using profiles::MemberEntry;
using Words = l10n::AppLocalizations;

constexpr std::chrono::milliseconds kEntryDuration{300};
constexpr double kEstimatedRowExtent = 64;

// Equal entries must hash alike for the transitions to find them again. The kind is mixed in so
// that a proxy and a filter with the same text normally get different hashes.
struct EntryHash {
    std::size_t operator()(const MemberEntry& entry) const
    {
        return std::hash<std::string>()(entry.name) * 31 + static_cast<std::size_t>(entry.kind);
    }
};
using Transitions = lumiq::EntryTransitions<MemberEntry, EntryHash>;

// The key function handed to the sync: a member has no separate id, so the whole entry identifies
// it.
const MemberEntry& sameEntry(const MemberEntry& entry)
{
    return entry;
}

class MembersSliverState final : public ui::ScreenState<MembersSliver> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        // Must come before the rows are built, since each row asks for its position. It works on
        // the shown list, so members that are leaving get a position too.
        transitions().assignPositions(m_entries, 1);
        const int count = static_cast<int>(m_entries.size());
        toolkit::ReorderableListOptions items;
        // The header comes first and the add row last; only the members between them move.
        items.itemCount = count + 2;
        // With three members, index 0 is the header, 1 to 3 are members and 4 is the add row. With
        // none, index 1 is already the add row. The count is captured by value so that it agrees
        // with the item count given above.
        items.itemBuilder = [this, count](toolkit::BuildContext& at, int index) {
            if (index == 0)
                return header(at);
            if (index == count + 1)
                return addRow(at);
            return rowAt(at, index);
        };
        // List indices include the header, so both ends are shifted by one to become places in the
        // shown list.
        items.onReorder = [this](int from, int to) { reorder(from - 1, to - 1); };
        items.proxyDecorator = [](toolkit::ComponentPtr child, int,
                                  toolkit::Animation<double>& lift) {
            return lumiq::animatedEffect(std::move(child), lift);
        };
        return std::make_shared<lumiq::SliverLumiqReorderableList>(std::move(items),
                                                                   kEstimatedRowExtent);
    }

protected:
    void initState() override
    {
        reactive::Container& scope = container();
        m_dialogs = scope.read(providers::dialogsProvider);
        // Both lists start out the same, so the members present at opening are shown without
        // unfolding. They and the labels have to be filled before the first build and before a
        // listener can fire.
        m_members = component().host().entries(scope);
        m_entries = m_members;
        readLabels();
        // The host hides its holder: what it listens to is held for the state's lifetime.
        hold(component().host().listen(scope, [this](const MemberEntries& next) { follow(next); }));
        // Chips name what a member is, which the profile's data and the local proxies tell.
        if (!component().host().onlyFilters()) {
            // Ignores the old and new values and reads everything afresh, which lets one generic
            // lambda serve two providers of different types.
            const auto relabelling = [this](const auto*, const auto&) { relabel(); };
            listen(providers::customProfileDataProvider(component().profileId()), relabelling);
            listen(providers::customProxiesProvider, relabelling);
        }
    }
    void dispose() override
    {
        // The transitions exist only once something has asked for them, so a state that was never
        // built has none to dispose of.
        if (m_transitions)
            m_transitions->dispose();
    }

private:
    Transitions& transitions()
    {
        // Created on first use, which is in build. The callbacks capture this state, so the
        // transitions must not outlive it; the state owns them and disposes of them.
        if (!m_transitions)
            m_transitions = std::make_unique<Transitions>(
                scheduler(),
                [this](toolkit::AnimationControllerOptions options) {
                    return toolkit::TickerMode::createAnimationController(context(), options);
                },
                [this](const MemberEntry& entry) { handleLeft(entry); });
        return *m_transitions;
    }

    void follow(const MemberEntries& next)
    {
        // A change can arrive when the state is no longer in the tree, where neither the context
        // nor setState may be used.
        if (!isMounted())
            return;
        const std::chrono::milliseconds duration =
            lumiq::motionDurationOf(context(), kEntryDuration);
        setState([&] {
            // A reorder made here shows already: matching the stored list against the shown one
            // would hash every member twice for nothing.
            if (next != m_entries)
                m_entries = Transitions::sync(duration, sameEntry, next, m_entries, transitions());
            // Set even when the shown list already matched, because removals and the add row's
            // shape work from the stored list.
            m_members = next;
        });
    }

    void relabel()
    {
        if (isMounted())
            setState([this] { readLabels(); });
    }

    // A member that came back while it was leaving stays.
    void handleLeft(const MemberEntry& entry)
    {
        if (!isMounted() || std::ranges::find(m_members, entry) != m_members.end())
            return;
        setState([&] { std::erase(m_entries, entry); });
    }

    // Drops the members that are folding away, so that storing a new order does not bring back one
    // the user has just removed. Before any transitions exist, nothing can be leaving and all
    // entries are kept.
    [[nodiscard]] MemberEntries staying(const MemberEntries& entries) const
    {
        MemberEntries kept;
        kept.reserve(entries.size());
        for (const MemberEntry& entry : entries)
            if (!m_transitions || !m_transitions->isLeaving(entry))
                kept.push_back(entry);
        return kept;
    }

    // Leaving members stay where they are shown but are not stored.
    void reorder(int from, int to)
    {
        const int count = static_cast<int>(m_entries.size());
        // Turns away the header, whose place is -1 after the shift, and the add row. It also
        // returns for an empty list, which the clamp below relies on: its upper bound would
        // otherwise be -1, below its lower one.
        if (from < 0 || from >= count)
            return;
        // A drop beyond either end lands on the nearest member place. With three members, a drop
        // on the add row at index 4 arrives here as 3 and becomes 2; a drop on the header arrives
        // as -1 and becomes 0.
        to = std::clamp(to, 0, count - 1);
        if (from == to)
            return;
        // The new order is shown before it is stored. When the host reports it back, the lists are
        // then already equal and no transition runs, unless a leaving member still makes them
        // differ.
        setState([&] {
            m_entries = common::reorderList(m_entries, static_cast<std::size_t>(from),
                                            static_cast<std::size_t>(to));
        });
        component().host().store(container(), staying(m_entries));
    }

    void remove(const MemberEntry& entry)
    {
        // Starts from the stored list, not the shown one, so members already leaving are not
        // written back. The shown list is left alone here: the row goes only after the host
        // reports the change and its folding ends. Every entry equal to this one is erased.
        MemberEntries next = m_members;
        std::erase(next, entry);
        component().host().store(container(), next);
    }

    // What titles and chips need, read again only when the profile's data or the local proxies
    // change, so that an edit of the list reads none of it.
    void readLabels()
    {
        reactive::Container& scope = container();
        // Read before the early return because titles need the presets in both modes, while groups
        // and local types serve only lists of nodes.
        m_presets = scope.read(providers::appSettingProvider).filters;
        // Emptied first, so names that have since disappeared do not linger. If the profile's data
        // or the local proxies are not available, the matching collection stays empty.
        m_groups.clear();
        m_localTypes.clear();
        if (component().host().onlyFilters())
            return;
        if (const std::optional<models::CustomProfileData> data =
                scope.read(providers::customProfileDataProvider(component().profileId())))
            m_groups = data->proxyGroups;
        const auto local = scope.read(providers::customProxiesProvider);
        if (const providers::CustomProxies* proxies = local.data())
            for (const models::CustomProxy& proxy : *proxies)
                m_localTypes.emplace(proxy.name(), proxy.type());
    }

    toolkit::ComponentPtr header(toolkit::BuildContext& context) const
    {
        const Words& words = Words::of(context);
        return std::make_shared<lumiq::ListHeader>(QString::fromStdString(
            component().host().onlyFilters() ? words.filters() : words.nodes()));
    }

    toolkit::ComponentPtr addRow(toolkit::BuildContext& context)
    {
        const Words& words = Words::of(context);
        toolkit::TextStyle accent;
        accent.color = toolkit::Color(lumiq::colorSchemeOf(context).primary);
        const auto open = [this] { openPicker(); };
        // The fixed key keeps this row's identity while its index shifts with the number of
        // members. It cannot clash with a member's key, as those all contain a colon.
        return std::make_shared<lumiq::KeyedSubtree>(
            toolkit::Key::value(std::string("add")),
            std::make_shared<lumiq::ItemPositionProvider>(
                m_members.empty() ? lumiq::ItemPosition::StartAndEnd : lumiq::ItemPosition::End,
                std::make_shared<features::form::FormRow>(
                    QString::fromStdString(component().host().onlyFilters() ? words.addFilters()
                                                                            : words.addNodes()),
                    features::form::FormRowOptions{
                        .titleStyle = accent,
                        .leading = std::make_shared<features::form::EntryButton>(open, true),
                        .onPressed = open})));
    }

    toolkit::ComponentPtr rowAt(toolkit::BuildContext& context, int index)
    {
        // Index 1 is the first member. An index of 0 would wrap round to a huge value and be
        // caught by the range check as well.
        const auto at = static_cast<std::size_t>(index - 1);
        if (at >= m_entries.size())
            return nullptr;
        const MemberEntry& entry = m_entries[at];
        const Words& words = Words::of(context);
        std::optional<QString> chip;
        if (const std::optional<std::string> label =
                profiles::memberChipLabel(words, entry, m_groups, m_localTypes))
            chip = QString::fromStdString(*label);
        auto row = std::make_shared<MemberRow>(
            container(), MemberRowOptions{.profileId = component().profileId(),
                                          .entry = entry,
                                          .index = index,
                                          .title = QString::fromStdString(
                                              profiles::memberTitle(words, entry, m_presets)),
                                          .chipLabel = std::move(chip),
                                          .onRemove = [this, entry] { remove(entry); },
                                          .dialogs = m_dialogs});
        const bool leaving = transitions().isLeaving(entry);
        toolkit::ComponentPtr placed = std::make_shared<lumiq::ItemPositionProvider>(
            transitions().positionOf(entry), std::move(row));
        // A member that is leaving can no longer be dragged from its row. The key joins kind and
        // name, so a row keeps its state when it moves, and entries of different kinds with the
        // same name stay apart.
        return std::make_shared<lumiq::ReorderDragStartListener>(
            index, !leaving,
            std::make_shared<lumiq::EntryTransition>(transitions().controllerOf(entry), leaving,
                                                     std::move(placed)),
            toolkit::Key::value(std::to_string(static_cast<int>(entry.kind)) + ":" + entry.name));
    }

    void openPicker()
    {
        toolkit::NavigatorState* navigator = toolkit::Navigator::of(context());
        if (!navigator)
            return;
        reactive::Container& scope = container();
        const std::int64_t profileId = component().profileId();
        const MemberHost& host = component().host();
        // The page builder captures the container and the host, not this state, so it can still
        // run if the section is rebuilt or removed while the page is open.
        auto route = std::make_shared<lumiq::PagedSheetRoute>(
            [&scope, profileId, &host](toolkit::BuildContext&) {
                return std::make_shared<MemberPickerView>(scope, profileId, host);
            });
        reactive::spawn(discardResult(navigator->push(route)), "member picker");
    }
    // Adapts the navigator's task to one without a result. The task is taken by value so that the
    // coroutine holds it until the page closes; the result is not needed because the picker writes
    // each tick as it happens.
    static QCoro::Task<void> discardResult(QCoro::Task<toolkit::RouteResult> shown)
    {
        co_await shown;
    }

    MemberEntries m_members;
    MemberEntries m_entries;
    std::unique_ptr<Transitions> m_transitions;
    presentation::Dialogs* m_dialogs = nullptr;
    std::vector<models::Filter> m_presets;
    std::vector<models::ProxyGroup> m_groups;
    std::map<std::string, std::string> m_localTypes;
};

} // namespace

std::unique_ptr<toolkit::State> MembersSliver::createState() const
{
    return std::make_unique<MembersSliverState>();
}

toolkit::ComponentPtr proxyGroupMembersSliver(reactive::Container& scope, std::int64_t profileId)
{
    return std::make_shared<MembersSliver>(scope, profileId, MemberHost::groupMembers());
}

toolkit::ComponentPtr proxyProviderFiltersSliver(reactive::Container& scope)
{
    // Patterns name no proxy of a profile, so no profile's data is read.
    return std::make_shared<MembersSliver>(scope, 0, MemberHost::providerFilters());
}

} // namespace views::profiles
