#include "app/xboard/services/update/xb_exit_ip_probe.h"

#include "app/xboard/services/release_http_client.h"
#include "reactive/cancel_token.h"
#include "reactive/shared_completer.h"
#include "reactive/spawn.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>

namespace xbpanel {

namespace exit_ip {
constexpr qint64 kMaxAnswerBytes = 64 * 1024;

bool isTwoAsciiLetters(const QString& text)
{
    return text.size() == 2 && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
           });
}
} // namespace exit_ip

std::vector<XbExitIpSource> defaultExitIpSources()
{
    return {
        {QUrl("https://ipwho.is/"), "ip", "country_code"},
        {QUrl("https://api.myip.com/"), "ip", "cc"},
        {QUrl("https://ipapi.co/json"), "ip", "country_code"},
        {QUrl("https://api.myip.la/json"), "ip", "cc"},
        {QUrl("http://ip-api.com/json"), "query", "countryCode"},
        {QUrl("https://api.ip.sb/geoip"), "ip", "country_code"},
        {QUrl("https://ipinfo.io/json"), "ip", "country"},
    };
}

std::optional<XbExitIpResult> parseExitIpAnswer(const QByteArray& body,
                                                const XbExitIpSource& source)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue ip = object.value(QString::fromStdString(source.ipKey));
    if (!ip.isString())
        return std::nullopt;
    const QString address = ip.toString().trimmed();
    if (QHostAddress(address).isNull())
        return std::nullopt;
    XbExitIpResult result{.ip = address.toStdString(), .countryCode = std::nullopt};
    const QJsonValue country = object.value(QString::fromStdString(source.countryKey));
    if (country.isString() && exit_ip::isTwoAsciiLetters(country.toString()))
        result.countryCode = country.toString().toUpper().toStdString();
    return result;
}

struct XbExitIpProbe::State {
    State(std::shared_ptr<BoundedHttpClient> client, reactive::TimerService& timers,
          Options options)
        : client(std::move(client)), timers(timers), options(std::move(options))
    {}

    std::shared_ptr<BoundedHttpClient> client;
    reactive::TimerService& timers;
    Options options;
    std::vector<reactive::CancelToken> tokens;
    reactive::SharedCompleter<std::optional<XbExitIpResult>> result;
    int open = 0;
    bool started = false;
    bool finished = false;

    void finish()
    {
        if (std::exchange(finished, true))
            return;
        for (reactive::CancelToken& token : tokens)
            token.cancel("IP round finished");
        client.reset();
        result.complete(std::nullopt);
    }
};

namespace exit_ip {
QCoro::Task<void> askSource(std::shared_ptr<XbExitIpProbe::State> state, XbExitIpSource source,
                            reactive::CancelToken token)
{
    const reactive::TimerHandle deadline = state->timers.schedule(
        state->options.timeLimit, [token]() mutable { token.cancel("IP lookup deadline"); });
    try {
        const network::HttpResponse answer = co_await state->client->get(
            source.url, token, state->options.timeLimit, kMaxAnswerBytes);
        if (!state->finished && answer.statusCode == 200) {
            const std::optional<XbExitIpResult> parsed = parseExitIpAnswer(answer.body, source);
            if (parsed && (!state->options.requireCountry || parsed->countryCode)) {
                state->result.complete(parsed);
                state->finish();
            }
        }
    } catch (const std::exception&) {
        // One silent source among several; the others may still answer.
    }
    token.cancel("IP source finished");
    if (--state->open == 0)
        state->finish();
}
} // namespace exit_ip

XbExitIpProbe::XbExitIpProbe(std::shared_ptr<BoundedHttpClient> client,
                             reactive::TimerService& timers, Options options)
    : m_state(std::make_shared<State>(std::move(client), timers, std::move(options)))
{}

XbExitIpProbe::~XbExitIpProbe()
{
    dispose();
}

QCoro::Task<std::optional<XbExitIpResult>> XbExitIpProbe::run()
{
    const std::shared_ptr<State> state = m_state;
    if (!std::exchange(state->started, true)) {
        if (state->options.sources.empty())
            state->finish();
        state->open = static_cast<int>(state->options.sources.size());
        for (const XbExitIpSource& source : state->options.sources) {
            if (state->finished)
                break;
            reactive::CancelToken token;
            state->tokens.push_back(token);
            reactive::spawn(exit_ip::askSource(state, source, token), "XbExitIpProbe.source");
        }
    }
    co_return co_await state->result;
}

void XbExitIpProbe::dispose()
{
    m_state->finish();
}

} // namespace xbpanel
