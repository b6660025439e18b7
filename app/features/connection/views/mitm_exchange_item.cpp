#include "app/features/connection/views/mitm_exchange_item.h"

#include "app/l10n/app_localizations.h"
#include "app/mitm/mitm_exchange_rules.h"
#include "app/ui/list_item.h"

#include "lumiq_ui/popup/context_menu_region.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/text_components.h"

#include <QUrl>

namespace features::connection {

std::string exchangeDisplayPath(const std::string& url)
{
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.authority().isEmpty())
        return url;
    QString path = parsed.path(QUrl::FullyEncoded);
    if (path.isEmpty())
        path = QStringLiteral("/");
    if (parsed.hasQuery())
        path += u'?' + parsed.query(QUrl::FullyEncoded);
    return path.toStdString();
}

toolkit::ComponentPtr MitmExchangeItem::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
    toolkit::TextOptions twoLines;
    twoLines.maxLines = 2;
    twoLines.overflow = toolkit::TextOverflow::Ellipsis;
    auto title = std::make_shared<toolkit::Text>(
        QString::fromStdString(m_summary.method + " " + exchangeDisplayPath(m_summary.url)),
        toolkit::TextStyle{}, twoLines);

    toolkit::ComponentPtr subtitle;
    if (!m_summary.error.empty()) {
        toolkit::TextStyle failed;
        failed.color = toolkit::Color(lumiq::colorSchemeOf(context).error);
        subtitle = std::make_shared<toolkit::Text>(QString::fromStdString(m_summary.error), failed,
                                                   twoLines);
    } else if (m_summary.status != 0) {
        subtitle = std::make_shared<toolkit::Text>(QString::number(m_summary.status),
                                                   toolkit::TextStyle{}, twoLines);
    }
    const std::string took =
        m_summary.pending ? messages.inProgress() : ::mitm::formatMillis(m_summary.duration);
    toolkit::TextStyle trailingStyle =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context, true);
    trailingStyle.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
    auto trailing = std::make_shared<toolkit::Text>(QString::fromStdString(took), trailingStyle);

    return std::make_shared<lumiq::ContextMenuRegion>(
        m_menu, std::make_shared<ui::ListItem>(std::move(title),
                                               ui::ListItemOptions{.subtitle = std::move(subtitle),
                                                                   .trailing = std::move(trailing),
                                                                   .padding = {16, 10, 16, 10},
                                                                   .onTap = m_onOpen}));
}

} // namespace features::connection
