/*
 * Derives, collects and checks the names and links of rule providers. The functions keep no state:
 * the caller passes the labels in use, usually from providerLabels(), and a validator returns a
 * message for a problem or nothing when the text passes.
 */
#include "app/views/config/quelt_provider_names.h"

#include "app/common/unique_label.h"
#include "app/l10n/app_localizations.h"

#include <QString>
#include <QStringList>
#include <QUrl>

namespace views::config {

std::string providerNameOf(const std::string& fileNameOrUrl)
{
    const QString text = QString::fromStdString(fileNameOrUrl);
    const QUrl url(text);
    // Only text with a scheme is reduced to its URL path, which drops a query or fragment. A plain
    // file name is used whole, so "a#b.yaml" gives "a#b".
    const QString path = url.isValid() && !url.scheme().isEmpty() ? url.path() : text;
    const QStringList segments = path.split(u'/', Qt::SkipEmptyParts);
    if (segments.isEmpty())
        return {};
    QString name = segments.last();
    // Cuts at the first dot, not the last: "ads.min.yaml" becomes "ads". In ".yaml" the dot is at
    // 0, so the name stays whole.
    const qsizetype dot = name.indexOf(u'.');
    if (dot > 0)
        name.truncate(dot);
    return name.toStdString();
}

std::set<std::string> providerLabels(const std::vector<models::QueltProvider>& all,
                                     std::optional<std::int64_t> leftOut)
{
    std::set<std::string> labels;
    // An empty leftOut equals no id, so every label is then collected.
    for (const models::QueltProvider& provider : all)
        if (provider.id != leftOut)
            labels.insert(provider.label);
    return labels;
}

std::string uniqueProviderLabel(const std::string& name, const std::set<std::string>& taken,
                                const l10n::AppLocalizations& words)
{
    return common::uniqueLabel(name, words.ruleProviders(), [&taken](const std::string& label) {
        return taken.contains(label);
    });
}

std::optional<std::string> validateProviderName(const std::string& text,
                                                const std::set<std::string>& taken,
                                                const l10n::AppLocalizations& words,
                                                NameOptional optional)
{
    const std::string name = QString::fromStdString(text).trimmed().toStdString();
    if (name.empty())
        return optional == NameOptional::Yes ? std::nullopt
                                             : std::optional(words.emptyTip(words.name()));
    // The comparison is exact after trimming: " Ads " clashes with "Ads", while "ads" does not.
    if (taken.contains(name))
        return words.existsTip(words.name());
    return std::nullopt;
}

std::optional<std::string> validateProviderUrl(const std::string& text,
                                               const l10n::AppLocalizations& words)
{
    const QString trimmed = QString::fromStdString(text).trimmed();
    if (trimmed.isEmpty())
        return words.emptyTip(words.url());
    const QUrl url(trimmed, QUrl::StrictMode);
    // A relative text such as "rules.yaml" can be a valid QUrl, so the scheme is what turns it
    // down.
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == u"http" || scheme == u"https"))
        return std::nullopt;
    return words.providerUrlTip();
}

} // namespace views::config
