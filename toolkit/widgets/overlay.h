#pragma once

#include "toolkit/widgets/overlay_entry.h"
#include "toolkit/widgets/stateful_component.h"

#include <vector>

namespace toolkit {

enum class OverlayLookup { Nearest, Root };

// A stack of entries that can be changed while it shows: routes, popups and anything else that
// floats above the content it was declared in. Entries are inserted above or below others,
// rebuilt and removed through the overlay's state; the last is on top.
class Overlay final : public StatefulComponent {
public:
    explicit Overlay(std::vector<OverlayEntryPtr> initialEntries = {}, Key key = {})
        : StatefulComponent(std::move(key)), m_initialEntries(std::move(initialEntries))
    {}

    [[nodiscard]] const std::vector<OverlayEntryPtr>& initialEntries() const
    {
        return m_initialEntries;
    }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

    // The nearest or outermost overlay above the context, or none.
    [[nodiscard]] static OverlayState* of(BuildContext& context,
                                          OverlayLookup lookup = OverlayLookup::Nearest);

private:
    std::vector<OverlayEntryPtr> m_initialEntries;
};

class OverlayState final : public StateOf<Overlay> {
public:
    ~OverlayState() override;

    [[nodiscard]] const std::vector<OverlayEntryPtr>& entries() const { return m_entries; }
    // Inserts directly above `above` or below `below` (at most one given; on top when neither).
    void insert(OverlayEntryPtr entry, const OverlayEntry* below = nullptr,
                const OverlayEntry* above = nullptr);
    void insertAll(const std::vector<OverlayEntryPtr>& entries, const OverlayEntry* below = nullptr,
                   const OverlayEntry* above = nullptr);
    // Puts the entries in the given order; entries not listed are removed, new ones inserted.
    void rearrange(const std::vector<OverlayEntryPtr>& entries);
    // Whether the entry is shown (not hidden under an opaque entry above it).
    [[nodiscard]] bool isOnstage(const OverlayEntry& entry) const;

    ComponentPtr build(BuildContext& context) override;

protected:
    void initState() override;

private:
    friend class OverlayEntry;

    void remove(OverlayEntry& entry);
    void adopt(OverlayEntry& entry);
    [[nodiscard]] std::size_t insertionIndex(const OverlayEntry* below,
                                             const OverlayEntry* above) const;
    // The index of the lowest entry that shows.
    [[nodiscard]] std::size_t firstOnstage() const;

    std::vector<OverlayEntryPtr> m_entries;
};

} // namespace toolkit
