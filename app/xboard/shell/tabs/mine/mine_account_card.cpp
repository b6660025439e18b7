/*
 * Draws the account card and counts its traffic figures up. The state owns one animation
 * controller whose value, 0 to 1, is the fill. While it runs, a listenable builder recomputes the
 * figures through xbAccountFigures and redraws the amounts and the bar, and the rest of the card
 * stays as built. The controller is created in initState, restarted by play() and dropped in
 * dispose, so build() and play() must run between those two.
 */
#include "app/xboard/shell/tabs/mine/mine_account_card.h"

#include "app/xboard/pages/orders/order_glyphs.h"
#include "app/xboard/shell/tabs/mine/mine_glyphs.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_page_push.h"
#include "app/xboard/widgets/xb_surface.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/lifetime_token.h"

#include "toolkit/painting/gradient.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/rendering/box_constraints.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>
#include <cmath>

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

// 1024 * 1024 * 1024, so the amounts count in binary gigabytes.
constexpr double kBytesPerGb = 1073741824.0;
constexpr toolkit::Color kWhite{0xFFFFFFFF};

// A gap in one direction leaves the other unset. With 0 for both it is an empty child, used where
// a flexible part needs something to hold.
ComponentPtr cardGap(std::optional<double> width, std::optional<double> height)
{
    return toolkit::ConstrainedBox::sized(width, height);
}

toolkit::TextOptions cardOneLine(toolkit::TextAlign align = toolkit::TextAlign::Start)
{
    toolkit::TextOptions options;
    options.maxLines = 1;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    options.softWrap = false;
    options.align = align;
    return options;
}

// The share as parts of a thousand of the track, so the bar needs no width of its own.
ComponentPtr usageBar(double share, double height, toolkit::Color bar, toolkit::Color track)
{
    // Half the height as radius makes the ends semicircles. The track and the filled part use the
    // same shape, so the fill follows the track's rounded start.
    const auto rounded = [height](toolkit::Color color, ComponentPtr child) {
        toolkit::ShapeDecoration decoration;
        decoration.color = color;
        decoration.shape = std::make_shared<toolkit::RoundedRectangleBorder>(
            toolkit::BorderRadius::circular(height / 2));
        return std::make_shared<toolkit::DecoratedBox>(decoration, std::move(child));
    };
    // A share of 0.43 gives 430 filled parts and 570 empty ones. Clamping first keeps both counts
    // between 0 and 1000, and a share below 0.0005 rounds to no fill at all.
    const int filled = int(std::lround(std::clamp(share, 0.0, 1.0) * 1000));
    std::vector<ComponentPtr> parts;
    // A part of zero size is left out rather than added with a flex of 0, so at 0 and at 1 the row
    // has a single child.
    if (filled > 0)
        parts.push_back(toolkit::Flexible::expanded(rounded(bar, nullptr), filled));
    if (filled < 1000)
        parts.push_back(toolkit::Flexible::expanded(cardGap(0, 0), 1000 - filled));
    // The filled part has no child and so no height of its own; stretching gives it the height of
    // the bar.
    toolkit::FlexOptions stretched;
    stretched.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return toolkit::ConstrainedBox::sized(
        std::nullopt, height, rounded(track, toolkit::Flex::row(std::move(parts), stretched)));
}

// Keeps the fill animation across rebuilds, while the component with the plan may be replaced by a
// newer one.
class XbMineAccountCardState final : public toolkit::StateOf<XbMineAccountCard> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const XbMineAccountCard& card = component();
        const XbDomainSubscription& plan = card.subscription();
        const bool wide = card.wide();
        const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
        const toolkit::Color text = kWhite.withAlpha(0.88);

        XbEmojiTextOptions nameOptions;
        nameOptions.style = xbTextStyle(wide ? 19 : 17, 700, kWhite);
        nameOptions.maxLines = 1;
        nameOptions.overflow = toolkit::TextOverflow::Ellipsis;
        nameOptions.softWrap = false;
        const QString name =
            plan.planName ? QString::fromStdString(*plan.planName) : QStringLiteral("未订阅套餐");
        const QString email = QString::fromStdString(plan.email);
        // The name keeps room for the start of the address.
        toolkit::BoxConstraints nameLimit;
        nameLimit.maxWidth = wide ? 300 : 220;
        toolkit::GestureCallbacks copy;
        // The handler keeps its own copy of the address, the same one this build puts on screen.
        copy.onTap = [this, email] { copyEmail(email); };
        // The name takes its own width up to the limit and the address gets what remains, cut with
        // an ellipsis at its end. The copy icon has a padding of 2, which makes a target of 20 by
        // 20, and opaque hit testing lets the padding take taps too.
        ComponentPtr head = toolkit::Flex::row({
            std::make_shared<toolkit::ConstrainedBox>(
                nameLimit, std::make_shared<XbEmojiText>(name, nameOptions)),
            cardGap(12, std::nullopt),
            toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                email, xbTextStyle(13, 400, text), cardOneLine(toolkit::TextAlign::End))),
            cardGap(6, std::nullopt),
            std::make_shared<toolkit::GestureDetector>(
                std::move(copy),
                std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets::all(2),
                    std::make_shared<lumiq::GlyphIcon>(
                        xbCopyGlyph(), lumiq::GlyphIconOptions{.size = 16, .color = text})),
                toolkit::HitTestBehavior::Opaque),
        });

        const double barHeight = wide ? 11 : 10;
        // Only this part listens to the controller. The builder runs again on ticks between two
        // builds of the card, so it holds a copy of the plan and not a reference into the
        // component.
        ComponentPtr figures = std::make_shared<toolkit::ListenableBuilder>(
            *m_fill, [this, plan, wide, text, barHeight](toolkit::BuildContext&) -> ComponentPtr {
                // `ratio` and `warn` come back unscaled by the fill. The bar is therefore
                // multiplied by the fill below, and the warning colours show from the first tick
                // on instead of switching in midway.
                const XbAccountFigures shown = xbAccountFigures(plan, m_fill->value());
                // The texts are aligned at the bottom, and the padding of 4 lifts the two smaller
                // ones towards the baseline of the large amount.
                toolkit::FlexOptions bottom;
                bottom.crossAxisAlignment = toolkit::CrossAxisAlignment::End;
                ComponentPtr amounts = toolkit::Flex::row(
                    {
                        std::make_shared<toolkit::Text>(shown.used,
                                                        xbTextStyle(wide ? 32 : 28, 800, kWhite)),
                        cardGap(6, std::nullopt),
                        std::make_shared<toolkit::Padding>(
                            toolkit::EdgeInsets{0, 0, 0, 4},
                            std::make_shared<toolkit::Text>(shown.total,
                                                            xbTextStyle(13.5, 500, text))),
                        toolkit::Flexible::expanded(cardGap(0, 0)),
                        std::make_shared<toolkit::Padding>(
                            toolkit::EdgeInsets{0, 0, 0, 4},
                            std::make_shared<toolkit::Text>(
                                shown.share,
                                xbTextStyle(13.5, 600, shown.warn ? kXbAccountWarnShare : text))),
                    },
                    bottom);
                toolkit::FlexOptions column;
                column.mainAxisSize = toolkit::MainAxisSize::Min;
                column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
                return toolkit::Flex::column(
                    {amounts, cardGap(std::nullopt, 10),
                     usageBar(shown.ratio * m_fill->value(), barHeight,
                              shown.warn ? kXbAccountWarnBar : kWhite, kWhite.withAlpha(0.25))},
                    column);
            });

        std::vector<ComponentPtr> rows{
            head, cardGap(std::nullopt, wide ? 18 : 14), figures, cardGap(std::nullopt, 14),
            std::make_shared<XbMineInfoRow>(
                xbEventGlyph(), QString::fromStdString(plan.expiryText(card.now())), text)};
        // A plan without a reset text gets neither the row nor the gap above it.
        if (const std::optional<std::string> reset = plan.resetText(card.now())) {
            rows.push_back(cardGap(std::nullopt, 6));
            rows.push_back(std::make_shared<XbMineInfoRow>(xbAutorenewGlyph(),
                                                           QString::fromStdString(*reset), text));
        }
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;

        toolkit::LinearGradient gradient;
        gradient.begin = toolkit::Alignment::topLeft;
        gradient.end = toolkit::Alignment::bottomRight;
        // From a lighter tint of the primary colour at the top left, through the colour itself, to
        // a darker one at the bottom right.
        gradient.colors = {xbTint(kWhite, 0.18, primary), primary,
                           xbTint(toolkit::Color(0xFF000000), 0.22, primary)};
        toolkit::BoxShadow shadow;
        shadow.color = primary.withAlpha(0.28);
        shadow.offset = QPointF(0, 8);
        shadow.blurRadius = 22;
        return xbSurface({.fill = primary, .gradient = gradient, .radius = 20, .shadows = {shadow}},
                         wide ? toolkit::EdgeInsets::all(24) : toolkit::EdgeInsets::all(20),
                         toolkit::Flex::column(std::move(rows), column));
    }

protected:
    // Prepares the fill before the first build, which already reads its value.
    void initState() override
    {
        toolkit::AnimationControllerOptions options;
        options.duration = XbMineAccountCard::kFill;
        // An active card starts empty because play() follows. An inactive one starts at 1 and
        // shows its full figures, since nothing would run it up until it turns active.
        options.value = component().active() ? 0.0 : 1.0;
        m_fill = toolkit::TickerMode::createAnimationController(context(), options);
        if (!component().active())
            return;
        toolkit::FrameScheduler& frames = scheduler();
        // play() waits until the frame in progress is over. The callback can outlive this state,
        // so the token is asked first: isMounted() may be called only while `this` still exists.
        frames.addPostFrameCallback([this, alive = m_lifetime.watch()](toolkit::FrameTime) {
            if (alive.isAlive() && isMounted())
                play();
        });
        // Requests a frame, so that the callback does not have to wait for something else to cause
        // one.
        frames.scheduleFrame();
    }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        // Only the change from inactive to active replays the fill. New figures on a card that
        // stays active appear at the current fill, without counting up again.
        if (!static_cast<const XbMineAccountCard&>(old).active() && component().active())
            play();
    }

    // Releases the controller with the state; after this play() has nothing to drive.
    void dispose() override { m_fill.reset(); }

private:
    // Starts again from 0 even if a run is still under way. With animations disabled the value
    // jumps to 1, so the final figures show at once.
    void play()
    {
        if (xbAnimationsDisabled(context()))
            m_fill->setValue(1.0);
        else
            m_fill->forward(0.0);
    }

    // Hands the address to the component's clipboard writer as UTF-8, then shows the confirmation.
    void copyEmail(const QString& email)
    {
        component().writeClipboard()(email.toStdString());
        XbCenterToast::showShort(context(), QStringLiteral("已复制邮箱"));
    }

    std::shared_ptr<toolkit::AnimationController> m_fill;
    // The post-frame callback holds a watch on this token to learn whether the state is still
    // there.
    reactive::LifetimeToken m_lifetime;
};

} // namespace

// With 40 GB used of 100 GB and a fill of 0.5 this gives "20.0", "/ 100.0 GB" and "已用 20%", while
// the ratio stays 0.4. The total does not count up.
XbAccountFigures xbAccountFigures(const XbDomainSubscription& subscription, double fill)
{
    XbAccountFigures figures;
    // Without a positive total the ratio stays 0, which also avoids dividing by zero. Usage beyond
    // the total is clamped to 1 and a negative one to 0.
    if (subscription.totalBytes > 0)
        figures.ratio =
            std::clamp(double(subscription.usedBytes) / double(subscription.totalBytes), 0.0, 1.0);
    figures.warn = figures.ratio >= 0.9;
    // The amount is not capped by the total: 120 GB used of 100 GB reads "120.0" beside a share of
    // 100%. A negative count reads as 0.
    const double used = double(std::max(subscription.usedBytes, 0LL)) / kBytesPerGb;
    figures.used = QString::number(used * fill, 'f', 1);
    figures.total = QStringLiteral("/ %1 GB").arg(
        QString::number(double(subscription.totalBytes) / kBytesPerGb, 'f', 1));
    // Rounded to whole percent, unlike the ratio behind `warn`: 0.896 reads 90% at full fill, yet
    // the warning is not on.
    figures.share = QStringLiteral("已用 %1%").arg(std::lround(figures.ratio * 100 * fill));
    return figures;
}

ComponentPtr XbMineInfoRow::build(toolkit::BuildContext&) const
{
    // The text takes the width the icon leaves and ends in an ellipsis if that is too little.
    return toolkit::Flex::row({
        std::make_shared<lumiq::GlyphIcon>(m_icon,
                                           lumiq::GlyphIconOptions{.size = 15, .color = m_color}),
        cardGap(6, std::nullopt),
        toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
            m_text, xbTextStyle(12.5, 500, m_color), cardOneLine())),
    });
}

std::unique_ptr<toolkit::State> XbMineAccountCard::createState() const
{
    return std::make_unique<XbMineAccountCardState>();
}

} // namespace xbpanel
