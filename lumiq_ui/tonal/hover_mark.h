#pragma once

#include "lumiq_ui/motion/spring.h"

#include "toolkit/foundation/listenable.h"
#include "toolkit/painting/color.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/stateful_component.h"

#include <QRectF>

#include <memory>
#include <optional>

namespace toolkit {
class RenderBox;
}

namespace lumiq {

class FrameClock;

// The soft highlight of a button group that follows the mouse from button to button: it slides
// from where it was to the hovered button while it is still visible, and fades where it stands
// when the mouse leaves. One painter under the group's row paints it; the buttons are not
// rebuilt while it moves.
class HoverMark final : public toolkit::ChangeNotifier {
public:
    explicit HoverMark(FrameClock& clock);
    ~HoverMark() override;

    // The stack under the group's row, in whose coordinates the mark is painted.
    [[nodiscard]] const toolkit::GlobalKey& key() const { return m_key; }
    // The hover slot holding the mark, as an opaque identity; none while the mark is let go.
    [[nodiscard]] const void* owner() const { return m_owner; }
    [[nodiscard]] double slide() const { return m_slide ? m_slide->value() : 1.0; }
    [[nodiscard]] double fade() const { return m_fade ? m_fade->value() : 0.0; }

    // A slot the mouse entered takes the mark; `box` is the slot's own render box.
    void take(const void* slot, toolkit::RenderBox& box);
    // The slot lets the mark go, if it holds it; the mark fades where it stands.
    void release(const void* slot);

    // Stops both springs for good, before the clock they run on goes; the mark then stays
    // hidden and ignores its slots.
    void stop();

    // Where the mark is painted now, remembered for the next slide; none while it is faded out.
    std::optional<QRectF> currentRect();

private:
    [[nodiscard]] std::optional<QRectF> targetRect() const;

    toolkit::GlobalKey m_key;
    std::unique_ptr<Spring> m_slide;
    std::unique_ptr<Spring> m_fade;
    const void* m_owner = nullptr;
    toolkit::RenderBox* m_box = nullptr;
    std::optional<QRectF> m_from;
    std::optional<QRectF> m_current;
};

// Hands the mark of a group to the hover slots of its buttons.
class HoverMarkScope final : public toolkit::InheritedComponent {
public:
    HoverMarkScope(std::shared_ptr<HoverMark> mark, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_mark(std::move(mark))
    {}

    [[nodiscard]] const std::shared_ptr<HoverMark>& mark() const { return m_mark; }
    // The mark of the nearest scope above, whose dependant the context becomes; none without.
    [[nodiscard]] static std::shared_ptr<HoverMark> maybeOf(toolkit::BuildContext& context);
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const HoverMarkScope&>(old).m_mark != m_mark;
    }

private:
    std::shared_ptr<HoverMark> m_mark;
};

// Takes the mark when a mouse (any pointer but touch) enters its button while enabled, and
// gives it back on leaving, on being disabled, on a change of mark and when it goes. It does
// not keep hovers from reaching what lies behind.
class HoverSlot final : public toolkit::StatefulComponent {
public:
    HoverSlot(std::shared_ptr<HoverMark> mark, bool enabled, toolkit::ComponentPtr child)
        : m_mark(std::move(mark)), m_enabled(enabled), m_child(std::move(child))
    {}

    [[nodiscard]] const std::shared_ptr<HoverMark>& mark() const { return m_mark; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::shared_ptr<HoverMark> m_mark;
    bool m_enabled;
    toolkit::ComponentPtr m_child;
};

// Fills the mark's pill at 8 % of its colour, scaled by the mark's fade.
class HoverMarkPainter final : public toolkit::CustomPainter {
public:
    HoverMarkPainter(std::shared_ptr<HoverMark> mark, toolkit::Color color)
        : CustomPainter(mark.get()), m_mark(std::move(mark)), m_color(color)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override;
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override;

private:
    std::shared_ptr<HoverMark> m_mark;
    toolkit::Color m_color;
};

} // namespace lumiq
