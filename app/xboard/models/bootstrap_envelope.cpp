#include "app/xboard/models/bootstrap_envelope.h"

#include "app/xboard/models/bootstrap_format_error.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <array>
#include <cmath>
#include <limits>

namespace xbpanel {
namespace {

// The smallest sealed box: a 12-byte nonce and a 16-byte tag.
constexpr qsizetype kMinimumSealedBytes = 28;

constexpr std::array kCiphertextKeys{"encrypted", "payload", "data", "cipher", "ciphertext"};
constexpr std::array kVersionKeys{"schema_version", "schemaversion", "version", "v"};

template <std::size_t N>
bool isOneOf(const std::string& key, const std::array<const char*, N>& keys)
{
    for (const char* candidate : keys)
        if (key == candidate)
            return true;
    return false;
}

long long truncated(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double limit = double(std::numeric_limits<long long>::max());
    return value >= limit    ? std::numeric_limits<long long>::max()
           : value <= -limit ? std::numeric_limits<long long>::min()
                             : static_cast<long long>(value);
}

// The version a member holds, or none with `stop` set when its text is no number.
std::optional<long long> versionOf(const records::Json& value, bool& stop)
{
    if (value.is_number_integer())
        return value.is_number_unsigned() ? truncated(double(value.get<unsigned long long>()))
                                          : value.get<long long>();
    if (value.is_number_float())
        return truncated(value.get<double>());
    if (value.is_string()) {
        bool ok = false;
        const long long parsed =
            QString::fromStdString(value.get<std::string>()).trimmed().toLongLong(&ok);
        if (ok)
            return parsed;
        stop = true;
    }
    return std::nullopt;
}

} // namespace

BootstrapEnvelope BootstrapEnvelope::fromJson(const records::Json& object)
{
    const auto version = object.find("schema_version");
    const auto encrypted = object.find("encrypted");
    if (!object.is_object() || version == object.end() || !version->is_number() ||
        encrypted == object.end() || !encrypted->is_string())
        throw BootstrapFormatError(
            "A bootstrap envelope needs a number \"schema_version\" and a text \"encrypted\"");
    const long long schemaVersion =
        version->is_number_float() ? truncated(version->get<double>()) : version->get<long long>();
    return {schemaVersion, encrypted->get<std::string>()};
}

records::Json BootstrapEnvelope::toJson() const
{
    return {{"schema_version", schemaVersion}, {"encrypted", encrypted}};
}

std::string BootstrapEnvelope::toString() const
{
    return "BootstrapEnvelope(schemaVersion: " + std::to_string(schemaVersion) +
           ", encrypted: " + encrypted + ")";
}

std::optional<BootstrapEnvelope> envelopeFromJsonText(const std::string& text)
{
    const records::Json document = records::Json::parse(text, nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    std::optional<std::string> ciphertext;
    std::optional<long long> version;
    bool versionWalkStopped = false;
    for (const auto& [rawKey, value] : document.items()) {
        const std::string key = QString::fromStdString(rawKey).toLower().toStdString();
        if (!ciphertext && value.is_string() && isOneOf(key, kCiphertextKeys))
            ciphertext = value.get<std::string>();
        if (!version && !versionWalkStopped && isOneOf(key, kVersionKeys))
            version = versionOf(value, versionWalkStopped);
    }
    if (!ciphertext || ciphertext->empty())
        return std::nullopt;
    return BootstrapEnvelope{version.value_or(1), *ciphertext};
}

std::optional<BootstrapEnvelope> envelopeFromBase64Text(const std::string& text)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    static const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$"));
    QString normalised = QString::fromStdString(text).remove(whitespace);
    if (normalised.isEmpty())
        return std::nullopt;
    normalised.replace(QLatin1Char('-'), QLatin1Char('+'))
        .replace(QLatin1Char('_'), QLatin1Char('/'));
    if (const qsizetype rest = normalised.size() % 4)
        normalised.append(QString(4 - rest, QLatin1Char('=')));
    if (!base64.match(normalised).hasMatch())
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(normalised.toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < kMinimumSealedBytes)
        return std::nullopt;
    return BootstrapEnvelope{1, normalised.toStdString()};
}

} // namespace xbpanel
