#include "xboard_sdk/core/logging/log_redaction.h"

#include <QRegularExpression>
#include <QString>

namespace xboard {
namespace {

// One description of a secret-bearing key serves JSON keys and free text alike, so a key added
// here is masked wherever it is written. Any key ending in token, password or secret counts
// (access_token, xboard_token, new_password, client_secret), and any naming a secret key; the
// rest are the panel's credentials under other names, the subscription's uuid among them
// because proxies take it as their password.
const QString& secretKeyPattern()
{
    static const QString pattern = QStringLiteral(
        "(?:[a-z0-9_-]*(?:token|password|passwd|secret)|[a-z0-9_-]*secret[_-]key|auth_data|"
        "authorization|email_code|subscribe_url|uuid)");
    return pattern;
}

bool isSecretKey(const std::string& key)
{
    static const QRegularExpression whole(QStringLiteral("\\A%1\\z").arg(secretKeyPattern()),
                                          QRegularExpression::CaseInsensitiveOption);
    return whole.match(QString::fromStdString(key)).hasMatch();
}

Json masked(const Json& value)
{
    if (value.is_object()) {
        Json out = Json::object();
        for (const auto& [key, item] : value.items())
            out[key] = isSecretKey(key) && !item.is_null() ? Json("***") : masked(item);
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const auto& item : value)
            out.push_back(masked(item));
        return out;
    }
    return value;
}

std::string cut(std::string text)
{
    const QString wide = QString::fromStdString(text);
    if (wide.size() <= static_cast<qsizetype>(kMaxLoggedBodyLength))
        return text;
    return wide.left(static_cast<qsizetype>(kMaxLoggedBodyLength)).toStdString() + "…";
}

} // namespace

std::string redactSecrets(const std::string& text)
{
    static const QRegularExpression scheme(QStringLiteral("\\b(Bearer|Basic)\\s+[^\\s\"',;]+"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression quotedKey(
        QStringLiteral("(\"%1\"\\s*:\\s*)\"(?:[^\"\\\\]|\\\\.)*\"").arg(secretKeyPattern()),
        QRegularExpression::CaseInsensitiveOption);
    // Query strings, form bodies, headers and "key: value" text. A value already masked, or a
    // scheme whose credential the first pass masked, is left as it is.
    static const QRegularExpression plainKey(
        QStringLiteral("(?<![a-z0-9_-])(%1(?:\\s*=|:)\\s*)(?!\\*\\*\\*)(?!(?:Bearer|Basic)\\s)"
                       "(?:\"(?:[^\"\\\\]|\\\\.)*\"|[^&\\s\"',;]+)")
            .arg(secretKeyPattern()),
        QRegularExpression::CaseInsensitiveOption);
    QString out = QString::fromStdString(text);
    out.replace(scheme, QStringLiteral("\\1 ***"));
    out.replace(quotedKey, QStringLiteral("\\1\"***\""));
    out.replace(plainKey, QStringLiteral("\\1***"));
    return out.toStdString();
}

std::string bodyForLog(const Json& body)
{
    const std::string text = body.is_string() ? body.get<std::string>() : dumpJson(masked(body));
    return cut(redactSecrets(text));
}

} // namespace xboard
