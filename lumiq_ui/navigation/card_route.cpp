/*
 * Moves a page by a spring on the route's controller and paints it as a card whose position is
 * worked out afresh from the current animation values. The route starts the spring on push and
 * pop, and watches the card above it for overdrag and for the style in which it gives way. The
 * render box listens to those same values and repaints when one changes; painting, hit testing and
 * coordinate mapping share one rectangle, so they agree on where the card is. Status changes also
 * switch the page between live painting and a snapshot, and refresh the record published for its
 * bar items.
 */
#include "lumiq_ui/navigation/card_route.h"

#include "lumiq_ui/glass/liquid_glass_host.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/motion/arriving_simulation.h"
#include "lumiq_ui/navigation/deferred_push.h"
#include "lumiq_ui/navigation/drag_back.h"
#include "lumiq_ui/navigation/steady_geometry.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/gradient.h"
#include "toolkit/painting/rounded_path.h"
#include "toolkit/physics/spring_simulation.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/snapshot.h"
#include "toolkit/widgets/ticker_mode.h"

#include <QLinearGradient>

#include <algorithm>
#include <cmath>

namespace lumiq {

namespace {

// Starting speed per unit of distance when no velocity is handed in: a full push from 0 to 1
// starts at 9 per second, a full pop at -9.
constexpr double kPushVelocityFactor = 9.0;
// Fraction of its width by which a fully covered card moves aside: 120 on a 400 wide box.
constexpr double kCoveredShift = 0.3;
// Total width a receding card loses, both sides together, in logical units. On a 400 wide box that
// is 34.667 / 400, about 0.087, so the card shrinks to about 0.913 of its size.
constexpr double kRecedeInset = 34.667;
// Upper bound on that loss as a fraction. It takes over on boxes narrower than about 173, where
// the fixed inset would be more than a fifth of the width.
constexpr double kMaxRecede = 0.2;
constexpr double kShadowWidth = 36.0;

bool isSquare(const toolkit::BorderRadius& radius)
{
    return radius.topLeft == 0 && radius.topRight == 0 && radius.bottomRight == 0 &&
           radius.bottomLeft == 0;
}

// Goes by status and not by value, so an animation that was just started counts as running while
// it still stands at its start.
bool isRunning(const toolkit::Animation<double>& animation)
{
    return animation.status() == toolkit::AnimationStatus::Forward ||
           animation.status() == toolkit::AnimationStatus::Reverse;
}

// Used for both the settle time and the live spring, so the computed duration describes the motion
// that is really run.
toolkit::Tolerance pushTolerance()
{
    return {0.001, 0.001, 0.01};
}

// The soft shadow along the leading edge of a moving card: the tail areas of a normal
// distribution, so it fades without a visible end.
const std::array<toolkit::Color, 6>& cardShadowColors()
{
    static const std::array<toolkit::Color, 6> colors = [] {
        // Upper tail areas at 0, 0.5, 1, 1.5 and 2 standard deviations. The last entry is set to
        // exactly 0 so that the band ends fully transparent. The darkest stop, at the card's edge,
        // has an alpha of 0.04 * 0.5 = 0.02.
        const double areas[] = {0.5, 0.3085, 0.1587, 0.0668, 0.0228, 0.0};
        std::array<toolkit::Color, 6> result;
        for (std::size_t i = 0; i < result.size(); ++i)
            result[i] = toolkit::Color(0xFF000000).withAlpha(0.04 * areas[i]);
        return result;
    }();
    return colors;
}

// Paints one card: where it sits, how large it is, its clip, shadow, backdrop and veil. The route
// is kept so that the animations it reads live as long as the box.
class RenderCardTransition final : public toolkit::RenderProxyBox {
public:
    // Everything the painting takes from the theme and surroundings rather than from the
    // animations. It is compared as a whole to decide on a repaint, so a new field takes part
    // without further work.
    struct Look {
        toolkit::Color color;
        toolkit::BorderRadius radius;
        toolkit::Color pageColor;
        toolkit::Color edgeColor;
        bool isLight = true;
        bool rightToLeft = false;
        double devicePixelRatio = 1.0;
        bool operator==(const Look&) const = default;
    };

    RenderCardTransition(std::shared_ptr<CardRoute> route,
                         std::shared_ptr<toolkit::ValueNotifier<double>> stillDrag)
        : m_route(std::move(route)), m_stillDrag(std::move(stillDrag))
    {
        // Whatever paint() and cardRect() read from the route has to be listened to here, or the
        // card would stand still while that value changes. The casts lift const just to add a
        // listener; the box does not write to these notifiers.
        listen(m_route->cardEntry());
        listen(m_route->secondaryAnimation());
        listen(dragBack());
        listen(const_cast<toolkit::ValueNotifier<double>&>(m_route->nextOverdrag()));
        listen(const_cast<toolkit::ValueNotifier<bool>&>(m_route->receding()));
    }
    ~RenderCardTransition() override
    {
        // The list holds raw pointers. They are still valid here because the members, and with
        // them the shared route, are destroyed after this body has run. The still notifier is
        // shared between boxes and outlives them, so an entry left behind would call into a dead
        // box.
        for (auto& [listenable, id] : m_listeners)
            listenable->removeListener(id);
    }

    void setLook(const Look& look)
    {
        if (look == m_look)
            return;
        m_look = look;
        markNeedsPaint();
    }

    // Paints from back to front: backdrop, edge shadow, the card itself, then the veil. At rest it
    // takes a short path with no clip, shadow or veil.
    void paint(toolkit::PaintingContext& context, QPointF offset) override
    {
        if (!child())
            return;
        const QSizeF box = size();
        const QRectF bounds(offset, box);
        toolkit::Canvas& canvas = context.canvas();
        if (!isTransitioning()) {
            if (m_look.color.alpha() > 0)
                canvas.fillRect(bounds, m_look.color);
            context.paintChild(*child(), offset);
            return;
        }
        const QRectF card = cardRect().translated(offset);
        const double cover = coverAmount();
        const bool receding = m_route->receding().value();
        const bool completed = m_route->cardEntry().isCompleted();
        // Once the card has fully entered and something covers it, its shift or shrinking lays
        // bare part of the box, which has to be filled. While the card is still entering, that
        // area is left unpainted so that whatever lies below shows through.
        if (cover > 0 && completed) {
            if (receding)
                context.canvas().fillRect(bounds, m_look.pageColor);
            else
                paintBackdrop(context.canvas(), bounds, card);
        }
        // The shadow belongs to a card on its way in or out over another page; a card that has
        // fully entered and is being covered has none.
        if (m_look.isLight && !completed)
            paintEdgeShadow(context.canvas(), card);
        // The card's width differs from the box's only while it recedes. The page keeps its
        // laid-out size and is scaled as a picture, with one factor for both axes because
        // cardRect() shrinks them alike. A zero-width box keeps equal widths, so the division is
        // not reached.
        auto paintCard = [this, card, box](toolkit::PaintingContext& inner, QPointF) {
            inner.canvas().fillRect(card, m_look.pageColor);
            if (card.width() != box.width()) {
                const double scale = card.width() / box.width();
                inner.pushTransform(card.topLeft(), QTransform::fromScale(scale, scale),
                                    [this](toolkit::PaintingContext& scaled, QPointF at) {
                                        scaled.paintChild(*child(), at);
                                    });
            } else {
                inner.paintChild(*child(), card.topLeft());
            }
        };
        // Square corners need no clip. A receding card that has fully entered is not clipped
        // either: its backdrop has the same page colour as the card's own fill.
        if (!isSquare(m_look.radius) && (!receding || !completed)) {
            context.pushClipPath(
                QPointF(),
                toolkit::roundedPath(card, m_look.radius, toolkit::CornerStyle::Superellipse),
                toolkit::ClipBehavior::AntiAlias, paintCard);
        } else {
            paintCard(context, QPointF());
        }
        // The veil lies over the whole box, backdrop included, and deepens with the cover: at half
        // cover a shifted card gets 0.05 and a receding one 0.075. Overdrag of the card above may
        // take the cover past 1, and the clamp keeps the veil from darkening further.
        if (cover > 0) {
            const double alpha = (receding ? 0.15 : 0.1) * std::min(cover, 1.0);
            context.canvas().fillRect(bounds, toolkit::Color(0xFF000000).withAlpha(alpha));
        }
    }

    void applyPaintTransform(const toolkit::RenderObject& child,
                             QTransform& transform) const override
    {
        RenderProxyBox::applyPaintTransform(child, transform);
        // Adds the card's motion so that positions mapped through this box match what is painted.
        // During a steady measurement the motion is left out, and the page reports the place it
        // has at rest.
        if (isTransitioning() && !isMeasuringSteadyGeometry())
            transform *= cardTransform();
    }

    // Takes the point back through the card's motion before asking the page. With the card 100 to
    // the right, a touch at 150 reaches the page at 50. If the transform has no inverse, nothing
    // is hit.
    bool hitTestChildren(toolkit::HitTestResult& result, QPointF position) override
    {
        if (!child())
            return false;
        if (!isTransitioning())
            return RenderProxyBox::hitTestChildren(result, position);
        bool invertible = false;
        const QTransform inverse = cardTransform().inverted(&invertible);
        return invertible && RenderProxyBox::hitTestChildren(result, inverse.map(position));
    }

    // The card's rectangle in the box, for a box of the current size.
    [[nodiscard]] QRectF cardRect() const
    {
        const double w = size().width();
        QRectF card(QPointF(), size());
        const double secondary = m_route->secondaryAnimation().value();
        const bool receding = m_route->receding().value();
        if (receding && w > 0) {
            // Shrinks about the centre in step with the secondary animation. For a width of 400
            // and a value of 0.5, the scale is 1 - 0.0867 * 0.5, about 0.957. The width check
            // above keeps the inset from being divided by zero.
            const double scale = 1.0 - std::min(kRecedeInset / w, kMaxRecede) * secondary;
            const QPointF centre = card.center();
            card = QRectF(centre.x() - w * scale / 2, centre.y() - card.height() * scale / 2,
                          w * scale, card.height() * scale);
        }
        const double t = m_route->cardEntry().value();
        const double d = dragBack().value();
        // A receding card stays in place, so the sideways shift applies only to the other style.
        const double shift = receding ? 0.0 : kCoveredShift * w * coverAmount();
        const double dpr = m_look.devicePixelRatio;
        // Entry places the card from the trailing side: at t = 0.25 with no drag, a 400 wide card
        // sits at 300. Fully entered and fully covered, it sits at -120. Rounding in device pixels
        // keeps the page from being drawn between pixels: at a ratio of 3, 33.4 becomes 100 / 3 =
        // 33.333. The mirroring for right-to-left comes last, so both directions round alike.
        double x = std::round(((1.0 - t - d) * w - shift) * dpr) / dpr;
        if (m_look.rightToLeft)
            x = -x;
        return card.translated(x, 0);
    }

private:
    // A route without drag-back falls back to the still notifier, so callers can always read and
    // listen without a null check.
    [[nodiscard]] toolkit::ValueNotifier<double>& dragBack() const
    {
        DragBack* drag = m_route->dragBackOf();
        return drag ? drag->overdrag() : *m_stillDrag;
    }
    // At rest means fully entered with nothing above. A card that is completely covered therefore
    // still counts as in transition and keeps its shifted or receded place.
    [[nodiscard]] bool isTransitioning() const
    {
        return !(m_route->cardEntry().isCompleted() && m_route->secondaryAnimation().isDismissed());
    }
    // Adds the overdrag of the card above to the secondary animation, so this card follows a
    // finger past the end of that animation. The sum may exceed 1.
    [[nodiscard]] double coverAmount() const
    {
        return m_route->secondaryAnimation().value() + m_route->nextOverdrag().value();
    }
    // The rectangle of cardRect() as a transform. The left factor applies first in Qt, so the page
    // is scaled about its own origin and then moved; in the other order the offset would be scaled
    // too. An empty width gives a scale of 1 instead of a division by zero.
    [[nodiscard]] QTransform cardTransform() const
    {
        const QRectF card = cardRect();
        const double scale = size().width() > 0 ? card.width() / size().width() : 1.0;
        return QTransform::fromScale(scale, scale) *
               QTransform::fromTranslate(card.left(), card.top());
    }

    void listen(toolkit::Listenable& listenable)
    {
        m_listeners.emplace_back(&listenable, listenable.addListener([this] { markNeedsPaint(); }));
    }

    // Fills just what the card leaves bare: a strip on either side and a square behind each
    // rounded corner. The card is painted afterwards and covers the overlap.
    void paintBackdrop(toolkit::Canvas& canvas, const QRectF& bounds, const QRectF& card) const
    {
        const toolkit::BorderRadius& r = m_look.radius;
        // Pieces reach one unit under the card so that no hairline shows along its antialiased
        // edge. With a 400 wide box at 0 and the card at -120, the right strip runs from 279 to
        // 400, while the left strip falls outside the box and is dropped below.
        const QRectF pieces[] = {
            QRectF(QPointF(bounds.left(), bounds.top()), QPointF(card.left() + 1, bounds.bottom())),
            QRectF(QPointF(card.right() - 1, bounds.top()),
                   QPointF(bounds.right(), bounds.bottom())),
            QRectF(card.left(), card.top(), r.topLeft + 1, r.topLeft + 1),
            QRectF(card.right() - r.topRight - 1, card.top(), r.topRight + 1, r.topRight + 1),
            QRectF(card.right() - r.bottomRight - 1, card.bottom() - r.bottomRight - 1,
                   r.bottomRight + 1, r.bottomRight + 1),
            QRectF(card.left(), card.bottom() - r.bottomLeft - 1, r.bottomLeft + 1,
                   r.bottomLeft + 1),
        };
        for (const QRectF& piece : pieces) {
            const QRectF clipped = piece.intersected(bounds);
            if (!clipped.isEmpty())
                canvas.fillRect(clipped, m_look.edgeColor);
        }
    }

    // Draws the band outside the card's leading edge: left of it, or right of it in a
    // right-to-left layout. With the edge at 300 it spans 264 to 300, or 300 to 336 when mirrored.
    // It stops short of the two rounded corners on that side, where the straight edge ends.
    void paintEdgeShadow(toolkit::Canvas& canvas, const QRectF& card) const
    {
        const bool rtl = m_look.rightToLeft;
        const double edge = rtl ? card.right() : card.left();
        const double top = card.top() + (rtl ? m_look.radius.topRight : m_look.radius.topLeft);
        const double bottom =
            card.bottom() - (rtl ? m_look.radius.bottomRight : m_look.radius.bottomLeft);
        // Corner radii that use up the whole height leave no straight edge to shade.
        if (bottom <= top)
            return;
        const double outer = rtl ? edge + kShadowWidth : edge - kShadowWidth;
        const QRectF band(QPointF(std::min(edge, outer), top),
                          QPointF(std::max(edge, outer), bottom));
        QLinearGradient gradient(QPointF(edge, 0), QPointF(outer, 0));
        const auto& colors = cardShadowColors();
        // Six colours make five intervals, so the stops run 0, 0.2, up to 1. The divisor has to
        // stay one less than the number of colours.
        for (std::size_t i = 0; i < colors.size(); ++i)
            gradient.setColorAt(double(i) / 5.0, colors[i].toQColor());
        QPainterPath path;
        path.addRect(band);
        canvas.fillPath(path, QBrush(gradient));
    }

    std::shared_ptr<CardRoute> m_route;
    // Stands in for the overdrag of a route that cannot be dragged back.
    std::shared_ptr<toolkit::ValueNotifier<double>> m_stillDrag;
    Look m_look;
    // What has to be undone on destruction: the source and the id it gave out. The sources are not
    // owned through this list.
    std::vector<std::pair<toolkit::Listenable*, toolkit::ListenerId>> m_listeners;
};

// Connects the route to its render box: reads theme, direction and pixel ratio from the context
// into a Look and hands that over on creation and on each update.
class CardTransition final : public toolkit::RenderComponent {
public:
    CardTransition(std::shared_ptr<CardRoute> route, toolkit::Color color,
                   toolkit::ComponentPtr child)
        : RenderComponent(onlyChild(std::move(child))), m_route(std::move(route)), m_color(color)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override
    {
        // One zero notifier serves all cards. It has to stay at 0, since its value enters the
        // position of each card without drag-back.
        static auto still = std::make_shared<toolkit::ValueNotifier<double>>(0.0);
        auto box = std::make_unique<RenderCardTransition>(m_route, still);
        box->setLook(lookOf(context));
        return box;
    }
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override
    {
        // Just the look is refreshed on an existing box; the route is fixed when the box is
        // created.
        static_cast<RenderCardTransition&>(box).setLook(lookOf(context));
    }

private:
    [[nodiscard]] RenderCardTransition::Look lookOf(toolkit::BuildContext& context) const
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        RenderCardTransition::Look look;
        look.color = m_color;
        look.radius = m_route->cardRadius(context);
        look.pageColor = toolkit::Color(colorIn(SurfaceLevel::Page, scheme));
        look.edgeColor = toolkit::Color(scheme.surfaceContainerLowest);
        look.isLight = scheme.brightness == Brightness::Light;
        look.rightToLeft =
            toolkit::DirectionScope::of(context) == toolkit::TextDirection::RightToLeft;
        look.devicePixelRatio = toolkit::MediaScope::devicePixelRatioOf(context);
        return look;
    }

    std::shared_ptr<CardRoute> m_route;
    toolkit::Color m_color;
};

} // namespace

// The two directions are deliberately unlike: a value of 0.01 counts as present when running
// forward, and 0.99 does not when running in reverse. What depends on it therefore switches at the
// start of a motion in either direction and not at its end.
bool presentIn(const toolkit::Animation<double>& animation)
{
    switch (animation.status()) {
    case toolkit::AnimationStatus::Completed:
        return true;
    case toolkit::AnimationStatus::Forward:
        return animation.value() > 0;
    case toolkit::AnimationStatus::Reverse:
        return animation.value() == 1.0;
    case toolkit::AnimationStatus::Dismissed:
        return false;
    }
    // Reached only by a status outside the enumerators above; such a value counts as not present.
    return false;
}

// The controller is held by shared pointer because the Snapshot component built in
// cardTransition() holds it as well.
CardRoute::CardRoute(toolkit::RouteSettings settings, toolkit::RequestFocus requestFocus)
    : ModalRoute(std::move(settings), requestFocus),
      m_motionSnapshot(std::make_shared<toolkit::SnapshotController>())
{}

CardRoute::~CardRoute() = default;

const toolkit::SpringDescription& CardRoute::pushSpring()
{
    static const auto spring = toolkit::SpringDescription::withDurationAndBounce(0.300, 0.0);
    return spring;
}

// Samples the spring from 0 towards 1 and returns the first millisecond at which it is both near
// the target and slow. Both tests are needed: a bouncy spring can pass through the target at
// speed, and can stand still for a moment far from it. A spring that does not settle gives 10
// seconds.
std::chrono::milliseconds CardRoute::springSettleDuration(const toolkit::SpringDescription& spring,
                                                          double velocity)
{
    const toolkit::SpringSimulation simulation(spring, 0.0, 1.0, velocity, pushTolerance());
    for (int ms = 0; ms < 10'000; ++ms) {
        const double t = ms / 1000.0;
        const double distance = std::abs(simulation.x(t) - 1.0);
        const double speed = std::abs(simulation.dx(t));
        if (distance < 0.001 && speed < 0.01)
            return std::chrono::milliseconds(ms);
    }
    return std::chrono::milliseconds(10'000);
}

std::chrono::milliseconds CardRoute::transitionDuration() const
{
    // Worked out once, for a full push: a distance of 1 gives a starting velocity equal to the
    // factor.
    static const auto duration = springSettleDuration(pushSpring(), kPushVelocityFactor);
    return duration;
}

toolkit::BorderRadius CardRoute::cardRadius(toolkit::BuildContext& context) const
{
    return toolkit::MediaScope::displayCornerRadiiOf(context);
}

bool CardRoute::canTransitionTo(const toolkit::TransitionRoute& next) const
{
    // Casting the pointer gives null for other kinds of route, where casting the reference would
    // throw.
    return dynamic_cast<const CardRoute*>(&next) != nullptr;
}

// A deferred push supplies its own controller, which adjusts the elapsed time of the motion. The
// navigator is dereferenced here, so the route must already belong to one.
std::unique_ptr<toolkit::AnimationController> CardRoute::createAnimationController()
{
    if (DeferredPush* deferred = deferredPushOf())
        return deferred->createController(*this, *navigator());
    return ModalRoute::createAnimationController();
}

void CardRoute::install()
{
    ModalRoute::install();
    // Value changes touch just the bar items, since presentIn() depends on the value. Whether to
    // paint from a snapshot depends on statuses and not on values, so it is decided again when a
    // status changes.
    for (toolkit::Animation<double>* animation : {&animation(), &secondaryAnimation()}) {
        m_listeners.emplace_back(animation, animation->addListener([this] { updateBarItems(); }));
        m_statusListeners.emplace_back(animation, animation->addStatusListener([this] {
            updateMotionSnapshot();
            updateBarItems();
        }));
    }
    // The receding style changes both which snapshot rule applies and whether the bar is lifted,
    // so both are computed again.
    m_listeners.emplace_back(&m_receding, m_receding.addListener([this] {
        updateMotionSnapshot();
        updateBarItems();
    }));
    // From here on the record follows the animations: a page about to be pushed is not shown
    // yet, so that its bar items come in with it instead of dipping out as it starts.
    updateBarItems();
}

void CardRoute::dispose()
{
    // The listeners capture this route, so they go before the base class is disposed and while the
    // animations they hang on are still there.
    for (auto& [listenable, id] : m_listeners)
        listenable->removeListener(id);
    m_listeners.clear();
    for (auto& [animation, id] : m_statusListeners)
        animation->removeStatusListener(id);
    m_statusListeners.clear();
    // The overdrag notifier belongs to the card above, not to this route. The stored id has a
    // meaning only while the source is set, which is why the source is cleared right after.
    if (m_nextOverdragSource)
        m_nextOverdragSource->removeListener(m_nextOverdragListener);
    m_nextOverdragSource = nullptr;
    if (DragBack* drag = dragBackOf())
        drag->dispose();
    ModalRoute::dispose();
}

// Either way the base didPush has run before the spring starts, because a deferred push calls its
// callback before returning. With a deferred push the ticker may be held at this point: the spring
// is set up but waits for the release.
void CardRoute::didPush()
{
    if (DeferredPush* deferred = deferredPushOf())
        deferred->push(*this, [this] { ModalRoute::didPush(); });
    else
        ModalRoute::didPush();
    animateTo(1.0);
}

// The velocity is taken before the base class handles the pop, so it is that of the motion being
// interrupted. A card popped at 0.6 while still moving in at 2 per second slows down and turns
// round instead of jumping to a new speed. A controller that is already dismissed gets no spring,
// as there is no way left to go.
bool CardRoute::didPop(const toolkit::RouteResult& result)
{
    std::optional<double> velocity;
    if (controller().isRunning())
        velocity = controller().velocity();
    if (!ModalRoute::didPop(result))
        return false;
    DragBack* drag = dragBackOf();
    // A drag-back release drives the controller itself.
    if ((!drag || !drag->isDragging()) && !controller().isDismissed())
        animateTo(0.0, velocity);
    return true;
}

void CardRoute::animateTo(double target, std::optional<double> velocity)
{
    toolkit::AnimationController& motion = controller();
    // Without a given velocity the start is proportional to the distance left: from 0.4 to 1 it is
    // 0.6 * 9 = 5.4 per second, and going down it comes out negative.
    const double v = velocity.value_or((target - motion.value()) * kPushVelocityFactor);
    toolkit::SpringSimulation spring(pushSpring(), motion.value(), target, v, pushTolerance(),
                                     toolkit::SnapToEnd::Yes);
    motion.stop();
    // The direction decides the status reported during the motion, and presentIn() and the
    // snapshot rules read that status. Just an exact 1.0 counts as forward.
    motion.animateWith(std::make_shared<ArrivingSimulation>(spring, target),
                       target == 1.0 ? toolkit::AnimationDirection::Forward
                                     : toolkit::AnimationDirection::Reverse);
}

// Points this route at the card now above it. The old overdrag source is let go before the new one
// is stored, and the overdrag is copied at once so that no value from the previous card remains. A
// next route that is not a card leaves no source, and the overdrag returns to 0.
void CardRoute::didChangeNext(toolkit::Route* next)
{
    // A route that is no longer active treats the one above as absent.
    if (!isActive())
        next = nullptr;
    auto* card = dynamic_cast<CardRoute*>(next);
    m_nextCard = card;
    if (m_nextOverdragSource)
        m_nextOverdragSource->removeListener(m_nextOverdragListener);
    DragBack* drag = card ? card->dragBackOf() : nullptr;
    m_nextOverdragSource = drag ? &drag->overdrag() : nullptr;
    if (m_nextOverdragSource)
        m_nextOverdragListener = m_nextOverdragSource->addListener([this] { copyOverdrag(); });
    copyOverdrag();
    // Set before the base class reacts to the new route. With no card above, the last style is
    // kept.
    if (card)
        m_receding.setValue(card->recedesPrevious());
    ModalRoute::didChangeNext(next);
    refreshSnapshot();
    updateBarItems();
}

void CardRoute::didPopNext(toolkit::Route* next)
{
    ModalRoute::didPopNext(next);
    refreshSnapshot();
    // The route above may be gone without a last word from the secondary animation.
    updateBarItems();
}

// Copies into a notifier of this route's own, so the render box can subscribe once and need not
// follow changes of the route above.
double CardRoute::copyOverdrag()
{
    const double value = m_nextOverdragSource ? m_nextOverdragSource->value() : 0.0;
    m_nextOverdrag.setValue(value);
    return value;
}

// Switching the permission off and deciding it again makes the old image go even when the answer
// is still yes. If snapshots are off there is no image to drop.
void CardRoute::refreshSnapshot()
{
    if (m_motionSnapshot->allowSnapshotting()) {
        m_motionSnapshot->setAllowSnapshotting(false);
        updateMotionSnapshot();
    }
}

// Decides whether the page may be painted from an image. A receding page is, while it has fully
// entered and the route above is moving. Otherwise a page is while being covered without a
// gesture, while leaving, and while moving forward under a gesture. A page uncovered by a pop has
// a completed primary and a reversing secondary animation, so it is painted live.
void CardRoute::updateMotionSnapshot()
{
    const bool gesture = navigator() && navigator()->userGestureInProgress().value();
    const toolkit::Animation<double>& primary = animation();
    const toolkit::Animation<double>& secondary = secondaryAnimation();
    bool snapshot = false;
    if (m_receding.value()) {
        snapshot = primary.isCompleted() && isRunning(secondary);
    } else if (secondary.status() == toolkit::AnimationStatus::Forward && !gesture) {
        snapshot = true;
    } else {
        switch (primary.status()) {
        case toolkit::AnimationStatus::Reverse:
            snapshot = true;
            break;
        case toolkit::AnimationStatus::Forward:
            snapshot = gesture;
            break;
        default:
            snapshot = false;
        }
    }
    m_motionSnapshot->setAllowSnapshotting(snapshot);
}

BarItems CardRoute::updateBarItems()
{
    const BarItems items = cardBarItems();
    m_barItems.setValue(items);
    return items;
}

// The values are given by position, in the order lifted, moving, shown, tracking, so reordering
// BarItems changes their meaning here. A receding page counts as lifted and moving until the
// secondary animation is dismissed, even once it stands still fully covered. On the other branch,
// a page installed but not yet pushed has a dismissed primary animation and so shown is false; at
// rest on top it gives false, false, true.
BarItems CardRoute::cardBarItems() const
{
    BarItems items;
    const toolkit::Animation<double>& primary = animation();
    const toolkit::Animation<double>& secondary = secondaryAnimation();
    if (m_receding.value() && !secondary.isDismissed()) {
        items = {true, true, !presentIn(secondary),
                 m_nextCard ? m_nextCard->barTracking() : std::nullopt};
    } else {
        items = {false, isRunning(primary) || isRunning(secondary),
                 presentIn(primary) && !presentIn(secondary), std::nullopt};
    }
    return items;
}

// Nests, from the outside in: drag-back detector, card, snapshot, glass host, page. Since the
// snapshot lies inside the card, the image holds just the page, while shift, shadow and veil are
// painted live around it.
toolkit::ComponentPtr CardRoute::cardTransition(toolkit::BuildContext& context,
                                                toolkit::Color color, toolkit::ComponentPtr page)
{
    updateMotionSnapshot();
    // Needs the route to be owned by a shared pointer already. The card takes a share, which
    // reaches the render box and keeps the animations alive there.
    auto self = std::static_pointer_cast<CardRoute>(shared_from_this());
    // The page's glass is backed within the card, so that its snapshot carries it too.
    toolkit::ComponentPtr snapshot = std::make_shared<toolkit::Snapshot>(
        m_motionSnapshot,
        std::make_shared<LiquidGlassHost>(LiquidGlassScope::isEnabledOf(context), std::move(page)));
    toolkit::ComponentPtr card =
        std::make_shared<CardTransition>(std::move(self), color, std::move(snapshot));
    if (DragBack* drag = dragBackOf())
        return dragBackDetector(*drag, std::move(card));
    return card;
}

} // namespace lumiq
