/*
 * Shows a reorderable list of four fixed rows whose sort mode is switched by tapping the header.
 * SortModeToggleState owns the flag and rebuilds on each tap, passing the flag down through a
 * SortModeScope around the list. The rows come from a constant table through the item builder, so
 * dragging never alters the data. enterSortMode replays the tap at a fixed point that has to fall
 * on the header.
 */
#include "lumiq_ui/gallery/sortable_scenes.h"

#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/toggles/switch.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"

#include <array>

namespace lumiq::gallery {

namespace {

using toolkit::ComponentPtr;

// The strings are UTF-8 and the subtitles hold a non-ASCII dot, so they are converted with
// fromUtf8. A null subtitle means the row gets none.
struct SortSceneRow {
    const char* title;
    const char* subtitle;
    enum class Trailing { None, Switch, Chevron, Text } trailing;
};

constexpr std::array kSortSceneRows{
    SortSceneRow{"Hong Kong", "Relay · 42 ms", SortSceneRow::Trailing::Switch},
    SortSceneRow{"Singapore", "Relay · 68 ms", SortSceneRow::Trailing::Chevron},
    SortSceneRow{"Tokyo", "Direct · 51 ms", SortSceneRow::Trailing::Text},
    SortSceneRow{"Frankfurt", nullptr, SortSceneRow::Trailing::None},
};

// Returns null for None, and the caller stores that straight in the item's trailing option.
ComponentPtr sortSceneTrailing(toolkit::BuildContext& context, SortSceneRow::Trailing trailing)
{
    switch (trailing) {
    case SortSceneRow::Trailing::Switch:
        return std::make_shared<Switch>(SwitchOptions{.value = true, .onChanged = [](bool) {}});
    case SortSceneRow::Trailing::Chevron:
        return std::make_shared<DisclosureIndicator>();
    case SortSceneRow::Trailing::Text: {
        toolkit::TextStyle style = resolveTextStyle(AppTextStyle::Subheadline, context);
        style.color = toolkit::Color(colorSchemeOf(context).onSurfaceVariant);
        return std::make_shared<toolkit::Text>(QStringLiteral("Default"), std::move(style));
    }
    case SortSceneRow::Trailing::None:
        break;
    }
    return nullptr;
}

// Sort mode, turned on and off by a tap on the header.
class SortModeToggle final : public toolkit::StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

class SortModeToggleState final : public toolkit::StateOf<SortModeToggle> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        toolkit::GestureCallbacks gestures;
        // The flag is flipped inside setState so that build runs again and the scope receives the
        // new value.
        gestures.onTap = [this] { setState([this] { m_sortMode = !m_sortMode; }); };
        toolkit::ReorderableListOptions items;
        items.itemCount = int(kSortSceneRows.size());
        // A drop is accepted and ignored: the table is constexpr, so each index still yields the
        // same row afterwards.
        items.onReorder = [](int, int) {};
        // Captures nothing and reads only the static table, so the list may call it after this
        // build has returned.
        items.itemBuilder = [](toolkit::BuildContext& context, int index) -> ComponentPtr {
            const SortSceneRow& row = kSortSceneRows[std::size_t(index)];
            DecorationListItemOptions options;
            if (row.subtitle)
                options.subtitle = std::make_shared<toolkit::Text>(QString::fromUtf8(row.subtitle));
            options.trailing = sortSceneTrailing(context, row.trailing);
            // The position is worked out from the index and the table's size, so adding a row to
            // the table needs no change here.
            return std::make_shared<SortableItem>(
                index,
                std::make_shared<ItemPositionProvider>(
                    itemPositionForIndex(index, int(kSortSceneRows.size())),
                    std::make_shared<DecorationListItem>(
                        std::make_shared<toolkit::Text>(QString::fromUtf8(row.title)), options)));
        };
        LumiqReorderableListOptions options;
        // Opaque makes the header's whole area take the tap, so the fixed point in enterSortMode
        // need not land on the word itself.
        options.header = std::make_shared<toolkit::GestureDetector>(
            std::move(gestures), std::make_shared<ListHeader>(QStringLiteral("Order")),
            toolkit::HitTestBehavior::Opaque);
        // The scope sits above the entire list, so the header is inside it as well as the rows.
        return std::make_shared<SortModeScope>(
            m_sortMode, std::make_shared<LumiqReorderableListView>(std::move(items), options));
    }

private:
    bool m_sortMode = false;
};

std::unique_ptr<toolkit::State> SortModeToggle::createState() const
{
    return std::make_unique<SortModeToggleState>();
}

} // namespace

ComponentPtr sortModeScene()
{
    return std::make_shared<TextScaleMeasure>(std::make_shared<SortModeToggle>());
}

// This is a toggle, so a second call on the same view turns sort mode off again. The pump comes
// first because the header must be laid out before the press can reach it.
void enterSortMode(toolkit::HeadlessView& view)
{
    view.pump();
    view.pointerDown({100, 40});
    view.pointerUp({100, 40});
}

} // namespace lumiq::gallery
