/*
 * Turns an icon's text into components and finally into painted pixels. CommonTargetIcon sends
 * data URIs straight to IconBytesView and addresses to ImageCacheWidget, whose state shows what
 * memory holds and starts a coroutine that feeds it arrays from the store. IconBytesView then
 * chooses the SVG or the raster painter, or the fallback when the bytes do not draw. Views that
 * need the store find it through IconStoreScope, and the side comes from iconSizeOf except in
 * PackageIcon, which carries its own. The state's generation and lifetime token keep a late read
 * from changing a state that has moved on.
 */
#include "app/widgets/icons/icon_views.h"

#include "app/widgets/icons/icon_source.h"
#include "app/widgets/icons/icon_store.h"

#include "app/common/common_print.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/emoji_font.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/state.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace widgets {
namespace {

constexpr double kDefaultIconSize = 24;
// The shares are of the icon's side: at 24 the placeholder glyph measures 16.8 and the monogram's
// font 14.88.
constexpr double kPlaceholderGlyphShare = 0.7;
constexpr double kPlaceholderAlpha = 0.5;
constexpr double kMonogramShare = 0.62;
constexpr int kMonogramWeight = 600;

// A frame with a sun and a hill: the picture glyph of an icon that has none.
lumiq::GlyphPtr pictureGlyph()
{
    using V = std::vector<lumiq::GlyphVertex>;
    // Built on first use and shared afterwards, so that placeholders point at one immutable glyph.
    static const lumiq::GlyphPtr kGlyph = std::make_shared<const lumiq::Glyph>(lumiq::Glyph{
        {std::make_shared<lumiq::GlyphPolyline>(
             lumiq::GlyphRole::Body,
             V{{3.5, 4.5, 2.5}, {20.5, 4.5, 2.5}, {20.5, 19.5, 2.5}, {3.5, 19.5, 2.5}},
             lumiq::GlyphClosure::Closed, lumiq::GlyphFill::Outline),
         std::make_shared<lumiq::GlyphCircle>(lumiq::GlyphRole::Detail, 8.75, 9.5, 1.75),
         std::make_shared<lumiq::GlyphPolyline>(
             lumiq::GlyphRole::Line,
             V{{3.5, 16.5}, {8.5, 12, 1}, {13.5, 16.5}, {16, 14, 1}, {20.5, 18}})},
        false});
    return kGlyph;
}

toolkit::ComponentPtr iconSquare(double side, toolkit::ComponentPtr child = nullptr)
{
    return toolkit::ConstrainedBox::sized(side, side, std::move(child));
}

// The picture drawn at the box's size in device pixels, so that it stays sharp at any scale.
class VectorIconPainter final : public toolkit::CustomPainter {
public:
    VectorIconPainter(std::shared_ptr<QSvgRenderer> renderer, IconBytes bytes,
                      double devicePixelRatio)
        : m_renderer(std::move(renderer)), m_bytes(std::move(bytes)),
          m_devicePixelRatio(devicePixelRatio)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        // Rounded up, so that the picture has no fewer pixels than the box covers: a side of 24 at
        // ratio 1.3 is 31.2 and becomes 32.
        const QSize pixels(int(std::ceil(size.width() * m_devicePixelRatio)),
                           int(std::ceil(size.height() * m_devicePixelRatio)));
        // The SVG is rendered again only when the pixel size changes; other paints reuse
        // m_picture, which is mutable because paint is const.
        if (m_picture.size() != pixels) {
            m_picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            m_picture.fill(Qt::transparent);
            QPainter painter(&m_picture);
            painter.setRenderHint(QPainter::Antialiasing);
            // Fits the picture and centres what is left over: a 20 × 10 default size in 48 × 48
            // pixels becomes 48 × 24 and starts at y 12.
            const QSizeF fitted =
                QSizeF(m_renderer->defaultSize()).scaled(pixels, Qt::KeepAspectRatio);
            m_renderer->render(&painter, QRectF(QPointF((pixels.width() - fitted.width()) / 2,
                                                        (pixels.height() - fitted.height()) / 2),
                                                fitted));
        }
        canvas.drawImage(QRectF(QPointF(), size), m_picture);
    }

    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        // Compares the arrays by pointer. The renderer is no use for this, as IconBytesView makes
        // a new one on each build.
        const auto* previous = dynamic_cast<const VectorIconPainter*>(&old);
        return !previous || previous->m_bytes != m_bytes ||
               previous->m_devicePixelRatio != m_devicePixelRatio;
    }

private:
    std::shared_ptr<QSvgRenderer> m_renderer;
    // Identifies the picture for shouldRepaint; painting itself uses only the renderer.
    IconBytes m_bytes;
    double m_devicePixelRatio;
    mutable QImage m_picture;
};

// The device pixels of an image fitted into a square of `side`, aspect kept.
QSize fittedPixels(QSize image, double side, double devicePixelRatio)
{
    // A 192 × 96 image in a side of 24 at ratio 1.5 fits as 24 × 12 and gives 36 × 18 pixels. The
    // lower bound of 1 matters for thin images: 192 × 1 at ratio 1 would round to a height of 0.
    const QSizeF fitted = QSizeF(image).scaled(QSizeF(side, side), Qt::KeepAspectRatio);
    return {std::max(1, int(std::lround(fitted.width() * devicePixelRatio))),
            std::max(1, int(std::lround(fitted.height() * devicePixelRatio)))};
}

// A raster icon already scaled to the device pixels it fills, centred on whole device pixels of
// its box: the frame copies its pixels rather than scaling them.
class RasterIconPainter final : public toolkit::CustomPainter {
public:
    RasterIconPainter(QImage image, double devicePixelRatio)
        : m_image(std::move(image)), m_devicePixelRatio(devicePixelRatio)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        const double dpr = m_devicePixelRatio;
        const QSizeF drawn = QSizeF(m_image.size()) / dpr;
        // The offset is rounded in device pixels and then converted back. A 31 × 16 image in a box
        // of 24 at ratio 1.3 would start at y 7.6 device pixels and is moved to 8; left at a
        // fraction, its pixels would be blended with their neighbours.
        const QPointF at(std::round((size.width() - drawn.width()) / 2 * dpr) / dpr,
                         std::round((size.height() - drawn.height()) / 2 * dpr) / dpr);
        toolkit::DisplayList::DrawImage draw;
        draw.target = QRectF(at, drawn);
        draw.image = m_image;
        draw.sampling = toolkit::DisplayList::Sampling::Bilinear;
        canvas.drawImage(std::move(draw));
    }

    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        // Copies of one QImage share their cache key, so being given the same image again causes
        // no repaint, and no pixels are compared.
        const auto* previous = dynamic_cast<const RasterIconPainter*>(&old);
        return !previous || previous->m_image.cacheKey() != m_image.cacheKey() ||
               previous->m_devicePixelRatio != m_devicePixelRatio;
    }

private:
    QImage m_image;
    double m_devicePixelRatio;
};

// Follows one address at a time. A new address first takes what memory holds, then a read starts
// even if bytes were found, because the file behind them may be stale.
class ImageCacheWidgetState final : public toolkit::StateOf<ImageCacheWidget> {
public:
    void initState() override
    {
        // Set before subscribing: the read can deliver a file from disk before its first
        // suspension, and when that is the array already held, receive has nothing to change.
        m_bytes = IconStoreScope::of(context()).remoteIcons().read(component().address());
        subscribe();
    }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        // A rebuild for the same address leaves the running read and its result alone.
        if (static_cast<const ImageCacheWidget&>(old).address() == component().address())
            return;
        m_bytes = IconStoreScope::of(context()).remoteIcons().read(component().address());
        // The failure belonged to the previous address and would otherwise hide the placeholder
        // while the new one loads.
        m_failed = false;
        subscribe();
    }

    // Makes reads still in flight outdated at once, even while the object itself, and with it
    // m_lifetime, still exists.
    void dispose() override { ++m_generation; }

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const QString& address = component().address();
        if (!m_bytes || !*m_bytes) {
            // A load that ended without bytes leaves the place empty rather than the
            // placeholder, which stands for an icon still coming or never given.
            if (m_failed && !address.isEmpty())
                return iconSquare(iconSizeOf(context));
            return placeholderOrGlyph();
        }
        IconStore& store = IconStoreScope::of(context);
        // The callback copies the address, since it may run after the component that owns the
        // string has been replaced.
        return std::make_shared<IconBytesView>(
            *m_bytes, isSvgSource(address), placeholderOrGlyph(),
            [&store, address] { store.remoteIcons().remove(address); });
    }

private:
    [[nodiscard]] toolkit::ComponentPtr placeholderOrGlyph() const
    {
        const toolkit::ComponentPtr& given = component().placeholder();
        return given ? given : std::make_shared<ImagePlaceholder>();
    }

    void subscribe()
    {
        // Advances even for an empty address, so that a read begun for the previous one cannot
        // deliver into this one.
        const int generation = ++m_generation;
        const QString address = component().address();
        if (address.isEmpty())
            return;
        // Kept for run, which uses the store again after its suspension without another lookup
        // through the context.
        m_store = &IconStoreScope::of(context());
        reactive::spawn(run(address, generation), "read icon");
    }

    QCoro::Task<void> run(QString address, int generation)
    {
        // The state may end while the download runs; every step first checks it is current.
        auto current = [this, alive = m_lifetime.watch(), generation] {
            // The order matters: m_generation may be read only once the token has shown that the
            // state still exists.
            return alive.isAlive() && m_generation == generation;
        };
        std::function<bool(IconBytes)> receive = [this, current](IconBytes bytes) {
            // Answering false ends the read in the store, so that an outdated file on disk is not
            // followed by a download.
            if (!current())
                return false;
            // A pointer comparison is enough, because the store hands back the held array when the
            // bytes are unchanged; a refresh that brought nothing new then causes no rebuild.
            if (!m_bytes || *m_bytes != bytes)
                setState([this, bytes] { m_bytes = bytes; });
            return true;
        };
        auto reading = m_store->readRemoteIcon(address, std::move(receive));
        const records::Result<void> read = co_await std::move(reading);
        // An ended or superseded read tells nothing; the store, above the state, is there
        // while the state is.
        if (!current())
            co_return;
        if (common::CommonPrint* logger = m_store->logger(); !read && logger)
            logger->log("Failed to read icon " + address.toStdString() + ": " +
                        read.error().message);
        // A failed refresh leaves a stale icon on screen. The flag is also set when a read
        // succeeds but brings nothing, as with the offline store, which has neither files nor a
        // client.
        if (!m_bytes || !*m_bytes)
            setState([this] { m_failed = true; });
    }

    // Empty while nothing is known of the address; a null array inside is treated as having no
    // bytes too.
    std::optional<IconBytes> m_bytes;
    bool m_failed = false;
    int m_generation = 0;
    IconStore* m_store = nullptr;
    reactive::LifetimeToken m_lifetime;
};

class PackageIconState final : public toolkit::StateOf<PackageIcon> {
public:
    void initState() override { ++m_generation; }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        if (static_cast<const PackageIcon&>(old).packageName() != component().packageName())
            ++m_generation;
    }

    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        return iconSquare(component().size());
    }

private:
    int m_generation = 0;
};

} // namespace

IconStore& IconStoreScope::of(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<IconStoreScope>();
    return scope ? *scope->m_store : IconStore::offline();
}

double iconSizeOf(toolkit::BuildContext& context)
{
    return toolkit::IconThemeScope::of(context).size.value_or(kDefaultIconSize);
}

toolkit::ComponentPtr ImagePlaceholder::build(toolkit::BuildContext& context) const
{
    const double side = iconSizeOf(context);
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    // The half-strength colour is mixed with the surface beforehand, so the glyph receives the
    // finished colour rather than one that still has to be blended.
    const toolkit::Color faint = toolkit::Color::alphaBlend(
        toolkit::Color(scheme.onSurfaceVariant).withAlpha(kPlaceholderAlpha),
        toolkit::Color(scheme.surface));
    return iconSquare(
        side, std::make_shared<toolkit::Align>(std::make_shared<lumiq::GlyphIcon>(
                  pictureGlyph(),
                  lumiq::GlyphIconOptions{.size = side * kPlaceholderGlyphShare, .color = faint})));
}

toolkit::ComponentPtr IconBytesView::build(toolkit::BuildContext& context) const
{
    const double side = iconSizeOf(context);
    // Runs in the middle of a build, so onError should not change component state; the callback
    // from ImageCacheWidgetState only removes a cache entry.
    auto fail = [this] {
        if (m_onError)
            m_onError();
        return m_fallback ? m_fallback : std::make_shared<ImagePlaceholder>();
    };
    if (!m_bytes)
        return fail();
    // The choice follows the address or media type rather than the bytes, so SVG data under
    // another ending takes the raster path.
    if (m_svg) {
        auto renderer = std::make_shared<QSvgRenderer>(*m_bytes);
        // A document that parses but has an empty default size leaves no proportions to fit, and
        // counts as not drawable.
        if (!renderer->isValid() || renderer->defaultSize().isEmpty())
            return fail();
        return iconSquare(
            side,
            std::make_shared<toolkit::CustomPaint>(std::make_shared<VectorIconPainter>(
                std::move(renderer), m_bytes, toolkit::MediaScope::devicePixelRatioOf(context))));
    }
    IconStore& store = IconStoreScope::of(context);
    const std::optional<QImage> image = store.rasterImage(m_bytes);
    if (!image)
        return fail();
    const double dpr = toolkit::MediaScope::devicePixelRatioOf(context);
    // Scaling has two stages: a 512 × 256 source is held at 192 × 96, then for a side of 24 at
    // ratio 2 it is reduced to 48 × 24, the exact pixels the painter places.
    QImage drawn = store.scaledIcons().scaled(*image, fittedPixels(image->size(), side, dpr));
    return iconSquare(side, std::make_shared<toolkit::CustomPaint>(
                                std::make_shared<RasterIconPainter>(std::move(drawn), dpr)));
}

std::unique_ptr<toolkit::State> ImageCacheWidget::createState() const
{
    return std::make_unique<ImageCacheWidgetState>();
}

toolkit::ComponentPtr CommonTargetIcon::build(toolkit::BuildContext& context) const
{
    toolkit::ComponentPtr placeholder =
        m_placeholder ? m_placeholder : std::make_shared<ImagePlaceholder>();
    if (m_source.isEmpty())
        return placeholder;
    IconStore& store = IconStoreScope::of(context);
    // The outer optional decides the branch. A broken data URI still has a value, a null array, so
    // it ends at the placeholder through IconBytesView instead of being requested as an address.
    if (std::optional<IconBytes> decoded =
            decodedDataUri(store.decodedIcons(), m_source, store.logger()))
        return std::make_shared<IconBytesView>(*decoded, isSvgSource(m_source),
                                               std::move(placeholder));
    return std::make_shared<ImageCacheWidget>(m_source, std::move(placeholder));
}

toolkit::ComponentPtr GroupMonogram::build(toolkit::BuildContext& context) const
{
    const QString letter = monogramLetter(m_name);
    // Only an empty name gets here, as a name without letters or digits still yields its first
    // character.
    if (letter.isEmpty())
        return std::make_shared<ImagePlaceholder>();
    const double side = iconSizeOf(context);
    const toolkit::IconThemeData icons = toolkit::IconThemeScope::of(context);
    toolkit::TextStyle style;
    style.fontSize = kMonogramShare * side;
    style.height = 1.0;
    style.fontWeight = kMonogramWeight;
    // Outside any icon theme, in the text colour of the page.
    style.color = icons.color.value_or(toolkit::Color(lumiq::colorSchemeOf(context).onSurface));
    // The character may be an emoji when the name has no letter or digit, so it is drawn with
    // EmojiText.
    return iconSquare(side, std::make_shared<toolkit::Align>(
                                std::make_shared<lumiq::EmojiText>(letter, style, 1)));
}

std::unique_ptr<toolkit::State> PackageIcon::createState() const
{
    return std::make_unique<PackageIconState>();
}

} // namespace widgets
