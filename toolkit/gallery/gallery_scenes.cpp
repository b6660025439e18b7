/*
 * Holds a table of named scenes and the functions that build them. Three of them build a fixed
 * tree: rows with a stack, decorated shapes, and effects such as opacity and clipping. The fourth
 * is a stateful card: its state starts a controller when initialised, and a builder listening to
 * that controller places and fades the card by its current value. Small helpers keep fills,
 * padding and text alike across the scenes.
 */
#include "toolkit/gallery/gallery_scenes.h"

#include "toolkit/animation/curves.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/painting/stadium_border.h"
#include "toolkit/physics/spring_simulation.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_components.h"

#include <numbers>

namespace toolkit::gallery {

namespace {

ComponentPtr box(Color color, double width, double height)
{
    return DecoratedBox::colored(color, ConstrainedBox::sized(width, height));
}

ComponentPtr padded(ComponentPtr child)
{
    return std::make_shared<Padding>(EdgeInsets::all(12), std::move(child));
}

// The padding goes around the fill and not inside it, so the page colour shows for 12 on each side
// of a band.
ComponentPtr band(ComponentPtr child)
{
    return padded(DecoratedBox::colored(Color(0xFFEDEFF5), std::move(child)));
}

ComponentPtr text(const QString& value, double size)
{
    TextStyle style;
    style.fontSize = size;
    style.color = Color(0xFF1B1F2A);
    return std::make_shared<Text>(value, style);
}

FlexOptions options(MainAxisAlignment main, CrossAxisAlignment cross)
{
    FlexOptions result;
    result.mainAxisAlignment = main;
    result.crossAxisAlignment = cross;
    result.spacing = 8;
    return result;
}

ComponentPtr layoutScene()
{
    const Color blue(0xFF3F6FD8), teal(0xFF2BA39B), amber(0xFFE6A23C), rose(0xFFD9546E);
    // With only the right and bottom edges set, the box keeps its own size of 30 by 30.
    Positioned::Edges corner;
    corner.right = 8;
    corner.bottom = 8;
    // Left and right together fix the width: in a stack 300 wide the strip is 284.
    Positioned::Edges strip;
    strip.left = 8;
    strip.right = 8;
    strip.top = 8;
    strip.height = 10;
    // The last band is expanded and takes the height the four above it leave. In the third band
    // the flexible boxes have no width of their own and share what the fixed 40 and two gaps of 8
    // leave, in the ratio 1 to 2: of a width of 356, 300 remain, split into 100 and 200.
    return DecoratedBox::colored(
        Color(0xFFFFFFFF),
        Flex::column({
            band(Flex::row({box(blue, 60, 30), box(teal, 40, 50), box(amber, 80, 20)},
                           options(MainAxisAlignment::Start, CrossAxisAlignment::Center))),
            band(Flex::row({box(blue, 40, 30), box(teal, 40, 30), box(amber, 40, 30)},
                           options(MainAxisAlignment::SpaceBetween, CrossAxisAlignment::End))),
            band(Flex::row({box(blue, 40, 30), Flexible::expanded(box(teal, 0, 30), 1),
                            Flexible::expanded(box(amber, 0, 30), 2)},
                           options(MainAxisAlignment::Start, CrossAxisAlignment::Center))),
            band(Flex::row({text("Baseline", 28), text("aligned", 14), text("text", 20)},
                           options(MainAxisAlignment::Start, CrossAxisAlignment::Baseline))),
            Flexible::expanded(band(std::make_shared<Stack>(
                std::vector<ComponentPtr>{
                    box(blue, 200, 80),
                    box(teal, 40, 40),
                    std::make_shared<Positioned>(strip, DecoratedBox::colored(amber)),
                    std::make_shared<Positioned>(corner, box(rose, 30, 30)),
                },
                Alignment::center))),
        }));
}

ComponentPtr shapeTile(ShapeDecoration decoration)
{
    return padded(
        std::make_shared<DecoratedBox>(std::move(decoration), ConstrainedBox::sized(120, 70)));
}

ComponentPtr shapesScene()
{
    // Aligned inside, the stroke of 2 stays within the tile's 120 by 70.
    const BorderSide outline{Color(0xFF1B1F2A), 2, BorderStyle::Solid,
                             BorderSide::kStrokeAlignInside};
    ShapeDecoration rounded;
    rounded.color = Color(0xFF3F6FD8);
    rounded.shape = std::make_shared<RoundedRectangleBorder>(BorderRadius::circular(16));
    BoxShadow shadow;
    shadow.color = Color(0x55000000);
    shadow.offset = QPointF(0, 6);
    shadow.blurRadius = 14;
    rounded.shadows = {shadow};

    ShapeDecoration superellipse;
    superellipse.color = Color(0xFF2BA39B);
    superellipse.shape =
        std::make_shared<RoundedSuperellipseBorder>(BorderRadius::circular(24), outline);
    ShapeDecoration stadium;
    stadium.gradient = LinearGradient{
        Alignment::centerLeft, Alignment::centerRight, {Color(0xFFE6A23C), Color(0xFFD9546E)}, {}};
    stadium.shape = std::make_shared<StadiumBorder>();

    ShapeDecoration sweep;
    // The first and last colours are the same, so the sweep meets itself after the full turn
    // without a seam.
    sweep.gradient =
        SweepGradient{Alignment::center,
                      0.0,
                      2 * std::numbers::pi,
                      {Color(0xFFD9546E), Color(0xFF3F6FD8), Color(0xFF2BA39B), Color(0xFFD9546E)},
                      {}};
    // The radius is far more than the 35 that half the tile's height has room for, so the shape
    // has to cope with an oversized corner.
    sweep.shape = std::make_shared<RoundedSuperellipseBorder>(BorderRadius::circular(1000));

    FlexOptions centred;
    centred.mainAxisAlignment = MainAxisAlignment::Center;
    return DecoratedBox::colored(
        Color(0xFFF6F7FB),
        Flex::column({Flex::row({shapeTile(rounded), shapeTile(superellipse)}, centred),
                      Flex::row({shapeTile(stadium), shapeTile(sweep)}, centred)},
                     centred));
}

ComponentPtr effectsScene()
{
    // QTransform applies the last operation to a point first, so the card is scaled and then
    // turned. With equal factors on both axes the order makes no difference.
    QTransform turn;
    turn.rotate(12);
    turn.scale(1.2, 1.2);
    FlexOptions centred;
    centred.mainAxisAlignment = MainAxisAlignment::SpaceEvenly;
    // The column shrinks to its two boxes, 90 by 60 together, so that clips and effects bound the
    // card and not the space around it.
    const auto card = [](Color color) {
        FlexOptions compact;
        compact.mainAxisSize = MainAxisSize::Min;
        return Flex::column({box(color, 90, 40), box(Color(0xFF1B1F2A), 90, 20)}, compact);
    };
    // In the first card the clip is innermost, so its rounded outline turns and grows with the
    // card, and the opacity applies to the turned result. A saturation of 0 leaves the second card
    // in greys.
    return DecoratedBox::colored(
        Color(0xFFFFFFFF),
        Flex::row(
            {
                std::make_shared<Opacity>(
                    0.6, std::make_shared<Transform>(
                             turn, ClipPath::shape(std::make_shared<RoundedRectangleBorder>(
                                                       BorderRadius::circular(18)),
                                                   card(Color(0xFF3F6FD8))))),
                std::make_shared<ColorFiltered>(ColorMatrix::saturation(0.0),
                                                card(Color(0xFFD9546E))),
                ClipPath::shape(std::make_shared<StadiumBorder>(), card(Color(0xFF2BA39B))),
            },
            centred));
}

// A card that springs in from the left and fades in, driven by a spring simulation.
class SpringCard final : public StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<State> createState() const override;
};

class SpringCardState final : public State {
public:
    ComponentPtr build(BuildContext&) override
    {
        // The builder listens to the controller, so a new value reruns this closure without a
        // setState.
        return std::make_shared<ListenableBuilder>(*m_controller, [this](BuildContext&) {
            const double t = m_controller->value();
            QTransform slide;
            // At 0 the card is its own width of 160 to the left, at 0.5 it is 80 to the left and
            // at 1 it is in place. An overshoot to 1.1 puts it 16 to the right.
            slide.translate(-160 * (1 - t), 0);
            ShapeDecoration decoration;
            decoration.color = Color(0xFF3F6FD8);
            decoration.shape =
                std::make_shared<RoundedSuperellipseBorder>(BorderRadius::circular(20));
            // The slide uses t as it is, but the opacity is clamped because the controller's
            // bounds let t leave the range from 0 to 1.
            return DecoratedBox::colored(
                Color(0xFFFFFFFF),
                std::make_shared<Align>(std::make_shared<Opacity>(
                    std::clamp(t, 0.0, 1.0),
                    std::make_shared<Transform>(
                        slide, std::make_shared<DecoratedBox>(decoration,
                                                              ConstrainedBox::sized(160, 100))))));
        });
    }

protected:
    void initState() override
    {
        // The bounds are wider than the way from 0 to 1, which leaves the spring room to overshoot
        // at either end.
        AnimationControllerOptions options;
        options.lowerBound = -1.0;
        options.upperBound = 2.0;
        m_controller = std::make_unique<AnimationController>(scheduler(), options);
        // A bounce above 0 makes the spring pass its target before it settles there.
        m_controller->animateWith(std::make_shared<SpringSimulation>(
            SpringDescription::withDurationAndBounce(0.5, 0.3), 0.0, 1.0, 0.0));
    }
    void dispose() override { m_controller.reset(); }

private:
    std::unique_ptr<AnimationController> m_controller;
};

std::unique_ptr<State> SpringCard::createState() const
{
    return std::make_unique<SpringCardState>();
}

} // namespace

const std::map<QString, std::function<ComponentPtr()>>& scenes()
{
    // Built at the first call and kept from then on, so the returned reference stays valid. The
    // table stores functions, and a scene is built only when its function is called.
    static const std::map<QString, std::function<ComponentPtr()>> kScenes{
        {"layout", layoutScene},
        {"shapes", shapesScene},
        {"effects", effectsScene},
        {"spring", [] { return std::make_shared<SpringCard>(); }},
    };
    return kScenes;
}

} // namespace toolkit::gallery
