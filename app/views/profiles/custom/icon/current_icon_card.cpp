#include "app/views/profiles/custom/icon/current_icon_card.h"

#include "app/common/text_utilities.h"
#include "app/features/form/form_row.h"
#include "app/l10n/app_localizations.h"
#include "app/widgets/icons/icon_grid.h"
#include "app/widgets/icons/icon_views.h"

#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <QUrl>

namespace views::profiles {
namespace {

constexpr double kCurrentIconSide = 40;
constexpr double kCurrentIconGap = 12;

// "flag.png" → "flag"; a leading dot is part of the name.
std::string withoutExtension(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

bool isBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

CurrentIconTexts currentIconTexts(const l10n::AppLocalizations& messages, const std::string& value,
                                  const std::vector<models::IconSet>& sets)
{
    for (const models::IconSet& set : sets)
        for (const models::IconSetIcon& icon : set.icons)
            if (icon.url == value)
                return {iconLabel(messages, icon), QString::fromStdString(set.name)};
    if (value.starts_with("data:"))
        return {QString::fromStdString(messages.localImage()), std::nullopt};
    const std::string name = withoutExtension(common::lastPathSegment(value));
    CurrentIconTexts texts{QString::fromStdString(isBlank(name) ? value : name), std::nullopt};
    const QUrl url(QString::fromStdString(value), QUrl::StrictMode);
    if (url.isValid())
        texts.subtitle = url.host();
    return texts;
}

toolkit::ComponentPtr CurrentIconCard::build(toolkit::BuildContext& context) const
{
    const CurrentIconTexts texts =
        currentIconTexts(l10n::AppLocalizations::of(context), m_value, m_sets);
    toolkit::TextOptions oneLine;
    oneLine.maxLines = 1;
    oneLine.overflow = toolkit::TextOverflow::Ellipsis;
    oneLine.softWrap = false;

    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    std::vector<toolkit::ComponentPtr> lines{
        std::make_shared<lumiq::TooltipText>(std::make_shared<const toolkit::Text>(
            texts.title, lumiq::resolveTextStyle(lumiq::AppTextStyle::Body, context), oneLine))};
    if (texts.subtitle && !texts.subtitle->isEmpty()) {
        toolkit::TextStyle footnote =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
        footnote.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
        lines.push_back(std::make_shared<toolkit::Text>(*texts.subtitle, footnote, oneLine));
    }

    toolkit::FlexOptions row;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    return std::make_shared<lumiq::Card>(
        lumiq::CardOptions{.readOnly = true},
        std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::all(kCurrentIconGap),
            toolkit::Flex::row(
                {std::make_shared<toolkit::IconThemeScope>(
                     toolkit::IconThemeData{.size = kCurrentIconSide},
                     toolkit::ConstrainedBox::sized(kCurrentIconSide, kCurrentIconSide,
                                                    std::make_shared<widgets::CommonTargetIcon>(
                                                        QString::fromStdString(m_value)))),
                 toolkit::ConstrainedBox::sized(kCurrentIconGap, std::nullopt),
                 toolkit::Flexible::expanded(toolkit::Flex::column(std::move(lines), column)),
                 toolkit::ConstrainedBox::sized(kCurrentIconGap, std::nullopt),
                 std::make_shared<features::form::EntryButton>(m_onRemove, false)},
                row)));
}

} // namespace views::profiles
