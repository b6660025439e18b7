/*
 * Two animated components for tests, each a stateful component whose state runs a 300 ms
 * controller on the tree's scheduler. The controller is made and started in initState, before
 * build dereferences it. Build hands it to a ListenableBuilder with a closure that reads the
 * controller's value anew each time it runs, so a tick rebuilds what the closure returns and not
 * the whole component. The closures capture the state itself, so they must not run once dispose
 * has dropped the controller.
 */
#pragma once

#include "toolkit/animation/curves.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stateful_component.h"

namespace toolkit::testing {

// A rounded card that slides, turns and fades in over 300 ms from the first frame.
class AnimatedCard final : public StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<State> createState() const override;
};

class AnimatedCardState final : public State {
public:
    ComponentPtr build(BuildContext&) override
    {
        return std::make_shared<ListenableBuilder>(*m_controller, [this](BuildContext&) {
            // One eased value drives all three effects. At t = 0.5 the card is 30 to the right,
            // turned by 15 degrees and half opaque; at t = 1 the transform is the identity and the
            // card is opaque.
            const double t = curves::easeOutCubic().transform(m_controller->value());
            QTransform transform;
            // QTransform applies the later call to a point first, so the card is turned and then
            // shifted along the unturned horizontal axis. With the two calls swapped it would
            // slide along a tilted line.
            transform.translate(60 * (1 - t), 0);
            transform.rotate(30 * (1 - t));
            ShapeDecoration decoration;
            decoration.color = Color(0xFF3366CC);
            decoration.shape =
                std::make_shared<RoundedSuperellipseBorder>(BorderRadius::circular(16));
            return std::make_shared<Align>(std::make_shared<Opacity>(
                t, std::make_shared<Transform>(
                       transform,
                       std::make_shared<DecoratedBox>(decoration, ConstrainedBox::sized(80, 60)))));
        });
    }

protected:
    void initState() override
    {
        AnimationControllerOptions options;
        options.duration = std::chrono::milliseconds(300);
        m_controller = std::make_unique<AnimationController>(scheduler(), options);
        m_controller->forward();
    }
    void dispose() override { m_controller.reset(); }

private:
    std::unique_ptr<AnimationController> m_controller;
};

// Defined below the state class because make_unique needs the complete type, and inline so that
// several test files can include the header.
inline std::unique_ptr<State> AnimatedCard::createState() const
{
    return std::make_unique<AnimatedCardState>();
}

// A small card that slides 100 logical pixels to the right over 300 ms from the first frame,
// inside a strip of 200 by 60 in the middle, in a layer of its own.
class SlidingCard final : public StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<State> createState() const override;
};

class SlidingCardState final : public State {
public:
    ComponentPtr build(BuildContext&) override
    {
        auto card = std::make_shared<ListenableBuilder>(*m_controller, [this](BuildContext&) {
            QTransform transform;
            // The shift follows the controller's value without a curve: at 0.4 the card stands 40
            // to the right. At the end the card, 60 wide, spans 100 to 160 and so stays inside the
            // strip of 200.
            transform.translate(100 * m_controller->value(), 0);
            return std::make_shared<Align>(
                std::make_shared<Transform>(
                    transform,
                    DecoratedBox::colored(Color(0xC03366CC), ConstrainedBox::sized(60, 40))),
                Alignment::centerLeft);
        });
        // The boundary and the fixed size sit outside the builder, so the strip and its layer keep
        // their place and size while the card inside moves.
        return std::make_shared<Align>(
            std::make_shared<RepaintBoundary>(ConstrainedBox::sized(200, 60, std::move(card))),
            Alignment::center);
    }

protected:
    void initState() override
    {
        AnimationControllerOptions options;
        options.duration = std::chrono::milliseconds(300);
        m_controller = std::make_unique<AnimationController>(scheduler(), options);
        m_controller->forward();
    }
    void dispose() override { m_controller.reset(); }

private:
    std::unique_ptr<AnimationController> m_controller;
};

inline std::unique_ptr<State> SlidingCard::createState() const
{
    return std::make_unique<SlidingCardState>();
}

} // namespace toolkit::testing
