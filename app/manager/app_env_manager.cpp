/*
 * Lays a slanted warning band over a child component while the safe-mode switch is on, and returns
 * the child itself when it is off. The build method reads the switch and the reading direction;
 * the free function turns that direction into a corner, an angle and an offset, and does not look
 * at the switch.
 */
#include "app/manager/app_env_manager.h"

#include "app/providers/build_switches.h"

#include "reactive/container.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"

namespace manager {
namespace {

// A deep red that lets the page show through, so the ribbon marks without hiding.
constexpr toolkit::Color kRibbonColor{0xA0B71C1C};

} // namespace

toolkit::ComponentPtr safeModeRibbon(toolkit::ComponentPtr child, toolkit::TextDirection direction)
{
    const bool atLeft = direction == toolkit::TextDirection::RightToLeft;
    toolkit::TextStyle style;
    style.color = toolkit::Color(0xFFFFFFFF);
    style.fontSize = 10.2;
    style.fontWeight = 900;
    style.height = 1.0;
    auto band = toolkit::DecoratedBox::colored(
        kRibbonColor, std::make_shared<toolkit::Align>(
                          std::make_shared<toolkit::Text>(QStringLiteral("SAFE MODE"), style)));
    // Falling towards the window's inside from the corner's top edge.
    QTransform diagonal;
    // Qt's y axis points down, so a positive angle turns clockwise: 45 falls towards the right
    // edge, -45 towards the left one.
    diagonal.rotate(atLeft ? -45 : 45);
    toolkit::Positioned::Edges edges;
    // With the header's values the top is 28 - 16 / 2 = 20 and the side offset 28 - 120 / 2 = -32,
    // which puts the centre of the band 28 pixels from both edges.
    edges.top = AppEnvManager::kCornerInset - AppEnvManager::kHeight / 2;
    (atLeft ? edges.left : edges.right) = AppEnvManager::kCornerInset - AppEnvManager::kLength / 2;
    edges.width = AppEnvManager::kLength;
    edges.height = AppEnvManager::kHeight;
    auto ribbon = std::make_shared<toolkit::Positioned>(
        edges, std::make_shared<toolkit::PointerBarrier>(
                   toolkit::PointerPolicy::Ignore,
                   std::make_shared<toolkit::Transform>(diagonal, std::move(band))));
    // Half the band's length, 60, turned by 45 degrees reaches about 42 pixels along each axis,
    // past the 28 pixel inset, so both ends overrun the window and are cut off here.
    return std::make_shared<toolkit::ClipPath>(
        [](QSizeF size) {
            QPainterPath path;
            path.addRect(QRectF(QPointF(), size));
            return path;
        },
        std::make_shared<toolkit::Stack>(
            std::vector<toolkit::ComponentPtr>{std::move(child), std::move(ribbon)},
            toolkit::Alignment::topLeft, toolkit::StackFit::Passthrough),
        toolkit::ClipBehavior::HardEdge);
}

toolkit::ComponentPtr AppEnvManager::build(toolkit::BuildContext& context) const
{
    if (!m_container.read(providers::safeModeProvider))
        return m_child;
    return safeModeRibbon(m_child, toolkit::DirectionScope::of(context));
}

} // namespace manager
