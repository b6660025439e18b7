/*
 * Writes values as GVariant text and tells whether two such texts mean the same. The comparison
 * parses both sides and spells them anew, strings through the same function that writes them, so
 * that equal values end up as equal text. The parser moves a single position through the text:
 * each reading step starts there and, on success, leaves it just past what it consumed. An empty
 * optional from any step makes the whole reading fail, and the comparison then falls back to the
 * plain text.
 */
#include "app/plugins/proxy/native/gvariant_text.h"

#include <optional>

namespace plugins::gvariant {

QString string(const QString& value)
{
    QString text = QStringLiteral("'");
    for (const QChar c : value) {
        if (c == QLatin1Char('\'') || c == QLatin1Char('\\'))
            text += QLatin1Char('\\') + c;
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            text += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text + QLatin1Char('\'');
}

QString stringArray(const QStringList& values)
{
    // A bare "[]" does not tell its element type, so the empty array carries the annotation for an
    // array of strings.
    if (values.isEmpty())
        return QStringLiteral("@as []");
    QStringList items;
    for (const QString& value : values)
        items.append(string(value));
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString integer(int value)
{
    return QString::number(value);
}

QString boolean(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

namespace {

// Reads the subset of the GVariant text format that the proxy settings take, into one
// spelling per value: the tool prints a string with double quotes when it holds a single
// quote, and an empty array with its type, so equal values can read differently.
class CanonicalReader final {
public:
    // Keeps a reference to the text, which therefore has to outlive the reader.
    explicit CanonicalReader(const QString& text) : m_text(text) {}

    std::optional<QString> read()
    {
        std::optional<QString> value = readValue(0);
        skipSpace();
        // The value has to fill the whole text: "5 6" reads 5, stops short of the end and is
        // refused.
        if (!value || m_at != m_text.size())
            return std::nullopt;
        return value;
    }

private:
    // Bounds the recursion through nested arrays. The outermost value has depth 0, so depth 8 is
    // still read and depth 9 is refused.
    static constexpr int kMaxDepth = 8;

    std::optional<QString> readValue(int depth)
    {
        skipSpace();
        skipTypeAnnotation();
        if (m_at >= m_text.size() || depth > kMaxDepth)
            return std::nullopt;
        const QChar c = m_text[m_at];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            return readString();
        if (c == QLatin1Char('['))
            return readArray(depth);
        return readWord();
    }

    void skipSpace()
    {
        while (m_at < m_text.size() && m_text[m_at].isSpace())
            ++m_at;
    }

    // "@as []", "uint32 5": the type says nothing the key's schema does not.
    void skipTypeAnnotation()
    {
        static const QStringList kTypeWords{QStringLiteral("byte"),   QStringLiteral("int16"),
                                            QStringLiteral("uint16"), QStringLiteral("int32"),
                                            QStringLiteral("uint32"), QStringLiteral("int64"),
                                            QStringLiteral("uint64"), QStringLiteral("handle")};
        // Everything up to the next space belongs to the annotation, so "@as []" leaves the
        // position at the opening bracket.
        if (m_at < m_text.size() && m_text[m_at] == QLatin1Char('@')) {
            while (m_at < m_text.size() && !m_text[m_at].isSpace())
                ++m_at;
            skipSpace();
            return;
        }
        for (const QString& word : kTypeWords) {
            const qsizetype end = m_at + word.size();
            // A type word counts only with a space after it: "uint32 5" leaves 5 to be read, while
            // "uint32" alone stays in place and later fails as a word.
            if (QStringView(m_text).mid(m_at).startsWith(word) && end < m_text.size() &&
                m_text[end].isSpace()) {
                m_at = end;
                skipSpace();
                return;
            }
        }
    }

    std::optional<QString> readString()
    {
        // The opening quote decides which one closes, so "it's" in double quotes keeps its single
        // quote as content and comes out as 'it\'s'.
        const QChar quote = m_text[m_at++];
        QString value;
        while (m_at < m_text.size() && m_text[m_at] != quote) {
            QChar c = m_text[m_at++];
            if (c != QLatin1Char('\\')) {
                value += c;
                continue;
            }
            // A backslash at the very end has nothing to escape, so the text is refused.
            if (m_at >= m_text.size())
                return std::nullopt;
            c = m_text[m_at++];
            switch (c.unicode()) {
            case 'n':
                value += QLatin1Char('\n');
                break;
            case 't':
                value += QLatin1Char('\t');
                break;
            case 'r':
                value += QLatin1Char('\r');
                break;
            case 'b':
                value += QLatin1Char('\b');
                break;
            case 'f':
                value += QLatin1Char('\f');
                break;
            case 'v':
                value += QLatin1Char('\v');
                break;
            case 'a':
                value += QLatin1Char('\a');
                break;
            case 'u':
            case 'U': {
                const int digits = c == QLatin1Char('u') ? 4 : 8;
                bool ok = false;
                const uint code = m_text.mid(m_at, digits).toUInt(&ok, 16);
                // Near the end mid returns fewer characters, which may still parse as a number, so
                // the length is tested as well.
                if (!ok || m_at + digits > m_text.size())
                    return std::nullopt;
                m_at += digits;
                const char32_t point = code;
                value += QString::fromUcs4(&point, 1);
                break;
            }
            default:
                // Any other escaped character stands for itself, which covers the quotes and the
                // backslash.
                value += c;
                break;
            }
        }
        // The loop also ends when the text runs out, which means the closing quote is absent.
        if (m_at >= m_text.size())
            return std::nullopt;
        ++m_at;
        return string(value);
    }

    std::optional<QString> readArray(int depth)
    {
        ++m_at;
        QStringList items;
        skipSpace();
        // Handled apart because the loop below expects a value first. The annotation is already
        // skipped, so "@as []" and "[]" both give "[]".
        if (m_at < m_text.size() && m_text[m_at] == QLatin1Char(']')) {
            ++m_at;
            return QStringLiteral("[]");
        }
        while (true) {
            // A value has to follow each comma: in "[1, ]" the word read before the bracket is
            // empty, is no number, and fails the array.
            std::optional<QString> item = readValue(depth + 1);
            if (!item)
                return std::nullopt;
            items.append(*item);
            skipSpace();
            if (m_at >= m_text.size())
                return std::nullopt;
            const QChar next = m_text[m_at++];
            if (next == QLatin1Char(']'))
                return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
            if (next != QLatin1Char(','))
                return std::nullopt;
        }
    }

    std::optional<QString> readWord()
    {
        const qsizetype start = m_at;
        // Commas and closing brackets end a word too, so "[1,2]" splits into 1 and 2 without
        // spaces.
        while (m_at < m_text.size() && !m_text[m_at].isSpace() &&
               m_text[m_at] != QLatin1Char(',') && m_text[m_at] != QLatin1Char(']'))
            ++m_at;
        const QString word = m_text.mid(start, m_at - start);
        if (word == QLatin1String("true") || word == QLatin1String("false"))
            return word;
        bool ok = false;
        // Base 0 lets the prefix choose the base, so "0x10" comes out as "16". Words that are
        // neither booleans nor whole numbers in the 64-bit signed range, such as "1.5", are
        // refused.
        const qlonglong number = word.toLongLong(&ok, 0);
        if (ok)
            return QString::number(number);
        return std::nullopt;
    }

    const QString& m_text;
    qsizetype m_at = 0;
};

} // namespace

bool sameValue(const QString& left, const QString& right)
{
    const std::optional<QString> canonicalLeft = CanonicalReader(left).read();
    const std::optional<QString> canonicalRight = CanonicalReader(right).read();
    // Both sides have to be readable for a comparison by meaning: "uint32 5" equals "5". If either
    // is not, the trimmed texts must match exactly, so "1.5" equals "1.5 " but not "1.50".
    if (canonicalLeft && canonicalRight)
        return *canonicalLeft == *canonicalRight;
    return left.trimmed() == right.trimmed();
}

} // namespace plugins::gvariant
