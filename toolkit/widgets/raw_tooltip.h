#pragma once

#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/stateful_component.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace toolkit {

// Where a tooltip box goes: above or below its target point (the centre of the control, in
// overlay coordinates), `verticalOffset` away from it, and centred on it horizontally, kept
// `margin` from the overlay's edges. Below wins when only it fits; above when only it fits;
// otherwise the preference decides.
struct TooltipPlacement {
    double verticalOffset = 24;
    double margin = 10;
    bool preferBelow = true;

    [[nodiscard]] QPointF position(QSizeF overlay, QSizeF box, QPointF target) const;
};

struct RawTooltipOptions {
    // From the mouse entering the control to the tooltip showing.
    std::chrono::milliseconds hoverDelay{0};
    // How long the tooltip stays once the long press that showed it ends.
    std::chrono::milliseconds touchDelay{1500};
    // From the mouse leaving the control to the tooltip fading out.
    std::chrono::milliseconds dismissDelay{100};
    std::chrono::milliseconds fadeIn{150};
    std::chrono::milliseconds fadeOut{75};
    // A press on the control while the tooltip shows hides it at once.
    bool tapToDismiss = true;
    // A haptic when a long press shows the tooltip.
    bool feedback = true;
};

// Shows a tooltip for its child in the nearest overlay: at once when the mouse rests on the
// child, or on a long press. The tooltip is built by `builder` with the fade animation (0
// hidden, 1 shown), placed by `placement`, and takes no pointers. Idle while hidden: no timer
// and no ticker. Without an overlay above it nothing shows.
class RawTooltip final : public StatefulComponent {
public:
    using Builder = std::function<ComponentPtr(BuildContext& context, Animation<double>& fade)>;

    RawTooltip(std::optional<QString> semanticsTooltip, Builder builder, TooltipPlacement placement,
               ComponentPtr child, RawTooltipOptions options = {}, Key key = {})
        : StatefulComponent(std::move(key)), m_semanticsTooltip(std::move(semanticsTooltip)),
          m_builder(std::move(builder)), m_placement(placement), m_child(std::move(child)),
          m_options(options)
    {}

    // The text screen readers get for the child; none keeps the message from them.
    [[nodiscard]] const std::optional<QString>& semanticsTooltip() const
    {
        return m_semanticsTooltip;
    }
    [[nodiscard]] const Builder& builder() const { return m_builder; }
    [[nodiscard]] const TooltipPlacement& placement() const { return m_placement; }
    [[nodiscard]] const ComponentPtr& child() const { return m_child; }
    [[nodiscard]] const RawTooltipOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

private:
    std::optional<QString> m_semanticsTooltip;
    Builder m_builder;
    TooltipPlacement m_placement;
    ComponentPtr m_child;
    RawTooltipOptions m_options;
};

} // namespace toolkit
