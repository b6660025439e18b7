/*
 * Turns an edited block of share links back into a proxy list. fromText pairs each non-empty line
 * with a stored proxy that has the very same link; the lines left over come out of pending and
 * return to resolve as definitions keyed by line number. resolve then builds the list in line
 * order from kept, reused and new proxies. links and proxies run in parallel and an entry's kept
 * index points into both, so neither may be reordered between these calls.
 */
#include "app/views/profiles/custom/share_link_edit.h"

#include "app/models/common/trimmed_text.h"
#include "app/models/quelt_config/proxy_definition.h"
#include "app/models/quelt_config/unique_names.h"
#include "app/views/profiles/custom/decoded_proxy_names.h"
#include "app/views/profiles/custom/unexpressed_fields.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>

namespace views::profiles {
namespace {

using models::CustomProxy;
using records::Json;

// The proxy a new definition becomes, reusing a removed one when there is one.
CustomProxy newProxyOf(Json definition, const CustomProxy* reused, const OldReadings& oldReadings,
                       const std::function<std::int64_t()>& newId)
{
    // newId is called only here; a reused proxy goes on under its old id.
    if (!reused)
        return CustomProxy::create(definition, newId());
    // Stored extras are carried over only within one type and only when the old link's reading is
    // known; otherwise the new definition stands alone.
    const auto oldReading = oldReadings.find(reused->id);
    if (oldReading != oldReadings.end() && models::textFormAt(definition, "type") == reused->type())
        definition = mergeUnexpressedFields(definition, reused->map(), oldReading->second);
    // The copy keeps the id. The empty options come last because they are worked out from the
    // proxy with its new definition in place.
    CustomProxy proxy = *reused;
    proxy.definition = records::JsonValue{std::move(definition)};
    proxy.emptyOptions = stillEmptyOptions(proxy);
    return proxy;
}

} // namespace

ShareLinkEdit ShareLinkEdit::fromText(const std::string& text, std::vector<std::string> links,
                                      std::vector<CustomProxy> proxies)
{
    ShareLinkEdit edit{std::move(proxies), std::move(links), {}};
    // One queue of indexes per link, in list order. If proxies 0 and 2 share a link, its first
    // line takes 0, the second takes 2, and a third finds the queue empty and counts as new.
    std::unordered_map<std::string, std::deque<std::size_t>> waiting;
    for (std::size_t i = 0; i < edit.links.size() && i < edit.proxies.size(); ++i)
        if (!edit.links[i].empty())
            waiting[edit.links[i]].push_back(i);
    int line = 0;
    std::string_view rest = text;
    while (true) {
        const std::size_t end = rest.find('\n');
        const std::string_view raw = rest.substr(0, end);
        ++line;
        if (const std::string_view link = models::trimmedView(raw); !link.empty()) {
            ShareLinkEntry entry{std::nullopt, line, std::string(link)};
            if (const auto found = waiting.find(entry.link);
                found != waiting.end() && !found->second.empty()) {
                entry.kept = found->second.front();
                found->second.pop_front();
            }
            edit.entries.push_back(std::move(entry));
        }
        // Tested after the line is handled, since the last line has no newline: there end is npos
        // and substr took the whole rest.
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return edit;
}

std::string ShareLinkEdit::textOf(const std::vector<std::string>& links)
{
    std::string text;
    for (const std::string& link : links) {
        if (link.empty())
            continue;
        if (!text.empty())
            text += '\n';
        text += link;
    }
    return text;
}

std::vector<ShareLinkEntry> ShareLinkEdit::pending() const
{
    std::vector<ShareLinkEntry> lines;
    for (const ShareLinkEntry& entry : entries)
        if (!entry.kept)
            lines.push_back(entry);
    return lines;
}

std::vector<std::pair<std::int64_t, std::string>> ShareLinkEdit::removedLinks() const
{
    std::vector<bool> kept(proxies.size(), false);
    for (const ShareLinkEntry& entry : entries)
        if (entry.kept)
            kept[*entry.kept] = true;
    std::vector<std::pair<std::int64_t, std::string>> removed;
    for (std::size_t i = 0; i < proxies.size() && i < links.size(); ++i)
        if (!links[i].empty() && !kept[i])
            removed.emplace_back(proxies[i].id, links[i]);
    return removed;
}

std::vector<CustomProxy> ShareLinkEdit::resolve(const DecodedLines& decoded,
                                                const std::vector<std::string>& groupNames,
                                                const OldReadings& oldReadings,
                                                const std::function<std::int64_t()>& newId) const
{
    const auto hasLink = [&](std::size_t i) { return i < links.size() && !links[i].empty(); };
    std::vector<bool> kept(proxies.size(), false);
    for (const ShareLinkEntry& entry : entries)
        if (entry.kept)
            kept[*entry.kept] = true;

    std::unordered_map<std::string, std::size_t> replacedByName;
    std::unordered_set<std::string> taken = reservedProxyNames(groupNames);
    for (std::size_t i = 0; i < proxies.size(); ++i) {
        // Names of kept and linkless proxies are taken from the start. A removed proxy's name
        // stays free for a new definition to claim; if two removed ones share a name, the later
        // one is offered.
        if (!hasLink(i) || kept[i])
            taken.insert(proxies[i].name());
        else
            replacedByName[proxies[i].name()] = i;
    }
    models::UniqueNames names(std::move(taken));

    // Each proxy of the new list, with the linkless proxies that follow it.
    std::vector<CustomProxy> front;
    std::vector<std::pair<CustomProxy, std::vector<CustomProxy>>> placed;
    std::unordered_map<std::size_t, std::size_t> placeOfKept;
    for (const ShareLinkEntry& entry : entries) {
        if (entry.kept) {
            placeOfKept[*entry.kept] = placed.size();
            placed.push_back({proxies[*entry.kept], {}});
            continue;
        }
        const auto lineDefinitions = decoded.find(entry.line);
        if (lineDefinitions == decoded.end())
            continue;
        for (const Json& definition : lineDefinitions->second) {
            const std::string name = models::proxyDisplayName(definition);
            const CustomProxy* reused = nullptr;
            // Tested before take claims the name. Erasing the match hands out a stored id at most
            // once: a second definition of that name gets a suffix and a new id.
            if (!names.contains(name)) {
                if (const auto found = replacedByName.find(name); found != replacedByName.end()) {
                    reused = &proxies[found->second];
                    replacedByName.erase(found);
                }
            }
            Json named = definition;
            named["name"] = names.take(name);
            placed.push_back({newProxyOf(std::move(named), reused, oldReadings, newId), {}});
        }
    }

    std::optional<std::size_t> lastKept;
    // Walks the stored order, not the text's. With A, B, C stored, B linkless, and the lines C, A,
    // proxy A has place 1, so B is attached there: C, A, B. With A's line deleted, B has no kept
    // proxy before it and goes to the front: B, C.
    for (std::size_t i = 0; i < proxies.size(); ++i) {
        if (kept[i])
            lastKept = i;
        if (hasLink(i))
            continue;
        if (lastKept)
            placed[placeOfKept.at(*lastKept)].second.push_back(proxies[i]);
        else
            front.push_back(proxies[i]);
    }
    std::vector<CustomProxy> list = std::move(front);
    for (auto& [proxy, followers] : placed) {
        list.push_back(std::move(proxy));
        for (CustomProxy& follower : followers)
            list.push_back(std::move(follower));
    }
    return list;
}

} // namespace views::profiles
