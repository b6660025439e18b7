/*
 * Builds a string by drawing each character independently from a 62-symbol alphabet; length zero
 * gives an empty string.
 */
#include "app/common/random_string.h"

#include <QRandomGenerator>

#include <string_view>

namespace common {

std::string randomString(std::size_t length)
{
    static constexpr std::string_view kAlphabet =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QRandomGenerator* source = QRandomGenerator::system();
    std::string result(length, '\0');
    // bounded() excludes its limit, so the index runs from 0 to 61.
    for (char& character : result)
        character = kAlphabet[source->bounded(static_cast<quint32>(kAlphabet.size()))];
    return result;
}

} // namespace common
