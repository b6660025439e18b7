/*
 * Turns a link from panel content into an address that may be opened, or into nothing. Absolute
 * links are judged by their scheme, while relative ones are joined to a web base and judged again.
 * Opening goes through the same resolution, so a refused link never reaches the opener.
 */
#include "app/xboard/widgets/panel_links.h"

namespace xbpanel {
namespace {

bool isWebScheme(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

std::optional<QUrl> resolvePanelLink(const std::optional<QString>& link,
                                     const std::optional<QString>& base)
{
    if (!link)
        return std::nullopt;
    const QString text = link->trimmed();
    if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
        return std::nullopt;
    const QString lower = text.toLower();
    if (lower.startsWith(QLatin1String("javascript:")) || lower == QLatin1String("about:blank"))
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    if (!url.scheme().isEmpty()) {
        const QString scheme = url.scheme().toLower();
        if (isWebScheme(scheme) || scheme == QLatin1String("mailto") ||
            scheme == QLatin1String("tel"))
            return url;
        return std::nullopt;
    }
    if (!base)
        return std::nullopt;
    const QUrl baseUrl(base->trimmed(), QUrl::StrictMode);
    if (!baseUrl.isValid() || !isWebScheme(baseUrl.scheme().toLower()) || baseUrl.host().isEmpty())
        return std::nullopt;
    // A reference such as //host/path has no scheme of its own, so it also comes here: it takes
    // the scheme of the base but keeps its own host.
    const QUrl resolved = baseUrl.resolved(url);
    if (!resolved.isValid() || !isWebScheme(resolved.scheme().toLower()))
        return std::nullopt;
    return resolved;
}

void openPanelLink(const QString& link, const std::optional<QString>& base,
                   const presentation::LinkOpener& open)
{
    const std::optional<QUrl> target = resolvePanelLink(link, base);
    // An empty opener is skipped, since calling an empty std::function throws.
    if (target && open)
        (void)open(*target);
}

} // namespace xbpanel
