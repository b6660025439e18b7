/*
 * Keeps an ordered list of entries, bottom first, and builds it into a stack. Entries under the
 * topmost opaque one are hidden if they maintain state and left out otherwise. An entry points
 * back at its overlay from adoption until it is taken out, and changes to its flags rebuild the
 * whole overlay through that pointer. Its content alone is rebuilt through a hook that its view's
 * state installs while it lives.
 */
#include "toolkit/widgets/overlay.h"

#include "toolkit/widgets/ancestor_components.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/visibility.h"

#include <algorithm>
#include <cassert>

namespace toolkit {

namespace {

long long nextEntryId()
{
    static long long next = 0;
    return ++next;
}

class OverlayScope final : public InheritedComponent {
public:
    OverlayScope(OverlayState* overlay, ComponentPtr child)
        : InheritedComponent(std::move(child)), m_overlay(overlay)
    {}

    [[nodiscard]] OverlayState* overlay() const { return m_overlay; }
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const OverlayScope&>(old).m_overlay != m_overlay;
    }

private:
    OverlayState* m_overlay;
};

// Shows one entry, onstage or not; the entry rebuilds it by hand.
class OverlayEntryView final : public StatefulComponent {
public:
    OverlayEntryView(OverlayEntryPtr entry, bool onstage, Key key)
        : StatefulComponent(std::move(key)), m_entry(std::move(entry)), m_onstage(onstage)
    {}

    [[nodiscard]] const OverlayEntryPtr& entry() const { return m_entry; }
    [[nodiscard]] bool onstage() const { return m_onstage; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

private:
    OverlayEntryPtr m_entry;
    bool m_onstage;
};

} // namespace

class OverlayEntryState final : public StateOf<OverlayEntryView> {
public:
    ComponentPtr build(BuildContext& context) override
    {
        const bool onstage = component().onstage();
        // An offstage entry is still built, so its state survives, but it is hidden and its ticker
        // mode is off.
        return std::make_shared<Offstage>(
            !onstage,
            std::make_shared<TickerMode>(onstage, component().entry()->builder()(context)));
    }

protected:
    void initState() override
    {
        component().entry()->m_rebuild = [this] { setState(); };
    }
    void dispose() override
    {
        auto& entry = *component().entry();
        // The hook captures this state, so it must go with it, or markNeedsBuild() would call into
        // a dead object.
        entry.m_rebuild = nullptr;
    }
};

std::unique_ptr<State> OverlayEntryView::createState() const
{
    return std::make_unique<OverlayEntryState>();
}

// The key is made once per entry, so the view's state follows the entry when others are inserted
// below it or the list is rearranged.
OverlayEntry::OverlayEntry(Builder builder, EntryOpaque opaque, MaintainState maintainState)
    : m_builder(std::move(builder)), m_opaque(opaque == EntryOpaque::Yes),
      m_maintainState(maintainState == MaintainState::Yes), m_key(Key::value(nextEntryId()))
{}

void OverlayEntry::setOpaque(bool opaque)
{
    if (opaque == m_opaque)
        return;
    m_opaque = opaque;
    // Opacity decides which entries below are built, so the overlay rebuilds and not just this
    // entry.
    if (m_overlay)
        m_overlay->setState();
}

void OverlayEntry::setMaintainState(bool maintainState)
{
    if (maintainState == m_maintainState)
        return;
    m_maintainState = maintainState;
    if (m_overlay)
        m_overlay->setState();
}

void OverlayEntry::markNeedsBuild()
{
    // An entry with no view has no hook and nothing to refresh; its builder runs when a view is
    // next built.
    if (m_rebuild)
        m_rebuild();
}

void OverlayEntry::remove()
{
    if (m_overlay)
        m_overlay->remove(*this);
}

std::unique_ptr<State> Overlay::createState() const
{
    return std::make_unique<OverlayState>();
}

OverlayState* Overlay::of(BuildContext& context, OverlayLookup lookup)
{
    if (lookup == OverlayLookup::Nearest) {
        const auto* scope = context.findInherited<OverlayScope>();
        return scope ? scope->overlay() : nullptr;
    }
    const auto* outermost = outermostAncestorComponent<OverlayScope>(context);
    return outermost ? outermost->overlay() : nullptr;
}

OverlayState::~OverlayState()
{
    // Entries are shared and may outlive the overlay; with the pointer cleared, a later remove()
    // or flag change does not reach for it.
    for (const auto& entry : m_entries)
        entry->m_overlay = nullptr;
}

void OverlayState::initState()
{
    insertAll(component().initialEntries());
}

void OverlayState::adopt(OverlayEntry& entry)
{
    assert(!entry.m_overlay && "an entry is in one overlay at a time");
    entry.m_overlay = this;
}

// Gives the place for new entries. In A, B, C, inserting below B gives 1, above B gives 2, and
// with no anchor 3, the top. At most one anchor may be given, and it must be in this overlay.
std::size_t OverlayState::insertionIndex(const OverlayEntry* below, const OverlayEntry* above) const
{
    assert(!(below && above));
    const OverlayEntry* anchor = below ? below : above;
    if (!anchor)
        return m_entries.size();
    const auto at =
        std::find_if(m_entries.begin(), m_entries.end(),
                     [&](const OverlayEntryPtr& entry) { return entry.get() == anchor; });
    assert(at != m_entries.end() && "the anchor entry is in this overlay");
    const auto index = static_cast<std::size_t>(at - m_entries.begin());
    return below ? index : index + 1;
}

void OverlayState::insert(OverlayEntryPtr entry, const OverlayEntry* below,
                          const OverlayEntry* above)
{
    insertAll({std::move(entry)}, below, above);
}

void OverlayState::insertAll(const std::vector<OverlayEntryPtr>& entries, const OverlayEntry* below,
                             const OverlayEntry* above)
{
    if (entries.empty())
        return;
    const std::size_t index = insertionIndex(below, above);
    for (const auto& entry : entries)
        adopt(*entry);
    // The given order is kept, the first of the new entries lowest.
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(index), entries.begin(),
                     entries.end());
    // Before mounting there is nothing to rebuild; the first build reads the list as it stands.
    if (isMounted())
        setState();
}

void OverlayState::rearrange(const std::vector<OverlayEntryPtr>& entries)
{
    // Dropped entries are let go and new ones adopted; those in both lists are skipped, because
    // adopt() insists on an entry without an overlay.
    for (const auto& entry : m_entries) {
        if (std::find(entries.begin(), entries.end(), entry) == entries.end())
            entry->m_overlay = nullptr;
    }
    for (const auto& entry : entries) {
        if (entry->m_overlay != this)
            adopt(*entry);
    }
    m_entries = entries;
    setState();
}

void OverlayState::remove(OverlayEntry& entry)
{
    const auto at = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const OverlayEntryPtr& held) { return held.get() == &entry; });
    if (at == m_entries.end())
        return;
    // Cleared before the erase, which may drop the last share and destroy the entry.
    entry.m_overlay = nullptr;
    m_entries.erase(at);
    if (isMounted())
        setState();
}

std::size_t OverlayState::firstOnstage() const
{
    // Searches from the top for an opaque entry. With A, opaque B and C it gives 1, so B and C
    // show; with none opaque it gives 0 and all show. The index runs one ahead because an unsigned
    // value cannot go below zero to end the loop.
    for (std::size_t index = m_entries.size(); index > 0; --index) {
        if (m_entries[index - 1]->opaque())
            return index - 1;
    }
    return 0;
}

bool OverlayState::isOnstage(const OverlayEntry& entry) const
{
    const std::size_t first = firstOnstage();
    for (std::size_t index = first; index < m_entries.size(); ++index) {
        if (m_entries[index].get() == &entry)
            return true;
    }
    // Reached by an entry under the topmost opaque one, and by one that is not in this overlay.
    return false;
}

ComponentPtr OverlayState::build(BuildContext&)
{
    const std::size_t first = firstOnstage();
    std::vector<ComponentPtr> children;
    for (std::size_t index = 0; index < m_entries.size(); ++index) {
        const OverlayEntryPtr& entry = m_entries[index];
        const bool onstage = index >= first;
        // With A maintaining state, B not, and C opaque on top, A is built offstage, B is left out
        // and its view's state goes, and C shows.
        if (onstage || entry->maintainState())
            children.push_back(std::make_shared<OverlayEntryView>(entry, onstage, entry->m_key));
    }
    return std::make_shared<OverlayScope>(
        this, std::make_shared<Stack>(std::move(children), Alignment::topLeft, StackFit::Expand));
}

} // namespace toolkit
