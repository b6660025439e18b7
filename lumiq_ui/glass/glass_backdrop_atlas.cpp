#include "lumiq_ui/glass/glass_backdrop_atlas.h"

#include "lumiq_ui/glass/glass_capture_pass.h"
#include "lumiq_ui/glass/liquid_glass_layer.h"
#include "lumiq_ui/glass/liquid_glass_veil_layer.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/gaussian_blur.h"

#include <QPainter>

#include <algorithm>

namespace lumiq {

namespace {

using Drawn = toolkit::LayerReplay::Drawn;

// Bands grow in steps, so that a pane changing its size a little keeps the atlas' size.
constexpr int kBandStep = 32;

int roundUpToBandStep(int pixels)
{
    return (pixels + kBandStep - 1) / kBandStep * kBandStep;
}

void recordRect(std::vector<Drawn>& drawn, const QRectF& rect)
{
    for (const double value : {rect.left(), rect.top(), rect.width(), rect.height()})
        drawn.emplace_back(value);
}

// Lower levels' glass is drawn where this pass recorded it; covering veils are folded while
// nothing has been drawn over them yet.
bool interceptForBackdrop(const std::shared_ptr<toolkit::Layer>& layer,
                          toolkit::LayerReplay& replay)
{
    if (const auto* glass = dynamic_cast<const LiquidGlassLayer*>(layer.get())) {
        if (glass->stamp() == currentGlassCapturePass() && glass->glassPicture() &&
            replay.reaches(glass->pane().rect))
            replay.drawPicture(glass->glassPicture());
        return true;
    }
    if (const auto* veil = dynamic_cast<const LiquidGlassVeilLayer*>(layer.get())) {
        if (!replay.canFoldCover(veil->rect()))
            return false;
        replay.foldCover(veil->color().toQColor());
        return true;
    }
    return false;
}

// Draws one capture into its band's picture, whose origin is the band's top-left.
void drawCapture(toolkit::Canvas& canvas, std::vector<Drawn>& drawn, const AtlasCapture& at,
                 const QRect& slot, const std::shared_ptr<const toolkit::Layer>& host)
{
    const GlassCaptureEntry& entry = *at.entry;
    const GlassCaptureGeometry& geometry = at.capture->region.geometry;
    const double s = geometry.captureScale;
    recordRect(drawn, slot);
    recordRect(drawn, geometry.captureRect);
    const QTransform& m = entry.boundaryMatrix;
    for (const double value :
         {m.m11(), m.m12(), m.m13(), m.m21(), m.m22(), m.m23(), m.m31(), m.m32(), m.m33()})
        drawn.emplace_back(value);

    canvas.save();
    canvas.clipRect(slot);
    canvas.translate(slot.topLeft());
    canvas.transform(QTransform::fromScale(s, s));
    canvas.translate(-geometry.captureRect.topLeft());
    canvas.transform(m);
    toolkit::LayerReplay::Scope scope;
    scope.root = entry.boundary ? entry.boundary : host;
    scope.rootMatrix = m;
    scope.stop = entry.layer.get();
    scope.area = geometry.captureRect;
    scope.scale = s;
    toolkit::LayerReplay replay(canvas, drawn, std::move(scope), interceptForBackdrop);
    replay.run();
    at.capture->veil = toolkit::Color(replay.pendingCover().rgba());
    canvas.restore();
}

bool sameBands(const BackdropAtlas& atlas, const BackdropAtlas& previous, QSize size)
{
    if (previous.image.size() != size || previous.bands.size() != atlas.bands.size())
        return false;
    for (std::size_t i = 0; i < atlas.bands.size(); ++i) {
        if (atlas.bands[i].rect != previous.bands[i].rect ||
            atlas.bands[i].drawn != previous.bands[i].drawn)
            return false;
    }
    return true;
}

const BackdropBand* bandShowingTheSame(const BackdropBand& band, const BackdropAtlas* previous)
{
    if (!previous)
        return nullptr;
    for (const BackdropBand& before : previous->bands)
        if (before.drawn == band.drawn)
            return &before;
    return nullptr;
}

} // namespace

BackdropAtlas buildBackdropAtlas(std::span<const AtlasCapture> captures,
                                 const std::shared_ptr<const toolkit::Layer>& host,
                                 const BackdropAtlas* previous, BandCopy copy, AtlasWork& work)
{
    // Captures of one non-zero blur share a band and its one blur; a sharp capture has a band of
    // its own, so that no blur is spent on it.
    std::vector<std::vector<std::size_t>> groups;
    std::vector<double> sigmas;
    for (std::size_t i = 0; i < captures.size(); ++i) {
        const double sigma = captures[i].capture->region.geometry.sigma;
        const auto same =
            sigma == 0 ? sigmas.end() : std::find(sigmas.begin(), sigmas.end(), sigma);
        if (same == sigmas.end()) {
            sigmas.push_back(sigma);
            groups.push_back({i});
        } else {
            groups[std::size_t(same - sigmas.begin())].push_back(i);
        }
    }

    BackdropAtlas atlas;
    std::vector<std::shared_ptr<toolkit::DisplayList>> pictures;
    QSize size(0, 0);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        int width = 0;
        int height = 0;
        for (const std::size_t i : groups[g]) {
            const QSize slot = captures[i].capture->region.geometry.captureSize;
            width = std::max(width, slot.width());
            height += slot.height();
        }
        BackdropBand band;
        band.sigma = sigmas[g];
        band.rect = QRect(0, size.height(), roundUpToBandStep(width), roundUpToBandStep(height));
        band.drawn = {band.sigma, double(band.rect.width()), double(band.rect.height())};
        auto picture = std::make_shared<toolkit::DisplayList>();
        toolkit::Canvas canvas(*picture);
        int top = 0;
        for (const std::size_t i : groups[g]) {
            const QRect slot(QPoint(0, top), captures[i].capture->region.geometry.captureSize);
            captures[i].capture->slot = slot.translated(band.rect.topLeft());
            drawCapture(canvas, band.drawn, captures[i], slot, host);
            top += slot.height();
        }
        size = QSize(std::max(size.width(), band.rect.width()), size.height() + band.rect.height());
        atlas.bands.push_back(std::move(band));
        pictures.push_back(std::move(picture));
    }

    if (previous && sameBands(atlas, *previous, size)) {
        atlas.image = previous->image;
        return atlas;
    }
    // The bands are drawn straight into the atlas and blurred where they lie: a band is a whole
    // strip of rows, so its pixels can be blurred in place with the band's edges repeated, as a
    // blurred group of the band's size would be, without a group to allocate and composite.
    atlas.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    atlas.image.fill(Qt::transparent);
    std::vector<std::size_t> blurred;
    {
        QPainter painter(&atlas.image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        for (std::size_t b = 0; b < atlas.bands.size(); ++b) {
            const BackdropBand& band = atlas.bands[b];
            if (const BackdropBand* same =
                    copy == BandCopy::Yes ? bandShowingTheSame(band, previous) : nullptr) {
                painter.save();
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
                painter.drawImage(band.rect, previous->image, same->rect);
                painter.restore();
                ++work.bandsCopied;
                continue;
            }
            painter.save();
            painter.setClipRect(band.rect);
            painter.translate(band.rect.topLeft());
            pictures[b]->replay(painter);
            painter.restore();
            if (band.sigma > 0)
                blurred.push_back(b);
        }
    }
    for (const std::size_t b : blurred) {
        const QRect& rect = atlas.bands[b].rect;
        QImage strip(atlas.image.scanLine(rect.top()), rect.width(), rect.height(),
                     atlas.image.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
        toolkit::gaussianBlur(strip, atlas.bands[b].sigma);
    }
    ++work.draws;
    return atlas;
}

} // namespace lumiq
