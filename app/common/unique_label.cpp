/*
 * Finds a label the caller's isTaken does not refuse: first the cleaned base, then the base's stem
 * with a rising counter. Nothing is reserved, so the caller must store the result before asking
 * for another.
 */
#include "app/common/unique_label.h"

#include "app/common/text_utilities.h"

#include <QRegularExpression>
#include <QString>

namespace common {

namespace {

constexpr qsizetype kMaxLength = 64;

// The first length UTF-16 code units, one fewer where the cut would split a surrogate pair.
QString cut(const QString& text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    QString head = text.left(length);
    if (head.back().isHighSurrogate())
        head.chop(1);
    return head;
}

} // namespace

std::string uniqueLabel(const std::string& label, const std::optional<std::string>& fallback,
                        const std::function<bool(const std::string&)>& isTaken)
{
    const std::vector<std::string> fallbacks =
        fallback ? std::vector<std::string>{*fallback} : std::vector<std::string>{};
    const QString base =
        cut(QString::fromStdString(firstNonBlank(label, fallbacks)), kMaxLength).trimmed();
    // This is "" when both label and fallback are blank, and isTaken is asked about that too.
    const std::string baseText = base.toStdString();
    if (!isTaken(baseText))
        return baseText;

    // Nine digits at most keep the number well within long long when it is counted up.
    static const QRegularExpression counter(QStringLiteral("\\(([0-9]{1,9})\\)\\z"));
    QString stem = base;
    long long number = 0;
    if (const QRegularExpressionMatch match = counter.match(base); match.hasMatch()) {
        number = match.captured(1).toLongLong();
        // "Home(3)" leaves the stem "Home" and the number 3, so "Home(4)" is tried first.
        stem.truncate(match.capturedStart());
    }
    while (true) {
        const QString suffix = QStringLiteral("(%1)").arg(++number);
        // The stem gives way to the counter: "(10)" leaves it 60 code units.
        const std::string candidate =
            (cut(stem, kMaxLength - suffix.size()) + suffix).toStdString();
        if (!isTaken(candidate))
            return candidate;
    }
}

} // namespace common
