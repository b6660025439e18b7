#include "app/xboard/services/update/xb_update_service.h"

#include "app/common/build_identity.h"
#include "reactive/shared_completer.h"
#include "reactive/spawn.h"

#include <QDebug>
#include <QString>

namespace xbpanel {

namespace update_check {

std::string normalisedEndpoint(const std::string& url)
{
    QString text = QString::fromStdString(url).trimmed();
    const qsizetype schemeEnd = text.indexOf(QStringLiteral("://"));
    const qsizetype keep = schemeEnd < 0 ? 0 : schemeEnd + 3;
    while (text.size() > keep && text.endsWith(u'/'))
        text.chop(1);
    return text.toStdString();
}

bool clientOnRaceEndpoint(const UpdateCheckClient& client, const UpdateEndpointSource& race)
{
    const std::optional<std::string> base = client.baseUrl();
    const std::optional<std::string> api = race.currentApi();
    return base && api && sameEndpoint(*base, *api);
}

} // namespace update_check

std::string detectArchitecture()
{
    QString architecture = qEnvironmentVariable("PROCESSOR_ARCHITEW6432");
    if (!qEnvironmentVariableIsSet("PROCESSOR_ARCHITEW6432"))
        architecture = qEnvironmentVariable("PROCESSOR_ARCHITECTURE");
    return architecture.compare(QStringLiteral("ARM64"), Qt::CaseInsensitive) == 0 ? "arm64"
                                                                                   : "x64";
}

bool sameEndpoint(const std::string& left, const std::string& right)
{
    return update_check::normalisedEndpoint(left) == update_check::normalisedEndpoint(right);
}

struct XbUpdateService::Flight {
    reactive::SharedCompleter<UpdateCheckResult> result;
    std::optional<std::string> baseUrl;
};

XbUpdateService::XbUpdateService(reactive::TimerService& timers,
                                 std::function<void(std::optional<xboard::AppUpdateModel>)> publish)
    : m_timers(timers), m_publish(std::move(publish))
{}

QCoro::Task<UpdateCheckResult> XbUpdateService::checkOnce(UpdateCheckClient& client,
                                                          UpdateEndpointSource& race,
                                                          std::shared_ptr<Flight> flight)
{
    using update_check::clientOnRaceEndpoint;
    try {
        if (!race.currentApi())
            co_await race.ready();
        if (!race.currentApi() || !clientOnRaceEndpoint(client, race))
            co_return UpdateCheckFailed{};
        const std::string abi = detectArchitecture();
        if (!clientOnRaceEndpoint(client, race))
            co_return UpdateCheckFailed{};
        flight->baseUrl = client.baseUrl();
        std::optional<xboard::AppUpdateModel> model;
        std::optional<std::string> firstFailure;
        try {
            model = co_await client.checkVersion(abi, common::appBuildNumber(), kUpdatePlatform);
        } catch (const std::exception& error) {
            firstFailure = error.what();
        }
        if (firstFailure) {
            if (client.hasEndpointRecovery() || !clientOnRaceEndpoint(client, race))
                co_return UpdateCheckFailed{};
            qInfo().noquote() << "[XbUpdateService] first attempt failed ("
                              << QString::fromStdString(*firstFailure) << "), trying failover...";
            const std::string first = *flight->baseUrl;
            if (client.baseUrl() && sameEndpoint(*client.baseUrl(), first))
                co_await race.failOverApi();
            if (!clientOnRaceEndpoint(client, race) || sameEndpoint(*client.baseUrl(), first))
                co_return UpdateCheckFailed{};
            flight->baseUrl = client.baseUrl();
            model = co_await client.checkVersion(abi, common::appBuildNumber(), kUpdatePlatform);
        }
        qInfo().noquote() << "[XbUpdateService] response: info="
                          << (model ? "versionCode=" + QString::number(model->versionCode)
                                    : QStringLiteral("null"));
        if (!model)
            co_return UpdateNotAvailable{};
        const bool newer = model->versionCode > common::appBuildNumber();
        qInfo().noquote() << "[XbUpdateService] compare:" << model->versionCode << ">"
                          << common::appBuildNumber() << "=" << newer;
        if (!newer)
            co_return UpdateNotAvailable{};
        co_return UpdateAvailable{*model};
    } catch (const std::exception& error) {
        qInfo().noquote() << "[XbUpdateService] check failed:" << error.what();
    }
    co_return UpdateCheckFailed{};
}

QCoro::Task<std::pair<UpdateCheckResult, std::optional<std::string>>>
XbUpdateService::sharedCheck(UpdateCheckClient& client, UpdateEndpointSource& race)
{
    std::shared_ptr<Flight> flight = m_inFlight[&race];
    if (!flight) {
        flight = std::make_shared<Flight>();
        m_inFlight[&race] = flight;
        flight->result = reactive::SharedCompleter<UpdateCheckResult>::start(
            [](XbUpdateService* self, UpdateCheckClient& client, UpdateEndpointSource& race,
               std::shared_ptr<Flight> flight) -> QCoro::Task<UpdateCheckResult> {
                UpdateCheckResult result = co_await self->checkOnce(client, race, flight);
                if (self->m_inFlight[&race] == flight)
                    self->m_inFlight.erase(&race);
                co_return result;
            }(this, client, race, flight));
    }
    UpdateCheckResult result = co_await flight->result;
    co_return std::make_pair(std::move(result), flight->baseUrl);
}

QCoro::Task<UpdateCheckResult> XbUpdateService::checkForUpdate(UpdateCheckClient& client,
                                                               UpdateEndpointSource* race)
{
    if (race == nullptr)
        co_return UpdateCheckFailed{};
    m_automatic[race].lastSuccess.reset();
    auto [result, base] = co_await sharedCheck(client, *race);
    const std::optional<std::string> now = client.baseUrl();
    if (!std::holds_alternative<UpdateCheckFailed>(result) && base && now &&
        sameEndpoint(*base, *now) && update_check::clientOnRaceEndpoint(client, *race)) {
        AutomaticState& state = m_automatic[race];
        state.failed = false;
        state.retryAsStartup = false;
    }
    co_return result;
}

QCoro::Task<void> XbUpdateService::runAutomatic(UpdateCheckClient* client,
                                                UpdateEndpointSource* race, bool startup)
{
    if (startup &&
        (m_startupRunning ||
         (m_lastStartupSuccess && m_timers.now() - *m_lastStartupSuccess < kStartupInterval)))
        co_return;
    if (client == nullptr || race == nullptr)
        co_return;
    if (startup)
        m_startupRunning = true;
    AutomaticState& state = m_automatic[race];
    ++state.pending;
    if (startup)
        state.retryAsStartup = true;
    const auto settle = [this, client, race, startup] {
        --m_automatic[race].pending;
        if (startup)
            m_startupRunning = false;
        reconcile(*client, *race);
    };
    try {
        const std::optional<std::string> base = client->baseUrl();
        std::pair<UpdateCheckResult, std::optional<std::string>> outcome;
        if (race->isStarting() && state.lastSuccess && base &&
            sameEndpoint(state.lastSuccess->second, *base) &&
            update_check::clientOnRaceEndpoint(*client, *race)) {
            outcome = {state.lastSuccess->first, state.lastSuccess->second};
        } else {
            state.lastSuccess.reset();
            outcome = co_await sharedCheck(*client, *race);
        }
        const auto& [result, used] = outcome;
        const std::optional<std::string> now = client->baseUrl();
        const bool failed = std::holds_alternative<UpdateCheckFailed>(result) || !used || !now ||
                            !sameEndpoint(*used, *now) ||
                            !update_check::clientOnRaceEndpoint(*client, *race);
        if (failed) {
            state.failed = true;
            state.retryAsStartup = state.retryAsStartup || startup;
            state.failedBase = used;
            state.lastSuccess.reset();
        } else {
            state.failed = false;
            state.retryAsStartup = false;
            if (race->isStarting())
                state.lastSuccess = std::make_pair(result, *used);
            publish(result);
            if (startup)
                m_lastStartupSuccess = m_timers.now();
        }
    } catch (...) {
        settle();
        throw;
    }
    settle();
}

void XbUpdateService::onApiEndpointChanged(UpdateCheckClient* client, UpdateEndpointSource* race)
{
    if (client == nullptr || race == nullptr)
        return;
    const auto state = m_automatic.find(race);
    if (state == m_automatic.end())
        return;
    state->second.lastSuccess.reset();
    reconcile(*client, *race);
}

void XbUpdateService::reconcile(UpdateCheckClient& client, UpdateEndpointSource& race)
{
    const AutomaticState& state = m_automatic[&race];
    if (!state.failed || state.pending != 0 || !update_check::clientOnRaceEndpoint(client, race))
        return;
    if (state.failedBase && sameEndpoint(*client.baseUrl(), *state.failedBase))
        return;
    reactive::spawn(runAutomatic(&client, &race, state.retryAsStartup),
                    "XbUpdateService.reconcile");
}

void XbUpdateService::publish(const UpdateCheckResult& result)
{
    if (const auto* available = std::get_if<UpdateAvailable>(&result))
        m_publish(available->update);
    else if (std::holds_alternative<UpdateNotAvailable>(result))
        m_publish(std::nullopt);
}

} // namespace xbpanel
