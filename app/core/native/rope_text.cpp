/*
 * Keeps a long text as a row of shared string pieces, with a parallel vector of start offsets that
 * turns a unit index into a piece by binary search. An edit changes the pieces first, still
 * reading the old starts, and finishes in settle, which drops empty pieces, joins short neighbours
 * and recounts the starts and the size. Between the first change and that call, starts and pieces
 * disagree, so no position may be looked up then.
 */
#include "app/core/native/rope_text.h"

#include <iterator>

namespace core {

RopeText::RopeText(const QString& text)
{
    // Up to 8192 units stay one shared piece; 10000 units become pieces of 4096, 4096 and 1808.
    if (text.size() <= 2 * kPieceUnits) {
        if (!text.isEmpty())
            m_pieces.push_back(text);
    } else {
        m_pieces.reserve(std::size_t(text.size() / kPieceUnits + 1));
        for (qsizetype at = 0; at < text.size(); at += kPieceUnits)
            m_pieces.push_back(text.mid(at, kPieceUnits));
    }
    settle(0, 0);
}

std::size_t RopeText::pieceAt(qsizetype index) const
{
    // The first start beyond index belongs to the next piece, so with starts 0, 4096 and 8192 the
    // index 4096 gives piece 1. An empty rope answers 0 although it has no piece.
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), index);
    return after == m_starts.begin() ? 0 : std::size_t(std::distance(m_starts.begin(), after) - 1);
}

void RopeText::settle(std::size_t first, std::size_t last)
{
    last = std::min(last + 1, m_pieces.size());
    // Goes backward so that erasing a piece, or the one after it, leaves the indices still to
    // visit unchanged.
    for (std::size_t piece = last; piece-- > first;) {
        if (m_pieces[piece].isEmpty()) {
            m_pieces.erase(m_pieces.begin() + std::ptrdiff_t(piece));
            continue;
        }
        if (piece + 1 < m_pieces.size() &&
            m_pieces[piece].size() + m_pieces[piece + 1].size() <= kPieceUnits) {
            m_pieces[piece] += m_pieces[piece + 1];
            m_pieces.erase(m_pieces.begin() + std::ptrdiff_t(piece + 1));
        }
    }
    m_starts.resize(m_pieces.size());
    m_size = 0;
    for (std::size_t piece = 0; piece < m_pieces.size(); ++piece) {
        m_starts[piece] = m_size;
        m_size += m_pieces[piece].size();
    }
}

QString RopeText::toString() const
{
    if (m_pieces.size() == 1)
        return m_pieces.front();
    return toString(0, m_size);
}

QString RopeText::toString(qsizetype start, qsizetype end) const
{
    if (start == 0 && end == m_size && m_pieces.size() == 1)
        return m_pieces.front();
    QString text;
    text.reserve(std::max<qsizetype>(0, end - start));
    forEach(start, end, [&](QStringView view, qsizetype) {
        text.append(view);
        return true;
    });
    return text;
}

QChar RopeText::at(qsizetype index) const
{
    const std::size_t piece = pieceAt(index);
    return m_pieces[piece][index - m_starts[piece]];
}

qsizetype RopeText::count(QChar c) const
{
    qsizetype total = 0;
    for (const QString& piece : m_pieces)
        total += piece.count(c);
    return total;
}

RopeText RopeText::mid(qsizetype start, qsizetype end) const
{
    RopeText result;
    if (start >= end)
        return result;
    for (std::size_t piece = pieceAt(start); piece < m_pieces.size(); ++piece) {
        const qsizetype pieceStart = m_starts[piece];
        const qsizetype from = std::max(start, pieceStart);
        const qsizetype to = std::min(end, pieceStart + m_pieces[piece].size());
        if (from >= to)
            break;
        result.m_pieces.push_back(m_pieces[piece].mid(from - pieceStart, to - from));
    }
    result.settle(0, result.m_pieces.size());
    return result;
}

bool RopeText::matchesAt(qsizetype start, QStringView text) const
{
    if (start < 0 || start + text.size() > m_size)
        return false;
    return forEach(start, start + text.size(), [&](QStringView view, qsizetype offset) {
        return view == text.sliced(offset - start, view.size());
    });
}

bool RopeText::matchesAt(qsizetype start, const RopeText& other, qsizetype otherStart,
                         qsizetype length) const
{
    if (start < 0 || otherStart < 0 || start + length > m_size ||
        otherStart + length > other.size())
        return false;
    // The piece borders of the two ropes need not line up: the other overload splits each stretch
    // again at the borders of other.
    return forEach(start, start + length, [&](QStringView view, qsizetype offset) {
        return other.matchesAt(otherStart + offset - start, view);
    });
}

void RopeText::insert(qsizetype at, const RopeText& text)
{
    if (text.isEmpty())
        return;
    if (m_pieces.empty()) {
        *this = text;
        return;
    }
    const std::size_t piece = pieceAt(at);
    const qsizetype into = at - m_starts[piece];
    // Typing and other short inserts go into the piece itself.
    if (m_pieces[piece].size() + text.size() <= 2 * kPieceUnits) {
        m_pieces[piece].insert(into, text.toString());
        settle(piece, piece);
        return;
    }
    // Gathered in full before m_pieces changes, so text may be this very rope. Putting 3 units at
    // 4000 of an 8190-unit piece passes 8192 and gives 4000, 3 and 4190, which settle joins into
    // 4003 and 4190.
    std::vector<QString> replacement;
    replacement.reserve(text.m_pieces.size() + 2);
    replacement.push_back(m_pieces[piece].first(into));
    replacement.insert(replacement.end(), text.m_pieces.begin(), text.m_pieces.end());
    replacement.push_back(m_pieces[piece].sliced(into));
    const auto where = m_pieces.erase(m_pieces.begin() + std::ptrdiff_t(piece));
    m_pieces.insert(where, replacement.begin(), replacement.end());
    // Either half may be empty or short, so the range takes in the neighbour on each side.
    settle(piece == 0 ? 0 : piece - 1, piece + replacement.size());
}

void RopeText::remove(qsizetype start, qsizetype end)
{
    if (start >= end)
        return;
    const std::size_t first = pieceAt(start);
    // Looks up the last removed unit, since end itself may already start the next piece.
    const std::size_t last = pieceAt(end - 1);
    if (first == last) {
        m_pieces[first].remove(start - m_starts[first], end - start);
    } else {
        // With starts 0, 4096 and 8192, removing [4000, 8200) cuts piece 0 to 4000 units, takes 8
        // from piece 2 and erases piece 1. The erase comes last because it shifts the piece
        // indices.
        m_pieces[first].truncate(start - m_starts[first]);
        m_pieces[last].remove(0, end - m_starts[last]);
        m_pieces.erase(m_pieces.begin() + std::ptrdiff_t(first + 1),
                       m_pieces.begin() + std::ptrdiff_t(last));
    }
    settle(first == 0 ? 0 : first - 1, first + 1);
}

} // namespace core
