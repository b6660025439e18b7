#include "app/features/connection/views/mitm_exchange_menu.h"

#include "app/features/connection/views/connection_glyphs.h"
#include "app/l10n/app_localizations.h"
#include "app/mitm/mitm_exchange_rules.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/guarded_run.h"

#include "reactive/spawn.h"

namespace features::connection {

MitmExchangeActions::MitmExchangeActions(
    presentation::Dialogs& dialogs, providers::MitmExportPorts exports, QString modulesDir,
    std::function<void(providers::MitmModuleEditorRequest)> openModuleEditor,
    presentation::ClipboardWriter write)
    : m_dialogs(dialogs), m_write(write), m_exports(std::move(exports)),
      m_rules(providers::MitmRuleActionPorts{m_exports, dialogs, std::move(modulesDir),
                                             std::move(openModuleEditor), std::move(write)})
{}

QCoro::Task<void> withExchange(presentation::Dialogs& dialogs, MitmExchangeFetch fetch,
                               MitmExchangeWork work)
{
    auto fetching = presentation::guardedRun(fetch(), dialogs);
    const std::optional<std::optional<models::MitmExchange>> fetched = co_await std::move(fetching);
    if (!fetched)
        co_return;
    if (!*fetched) {
        dialogs.showBanner(dialogs.words().httpRequestCleared());
        co_return;
    }
    auto working = work(std::move(**fetched));
    co_await std::move(working);
}

lumiq::PopupMenuItems
mitmRuleTargets(const l10n::AppLocalizations& messages,
                const std::vector<models::MitmModule>& localModules,
                const std::function<void(std::optional<models::MitmModule>)>& choose)
{
    lumiq::PopupMenuItems items;
    items.push_back(std::make_shared<const lumiq::PopupMenuItem>(
        lumiq::PopupMenuItem{.label = QString::fromStdString(messages.mitmNewModule()),
                             .icon = plusGlyph(),
                             .onTap = [choose] { choose(std::nullopt); }}));
    for (const models::MitmModule& module : localModules)
        items.push_back(std::make_shared<const lumiq::PopupMenuItem>(
            lumiq::PopupMenuItem{.label = QString::fromStdString(module.name),
                                 .onTap = [choose, module] { choose(module); }}));
    return items;
}

std::vector<models::MitmModule> localMitmModules(const std::vector<models::MitmModule>& modules)
{
    std::vector<models::MitmModule> local;
    for (const models::MitmModule& module : modules)
        if (!module.url)
            local.push_back(module);
    return local;
}

namespace {

using ::mitm::MitmExchangeMenuItem;

// A menu item that runs work on the fetched exchange.
std::function<void()> onExchange(const std::shared_ptr<MitmExchangeActions>& actions,
                                 const MitmExchangeFetch& fetch, MitmExchangeWork work,
                                 const char* label)
{
    return [actions, fetch, work = std::move(work), label] {
        reactive::spawn(withExchange(actions->dialogs(), fetch, work), label);
    };
}

} // namespace

lumiq::PopupMenuItems mitmExchangeMenuItems(const l10n::AppLocalizations& messages,
                                            std::shared_ptr<MitmExchangeActions> actions,
                                            MitmExchangeFetch fetch,
                                            const std::vector<models::MitmModule>& localModules,
                                            const MitmExchangeMenuFacts& facts)
{
    using Side = providers::ExchangeSide;
    auto item = [](const std::string& label, lumiq::GlyphPtr icon, std::function<void()> onTap) {
        return std::make_shared<const lumiq::PopupMenuItem>(
            lumiq::PopupMenuItem{.label = QString::fromStdString(label),
                                 .icon = std::move(icon),
                                 .onTap = std::move(onTap)});
    };
    // Each rule target runs the rule on the exchange fetched at the moment of the choice.
    auto ruleSection = [&](const std::string& label, lumiq::GlyphPtr icon, bool mapLocal) {
        auto choose = [actions, fetch, mapLocal](std::optional<models::MitmModule> module) {
            MitmExchangeWork work = [actions, mapLocal,
                                     module](models::MitmExchange exchange) -> QCoro::Task<void> {
                if (mapLocal) {
                    auto adding = actions->rules().addMapLocalRule(module, std::move(exchange));
                    co_await std::move(adding);
                } else {
                    auto adding = actions->rules().addRejectRule(module, std::move(exchange));
                    co_await std::move(adding);
                }
            };
            reactive::spawn(withExchange(actions->dialogs(), fetch, std::move(work)),
                            "mitm exchange rule");
        };
        return std::make_shared<const lumiq::PopupMenuItem>(
            lumiq::PopupMenuItem{.label = QString::fromStdString(label),
                                 .icon = std::move(icon),
                                 .section = lumiq::PopupMenuSection{},
                                 .children = mitmRuleTargets(messages, localModules, choose)});
    };

    lumiq::PopupMenuItems items;
    for (const MitmExchangeMenuItem kind :
         ::mitm::mitmExchangeMenuItems(facts.pending, facts.responseSize, facts.status)) {
        switch (kind) {
        case MitmExchangeMenuItem::CopyLink:
            items.push_back(item(messages.copyLink(), linkGlyph(), [actions, url = facts.url] {
                presentation::copyTextWithNotice(url, actions->dialogs(), actions->write());
            }));
            break;
        case MitmExchangeMenuItem::CopyAsCurl:
            items.push_back(item(messages.copyAsCurl(), codeGlyph(),
                                 onExchange(
                                     actions, fetch,
                                     [actions](models::MitmExchange exchange) {
                                         return actions->exports().copyCurlCommand(
                                             std::move(exchange));
                                     },
                                     "mitm copy curl")));
            break;
        case MitmExchangeMenuItem::CopyRequest:
            items.push_back(item(messages.copyRequest(), copyGlyph(),
                                 onExchange(
                                     actions, fetch,
                                     [actions](models::MitmExchange exchange) {
                                         return actions->exports().copyExchangeText(
                                             std::move(exchange), Side::Request);
                                     },
                                     "mitm copy request")));
            break;
        case MitmExchangeMenuItem::CopyResponse:
            items.push_back(item(messages.copyResponse(), copyGlyph(),
                                 onExchange(
                                     actions, fetch,
                                     [actions](models::MitmExchange exchange) {
                                         return actions->exports().copyExchangeText(
                                             std::move(exchange), Side::Response);
                                     },
                                     "mitm copy response")));
            break;
        case MitmExchangeMenuItem::CopyResponseBody:
            items.push_back(item(messages.copyResponseBody(), copyGlyph(),
                                 onExchange(
                                     actions, fetch,
                                     [actions](models::MitmExchange exchange) {
                                         return actions->exports().copyResponseBodyText(
                                             std::move(exchange));
                                     },
                                     "mitm copy response body")));
            break;
        case MitmExchangeMenuItem::ExportHar:
            items.push_back(item(messages.exportHar(), exportGlyph(),
                                 onExchange(
                                     actions, fetch,
                                     [actions](models::MitmExchange exchange) {
                                         return actions->exports().exportHarFile(
                                             std::move(exchange));
                                     },
                                     "mitm export har")));
            break;
        case MitmExchangeMenuItem::AddRejectRule:
            items.push_back(
                ruleSection(messages.mitmAddRejectRule(), closeConnectionGlyph(), false));
            break;
        case MitmExchangeMenuItem::AddMapLocalRule:
            items.push_back(ruleSection(messages.mitmAddMapLocalRule(), mapLocalGlyph(), true));
            break;
        }
    }
    return items;
}

} // namespace features::connection
