#include "app/common/unique_label.h"

#include "app/common/text_utilities.h"

#include <QRegularExpression>
#include <QString>

namespace common {

namespace {

constexpr std::size_t kMaxLength = 64;

std::size_t codePointCount(const std::string& text)
{
    std::size_t count = 0;
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
    return count;
}

} // namespace

std::string uniqueLabel(const std::string& label, const std::string& fallback,
                        const std::function<bool(const std::string&)>& isTaken)
{
    const std::string first =
        QString::fromStdString(takeCodePoints(firstNonBlank(label, {fallback}), kMaxLength))
            .trimmed()
            .toStdString();
    if (!isTaken(first))
        return first;

    static const QRegularExpression counter(QStringLiteral("\\((\\d{1,9})\\)\\z"));
    QString base = QString::fromStdString(first);
    long long number = 0;
    if (const QRegularExpressionMatch match = counter.match(base); match.hasMatch()) {
        number = match.captured(1).toLongLong();
        base.truncate(match.capturedStart());
    }
    const std::string baseText = base.toStdString();
    while (true) {
        const std::string suffix = "(" + std::to_string(++number) + ")";
        const std::string candidate =
            takeCodePoints(baseText, kMaxLength - codePointCount(suffix)) + suffix;
        if (!isTaken(candidate))
            return candidate;
    }
}

} // namespace common
