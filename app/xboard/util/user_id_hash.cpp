#include "app/xboard/util/user_id_hash.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace xbpanel {

namespace {

bool isBlankChar(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view withoutLeadingBlanks(std::string_view text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), isBlankChar);
    return text.substr(static_cast<std::size_t>(first - text.begin()));
}

// A token saved with its scheme ("bearer x") must hash like the bare token, or the profiles it
// owned would be indexed under one hash and released under another.
std::string_view bareToken(std::string_view token)
{
    constexpr std::string_view scheme = "bearer";
    std::string_view rest = withoutLeadingBlanks(token);
    if (rest.size() > scheme.size() && isBlankChar(rest[scheme.size()]) &&
        std::equal(scheme.begin(), scheme.end(), rest.begin(),
                   [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; }))
        rest = withoutLeadingBlanks(rest.substr(scheme.size()));
    return rest;
}

} // namespace

std::string userIdHashOf(const std::optional<std::string>& accessToken)
{
    if (!accessToken)
        return kAnonymousOwner;
    const std::string_view token = bareToken(*accessToken);
    if (token.empty())
        return kAnonymousOwner;
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray(token.data(), static_cast<qsizetype>(token.size())), QCryptographicHash::Sha256);
    return digest.toHex().left(8).toStdString();
}

} // namespace xbpanel
