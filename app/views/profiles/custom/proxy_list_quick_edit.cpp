#include "app/views/profiles/custom/proxy_list_quick_edit.h"

#include "app/common/message_exception.h"
#include "app/common/snowflake.h"
#include "app/core/core_handler_interface.h"
#include "app/database/sql/query.h"
#include "app/database/stores/custom_proxies.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/views/profiles/custom/share_link_edit.h"

#include "reactive/container.h"

#include <set>

namespace views::profiles {
namespace {

using models::CustomProxy;
using records::Json;

std::string joinedNames(const std::vector<std::string>& names)
{
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

// Reads the new lines and has the core check what they give: definitions by line.
QCoro::Task<DecodedLines> readNewLines(core::CoreHandlerInterface* core,
                                       const l10n::AppLocalizations& messages,
                                       std::vector<ShareLinkEntry> pending)
{
    DecodedLines decoded;
    if (pending.empty())
        co_return decoded;
    std::vector<std::string> lines;
    for (const ShareLinkEntry& entry : pending)
        lines.push_back(entry.link);
    auto decoding = core->shareLinkDecode(std::move(lines));
    const std::vector<std::vector<Json>> answer = co_await std::move(decoding);
    std::vector<Json> flat;
    std::vector<int> lineOfDefinition;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const int line = pending[i].line;
        if (i >= answer.size() || answer[i].empty())
            throw common::MessageException(
                messages.lineIssueTip(line, messages.shareLinksInvalid()));
        for (const Json& definition : answer[i]) {
            flat.push_back(definition);
            lineOfDefinition.push_back(line);
        }
        decoded[line] = answer[i];
    }
    auto validation = core->validateProxies(std::move(flat));
    const std::map<std::int64_t, std::string> rejected = co_await std::move(validation);
    if (!rejected.empty()) {
        const auto& [index, message] = *rejected.begin();
        const int line = index >= 0 && std::size_t(index) < lineOfDefinition.size()
                             ? lineOfDefinition[std::size_t(index)]
                             : pending.front().line;
        throw common::MessageException(messages.lineIssueTip(line, message));
    }
    co_return decoded;
}

// What the removed proxies' own links read as, for those that read as exactly one proxy.
QCoro::Task<OldReadings> readRemovedLinks(core::CoreHandlerInterface* core,
                                          std::vector<std::pair<std::int64_t, std::string>> removed)
{
    OldReadings readings;
    if (removed.empty())
        co_return readings;
    std::vector<std::string> links;
    for (const auto& [id, link] : removed)
        links.push_back(link);
    auto decoding = core->shareLinkDecode(std::move(links));
    const std::vector<std::vector<Json>> answer = co_await std::move(decoding);
    for (std::size_t i = 0; i < removed.size() && i < answer.size(); ++i)
        if (answer[i].size() == 1)
            readings.emplace(removed[i].first, answer[i].front());
    co_return readings;
}

// Asks before proxies go; throws features::form::QuickEditCancelled unless the user agrees.
QCoro::Task<void> confirmReplacement(presentation::Dialogs& dialogs,
                                     const l10n::AppLocalizations& messages,
                                     const std::vector<CustomProxy>& before,
                                     const std::vector<CustomProxy>& after)
{
    std::set<std::int64_t> beforeIds;
    std::set<std::int64_t> afterIds;
    for (const CustomProxy& proxy : before)
        beforeIds.insert(proxy.id);
    for (const CustomProxy& proxy : after)
        afterIds.insert(proxy.id);
    std::vector<std::string> deleted;
    std::vector<std::string> added;
    for (const CustomProxy& proxy : before)
        if (!afterIds.contains(proxy.id))
            deleted.push_back(proxy.name());
    if (deleted.empty())
        co_return;
    for (const CustomProxy& proxy : after)
        if (!beforeIds.contains(proxy.id))
            added.push_back(proxy.name());
    presentation::Confirmation question;
    question.title = messages.tip();
    question.message = added.empty()
                           ? messages.proxiesRemovedTip(joinedNames(deleted))
                           : messages.proxiesReplacedTip(joinedNames(deleted), joinedNames(added));
    question.destructive = true;
    const std::optional<bool> answer = co_await dialogs.confirm(std::move(question));
    if (answer != true)
        throw features::form::QuickEditCancelled();
}

// The stored list becomes what the text makes of the list the edit opened with.
QCoro::Task<void> applyListText(reactive::Container& container,
                                const l10n::AppLocalizations& messages,
                                database::CustomProxies& store, ProxyListLinks opened,
                                std::string text)
{
    database::Executor* executor = container.read(providers::databaseAccessProvider).executor;
    auto names = database::get(*executor, database::ProxyGroupsDao::groupNames());
    std::vector<std::string> groupNames = co_await std::move(names);
    auto resolving = resolveShareLinkText(
        container.read(providers::coreHandlerProvider), *container.read(providers::dialogsProvider),
        messages, std::move(opened), std::move(text), std::move(groupNames));
    const std::vector<CustomProxy> list = co_await std::move(resolving);
    store.replaceAll(list);
}

} // namespace

QCoro::Task<ProxyListLinks> encodeProxyList(core::CoreHandlerInterface* core,
                                            std::vector<CustomProxy> proxies)
{
    ProxyListLinks result{std::move(proxies), {}};
    if (result.proxies.empty())
        co_return result;
    std::vector<Json> definitions;
    for (const CustomProxy& proxy : result.proxies)
        definitions.push_back(proxy.map());
    auto encoding = core->shareLinkEncode(std::move(definitions));
    result.links = co_await std::move(encoding);
    result.links.resize(result.proxies.size());
    co_return result;
}

QCoro::Task<std::vector<CustomProxy>> resolveShareLinkText(core::CoreHandlerInterface* core,
                                                           presentation::Dialogs& dialogs,
                                                           const l10n::AppLocalizations& messages,
                                                           ProxyListLinks opened, std::string text,
                                                           std::vector<std::string> groupNames)
{
    const ShareLinkEdit edit =
        ShareLinkEdit::fromText(text, std::move(opened.links), std::move(opened.proxies));
    auto reading = readNewLines(core, messages, edit.pending());
    const DecodedLines decoded = co_await std::move(reading);
    auto oldReading = readRemovedLinks(core, edit.removedLinks());
    const OldReadings oldReadings = co_await std::move(oldReading);
    std::vector<CustomProxy> list =
        edit.resolve(decoded, groupNames, oldReadings, [] { return common::snowflake().id(); });
    auto confirmation = confirmReplacement(dialogs, messages, edit.proxies, list);
    co_await std::move(confirmation);
    co_return list;
}

QCoro::Task<features::form::QuickEdit> proxyListQuickEdit(reactive::Container& container,
                                                          const l10n::AppLocalizations& messages,
                                                          database::CustomProxies& store)
{
    auto encoding =
        encodeProxyList(container.read(providers::coreHandlerProvider), store.currentOrEmpty());
    ProxyListLinks opened = co_await std::move(encoding);
    features::form::QuickEdit edit;
    edit.initialText = ShareLinkEdit::textOf(opened.links);
    edit.invalidMessage = messages.shareLinksInvalid();
    edit.apply = [&container, &messages, &store, opened = std::move(opened)](std::string text) {
        return applyListText(container, messages, store, opened, std::move(text));
    };
    co_return edit;
}

} // namespace views::profiles
