#pragma once

#include "app/models/mitm/mitm_exchange.h"
#include "app/presentation/clipboard.h"
#include "app/presentation/dialogs.h"

#include "reactive/lifetime_token.h"

#include <QCoroTask>

#include <functional>
#include <optional>
#include <string>

namespace presentation {
class Picker;
}
namespace reactive {
class Container;
}

namespace providers {

struct MitmExportPorts {
    reactive::Container& container;
    presentation::Picker& picker;
    presentation::Dialogs& dialogs;
    // The version the HAR creator names.
    std::function<std::string()> appVersion;
    presentation::ClipboardWriter copyText = presentation::setClipboardText;
};

enum class ExchangeSide { Request, Response };

// Exports of an intercepted exchange: a HAR file, the raw request or response, the response
// body and a cURL command. Each export first warns, once per run, that an exchange can carry
// private data; a refusal ends it silently. Failures are logged and shown as error banners
// under the export's title. Lives as long as the program.
class MitmExportAction final {
public:
    explicit MitmExportAction(MitmExportPorts ports);
    MitmExportAction(const MitmExportAction&) = delete;
    MitmExportAction& operator=(const MitmExportAction&) = delete;

    // True when the export may go on: the warning was accepted now or earlier in this run.
    QCoro::Task<bool> confirmMitmExport(std::string actionTitle);
    // The side's body from the core; none for an empty or unfinished side, and when the core
    // no longer keeps it.
    QCoro::Task<std::optional<models::MitmBody>> loadExchangeBody(models::MitmExchange exchange,
                                                                  ExchangeSide side);

    QCoro::Task<void> exportHarFile(models::MitmExchange exchange);
    QCoro::Task<void> copyExchangeText(models::MitmExchange exchange, ExchangeSide side);
    // Copies nothing when the response has no body.
    QCoro::Task<void> copyResponseBodyText(models::MitmExchange exchange);
    QCoro::Task<void> copyCurlCommand(models::MitmExchange exchange);

    // The suggested name of a HAR file: the URL's host (or "Ombrel"), "-", the id and ".har".
    [[nodiscard]] static std::string harFileName(const models::MitmExchange& exchange);

private:
    QCoro::Task<void> harFile(models::MitmExchange exchange);
    QCoro::Task<void> exchangeText(models::MitmExchange exchange, ExchangeSide side);
    QCoro::Task<void> responseBodyText(models::MitmExchange exchange);
    QCoro::Task<void> curlCommand(models::MitmExchange exchange);
    // Runs work under the title once the warning allows it.
    QCoro::Task<void> guarded(std::string title, std::function<QCoro::Task<void>()> work);

    MitmExportPorts m_ports;
    reactive::LifetimeToken m_lifetime;
};

} // namespace providers
