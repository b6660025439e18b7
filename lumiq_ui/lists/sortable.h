#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/foundation/listenable.h"
#include "toolkit/foundation/text_direction.h"
#include "toolkit/rendering/render_container_box.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <memory>
#include <optional>

namespace toolkit {
class AnimationController;
}

namespace lumiq {

// Tells a page's sortable rows whether the page is in sort mode; the page owns the flag and
// rebuilds the scope to enter or leave it.
class SortModeScope final : public toolkit::InheritedComponent {
public:
    SortModeScope(bool sortMode, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_sortMode(sortMode)
    {}

    [[nodiscard]] bool sortMode() const { return m_sortMode; }
    // False without a scope.
    [[nodiscard]] static bool of(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const SortModeScope&>(old).m_sortMode != m_sortMode;
    }
    // A lifted row, shown in an overlay, keeps its sort-mode look.
    [[nodiscard]] toolkit::ComponentPtr wrap(toolkit::ComponentPtr child) const override
    {
        return std::make_shared<SortModeScope>(m_sortMode, std::move(child));
    }

private:
    bool m_sortMode;
};

// One sortable row: its place in the list and whether sort mode is on.
struct SortableItemData {
    int index = 0;
    bool sortMode = false;

    bool operator==(const SortableItemData&) const = default;
};

// Publishes the data of one sortable row to what it is made of (its list item).
class SortableItemScope final : public toolkit::InheritedComponent {
public:
    SortableItemScope(SortableItemData data, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_data(data)
    {}

    [[nodiscard]] const SortableItemData& data() const { return m_data; }
    [[nodiscard]] static std::optional<SortableItemData> maybeOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const SortableItemScope&>(old).m_data != m_data;
    }

private:
    SortableItemData m_data;
};

// Item `index` of a reorderable list: in sort mode a press anywhere on it starts its drag.
class SortableItem final : public toolkit::StatelessComponent {
public:
    SortableItem(int index, toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_index(index), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    int m_index;
    toolkit::ComponentPtr m_child;
};

// Starts the reorder drag of item `index` of the enclosing reorderable list when a pointer
// goes down on the child: a mouse drags as soon as it moves, a finger or pen after resting for
// the long-press time. Nothing when disabled or outside a reorderable list.
class ReorderDragStartListener final : public toolkit::StatelessComponent {
public:
    ReorderDragStartListener(int index, bool enabled, toolkit::ComponentPtr child,
                             toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_index(index), m_enabled(enabled),
          m_child(std::move(child))
    {}

    [[nodiscard]] bool enabled() const { return m_enabled; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    int m_index;
    bool m_enabled;
    toolkit::ComponentPtr m_child;
};

// The trailing area of a sortable row: its controls, which shrink away when sort mode starts
// while a drag handle springs in at the trailing edge, and come back when it ends.
class SortableTrailing final : public toolkit::StatefulComponent {
public:
    SortableTrailing(SortableItemData item, toolkit::ComponentPtr child = nullptr,
                     toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_item(item), m_child(std::move(child))
    {}

    [[nodiscard]] const SortableItemData& item() const { return m_item; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    SortableItemData m_item;
    toolkit::ComponentPtr m_child;
};

// The drag handle of item `index`: a press drags the row (through the item around it), and
// with keyboard focus a select key or Space lifts it so the arrow keys move it.
class SortHandle final : public toolkit::StatefulComponent {
public:
    explicit SortHandle(int index, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_index(index)
    {}

    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    int m_index;
};

// Lays out a row's trailing content and, while sort mode shows, its handle: both against the
// trailing edge, the width moving from the content's to the handle's as the mode's animation
// runs. The controller runs from 0 (normal) to 1 (sort mode).
class RenderSortableSlot final : public toolkit::RenderContainerBox {
public:
    RenderSortableSlot(std::shared_ptr<toolkit::AnimationController> controller, bool sortMode,
                       toolkit::TextDirection direction);
    ~RenderSortableSlot() override;

    void setController(std::shared_ptr<toolkit::AnimationController> controller);
    void setSortMode(bool sortMode);
    void setDirection(toolkit::TextDirection direction);

    // The motion at the controller's value now: how far the width has moved to the handle's,
    // the content's scale, and how far the handle is in (1: in place).
    [[nodiscard]] double widthFactor() const;
    [[nodiscard]] double contentScale() const;
    [[nodiscard]] double handleProgress() const;
    [[nodiscard]] std::optional<double> laidOutWidthFactor() const { return m_laidOutWidthFactor; }

    void paint(toolkit::PaintingContext& context, QPointF offset) override;
    void applyPaintTransform(const toolkit::RenderObject& child,
                             QTransform& transform) const override;

protected:
    void performLayout() override;
    QSizeF computeDryLayout(const toolkit::BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) override;
    double computeMaxIntrinsicWidth(double height) override;
    double computeMinIntrinsicHeight(double width) override;
    double computeMaxIntrinsicHeight(double width) override;
    bool hitTestChildren(toolkit::HitTestResult& result, QPointF position) override;

private:
    [[nodiscard]] toolkit::RenderBox* content() const;
    [[nodiscard]] toolkit::RenderBox* handle() const;
    [[nodiscard]] QSizeF sizeFor(QSizeF content, std::optional<QSizeF> handle,
                                 const toolkit::BoxConstraints& constraints) const;
    [[nodiscard]] QTransform childMatrix(const toolkit::RenderBox& child) const;
    void handleTick();
    void listen();
    void unlisten();

    std::shared_ptr<toolkit::AnimationController> m_controller;
    bool m_sortMode;
    toolkit::TextDirection m_direction;
    // The width factor of the last layout; none when it did not matter (no handle, or content
    // and handle of one width).
    std::optional<double> m_laidOutWidthFactor;
    toolkit::ListenerId m_listener = 0;
};

// Places the slot's render box; its children are the content, then the handle when built.
class SortableSlot final : public toolkit::RenderComponent {
public:
    SortableSlot(std::shared_ptr<toolkit::AnimationController> controller, bool sortMode,
                 std::vector<toolkit::ComponentPtr> children)
        : RenderComponent(std::move(children)), m_controller(std::move(controller)),
          m_sortMode(sortMode)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override;
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override;

private:
    std::shared_ptr<toolkit::AnimationController> m_controller;
    bool m_sortMode;
};

// The chevron at the trailing edge of a row that opens another page: a 48 × 48 box around the
// glyph, mirrored in right-to-left text.
class DisclosureIndicator final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;
};

// The trailing button with which a row opens its item for editing: a 48 × 48 box around a kit
// icon button of the glyph, with a tooltip.
class DetailButton final : public toolkit::StatelessComponent {
public:
    DetailButton(GlyphPtr glyph, QString tooltip, std::function<void()> onPressed,
                 toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_glyph(std::move(glyph)),
          m_tooltip(std::move(tooltip)), m_onPressed(std::move(onPressed))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    GlyphPtr m_glyph;
    QString m_tooltip;
    std::function<void()> m_onPressed;
};

} // namespace lumiq
