/*
 * Draws a guide with native widgets. The guide's state cleans the HTML and passes it to the HTML
 * view with rules made from the theme and with builders that turn image and button elements into
 * slots of fixed size. Scrolling moves a span held in a shared notifier, which limits the slots
 * being built to those near the screen. Each image runs its own cancellable download and redraws
 * itself when the bytes arrive.
 */
#include "app/xboard/pages/tutorials/tutorial_html_fallback.h"

#include "app/xboard/pages/tutorials/tutorial_glyphs.h"
#include "app/xboard/services/bounded_body_fetch.h"
#include "app/xboard/services/release_http_client.h"
#include "app/xboard/widgets/panel_links.h"
#include "app/xboard/widgets/panel_text.h"
#include "app/xboard/widgets/xb_html_view.h"
#include "app/xboard/widgets/xb_messenger.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/cancel_token.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/notification.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/scroll_notification.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

// The size goes along with a slot before its content is ready; a picture that arrives later is
// fitted into the 320 × 180 it was given, whatever its resolution.
constexpr QSizeF kButtonSlot{180, 44};
constexpr QSizeF kImageSlot{320, 180};

// The style rules need colours as text. HexRgb leaves the alpha out, so 0x80FF0000 becomes
// "#ff0000", fully opaque.
QString colourOf(toolkit::Color color)
{
    return QColor::fromRgba(color.argb()).name(QColor::HexRgb);
}

// The rules are made anew on each build, so they follow the theme. Tints are mixed with the card
// colour here because the text form of a colour carries no alpha to blend later.
std::vector<XbHtmlRule> fallbackRules(const XbTokens& tokens, toolkit::Color primary)
{
    const QString text = colourOf(tokens.text);
    const QString muted = colourOf(tokens.textMuted);
    const QString brand = colourOf(primary);
    return {
        {"body", "margin: 0; padding: 0; font-size: 15px; line-height: 210%; color: " + text},
        {".xbemoji", "font-family: Twemoji"},
        {"h1", "font-size: 21px; font-weight: bold; margin-top: 4px; margin-bottom: 4px"},
        {"h2", "font-size: 17px; font-weight: bold; margin-top: 22px; margin-bottom: 10px; "
               "padding-left: 10px; border-left: 4px solid " +
                   brand},
        {"p", "margin-top: 8px; margin-bottom: 8px"},
        {"li", "margin-top: 5px; margin-bottom: 5px"},
        {"a", "text-decoration: none; color: " + brand},
        {".subtitle", "font-size: 13.5px; color: " + muted},
        {".hint", "font-size: 13px; color: " + muted},
        {".callout", "margin-top: 12px; margin-bottom: 12px; padding: 12px; border: 1px solid " +
                         colourOf(xbTint(primary, 0.22, tokens.card)) +
                         "; background-color: " + colourOf(xbTint(primary, 0.06, tokens.card))},
        {"figcaption", "font-size: 12.5px; padding-top: 6px; padding-bottom: 6px; color: " + muted},
        {".apple-card", "margin-top: 12px; margin-bottom: 12px; padding: 14px; border: 1px solid " +
                            colourOf(tokens.outline) +
                            "; background-color: " + colourOf(tokens.fill)},
        {".header", "margin-bottom: 8px; font-size: 15px; font-weight: bold"},
        {".row", "padding-top: 8px; padding-bottom: 8px; border-top: 1px solid " +
                     colourOf(tokens.divider)},
        {".label", "font-size: 12.5px; color: " + muted},
        {".value", "font-family: monospace; font-weight: 600; color: " + text},
        {".status-ok", "font-size: 13px; color: #16a34a"},
    };
}

// The copy or jump button of a guide; inert without either attribute.
class TutorialBridgeButton final : public toolkit::StatelessComponent {
public:
    TutorialBridgeButton(XbHtmlElement element, std::function<void(const QString&)> onLink,
                         presentation::ClipboardWriter writeClipboard)
        : m_element(std::move(element)), m_onLink(std::move(onLink)),
          m_writeClipboard(std::move(writeClipboard))
    {}

    // A jump wins over a copy when the element has both attributes. With neither, `press` stays
    // empty and the button gets no action.
    ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const QString label = m_element.text.trimmed();
        std::function<void()> press;
        if (m_element.attributes.contains(QStringLiteral("data-xb-jump"))) {
            press = [onLink = m_onLink, target = m_element.attributes.value(
                                            QStringLiteral("data-xb-jump"))] { onLink(target); };
        } else if (m_element.attributes.contains(QStringLiteral("data-xb-copy"))) {
            // Only the context's address is kept, so the handler relies on the button still being
            // in the tree when it is pressed.
            toolkit::BuildContext* at = &context;
            press = [at, write = m_writeClipboard,
                     value = m_element.attributes.value(QStringLiteral("data-xb-copy"))] {
                write(value.toStdString());
                XbMessenger::show(*at, QStringLiteral("已复制"), std::chrono::seconds(4));
            };
        }
        // A button whose text is blank after trimming still needs a caption and gets the copy one.
        return std::make_shared<toolkit::Align>(std::make_shared<lumiq::OutlinedButton>(
            lumiq::LabelButtonOptions{.onPressed = std::move(press)},
            std::make_shared<toolkit::Text>(label.isEmpty() ? QStringLiteral("复制") : label)));
    }

private:
    XbHtmlElement m_element;
    std::function<void(const QString&)> m_onLink;
    presentation::ClipboardWriter m_writeClipboard;
};

class ImagePainter final : public toolkit::CustomPainter {
public:
    explicit ImagePainter(QImage image) : m_image(std::move(image)) {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        // The picture is scaled to fit whole and then centred: 1600 × 800 in a 320 × 180 slot
        // becomes 320 × 160, drawn from (0, 10).
        QSizeF fitted = QSizeF(m_image.size()).scaled(size, Qt::KeepAspectRatio);
        const QPointF origin((size.width() - fitted.width()) / 2,
                             (size.height() - fitted.height()) / 2);
        canvas.drawImage(QRectF(origin, fitted), m_image);
    }
    // Copies of a QImage share their cache key until one is modified, so a rebuild with the same
    // picture skips the repaint without comparing pixels.
    bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* before = dynamic_cast<const ImagePainter*>(&old);
        return !before || before->m_image.cacheKey() != m_image.cacheKey();
    }

private:
    QImage m_image;
};

// `m_image` has three states that `build` tells apart: no value means nothing has arrived, a null
// image means the bytes did not decode, and anything else is drawn.
class TutorialDirectImageState final : public toolkit::StateOf<TutorialDirectImage> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const XbTokens& tokens = XbTokens::of(context);
        if (m_image && !m_image->isNull())
            return std::make_shared<toolkit::CustomPaint>(std::make_shared<ImagePainter>(*m_image));
        const lumiq::GlyphPtr icon = m_image ? xbBrokenImageGlyph() : xbImageGlyph();
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::all(12),
            std::make_shared<toolkit::Align>(std::make_shared<lumiq::GlyphIcon>(
                icon, lumiq::GlyphIconOptions{.size = 32, .color = tokens.textMuted})));
    }

protected:
    void initState() override { load(); }
    // A rebuild of the guide with the same address keeps the picture. The base counts too, since a
    // relative address leads elsewhere under another base.
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const auto& before = static_cast<const TutorialDirectImage&>(old);
        if (before.src() != component().src() || before.base() != component().base())
            load();
    }
    void dispose() override { abandon(); }

private:
    // May be called with no download under way. Cancelling does not wait for the download to end;
    // `fetch` checks the token when it resumes.
    void abandon()
    {
        if (m_cancel)
            m_cancel->cancel("the guide's image is no longer shown");
        m_cancel.reset();
    }

    void load()
    {
        // The old download and picture go before the new address is looked at, so an address that
        // is refused below shows the placeholder and not the previous picture.
        abandon();
        m_image.reset();
        const std::optional<QUrl> target = resolvePanelLink(component().src(), component().base());
        // An address that resolves to another scheme, such as data: or file:, starts no download.
        if (!target || (target->scheme() != QStringLiteral("http") &&
                        target->scheme() != QStringLiteral("https")))
            return;
        // Each download has a token of its own, so cancelling an earlier one leaves this one
        // running.
        m_cancel = reactive::CancelToken();
        reactive::spawn(fetch(*target, *m_cancel), "tutorial image");
    }

    // Both parameters are taken by value because the coroutine goes on after `load` has returned
    // and its locals are gone.
    QCoro::Task<void> fetch(QUrl target, reactive::CancelToken cancel)
    {
        // Taken before the first suspension, so that it can be asked afterwards whether this state
        // still exists.
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        std::unique_ptr<BoundedHttpClient> client = createReleaseHttpClient();
        // A failed, abandoned or oversized download leaves the placeholder.
        QCoro::Task<std::optional<QByteArray>> getting = fetchBoundedBody(
            *client, target, cancel, TutorialDirectImage::kTimeout, TutorialDirectImage::kMaxBytes);
        // The client is held by this coroutine and therefore stays alive for the whole wait.
        const std::optional<QByteArray> body = co_await std::move(getting);
        // The order matters: `isMounted` reads this object, so `alive` has to be asked first. The
        // token covers the state that lives on with a new address: a late answer for the old one
        // must not replace the new picture.
        if (!alive.isAlive() || !isMounted() || cancel.isCancelled() || !body)
            co_return;
        // `fromData` gives a null image for bytes it cannot decode. Storing that, and not clearing
        // the value, is what selects the broken-image mark.
        setState([this, &body] { m_image = QImage::fromData(*body); });
    }

    std::optional<reactive::CancelToken> m_cancel;
    std::optional<QImage> m_image;
    reactive::LifetimeToken m_lifetime;
};

// The guide's buttons and images are built only near the screen: a guide of a megabyte has
// well over a thousand of them.
class TutorialHtmlFallbackState final : public toolkit::StateOf<TutorialHtmlFallback> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const XbTokens& tokens = XbTokens::of(context);
        const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
        // Has to be set before `follow`, which uses the screen height as the least height to
        // cover. Calling `follow` again with the last known top adapts the span to a resized
        // window before any scroll happens.
        m_screen = toolkit::MediaScope::sizeOf(context).height();
        follow(m_shownTop, m_screen);
        XbHtmlViewOptions options;
        options.rules = fallbackRules(tokens, primary);
        options.onLinkTap = component().onLink();
        // Without a known screen height a span would cover too little, so the view is given none.
        if (m_screen > 0)
            options.slotSpan = m_span;
        // Copied for the builder, which keeps its own base after this method returns.
        const QString base = component().baseUri();
        options.tagBuilders[QStringLiteral("img")] = [base](const XbHtmlElement& element) {
            return XbHtmlSlot{std::make_shared<TutorialDirectImage>(
                                  element.attributes.value(QStringLiteral("src")), base),
                              kImageSlot};
        };
        options.tagBuilders[QStringLiteral("button")] =
            [onLink = component().onLink(),
             write = component().writeClipboard()](const XbHtmlElement& element) {
                return XbHtmlSlot{std::make_shared<TutorialBridgeButton>(element, onLink, write),
                                  kButtonSlot};
            };
        // The guide is the page's one scrolling body: what drives the page's scrolling drives
        // it.
        toolkit::ScrollableOptions scrolling;
        scrolling.primary = toolkit::Primary::Yes;
        return std::make_shared<toolkit::NotificationListener<toolkit::ScrollNotification>>(
            [this](toolkit::ScrollNotification& notification) {
                // Depth 0 is the guide's own scroll view; a scrollable nested inside it must not
                // move the span.
                if (notification.depth() == 0) {
                    const toolkit::ScrollMetrics& metrics = notification.metrics();
                    // Turns the scroll offset into a position within the HTML view, which begins
                    // below the padding: offset 0 is -16, offset 616 is 600.
                    follow(metrics.pixels - kPadding, metrics.viewportDimension);
                }
                return false;
            },
            std::make_shared<toolkit::SingleChildScrollView>(
                scrolling,
                std::make_shared<XbHtmlView>(wrapEmoji(cleanNoticeHtml(component().html())),
                                             std::move(options)),
                toolkit::EdgeInsets::all(kPadding)));
    }

private:
    static constexpr double kPadding = 16;
    // The span moves in steps of a band and reaches a band past the screen on either side, so
    // that a scroll rebuilds the slots only once per band.
    static constexpr double kBand = 512;

    // Keeps the span around the part of the view on screen: from `top`, `height` tall.
    void follow(double top, double height)
    {
        // With a height of 800, a top of 600 gives a span from 0 to 2048: the band at 512 less
        // one, and the band at 1024 plus two. A top of 620 gives the same span, so nothing needs
        // rebuilding. At the very start, -16 gives -1024 to 1536.
        m_shownTop = top;
        // A viewport reported shorter than the screen still gets a full screen's worth of slots.
        const double extent = std::max(height, m_screen);
        const double first = std::floor(top / kBand) * kBand - kBand;
        const double last = std::floor((top + extent) / kBand) * kBand + 2 * kBand;
        m_span->setValue(XbHtmlSpan{first, last});
    }

    // One notifier serves all builds of this state, so moving the span reaches the view without a
    // rebuild of the guide.
    std::shared_ptr<toolkit::ValueNotifier<XbHtmlSpan>> m_span =
        std::make_shared<toolkit::ValueNotifier<XbHtmlSpan>>();
    // Matches scroll offset 0, the position before the first notification.
    double m_shownTop = -kPadding;
    double m_screen = 0;
};

} // namespace

std::unique_ptr<toolkit::State> TutorialHtmlFallback::createState() const
{
    return std::make_unique<TutorialHtmlFallbackState>();
}

std::unique_ptr<toolkit::State> TutorialDirectImage::createState() const
{
    return std::make_unique<TutorialDirectImageState>();
}

} // namespace xbpanel
