#include "xboard_sdk/core/auth/auth_interceptor.h"

#include "xboard_sdk/core/auth/token_manager.h"
#include "xboard_sdk/core/http/panel_body.h"
#include "xboard_sdk/core/logging/sdk_logger.h"

#include <QString>
#include <QUrl>

#include <array>

namespace xboard {
namespace {

constexpr std::array<std::string_view, 7> kPublicPaths{"/api/v1/passport/auth/login",
                                                       "/api/v1/passport/auth/register",
                                                       "/api/v1/passport/comm/sendEmailVerify",
                                                       "/api/v1/passport/auth/forget",
                                                       "/api/v1/guest/comm/config",
                                                       "/api/v1/guest/app/version",
                                                       "/api/v1/guest/share/url"};

std::string authPathPart(const std::string& path)
{
    const QUrl url(QString::fromStdString(path));
    return url.isValid() ? url.path().toStdString() : path;
}

} // namespace

bool AuthInterceptor::isPublicPath(const std::string& rawPath)
{
    const std::string path = authPathPart(rawPath);
    for (std::string_view publicPath : kPublicPaths) {
        if (!path.starts_with(publicPath))
            continue;
        const std::string_view rest = std::string_view(path).substr(publicPath.size());
        if (rest.empty() || rest.front() == '?' || rest.front() == '/')
            return true;
    }
    return false;
}

bool AuthInterceptor::isAuthFailure(const HttpFailure& failure)
{
    if (!failure.response())
        return false;
    const int status = failure.response()->status;
    if (status == 401)
        return true;
    if (status != 403)
        return false;
    Json body = failure.response()->data;
    if (body.is_string()) {
        body = Json::parse(body.get<std::string>(), nullptr, false);
        if (body.is_discarded())
            body = Json();
    }
    std::string joined;
    if (body.is_object() && body.contains("message") && !body["message"].is_null())
        joined += textOf(body["message"]);
    for (const auto& part : {std::optional<std::string>(failure.message()), failure.error()}) {
        if (part && !part->empty())
            joined += (joined.empty() ? "" : " ") + *part;
    }
    return panel_body::isAuthExpiredMessage(joined);
}

QCoro::Task<void> AuthInterceptor::onRequest(RequestOptions& options)
{
    if (isPublicPath(options.path)) {
        options.extras[extra_key::kAuthRequestProtected] = false;
        co_return;
    }
    AuthRequestCredentials credentials;
    try {
        credentials = co_await m_tokens.credentials();
    } catch (const std::exception& error) {
        SdkLogger::error("[AuthInterceptor] Error in onRequest", std::string(error.what()));
        // The request never left; saying so lets callers repeat it safely.
        throw HttpFailure(HttpFailureKind::Cancel, "Unable to read authentication session")
            .withNotDispatched("Unable to read authentication session");
    }
    const Json& expected = options.extras.value(extra_key::kAuthSessionRevision, Json());
    if (expected.is_number_integer() && expected.get<long long>() != credentials.revision) {
        throw HttpFailure(HttpFailureKind::Cancel,
                          "Request belongs to a replaced authentication session")
            .withNotDispatched("Request belongs to a replaced authentication session");
    }
    options.extras[extra_key::kAuthSessionRevision] = credentials.revision;
    options.extras[extra_key::kAuthRequestProtected] = true;
    if (credentials.token && !credentials.token->empty())
        options.setHeader("Authorization",
                          QByteArray("Bearer ") + QByteArray::fromStdString(*credentials.token));
    else
        options.removeHeader("Authorization");
}

QCoro::Task<void> AuthInterceptor::onError(RequestOptions options, HttpFailure failure)
{
    const Json& revision = options.extras.value(extra_key::kAuthSessionRevision, Json());
    if (!options.flag(extra_key::kAuthRequestProtected) || isPublicPath(options.path) ||
        !revision.is_number_integer() || !isAuthFailure(failure))
        co_return;
    try {
        if (co_await m_tokens.expireSession(revision.get<long long>()))
            SdkLogger::info("[AuthInterceptor] current authentication session expired");
    } catch (const std::exception& error) {
        SdkLogger::error("[AuthInterceptor] expireSession failed", std::string(error.what()));
    }
}

} // namespace xboard
