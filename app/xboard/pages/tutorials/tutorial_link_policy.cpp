/*
 * Sorts a tapped address into guide, external or refused by resolving it against the base first
 * and reading its fragment only on the same site.
 */
#include "app/xboard/pages/tutorials/tutorial_link_policy.h"

#include "app/xboard/widgets/panel_links.h"

#include <QRegularExpression>

namespace xbpanel {

TutorialLink tutorialLinkOf(const QString& address, const QUrl& base)
{
    const std::optional<QUrl> target = resolvePanelLink(address, base.toString());
    if (!target || !target->userInfo().isEmpty())
        return TutorialLinkRefused{};
    static const QRegularExpression kGuide(QStringLiteral("^/docs/(\\d+)$"));
    const bool sameSite = target->scheme() == base.scheme() && target->host() == base.host() &&
                          target->port(-1) == base.port(-1);
    if (sameSite) {
        const QRegularExpressionMatch guide = kGuide.match(target->fragment());
        bool read = false;
        // "#/docs/42" gives 42. Digits too large for a long long leave `read` false, and the link
        // is then treated as external, as is number 0.
        const long long id = guide.hasMatch() ? guide.captured(1).toLongLong(&read) : 0;
        if (read && id > 0)
            return TutorialLinkGuide{id};
    }
    return TutorialLinkExternal{*target};
}

} // namespace xbpanel
