/*
 * Fades from the old theme's look to the new one. When the inherited theme becomes another object,
 * the state snapshots its render box, keeps the picture and starts a controller; the build that
 * follows hands both to the render box through CrossFadeLayer. From then on the controller's ticks
 * mark the box for repaint without a rebuild, and on completion the state drops the picture. The
 * snapshot has to come before the subtree repaints, or it would already hold the new look.
 */
#include "lumiq_ui/app/theme_cross_fade.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/rendering/painting_context.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/view_scope.h"

namespace lumiq {

namespace {

// Carries the state's picture, its size and the fade to the render box. The picture and the fade
// are null until the first capture, and the box then paints its child alone.
class CrossFadeLayer final : public toolkit::RenderComponent {
public:
    CrossFadeLayer(QImage image, QSizeF imageSize, std::shared_ptr<toolkit::Animation<double>> fade,
                   toolkit::ComponentPtr child, toolkit::Key key)
        : RenderComponent(toolkit::onlyChild(std::move(child)), std::move(key)),
          m_image(std::move(image)), m_imageSize(imageSize), m_fade(std::move(fade))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderThemeCrossFade>(m_image, m_imageSize, m_fade);
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        auto& fade = static_cast<RenderThemeCrossFade&>(box);
        fade.setImage(m_image);
        fade.setImageSize(m_imageSize);
        fade.setFade(m_fade);
    }

private:
    QImage m_image;
    QSizeF m_imageSize;
    std::shared_ptr<toolkit::Animation<double>> m_fade;
};

// Decides whether a fade would be seen: every state other than these two lets it run.
bool isAppOffScreen(toolkit::AppLifecycleState state)
{
    return state == toolkit::AppLifecycleState::Hidden ||
           state == toolkit::AppLifecycleState::Paused;
}

class ThemeCrossFadeState final : public toolkit::StateOf<ThemeCrossFade> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        // The inner repaint boundary gives the child a layer of its own, so a tick of the fade
        // repaints this box without repainting the child's subtree. The global key is how
        // capture() finds the render box again.
        return std::make_shared<CrossFadeLayer>(
            m_image, m_imageSize, m_controller,
            std::make_shared<toolkit::RepaintBoundary>(component().child()), m_layerKey.key());
    }

protected:
    void didChangeDependencies() override
    {
        // The first call finds no previous theme, so start-up captures nothing. The old pointer is
        // only compared, never read through.
        const ThemeData* previous = m_lastTheme;
        m_lastTheme = &Theme::of(context());
        // Identity decides: a new theme object is a change even when it holds the same values,
        // which is what the kit's Theme tells its dependants too.
        if (previous && previous != m_lastTheme)
            capture();
    }

    void dispose() override
    {
        if (m_controller) {
            // The listener goes first, so that stopping the controller cannot lead to setState on
            // a state that is being disposed.
            m_controller->removeStatusListener(m_statusListener);
            m_controller->stop();
        }
        m_controller.reset();
        m_image = {};
    }

private:
    void capture()
    {
        if (toolkit::MediaScope::disableAnimationsOf(context()))
            return;
        const toolkit::ViewServices& services = toolkit::ViewScope::of(context());
        if (services.lifecycle && isAppOffScreen(services.lifecycle->value()))
            return;
        // Null until the layer has been built once; there is no old look to keep then.
        auto* box = dynamic_cast<RenderThemeCrossFade*>(m_layerKey.currentRenderBox());
        if (!box)
            return;
        // The layer still holds the frame painted under the previous theme: this runs in the
        // build before the subtree repaints.
        QImage image = box->snapshot(toolkit::MediaScope::devicePixelRatioOf(context()));
        if (image.isNull())
            return;
        // No setState here: the build that follows the dependency change picks up the new members.
        m_image = std::move(image);
        m_imageSize = box->size();
        // Starts again from 0 even in the middle of a fade, because the picture just taken shows
        // the mixed frame and has to begin at full strength.
        controller().forward(0.0);
    }

    toolkit::AnimationController& controller()
    {
        // Created by the first capture, so a subtree whose theme never changes has no controller.
        // Until then build() passes a null fade.
        if (!m_controller) {
            toolkit::AnimationControllerOptions options;
            options.duration = component().duration();
            m_controller = toolkit::TickerMode::createAnimationController(context(), options);
            m_statusListener = m_controller->addStatusListener([this] {
                // Dropping the picture inside setState rebuilds the layer, which hands the null
                // image on to the render box and frees it there too.
                if (m_controller->isCompleted())
                    setState([this] { drop(); });
            });
        }
        return *m_controller;
    }

    void drop()
    {
        m_image = {};
        m_imageSize = {};
    }

    toolkit::GlobalKey m_layerKey;
    const ThemeData* m_lastTheme = nullptr;
    QImage m_image;
    QSizeF m_imageSize;
    std::shared_ptr<toolkit::AnimationController> m_controller;
    toolkit::ListenerId m_statusListener = 0;
};

} // namespace

std::unique_ptr<toolkit::State> ThemeCrossFade::createState() const
{
    return std::make_unique<ThemeCrossFadeState>();
}

RenderThemeCrossFade::RenderThemeCrossFade(QImage image, QSizeF imageSize,
                                           std::shared_ptr<toolkit::Animation<double>> fade)
    : m_image(std::move(image)), m_imageSize(imageSize)
{
    follow(std::move(fade));
}

RenderThemeCrossFade::~RenderThemeCrossFade()
{
    // The fade can outlive this box, and its listener captures `this`, so it must be removed here.
    unfollow();
}

void RenderThemeCrossFade::setImage(QImage image)
{
    // Copies of a QImage share one cache key, so a rebuild that passes the same picture, or null
    // again, costs no repaint.
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = std::move(image);
    markNeedsPaint();
}

void RenderThemeCrossFade::setFade(std::shared_ptr<toolkit::Animation<double>> fade)
{
    if (fade == m_fade)
        return;
    // Must run before follow(), which overwrites both m_fade and m_listener, the two values needed
    // to remove the old listener.
    unfollow();
    follow(std::move(fade));
    markNeedsPaint();
}

void RenderThemeCrossFade::follow(std::shared_ptr<toolkit::Animation<double>> fade)
{
    m_fade = std::move(fade);
    if (m_fade)
        m_listener = m_fade->addListener([this] { markNeedsPaint(); });
}

void RenderThemeCrossFade::unfollow()
{
    if (m_fade)
        m_fade->removeListener(m_listener);
    m_fade.reset();
}

QImage RenderThemeCrossFade::snapshot(double devicePixelRatio) const
{
    if (!isAttached() || !hasSize() || size().isEmpty())
        return {};
    return toImage(devicePixelRatio);
}

void RenderThemeCrossFade::paint(toolkit::PaintingContext& context, QPointF offset)
{
    RenderRepaintBoundary::paint(context, offset);
    if (m_image.isNull() || !m_fade)
        return;
    // At a fade value of 0.25 the share is 0.75, so a channel that was 200 and becomes 100 shows
    // as 100 × 0.25 + 200 × 0.75 = 175.
    const double share = 1.0 - m_fade->value();
    // A resized window shows the new theme at once: the old look no longer fits it.
    if (share <= 0.0 || m_imageSize != size())
        return;
    // Source at opacity s mixes every channel as new × (1 − s) + old × s, translucent pixels
    // included. Punching the new look out by s and adding the old one at opacity s would mean
    // the same, but the painter saturates that sum before it applies the opacity.
    context.canvas().drawImage(QRectF(offset, size()), m_image, share,
                               QPainter::CompositionMode_Source);
}

} // namespace lumiq
