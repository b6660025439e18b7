#pragma once

#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {

enum class ContextMenuAction { Cut, Copy, Paste, SelectAll };

struct ContextMenuItem {
    ContextMenuAction action;
    std::function<void()> onPressed;
};

// What a text offers when its context menu is asked for: the actions that apply now, and where
// the menu goes: the primary anchor (the click, or the top of the selection) and, for a
// selection, the secondary anchor at its bottom. Anchors are in the view's logical pixels.
struct ContextMenuRequest {
    std::vector<ContextMenuItem> items;
    QPointF primaryAnchor;
    std::optional<QPointF> secondaryAnchor;
    // Filled in by the controller: a menu that went away by itself (closed by the user, or
    // closed by the choice made from it) calls it, so that the text stops updating a menu that
    // is gone and shows a new one only when asked again.
    std::function<void()> dismissed;

    [[nodiscard]] bool offers(ContextMenuAction action) const
    {
        for (const ContextMenuItem& item : items) {
            if (item.action == action)
                return true;
        }
        return false;
    }
};

// Shows (a request) or closes (none) a text's context menu. A text calls its builder on a
// secondary click or the menu key, again whenever its selection or offered actions change while
// the menu is up, and with none when the menu should go.
using ContextMenuBuilder = std::function<void(const std::optional<ContextMenuRequest>&)>;

// Keeps one context menu up at a time in a view: showing one closes the one before.
class ContextMenuController final {
public:
    ContextMenuController() = default;
    ContextMenuController(const ContextMenuController&) = delete;
    ContextMenuController& operator=(const ContextMenuController&) = delete;

    // Shows the owner's menu, closing another owner's first.
    void show(const void* owner, const ContextMenuBuilder& builder,
              const ContextMenuRequest& request);
    // Closes the owner's menu if it is up.
    void hide(const void* owner);
    [[nodiscard]] bool isShownBy(const void* owner) const { return m_owner == owner; }

private:
    // Forgets the owner's menu without calling its builder: the menu is gone already.
    void forget(const void* owner);

    const void* m_owner = nullptr;
    ContextMenuBuilder m_builder;
    // Lets a menu that outlives the view find out that its controller is gone.
    std::shared_ptr<ContextMenuController*> m_self = std::make_shared<ContextMenuController*>(this);
};

} // namespace toolkit
