#include "app/profile_build/quelt_provider_list.h"

#include "app/l10n/app_localizations.h"

#include <QUrl>

#include <stdexcept>

namespace profile_build {

std::optional<std::string> validateProviderUrl(const l10n::AppLocalizations& messages,
                                               std::string_view text)
{
    const QString trimmed = QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed();
    if (trimmed.isEmpty())
        return messages.emptyTip("URL");
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return messages.providerUrlTip();
    return std::nullopt;
}

ProviderReorder reorderProviders(std::vector<models::QueltProvider> providers, std::size_t from,
                                 std::size_t to)
{
    if (from >= providers.size() || to >= providers.size())
        throw std::out_of_range("Cannot move provider " + std::to_string(from) + " to " +
                                std::to_string(to) + " in a list of " +
                                std::to_string(providers.size()));
    models::QueltProvider moved = std::move(providers[from]);
    providers.erase(providers.begin() + std::ptrdiff_t(from));
    providers.insert(providers.begin() + std::ptrdiff_t(to), std::move(moved));
    ProviderReorder result;
    for (std::size_t index = 0; index < providers.size(); ++index) {
        models::QueltProvider& provider = providers[index];
        if (provider.order != std::int64_t(index)) {
            provider.order = std::int64_t(index);
            result.changed.push_back(provider);
        }
    }
    result.ordered = std::move(providers);
    return result;
}

} // namespace profile_build
