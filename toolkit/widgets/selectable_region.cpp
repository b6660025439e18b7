/*
 * Lets the user select text across the paragraphs below one component by pointer, keys or menu,
 * and copy it. The selection is an anchor and an extent; extendTo() moves the extent, and apply()
 * turns the pair into one range for each render paragraph, from which selectedText() reads it
 * back. Paragraphs are gathered from the render tree anew for each operation, so the stored
 * indexes hold only while their order stays the same.
 */
#include "toolkit/widgets/selectable_region.h"

#include "toolkit/foundation/hardware_keyboard.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/selection_style.h"
#include "toolkit/widgets/view_scope.h"

#include <QClipboard>
#include <QGuiApplication>

namespace toolkit {

namespace {

// A place in the region: a text, by its index in reading order, and an offset in it.
struct RegionPosition {
    int paragraph = 0;
    qsizetype offset = 0;

    // Compares in order of declaration, paragraph before offset, which gives reading order. The
    // std::min and std::max calls below depend on it, so the fields must not change places.
    auto operator<=>(const RegionPosition&) const = default;
};

class SelectableRegionState final : public StateOf<SelectableRegion> {
public:
    ComponentPtr build(BuildContext&) override
    {
        PointerListenerCallbacks pointer;
        pointer.onDown = [this](const PointerEvent& event) { pointerDown(event); };
        // The button alone is not enough: m_dragging also asks that a press in this region began
        // the drag.
        pointer.onMove = [this](const PointerEvent& event) {
            if ((event.buttons & buttons::kPrimary) && m_dragging)
                extendTo(positionAt(event.localPosition()));
        };
        pointer.onUp = [this](const PointerEvent&) { m_dragging = false; };
        FocusOptions focus;
        // The state owns the node so that pointerDown() can ask for the focus, which brings the
        // keys to handleKey().
        focus.node = &m_node;
        focus.onKeyEvent = [this](FocusNode&, const KeyEvent& event) { return handleKey(event); };
        return std::make_shared<Focus>(
            std::move(focus), std::make_shared<Listener>(std::move(pointer), component().child(),
                                                         HitTestBehavior::Translucent));
    }

protected:
    void didChangeDependencies() override
    {
        m_services = &ViewScope::of(context());
        // The region's own colour comes first, then the surrounding style's, then the fixed one.
        m_selectionColor = component().options().selectionColor.value_or(
            SelectionStyle::of(context()).selectionColor.value_or(Color(0x663F6FD8)));
    }
    // The menu's actions capture this state, so the menu must not outlast it.
    void dispose() override { hideMenu(); }

private:
    // Goes depth first with parents before children, and tree order stands for reading order. The
    // pointers are for immediate use, since a rebuild can drop the nodes.
    [[nodiscard]] std::vector<RenderParagraph*> paragraphs() const
    {
        std::vector<RenderParagraph*> result;
        RenderBox* root = context().findRenderBox();
        if (!root)
            return result;
        std::function<void(RenderObject&)> visit = [&](RenderObject& node) {
            if (auto* paragraph = dynamic_cast<RenderParagraph*>(&node))
                result.push_back(paragraph);
            node.visitChildren(visit);
        };
        visit(*root);
        return result;
    }

    // A paragraph not yet laid out counts as empty, so its length is 0.
    [[nodiscard]] static QString textOf(const RenderParagraph& paragraph)
    {
        return paragraph.painter().hasLayout() ? paragraph.painter().laidOut().plainText()
                                               : QString();
    }

    // The text position nearest a point of the region: in the text under it, else at the end of
    // the last text that starts above it (or the start of the first).
    [[nodiscard]] RegionPosition positionAt(QPointF point) const
    {
        const auto texts = paragraphs();
        RenderBox* root = context().findRenderBox();
        RegionPosition best;
        for (int i = 0; i < int(texts.size()); ++i) {
            // Rectangles are compared in the region's coordinates, like the point; the inverse
            // takes the point into the paragraph's own.
            const QTransform toRoot = texts[std::size_t(i)]->transformTo(root);
            const QRectF rect = toRoot.mapRect(QRectF(QPointF(), texts[std::size_t(i)]->size()));
            if (rect.contains(point)) {
                const QPointF local = toRoot.inverted().map(point);
                return {i, texts[std::size_t(i)]->painter().laidOut().positionAt(local).offset};
            }
            // Later texts overwrite earlier ones. For a text of 12 characters from x 20, spanning
            // y 40 to 60, the point (5, 50) lies level with it on the left and gives offset 0,
            // while (5, 70) lies below and gives 12.
            if (rect.top() <= point.y()) {
                const bool before = point.y() < rect.bottom() && point.x() < rect.left();
                best = {i, before ? 0 : textOf(*texts[std::size_t(i)]).size()};
            }
        }
        return best;
    }

    void pointerDown(const PointerEvent& event)
    {
        m_node.requestFocus();
        const RegionPosition position = positionAt(event.localPosition());
        // A secondary press leaves the selection as it is, so the menu can act on it.
        if (event.buttons & buttons::kSecondary) {
            showMenu(event.position);
            return;
        }
        // Hidden before extendTo(), because apply() would show an open menu again.
        hideMenu();
        const bool shift =
            m_services && m_services->keyboard && m_services->keyboard->isPressed(Qt::Key_Shift);
        // With Shift held and a selection present the anchor stays, so the press stretches the
        // selection; otherwise it starts anew, collapsed at the point.
        if (!shift || !m_hasSelection)
            m_anchor = position;
        m_dragging = true;
        extendTo(position);
    }

    void extendTo(RegionPosition extent)
    {
        m_extent = extent;
        // True after a plain click too, when the selection is collapsed and selectedText() is
        // empty.
        m_hasSelection = true;
        apply();
    }

    void apply()
    {
        const auto texts = paragraphs();
        // Dragging backwards puts the extent before the anchor, so the two are sorted first.
        const RegionPosition from = std::min(m_anchor, m_extent);
        const RegionPosition to = std::max(m_anchor, m_extent);
        for (int i = 0; i < int(texts.size()); ++i) {
            RenderParagraph& paragraph = *texts[std::size_t(i)];
            const qsizetype length = textOf(paragraph).size();
            // From (0, 4) to (2, 3) in texts of 10, 8 and 6 characters the ranges are 4 to 10, 0
            // to 8 and 0 to 3. Texts outside get a default range, which replaces any they had.
            TextRange range;
            if (m_hasSelection && i >= from.paragraph && i <= to.paragraph)
                range = {i == from.paragraph ? from.offset : 0,
                         i == to.paragraph ? to.offset : length};
            paragraph.setSelection(range, m_selectionColor);
        }
        // The items depend on the selection, so an open menu is shown again at the same anchor
        // with a fresh set.
        if (m_services->contextMenus->isShownBy(this))
            showMenu(m_menuAnchor);
    }

    [[nodiscard]] QString selectedText() const
    {
        if (!m_hasSelection)
            return {};
        QStringList parts;
        // Collapsed ranges are left out, so a paragraph touched only at its edge adds no empty
        // line.
        for (RenderParagraph* paragraph : paragraphs()) {
            const TextRange range = paragraph->selection();
            if (range.isValid() && !range.isCollapsed())
                parts << textOf(*paragraph).mid(range.start, range.length());
        }
        return parts.join('\n');
    }

    [[nodiscard]] bool allSelected() const
    {
        const auto texts = paragraphs();
        return m_hasSelection && !texts.empty() &&
               std::min(m_anchor, m_extent) == RegionPosition{0, 0} &&
               std::max(m_anchor, m_extent) ==
                   RegionPosition{int(texts.size()) - 1, textOf(*texts.back()).size()};
    }

    void selectAll()
    {
        const auto texts = paragraphs();
        // texts.back() below needs at least one text.
        if (texts.empty())
            return;
        // Not applied on its own; extendTo() applies both ends together.
        m_anchor = {0, 0};
        extendTo({int(texts.size()) - 1, textOf(*texts.back()).size()});
    }

    void copy() const
    {
        const QString text = selectedText();
        // Copying nothing leaves the clipboard as it was.
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
    }

    KeyEventResult handleKey(const KeyEvent& event)
    {
        if (!event.isDownOrRepeat())
            return KeyEventResult::Ignored;
        // Tested before the modifier check, so the Menu key works without Ctrl.
        if (event.logicalKey == Qt::Key_Menu) {
            showMenu(std::nullopt);
            return KeyEventResult::Handled;
        }
        if (!event.modifiers.testFlag(Qt::ControlModifier))
            return KeyEventResult::Ignored;
        if (event.logicalKey == Qt::Key_A) {
            selectAll();
            return KeyEventResult::Handled;
        }
        if (event.logicalKey == Qt::Key_C) {
            copy();
            return KeyEventResult::Handled;
        }
        return KeyEventResult::Ignored;
    }

    void showMenu(std::optional<QPointF> at)
    {
        const ContextMenuBuilder& builder = component().options().contextMenuBuilder;
        if (!builder || !m_services || !m_services->contextMenus)
            return;
        // Kept for apply(). An empty value, from the Menu key, stands for the region's top-left
        // corner.
        m_menuAnchor = at;
        ContextMenuRequest request;
        if (!selectedText().isEmpty())
            request.items.push_back({ContextMenuAction::Copy, [this] {
                                         copy();
                                         hideMenu();
                                     }});
        // This action does not hide the menu: selectAll() reaches apply(), which refreshes it.
        if (!allSelected())
            request.items.push_back({ContextMenuAction::SelectAll, [this] { selectAll(); }});
        // The corner is mapped out of the region's own coordinates, just as pointerDown() passes
        // the event's `position` and not its local one.
        const RenderBox* root = context().findRenderBox();
        request.primaryAnchor =
            at.value_or(root ? root->transformTo(nullptr).map(QPointF()) : QPointF());
        // A region whose single text is empty has no items after Ctrl+A: nothing to copy and all
        // of it selected.
        if (request.items.empty())
            hideMenu();
        else
            m_services->contextMenus->show(this, builder, request);
    }

    void hideMenu()
    {
        if (m_services && m_services->contextMenus)
            m_services->contextMenus->hide(this);
    }

    // Borrowed, and null until didChangeDependencies() has run.
    const ViewServices* m_services = nullptr;
    Color m_selectionColor;
    FocusNode m_node{"selectable region"};
    // The end that stays put while m_extent follows the pointer; either may come first in reading
    // order.
    RegionPosition m_anchor;
    RegionPosition m_extent;
    bool m_hasSelection = false;
    bool m_dragging = false;
    std::optional<QPointF> m_menuAnchor;
};

} // namespace

std::unique_ptr<State> SelectableRegion::createState() const
{
    return std::make_unique<SelectableRegionState>();
}

} // namespace toolkit
