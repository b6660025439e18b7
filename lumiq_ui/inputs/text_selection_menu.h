#pragma once

#include "lumiq_ui/popup/popup_menu_item.h"
#include "lumiq_ui/theme/target_platform.h"

#include "toolkit/painting/text_position.h"
#include "toolkit/widgets/context_menu.h"

#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {
class BuildContext;
class FrameScheduler;
class NavigatorState;
} // namespace toolkit

namespace lumiq {

// The text actions the kit's menus show; whatever else a text might offer never reaches them.
enum class TextMenuAction { Cut, Copy, Paste, Select, SelectAll };

struct TextMenuItem {
    TextMenuAction action;
    std::function<void()> onPressed;
};

// A text's menu as the kit shows it: its actions in order and where it goes, in the view's
// logical pixels (the click, or the top of the selection; and the selection's bottom).
struct TextMenuRequest {
    std::vector<TextMenuItem> items = {};
    QPointF primaryAnchor = {};
    std::optional<QPointF> secondaryAnchor = {};
    // Told when the menu went away by itself (closed by the user or by a choice).
    std::function<void()> dismissed = {};

    // Two requests offer the same when their actions are the same, in the same order.
    [[nodiscard]] bool offersSameAs(const TextMenuRequest& other) const;
};

// What an editable text's menu asks of the text itself, beyond the actions the toolkit offers.
struct EditableTextMenuFacts {
    QString text = {};
    toolkit::TextSelection selection = {};
    bool interactiveSelection = true;
    bool readOnly = false;
    bool obscured = false;
    // Selects the whole text; and the word around the selection's base.
    std::function<void()> selectAll = {};
    std::function<void()> selectWord = {};
};

// An editable text's menu: the toolkit's cut, copy and paste in their order, then, on touch
// platforms, "Select" for a caret in plain text, then "Select all" unless the text is empty,
// already wholly selected, or both read-only and obscured.
[[nodiscard]] TextMenuRequest editableTextMenu(const toolkit::ContextMenuRequest& request,
                                               const EditableTextMenuFacts& facts,
                                               TargetPlatform platform);
// A selectable region's menu: its own actions and anchors as they come.
[[nodiscard]] TextMenuRequest selectableRegionMenu(const toolkit::ContextMenuRequest& request);

// The rows a text menu shows, each with its label and glyph; choosing one closes the menu.
[[nodiscard]] PopupMenuItems textMenuPopupItems(toolkit::BuildContext& context,
                                                const std::vector<TextMenuItem>& items);

// Shows a text's menu in a route of its own over the host's navigator, taking no focus from the
// text: on pointer platforms an anchored popup menu below the click or the selection, on touch
// platforms the edit menu. A request while the menu is up moves it to the new anchors; one that
// offers other actions gives an edit menu the new actions in place, and closes a popup menu to
// open it anew with them. Owned by the state of the text it serves, whose
// context is the host; it closes its route when it goes.
class TextSelectionMenu final {
public:
    explicit TextSelectionMenu(toolkit::BuildContext& host);
    ~TextSelectionMenu();
    TextSelectionMenu(const TextSelectionMenu&) = delete;
    TextSelectionMenu& operator=(const TextSelectionMenu&) = delete;

    // Opens the menu after the next frame, or updates the open one. An empty request closes it.
    void show(TextMenuRequest request);
    void hide();
    [[nodiscard]] bool isOpen() const;

private:
    struct Shared;

    void open();
    void openEditMenu(toolkit::NavigatorState& navigator);
    void close();
    void updateAnchorRect();
    [[nodiscard]] QPointF toNavigator(QPointF global) const;
    // The open menu went away: the text is told, and its next request is a new opening.
    static void forgetRoute(Shared& shared);

    toolkit::BuildContext& m_host;
    // Kept apart from the host, which the menu no longer asks once its state is going.
    toolkit::FrameScheduler& m_scheduler;
    std::shared_ptr<Shared> m_shared;
};

// A text's menu made on its first request, and the toolkit's menu callback that drives it: each
// request is shown as `compose` makes it, none hides the menu. Owned by the text's state, which
// releases it when it goes; the callbacks it gave do nothing after that.
class TextMenuSlot final {
public:
    using Compose = std::function<TextMenuRequest(const toolkit::ContextMenuRequest&)>;

    [[nodiscard]] toolkit::ContextMenuBuilder builder(toolkit::BuildContext& host, Compose compose);
    void release();

private:
    std::shared_ptr<std::unique_ptr<TextSelectionMenu>> m_menu =
        std::make_shared<std::unique_ptr<TextSelectionMenu>>();
};

} // namespace lumiq
