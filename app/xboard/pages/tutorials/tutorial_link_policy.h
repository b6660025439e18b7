#pragma once

#include <QString>
#include <QUrl>

#include <variant>

namespace xbpanel {

// Where a link tapped in a guide leads.
struct TutorialLinkGuide {
    long long id = 0;
    bool operator==(const TutorialLinkGuide&) const = default;
};
struct TutorialLinkExternal {
    QUrl target;
    bool operator==(const TutorialLinkExternal&) const = default;
};
struct TutorialLinkRefused {
    bool operator==(const TutorialLinkRefused&) const = default;
};
using TutorialLink = std::variant<TutorialLinkGuide, TutorialLinkExternal, TutorialLinkRefused>;

// A link of the panel site (same scheme, host and port as `base`) whose fragment is "/docs/"
// and a guide number above 0 opens that guide in the application; any other link that
// resolves opens outside it (browser, mail or telephone); a link that does not resolve, or
// carries user information, is refused.
[[nodiscard]] TutorialLink tutorialLinkOf(const QString& address, const QUrl& base);

} // namespace xbpanel
