#include "xboard_sdk/core/http/http_service.h"

#include "reactive/timer_service.h"
#include "xboard_sdk/core/auth/token_manager.h"
#include "xboard_sdk/core/http/panel_body.h"
#include "xboard_sdk/core/http/qt_http_client.h"
#include "xboard_sdk/core/logging/log_redaction.h"
#include "xboard_sdk/core/logging/sdk_logger.h"
#include "xboard_sdk/core/models/expected_rejection.h"
#include "xboard_sdk/core/retry/recoverable_requests.h"

#include <QString>
#include <QUrl>

#include <random>

namespace xboard {
namespace {

constexpr std::chrono::milliseconds kSingleAttemptTimeout{5000};

RandomSource defaultRandom()
{
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine](int bound) { return std::uniform_int_distribution<int>(0, bound)(*engine); };
}

std::string upper(const std::string& text)
{
    return QString::fromStdString(text).toUpper().toStdString();
}

std::string requestPathPart(const std::string& path)
{
    const QUrl url(QString::fromStdString(path));
    return url.isValid() ? url.path().toStdString() : path;
}

} // namespace

struct HttpService::RequestContext {
    std::string method;
    std::string path;
    Json extra;
    std::optional<Json> data;
    long long revision = 0;
    ValidityPredicate validity;
    std::shared_ptr<ApiRecovery> recovery;
    bool absolute = false;
    bool recoverable = false;
};

HttpService::HttpService(std::string baseUrl, HttpConfig config, TokenManager& tokens,
                         TransportPorts ports)
    : m_baseUrl(std::move(baseUrl)), m_config(std::move(config)), m_tokens(tokens),
      m_timers(ports.timers ? *ports.timers : reactive::TimerService::system()),
      m_delay(std::move(ports.delay)),
      m_client(ports.clientFactory ? ports.clientFactory()
                                   : std::make_unique<QtHttpClient>(m_timers)),
      m_auth(tokens), m_retry(ports.random ? std::move(ports.random) : defaultRandom())
{
    if (!m_delay) {
        reactive::TimerService& timers = m_timers;
        m_delay = [&timers](std::chrono::milliseconds delay) { return timers.sleep(delay); };
    }
    const bool allowBad = m_config.allowBadCertificate;
    m_client->setBadCertificateCallback([allowBad] { return allowBad; });
    m_baseHeaders = {{"Content-Type", "application/json"},
                     {"Accept", "application/json"},
                     {"User-Agent", QByteArray::fromStdString(m_config.userAgent)}};
}

HttpService::~HttpService() = default;

long long HttpService::authSessionRevision() const
{
    return m_tokens.snapshot().revision;
}

void HttpService::setBaseHeader(const std::string& name, const std::string& value)
{
    const QByteArray key = QByteArray::fromStdString(name);
    m_baseHeaders.removeIf(
        [&](const auto& header) { return header.first.compare(key, Qt::CaseInsensitive) == 0; });
    m_baseHeaders.append({key, QByteArray::fromStdString(value)});
}

void HttpService::switchBaseUrl(std::string url)
{
    if (!url.empty() && url.back() == '/')
        url.pop_back();
    m_baseUrl = url;
    SdkLogger::info("[HttpService] baseUrl switched → " + url + " (R15 endpoint switch)");
}

void HttpService::configureRecovery(ApiRecovery::CandidateSource candidates,
                                    ApiRecovery::AnsweredCallback answered)
{
    if (m_recovery)
        m_recovery->reset();
    m_recovery =
        std::make_shared<ApiRecovery>(std::move(candidates), std::move(answered), m_timers);
}

void HttpService::endpointCandidatesChanged()
{
    if (m_recovery)
        m_recovery->onCandidatesChanged();
}

void HttpService::resetEndpointHealth()
{
    if (m_recovery)
        m_recovery->reset();
}

bool HttpService::isEndpointAvailable(const std::string& url) const
{
    return !m_recovery || m_recovery->isEndpointHealthy(url);
}

void HttpService::confirmEndpointReachable(const std::string& url)
{
    if (m_recovery)
        m_recovery->confirm(url);
}

HttpService::ValidityPredicate HttpService::currentValidity() const
{
    if (m_scopes.empty())
        return {};
    std::vector<ValidityPredicate> predicates;
    for (const auto& scope : m_scopes)
        predicates.push_back(scope.second);
    return [predicates] {
        for (const auto& predicate : predicates) {
            if (!predicate())
                return false;
        }
        return true;
    };
}

bool HttpService::isCurrent(const RequestContext& context) const
{
    return m_tokens.snapshot().revision == context.revision &&
           (!context.validity || context.validity());
}

QCoro::Task<Json> HttpService::get(std::string path, Json extra)
{
    return request("GET", std::move(path), std::move(extra));
}

QCoro::Task<Json> HttpService::post(std::string path, Json data)
{
    return request("POST", std::move(path), Json::object(), std::move(data));
}

QCoro::Task<Json> HttpService::request(std::string method, std::string path, Json extra,
                                       std::optional<Json> data)
{
    auto context = std::make_shared<RequestContext>();
    context->method = method;
    context->path = path;
    context->extra = extra.is_object() ? std::move(extra) : Json::object();
    context->data = std::move(data);
    context->revision = m_tokens.snapshot().revision;
    context->validity = currentValidity();
    context->recovery = m_recovery;
    context->absolute = !QUrl(QString::fromStdString(path)).scheme().isEmpty();
    context->recoverable = !context->absolute && isRecoverableRequest(method, path);
    const std::string startBase = m_baseUrl;

    try {
        if (context->recovery && context->recoverable) {
            auto send = [this, context](std::string base, reactive::CancelToken cancel,
                                        std::chrono::milliseconds timeout) {
                return this->send(context, std::move(base), std::move(cancel), timeout);
            };
            auto current = [this, context] { return isCurrent(*context); };
            auto unchanged = [this, startBase] { return m_baseUrl == startBase; };
            co_return co_await context->recovery->run(method, path, send, startBase, current,
                                                      unchanged);
        }
        if (context->recovery && !context->absolute &&
            !context->recovery->isCandidateEndpoint(startBase))
            throw RequestNotDispatchedException("API配置已更新，本次请求尚未发送，请稍后重试。");
        co_return co_await send(context, startBase, reactive::CancelToken(), kSingleAttemptTimeout);
    } catch (const HttpFailure& failure) {
        std::rethrow_exception(toXBoardException(failure));
    } catch (const XBoardException&) {
        throw;
    } catch (const std::exception& error) {
        throw ApiException(error.what());
    }
}

QCoro::Task<Json> HttpService::send(std::shared_ptr<const RequestContext> context,
                                    std::string attemptBase, reactive::CancelToken cancel,
                                    std::chrono::milliseconds timeout)
{
    if (!isCurrent(*context))
        throw RequestNotDispatchedException("请求已失效，尚未发送");
    const long long guard = ++m_lastGuard;
    RequestOptions options;
    options.method = context->method;
    options.path = context->path;
    options.extras = context->extra;
    options.extras[extra_key::kDispatchGuardId] = guard;
    options.extras[extra_key::kAuthSessionRevision] = context->revision;
    if (context->recovery || !context->recoverable)
        options.extras[extra_key::kSkipRetry] = true;
    options.body = context->data;
    options.cancel = std::move(cancel);
    options.timeout = timeout;
    options.url = context->absolute ? context->path : attemptBase + context->path;

    const std::string url = options.url;
    m_guards[guard] = [this, context, url, attemptBase](const RequestOptions& dispatched) {
        return isCurrent(*context) && dispatched.url == url &&
               (context->absolute || !context->recovery ||
                context->recovery->isCandidateEndpoint(attemptBase));
    };
    struct Release {
        std::map<long long, std::function<bool(const RequestOptions&)>>& guards;
        long long id;
        ~Release() { guards.erase(id); }
    } release{m_guards, guard};

    co_return co_await perform(std::move(options));
}

bool HttpService::passesDispatchGuard(const RequestOptions& options) const
{
    const Json& id = options.extras.value(extra_key::kDispatchGuardId, Json());
    if (!id.is_number_integer())
        return true;
    const auto it = m_guards.find(id.get<long long>());
    return it != m_guards.end() && it->second(options);
}

QCoro::Task<Json> HttpService::perform(RequestOptions options)
{
    std::optional<HttpFailure> failure;
    try {
        co_return co_await performOnce(options);
    } catch (const HttpFailure& error) {
        failure = error;
    }
    if (failure->skipsErrorHooks())
        throw *failure;
    if (const auto delay = m_retry.delayFor(options, *failure)) {
        const int attempt = RetryPolicy::attemptOf(options);
        SdkLogger::debug("[RetryInterceptor] retrying " + options.method + " " + options.path +
                         " (attempt " + std::to_string(attempt + 1) + "/2) after " +
                         std::to_string(delay->count()) + "ms");
        co_await m_delay(*delay);
        RequestOptions again = options;
        again.extras[extra_key::kRetryAttempt] = attempt + 1;
        // The repeat runs every hook itself, so its failure is final here.
        co_return co_await perform(std::move(again));
    }
    const HttpFailure read = readErrorResponse(options, *failure);
    co_await m_auth.onError(options, read);
    throw read;
}

QCoro::Task<Json> HttpService::performOnce(RequestOptions& options)
{
    SdkLogger::debug("[XBoardSDK] 📡 " + options.method + " " + options.url +
                     " proxy=INHERITED（代理由宿主进程的全局路由决定）");
    co_await m_auth.onRequest(options);
    if (!passesDispatchGuard(options)) {
        throw HttpFailure(HttpFailureKind::Cancel,
                          "Request became invalid before transport dispatch")
            .withNotDispatched("请求在派发前已失效，尚未发送");
    }

    HttpRequest request;
    request.method = QByteArray::fromStdString(options.method);
    request.url = QUrl(QString::fromStdString(options.url));
    request.headers = m_baseHeaders;
    for (const auto& header : options.headers) {
        request.headers.removeIf([&](const auto& base) {
            return base.first.compare(header.first, Qt::CaseInsensitive) == 0;
        });
        request.headers.append(header);
    }
    if (options.body)
        request.body = QByteArray::fromStdString(dumpJson(*options.body));
    request.timeouts = {m_config.connectTimeout, options.timeout, options.timeout};

    const HttpReply reply = co_await m_client->send(std::move(request), options.cancel);
    if (!reply.status)
        throw HttpFailure(httpFailureKindOf(reply.failureKind), reply.failureMessage);

    const int status = *reply.status;
    const Json decoded = panel_body::decode(reply.body, status);
    if (status >= 200 && status <= 299) {
        if (panel_body::isEndpointFailure(status, decoded)) {
            throw HttpFailure(HttpFailureKind::BadResponse, "Unexpected API response",
                              FailedResponse{status, decoded})
                .skippingErrorHooks();
        }
        co_return panel_body::normalize(decoded);
    }
    throw HttpFailure(HttpFailureKind::BadResponse,
                      "The request failed with status code " + std::to_string(status),
                      FailedResponse{status, decoded});
}

HttpFailure HttpService::readErrorResponse(const RequestOptions& options,
                                           const HttpFailure& failure) const
{
    if (!failure.response() || failure.notDispatched())
        return failure;
    const int status = failure.response()->status;
    const Json& decoded = failure.response()->data;
    Json data = decoded;
    if (decoded.is_object() && !panel_body::isEndpointFailure(status, decoded))
        data = panel_body::normalize(decoded);
    const std::string message = panel_body::errorMessage(decoded, status);

    if (const auto reason =
            classifyExpectedRejection(decoded, options.method, options.path, status)) {
        SdkLogger::reportBusinessRejection({*reason, upper(options.method),
                                            requestPathPart(options.path), status, message,
                                            decoded});
    } else {
        SdkLogger::warning("[HttpService] Error Response (status: " + std::to_string(status) +
                           "): " + bodyForLog(decoded));
        SdkLogger::warning("[HttpService] Extracted error message: " + message);
    }
    HttpFailure read(failure.kind(), message, FailedResponse{status, std::move(data)});
    read.withError(message);
    return read;
}

void HttpService::requireSuccess(const Json& body)
{
    const bool refused = (body.contains("success") && body["success"] == false) ||
                         (body.contains("status") && body["status"] == "fail");
    if (!refused)
        return;
    const bool hasMessage = body.contains("message") && !body["message"].is_null();
    throw ApiException(hasMessage ? textOf(body["message"]) : "操作被服务端拒绝", 400);
}

void HttpService::requireConfirmed(const Json& body)
{
    requireSuccess(body);
    if (!(body.contains("data") && body["data"] == true))
        throw EndpointException("操作结果尚未确认，请先核对结果", 200);
}

std::exception_ptr HttpService::toXBoardException(const HttpFailure& failure)
{
    if (failure.notDispatched())
        return std::make_exception_ptr(*failure.notDispatched());
    if (!failure.response()) {
        std::string message = failure.error().value_or(failure.message());
        if (message.empty())
            message = httpFailureKindName(failure.kind());
        return std::make_exception_ptr(NetworkException(message));
    }
    const int status = failure.response()->status;
    std::string message = failure.message();
    if (message.empty())
        message = failure.error().value_or("请求失败");
    if (panel_body::isEndpointFailure(status, failure.response()->data)) {
        return std::make_exception_ptr(EndpointException("服务暂时不可用，请稍后重试（HTTP " +
                                                             std::to_string(status) +
                                                             "）。如问题持续，请向客服反馈此问题。",
                                                         status));
    }
    if (status == 401 || (status == 403 && panel_body::isAuthExpiredMessage(message)))
        return std::make_exception_ptr(AuthException(message, status));
    if (status < 400 || status > 499)
        return std::make_exception_ptr(NetworkException(message, status));
    std::optional<FieldErrors> errors;
    if (status == 422)
        errors = panel_body::extractFieldErrors(failure.response()->data);
    return std::make_exception_ptr(ApiException(message, status, std::move(errors)));
}

} // namespace xboard
