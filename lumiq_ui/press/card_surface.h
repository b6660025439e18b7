#pragma once

#include "lumiq_ui/hct/brightness.h"
#include "lumiq_ui/press/press_look.h"

#include "toolkit/gestures/pointer_event.h"
#include "toolkit/painting/shape_border.h"
#include "toolkit/rendering/box_constraints.h"
#include "toolkit/rendering/render_shifted_box.h"
#include "toolkit/rendering/semantics_data.h"
#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/focus_render_component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace lumiq {

class PressSparkles;

// What a card surface reports to the press surface that owns it; one object for the whole life
// of the box, so that a rebuild copies a pointer instead of four callbacks.
class CardSurfaceHandler {
public:
    virtual ~CardSurfaceHandler() = default;
    // A keyboard or accessibility activation.
    virtual void surfaceActivated() = 0;
    // A pointer went down on an enabled surface that no inner surface claimed.
    virtual void surfacePointerDown(const toolkit::PointerEvent& event) = 0;
    virtual void surfacePointerEnded(const toolkit::PointerEvent& event) = 0;
    virtual void surfaceHovered(bool hovered) = 0;

protected:
    CardSurfaceHandler() = default;
    CardSurfaceHandler(const CardSurfaceHandler&) = default;
    CardSurfaceHandler& operator=(const CardSurfaceHandler&) = default;
};

// What a press surface hands its render box each build. The animations and the sparkle list
// are borrowed from the press surface's state, which outlives the box.
struct CardSurfaceOptions {
    std::shared_ptr<const toolkit::ShapeBorder> shape;
    // The background now and before the last style change; `transition` runs from one to the
    // other.
    std::optional<toolkit::Color> color;
    std::optional<toolkit::Color> fromColor;
    toolkit::BorderSide side = toolkit::BorderSide::none();
    toolkit::BorderSide fromSide = toolkit::BorderSide::none();
    toolkit::Animation<double>* transition = nullptr;
    // 0 released, 1 pressed.
    toolkit::Animation<double>* press = nullptr;
    toolkit::Color hoverTint;
    PressSparkles* sparkles = nullptr;
    toolkit::Color inkColor;
    PressLook pressLook = PressLook::Ink;
    Brightness brightness = Brightness::Light;
    toolkit::EdgeInsets padding;
    toolkit::BoxConstraints constraints;
    // The least size of the hit area; the shape keeps its own size, centred in it.
    QSizeF minTapSize;
    bool enabled = true;
    bool selected = false;
    bool tightChild = false;
    bool clipChild = false;
    // Borrowed, like the animations; none for a surface that reports nothing.
    CardSurfaceHandler* handler = nullptr;
    // What the owner looked up already; none looks up the context's.
    std::optional<toolkit::TextDirection> direction;
    // The focus node the surface's element holds, borrowed like the animations; none holds none.
    const toolkit::FocusOptions* focus = nullptr;
    // Whether the focus node covers the shape, for a surface that pads its content itself;
    // else it covers the child.
    bool focusOnShape = false;

    // The same shape object alone is the same shape here.
    bool operator==(const CardSurfaceOptions&) const = default;
};

// Lays out, hit-tests and paints a press surface from its animations every frame, without
// rebuilding anything: the background and side of a style change, hover tint, ink or tint of a
// press, and the sparkles, all inside a retained layer of its own.
class RenderCardSurface final : public toolkit::RenderShiftedBox {
public:
    // A non-zero `revision` numbers the options' content: a box handed the revision it has was
    // handed those options already and compares nothing. Zero compares every option.
    explicit RenderCardSurface(CardSurfaceOptions options, std::uint64_t revision = 0);
    ~RenderCardSurface() override;

    void setOptions(const CardSurfaceOptions& options, std::uint64_t revision = 0);
    void setTextDirection(toolkit::TextDirection direction);

    // Where the shape is painted inside the box.
    [[nodiscard]] QRectF surfaceRect() const { return m_surfaceRect; }
    // The area of the surface's focus node; see CardSurfaceOptions::focusOnShape.
    [[nodiscard]] QRectF focusRect() const;
    [[nodiscard]] bool isEnabled() const { return m_options.enabled; }
    [[nodiscard]] bool isTinted() const { return m_tinted; }
    [[nodiscard]] double pressValue() const;
    [[nodiscard]] const PressSparkles* sparkles() const { return m_options.sparkles; }
    // How often the surface painted; a press frame must repaint only the pressed surface.
    [[nodiscard]] int paintCount() const { return m_paintCount; }

    bool hitTest(toolkit::HitTestResult& result, QPointF position) override;
    void paint(toolkit::PaintingContext& context, QPointF offset) override;
    [[nodiscard]] bool isRepaintBoundary() const override { return true; }
    [[nodiscard]] std::shared_ptr<toolkit::PointerTarget> pointerTarget() const override;
    [[nodiscard]] std::shared_ptr<toolkit::MouseRegionTarget> mouseRegion() const override;
    [[nodiscard]] const toolkit::SemanticsData* semantics() const override;

protected:
    QSizeF computeDryLayout(const toolkit::BoxConstraints& constraints) override;
    void performLayout() override;
    double computeMinIntrinsicWidth(double height) override;
    double computeMaxIntrinsicWidth(double height) override;
    double computeMinIntrinsicHeight(double width) override;
    double computeMaxIntrinsicHeight(double width) override;

private:
    class Input;
    struct Geometry {
        QSizeF box;
        QRectF surface;
        QPointF child;
    };
    Geometry measure(const toolkit::BoxConstraints& incoming, bool layoutChild);
    double intrinsic(double extent, bool width, bool maximum);
    void listen();
    void updateTinted();
    void updateSemantics();
    void describe(toolkit::SemanticsData& semantics) const;
    void setHovered(bool hovered);
    void paintSurface(toolkit::PaintingContext& context, QPointF offset);

    CardSurfaceOptions m_options;
    std::uint64_t m_revision = 0;
    toolkit::TextDirection m_direction = toolkit::TextDirection::LeftToRight;
    QRectF m_surfaceRect;
    bool m_innerClaimed = false;
    bool m_tinted = false;
    bool m_hovered = false;
    int m_paintCount = 0;
    mutable std::unique_ptr<toolkit::SemanticsData> m_semantics;
    std::shared_ptr<Input> m_input;
    toolkit::ListenerSubscription m_transitionSubscription;
    toolkit::ListenerSubscription m_pressSubscription;
    toolkit::ListenerSubscription m_sparkleSubscription;
};

// The component of RenderCardSurface; see CardSurfaceOptions. Its element holds the surface's
// focus node, rather than a Focus between the surface and its content.
class CardSurface final : public toolkit::FocusRenderComponent {
public:
    // The options are borrowed, like the animations they point to, from the state that builds
    // the component, which changes them in place for its next build: a surface copies them into
    // its box, and a component of its own would be one more copy on every build.
    // See RenderCardSurface for the revision.
    CardSurface(const CardSurfaceOptions& options, toolkit::ComponentPtr child,
                std::uint64_t revision = 0)
        : FocusRenderComponent(options.focus, toolkit::onlyChild(std::move(child))),
          m_options(&options), m_revision(revision)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override;
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override;
    [[nodiscard]] QRectF focusRectIn(const toolkit::RenderBox& box) const override;
    [[nodiscard]] const CardSurfaceOptions& options() const { return *m_options; }

private:
    const CardSurfaceOptions* m_options;
    std::uint64_t m_revision;
};

} // namespace lumiq
