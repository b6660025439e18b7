#include "app/common/subscription_headers.h"

#include "app/common/content_disposition.h"

#include <QByteArray>

#include <algorithm>

namespace common {
namespace {

constexpr std::string_view kDisposition = "content-disposition";
constexpr std::string_view kUserInfo = "subscription-userinfo";

bool sameName(const std::string& name, std::string_view wanted)
{
    return QByteArray::fromStdString(name).trimmed().compare(
               QByteArray(wanted.data(), qsizetype(wanted.size())), Qt::CaseInsensitive) == 0;
}

std::vector<std::string> valuesOf(const HeaderPairs& headers, std::string_view name)
{
    std::vector<std::string> values;
    for (const auto& [key, value] : headers)
        if (sameName(key, name))
            values.push_back(value);
    return values;
}

std::optional<std::string> joinedUserInfo(const std::vector<std::string>& values)
{
    if (values.empty())
        return std::nullopt;
    std::string joined;
    for (const std::string& value : values) {
        if (!joined.empty())
            joined += ';';
        joined += value;
    }
    std::replace(joined.begin(), joined.end(), ',', ';');
    return joined;
}

} // namespace

SubscriptionHeaders readSubscriptionHeaders(const HeaderPairs& headers, bool profileHasLabel)
{
    SubscriptionHeaders result;
    result.userInfo = joinedUserInfo(valuesOf(headers, kUserInfo));
    const std::vector<std::string> dispositions = valuesOf(headers, kDisposition);
    if (dispositions.size() > 1) {
        const std::string message = "The response header content-disposition occurs " +
                                    std::to_string(dispositions.size()) + " times";
        if (!profileHasLabel)
            throw MalformedHeaderValue(message);
        result.warnings.push_back(message + "; ignored");
        return result;
    }
    if (dispositions.empty())
        return result;
    try {
        result.fileName = fileNameFromContentDisposition(dispositions.front());
    } catch (const MalformedHeaderValue& error) {
        const std::string message =
            std::string("Malformed response header content-disposition: ") + error.what();
        if (!profileHasLabel)
            throw MalformedHeaderValue(message);
        result.warnings.push_back(message + "; ignored");
    }
    return result;
}

} // namespace common
