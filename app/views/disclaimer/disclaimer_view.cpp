/*
 * Shows the disclaimer either as a page to read or as a question that must be answered. Both modes
 * share one scrolling body, built from the localized introduction and terms; consent mode adds a
 * bar with Exit and Agree below it. Exit pops the route with false at once, whereas Agree opens
 * the restatement dialog and pops with true only if that is confirmed while the page still lives.
 * Helpers at the top build the blocks, and the state at the end picks the layout for reading,
 * mobile consent or wide consent.
 */
#include "app/views/disclaimer/disclaimer_view.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/disclaimer_section.h"
#include "app/providers/view_mode.h"
#include "app/ui/scaffold/base_scaffold.h"
#include "app/ui/screen_state.h"
#include "app/views/disclaimer/restate_dialog.h"
#include "app/widgets/icons/tool_glyphs.h"

#include "lumiq_ui/controls/alert_route.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/safe_area.h"
#include "toolkit/widgets/text_components.h"

#include <any>

namespace views::disclaimer {
namespace {

using toolkit::ComponentPtr;

// The limit for the text itself; the consent bar adds its side gaps on top of it.
constexpr double kDisclaimerMaxWidth = 720;

// Shared by the whole body and by each term. The minimum main size makes a column only as tall as
// its content, which it needs inside a scrolling list, where the height has no bound; stretching
// gives paragraphs the full width to wrap in.
toolkit::FlexOptions disclaimerColumn()
{
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return column;
}

toolkit::TextStyle paragraphStyle(toolkit::BuildContext& context)
{
    toolkit::TextStyle style = lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
    style.height = 1.6;
    style.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
    return style;
}

// One level, resolved from the surrounding context, both paints the box and is announced to the
// child through SurfaceScope, so what descendants take as their surface matches the colour behind
// them.
ComponentPtr raisedBlock(toolkit::BuildContext& context, double radius, ComponentPtr child)
{
    const lumiq::SurfaceLevel raised = lumiq::raisedSurfaceLevelOf(context);
    return std::make_shared<toolkit::DecoratedBox>(
        toolkit::ShapeDecoration{
            toolkit::Color(lumiq::colorIn(raised, lumiq::colorSchemeOf(context))),
            {},
            std::make_shared<toolkit::RoundedSuperellipseBorder>(
                toolkit::BorderRadius::circular(radius)),
            {}},
        std::make_shared<lumiq::SurfaceScope>(raised, std::move(child)));
}

// Only the height is fixed; the width is left to the column around it.
ComponentPtr gap(double height)
{
    return toolkit::ConstrainedBox::sized(std::nullopt, height);
}

// The introduction: the gavel beside the text, on a raised block.
ComponentPtr introBlock(toolkit::BuildContext& context, const std::string& text)
{
    toolkit::FlexOptions row;
    // Keeps the gavel level with the first line when the text wraps over several. The text is
    // expanded, so it gets the width left after the icon and the spacing and wraps within it.
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    row.spacing = 16;
    return raisedBlock(
        context, 24,
        std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::all(20),
            std::make_shared<toolkit::Flex>(
                row, std::vector<ComponentPtr>{
                         std::make_shared<lumiq::GlyphIcon>(
                             ::tools::gavelGlyph(),
                             lumiq::GlyphIconOptions{
                                 .size = 28,
                                 .color = toolkit::Color(lumiq::colorSchemeOf(context).primary)}),
                         toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                             QString::fromStdString(text), paragraphStyle(context)))})));
}

// A numbered term: its badge and title, then its paragraphs, which an empty line separates.
ComponentPtr termBlock(toolkit::BuildContext& context, int number,
                       const l10n::DisclaimerSection& term)
{
    toolkit::TextStyle badgeStyle =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Caption1, context, true);
    badgeStyle.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
    // A radius of 14 is half the side of 28, which rounds the badge fully. Align centres the
    // number, whether it has one digit or two.
    ComponentPtr badge = toolkit::ConstrainedBox::sized(
        28, 28,
        raisedBlock(context, 14,
                    std::make_shared<toolkit::Align>(
                        std::make_shared<toolkit::Text>(QString::number(number), badgeStyle))));
    toolkit::FlexOptions row;
    row.spacing = 12;
    ComponentPtr heading = std::make_shared<toolkit::Flex>(
        row, std::vector<ComponentPtr>{
                 std::move(badge),
                 toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                     QString::fromStdString(term.title),
                     lumiq::resolveTextStyle(lumiq::AppTextStyle::Headline, context)))});
    // The gap of 28 leads every term, the first included, so it also separates the first term from
    // the introduction and nothing trails the last one.
    std::vector<ComponentPtr> column{gap(28), std::move(heading), gap(12)};
    // Splits on exactly two newlines and keeps empty parts: empty content gives one empty
    // paragraph, and three newlines in a row leave one at the start of the next paragraph.
    const QStringList paragraphs =
        QString::fromStdString(term.content).split(QStringLiteral("\n\n"));
    for (qsizetype index = 0; index < paragraphs.size(); ++index) {
        // Gaps go between paragraphs only, so three paragraphs get two gaps of 10.
        if (index > 0)
            column.push_back(gap(10));
        column.push_back(
            std::make_shared<toolkit::Text>(paragraphs[index], paragraphStyle(context)));
    }
    return std::make_shared<toolkit::Flex>(disclaimerColumn(), std::move(column));
}

// The introduction and the ten terms, at most 720 wide and centred; a title first when given.
class DisclaimerBody final : public toolkit::StatelessComponent {
public:
    explicit DisclaimerBody(bool titled) : m_titled(titled) {}

    ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        std::vector<ComponentPtr> column;
        // Wanted where no scaffold around the list shows the title already.
        if (m_titled) {
            column.push_back(std::make_shared<toolkit::Text>(
                QString::fromStdString(words.disclaimer()),
                lumiq::resolveTextStyle(lumiq::AppTextStyle::Title2, context, true)));
            column.push_back(gap(20));
        }
        column.push_back(introBlock(context, words.disclaimerDesc()));
        int number = 0;
        // Incremented before use, so the badges count from 1 in the order the sections come.
        for (const l10n::DisclaimerSection& term : l10n::disclaimerSections(words))
            column.push_back(termBlock(context, ++number, term));
        // Align lets the column stay narrower than the list and sit in the middle: in a list 1000
        // wide, 720 go to the column and 140 stay free on each side. The factor of 1.0 makes it as
        // tall as its child.
        return std::make_shared<toolkit::Align>(
            std::make_shared<toolkit::ConstrainedBox>(
                toolkit::BoxConstraints{0, kDisclaimerMaxWidth, 0, toolkit::kInfinity},
                std::make_shared<toolkit::Flex>(disclaimerColumn(), std::move(column))),
            toolkit::Alignment::topCenter, std::nullopt, 1.0);
    }

private:
    bool m_titled;
};

// The whole statement is a single list item, so it is built in one piece. The builder holds the
// shared body and returns the same component on each call; the localized words are looked up in
// the body's own build.
ComponentPtr disclaimerList(toolkit::EdgeInsets padding, bool titled)
{
    ComponentPtr body = std::make_shared<DisclaimerBody>(titled);
    return std::make_shared<lumiq::LumiqListView>(
        lumiq::LumiqListItems{.itemCount = 1,
                              .itemBuilder = [body](toolkit::BuildContext&, int) { return body; }},
        toolkit::ScrollViewOptions{}, padding);
}

// Exit and Agree on the page colour, below the list.
ComponentPtr consentBar(toolkit::BuildContext& context, double gapWidth, bool mobile,
                        std::function<void()> exit, std::function<void()> agree)
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    ComponentPtr exitButton = std::make_shared<lumiq::ElasticButton>(
        true, std::make_shared<lumiq::OutlinedButton>(
                  lumiq::LabelButtonOptions{.onPressed = std::move(exit)},
                  std::make_shared<toolkit::Text>(QString::fromStdString(words.exit()))));
    ComponentPtr agreeButton = std::make_shared<lumiq::ElasticButton>(
        true, std::make_shared<lumiq::FilledButton>(
                  lumiq::LabelButtonOptions{.onPressed = std::move(agree)},
                  std::make_shared<toolkit::Text>(QString::fromStdString(words.agree()))));
    toolkit::FlexOptions row;
    row.spacing = 12;
    std::vector<ComponentPtr> buttons;
    // On mobile the two buttons share the width equally; otherwise they keep their natural width
    // and sit together at the end of the row.
    if (mobile) {
        buttons = {toolkit::Flexible::expanded(std::move(exitButton)),
                   toolkit::Flexible::expanded(std::move(agreeButton))};
    } else {
        row.mainAxisAlignment = toolkit::MainAxisAlignment::End;
        buttons = {std::move(exitButton), std::move(agreeButton)};
    }
    // The colour lies outside the safe area, so it also fills the bottom inset. The width limit
    // includes the side padding: with a gap of 24 it is 768, which leaves 720 for the buttons and
    // lines them up with the text above. The top edge is left out of the safe area because the
    // list, not the screen edge, lies above the bar.
    return toolkit::DecoratedBox::colored(
        toolkit::Color(lumiq::colorIn(lumiq::SurfaceLevel::Page, lumiq::colorSchemeOf(context))),
        std::make_shared<toolkit::SafeArea>(
            std::make_shared<toolkit::Align>(
                std::make_shared<toolkit::ConstrainedBox>(
                    toolkit::BoxConstraints{0, kDisclaimerMaxWidth + 2 * gapWidth, 0,
                                            toolkit::kInfinity},
                    std::make_shared<toolkit::Padding>(
                        toolkit::EdgeInsets{gapWidth, 12, gapWidth, 12},
                        std::make_shared<toolkit::Flex>(row, std::move(buttons)))),
                toolkit::Alignment::topCenter, std::nullopt, 1.0),
            toolkit::SafeEdges{.top = false}));
}

// The bar takes its own height and the expanded list gets the rest, so the buttons stay in view
// while the text scrolls.
ComponentPtr consentLayout(ComponentPtr list, ComponentPtr bar)
{
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return std::make_shared<toolkit::Flex>(
        column,
        std::vector<ComponentPtr>{toolkit::Flexible::expanded(std::move(list)), std::move(bar)});
}

// A restatement confirmed once the page is gone closes nothing.
QCoro::Task<void> agreeThroughRestatement(toolkit::BuildContext& context,
                                          reactive::LifetimeToken::Watch shown)
{
    // The caller's context is a reference and may dangle after this wait, whereas shown is a copy
    // in the coroutine frame and can still be asked.
    const toolkit::RouteResult answer =
        co_await lumiq::showAlert(context, std::make_shared<RestateDialog>(), false);
    // The pointer form of any_cast yields null instead of throwing when the value is not a bool,
    // so a missing answer and one of another type both count as not confirmed.
    const bool* confirmed = answer ? std::any_cast<bool>(&*answer) : nullptr;
    // The life check has to come before the context is used again below.
    if (!confirmed || !*confirmed || !shown.isAlive())
        co_return;
    // Pops the disclaimer page itself; the dialog has already closed with its own answer.
    if (toolkit::NavigatorState* navigator = toolkit::Navigator::of(context))
        navigator->pop(std::any(true));
}

class DisclaimerViewState final : public ui::ScreenState<DisclaimerView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const QString title = QString::fromStdString(words.disclaimer());
        // Reading mode returns here, before the consent handlers exist and before the view mode is
        // watched. The scaffold shows the title, so the body goes without one.
        if (!component().consent())
            return std::make_shared<ui::BaseScaffold>(
                title, disclaimerList({16, lumiq::headerExtentOf(context), 16,
                                       lumiq::bottomClearanceOf(context) + 32},
                                      false));
        // Asks for the state's context when pressed instead of capturing the one from this build.
        // Popping false tells whoever opened the page that consent was refused.
        auto exit = [this] {
            if (toolkit::NavigatorState* navigator = toolkit::Navigator::of(this->context()))
                navigator->pop(std::any(false));
        };
        // alive() is taken at the press and handed over by value, so the coroutine can tell later
        // whether this state is still there. Nothing closes yet at this point.
        auto agree = [this] {
            reactive::spawn(agreeThroughRestatement(this->context(), alive()), "disclaimer agree");
        };
        // Watched, so the layout changes along with the view mode. The list's side padding and the
        // bar's gap are both 16 here, and they must stay equal for the edges to line up.
        if (watch(providers::isMobileViewProvider))
            return std::make_shared<ui::BaseScaffold>(
                title,
                consentLayout(disclaimerList({16, lumiq::headerExtentOf(context), 16, 32}, false),
                              consentBar(context, 16, true, exit, agree)));
        // Without a scaffold this branch has to paint the page colour, keep to the safe area and
        // put the title in the body. Side padding and bar gap are again equal, at 24. The colour
        // sits outside the safe area so that the insets are painted too.
        return toolkit::DecoratedBox::colored(toolkit::Color(lumiq::pageSurfaceColorOf(context)),
                                              std::make_shared<toolkit::SafeArea>(consentLayout(
                                                  disclaimerList({24, 48, 24, 32}, true),
                                                  consentBar(context, 24, false, exit, agree))));
    }
};

} // namespace

std::unique_ptr<toolkit::State> DisclaimerView::createState() const
{
    return std::make_unique<DisclaimerViewState>();
}

} // namespace views::disclaimer
