/*
 * Converts between share links and JSON proxy definitions for the ss, trojan and vless types.
 * Decoding goes from a whole text to lines, from a line to its links, and from a link to one
 * definition; encoding turns a single definition back into a link. Both directions use the same
 * option tables, so a key added to a table is read and written alike. Rejected input shows as an
 * empty array or string.
 */
#include "standin/core/share_links.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <string>

namespace standin {
namespace {

using Json = nlohmann::ordered_json;

// Values that are not strings come back as their JSON text, so a password written as the number
// 123 still reads "123".
std::string textAt(const Json& proxy, const char* key)
{
    const auto found = proxy.find(key);
    if (found == proxy.end() || found->is_null())
        return {};
    return found->is_string() ? found->get<std::string>() : found->dump();
}

QString qtext(const std::string& text)
{
    return QString::fromStdString(text);
}

// The query options a link type carries: definition key and query key.
struct LinkOption {
    const char* key;
    const char* query;
};
// The query key "sni" fills "sni" for trojan but "servername" for vless, hence a table for each.
constexpr LinkOption kTrojanOptions[] = {{"sni", "sni"}, {"network", "type"}};
constexpr LinkOption kVlessOptions[] = {
    {"flow", "flow"}, {"servername", "sni"}, {"network", "type"}};

// N is deduced from the table, so the loop covers it without a separate count. An option that is
// absent or empty leaves its key out of the definition.
template <std::size_t N>
void readOptions(Json& proxy, const QUrlQuery& query, const LinkOption (&options)[N])
{
    for (const LinkOption& option : options) {
        const QString value =
            query.queryItemValue(QString::fromLatin1(option.query), QUrl::FullyDecoded);
        if (!value.isEmpty())
            proxy[option.key] = value.toStdString();
    }
}

template <std::size_t N>
void writeOptions(QUrl& url, const Json& proxy, const LinkOption (&options)[N])
{
    QUrlQuery query;
    for (const LinkOption& option : options)
        if (const std::string value = textAt(proxy, option.key); !value.empty())
            query.addQueryItem(QString::fromLatin1(option.query), qtext(value));
    if (!query.isEmpty())
        url.setQuery(query);
}

// "cipher:password", as base64 (either alphabet, padded or not) or as it stands.
std::pair<std::string, std::string> ssCredentials(const QUrl& url)
{
    const QByteArray userInfo = url.userName(QUrl::FullyDecoded).toUtf8();
    const auto decoded = QByteArray::fromBase64Encoding(
        userInfo, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    const auto standard = QByteArray::fromBase64Encoding(
        userInfo, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    QByteArray pair = userInfo;
    // A decoding counts only if it holds a colon; "YWVzOnB3" becomes "aes:pw".
    if (decoded && decoded.decoded.contains(':'))
        pair = decoded.decoded;
    else if (standard && standard.decoded.contains(':'))
        pair = standard.decoded;
    // Splits at the first colon, so a password may hold further ones.
    const qsizetype colon = pair.indexOf(':');
    if (colon < 0)
        return {};
    return {pair.left(colon).toStdString(), pair.mid(colon + 1).toStdString()};
}

// A link without a port gets 0, and a scheme other than the three handled here keeps just the four
// common keys.
Json decodedProxy(const QUrl& url)
{
    const std::string scheme = url.scheme().toStdString();
    Json proxy{{"name", url.fragment(QUrl::FullyDecoded).toStdString()},
               {"type", scheme},
               {"server", url.host().toStdString()},
               {"port", url.port(0)}};
    const QUrlQuery query(url);
    if (scheme == "ss") {
        const auto [cipher, password] = ssCredentials(url);
        proxy["cipher"] = cipher;
        proxy["password"] = password;
    } else if (scheme == "trojan") {
        proxy["password"] = url.userName(QUrl::FullyDecoded).toStdString();
        readOptions(proxy, query, kTrojanOptions);
    } else if (scheme == "vless") {
        proxy["uuid"] = url.userName(QUrl::FullyDecoded).toStdString();
        readOptions(proxy, query, kVlessOptions);
    }
    return proxy;
}

} // namespace

// All or nothing: one word that is no link with scheme and host empties the result for the whole
// line.
nlohmann::ordered_json decodeShareLink(const QString& line)
{
    nlohmann::ordered_json proxies = nlohmann::ordered_json::array();
    // A link never holds white space once encoded, so words apart are links apart.
    for (const QString& word : line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
        const QUrl url(word, QUrl::StrictMode);
        if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
            return nlohmann::ordered_json::array();
        proxies.push_back(decodedProxy(url));
    }
    return proxies;
}

std::string encodeShareLink(const nlohmann::ordered_json& proxy)
{
    if (!proxy.is_object())
        return {};
    const std::string type = textAt(proxy, "type");
    QUrl url;
    url.setScheme(qtext(type));
    url.setHost(qtext(textAt(proxy, "server")));
    const Json port = proxy.value("port", Json(0));
    url.setPort(port.is_number_integer() ? port.get<int>() : 0);
    if (type == "ss") {
        // The URL-safe alphabet without padding avoids "+", "/" and "=", and ssCredentials reads
        // it back.
        const QByteArray pair =
            QByteArray::fromStdString(textAt(proxy, "cipher") + ":" + textAt(proxy, "password"));
        url.setUserName(QString::fromLatin1(
            pair.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
    } else if (type == "trojan") {
        url.setUserName(qtext(textAt(proxy, "password")));
        writeOptions(url, proxy, kTrojanOptions);
    } else if (type == "vless") {
        url.setUserName(qtext(textAt(proxy, "uuid")));
        writeOptions(url, proxy, kVlessOptions);
    } else {
        return {};
    }
    if (const std::string name = textAt(proxy, "name"); !name.empty())
        url.setFragment(qtext(name));
    return url.toString(QUrl::FullyEncoded).toStdString();
}

nlohmann::ordered_json proxiesOfShareLinks(const QByteArray& content)
{
    QByteArray text = content;
    // A colon is not in the base64 alphabet, so text with "://" cannot be encoded. Text that fails
    // to decode is kept and yields no proxies, as no word in it can have both scheme and host.
    if (!text.contains("://")) {
        const auto decoded = QByteArray::fromBase64Encoding(
            content.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
        if (decoded)
            text = decoded.decoded;
    }
    nlohmann::ordered_json proxies = nlohmann::ordered_json::array();
    // Going line by line keeps a bad word from discarding the links of other lines.
    for (const QByteArray& line : text.split('\n'))
        for (const auto& proxy : decodeShareLink(QString::fromUtf8(line)))
            proxies.push_back(proxy);
    return proxies;
}

} // namespace standin
