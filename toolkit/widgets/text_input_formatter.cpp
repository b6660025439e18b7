#include "toolkit/widgets/text_input_formatter.h"

#include <QTextBoundaryFinder>

namespace toolkit {

namespace {

// The first `count` grapheme clusters of the text.
QString leftCharacters(const QString& text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        end = next;
    }
    return text.left(end);
}

} // namespace

QString FilteringTextInputFormatter::format(const TextEditingValue&, TextRange,
                                            const QString& inserted) const
{
    QString result;
    qsizetype last = 0;
    auto matches = m_pattern.globalMatch(inserted);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (m_mode == Mode::Allow)
            result += match.captured();
        else
            result += inserted.mid(last, match.capturedStart() - last);
        last = match.capturedEnd();
    }
    if (m_mode == Mode::Deny)
        result += inserted.mid(last);
    return result;
}

QString UpperCaseTextInputFormatter::format(const TextEditingValue&, TextRange,
                                            const QString& inserted) const
{
    return inserted.toUpper();
}

int LengthLimitingTextInputFormatter::characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() >= 0)
        ++count;
    return count;
}

QString LengthLimitingTextInputFormatter::format(const TextEditingValue& current,
                                                 TextRange replaced, const QString& inserted) const
{
    if (m_maxLength <= 0)
        return inserted;
    const QString rest = current.text.left(replaced.start) + current.text.mid(replaced.end);
    const int room = std::max(0, m_maxLength - characterCount(rest));
    return leftCharacters(inserted, room);
}

} // namespace toolkit
