#include "app/providers/actions/icon_sets_action.h"

#include "app/common/network/request.h"
#include "app/common/text_utilities.h"
#include "app/database/stores/icon_sets.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/trimmed_text.h"
#include "app/presentation/text_files.h"

#include <algorithm>
#include <utility>

namespace providers {
namespace {

QCoro::Task<models::IconSetDocument> fetchIconSet(network::Request& request, std::string url,
                                                  const l10n::AppLocalizations* words)
{
    auto fetching = request.getTextResponseForUrl(std::move(url));
    const network::HttpResponse response = co_await std::move(fetching);
    co_return presentation::parseIconSetText(response.body.toStdString(), *words);
}

// The URL's last path segment without its extension, unless the only dot leads the name.
std::string nameFromUrl(const std::string& url)
{
    const std::string segment = common::lastPathSegment(url);
    const std::size_t dot = segment.rfind('.');
    return dot == std::string::npos || dot == 0 ? segment : segment.substr(0, dot);
}

} // namespace

IconSetsAction::IconSetsAction(IconSetsActionPorts ports) : m_ports(std::move(ports)) {}

QCoro::Task<models::IconSet> IconSetsAction::addIconSet(std::string url, std::string name)
{
    const auto sets = m_ports.store.currentOrEmpty();
    const auto stored =
        std::ranges::find_if(sets, [&](const models::IconSet& set) { return set.url == url; });
    if (stored != sets.end()) {
        models::IconSet existing = *stored;
        if (!name.empty())
            existing.name = name;
        auto updating = updateIconSet(std::move(existing));
        co_return co_await std::move(updating);
    }
    auto fetching = fetchIconSet(m_ports.request, url, &m_ports.words);
    const models::IconSetDocument document = co_await std::move(fetching);
    models::IconSet added;
    added.id = m_ports.newId();
    for (const std::string& candidate : {name, document.name, nameFromUrl(url)}) {
        if (!models::trimmed(candidate).empty()) {
            added.name = models::trimmed(candidate);
            break;
        }
    }
    if (added.name.empty())
        added.name = m_ports.words.iconSets();
    added.url = url;
    added.icons = document.icons;
    added.lastUpdateTime = m_ports.now();
    m_ports.store.put(added);
    co_return added;
}

QCoro::Task<models::IconSet> IconSetsAction::updateIconSet(models::IconSet iconSet)
{
    const auto before = storedById(iconSet.id);
    auto fetching = fetchIconSet(m_ports.request, iconSet.url, &m_ports.words);
    const models::IconSetDocument document = co_await std::move(fetching);
    models::IconSet result = iconSet;
    if (before) {
        const auto now = storedById(iconSet.id);
        if (!now)
            co_return iconSet;
        if (now->url != before->url)
            co_return *now;
        result.order = now->order;
        // A rename made elsewhere while the document downloaded wins unless this caller
        // renamed the set too.
        result.name = iconSet.name == before->name ? now->name : iconSet.name;
    }
    result.icons = document.icons;
    result.lastUpdateTime = m_ports.now();
    m_ports.store.put(result);
    co_return result;
}

models::IconSet IconSetsAction::importIconSetText(const std::string& text,
                                                  const std::string& fileName)
{
    const models::IconSetDocument document = presentation::parseIconSetText(text, m_ports.words);
    models::IconSet added;
    added.id = m_ports.newId();
    for (const std::string& candidate : {document.name, common::stripAfterFirstDot(fileName)}) {
        if (!models::trimmed(candidate).empty()) {
            added.name = models::trimmed(candidate);
            break;
        }
    }
    if (added.name.empty())
        added.name = m_ports.words.iconSets();
    added.icons = document.icons;
    added.lastUpdateTime = m_ports.now();
    m_ports.store.put(added);
    return added;
}

void IconSetsAction::putIconSet(const models::IconSet& iconSet)
{
    m_ports.store.put(iconSet);
}

void IconSetsAction::removeIconSet(std::int64_t id)
{
    m_ports.store.remove(id);
}

void IconSetsAction::orderIconSets(std::size_t from, std::size_t to)
{
    m_ports.store.order(from, to);
}

std::optional<models::IconSet> IconSetsAction::storedById(std::int64_t id) const
{
    const auto sets = m_ports.store.currentOrEmpty();
    const auto found =
        std::ranges::find_if(sets, [&](const models::IconSet& set) { return set.id == id; });
    return found == sets.end() ? std::nullopt : std::optional(*found);
}

} // namespace providers
