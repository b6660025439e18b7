#include "app/xboard/services/endpoints/endpoint_probe.h"

#include "app/models/record/coded_failure.h"
#include "app/models/record/json_codec.h"
#include "app/xboard/models/xboard_codes.h"
#include "app/xboard/services/release_http_client.h"
#include "reactive/with_timeout.h"

namespace xbpanel {
namespace {

// A config answer is small; anything larger is not one.
constexpr qint64 kMaxProbeBytes = 1024 * 1024;

QCoro::Task<bool> probeOnce(BoundedHttpClient& client, reactive::TimerService& timers,
                            std::string baseUrl)
{
    reactive::CancelToken cancel;
    std::function<network::HttpResponse()> timedOut = [cancel]() mutable -> network::HttpResponse {
        cancel.cancel("Endpoint probe deadline");
        throw records::CodedFailure(xbpanel::codes::kEndpointProbeTimeout,
                                    "Endpoint probe timed out");
    };
    QCoro::Task<network::HttpResponse> request = client.get(
        QUrl(QString::fromStdString(baseUrl + kProbePath)), cancel, kProbeLimit, kMaxProbeBytes);
    const network::HttpResponse response = co_await reactive::withTimeout(
        std::move(request), timers, kProbeLimit, std::move(timedOut));
    co_return isHealthyConfigAnswer(response.statusCode, response.body);
}

} // namespace

bool isHealthyConfigAnswer(int status, const QByteArray& body)
{
    if (status < 200 || status > 299)
        return false;
    const records::Json json = records::Json::parse(body.toStdString(), nullptr, false);
    if (!json.is_object())
        return false;
    const auto data = json.find("data");
    const auto success = json.find("success");
    const auto state = json.find("status");
    return data != json.end() && data->is_object() &&
           !(success != json.end() && *success == false) &&
           !(state != json.end() && *state == "fail");
}

EndpointProbe panelHealthProbe(BoundedHttpClient& client, reactive::TimerService& timers)
{
    return [&client, &timers](std::string baseUrl) {
        return probeOnce(client, timers, std::move(baseUrl));
    };
}

} // namespace xbpanel
