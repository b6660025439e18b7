#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace core {

// Text held as a row of pieces that copies, slices and edits share instead of copying: taking
// a range out of a large text, or putting it back, copies at most the two pieces at its ends,
// and a copy of the whole costs one reference per piece. Positions count UTF-16 units. A
// surrogate pair may straddle two pieces; whatever needs whole code points joins the text.
class RopeText final {
public:
    // About how long a piece is: long enough that a large text has few of them, short enough
    // that editing inside one that is shared copies little.
    static constexpr qsizetype kPieceUnits = 4096;

    RopeText() = default;
    // A string is a rope of one piece, or of several when it is long; a short one is shared.
    RopeText(const QString& text); // NOLINT(google-explicit-constructor)
    // Whatever makes a string makes a rope: literals, joined strings.
    template <typename Text>
    requires(std::is_convertible_v<Text, QString> &&
             !std::is_same_v<std::remove_cvref_t<Text>, QString>)
        RopeText(Text&& text) // NOLINT(google-explicit-constructor)
        : RopeText(QString(std::forward<Text>(text)))
    {}

    [[nodiscard]] qsizetype size() const { return m_size; }
    [[nodiscard]] bool isEmpty() const { return m_size == 0; }
    // The whole text as one string.
    [[nodiscard]] QString toString() const;
    // Units [start, end) as one string.
    [[nodiscard]] QString toString(qsizetype start, qsizetype end) const;
    [[nodiscard]] QChar at(qsizetype index) const;
    [[nodiscard]] qsizetype count(QChar c) const;
    // Units [start, end), sharing the pieces that lie wholly inside.
    [[nodiscard]] RopeText mid(qsizetype start, qsizetype end) const;
    // Whether units [start, start + text.size()) are text.
    [[nodiscard]] bool matchesAt(qsizetype start, QStringView text) const;
    // Whether length units from start equal length units of other from otherStart.
    [[nodiscard]] bool matchesAt(qsizetype start, const RopeText& other, qsizetype otherStart,
                                 qsizetype length) const;

    void insert(qsizetype at, const RopeText& text);
    void remove(qsizetype start, qsizetype end);
    void append(const RopeText& text) { insert(m_size, text); }
    void prepend(const RopeText& text) { insert(0, text); }

    // Calls visit(view, offset of its first unit) for the stretches of [start, end) in text
    // order, each inside one piece; stops when visit returns false, and then returns false.
    template <typename Visit>
    bool forEach(qsizetype start, qsizetype end, Visit&& visit) const
    {
        if (start >= end)
            return true;
        for (std::size_t piece = pieceAt(start); piece < m_pieces.size(); ++piece) {
            const SliceVisit step = visitSlice(piece, start, end, visit);
            if (step == SliceVisit::Outside)
                break;
            if (step == SliceVisit::Stopped)
                return false;
        }
        return true;
    }
    // The same from the end of the range back to its start.
    template <typename Visit>
    bool forEachBackward(qsizetype start, qsizetype end, Visit&& visit) const
    {
        if (start >= end)
            return true;
        for (std::size_t piece = pieceAt(end - 1) + 1; piece-- > 0;) {
            const SliceVisit step = visitSlice(piece, start, end, visit);
            if (step == SliceVisit::Outside)
                break;
            if (step == SliceVisit::Stopped)
                return false;
        }
        return true;
    }

    [[nodiscard]] std::size_t pieceCount() const { return m_pieces.size(); }

    friend bool operator==(const RopeText& a, const RopeText& b)
    {
        return a.size() == b.size() && a.matchesAt(0, b, 0, a.size());
    }

private:
    enum class SliceVisit { Visited, Stopped, Outside };
    // Visits the part of [start, end) inside one piece; outside when the piece holds none of it.
    template <typename Visit>
    SliceVisit visitSlice(std::size_t piece, qsizetype start, qsizetype end, Visit& visit) const
    {
        const qsizetype from = std::max(start, m_starts[piece]);
        const qsizetype to = std::min(end, m_starts[piece] + m_pieces[piece].size());
        if (from >= to)
            return SliceVisit::Outside;
        const QStringView slice =
            QStringView(m_pieces[piece]).sliced(from - m_starts[piece], to - from);
        return visit(slice, from) ? SliceVisit::Visited : SliceVisit::Stopped;
    }

    // The piece holding unit index, or the last piece for the end of the text.
    [[nodiscard]] std::size_t pieceAt(qsizetype index) const;
    // Joins short neighbours from first to last (inclusive), then counts the starts afresh.
    void settle(std::size_t first, std::size_t last);

    std::vector<QString> m_pieces;
    // Where each piece starts.
    std::vector<qsizetype> m_starts;
    qsizetype m_size = 0;
};

} // namespace core
