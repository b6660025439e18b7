/*
 * Draws filler text for test log lines from the caller's generator, which it advances, so
 * successive calls give different text.
 */
#include "app/views/developer/test_log_lines.h"

#include <QString>

#include <string_view>

namespace views::developer {

std::string randomLogText(std::mt19937& random)
{
    static constexpr std::string_view kAlphanumerics =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uniform_int_distribution<int> extra(0, 180);
    std::bernoulli_distribution ideograph;
    std::uniform_int_distribution<std::size_t> alphanumeric(0, kAlphanumerics.size() - 1);
    std::uniform_int_distribution<int> cjk(0x4E00, 0x9FA5);
    // Both ends of the range are included: a draw of 0 gives 20 characters and 180 gives 200.
    const int length = 20 + extra(random);
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text += ideograph(random) ? QChar(char16_t(cjk(random)))
                                  : QChar::fromLatin1(kAlphanumerics[alphanumeric(random)]);
    // Each ideograph takes three bytes in UTF-8, so 200 characters can come to 600 bytes.
    return text.toStdString();
}

} // namespace views::developer
