#pragma once

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/widgets/stateful_component.h"

#include <memory>

namespace lumiq {

enum class PresenceKind {
    // An action or leading button of a bar: grows in from 1.2 times its size, takes over from
    // the button at its place on the page it replaces, and pulses when it swaps glyphs.
    Item,
    // A bar title: fades only, and only while a card above lifts the bar.
    Title,
    // The bottom bar of a scaffold: as a title.
    Foot,
    // Held steady across pages (the navigation dock): it never springs, it jumps or follows the
    // card above while that card is dragged.
    Held,
};

// A piece of chrome on top of a page (a bar button, a title, a foot bar, the dock) that follows
// the motion of the page's card route: it fades (and a button scales) in and out as the page
// arrives, leaves or is covered, and while anything moves it is lifted out of the page into the
// overlay, so that it stays sharp and in place while the page's snapshot slides beneath it.
class BarItemPresence final : public toolkit::StatefulComponent {
public:
    BarItemPresence(PresenceKind kind, toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_kind(kind), m_child(std::move(child))
    {}

    [[nodiscard]] PresenceKind kind() const { return m_kind; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // Whether a dock inside a bar item may show its filled backdrop; none outside one.
    [[nodiscard]] static std::shared_ptr<toolkit::ValueNotifier<bool>>
    fillVisibleOf(toolkit::BuildContext& context);

private:
    PresenceKind m_kind;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
