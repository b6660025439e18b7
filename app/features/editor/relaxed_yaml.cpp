/*
 * Text is rebuilt line by line: the free function at the end splits it and feeds a stateful
 * object, which measures each line's column, discards its indentation and writes it again at a
 * depth of its own. A stack of open mappings decides which parent a key belongs to, and a record
 * of the last written key decides how the non-key lines after it are laid out. Lines must arrive
 * in document order, since each may close mappings and change that state; the result is read after
 * the last one.
 */
#include "app/features/editor/relaxed_yaml.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace features::editor {

namespace {

// Lets \s in the patterns match Unicode whitespace too, so a no-break or ideographic space around
// a colon does not stop a key from being found.
constexpr auto kUnicode = QRegularExpression::UseUnicodePropertiesOption;
constexpr char16_t kNoBreakSpace = u'\u00A0';
constexpr char16_t kIdeographicSpace = u'\u3000';

const QRegularExpression& namedKeyPattern()
{
    // Group 2 keeps the whitespace after the colon, so that the caller can tell "a:b" from "a: b".
    static const QRegularExpression pattern(
        QStringLiteral("^([A-Za-z][A-Za-z0-9-]*)\\s*[:\uFF1A](\\s*)(.*)$"), kUnicode);
    return pattern;
}

const QRegularExpression& freeKeyPattern()
{
    // The colon must be followed by whitespace or the end of the line, so "a: b" is a key with a
    // value but "a:b" is no key. A leading "-" is excluded, which leaves list items to
    // writePlainLine.
    static const QRegularExpression pattern(
        QStringLiteral("^('[^']*'|\"[^\"]*\"|[^\\s#'\"{\\[\\-][^#]*?)\\s*:(?:\\s+(.*))?$"),
        kUnicode);
    return pattern;
}

const QRegularExpression& plainUnsafeStart()
{
    static const QRegularExpression pattern(QStringLiteral("^[-?:,\\[\\]{}#&*!|>%@`'\"]"));
    return pattern;
}

const QRegularExpression& listSeparator()
{
    static const QRegularExpression pattern(QStringLiteral("[,\uFF0C]"));
    return pattern;
}

const YamlSchema& emptyMap()
{
    // Stands in where the schema gives no shape for a free key's value. It has no fields, so a
    // line below it can only match the free pattern or a key known to an outer frame.
    static constexpr YamlSchema node{YamlKind::Map, {}, {}, nullptr, {}, YamlScalar::Plain};
    return node;
}

bool startsNode(const QString& text)
{
    return !text.isEmpty() && QStringLiteral("[{|>").contains(text[0]);
}

// "-" alone or followed by whitespace.
bool isListItem(const QString& text)
{
    return text == u"-" || (text.size() > 1 && text[0] == u'-' && text[1].isSpace());
}

// Inside a list, also "-" directly followed by anything but another "-" (a document marker).
bool isLooseListItem(const QString& text)
{
    return isListItem(text) || (text.size() > 1 && text[0] == u'-' && text[1] != u'-');
}

int columnsOf(QChar character)
{
    return character == u'\t' || character == kIdeographicSpace ? 2 : 1;
}

bool isIndentation(QChar character)
{
    return character == u' ' || character == kNoBreakSpace || character == u'\t' ||
           character == kIdeographicSpace;
}

QString trimmedRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

QString trimmedLeft(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    return text.mid(start);
}

// The value without a trailing comment: cut at the first " #" after a leading quoted part.
QString withoutComment(const QString& value)
{
    if (value.startsWith(u'#'))
        return {};
    qsizetype searchFrom = 0;
    if (value.startsWith(u'\'') || value.startsWith(u'"')) {
        const qsizetype closing = value.indexOf(value[0], 1);
        // An unclosed quote moves the search to the end, so nothing is cut. For 'a #b' # c the
        // search starts after the second quote and leaves 'a #b'.
        searchFrom = closing < 0 ? value.size() : closing + 1;
    }
    const qsizetype comment = value.indexOf(QStringLiteral(" #"), searchFrom);
    return trimmedRight(comment < 0 ? value : value.left(comment));
}

QString quotedWhenNeeded(const QString& piece)
{
    if (piece.size() >= 2 && (piece[0] == u'\'' || piece[0] == u'"') && piece.back() == piece[0])
        return piece;
    if (!plainUnsafeStart().match(piece).hasMatch() && !piece.contains(QStringLiteral(": ")) &&
        !piece.contains(QStringLiteral(" #")) && !piece.endsWith(u':'))
        return piece;
    QString escaped = piece;
    // Inside single quotes YAML writes a quote as two, so *it's becomes '*it''s'.
    escaped.replace(u'\'', QStringLiteral("''"));
    return u'\'' + escaped + u'\'';
}

// On a match `spelled` receives the schema's spelling, which is what gets written; otherwise it
// keeps its old content.
bool knowsKey(const YamlSchema& schema, const QString& key, QString* spelled)
{
    for (const YamlField& field : fieldsFor(schema, std::nullopt)) {
        const QString candidate =
            QString::fromUtf8(field.key.data(), static_cast<qsizetype>(field.key.size()));
        if (candidate.compare(key, Qt::CaseInsensitive) == 0) {
            *spelled = candidate;
            return true;
        }
    }
    return false;
}

// m_frames runs from the outermost mapping to the innermost and is never empty: index 0 is the
// root, and activate always keeps it. Frames hold plain pointers, so the schema nodes must outlive
// the object.
class Relaxer final {
public:
    Relaxer(const YamlSchema& root, std::optional<std::string_view> headerKey)
    {
        // The opening column of -1 makes even column 0 count as inside the root before its first
        // key has set the anchor.
        m_frames.push_back({&root, 0, -1, std::nullopt});
        if (headerKey) {
            const QString key =
                QString::fromUtf8(headerKey->data(), static_cast<qsizetype>(headerKey->size()));
            m_header = QRegularExpression(u'^' + QRegularExpression::escape(key) +
                                              QStringLiteral("\\s*[:\uFF1A]\\s*$"),
                                          kUnicode | QRegularExpression::CaseInsensitiveOption);
        }
    }

    void readLine(const QString& line)
    {
        int column = 0;
        qsizetype start = 0;
        while (start < line.size() && isIndentation(line[start]))
            column += columnsOf(line[start++]);
        const QString content = trimmedRight(line.mid(start));
        if (content.isEmpty() || content.startsWith(u'#'))
            return;
        // Only a header before the first placed key is dropped. The keys under it then belong to
        // the root, whatever column they start at.
        if (!m_structureStarted && m_header && m_header->match(content).hasMatch())
            return;
        processLine(column, content);
    }

    [[nodiscard]] std::string result() const
    {
        return (m_output.join(u'\n') + u'\n').toStdString();
    }

private:
    // Input columns and output indentation are kept apart: `openingColumn` is where the parent key
    // stood in the input, `anchor` the column of the first key placed inside, and `indentation`
    // the number of spaces written.
    struct Frame {
        const YamlSchema* node;
        int indentation;
        int openingColumn;
        std::optional<int> anchor;
    };

    // Layout for the lines after the last written key. `baseColumn` is the input column of the
    // first line passed through, from which later ones are measured.
    struct Block {
        int indentation;
        bool listMode;
        std::optional<int> baseColumn;
    };

    void processLine(int column, const QString& content)
    {
        // A fragment may start as a list item. The dash counts as one column, so "- name: x" at
        // column 0 puts the key at column 2, in line with keys indented by two below it. Only keys
        // known to the root qualify, so other lists stay lists.
        if (!m_structureStarted && isListItem(content)) {
            int textColumn = column + 1;
            qsizetype at = 1;
            while (at < content.size() && content[at].isSpace())
                textColumn += columnsOf(content[at++]);
            if (placeKey(textColumn, content.mid(at), KnownOnly::Yes))
                return;
        }
        if (!placeKey(column, content, KnownOnly::No))
            writePlainLine(column, content);
    }

    enum class KnownOnly { No, Yes };

    bool placeKey(int column, const QString& text, KnownOnly knownOnly)
    {
        if (placeNamedKey(column, text))
            return true;
        if (knownOnly == KnownOnly::Yes)
            return false;
        const QRegularExpressionMatch free = freeKeyPattern().match(text);
        if (!free.hasMatch())
            return false;
        std::vector<std::size_t> all(m_frames.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = i;
        // A free key fits any open mapping, so the column alone decides.
        const std::size_t frame = chooseFrame(all, column);
        activate(frame, column);
        const YamlSchema* node = m_frames[frame].node->item;
        writeKey(frame, free.captured(1), node ? *node : emptyMap(), free.captured(2), column);
        return true;
    }

    bool placeNamedKey(int column, const QString& text)
    {
        const QRegularExpressionMatch named = namedKeyPattern().match(text);
        if (!named.hasMatch())
            return false;
        const QString value = named.captured(3);
        // Without a space after the first colon, a second colon suggests a plain value: "a:b:c" is
        // not split into "a" and "b:c".
        if (named.captured(2).isEmpty() && !value.isEmpty() && value.contains(u':'))
            return false;
        std::vector<std::size_t> candidates;
        QString spelled;
        for (std::size_t i = 0; i < m_frames.size(); ++i) {
            if (knowsKey(*m_frames[i].node, named.captured(1), &spelled))
                candidates.push_back(i);
        }
        if (candidates.empty())
            return false;
        const std::size_t frame = chooseFrame(candidates, column);
        activate(frame, column);
        // The loop above left the spelling from the last matching frame, so it is looked up again
        // for the chosen one.
        knowsKey(*m_frames[frame].node, named.captured(1), &spelled);
        const std::string key = spelled.toStdString();
        writeKey(frame, spelled, *m_frames[frame].node->field(key), value, column);
        return true;
    }

    // The frame a key at `column` belongs to: one anchored at that column, else the innermost
    // that contains it, else the outermost candidate.
    std::size_t chooseFrame(const std::vector<std::size_t>& candidates, int column) const
    {
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
            if (m_frames[*it].anchor == column)
                return *it;
        }
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
            const Frame& frame = m_frames[*it];
            // With anchors 0 and 2, column 1 fits neither exactly; 1 >= 2 fails for the inner
            // frame and 1 >= 0 holds for the outer one, which takes the key.
            if (frame.anchor ? column >= *frame.anchor : column > frame.openingColumn)
                return *it;
        }
        return candidates.front();
    }

    void activate(std::size_t frame, int column)
    {
        // Closes the mappings nested deeper than the chosen one.
        m_frames.resize(frame + 1);
        m_structureStarted = true;
        if (!m_frames[frame].anchor)
            m_frames[frame].anchor = column;
    }

    void writeKey(std::size_t frame, const QString& key, const YamlSchema& node,
                  const QString& value, int column)
    {
        const int indentation = m_frames[frame].indentation;
        const QString indent(indentation, u' ');
        const QString bare = withoutComment(value);
        if (!bare.isEmpty() && (!node.isScalarList() || startsNode(bare))) {
            // Writes `value`, not `bare`, so a trailing comment survives here. The block is still
            // set, because a value such as "|" or an open "[" continues on the next lines.
            m_output << indent + key + QStringLiteral(": ") + value;
            m_block = Block{indentation + 2, false, std::nullopt};
            return;
        }
        m_output << indent + key + u':';
        m_block = Block{indentation + 2, node.isScalarList(), std::nullopt};
        // For a scalar list, "key: a, b" becomes "key:" followed by "- a" and "- b". An empty
        // value of map kind opens a frame instead.
        if (!bare.isEmpty())
            writeItems(bare);
        else if (node.kind == YamlKind::Map)
            m_frames.push_back({&node, indentation + 2, column, std::nullopt});
    }

    void writeItems(const QString& text)
    {
        const QString indent(m_block->indentation, u' ');
        for (const QString& piece : text.split(listSeparator())) {
            const QString item = piece.trimmed();
            // Empty pieces are skipped, so "a,,b," gives two items.
            if (!item.isEmpty())
                m_output << indent + QStringLiteral("- ") + quotedWhenNeeded(item);
        }
    }

    void writePlainLine(int column, const QString& content)
    {
        if (!m_block) {
            m_output << QString(column, u' ') + content;
            return;
        }
        if (m_block->listMode) {
            const QString indent(m_block->indentation, u' ');
            if (isLooseListItem(content)) {
                const QString text = withoutComment(trimmedLeft(content.mid(1)));
                m_output << (text.isEmpty()
                                 ? indent + u'-'
                                 : indent + QStringLiteral("- ") + quotedWhenNeeded(text));
                return;
            }
            // In a list, a line without a dash is split at commas too, unless it opens a flow
            // collection or block scalar.
            if (!startsNode(content)) {
                writeItems(content);
                return;
            }
        }
        if (!m_block->baseColumn)
            m_block->baseColumn = column;
        // With indentation 2 and base column 4, a line at column 6 gets 4 spaces; one at column 3
        // is clamped to 2.
        const int extra = std::max(column - *m_block->baseColumn, 0);
        m_output << QString(m_block->indentation + extra, u' ') + content;
    }

    std::vector<Frame> m_frames;
    std::optional<QRegularExpression> m_header;
    QStringList m_output;
    std::optional<Block> m_block;
    bool m_structureStarted = false;
};

} // namespace

std::optional<std::string> relaxYaml(std::string_view text, EditorSchema root)
{
    const YamlSchema& schema = schemaFor(root);
    if (schema.kind != YamlKind::Map)
        return std::nullopt;
    Relaxer relaxer(schema, headerKeyFor(root));
    const QString input = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // An empty text yields no output lines, and so a result of one line break.
    for (QString line : input.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        relaxer.readLine(line);
    }
    return relaxer.result();
}

} // namespace features::editor
