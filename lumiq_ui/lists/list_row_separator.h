#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/foundation/text_direction.h"
#include "toolkit/painting/color.h"
#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/widgets/render_component.h"

#include <optional>

namespace toolkit {
class BuildContext;
class FrameScheduler;
} // namespace toolkit

namespace lumiq {

class InteractionStatesController;
class PixelRealignment;
class RenderListRowSeparatorStart;

// The colour of list hairlines and of the kit's divider.
[[nodiscard]] toolkit::Color separatorColorOf(toolkit::BuildContext& context);

// The hairline's thickness in logical pixels: a whole number of device pixels, at least one.
[[nodiscard]] double hairlineThickness(double devicePixelRatio);

struct ListRowSeparatorOptions {
    bool showSeparator = true;
    // The row counts as highlighted whatever its states (an error row).
    bool forceHighlight = false;
    InteractionStatesController* statesController = nullptr;
    double endInset = 14.0;
};

// Draws a row's hairline under it, from the title's leading edge to `endInset` before the row's
// trailing edge, on the device pixel grid. A highlighted row (pressed, focused from the
// keyboard, forced) hides its own line and the one of the row above.
class ListRowSeparator final : public toolkit::RenderComponent {
public:
    ListRowSeparator(ListRowSeparatorOptions options, toolkit::ComponentPtr child)
        : RenderComponent(onlyChild(std::move(child))), m_options(options)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override;
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override;

private:
    ListRowSeparatorOptions m_options;
};

// Marks where the hairline of the row around it starts: the row's title.
class ListRowSeparatorStart final : public toolkit::RenderComponent {
public:
    explicit ListRowSeparatorStart(toolkit::ComponentPtr child)
        : RenderComponent(onlyChild(std::move(child)))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override;
};

class RenderListRowSeparator final : public toolkit::RenderProxyBox {
public:
    RenderListRowSeparator(toolkit::FrameScheduler& scheduler, ListRowSeparatorOptions options,
                           toolkit::Color color, toolkit::TextDirection direction,
                           double devicePixelRatio);
    ~RenderListRowSeparator() override;

    void setOptions(const ListRowSeparatorOptions& options);
    void setColor(toolkit::Color color);
    void setTextDirection(toolkit::TextDirection direction);
    void setDevicePixelRatio(double ratio);

    [[nodiscard]] bool isHighlighted() const { return m_highlighted; }
    // The fraction of a device pixel the row's bottom edge lies past the grid, as the last
    // paint drew the hairline for; none when it drew none.
    [[nodiscard]] std::optional<double> paintedFraction() const { return m_paintedFraction; }
    // The same fraction where the row is now; none off any screen.
    [[nodiscard]] std::optional<double> currentFraction() const;
    // The separator of the next (or previous) row of the same run, if any.
    [[nodiscard]] RenderListRowSeparator* neighbour(bool forward) const;

    void paint(toolkit::PaintingContext& context, QPointF offset) override;

protected:
    void performLayout() override;

private:
    friend class PixelRealignment;
    friend class RenderListRowSeparatorStart;

    [[nodiscard]] bool computeHighlighted() const;
    void updateHighlighted();
    void listen();
    // Whether the check asks for another frame.
    bool checkRealignment();

    ListRowSeparatorOptions m_options;
    toolkit::Color m_color;
    toolkit::TextDirection m_direction;
    double m_devicePixelRatio;
    PixelRealignment& m_realignment;
    RenderListRowSeparatorStart* m_start = nullptr;
    toolkit::ListenerSubscription m_statesSubscription;
    toolkit::ListenerSubscription m_focusSubscription;
    bool m_highlighted = false;
    std::optional<double> m_paintedFraction;
    std::optional<double> m_lastSeenFraction;
    bool m_realignRequested = false;
};

class RenderListRowSeparatorStart final : public toolkit::RenderProxyBox {
public:
    ~RenderListRowSeparatorStart() override;

    [[nodiscard]] RenderListRowSeparator* separator() const { return m_separator; }

protected:
    void performLayout() override;

private:
    friend class RenderListRowSeparator;
    RenderListRowSeparator* m_separator = nullptr;
};

} // namespace lumiq
