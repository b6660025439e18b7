#include "app/core/native/rope_text.h"

#include <gtest/gtest.h>

#include <random>

namespace core {
namespace {

// Text of length units in which every unit tells where it came from, so that a unit in the
// wrong place shows.
QString markedText(qsizetype length, char16_t first)
{
    QString text;
    text.reserve(length);
    for (qsizetype i = 0; i < length; ++i)
        text.append(QChar(char16_t(first + i % 23)));
    return text;
}

// Every way of reading the rope agrees with the string it should hold.
void expectHolds(const RopeText& rope, const QString& expected)
{
    ASSERT_EQ(rope.size(), expected.size());
    EXPECT_EQ(rope.toString(), expected);
    EXPECT_EQ(rope.count(u'\n'), expected.count(u'\n'));
    if (expected.isEmpty())
        return;
    const qsizetype middle = expected.size() / 2;
    const qsizetype end = std::min(middle + 7, expected.size());
    EXPECT_EQ(rope.at(middle), expected.at(middle));
    EXPECT_EQ(rope.mid(middle / 2, end).toString(), expected.mid(middle / 2, end - middle / 2));
    EXPECT_TRUE(rope.matchesAt(middle, QStringView(expected).sliced(middle)));
    QString backwards;
    rope.forEachBackward(0, rope.size(), [&](QStringView view, qsizetype offset) {
        EXPECT_EQ(view, QStringView(expected).sliced(offset, view.size()));
        backwards.prepend(view);
        return true;
    });
    EXPECT_EQ(backwards, expected);
}

TEST(RopeText, EditsAgreeWithAStringAcrossPieces)
{
    // Edits of every size, from a unit to several pieces, at places that fall inside pieces,
    // on their boundaries and at both ends: the same seed gives the same edits every run.
    std::mt19937 random(20261220);
    const qsizetype piece = RopeText::kPieceUnits;
    const qsizetype sizes[] = {1, 3, piece - 1, piece, piece + 1, 3 * piece + 5};
    QString expected = markedText(10 * piece + 17, u'a');
    RopeText rope(expected);
    expectHolds(rope, expected);
    for (int step = 0; step < 300; ++step) {
        const qsizetype size = sizes[random() % std::size(sizes)];
        const auto at = qsizetype(random() % std::uint32_t(expected.size() + 1));
        if (random() % 2 == 0 || expected.size() < size) {
            const QString text = markedText(size, step % 2 ? u'A' : u'\n');
            rope.insert(at, text);
            expected.insert(at, text);
        } else {
            const qsizetype start = std::min(at, expected.size() - size);
            rope.remove(start, start + size);
            expected.remove(start, size);
        }
        ASSERT_NO_FATAL_FAILURE(expectHolds(rope, expected)) << "after step " << step;
    }
    // Small edits merge into their pieces rather than leaving slivers behind.
    EXPECT_LE(rope.pieceCount(), std::size_t(2 * expected.size() / piece + 2));
}

TEST(RopeText, RangesCompareAcrossRopesOfOtherPieces)
{
    const QString text = markedText(5 * RopeText::kPieceUnits + 3, u'a');
    const RopeText whole(text);
    RopeText rebuilt;
    // Built from pieces of other lengths, so that the two ropes' pieces never line up.
    for (qsizetype at = 0; at < text.size(); at += 1000)
        rebuilt.append(text.mid(at, 1000));
    EXPECT_EQ(whole, rebuilt);
    EXPECT_TRUE(whole.matchesAt(4000, rebuilt, 4000, 9000));
    EXPECT_FALSE(whole.matchesAt(4000, rebuilt, 4001, 9000));
    EXPECT_FALSE(whole.matchesAt(text.size() - 5, rebuilt, 0, 6));

    RopeText changed = rebuilt;
    changed.remove(12000, 12001);
    changed.insert(12000, QStringLiteral("!"));
    EXPECT_FALSE(whole == changed);
    // The copy was edited, not the rope it was copied from.
    EXPECT_EQ(rebuilt, whole);

    const RopeText taken = whole.mid(100, 100 + 3 * RopeText::kPieceUnits);
    RopeText restored = whole;
    restored.remove(100, 100 + 3 * RopeText::kPieceUnits);
    restored.insert(100, taken);
    EXPECT_EQ(restored, whole);
}

} // namespace
} // namespace core
