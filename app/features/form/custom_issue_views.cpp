#include "app/features/form/custom_issue_views.h"

#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/profile_build/custom_issues_text.h"

#include "lumiq_ui/controls/button_theme.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/error_banner.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/spawn.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/text_components.h"

#include <cmath>

namespace features::form {
namespace {

constexpr double kIssueGlyphSize = 20;
constexpr double kPinnedIssuesSideInset = 16;

const lumiq::GlyphPtr& infoGlyph()
{
    static const lumiq::GlyphPtr kGlyph = std::make_shared<const lumiq::Glyph>(lumiq::Glyph{{
        std::make_shared<lumiq::GlyphCircle>(lumiq::GlyphRole::Body, 12, 12, 8.8),
        std::make_shared<lumiq::GlyphPolyline>(
            lumiq::GlyphRole::Detail, std::vector<lumiq::GlyphVertex>{{12, 11}, {12, 16.7}}),
        std::make_shared<lumiq::GlyphCircle>(lumiq::GlyphRole::Detail, 12, 7.5, 1.4,
                                             lumiq::GlyphFill::Solid),
    }});
    return kGlyph;
}

QCoro::Task<void> showInfoMessage(presentation::Dialogs& dialogs, std::string message)
{
    co_await dialogs.show(std::move(message));
}

QString issuesTextOf(toolkit::BuildContext& context, const std::vector<models::CustomIssue>& issues)
{
    return QString::fromStdString(
        profile_build::customIssuesText(l10n::AppLocalizations::of(context), issues));
}

} // namespace

toolkit::ComponentPtr CustomIssuesBanner::build(toolkit::BuildContext& context) const
{
    return std::make_shared<lumiq::ErrorBanner>(
        m_issues.empty() ? std::nullopt : std::optional<QString>(issuesTextOf(context, m_issues)));
}

toolkit::ComponentPtr SliverCustomIssuesBanner::build(toolkit::BuildContext& context) const
{
    // The banner's own top margin lies below the bar: the header starts what is left of the
    // bar's inset above the list's content, so the banner rests where the first row would.
    const double below = lumiq::headerBelowInsetOf(context);
    return std::make_shared<toolkit::SliverPinnedHeader>(std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{kPinnedIssuesSideInset, std::isnan(below) ? 0.0 : below,
                            kPinnedIssuesSideInset, 0},
        std::make_shared<CustomIssuesBanner>(m_issues)));
}

toolkit::ComponentPtr InfoMessageButton::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    lumiq::GlyphIconOptions glyph;
    glyph.size = kIssueGlyphSize * lumiq::halfTextScaleOf(context);
    glyph.color = toolkit::Color(lumiq::colorSchemeOf(context).error);
    return std::make_shared<lumiq::MinIconButtonTheme>(std::make_shared<lumiq::IconButton>(
        lumiq::IconButtonOptions{.onPressed =
                                     [dialogs = m_dialogs, message = m_message] {
                                         reactive::spawn(
                                             showInfoMessage(*dialogs, message.toStdString()),
                                             "info message");
                                     },
                                 .icon = std::make_shared<lumiq::GlyphIcon>(infoGlyph(), glyph),
                                 .tooltip = QString::fromStdString(words.tip())}));
}

toolkit::ComponentPtr CustomIssueButton::build(toolkit::BuildContext& context) const
{
    return std::make_shared<InfoMessageButton>(issuesTextOf(context, m_issues), *m_dialogs);
}

toolkit::ComponentPtr FilterRegexText::build(toolkit::BuildContext& context) const
{
    toolkit::TextStyle style = lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
    style.color = toolkit::Color(lumiq::colorSchemeOf(context).tertiary);
    toolkit::TextOptions line;
    line.maxLines = 1;
    line.overflow = toolkit::TextOverflow::Ellipsis;
    return std::make_shared<toolkit::Text>(m_text, style, line);
}

} // namespace features::form
