/*
 * Turns one XbUpdateDialogLook into a card and wires the callbacks of XbUpdateDialogActions to its
 * buttons; nothing here changes state, so a new phase or figure shows only through a new view.
 * build stacks title, version, notes and a last block that phaseArea picks by phase. Four phases
 * sit in a box of fixed height, while the browser phase has only a minimum and makes build add a
 * scroll view. The free helpers set the shared looks of buttons, notes and status lines, and
 * downloadLine and sourceLine format the figures.
 */
#include "app/xboard/widgets/xb_update_dialog_view.h"

#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_spinner.h"
#include "app/xboard/widgets/xb_tokens.h"
#include "app/xboard/widgets/xb_update_progress_bar.h"

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/rendering/box_constraints.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {
namespace {

// Tied to kPhaseHeight: in the forced offer, 46 for the button and 8 for the gap leave 18 of the
// 72 for the warning line. A taller button needs a taller phase box.
constexpr double kUpdateButtonHeight = 46;

// Tonal and Filled both become a FilledButton and differ only in colours; Outlined picks another
// button class.
enum class XbUpdateButtonKind { Tonal, Filled, Outlined };

std::shared_ptr<const lumiq::ButtonStyle> updateButtonStyle(const XbTokens& tokens,
                                                            XbUpdateButtonKind kind)
{
    lumiq::ButtonStyle style;
    // The infinite width leaves the real width to the parent's limits, so these buttons belong
    // where the width is bounded, as in buttonPair or a stretched column.
    style.fixedSize = QSizeF(toolkit::kInfinity, kUpdateButtonHeight);
    style.minimumSize = QSizeF(0, kUpdateButtonHeight);
    style.shape =
        std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(16));
    // The other kinds leave both colours unset here, so theirs don't come from the tokens.
    if (kind == XbUpdateButtonKind::Tonal) {
        style.backgroundColor = lumiq::StateValue<toolkit::Color>::all(tokens.fill);
        style.foregroundColor = lumiq::StateValue<toolkit::Color>::all(tokens.text);
    }
    return std::make_shared<const lumiq::ButtonStyle>(std::move(style));
}

// An empty onPressed is passed on as it is; the browser phase relies on that to show a button that
// is disabled but still in its place. The label must be UTF-8.
toolkit::ComponentPtr updateButton(const XbTokens& tokens, XbUpdateButtonKind kind,
                                   const char* label, std::function<void()> onPressed)
{
    lumiq::LabelButtonOptions options{.onPressed = std::move(onPressed),
                                      .style = updateButtonStyle(tokens, kind)};
    auto text = std::make_shared<toolkit::Text>(QString::fromUtf8(label));
    if (kind == XbUpdateButtonKind::Outlined)
        return std::make_shared<lumiq::OutlinedButton>(std::move(options), std::move(text));
    return std::make_shared<lumiq::FilledButton>(std::move(options), std::move(text));
}

// The gap of 11 is taken first and the two expanded buttons divide the rest: a row 331 wide leaves
// 320, so 160 each. The row needs a bounded width for that.
toolkit::ComponentPtr buttonPair(toolkit::ComponentPtr first, toolkit::ComponentPtr second)
{
    return toolkit::Flex::row({toolkit::Flexible::expanded(std::move(first)),
                               toolkit::ConstrainedBox::sized(11, std::nullopt),
                               toolkit::Flexible::expanded(std::move(second))});
}

// Sets no line limit, unlike oneLine, so a long warning, error or browser status can wrap instead
// of being cut.
toolkit::TextOptions centred()
{
    toolkit::TextOptions options;
    options.align = toolkit::TextAlign::Center;
    return options;
}

toolkit::TextOptions oneLine()
{
    toolkit::TextOptions options;
    options.maxLines = 1;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    return options;
}

// Counts 1048576 bytes to the megabyte and keeps one decimal: 1572864 gives "1.5", and 10000 gives
// "0.0". The decimal sign is a point in any locale, as QString::number ignores the locale.
QString megabytes(qint64 bytes)
{
    return QString::number(static_cast<double>(bytes) / 1048576.0, 'f', 1);
}

// Only the maximum height is set, so short notes keep their own height and longer ones scroll
// within the box. The decoration lies outside the scroll view, which keeps the background still
// while the text moves.
toolkit::ComponentPtr updateNotes(const XbTokens& tokens, const std::string& changelog)
{
    toolkit::TextStyle style;
    style.fontSize = 12.5;
    style.height = 2.0;
    style.color = tokens.text;
    toolkit::BoxConstraints limit;
    limit.maxHeight = XbUpdateDialogView::kNotesMaxHeight;
    return std::make_shared<toolkit::ConstrainedBox>(
        limit, std::make_shared<toolkit::DecoratedBox>(
                   toolkit::ShapeDecoration{tokens.background,
                                            {},
                                            std::make_shared<toolkit::RoundedRectangleBorder>(
                                                toolkit::BorderRadius::circular(10)),
                                            {}},
                   std::make_shared<toolkit::SingleChildScrollView>(
                       toolkit::ScrollableOptions{},
                       std::make_shared<XbEmojiText>(QString::fromStdString(changelog),
                                                     XbEmojiTextOptions{.style = style}),
                       toolkit::EdgeInsets{12, 10, 12, 10})));
}

// The colour applies to the text alone; the spinner keeps its fixed accent. The row is only as
// wide as its content, so a caller has to place it.
toolkit::ComponentPtr statusLine(const QString& text, toolkit::Color color, bool withSpinner)
{
    toolkit::TextStyle style;
    style.fontSize = 13;
    style.color = color;
    std::vector<toolkit::ComponentPtr> row;
    if (withSpinner) {
        row.push_back(std::make_shared<XbSpinner>(kXbWarningAccent, 18, 2));
        row.push_back(toolkit::ConstrainedBox::sized(10, std::nullopt));
    }
    // Flexible holds the text to the width left over, after 18 + 10 for the spinner and its gap if
    // there is one. Without that limit a long host name would not be shortened to an ellipsis.
    row.push_back(std::make_shared<toolkit::Flexible>(
        std::make_shared<toolkit::Text>(text, style, oneLine())));
    return toolkit::Flex::row(std::move(row),
                              {.mainAxisAlignment = toolkit::MainAxisAlignment::Center,
                               .mainAxisSize = toolkit::MainAxisSize::Min});
}

} // namespace

toolkit::ComponentPtr XbUpdateDialogView::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    std::vector<toolkit::ComponentPtr> children;

    toolkit::TextStyle titleStyle;
    titleStyle.fontSize = 17;
    titleStyle.fontWeight = 700;
    titleStyle.color = tokens.text;
    children.push_back(std::make_shared<XbEmojiText>(QStringLiteral("🎉 发现新版本"),
                                                     XbEmojiTextOptions{.style = titleStyle}));
    children.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 4));
    toolkit::TextStyle versionStyle;
    versionStyle.fontSize = 13;
    versionStyle.color = tokens.textMuted;
    children.push_back(std::make_shared<toolkit::Text>(
        QString::fromStdString(m_look.versionName) + QStringLiteral(" 可用"), versionStyle));

    // The gap goes in together with the notes, so an empty changelog leaves a single gap of 14
    // between the version and the phase area, not two.
    if (!m_look.changelog.empty()) {
        children.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 14));
        children.push_back(updateNotes(tokens, m_look.changelog));
    }
    children.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 14));
    children.push_back(phaseArea(context, tokens));

    // Stretch gives the notes and the phase area the full card width, and the minimal main size
    // keeps the card as tall as its content.
    const toolkit::ComponentPtr column = toolkit::Flex::column(
        std::move(children), {.direction = toolkit::Axis::Vertical,
                              .mainAxisSize = toolkit::MainAxisSize::Min,
                              .crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch});
    toolkit::ComponentPtr body =
        std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{22, 22, 22, 18}, column);
    // The browser area can grow past its minimum when its status text wraps, so the whole body may
    // have to scroll. The other phases have a fixed area and capped notes. The wrap happens before
    // the decoration is added, so the sheet and its shadow stay put.
    if (m_look.phase == XbUpdatePhase::browser)
        body = std::make_shared<toolkit::SingleChildScrollView>(toolkit::ScrollableOptions{}, body);
    return std::make_shared<toolkit::DecoratedBox>(
        toolkit::ShapeDecoration{
            tokens.sheet,
            {},
            std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(20)),
            {tokens.shadowRaised}},
        body);
}

toolkit::ComponentPtr XbUpdateDialogView::phaseArea(toolkit::BuildContext& context,
                                                    const XbTokens& tokens) const
{
    // This is the theme's error colour; m_look.error further down is the message.
    const toolkit::Color error(lumiq::colorSchemeOf(context).error);
    // One height for the offer, the selection, the download and the failure keeps the card from
    // jumping as a step moves from one to the next.
    const auto fixed = [](toolkit::ComponentPtr content) {
        return toolkit::ConstrainedBox::sized(std::nullopt, XbUpdateDialogView::kPhaseHeight,
                                              std::make_shared<toolkit::Align>(std::move(content)));
    };
    const auto stacked = [](std::vector<toolkit::ComponentPtr> parts) {
        return toolkit::Flex::column(std::move(parts),
                                     {.direction = toolkit::Axis::Vertical,
                                      .mainAxisAlignment = toolkit::MainAxisAlignment::Center,
                                      .mainAxisSize = toolkit::MainAxisSize::Min,
                                      .crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch});
    };
    // Each case but browser returns its own content; browser breaks out to the code after the
    // switch. A new phase needs its own case, or it would get the browser layout.
    switch (m_look.phase) {
    case XbUpdatePhase::initial: {
        toolkit::ComponentPtr update =
            updateButton(tokens, XbUpdateButtonKind::Filled, "立即更新", m_actions.update);
        // A forced update gets no button for later, so m_actions.later is not used, and the
        // warning takes the freed room below. Each branch returns, so the button is moved only
        // once.
        if (!m_look.force)
            return fixed(buttonPair(
                updateButton(tokens, XbUpdateButtonKind::Tonal, "以后再说", m_actions.later),
                std::move(update)));
        toolkit::TextStyle warning;
        warning.fontSize = 11;
        warning.color = error;
        return fixed(
            stacked({std::move(update), toolkit::ConstrainedBox::sized(std::nullopt, 8),
                     std::make_shared<toolkit::Text>(QStringLiteral("此为重要更新，必须更新后使用"),
                                                     warning, centred())}));
    }
    case XbUpdatePhase::selecting:
        return fixed(statusLine(QStringLiteral("选择线路中…"), tokens.text, true));
    case XbUpdatePhase::downloading:
        // Progress stays 0 while the total is unknown, so this line remains up then, however many
        // bytes have been received.
        if (m_look.progress <= 0)
            return fixed(statusLine(QStringLiteral("正在准备下载…"), tokens.text, true));
        return fixed(stacked({std::make_shared<XbUpdateProgressBar>(m_look.progress),
                              toolkit::ConstrainedBox::sized(std::nullopt, 8),
                              std::make_shared<toolkit::Align>(
                                  statusLine(downloadLine(), tokens.textMuted, false))}));
    case XbUpdatePhase::failed: {
        std::vector<toolkit::ComponentPtr> parts;
        // The message brings its own gap; without one, the two buttons stand alone in the box.
        if (m_look.error) {
            toolkit::TextStyle style;
            style.fontSize = 12;
            style.color = error;
            parts.push_back(std::make_shared<toolkit::Text>(*m_look.error, style, centred()));
            parts.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 8));
        }
        // Retrying runs the same action as the first offer, so that callback must be able to start
        // again after a failure.
        parts.push_back(buttonPair(
            updateButton(tokens, XbUpdateButtonKind::Tonal, "浏览器下载", m_actions.browser),
            updateButton(tokens, XbUpdateButtonKind::Filled, "重试", m_actions.update)));
        return fixed(stacked(std::move(parts)));
    }
    case XbUpdatePhase::browser:
        break;
    }
    // Only the minimum is set: the area is 118 high for short content and grows with a longer
    // status.
    toolkit::BoxConstraints atLeast;
    atLeast.minHeight = XbUpdateDialogView::kBrowserPhaseMinHeight;
    std::vector<toolkit::ComponentPtr> parts;
    parts.push_back(statusLine(sourceLine(), tokens.text, false));
    if (m_look.browserStatus) {
        toolkit::TextStyle style;
        style.fontSize = 12;
        style.color = tokens.textMuted;
        parts.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 6));
        parts.push_back(std::make_shared<toolkit::Text>(*m_look.browserStatus, style, centred()));
    }
    parts.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 12));
    // Busy is read in this phase only; the buttons of the other phases ignore it.
    const bool idle = !m_look.busy;
    // Moving on needs another source to move to: with a count of 1 the second button stays visible
    // but gets an empty callback, while reopening still works.
    parts.push_back(
        buttonPair(updateButton(tokens, XbUpdateButtonKind::Outlined, "重新打开",
                                idle ? m_actions.reopen : std::function<void()>()),
                   updateButton(tokens, XbUpdateButtonKind::Filled, "换下一条",
                                idle && m_look.browserSourceCount >= 2 ? m_actions.next
                                                                       : std::function<void()>())));
    return std::make_shared<toolkit::ConstrainedBox>(atLeast, stacked(std::move(parts)));
}

// Received 5242880 of 20971520 gives "5.0 / 20.0 MB"; a total below 1 gives "5.0 / ? MB".
QString XbUpdateDialogView::downloadLine() const
{
    return QStringLiteral("正在下载 · ") + megabytes(m_look.received) + QStringLiteral(" / ") +
           (m_look.total < 1 ? QStringLiteral("?") : megabytes(m_look.total)) +
           QStringLiteral(" MB");
}

// The index counts from 0 and is shown from 1: index 0 of 3 reads "1/3". The host is appended
// after both arg calls, so a percent sign in it can't be taken for a placeholder.
QString XbUpdateDialogView::sourceLine() const
{
    return QStringLiteral("线路 %1/%2 · ")
               .arg(m_look.browserIndex + 1)
               .arg(m_look.browserSourceCount) +
           m_look.browserHost;
}

} // namespace xbpanel
