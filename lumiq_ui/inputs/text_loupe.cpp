#include "lumiq_ui/inputs/text_loupe.h"

#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/target_platform.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/foundation/merged_listenable.h"
#include "toolkit/painting/layer.h"
#include "toolkit/painting/layer_replay.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/same_thread_blending.h"
#include "toolkit/painting/shape_border.h"
#include "toolkit/physics/spring_simulation.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>
#include <limits>

namespace lumiq {
namespace {

using toolkit::ComponentPtr;

constexpr QSizeF kLoupeSize(115, 85);
constexpr double kLoupeRise = 75;
constexpr double kLoupeEdge = 115.0 / 2 + 8;

const toolkit::SpringDescription kLoupeGrowSpring{.mass = 1, .stiffness = 70, .damping = 10};
const toolkit::SpringDescription kLoupeSlideSpring{.mass = 1, .stiffness = 506, .damping = 37.8};

// Draws, inside the lens, what the layers composed before it show around its focal point,
// enlarged, under a faint white tint.
class LoupeLensLayer final : public toolkit::Layer {
public:
    LoupeLensLayer(std::weak_ptr<const toolkit::Layer> root, QTransform toRoot, QPainterPath lens,
                   QPointF focalOffset)
        : m_root(std::move(root)), m_toRoot(toRoot), m_lens(std::move(lens)),
          m_focalOffset(focalOffset)
    {}

    void compose(QPainter& painter) const override
    {
        const QRectF rect = m_lens.boundingRect();
        painter.save();
        painter.setClipPath(m_lens, Qt::IntersectClip);
        if (const auto root = m_root.lock()) {
            const QPointF focus = m_toRoot.map(rect.center() + m_focalOffset);
            const QSizeF seen = rect.size() / kTextLoupeMagnification;
            const QRectF area(focus - QPointF(seen.width() / 2, seen.height() / 2), seen);
            const double scale =
                kTextLoupeMagnification * std::max(1.0, painter.combinedTransform().m11());
            painter.drawImage(rect, toolkit::replayBeneath(root, *this, area, scale));
        }
        painter.fillPath(m_lens, toolkit::sameThreadBrush(QColor(255, 255, 255, 0x0A), painter));
        painter.restore();
    }

private:
    std::weak_ptr<const toolkit::Layer> m_root;
    QTransform m_toRoot;
    QPainterPath m_lens;
    QPointF m_focalOffset;
};

class RenderLoupeLens final : public toolkit::RenderBox {
public:
    RenderLoupeLens(QPointF focalOffset, toolkit::Color border)
        : m_focalOffset(focalOffset), m_border(border)
    {}

    void setLook(QPointF focalOffset, toolkit::Color border)
    {
        if (focalOffset == m_focalOffset && border == m_border)
            return;
        m_focalOffset = focalOffset;
        m_border = border;
        markNeedsPaint();
    }

    QSizeF computeDryLayout(const toolkit::BoxConstraints& constraints) override
    {
        return constraints.biggest();
    }

    void paint(toolkit::PaintingContext& context, QPointF offset) override
    {
        const QRectF rect(offset, size());
        const QPainterPath lens = superellipseShape(1000)->outerPath(rect);
        toolkit::Canvas& canvas = context.canvas();
        // The shadow shows only outside the lens, whose content is translucent.
        QPainterPath outside;
        outside.addRect(rect.adjusted(-24, -24, 24, 24));
        canvas.save();
        canvas.clipPath(outside.subtracted(lens));
        canvas.drawShadow(lens, toolkit::Color(0x0F000000), 12 * 0.57735 + 0.5);
        canvas.restore();

        const toolkit::RenderObject* top = this;
        while (top->parent())
            top = top->parent();
        // The lens layer draws in the painting's coordinates, which lie `offset` from the box's.
        const QTransform toRoot =
            QTransform::fromTranslate(-offset.x(), -offset.y()) * transformTo(nullptr);
        context.appendLayer(
            std::make_shared<LoupeLensLayer>(top->layer(), toRoot, lens, m_focalOffset));
        QPen pen(m_border.toQColor(), 1);
        context.canvas().strokePath(
            superellipseShape(1000)->outerPath(rect.adjusted(0.5, 0.5, -0.5, -0.5)), pen);
    }

private:
    QPointF m_focalOffset;
    toolkit::Color m_border;
};

class LoupeLens final : public toolkit::RenderComponent {
public:
    LoupeLens(QPointF focalOffset, toolkit::Color border)
        : RenderComponent(), m_focalOffset(focalOffset), m_border(border)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderLoupeLens>(m_focalOffset, m_border);
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        static_cast<RenderLoupeLens&>(box).setLook(m_focalOffset, m_border);
    }

private:
    QPointF m_focalOffset;
    toolkit::Color m_border;
};

class TextLoupeState final : public toolkit::StateOf<TextLoupe> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<toolkit::ListenableBuilder>(
            *m_motion, [this](toolkit::BuildContext& context) -> ComponentPtr {
                const TextLoupeFrame frame = textLoupeFrame(m_grow->value(), m_x->value(),
                                                            component().info().value().caretRect);
                // The info is in the window's coordinates; the overlay may lie elsewhere.
                const QPointF origin = overlayOrigin();
                toolkit::Positioned::Edges edges;
                edges.left = frame.rect.left() - origin.x();
                edges.top = frame.rect.top() - origin.y();
                edges.width = frame.rect.width();
                edges.height = frame.rect.height();
                const toolkit::Color border =
                    toolkit::Color(colorSchemeOf(context).onSurface).withAlpha(0.08);
                return std::make_shared<toolkit::Stack>(
                    std::vector<ComponentPtr>{std::make_shared<toolkit::Positioned>(
                        edges, std::make_shared<toolkit::Opacity>(
                                   frame.opacity,
                                   std::make_shared<LoupeLens>(frame.focalOffset, border)))});
            });
    }

protected:
    void initState() override
    {
        toolkit::AnimationControllerOptions grow;
        grow.upperBound = 1.2;
        grow.reverseDuration = std::chrono::milliseconds(276);
        m_grow = toolkit::TickerMode::createAnimationController(context(), grow);
        toolkit::AnimationControllerOptions x;
        x.lowerBound = -std::numeric_limits<double>::infinity();
        x.upperBound = std::numeric_limits<double>::infinity();
        m_x = toolkit::TickerMode::createAnimationController(context(), x);
        m_motion = std::make_unique<toolkit::MergedListenable>(
            std::vector<toolkit::Listenable*>{m_grow.get(), m_x.get(), &component().info()});
        m_info = component().sharedInfo();
        startGrowing();
        m_controllerLifetime = component().controller().lifetime();
        component().controller().setAnimationController(m_grow.get());
        listen();
    }
    void didChangeDependencies() override { updateX(); }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        auto& before = static_cast<const TextLoupe&>(old).info();
        if (&before == &component().info())
            return;
        before.removeListener(m_infoListener);
        m_info = component().sharedInfo();
        m_motion = std::make_unique<toolkit::MergedListenable>(
            std::vector<toolkit::Listenable*>{m_grow.get(), m_x.get(), &component().info()});
        listen();
        updateX();
    }
    void dispose() override
    {
        component().info().removeListener(m_infoListener);
        if (!m_controllerLifetime.expired() &&
            component().controller().animationController() == m_grow.get())
            component().controller().setAnimationController(nullptr);
        m_motion.reset();
        m_x.reset();
        m_grow.reset();
    }

private:
    [[nodiscard]] QPointF overlayOrigin() const
    {
        const toolkit::RenderBox* box = context().findRenderBox();
        return box && box->hasSize() && box->isAttached() ? box->transformTo(nullptr).map(QPointF())
                                                          : QPointF();
    }
    void listen()
    {
        m_infoListener = component().info().addListener([this] {
            if (!m_controllerLifetime.expired() && !component().controller().isShown())
                startGrowing();
            updateX();
        });
    }
    void startGrowing()
    {
        m_grow->animateWith(std::make_shared<toolkit::SpringSimulation>(
                                kLoupeGrowSpring, m_grow->value(), 1.0, m_grow->velocity(),
                                toolkit::Tolerance{}, toolkit::SnapToEnd::Yes),
                            toolkit::AnimationDirection::Forward);
    }
    void updateX()
    {
        const double target = textLoupeTargetX(component().info().value().globalGesturePosition.x(),
                                               toolkit::MediaScope::sizeOf(context()).width());
        if (!m_lastX)
            m_x->setValue(target);
        else if (target != *m_lastX)
            m_x->animateWith(std::make_shared<toolkit::SpringSimulation>(
                kLoupeSlideSpring, m_x->value(), target, m_x->velocity(), toolkit::Tolerance{},
                toolkit::SnapToEnd::Yes));
        m_lastX = target;
    }

    std::unique_ptr<toolkit::AnimationController> m_grow;
    std::unique_ptr<toolkit::AnimationController> m_x;
    std::unique_ptr<toolkit::MergedListenable> m_motion;
    std::optional<double> m_lastX;
    toolkit::ListenerId m_infoListener = 0;
    std::weak_ptr<void> m_controllerLifetime;
    // Kept while the loupe listens to it.
    std::shared_ptr<toolkit::ValueNotifier<TextLoupeInfo>> m_info;
};

} // namespace

TextLoupeController::~TextLoupeController()
{
    setAnimationController(nullptr);
    removeEntry();
}

void TextLoupeController::show(toolkit::OverlayState& overlay, toolkit::OverlayEntry::Builder loupe)
{
    removeEntry();
    m_entry = std::make_shared<toolkit::OverlayEntry>(std::move(loupe));
    overlay.insert(m_entry);
}

void TextLoupeController::hide()
{
    if (!m_animation || m_animation->isDismissed()) {
        removeEntry();
        return;
    }
    m_animation->reverse();
}

bool TextLoupeController::isShown() const
{
    const bool growing = !m_animation ||
                         m_animation->status() == toolkit::AnimationStatus::Forward ||
                         m_animation->isCompleted();
    return m_entry && m_entry->isInserted() && growing;
}

void TextLoupeController::setAnimationController(toolkit::AnimationController* animation)
{
    if (m_animation)
        m_animation->removeStatusListener(m_statusListener);
    m_animation = animation;
    m_statusListener = 0;
    if (!m_animation)
        return;
    m_statusListener = m_animation->addStatusListener([this] {
        // Hidden once shrunk back: the loupe leaves the overlay.
        if (m_animation->isDismissed())
            removeEntry();
    });
}

void TextLoupeController::removeEntry()
{
    if (!m_entry)
        return;
    const toolkit::OverlayEntryPtr entry = std::move(m_entry);
    entry->remove();
}

TextLoupeFrame textLoupeFrame(double grow, double x, const QRectF& caret)
{
    const double b = std::min(grow, 1.0);
    const QPointF c = caret.center();
    const QSizeF size(caret.width() + (kLoupeSize.width() - caret.width()) * grow,
                      caret.height() + (kLoupeSize.height() - caret.height()) * grow);
    const QPointF centre(c.x() + (x - c.x()) * b, c.y() - kLoupeRise * b);
    return {.rect = QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size),
            .opacity = std::clamp(2 * grow, 0.0, 1.0),
            .focalOffset = QPointF(0, kLoupeRise * b)};
}

double textLoupeTargetX(double gestureX, double screenWidth)
{
    return std::clamp(gestureX, kLoupeEdge, std::max(kLoupeEdge, screenWidth - kLoupeEdge));
}

toolkit::ComponentPtr textLoupeFor(toolkit::BuildContext& context, TextLoupeController& controller,
                                   std::shared_ptr<toolkit::ValueNotifier<TextLoupeInfo>> info)
{
    if (isDesktop(Theme::of(context).platform()))
        return nullptr;
    return std::make_shared<TextLoupe>(controller, std::move(info));
}

void TextLoupeMagnifier::show(toolkit::BuildContext& context, const TextLoupeInfo& info)
{
    m_info->setValue(info);
    toolkit::OverlayState* overlay = toolkit::Overlay::of(context);
    if (!overlay || isDesktop(Theme::of(context).platform()))
        return;
    m_controller.show(*overlay, [this](toolkit::BuildContext& here) {
        return textLoupeFor(here, m_controller, m_info);
    });
}

void TextLoupeMagnifier::update(const TextLoupeInfo& info)
{
    m_info->setValue(info);
}

void TextLoupeMagnifier::hide()
{
    m_controller.hide();
}

std::unique_ptr<toolkit::State> TextLoupe::createState() const
{
    return std::make_unique<TextLoupeState>();
}

} // namespace lumiq
