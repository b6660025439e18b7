/*
 * Turns pasted text into list entries, key-value pairs and URLs, and writes single entries back as
 * lines the same parsers accept. The public functions convert between std::string and QString at
 * their edge and share the helpers above them, so markers, quotes and blanks follow one set of
 * rules. A parser walks the lines, strips the marker, splits the rest, then stores a piece, passes
 * over it or records an issue under its line number. The writing side mirrors the splitting rules,
 * so a change to how a line is split or unquoted must be matched in needsQuotes and mapEntryText.
 */
#include "app/common/input_entries.h"

#include "app/models/quelt_config/rule_action.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace common {

namespace {

QString toQ(const std::string& text)
{
    return QString::fromStdString(text);
}

// Counts UTF-16 units except low surrogates, so a surrogate pair counts once: an emoji stored as
// two units has size() 2 but counts as 1.
int codePointCount(const QString& text)
{
    int count = 0;
    for (const QChar unit : text) {
        if (!unit.isLowSurrogate())
            ++count;
    }
    return count;
}

QStringList splitLines(const QString& text)
{
    // Empty lines stay in the result as empty strings, which keeps the callers' line counters in
    // step with the pasted text.
    static const QRegularExpression lineSeparator(QStringLiteral("\\r?\\n"));
    return text.split(lineSeparator);
}

// Pasted text often carries non-ASCII blanks (no-break and ideographic spaces), so \s uses
// Unicode properties.
const QRegularExpression& whitespace()
{
    static const QRegularExpression pattern(QStringLiteral("\\s"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

const QRegularExpression& whitespaces()
{
    static const QRegularExpression pattern(QStringLiteral("\\s+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// The full-width comma of CJK input methods separates entries like ",".
const QRegularExpression& listSeparator()
{
    static const QRegularExpression pattern(QStringLiteral("[,\uFF0C]"));
    return pattern;
}

// Removes one layer of quotes only: "'a'" in double quotes becomes 'a' in single ones. A pair of
// quotes around nothing becomes empty text, which the parsers skip or report as a missing value.
QString unquoteQ(const QString& text)
{
    // A lone quote is its own first and last character, so without this check it would pass for a
    // matching pair and vanish.
    if (text.size() < 2)
        return text;
    const QChar first = text.front();
    if ((first == u'"' || first == u'\'') && text.back() == first)
        return text.mid(1, text.size() - 2).trimmed();
    return text;
}

// Marker and comma each go once: "- a," gives "a", while "a,," gives "a,". Trimming first lets an
// indented "  - a" be recognised; a bare "-" has no blank left after the trim and stays.
QString stripMarkerQ(const QString& text)
{
    QString result = text.trimmed();
    if (result.startsWith(QLatin1String("- ")))
        result = result.mid(2).trimmed();
    if (result.endsWith(u','))
        result = result.chopped(1).trimmed();
    return result;
}

// The text before the first comma must be a rule keyword in any case, so "domain , a.com" is
// looked up as "DOMAIN". A comma at index 0 leaves no keyword, hence the > 0.
bool isRuleLine(const QString& text)
{
    const qsizetype comma = text.indexOf(u',');
    return comma > 0 &&
           models::ruleActionOfKeyword(text.left(comma).trimmed().toUpper().toStdString());
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

bool opensWithQuote(const QString& text)
{
    return !text.isEmpty() && isQuote(text.front());
}

// A line that opens with a quote and holds that quote again only as its last character is
// one entry, commas and all; `"a", "b"` holds it earlier and stays a list of two.
bool isOneQuotedEntry(const QString& line)
{
    // The search starts at 1 to pass over the opening quote. For 'a, b' it finds index 5 in a text
    // of size 6, so the line is one entry.
    return line.size() >= 2 && isQuote(line.front()) &&
           line.indexOf(line.front(), 1) == line.size() - 1;
}

// Tries the readings that keep the line whole before it splits: one quoted entry first, then a
// rule line. The order matters, since both may hold commas that the split would cut at.
QStringList listLineEntries(const QString& stripped)
{
    if (isOneQuotedEntry(stripped))
        return {unquoteQ(stripped)};
    const QString unquoted = unquoteQ(stripped);
    if (isRuleLine(unquoted))
        return {unquoted};
    QStringList entries;
    // Splits the text with its quotes still on, so each piece can lose its own pair. The unquoted
    // form of "a", "b" would leave a stray quote on both pieces.
    for (const QString& piece : stripped.split(listSeparator()))
        entries.push_back(unquoteQ(piece.trimmed()));
    return entries;
}

// Whether the list parser reads the entry, written alone on a line, as something else.
bool needsQuotes(const QString& entry)
{
    // A rule line holds commas but is read whole, so it needs no quotes.
    const bool splits = entry.contains(listSeparator()) && !isRuleLine(entry);
    const bool quoted =
        entry.size() >= 2 && isQuote(entry.front()) && entry.back() == entry.front();
    return splits || quoted || entry.startsWith(QLatin1String("- ")) || entry.endsWith(u',');
}

// A key in quotes ends at the first quote of its kind after it; the separator after it is
// optional, so blanks, ":" and "=" inside the quotes stay in the key.
std::optional<std::pair<QString, QString>> splitQuotedKeyValueQ(const QString& line)
{
    // Relies on the caller having checked that the line opens with a quote. For "a b": c the
    // closing quote is at 4, which gives the key a b and leaves ": c" for the value.
    const qsizetype closing = line.indexOf(line.front(), 1);
    if (closing < 0)
        return std::nullopt;
    const QString key = line.mid(1, closing - 1).trimmed();
    QString rest = line.mid(closing + 1).trimmed();
    if (rest.startsWith(u':') || rest.startsWith(u'='))
        rest = rest.mid(1).trimmed();
    const QString value = unquoteQ(rest);
    if (key.isEmpty() || value.isEmpty())
        return std::nullopt;
    return std::pair(key, value);
}

// A quoted key is tried first; when that gives nothing, for instance because the quote never
// closes, the line is read as unquoted. Then the first blank ends the key, and a line without
// blanks is split at its first "=". So "a=b" is a pair, but "a:b" is none.
std::optional<std::pair<QString, QString>> splitKeyValueQ(const QString& line)
{
    if (opensWithQuote(line)) {
        if (auto quoted = splitQuotedKeyValueQ(line))
            return quoted;
    }
    QString key;
    QString value;
    const QRegularExpressionMatch blank = whitespace().match(line);
    if (!blank.hasMatch()) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            return std::nullopt;
        key = line.left(equals);
        value = line.mid(equals + 1);
    } else {
        key = line.left(blank.capturedStart());
        QString rest = line.mid(blank.capturedEnd()).trimmed();
        // After a blank, a colon separates only when another blank follows: "dns : x" gives the
        // value "x", while "dns :53" keeps ":53". The size check guards at(1) when the rest is a
        // single colon.
        const bool colonThenBlank =
            rest.size() >= 2 && rest.front() == u':' && rest.at(1).isSpace();
        if (rest.startsWith(u'=') || colonThenBlank)
            rest = rest.mid(1).trimmed();
        value = rest;
    }
    // Removes the separator written against the key, since "key: value" was cut at the blank and
    // left "key:" here.
    if (key.endsWith(u':') || key.endsWith(u'='))
        key.chop(1);
    key = unquoteQ(key.trimmed());
    value = unquoteQ(value);
    // Checked after unquoting, so a value of two quotes with nothing between them counts as
    // missing too.
    if (key.isEmpty() || value.isEmpty())
        return std::nullopt;
    return std::pair(key, value);
}

bool isShareLinkQ(const QString& text)
{
    static const QSet<QString> schemes = {
        "hysteria",  "hysteria2", "hy2",    "hysteria2+realm",
        "hy2+realm", "tuic",      "trojan", "vless",
        "vmess",     "ss",        "ssr",    "socks",
        "socks5",    "socks5h",   "anytls", "mierus",
    };
    const qsizetype separator = text.indexOf(QLatin1String("://"));
    if (separator < 1 || separator + 3 >= text.size())
        return false;
    if (text.contains(u'\n') || text.contains(u'\r'))
        return false;
    return schemes.contains(text.left(separator).toLower());
}

} // namespace

std::string unquote(const std::string& text)
{
    return unquoteQ(toQ(text)).toStdString();
}

std::string stripListItemMarker(const std::string& text)
{
    return stripMarkerQ(toQ(text)).toStdString();
}

// Length is tested before validity, so an entry yields at most one issue and isValid does not see
// one that is too long. Repeats are looked up among accepted entries only, so a refused entry
// pasted twice is reported twice. An unset isValid accepts everything.
ParsedInput<std::string> parseListEntries(const std::string& text,
                                          const std::function<bool(const std::string&)>& isValid,
                                          std::optional<int> maxLength)
{
    ParsedInput<std::string> parsed;
    QSet<QString> seen;
    int lineNumber = 0;
    for (const QString& line : splitLines(toQ(text))) {
        ++lineNumber;
        for (const QString& entry : listLineEntries(stripMarkerQ(line))) {
            if (entry.isEmpty())
                continue;
            const std::string value = entry.toStdString();
            if (maxLength && codePointCount(entry) > *maxLength)
                parsed.issues.push_back({lineNumber, value, InputIssueKind::ValueTooLong});
            else if (isValid && !isValid(value))
                parsed.issues.push_back({lineNumber, value, InputIssueKind::InvalidValue});
            else if (!seen.contains(entry)) {
                seen.insert(entry);
                parsed.values.push_back(value);
            }
        }
    }
    return parsed;
}

// The first pair for a key wins and later ones are dropped without an issue. The length checks run
// before the repeat check, so a repeated key with an overlong value is still reported.
ParsedInput<KeyValue> parseMapEntries(const std::string& text,
                                      CaseInsensitiveKeys caseInsensitiveKeys, int maxKeyLength,
                                      int maxValueLength)
{
    ParsedInput<KeyValue> parsed;
    QSet<QString> seenKeys;
    int lineNumber = 0;
    for (const QString& line : splitLines(toQ(text))) {
        ++lineNumber;
        const QString stripped = stripMarkerQ(line);
        if (stripped.isEmpty())
            continue;
        auto pair = splitKeyValueQ(stripped);
        if (!pair) {
            parsed.issues.push_back(
                {lineNumber, stripped.toStdString(), InputIssueKind::MissingValue});
            continue;
        }
        auto& [key, value] = *pair;
        if (codePointCount(key) > maxKeyLength) {
            parsed.issues.push_back({lineNumber, key.toStdString(), InputIssueKind::KeyTooLong});
            continue;
        }
        if (codePointCount(value) > maxValueLength) {
            parsed.issues.push_back(
                {lineNumber, value.toStdString(), InputIssueKind::ValueTooLong});
            continue;
        }
        // Lower case is used for the comparison only. With Yes, "Host: a" followed by "host: b"
        // keeps Host with the value a.
        const QString seenKey =
            caseInsensitiveKeys == CaseInsensitiveKeys::Yes ? key.toLower() : key;
        if (seenKeys.contains(seenKey))
            continue;
        seenKeys.insert(seenKey);
        parsed.values.emplace_back(key.toStdString(), value.toStdString());
    }
    return parsed;
}

// Reads the line as given, without dropping a list marker or trailing comma as parseMapEntries
// does first. An unquoted key ends at the first blank, so a line that starts with one gives none.
std::optional<KeyValue> splitKeyValue(const std::string& line)
{
    const auto pair = splitKeyValueQ(toQ(line));
    if (!pair)
        return std::nullopt;
    return KeyValue(pair->first.toStdString(), pair->second.toStdString());
}

// isValidUrl is called without a check for an empty function, so callers must set it. A URL in
// existing raises skipped once however often it is pasted, because seen filters repeats first.
ParsedInput<std::string> parseUrlEntries(const std::string& text,
                                         const std::unordered_set<std::string>& existing,
                                         const std::function<bool(const std::string&)>& isValidUrl)
{
    ParsedInput<std::string> parsed;
    std::unordered_set<std::string> seen;
    int lineNumber = 0;
    for (const QString& line : splitLines(toQ(text))) {
        ++lineNumber;
        const QString stripped = stripMarkerQ(line);
        // A share link line stays one entry even when it holds blanks; any other line may carry
        // several URLs with blanks between them.
        const QStringList entries = isShareLinkQ(stripped)
                                        ? QStringList{stripped}
                                        : stripped.split(whitespaces(), Qt::SkipEmptyParts);
        for (const QString& raw : entries) {
            const std::string entry = unquoteQ(raw).toStdString();
            if (entry.empty())
                continue;
            if (!isValidUrl(entry)) {
                parsed.issues.push_back({lineNumber, entry, InputIssueKind::InvalidUrl});
                continue;
            }
            if (!seen.insert(entry).second)
                continue;
            if (existing.contains(entry))
                ++parsed.skipped;
            else
                parsed.values.push_back(entry);
        }
    }
    return parsed;
}

bool isShareLink(const std::string& text)
{
    return isShareLinkQ(toQ(text));
}

// The key conditions answer steps of splitKeyValueQ: a blank would end the key early, an opening
// quote would be read as quoting, and a final ":" or "=" would be cut off.
std::string mapEntryText(const KeyValue& entry)
{
    const QString key = toQ(entry.first);
    const QString value = toQ(entry.second);
    QString keyText = key;
    const bool keyNeedsQuotes = key.contains(whitespace()) || opensWithQuote(key) ||
                                key.endsWith(u':') || key.endsWith(u'=');
    if (keyNeedsQuotes) {
        // The reader ends a quoted key at the next quote of the same kind, so the kind chosen must
        // not occur in the key.
        const QChar quote = key.contains(u'"') ? u'\'' : u'"';
        keyText = quote + key + quote;
    }
    // The value is unquoted by its first and last character alone, so any quote carries it.
    const bool valueNeedsQuotes = value.startsWith(u':') || value.startsWith(u'=') ||
                                  value.endsWith(u',') || opensWithQuote(value);
    // Written bare, the value "=x" would give "k: =x" and read back as "x", and a final comma
    // would go with the list marker.
    const QString valueText = valueNeedsQuotes ? u'"' + value + u'"' : value;
    return (keyText + QStringLiteral(": ") + valueText).toStdString();
}

std::string listEntryText(const std::string& entry)
{
    const QString text = toQ(entry);
    if (!needsQuotes(text))
        return entry;
    // The wrapping quote must not occur inside, or isOneQuotedEntry would refuse the line: a,b
    // becomes "a,b" and comes back whole.
    const char quote = text.contains(u'"') ? '\'' : '"';
    return quote + entry + quote;
}

} // namespace common
