#include "app/core/native/rope_bridge.h"

#include "reactive/run_in_background.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace core {

namespace {

std::shared_ptr<RopeBridge> decode(const QByteArray& bytes)
{
    if (!QByteArrayView(bytes).isValidUtf8())
        throw EditorOpenError(EditorOpenErrorKind::NotUtf8, "The document is not UTF-8 text");
    return std::make_shared<RopeBridge>(QString::fromUtf8(bytes));
}

std::shared_ptr<RopeBridge> readFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        throw EditorOpenError(EditorOpenErrorKind::NotFound,
                              "File not found: " + path.toStdString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EditorOpenError(EditorOpenErrorKind::Unreadable,
                              "Unable to read " + path.toStdString() + ": " +
                                  file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EditorOpenError(EditorOpenErrorKind::Unreadable,
                              "Unable to read " + path.toStdString() + ": " +
                                  file.errorString().toStdString());
    return decode(bytes);
}

bool isBlank(QStringView line)
{
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); });
}

int indentColumns(QStringView line, int tabWidth)
{
    int columns = 0;
    for (const QChar c : line) {
        if (c == u' ')
            ++columns;
        else if (c == u'\t')
            columns += tabWidth - columns % tabWidth;
        else
            break;
    }
    return columns;
}

// Each line's indentation in columns, or absent for a blank line.
std::vector<std::optional<int>> indents(const RopeBridge& rope, int tabWidth)
{
    std::vector<std::optional<int>> result;
    result.reserve(rope.lineCount());
    for (std::uint64_t index = 0; index < rope.lineCount(); ++index) {
        const QString line = rope.line(index);
        result.push_back(isBlank(line) ? std::nullopt
                                       : std::optional(indentColumns(line, tabWidth)));
    }
    return result;
}

std::vector<NativeFoldRange> foldsOf(const std::vector<std::optional<int>>& indentOf)
{
    struct Open {
        std::int32_t line;
        int indent;
    };
    std::vector<NativeFoldRange> folds;
    std::vector<Open> open;
    std::int32_t lastFilled = -1;
    const auto closeDeeperThan = [&](int indent) {
        while (!open.empty() && open.back().indent >= indent) {
            if (lastFilled > open.back().line)
                folds.push_back({open.back().line, lastFilled});
            open.pop_back();
        }
    };
    for (std::size_t index = 0; index < indentOf.size(); ++index) {
        if (!indentOf[index])
            continue;
        closeDeeperThan(*indentOf[index]);
        open.push_back({std::int32_t(index), *indentOf[index]});
        lastFilled = std::int32_t(index);
    }
    closeDeeperThan(0);
    std::sort(folds.begin(), folds.end(),
              [](const NativeFoldRange& a, const NativeFoldRange& b) { return a.start < b.start; });
    return folds;
}

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isWordPart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

QStringList tokensOf(const QString& text)
{
    QStringList tokens;
    QSet<QString> seen;
    qsizetype index = 0;
    while (index < text.size()) {
        if (!isWordStart(text[index])) {
            ++index;
            continue;
        }
        const qsizetype start = index;
        while (index < text.size() && isWordPart(text[index]))
            ++index;
        QString word = text.mid(start, index - start);
        if (word.size() >= 2 && !seen.contains(word)) {
            seen.insert(word);
            tokens.append(std::move(word));
        }
    }
    return tokens;
}

// Where the lines after each line break of text start, offset by at.
void appendLineStarts(const RopeText& text, qsizetype at, std::vector<qsizetype>& starts)
{
    text.forEach(0, text.size(), [&](QStringView piece, qsizetype offset) {
        for (qsizetype index = piece.indexOf(u'\n'); index >= 0;
             index = piece.indexOf(u'\n', index + 1))
            starts.push_back(at + offset + index + 1);
        return true;
    });
}

QChar partnerOf(QChar bracket)
{
    switch (bracket.unicode()) {
    case u'(':
        return u')';
    case u')':
        return u'(';
    case u'[':
        return u']';
    case u']':
        return u'[';
    case u'{':
        return u'}';
    case u'}':
        return u'{';
    default:
        return {};
    }
}

} // namespace

RopeBridge::RopeBridge(QString text) : m_text(text)
{
    indexLines();
}

std::shared_ptr<RopeBridge> RopeBridge::fromText(QString text)
{
    return std::make_shared<RopeBridge>(std::move(text));
}

QCoro::Task<std::shared_ptr<RopeBridge>> RopeBridge::fromBytes(QByteArray bytes)
{
    co_return co_await reactive::runInBackground(&decode, std::move(bytes));
}

QCoro::Task<std::shared_ptr<RopeBridge>> RopeBridge::openFile(QString path)
{
    co_return co_await reactive::runInBackground(&readFile, std::move(path));
}

void RopeBridge::indexLines()
{
    m_lineStarts.assign(1, 0);
    appendLineStarts(m_text, 0, m_lineStarts);
}

void RopeBridge::checkRange(std::uint64_t start, std::uint64_t end) const
{
    if (start > end || end > length())
        throw std::out_of_range("Range " + std::to_string(start) + ".." + std::to_string(end) +
                                " is outside the text of length " + std::to_string(length()));
}

QString RopeBridge::line(std::uint64_t index) const
{
    if (index >= lineCount())
        throw std::out_of_range("Line " + std::to_string(index) + " is outside the " +
                                std::to_string(lineCount()) + " lines");
    const qsizetype start = m_lineStarts[index];
    qsizetype end = index + 1 < lineCount() ? m_lineStarts[index + 1] - 1 : m_text.size();
    if (end > start && m_text.at(end - 1) == u'\r')
        --end;
    return m_text.toString(start, end);
}

std::uint64_t RopeBridge::lineStart(std::uint64_t index) const
{
    if (index >= lineCount())
        throw std::out_of_range("Line " + std::to_string(index) + " is outside the " +
                                std::to_string(lineCount()) + " lines");
    return std::uint64_t(m_lineStarts[index]);
}

QStringList RopeBridge::lines(std::uint64_t first, std::uint64_t end) const
{
    if (first > end || end > lineCount())
        throw std::out_of_range("Lines " + std::to_string(first) + ".." + std::to_string(end) +
                                " are outside the " + std::to_string(lineCount()) + " lines");
    QStringList result;
    result.reserve(qsizetype(end - first));
    for (std::uint64_t index = first; index < end; ++index)
        result.append(line(index));
    return result;
}

std::uint64_t RopeBridge::lineOfOffset(std::uint64_t offset) const
{
    checkRange(offset, offset);
    const auto after =
        std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), qsizetype(offset));
    return std::uint64_t(after - m_lineStarts.begin() - 1);
}

QString RopeBridge::slice(std::uint64_t start, std::uint64_t end) const
{
    checkRange(start, end);
    return m_text.toString(qsizetype(start), qsizetype(end));
}

RopeText RopeBridge::pieces(std::uint64_t start, std::uint64_t end) const
{
    checkRange(start, end);
    return m_text.mid(qsizetype(start), qsizetype(end));
}

void RopeBridge::insert(std::uint64_t offset, const RopeText& text)
{
    checkRange(offset, offset);
    m_text.insert(qsizetype(offset), text);
    // A line that starts exactly at offset keeps its start: the text lands at its beginning.
    auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), qsizetype(offset));
    for (auto it = after; it != m_lineStarts.end(); ++it)
        *it += text.size();
    std::vector<qsizetype> added;
    appendLineStarts(text, qsizetype(offset), added);
    m_lineStarts.insert(after, added.begin(), added.end());
}

void RopeBridge::remove(std::uint64_t start, std::uint64_t end)
{
    checkRange(start, end);
    const auto removed = qsizetype(end - start);
    m_text.remove(qsizetype(start), qsizetype(end));
    const auto first = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), qsizetype(start));
    const auto last = std::upper_bound(first, m_lineStarts.end(), qsizetype(end));
    for (auto it = last; it != m_lineStarts.end(); ++it)
        *it -= removed;
    m_lineStarts.erase(first, last);
}

bool RopeBridge::equalsAfterSplice(const RopeBridge& other, std::uint64_t spliceStart,
                                   std::uint64_t spliceLength, const QString& spliceText) const
{
    checkRange(spliceStart, spliceStart + spliceLength);
    const auto start = qsizetype(spliceStart);
    const auto tail = m_text.size() - start - qsizetype(spliceLength);
    if (start + spliceText.size() + tail != other.m_text.size())
        return false;
    return m_text.matchesAt(0, other.m_text, 0, start) &&
           other.m_text.matchesAt(start, spliceText) &&
           m_text.matchesAt(m_text.size() - tail, other.m_text, other.m_text.size() - tail, tail);
}

std::shared_ptr<RopeBridge> RopeBridge::copy() const
{
    return std::make_shared<RopeBridge>(*this);
}

QCoro::Task<QByteArray> RopeBridge::toBytes() const
{
    co_return co_await reactive::runInBackground(
        [](const RopeText& text) { return text.toString().toUtf8(); }, m_text);
}

QCoro::Task<std::vector<NativeFoldRange>> RopeBridge::foldRanges(int tabWidth) const
{
    auto indentOf = indents(*this, std::max(1, tabWidth));
    co_return co_await reactive::runInBackground(&foldsOf, std::move(indentOf));
}

std::vector<GuideBlock> RopeBridge::guideBlocks(std::uint64_t first, std::uint64_t last,
                                                int tabWidth) const
{
    if (first > last || last >= lineCount())
        throw std::out_of_range("Lines " + std::to_string(first) + ".." + std::to_string(last) +
                                " are outside the " + std::to_string(lineCount()) + " lines");
    const int width = std::max(1, tabWidth);
    const auto indentOf = indents(*this, width);
    // A blank line belongs to the shallower of the blocks around it.
    const auto levelAt = [&](std::size_t index) {
        if (indentOf[index])
            return *indentOf[index] / width;
        std::optional<int> before;
        std::optional<int> after;
        for (std::size_t back = index; back-- > 0 && !before;)
            before = indentOf[back];
        for (std::size_t next = index + 1; next < indentOf.size() && !after; ++next)
            after = indentOf[next];
        return std::min(before.value_or(0), after.value_or(0)) / width;
    };
    std::vector<GuideBlock> blocks;
    std::vector<std::int32_t> openSince;
    const auto closeAbove = [&](int level, std::int32_t endLine) {
        while (int(openSince.size()) > level) {
            const auto indentLevel = std::int32_t(openSince.size());
            blocks.push_back(
                {openSince.back(), endLine, indentLevel, (indentLevel - 1) * std::int32_t(width)});
            openSince.pop_back();
        }
    };
    for (std::uint64_t index = first; index <= last; ++index) {
        const int level = levelAt(std::size_t(index));
        closeAbove(level, std::int32_t(index) - 1);
        while (int(openSince.size()) < level)
            openSince.push_back(std::int32_t(index));
    }
    closeAbove(0, std::int32_t(last));
    std::sort(blocks.begin(), blocks.end(), [](const GuideBlock& a, const GuideBlock& b) {
        return std::tie(a.startLine, a.indentLevel) < std::tie(b.startLine, b.indentLevel);
    });
    return blocks;
}

std::optional<std::uint64_t> RopeBridge::pairedOffset(std::uint64_t offset) const
{
    checkRange(offset, offset);
    auto at = qsizetype(offset);
    if (at == m_text.size() || partnerOf(m_text.at(at)).isNull())
        --at;
    if (at < 0 || partnerOf(m_text.at(at)).isNull())
        return std::nullopt;
    const QChar bracket = m_text.at(at);
    const QChar partner = partnerOf(bracket);
    int depth = 0;
    std::optional<std::uint64_t> found;
    const auto scan = [&](QStringView piece, qsizetype pieceOffset, qsizetype index) {
        if (piece[index] == bracket) {
            ++depth;
        } else if (piece[index] == partner && --depth == 0) {
            found = std::uint64_t(pieceOffset + index);
            return false;
        }
        return true;
    };
    if (bracket == u'(' || bracket == u'[' || bracket == u'{') {
        m_text.forEach(at, m_text.size(), [&](QStringView piece, qsizetype pieceOffset) {
            for (qsizetype index = 0; index < piece.size(); ++index)
                if (!scan(piece, pieceOffset, index))
                    return false;
            return true;
        });
    } else {
        m_text.forEachBackward(0, at + 1, [&](QStringView piece, qsizetype pieceOffset) {
            for (qsizetype index = piece.size(); index-- > 0;)
                if (!scan(piece, pieceOffset, index))
                    return false;
            return true;
        });
    }
    return found;
}

QCoro::Task<QStringList> RopeBridge::collectTokens() const
{
    co_return co_await reactive::runInBackground(
        [](const RopeText& text) { return tokensOf(text.toString()); }, m_text);
}

} // namespace core
