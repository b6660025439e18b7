#include "helper/src/service/hub/request_guard.h"

#include "helper/src/service/hub/request_head.h"

#include <algorithm>
#include <array>

namespace helper {

namespace {

constexpr std::array<std::string_view, 3> kLocalHostNames = {"127.0.0.1", "localhost",
                                                             "PelaxonHelperService"};

bool isReadableText(std::string_view value)
{
    return std::all_of(value.begin(), value.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == '\t' || (byte >= 0x20 && byte <= 0x7E);
    });
}

bool isAlphaNumeric(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isUnreservedOrSubDelimiter(char c)
{
    return isAlphaNumeric(c) ||
           std::string_view("-._~!$&'()*+,;=").find(c) != std::string_view::npos;
}

bool isUriCharacter(char c)
{
    return isUnreservedOrSubDelimiter(c) ||
           std::string_view(":/?#[]@%").find(c) != std::string_view::npos;
}

bool isUserInformation(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2]))
                return false;
            i += 2;
        } else if (!isUnreservedOrSubDelimiter(c) && c != ':') {
            return false;
        }
    }
    return true;
}

bool isRegisteredNameOrPort(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), isUnreservedOrSubDelimiter);
}

// The host part of a host-and-port text, when the text is well formed.
std::optional<std::string_view> hostOfHostAndPort(std::string_view text)
{
    std::string_view host;
    std::string_view afterHost;
    if (text.starts_with('[')) {
        const auto close = text.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        host = text.substr(0, close + 1);
        afterHost = text.substr(close + 1);
        const std::string_view literal = host.substr(1, host.size() - 2);
        if (literal.empty() || literal.find_first_of("[%@") != std::string_view::npos)
            return std::nullopt;
    } else {
        const auto colon = text.find(':');
        host = text.substr(0, colon);
        afterHost = colon == std::string_view::npos ? std::string_view{} : text.substr(colon);
        if (!isRegisteredNameOrPort(host))
            return std::nullopt;
    }
    if (afterHost.empty())
        return host;
    if (afterHost.front() != ':' || !isRegisteredNameOrPort(afterHost.substr(1)))
        return std::nullopt;
    return host;
}

} // namespace

bool isLocalHostValue(std::string_view value)
{
    if (value.empty() || value.ends_with('@'))
        return false;
    if (!std::all_of(value.begin(), value.end(), isUriCharacter))
        return false;
    if (value.find_first_of("/?#") != std::string_view::npos)
        return false;

    const auto at = value.rfind('@');
    std::string_view hostAndPort = value;
    if (at != std::string_view::npos) {
        if (!isUserInformation(value.substr(0, at)))
            return false;
        hostAndPort = value.substr(at + 1);
    }
    const auto host = hostOfHostAndPort(hostAndPort);
    return host &&
           std::any_of(kLocalHostNames.begin(), kLocalHostNames.end(),
                       [&](std::string_view name) { return equalsIgnoringAsciiCase(*host, name); });
}

std::optional<RequestRejection> guardRequest(const RequestHead& head)
{
    const auto origin = head.field("Origin");
    if (origin && !isReadableText(*origin))
        return RequestRejection::InvalidHeader;
    const auto host = head.field("Host");
    if (host && !isReadableText(*host))
        return RequestRejection::InvalidHeader;
    if (origin)
        return RequestRejection::ForbiddenClient;
    if (host && !isLocalHostValue(*host))
        return RequestRejection::ForbiddenClient;
    return std::nullopt;
}

} // namespace helper
