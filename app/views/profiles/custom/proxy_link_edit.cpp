#include "app/views/profiles/custom/proxy_link_edit.h"

#include "app/common/message_exception.h"
#include "app/core/core_call_result.h"
#include "app/core/core_handler_interface.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/trimmed_text.h"
#include "app/models/quelt_config/proxy_definition.h"
#include "app/models/quelt_config/unique_names.h"
#include "app/views/profiles/custom/decoded_proxy_names.h"
#include "app/views/profiles/custom/unexpressed_fields.h"

#include <exception>

namespace views::profiles {
using records::Json;

QCoro::Task<std::string> shareLinkOf(core::CoreHandlerInterface* core, Json definition)
{
    if (!core)
        co_return std::string();
    auto encoding = core::callResult(core->shareLinkEncode({std::move(definition)}));
    const records::Result<std::vector<std::string>> links = co_await std::move(encoding);
    // Without a link the dialog opens empty and any link replaces the definition whole.
    if (!links || links.value().empty())
        co_return std::string();
    co_return links.value().front();
}

QCoro::Task<Json> readEnteredLink(core::CoreHandlerInterface* core,
                                  const l10n::AppLocalizations& messages, std::string entered,
                                  std::string initialLink, Json current)
{
    std::vector<std::string> lines{std::move(entered)};
    if (!initialLink.empty())
        lines.push_back(std::move(initialLink));
    auto decoding = core->shareLinkDecode(lines);
    const std::vector<std::vector<Json>> answer = co_await std::move(decoding);
    if (answer.empty() || answer[0].empty())
        throw common::MessageException(messages.shareLinksInvalid());
    if (answer[0].size() > 1)
        throw common::MessageException(messages.singleShareLinkOnly());
    const Json& candidate = answer[0].front();
    const bool hasOldReading = lines.size() > 1 && answer.size() > 1 && answer[1].size() == 1;
    if (!hasOldReading ||
        models::textFormAt(candidate, "type") != models::textFormAt(current, "type"))
        co_return candidate;
    co_return mergeUnexpressedFields(candidate, current, answer[1].front());
}

models::CustomProxy withDecodedDefinition(const models::CustomProxy& edited, Json definition,
                                          const std::vector<models::CustomProxy>& stored,
                                          const std::vector<std::string>& groupNames)
{
    const std::string decodedName = models::trimmed(models::textFormAt(definition, "name"));
    if (decodedName.empty() && !edited.name().empty()) {
        definition["name"] = edited.name();
    } else {
        std::unordered_set<std::string> taken = reservedProxyNames(groupNames);
        for (const models::CustomProxy& other : stored)
            if (other.id != edited.id)
                taken.insert(other.name());
        models::UniqueNames names(std::move(taken));
        definition["name"] = names.take(models::proxyDisplayName(definition));
    }
    models::CustomProxy proxy = edited;
    proxy.definition = records::JsonValue{std::move(definition)};
    proxy.emptyOptions = stillEmptyOptions(proxy);
    return proxy;
}

ProxyLinkDialog::ProxyLinkDialog(std::string initialLink, Read read)
    : m_initialLink(std::move(initialLink)), m_read(std::move(read))
{}

QCoro::Task<std::optional<ProxyLinkDialog::Close>> ProxyLinkDialog::submit(std::string text)
{
    std::string link = models::trimmed(text);
    if (link == m_initialLink)
        co_return Close{};
    if (m_busy)
        co_return std::nullopt;
    const auto alive = m_lifetime.watch();
    m_busy = true;
    m_error.reset();
    std::optional<Close> closed;
    try {
        auto reading = m_read(std::move(link));
        Json definition = co_await std::move(reading);
        closed = Close{std::move(definition)};
    } catch (const std::exception& failure) {
        if (alive.isAlive())
            m_error = failure.what();
    }
    if (alive.isAlive())
        m_busy = false;
    co_return closed;
}

} // namespace views::profiles
