#include "app/providers/actions/mitm_rule_action.h"

#include "app/common/read_text_file.h"
#include "app/l10n/app_localizations.h"
#include "app/mitm/mitm_exchange_rules.h"
#include "app/mitm/mitm_module_reader.h"
#include "app/models/mitm/mitm_body_text.h"
#include "app/presentation/guarded_run.h"
#include "app/providers/actions/mitm_export_action.h"
#include "reactive/run_in_background.h"

#include <QDir>

#include <set>

namespace providers {
namespace {

// The bytes a map-local rule can answer with: only a whole body without a coding.
std::optional<QByteArray> recordedBytes(const std::optional<models::MitmBody>& body)
{
    if (!body || body->truncated || !body->encoding.empty())
        return std::nullopt;
    return QByteArray::fromStdString(body->bytes());
}

} // namespace

MitmRuleAction::MitmRuleAction(MitmRuleActionPorts ports) : m_ports(std::move(ports)) {}

QCoro::Task<void> MitmRuleAction::addRejectRule(std::optional<models::MitmModule> module,
                                                models::MitmExchange exchange)
{
    auto adding =
        addRuleToModule(std::move(module), "URL Rewrite", mitm::mitmRejectRule(exchange), {});
    co_await std::move(adding);
}

QCoro::Task<void> MitmRuleAction::addMapLocalRule(std::optional<models::MitmModule> module,
                                                  models::MitmExchange exchange)
{
    const auto alive = m_lifetime.watch();
    presentation::GuardOptions options;
    options.title = m_ports.dialogs.words().mitmAddMapLocalRule();
    auto loading = m_ports.exports.loadExchangeBody(exchange, ExchangeSide::Response);
    auto guarded =
        presentation::guardedRun(std::move(loading), m_ports.dialogs, std::move(options));
    const auto loaded = co_await std::move(guarded);
    if (!loaded || !alive.isAlive())
        co_return;
    const std::optional<QByteArray> bytes = recordedBytes(*loaded);
    std::optional<std::string> fileName;
    std::vector<std::pair<std::string, QByteArray>> attachments;
    if (bytes) {
        std::set<std::string> taken;
        if (module) {
            for (const auto& [name, file] : module->resources)
                taken.insert(name);
        }
        fileName = mitm::mapLocalFileName(exchange.url, taken);
        attachments.emplace_back(*fileName, *bytes);
    }
    const std::string contentType =
        models::findHeaderValue(exchange.responseHeader, "content-type");
    std::string line = mitm::mapLocalRule(exchange.url, contentType, fileName, exchange.status);
    auto adding =
        addRuleToModule(std::move(module), "Map Local", std::move(line), std::move(attachments));
    co_await std::move(adding);
}

QCoro::Task<void>
MitmRuleAction::addRuleToModule(std::optional<models::MitmModule> module, std::string section,
                                std::string line,
                                std::vector<std::pair<std::string, QByteArray>> attachments)
{
    const auto alive = m_lifetime.watch();
    if (module) {
        const QString path =
            QDir(m_ports.modulesDir).filePath(QString::fromStdString(module->fileName()));
        auto reading = reactive::runInBackground(
            [](const QString& file) { return common::readTextFile(file).value_or(""); }, path);
        auto guarded = presentation::guardedRun(std::move(reading), m_ports.dialogs);
        const std::optional<std::string> text = co_await std::move(guarded);
        if (!text || !alive.isAlive())
            co_return;
        if (!mitm::insertModuleLine(*text, section, line)) {
            m_ports.copyText(line);
            m_ports.dialogs.showBanner(m_ports.dialogs.words().mitmRuleCopiedForOverride());
            co_return;
        }
    }
    m_ports.openModuleEditor(MitmModuleEditorRequest{std::move(module),
                                                     [section, line](const std::string& text) {
                                                         return mitm::withModuleRule(text, section,
                                                                                     line);
                                                     },
                                                     std::move(attachments)});
}

} // namespace providers
