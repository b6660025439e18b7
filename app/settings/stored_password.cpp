#include "app/settings/stored_password.h"

#include "app/common/common_print.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <optional>

namespace settings {
namespace {

constexpr qsizetype kNonceLength = 16;
constexpr auto kBase64Url = QByteArray::Base64UrlEncoding;

// Byte i combined with nonce byte and table byte (i mod 16); applying it twice undoes it.
QByteArray mixed(const QByteArray& data, const QByteArray& nonce)
{
    QByteArray out(data.size(), '\0');
    for (qsizetype i = 0; i < data.size(); ++i) {
        const qsizetype k = i % kNonceLength;
        out[i] = static_cast<char>(static_cast<std::uint8_t>(data[i]) ^
                                   static_cast<std::uint8_t>(nonce[k]) ^
                                   kPasswordScrambleTable[std::size_t(k)]);
    }
    return out;
}

bool isUtf8(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(utf8(bytes));
    return !utf8.hasError();
}

std::optional<std::string> decodeV1(const QByteArray& noncePart, const QByteArray& dataPart)
{
    const auto options = kBase64Url | QByteArray::AbortOnBase64DecodingErrors;
    const auto nonce = QByteArray::fromBase64Encoding(noncePart, options);
    const auto data = QByteArray::fromBase64Encoding(dataPart, options);
    if (!nonce || !data || (*nonce).size() != kNonceLength || (*data).isEmpty())
        return std::nullopt;
    const QByteArray password = mixed(*data, *nonce);
    if (!isUtf8(password))
        return std::nullopt;
    return password.toStdString();
}

} // namespace

std::string encodeStoredPassword(std::string_view password)
{
    if (password.empty())
        return {};
    QByteArray nonce(kNonceLength, '\0');
    QRandomGenerator::system()->generate(nonce.begin(), nonce.end());
    const QByteArray data = mixed(QByteArray(password.data(), qsizetype(password.size())), nonce);
    return "v1." + nonce.toBase64(kBase64Url).toStdString() + "." +
           data.toBase64(kBase64Url).toStdString();
}

std::string decodeStoredPassword(std::string_view stored)
{
    if (stored.empty())
        return {};
    const QList<QByteArray> parts = QByteArray(stored.data(), qsizetype(stored.size())).split('.');
    if (parts.size() != 3 || parts[0] != "v1")
        return std::string(stored);
    if (auto password = decodeV1(parts[1], parts[2]))
        return std::move(*password);
    common::commonPrint().log("Stored password does not decode; keeping it as a plain password",
                              models::LogLevel::Warning);
    return std::string(stored);
}

models::PasswordForm storedPasswordForm()
{
    return {[](std::string_view plain) { return encodeStoredPassword(plain); },
            [](std::string_view stored) { return decodeStoredPassword(stored); }};
}

} // namespace settings
