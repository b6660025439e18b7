#include "app/providers/actions/mitm_export_action.h"

#include "app/core/core_handler_interface.h"
#include "app/l10n/app_localizations.h"
#include "app/mitm/mitm_export.h"
#include "app/models/mitm/mitm_body_text.h"
#include "app/presentation/guarded_run.h"
#include "app/presentation/picker.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/mitm_capture.h"
#include "reactive/run_in_background.h"

#include "reactive/container.h"

#include <QUrl>

#include <utility>

namespace providers {
namespace {

struct HarInput {
    models::MitmExchange exchange;
    std::optional<models::MitmBody> request;
    std::optional<models::MitmBody> response;
    std::string version;
};

struct SideInput {
    models::MitmExchange exchange;
    std::optional<models::MitmBody> body;
};

} // namespace

MitmExportAction::MitmExportAction(MitmExportPorts ports) : m_ports(std::move(ports)) {}

QCoro::Task<bool> MitmExportAction::confirmMitmExport(std::string actionTitle)
{
    if (m_ports.container.read(mitmExportWarnedProvider))
        co_return true;
    const auto alive = m_lifetime.watch();
    const l10n::AppLocalizations& messages = m_ports.dialogs.words();
    presentation::Confirmation confirmation{messages.httpExportPrivate(),
                                            messages.httpExportPrivateTitle(), std::nullopt,
                                            std::move(actionTitle)};
    auto asking = m_ports.dialogs.confirm(std::move(confirmation));
    const std::optional<bool> answer = co_await std::move(asking);
    if (!alive.isAlive() || answer != true)
        co_return false;
    m_ports.container.notifier(mitmExportWarnedProvider)->acknowledge();
    co_return true;
}

QCoro::Task<std::optional<models::MitmBody>>
MitmExportAction::loadExchangeBody(models::MitmExchange exchange, ExchangeSide side)
{
    const bool response = side == ExchangeSide::Response;
    const std::int64_t size = response ? exchange.responseSize : exchange.requestSize;
    if (size == 0 || exchange.pending)
        co_return std::nullopt;
    auto call = m_ports.container.read(coreHandlerProvider)->mitmBody(exchange.id, response);
    co_return co_await std::move(call);
}

QCoro::Task<void> MitmExportAction::guarded(std::string title,
                                            std::function<QCoro::Task<void>()> work)
{
    const auto alive = m_lifetime.watch();
    auto confirming = confirmMitmExport(title);
    if (!co_await std::move(confirming) || !alive.isAlive())
        co_return;
    presentation::GuardOptions options;
    options.title = std::move(title);
    QCoro::Task<void> task = work();
    auto running = presentation::guardedRun(std::move(task), m_ports.dialogs, std::move(options));
    co_await std::move(running);
}

QCoro::Task<void> MitmExportAction::exportHarFile(models::MitmExchange exchange)
{
    std::function<QCoro::Task<void>()> work = [this, exchange] { return harFile(exchange); };
    auto running = guarded(m_ports.dialogs.words().exportHar(), std::move(work));
    co_await std::move(running);
}

QCoro::Task<void> MitmExportAction::copyExchangeText(models::MitmExchange exchange,
                                                     ExchangeSide side)
{
    const l10n::AppLocalizations& messages = m_ports.dialogs.words();
    std::string title =
        side == ExchangeSide::Request ? messages.copyRequest() : messages.copyResponse();
    std::function<QCoro::Task<void>()> work = [this, exchange, side] {
        return exchangeText(exchange, side);
    };
    auto running = guarded(std::move(title), std::move(work));
    co_await std::move(running);
}

QCoro::Task<void> MitmExportAction::copyResponseBodyText(models::MitmExchange exchange)
{
    std::function<QCoro::Task<void>()> work = [this, exchange] {
        return responseBodyText(exchange);
    };
    auto running = guarded(m_ports.dialogs.words().copyResponseBody(), std::move(work));
    co_await std::move(running);
}

QCoro::Task<void> MitmExportAction::copyCurlCommand(models::MitmExchange exchange)
{
    std::function<QCoro::Task<void>()> work = [this, exchange] { return curlCommand(exchange); };
    auto running = guarded(m_ports.dialogs.words().copyAsCurl(), std::move(work));
    co_await std::move(running);
}

QCoro::Task<void> MitmExportAction::harFile(models::MitmExchange exchange)
{
    const auto alive = m_lifetime.watch();
    auto request = loadExchangeBody(exchange, ExchangeSide::Request);
    auto response = loadExchangeBody(exchange, ExchangeSide::Response);
    // Tasks start when called, so both bodies are on their way before either is awaited.
    std::optional<models::MitmBody> requestBody = co_await std::move(request);
    std::optional<models::MitmBody> responseBody = co_await std::move(response);
    if (!alive.isAlive())
        co_return;
    HarInput input{exchange, std::move(requestBody), std::move(responseBody),
                   m_ports.appVersion ? m_ports.appVersion() : std::string()};
    auto building = reactive::runInBackground(
        [](const HarInput& har) {
            return QByteArray::fromStdString(
                mitm::mitmHar(har.exchange, har.request, har.response, har.version));
        },
        std::move(input));
    QByteArray bytes = co_await std::move(building);
    if (!alive.isAlive())
        co_return;
    auto saving = m_ports.picker.saveFile(harFileName(exchange), std::move(bytes));
    const std::optional<std::string> location = co_await std::move(saving);
    if (location && alive.isAlive())
        m_ports.dialogs.showBanner(m_ports.dialogs.words().exportSuccess());
}

QCoro::Task<void> MitmExportAction::exchangeText(models::MitmExchange exchange, ExchangeSide side)
{
    const auto alive = m_lifetime.watch();
    auto loading = loadExchangeBody(exchange, side);
    std::optional<models::MitmBody> body = co_await std::move(loading);
    if (!alive.isAlive())
        co_return;
    auto building = reactive::runInBackground(
        [side](const SideInput& input) {
            return side == ExchangeSide::Request
                       ? mitm::mitmRawRequest(input.exchange, input.body)
                       : mitm::mitmRawResponse(input.exchange, input.body);
        },
        SideInput{std::move(exchange), std::move(body)});
    const std::string text = co_await std::move(building);
    if (alive.isAlive())
        presentation::copyTextWithNotice(text, m_ports.dialogs, m_ports.copyText);
}

QCoro::Task<void> MitmExportAction::responseBodyText(models::MitmExchange exchange)
{
    const auto alive = m_lifetime.watch();
    auto loading = loadExchangeBody(std::move(exchange), ExchangeSide::Response);
    std::optional<models::MitmBody> body = co_await std::move(loading);
    if (!alive.isAlive() || !body)
        co_return;
    auto building = reactive::runInBackground(
        [](const models::MitmBody& found) { return models::mitmBodyCopyText(found); },
        std::move(*body));
    const std::string text = co_await std::move(building);
    if (alive.isAlive())
        presentation::copyTextWithNotice(text, m_ports.dialogs, m_ports.copyText);
}

QCoro::Task<void> MitmExportAction::curlCommand(models::MitmExchange exchange)
{
    const auto alive = m_lifetime.watch();
    auto loading = loadExchangeBody(exchange, ExchangeSide::Request);
    std::optional<models::MitmBody> body = co_await std::move(loading);
    if (!alive.isAlive())
        co_return;
    auto building = reactive::runInBackground(
        [](const SideInput& input) { return mitm::mitmCurl(input.exchange, input.body); },
        SideInput{std::move(exchange), std::move(body)});
    const std::string text = co_await std::move(building);
    if (alive.isAlive())
        presentation::copyTextWithNotice(text, m_ports.dialogs, m_ports.copyText);
}

std::string MitmExportAction::harFileName(const models::MitmExchange& exchange)
{
    const QUrl url(QString::fromStdString(exchange.url), QUrl::StrictMode);
    const QString host = url.isValid() ? url.host() : QString();
    return (host.isEmpty() ? std::string("Ombrel") : host.toStdString()) + "-" +
           std::to_string(exchange.id) + ".har";
}

} // namespace providers
