/*
 * Opens the editor's context menu and ties it to the state of the text it was opened for. show()
 * collects the applicable actions, records the selection, version, composing text and focus, and
 * pushes a non-modal popup route. Listeners on the controller and the focus then compare the
 * present state with that record and close the menu once they differ. Select all suspends the
 * comparison, renews the record and swaps the items in the open menu.
 */
#include "app/pages/editor/editor_context_menu.h"

#include "app/l10n/app_localizations.h"
#include "app/widgets/code_editor/code_editor_controller.h"
#include "lumiq_ui/popup/anchored_popup_route.h"
#include "lumiq_ui/popup/popup_menu.h"
#include "toolkit/foundation/value_notifier.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/navigator.h"

namespace editor_page {

ContextMenuChoices contextMenuChoices(widgets::EditSelection selection, std::uint64_t textLength,
                                      bool readOnly)
{
    // A selection made backwards has its base after its extent, so the ends are ordered first. In
    // a text of 9 units, base 9 and extent 4 give 4 to 9 and Select all is offered; base 9 and
    // extent 0 cover everything, so it is not. An empty text counts as fully selected.
    const std::uint64_t start = std::min(selection.base, selection.extent);
    const std::uint64_t end = std::max(selection.base, selection.extent);
    const bool selected = start != end;
    return {.cut = selected && !readOnly,
            .copy = selected,
            .paste = !readOnly,
            .selectAll = !(start == 0 && end == textLength)};
}

namespace {

// What the open menu keeps: its live items, its anchor, the state it is measured against and
// its route.
struct OpenContextMenu {
    // Replaced when Select all turns the menu into the actions on the new selection, which is
    // also when its anchor moves.
    toolkit::ValueNotifier<lumiq::PopupMenuItems> items;
    // Already in the navigator's coordinates; the menu hangs from its bottom left corner.
    QRectF anchor;
    // From the view's coordinates into the navigator's, where the menu is placed.
    QTransform toNavigator;
    widgets::EditSelection selection;
    std::uint64_t version = 0;
    QString composing;
    bool hadFocus = false;
    // Set while Select all runs, so that the selection change it causes does not close the menu.
    bool suspended = false;
    // Weak because the route's builder holds this object strongly; a shared pointer here would
    // form a cycle.
    std::weak_ptr<lumiq::AnchoredPopupRoute> route;
    std::weak_ptr<widgets::CodeEditorController> controller;
    toolkit::ListenerId controllerListener = 0;
    toolkit::Listenable* focusChanges = nullptr;
    toolkit::ListenerId focusListener = 0;

    void close() const
    {
        const std::shared_ptr<lumiq::AnchoredPopupRoute> shown = route.lock();
        if (!shown || !shown->isActive() || !shown->navigator())
            return;
        // pop() removes whichever route is on top, so a menu covered by another route is left
        // alone.
        if (shown->isCurrent())
            shown->navigator()->pop();
    }
    // Zeroing the ids keeps a repeated call from removing anything twice. A controller that has
    // already gone needs no removal.
    void detach()
    {
        if (const auto editing = controller.lock(); editing && controllerListener)
            editing->removeListener(controllerListener);
        if (focusChanges && focusListener)
            focusChanges->removeListener(focusListener);
        controllerListener = 0;
        focusListener = 0;
    }
};

lumiq::PopupMenuItems itemsFor(const std::shared_ptr<OpenContextMenu>& menu,
                               const widgets::CodeContextMenuRequest& request, bool readOnly,
                               const l10n::AppLocalizations& words)
{
    const ContextMenuChoices choices =
        contextMenuChoices(request.selection(), request.textLength(), readOnly);
    lumiq::PopupMenuItems items;
    const auto plain = [&items](std::string label, std::function<void()> action) {
        items.push_back(std::make_shared<const lumiq::PopupMenuItem>(
            lumiq::PopupMenuItem{.label = QString::fromStdString(label), .onTap = action}));
    };
    // An action must both apply and have a callback in the request; otherwise its item is left
    // out.
    if (choices.cut && request.cut)
        plain(words.cut(), request.cut);
    if (choices.copy && request.copy)
        plain(words.copy(), request.copy);
    if (choices.paste && request.paste)
        plain(words.paste(), request.paste);
    if (choices.selectAll && request.selectAll) {
        // The item is stored in the menu's own items, so a strong pointer would make the menu keep
        // itself alive.
        std::weak_ptr<OpenContextMenu> weak = menu;
        lumiq::PopupMenuItem item{.label = QString::fromStdString(words.selectAll())};
        item.keepOpen = true;
        item.onTap = [weak, request, readOnly, words] {
            const std::shared_ptr<OpenContextMenu> open = weak.lock();
            if (!open)
                return;
            open->suspended = true;
            request.selectAll();
            open->suspended = false;
            if (const auto editing = open->controller.lock()) {
                // The new state becomes the one to compare with; otherwise the next notification
                // would find the menu outdated and close it.
                open->selection = editing->selection();
                open->version = editing->version();
            }
            if (request.selectionAnchor)
                if (const QRectF now = request.selectionAnchor(); !now.isNull())
                    open->anchor = open->toNavigator.mapRect(now);
            const auto shown = open->route.lock();
            // The anchor is moved before this step because items is also the route's sourceMoves:
            // replacing the value both rebuilds the menu and announces the new position.
            if (shown && shown->isCurrent())
                open->items.replaceValue(itemsFor(open, request, readOnly, words));
        };
        items.push_back(std::make_shared<const lumiq::PopupMenuItem>(std::move(item)));
    }
    return items;
}

} // namespace

void EditorContextMenu::show(const Hosting& hosting, const widgets::CodeContextMenuRequest& request,
                             const l10n::AppLocalizations& words)
{
    if (!hosting.context || !hosting.controller)
        return;
    if (!contextMenuChoices(request.selection(), request.textLength(), hosting.readOnly).any())
        return;
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(*hosting.context);
    if (!navigator)
        return;
    auto menu = std::make_shared<OpenContextMenu>();
    menu->items.replaceValue(itemsFor(menu, request, hosting.readOnly, words));
    // An action may apply while its callback is unset, so the list can still be empty after the
    // earlier test.
    if (menu->items.value().empty())
        return;
    const toolkit::RenderBox* frame = navigator->context().findRenderBox();
    menu->toNavigator =
        frame && frame->isAttached() ? frame->transformTo(nullptr).inverted() : QTransform();
    // Without an anchor rectangle the pointer's position serves as an empty one.
    menu->anchor = request.anchor.isNull()
                       ? QRectF(menu->toNavigator.map(request.pointer()), QSizeF(0, 0))
                       : menu->toNavigator.mapRect(request.anchor);
    menu->selection = hosting.controller->selection();
    menu->version = hosting.controller->version();
    menu->composing = hosting.controller->composing();
    menu->hadFocus = hosting.editorFocused && hosting.editorFocused();
    menu->controller = hosting.controller;

    lumiq::AnchoredPopupOptions options;
    options.modality = lumiq::PopupModality::NonModal;
    options.sourceMoves = &menu->items;
    // The position callback holds the menu weakly and the content builder strongly, so the route's
    // builder is what keeps the menu alive while it is open.
    auto route = std::make_shared<lumiq::AnchoredPopupRoute>(
        [weak = std::weak_ptr<OpenContextMenu>(menu)]() -> std::optional<QRectF> {
            const auto open = weak.lock();
            if (!open)
                return std::nullopt;
            // Reduces the anchor to a point: a rectangle at (10, 20) measuring 50 by 30 gives (10,
            // 50).
            return QRectF(open->anchor.bottomLeft(), QSizeF(0, 0));
        },
        QString::fromStdString(words.close()),
        [menu](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            return std::make_shared<toolkit::ListenableBuilder>(
                menu->items, [menu](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                    return std::make_shared<lumiq::PopupMenu>(menu->items.value());
                });
        },
        lumiq::PopupPlacement::BelowPoint, std::move(options));
    menu->route = route;

    const auto closeOnceOutdated = [weak = std::weak_ptr<OpenContextMenu>(menu),
                                    editorFocused = hosting.editorFocused] {
        const auto open = weak.lock();
        if (!open || open->suspended)
            return;
        const auto editing = open->controller.lock();
        // Lost focus counts only if the editor had it when the menu opened; a menu opened over an
        // unfocused editor stays.
        const bool outdated = !editing || editing->selection() != open->selection ||
                              editing->version() != open->version ||
                              editing->composing() != open->composing ||
                              (open->hadFocus && editorFocused && !editorFocused());
        if (outdated)
            open->close();
    };
    // Registered only after the recorded state and the route are in place, since the callback
    // reads both.
    menu->controllerListener = hosting.controller->addListener(closeOnceOutdated);
    if (hosting.focusChanges) {
        menu->focusChanges = hosting.focusChanges;
        menu->focusListener = hosting.focusChanges->addListener(closeOnceOutdated);
    }
    // Holds the menu strongly, so the listener ids are still at hand when the route goes.
    route->whenGone([menu] { menu->detach(); });
    (void)navigator->push(route);
}

} // namespace editor_page
