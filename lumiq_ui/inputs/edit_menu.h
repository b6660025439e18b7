#pragma once

#include "lumiq_ui/popup/popup_menu_item.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/modal_route.h"

#include <QRectF>
#include <QSizeF>

#include <memory>
#include <vector>

namespace lumiq {

// What places the edit menu: the route's area, the view's padding and insets (the on-screen
// keyboard), the selection's rectangle in the area and the width of each item's cell.
struct EditMenuLayoutInput {
    QSizeF area;
    toolkit::EdgeInsets padding;
    toolkit::EdgeInsets insets;
    QRectF anchor;
    std::vector<double> cellWidths;
};

// Where the edit menu's bar and its unfolded list go, in the route's area.
struct EditMenuGeometry {
    QRectF bar;
    QRectF list;
    // How many leading items the bar shows; the rest are behind its more button.
    std::size_t barItems = 0;
    bool hasMoreButton = false;
    // The bar lies below the selection (it grows down from its top), else above it.
    bool below = false;
    // What the glass covers: the bar, with the list when it has items of its own, grown by 4.
    QRectF glass;
};

inline constexpr double kEditMenuBarHeight = 44.0;
inline constexpr double kEditMenuRowHeight = 42.0;

[[nodiscard]] EditMenuGeometry layoutEditMenu(const EditMenuLayoutInput& input);
// The width of an item's cell in the bar for the width of its label.
[[nodiscard]] double editMenuCellWidth(double labelWidth);

// The text-editing menu of touch platforms: a glass bar of text buttons that springs open above
// or below the selection, with a more button that unfolds it into a list of every action. It
// takes no focus, so the text keeps the keyboard; a press outside it closes it and still reaches
// what lies below. The items and the anchor belong to whoever opened it, which updates them
// while the selection moves; new items fold the list back to the bar at once.
class EditMenuRoute final : public toolkit::ModalRoute {
public:
    EditMenuRoute(bool elevated, std::shared_ptr<toolkit::ValueNotifier<PopupMenuItems>> items,
                  std::shared_ptr<toolkit::ValueNotifier<QRectF>> anchorRect);

    [[nodiscard]] bool opaque() const override { return false; }
    // The span of the opening spring, so that it plays in real time.
    [[nodiscard]] std::chrono::milliseconds transitionDuration() const override
    {
        return std::chrono::milliseconds(405);
    }
    [[nodiscard]] toolkit::ComponentPtr buildPage(toolkit::BuildContext& context) override;

    [[nodiscard]] toolkit::ValueNotifier<PopupMenuItems>& items() const { return *m_items; }
    [[nodiscard]] toolkit::ValueNotifier<QRectF>& anchorRect() const { return *m_anchorRect; }
    // Pops the route while it is on top.
    void close();
    // Runs when the route pops, whoever popped it.
    void whenPopped(std::function<void()> callback) { m_whenPopped = std::move(callback); }

protected:
    bool didPop(const toolkit::RouteResult& result) override;

private:
    std::function<void()> m_whenPopped;
    bool m_elevated;
    std::shared_ptr<toolkit::ValueNotifier<PopupMenuItems>> m_items;
    std::shared_ptr<toolkit::ValueNotifier<QRectF>> m_anchorRect;
};

} // namespace lumiq
