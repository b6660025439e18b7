#include "toolkit/host/view_root.h"

#include "toolkit/foundation/toolkit_defaults.h"
#include "toolkit/painting/clipped_composition.h"
#include "toolkit/painting/later_cover.h"
#include "toolkit/painting/layer_reach.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/opaque_cover.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/shortcuts.h"

#include <QPainter>

#include <cmath>

namespace toolkit {

namespace {

// How far past its layers' reach, in device pixels, a frame may still draw: glyphs overhang the
// bounds their runs report.
constexpr int kGlyphOverhang = 128;
// The most repainted areas kept for the next image.
constexpr std::size_t kMostUnshownAreas = 64;

} // namespace

ViewRoot::ViewRoot(FrameScheduler& scheduler, MediaFacts facts)
    : m_scheduler(scheduler), m_facts(facts),
      m_gestures(scheduler.timers()), m_services{&m_gestures,   &m_focus,        &m_keyboard,
                                                 &m_lifecycle,  nullptr,         &m_textInput,
                                                 &m_tapRegions, &m_contextMenus, {}},
      m_pipeline([this] {
          // A box marked for paint may already have moved (a new transform), one marked for
          // layout will have by the end of the frame: focus traversal re-reads either.
          m_focus.traversalMayHaveChanged();
          m_scheduler.scheduleFrame();
      }),
      m_buildOwner(scheduler, [this] { m_scheduler.scheduleFrame(); }),
      m_pointers(m_gestures, m_view), m_root(std::make_unique<RootElement>(m_buildOwner, m_view)),
      m_stillLayers(defaults::kKeptStillLayerBytes)
{
    m_gestures.setSettings(m_facts.gestureSettings);
    m_pipeline.setRoot(&m_view);
    m_view.attach(m_pipeline);
    m_services.cancelPointer = [this](PointerId pointer) { m_pointers.cancelPointer(pointer); };
    m_frameCallbackId = m_scheduler.addPersistentFrameCallback([this](FrameTime) { drawFrame(); });
}

ViewRoot::~ViewRoot()
{
    m_scheduler.removePersistentFrameCallback(m_frameCallbackId);
    // The root box lets go of the content's box before the elements destroy it.
    m_view.setChildren({});
    m_root.reset();
}

void ViewRoot::setContent(ComponentPtr content)
{
    m_content = std::move(content);
    rebuildRoot();
}

void ViewRoot::setMediaFacts(const MediaFacts& facts)
{
    if (facts == m_facts)
        return;
    m_facts = facts;
    m_gestures.setSettings(facts.gestureSettings);
    m_unshownEverywhere = true;
    rebuildRoot();
}

void ViewRoot::rebuildRoot()
{
    if (!m_content)
        return;
    m_unshownEverywhere = true;
    m_root->setContent(std::make_shared<MediaScope>(
        m_facts, std::make_shared<ViewScope>(&m_services, std::make_shared<FocusParentScope>(
                                                              &m_focus.rootScope(), m_content))));
    m_scheduler.scheduleFrame();
}

void ViewRoot::drawFrame()
{
    m_buildOwner.buildScope();
    m_view.layout(BoxConstraints::tight(m_facts.size));
    m_pipeline.flushLayout();
    std::vector<QRectF> areas = m_pipeline.flushPaint();
    m_focus.traversalMayHaveChanged();
    // A rebuild may change what a node means without repainting anything.
    if (m_semantics)
        m_onSemanticsUpdate(m_semantics->flush(m_view));
    m_buildOwner.finalizeTree();
    if (areas.empty())
        return;
    // A window composes without asking for images: what it repaints is kept only up to a bound,
    // past which the next image is painted whole.
    if (!m_unshownEverywhere && m_unshownAreas.size() + areas.size() <= kMostUnshownAreas) {
        m_unshownAreas.insert(m_unshownAreas.end(), areas.begin(), areas.end());
    } else {
        m_unshownAreas.clear();
        m_unshownEverywhere = true;
    }
    // What moved may have moved under the mouse.
    m_pointers.afterFrame();
    m_dirtyAreas.insert(m_dirtyAreas.end(), areas.begin(), areas.end());
    if (m_onFrameDrawn)
        m_onFrameDrawn();
}

void ViewRoot::enableSemantics(std::function<void(const SemanticsUpdate&)> listener)
{
    m_onSemanticsUpdate = std::move(listener);
    if (m_semantics)
        return;
    m_semantics = std::make_unique<SemanticsOwner>();
    // Nothing can have changed for a listener that knew nothing before.
    (void)m_semantics->flush(m_view);
}

void ViewRoot::disableSemantics()
{
    m_semantics.reset();
    m_onSemanticsUpdate = {};
}

void ViewRoot::scheduleFrame()
{
    m_scheduler.scheduleFrame();
}

void ViewRoot::compose(QPainter& painter) const
{
    if (m_view.layer())
        m_view.layer()->compose(painter);
}

bool ViewRoot::paintsOpaquely(QRectF area) const
{
    const Layer* layer = m_view.layer().get();
    return layer && opensWithOpaqueCover(*layer, area);
}

QSize ViewRoot::imagePixels() const
{
    const double dpr = m_facts.devicePixelRatio;
    return {int(std::ceil(m_facts.size.width() * dpr)),
            int(std::ceil(m_facts.size.height() * dpr))};
}

QImage ViewRoot::toImage() const
{
    const double dpr = m_facts.devicePixelRatio;
    const QRect whole(QPoint(), imagePixels());
    QRegion changed;
    const Layer* layer = m_view.layer().get();
    KeepStill keepStill = KeepStill::No;
    if (m_unshownEverywhere || (layer && !composesAlikeWithinClips(*layer))) {
        changed = whole;
    } else {
        keepStill = KeepStill::Yes;
        // What a repainted box draws past its bounds (glyphs, shadows) reaches no further than
        // glyphs reach past the layers.
        for (const QRectF& area : m_unshownAreas)
            changed += QTransform::fromScale(dpr, dpr).mapRect(area).toAlignedRect().adjusted(
                -kGlyphOverhang, -kGlyphOverhang, kGlyphOverhang, kGlyphOverhang);
    }
    // A frame painted whole lets go of every kept boundary, as does the end of a motion.
    m_stillLayers.beginFrame();
    QImage image = paintImage(changed & whole, keepStill);
    m_stillLayers.endFrame(m_scheduler.hasScheduledFrame() ? KeptStillLayers::Motion::GoesOn
                                                           : KeptStillLayers::Motion::Ended);
    return image;
}

QImage ViewRoot::composeWhole() const
{
    return paintImage(QRect(QPoint(), imagePixels()), KeepStill::No);
}

QImage ViewRoot::paintImage(const QRegion& changed, KeepStill keepStill) const
{
    const double dpr = m_facts.devicePixelRatio;
    const QSize pixels = imagePixels();
    // What the layers paint over opaquely need not be cleared first: the whole view under a
    // background, or the cards of a page drawn on none.
    QRegion covered;
    if (const Layer* layer = m_view.layer().get()) {
        if (paintsOpaquely(QRectF(QPointF(), QSizeF(pixels) / dpr)))
            covered = QRect(QPoint(), pixels);
        else
            covered = layerCover(*layer, QTransform::fromScale(dpr, dpr));
    }
    // What the layers reach, widened by what glyphs may overhang their bounds: the pixels beyond
    // stay transparent from one frame to the next and need no clearing.
    std::optional<QRect> reach;
    if (const Layer* layer = m_view.layer().get()) {
        if (const std::optional<QRectF> area = layerReach(*layer))
            reach = QTransform::fromScale(dpr, dpr).mapRect(*area).toAlignedRect().adjusted(
                -kGlyphOverhang, -kGlyphOverhang, kGlyphOverhang, kGlyphOverhang);
    }
    m_unshownAreas.clear();
    m_unshownEverywhere = false;
    return m_pipeline.imagePool().paintChanged(
        pixels, dpr,
        [this, keepStill, pixels](QPainter& painter) {
            if (keepStill == KeepStill::No) {
                compose(painter);
                return;
            }
            const KeptStillLayers::Scope scope(m_stillLayers, painter, QRect(QPoint(), pixels));
            compose(painter);
        },
        {this, changed}, covered, reach);
}

HitTestResult ViewRoot::hitTest(QPointF position)
{
    HitTestResult result;
    m_view.hitTest(result, position);
    return result;
}

void ViewRoot::handlePointerEvent(const PointerEvent& event)
{
    if (event.isDown()) {
        m_focus.setHighlightMode(FocusHighlightMode::Pointer);
        std::vector<RenderObject*> path;
        const HitTestResult hits = hitTest(event.position);
        for (const HitTestEntry& entry : hits.path())
            path.push_back(entry.target);
        m_tapRegions.pointerDown(path);
    }
    m_pointers.dispatch(event);
}

bool ViewRoot::handleKeyEvent(const KeyEvent& event)
{
    if (event.isDownOrRepeat())
        m_focus.setHighlightMode(FocusHighlightMode::Keyboard);
    if (m_keyboard.handleKeyEvent(event) || m_focus.handleKeyEvent(event))
        return true;
    return raiseShortcut(ShortcutMap::defaults(), m_focus, event) == KeyEventResult::Handled;
}

void ViewRoot::mouseLeft()
{
    m_pointers.mouseTracker().mouseLeft();
}

void ViewRoot::keyboardLost()
{
    m_keyboard.clearState();
}

std::chrono::milliseconds ViewRoot::now() const
{
    return m_scheduler.timers().now();
}

} // namespace toolkit
