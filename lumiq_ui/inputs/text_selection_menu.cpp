#include "lumiq_ui/inputs/text_selection_menu.h"

#include "lumiq_ui/inputs/edit_menu.h"
#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/popup/anchored_popup_route.h"
#include "lumiq_ui/popup/popup_menu.h"
#include "lumiq_ui/press/elevated_surface_theme.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/rendering/render_box.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/editable_text.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/tap_region.h"

namespace lumiq {
namespace {

GlyphPtr textMenuCutGlyph()
{
    static const GlyphPtr kGlyph = std::make_shared<const Glyph>(Glyph{{
        std::make_shared<GlyphCircle>(GlyphRole::Body, 7.0, 17.5, 3.0),
        std::make_shared<GlyphCircle>(GlyphRole::Body, 17.0, 17.5, 3.0),
        std::make_shared<GlyphPolyline>(GlyphRole::Line,
                                        std::vector<GlyphVertex>{{9.64, 13.73}, {16.8, 3.5}}),
        std::make_shared<GlyphPolyline>(GlyphRole::Line,
                                        std::vector<GlyphVertex>{{14.36, 13.73}, {7.2, 3.5}}),
    }});
    return kGlyph;
}

GlyphPtr textMenuCopyGlyph()
{
    static const GlyphPtr kGlyph = std::make_shared<const Glyph>(Glyph{{
        std::make_shared<GlyphBox>(GlyphRole::Body, QRectF(QPointF(8.5, 7.5), QPointF(20.5, 21.0)),
                                   2.5),
        std::make_shared<GlyphPolyline>(
            GlyphRole::Line, std::vector<GlyphVertex>{{4.0, 16.5}, {4.0, 3.0, 2.5}, {16.0, 3.0}}),
    }});
    return kGlyph;
}

GlyphPtr textMenuPasteGlyph()
{
    static const GlyphPtr kGlyph = std::make_shared<const Glyph>(Glyph{{
        std::make_shared<GlyphPolyline>(GlyphRole::Body,
                                        std::vector<GlyphVertex>{{4.5, 5.2, 2.5},
                                                                 {8.5, 5.2},
                                                                 {8.5, 2.9, 1.0},
                                                                 {15.5, 2.9, 1.0},
                                                                 {15.5, 5.2},
                                                                 {19.5, 5.2, 2.5},
                                                                 {19.5, 21.0, 2.5},
                                                                 {4.5, 21.0, 2.5}},
                                        GlyphClosure::Closed),
        std::make_shared<GlyphPolyline>(
            GlyphRole::Detail,
            std::vector<GlyphVertex>{{8.5, 5.2}, {8.5, 7.3, 1.0}, {15.5, 7.3, 1.0}, {15.5, 5.2}}),
    }});
    return kGlyph;
}

GlyphPtr textMenuSelectAllGlyph()
{
    const auto line = [](std::vector<GlyphVertex> points) {
        return std::make_shared<GlyphPolyline>(GlyphRole::Line, std::move(points));
    };
    static const GlyphPtr kGlyph = std::make_shared<const Glyph>(Glyph{{
        line({{3.5, 7.0}, {3.5, 3.5, 2.5}, {7.0, 3.5}}),
        line({{20.5, 7.0}, {20.5, 3.5, 2.5}, {17.0, 3.5}}),
        line({{20.5, 17.0}, {20.5, 20.5, 2.5}, {17.0, 20.5}}),
        line({{3.5, 17.0}, {3.5, 20.5, 2.5}, {7.0, 20.5}}),
        line({{10.6, 3.5}, {13.4, 3.5}}),
        line({{20.5, 10.6}, {20.5, 13.4}}),
        line({{13.4, 20.5}, {10.6, 20.5}}),
        line({{3.5, 13.4}, {3.5, 10.6}}),
        line({{8.0, 12.3}, {10.8, 15.1, 0.4}, {16.0, 9.2}}),
    }});
    return kGlyph;
}

std::optional<TextMenuAction> textMenuActionOf(toolkit::ContextMenuAction action)
{
    switch (action) {
    case toolkit::ContextMenuAction::Cut:
        return TextMenuAction::Cut;
    case toolkit::ContextMenuAction::Copy:
        return TextMenuAction::Copy;
    case toolkit::ContextMenuAction::Paste:
        return TextMenuAction::Paste;
    case toolkit::ContextMenuAction::SelectAll:
        return TextMenuAction::SelectAll;
    }
    return std::nullopt;
}

const toolkit::RenderBox* textMenuAttachedBox(toolkit::BuildContext& context)
{
    const toolkit::RenderBox* box = context.findRenderBox();
    return box && box->hasSize() && box->isAttached() ? box : nullptr;
}

} // namespace

bool TextMenuRequest::offersSameAs(const TextMenuRequest& other) const
{
    return std::equal(
        items.begin(), items.end(), other.items.begin(), other.items.end(),
        [](const TextMenuItem& a, const TextMenuItem& b) { return a.action == b.action; });
}

TextMenuRequest editableTextMenu(const toolkit::ContextMenuRequest& request,
                                 const EditableTextMenuFacts& facts, TargetPlatform platform)
{
    TextMenuRequest menu{.items = {},
                         .primaryAnchor = request.primaryAnchor,
                         .secondaryAnchor = request.secondaryAnchor,
                         .dismissed = request.dismissed};
    const qsizetype length = facts.text.size();
    const bool allSelected = facts.selection.isValid() && facts.selection.start() == 0 &&
                             facts.selection.end() == length;
    const bool selectAllAllowed = facts.interactiveSelection &&
                                  !(facts.readOnly && facts.obscured) && length > 0 && !allSelected;
    for (const toolkit::ContextMenuItem& item : request.items) {
        const std::optional<TextMenuAction> action = textMenuActionOf(item.action);
        if (action && *action != TextMenuAction::SelectAll)
            menu.items.push_back({*action, item.onPressed});
    }
    if (!isDesktop(platform) && facts.selection.isCollapsed() && selectAllAllowed &&
        !facts.obscured && facts.selectWord)
        menu.items.push_back({TextMenuAction::Select, facts.selectWord});
    if (selectAllAllowed && facts.selectAll)
        menu.items.push_back({TextMenuAction::SelectAll, facts.selectAll});
    return menu;
}

TextMenuRequest selectableRegionMenu(const toolkit::ContextMenuRequest& request)
{
    TextMenuRequest menu{.items = {},
                         .primaryAnchor = request.primaryAnchor,
                         .secondaryAnchor = request.secondaryAnchor,
                         .dismissed = request.dismissed};
    for (const toolkit::ContextMenuItem& item : request.items) {
        if (const std::optional<TextMenuAction> action = textMenuActionOf(item.action))
            menu.items.push_back({*action, item.onPressed});
    }
    return menu;
}

PopupMenuItems textMenuPopupItems(toolkit::BuildContext& context,
                                  const std::vector<TextMenuItem>& items)
{
    const UiLocalizations& words = UiLocalizations::of(context);
    PopupMenuItems rows;
    for (const TextMenuItem& item : items) {
        QString label;
        GlyphPtr icon;
        switch (item.action) {
        case TextMenuAction::Cut:
            label = words.cut();
            icon = textMenuCutGlyph();
            break;
        case TextMenuAction::Copy:
            label = words.copy();
            icon = textMenuCopyGlyph();
            break;
        case TextMenuAction::Paste:
            label = words.paste();
            icon = textMenuPasteGlyph();
            break;
        case TextMenuAction::Select:
            label = words.select();
            icon = textMenuSelectAllGlyph();
            break;
        case TextMenuAction::SelectAll:
            label = words.selectAll();
            icon = textMenuSelectAllGlyph();
            break;
        }
        rows.push_back(std::make_shared<const PopupMenuItem>(
            PopupMenuItem{.label = label, .icon = icon, .onTap = item.onPressed}));
    }
    return rows;
}

struct TextSelectionMenu::Shared {
    std::optional<TextMenuRequest> request;
    // The open popup menu or edit menu.
    std::shared_ptr<toolkit::ModalRoute> route;
    bool editMenu = false;
    // What an open edit menu reads; kept until the menu is gone, so it never reads freed values.
    std::shared_ptr<toolkit::ValueNotifier<QRectF>> anchorRect =
        std::make_shared<toolkit::ValueNotifier<QRectF>>(QRectF());
    std::shared_ptr<toolkit::ValueNotifier<PopupMenuItems>> popupItems =
        std::make_shared<toolkit::ValueNotifier<PopupMenuItems>>(PopupMenuItems());
    // Set while an opening waits for the end of the frame.
    bool opening = false;
    TextSelectionMenu* owner = nullptr;
};

TextSelectionMenu::TextSelectionMenu(toolkit::BuildContext& host)
    : m_host(host), m_scheduler(host.scheduler()), m_shared(std::make_shared<Shared>())
{
    m_shared->owner = this;
}

TextSelectionMenu::~TextSelectionMenu()
{
    close();
    m_shared->request.reset();
    m_shared->owner = nullptr;
}

bool TextSelectionMenu::isOpen() const
{
    return m_shared->route != nullptr;
}

void TextSelectionMenu::show(TextMenuRequest request)
{
    Shared& shared = *m_shared;
    if (request.items.empty()) {
        hide();
        return;
    }
    if (shared.route && !shared.route->isActive()) {
        // Chosen from or dismissed already: the text's next request is not one to reopen for.
        shared.route.reset();
        shared.request.reset();
        if (request.dismissed)
            request.dismissed();
        return;
    }
    const bool sameOffer = shared.request && shared.request->offersSameAs(request);
    shared.request = std::move(request);
    if (shared.route && shared.editMenu) {
        // An edit menu follows the selection and takes new actions in place, folded back.
        m_scheduler.addPostFrameCallback(
            [weak = std::weak_ptr<Shared>(m_shared), sameOffer](toolkit::FrameTime) {
                const auto shared = weak.lock();
                if (!shared || !shared->owner || !shared->route || !shared->request)
                    return;
                shared->owner->updateAnchorRect();
                if (!sameOffer)
                    shared->popupItems->setValue(
                        textMenuPopupItems(shared->owner->m_host, shared->request->items));
            });
        m_scheduler.scheduleFrame();
        return;
    }
    if (shared.route && sameOffer)
        return; // the open popup asks for the new anchor on its next layout
    close();
    if (shared.opening)
        return;
    shared.opening = true;
    m_scheduler.addPostFrameCallback([weak = std::weak_ptr<Shared>(m_shared)](toolkit::FrameTime) {
        const auto shared = weak.lock();
        if (!shared || !shared->owner)
            return;
        shared->opening = false;
        shared->owner->open();
    });
    m_scheduler.scheduleFrame();
}

void TextSelectionMenu::hide()
{
    m_shared->request.reset();
    close();
}

void TextSelectionMenu::open()
{
    Shared& shared = *m_shared;
    if (shared.route || !shared.request || shared.request->items.empty())
        return;
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(m_host);
    if (!navigator || !textMenuAttachedBox(navigator->context()))
        return;
    if (!isDesktop(Theme::of(m_host).platform())) {
        openEditMenu(*navigator);
        return;
    }
    const PopupMenuItems items = textMenuPopupItems(m_host, shared.request->items);
    const auto toNavigator = [navigator](QPointF global) {
        const toolkit::RenderBox* box = textMenuAttachedBox(navigator->context());
        return box ? box->transformTo(nullptr).inverted().map(global) : global;
    };
    AnchoredPopupOptions options;
    if (shared.request->secondaryAnchor)
        options.avoid = QRectF(toNavigator(shared.request->primaryAnchor),
                               toNavigator(*shared.request->secondaryAnchor))
                            .normalized();
    options.elevated = ElevatedSurfaceTheme::isElevated(m_host);
    options.modality = PopupModality::NonModal;
    auto route = std::make_shared<AnchoredPopupRoute>(
        [weak = std::weak_ptr<Shared>(m_shared), toNavigator]() -> std::optional<QRectF> {
            const auto shared = weak.lock();
            if (!shared || !shared->request)
                return std::nullopt;
            return QRectF(toNavigator(shared->request->primaryAnchor), QSizeF(0, 0));
        },
        UiLocalizations::of(m_host).close(),
        [items](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            // Pressing the menu is no press outside the text it serves.
            return std::make_shared<toolkit::TapRegion>(toolkit::kEditableTextTapGroup, nullptr,
                                                        std::make_shared<PopupMenu>(items));
        },
        PopupPlacement::BelowPoint, std::move(options));
    shared.route = route;
    shared.editMenu = false;
    route->whenGone(
        [weak = std::weak_ptr<Shared>(m_shared), gone = std::weak_ptr<AnchoredPopupRoute>(route)] {
            const auto shared = weak.lock();
            if (shared && shared->route && shared->route == gone.lock())
                forgetRoute(*shared);
        });
    (void)navigator->push(route);
}

QPointF TextSelectionMenu::toNavigator(QPointF global) const
{
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(m_host);
    const toolkit::RenderBox* box = navigator ? textMenuAttachedBox(navigator->context()) : nullptr;
    return box ? box->transformTo(nullptr).inverted().map(global) : global;
}

void TextSelectionMenu::updateAnchorRect()
{
    const TextMenuRequest& request = *m_shared->request;
    m_shared->anchorRect->setValue(
        QRectF(toNavigator(request.primaryAnchor),
               toNavigator(request.secondaryAnchor.value_or(request.primaryAnchor)))
            .normalized());
}

void TextSelectionMenu::openEditMenu(toolkit::NavigatorState& navigator)
{
    Shared& shared = *m_shared;
    updateAnchorRect();
    shared.popupItems->setValue(textMenuPopupItems(m_host, shared.request->items));
    auto route = std::make_shared<EditMenuRoute>(ElevatedSurfaceTheme::isElevated(m_host),
                                                 shared.popupItems, shared.anchorRect);
    shared.route = route;
    shared.editMenu = true;
    route->whenPopped(
        [weak = std::weak_ptr<Shared>(m_shared), gone = std::weak_ptr<EditMenuRoute>(route)] {
            const auto shared = weak.lock();
            if (shared && shared->route && shared->route == gone.lock())
                forgetRoute(*shared);
        });
    (void)navigator.push(route);
}

void TextSelectionMenu::forgetRoute(Shared& shared)
{
    shared.route.reset();
    std::function<void()> dismissed =
        shared.request ? shared.request->dismissed : std::function<void()>();
    shared.request.reset();
    if (dismissed)
        dismissed();
}

// After the frame, and only while the menu is still on top, so that a route pushed over it in
// the meantime is left alone.
void TextSelectionMenu::close()
{
    if (!m_shared->route)
        return;
    std::weak_ptr<toolkit::ModalRoute> weak = m_shared->route;
    m_shared->route.reset();
    m_scheduler.addPostFrameCallback([weak](toolkit::FrameTime) {
        const auto route = weak.lock();
        if (!route || !route->navigator())
            return;
        if (route->isCurrent())
            route->navigator()->pop();
        else if (route->isActive())
            route->navigator()->removeRoute(*route);
    });
    m_scheduler.scheduleFrame();
}

toolkit::ContextMenuBuilder TextMenuSlot::builder(toolkit::BuildContext& host, Compose compose)
{
    return [&host, compose = std::move(compose), slot = std::weak_ptr(m_menu)](
               const std::optional<toolkit::ContextMenuRequest>& request) {
        const auto menu = slot.lock();
        if (!menu)
            return;
        if (!request) {
            if (*menu)
                (*menu)->hide();
            return;
        }
        if (!*menu)
            *menu = std::make_unique<TextSelectionMenu>(host);
        (*menu)->show(compose(*request));
    };
}

void TextMenuSlot::release()
{
    m_menu.reset();
}

} // namespace lumiq
