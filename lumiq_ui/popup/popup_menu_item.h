#pragma once

#include "lumiq_ui/icons/glyph.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {
class BuildContext;
}

namespace lumiq {

struct PopupMenuItem;
// A menu refers to its items by identity: the same item object is the same row.
using PopupMenuItemPtr = std::shared_ptr<const PopupMenuItem>;
using PopupMenuItems = std::vector<PopupMenuItemPtr>;

// Starts a titled group of items.
struct PopupMenuSection {
    std::optional<QString> title = {};
};

// One row of a popup menu. Immutable once built.
struct PopupMenuItem {
    QString label = {};
    // A second, smaller line under the label; at most two lines.
    std::optional<QString> subtitle = {};
    GlyphPtr icon = {};
    // What choosing the item does; none disables it.
    std::function<void()> onTap = {};
    // Drawn in the scheme's error colour.
    bool destructive = false;
    // None: not checkable; otherwise whether a check mark shows (leaf items only).
    std::optional<bool> checked = {};
    // Choosing flips the shown check mark and runs onTap; the menu stays open.
    bool keepOpen = false;
    // Set on the first item of a group only.
    std::optional<PopupMenuSection> section = {};
    // A non-empty list makes the item a submenu.
    PopupMenuItems children = {};

    [[nodiscard]] bool isEnabled() const { return bool(onTap); }
    [[nodiscard]] bool hasChildren() const { return !children.empty(); }
};

// What choosing an item does.
enum class PopupMenuChoice {
    // A disabled item: nothing at all.
    Nothing,
    // A submenu item unfolds its submenu; its own onTap never runs.
    Unfold,
    // A keep-open item flips its check mark and runs onTap; the menu stays.
    FlipAndRun,
    // A plain item closes the popup, then runs onTap once the popup allows it.
    CloseAndRun,
};

[[nodiscard]] PopupMenuChoice choiceFor(const PopupMenuItem& item);

// The check marks the user flipped on keep-open items while the menu is open; forgotten when it
// closes, so the next opening starts again from each item's `checked`.
class PopupMenuFlips final {
public:
    [[nodiscard]] bool isShownChecked(const PopupMenuItemPtr& item) const;
    void flip(const PopupMenuItemPtr& item);

private:
    std::vector<const PopupMenuItem*> m_flipped;
};

// Carries out choosing `item` from a menu built at `context`. A plain item pops the nearest
// navigator, then runs through the popup's hand-off (after the fold back into a picture of the
// source), or at once outside a popup; a keep-open item flips its shown mark in `flips` and runs
// at once. Unfolding a submenu and rebuilding are left to the menu, by the choice returned. A
// menu whose route is no longer the current one (popped and folding away) chooses nothing.
PopupMenuChoice choosePopupMenuItem(toolkit::BuildContext& context, const PopupMenuItemPtr& item,
                                    PopupMenuFlips& flips);

// How many rows the root card shows before it scrolls, when the menu names no limit.
inline constexpr int kDefaultVisibleRows = 7;

// Whether a level can be a fixed-extent list: no submenus, subtitles or sections.
[[nodiscard]] bool isPlainLevel(const PopupMenuItems& items);
// The root card's height limit: a half row more than the rows it shows (a sign that it
// scrolls), plus the card's inner padding.
[[nodiscard]] double rootCardMaxHeight(std::optional<int> visibleRows, double rowExtent);
// The height of the fixed-extent root list.
[[nodiscard]] double fixedListHeight(std::size_t count, int visibleRows, double rowExtent);
// Where the fixed-extent root list opens: the first checked item near the middle.
[[nodiscard]] double fixedListOffset(const PopupMenuItems& items, int visibleRows,
                                     double rowExtent);

} // namespace lumiq
