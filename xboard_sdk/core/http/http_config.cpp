#include "xboard_sdk/core/http/http_config.h"

namespace xboard {
namespace {

std::string optionalText(const std::optional<std::string>& value)
{
    return value ? *value : "null";
}

} // namespace

std::string HttpConfig::text() const
{
    return "HttpConfig(userAgent: " + userAgent +
           ", obfuscationPrefix: " + optionalText(obfuscationPrefix) +
           ", enableCertificatePinning: " + (enableCertificatePinning ? "true" : "false") +
           ", ignoreCertificateHostname: " + (ignoreCertificateHostname ? "true" : "false") +
           ", allowBadCertificate: " + (allowBadCertificate ? "true" : "false") +
           ", proxyUrl: " + optionalText(proxyUrl) + ")";
}

} // namespace xboard
