/*
 * Checks text measuring with its caches, and the splitting of text into plain and emoji runs. The
 * measure tests tell cached answers from fresh ones by the layout count and the number of cached
 * sizes, and then check that a new text scale reaches readers through a new measure object. The
 * emoji tests look at the children of the built span, where each run is one child with its own
 * style.
 */
#include "lumiq_ui/kit/emoji_font.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/theme/theme.h"

#include "tests/support/build_probe.h"

#include "toolkit/host/headless_view.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using pelaxon::testing::probe;

TEST(Measure, KeepsLineHeightsAndEmptiesTheSizeCacheWhenFull)
{
    Measure measure(1.0, ThemeData::create());
    const double body = measure.lineHeight(AppTextStyle::Body);
    EXPECT_EQ(measure.lineHeight(AppTextStyle::Body), body);
    // Two requests for the same style cost one layout; the second is answered from the cache.
    EXPECT_EQ(measure.layoutCount(), 1);
    EXPECT_GT(body, 17);
    EXPECT_GT(measure.lineHeight(AppTextStyle::Display), body);

    // A fresh measure, because the line heights above have already added to the other one's layout
    // count.
    Measure sizes(1.0, ThemeData::create());
    // Distinct strings make distinct entries, so this fills the cache to its limit without passing
    // it.
    for (std::size_t i = 0; i < Measure::kMaxCachedSizes; ++i)
        (void)sizes.measureText({QString::number(i), std::nullopt, std::nullopt, std::nullopt});
    EXPECT_EQ(sizes.cachedSizes(), Measure::kMaxCachedSizes);
    const QSizeF first = sizes.measureText({"0", std::nullopt, std::nullopt, std::nullopt});
    // "0" was the first string measured and is still cached at the limit, so asking again adds no
    // layout.
    EXPECT_EQ(sizes.layoutCount(), int(Measure::kMaxCachedSizes));
    (void)sizes.measureText({"one more", std::nullopt, std::nullopt, std::nullopt});
    // The entry past the limit clears the whole cache and is then stored alone; old entries are
    // not dropped one at a time.
    EXPECT_EQ(sizes.cachedSizes(), 1u);
    // "0" is gone by now, so it is laid out again: the same size comes back and the count goes
    // from 1 to 2.
    EXPECT_EQ(sizes.measureText({"0", std::nullopt, std::nullopt, std::nullopt}), first);
    EXPECT_EQ(sizes.cachedSizes(), 2u);
}

TEST(Measure, ATextScaleChangePublishesANewMeasureAndItsReadersMeasureAgain)
{
    toolkit::HeadlessView view({200, 200});
    std::vector<const Measure*> seen;
    double height = 0;
    view.setContent(std::make_shared<TextScaleMeasure>(probe([&](toolkit::BuildContext& context) {
        Measure& measure = Measure::of(context);
        // The addresses are only compared later, never followed, so the first measure need not
        // outlive the change.
        seen.push_back(&measure);
        height = measure.headlineHeight();
    })));
    view.pump();
    const double plain = height;
    toolkit::MediaFacts facts = view.root().mediaFacts();
    facts.textScale = 1.5;
    view.setMediaFacts(facts);
    view.pump();
    // One build per text scale. This must hold before `seen[1]` is read.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0], seen[1]);
    // The scale grows by 1.5, but 1.3 is asked for, which leaves room for rounding in the font's
    // line height.
    EXPECT_GT(height, plain * 1.3);
}

TEST(EmojiText, SplitsEmojiIntoRunsOfTheEmojiFamily)
{
    const EmojiFont font(EmojiFont::kFamily, EmojiFont::standardPattern(), nullptr);
    toolkit::TextStyle style;
    style.fontSize = 13;
    style.fontFamily = "Segoe UI";
    const QString flag = QString::fromUtf8("\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5");

    const toolkit::TextSpan mixed = buildEmojiSpan("ab" + flag + "cd", style, &font);
    ASSERT_EQ(mixed.children.size(), 3u);
    EXPECT_EQ(mixed.children[0].text, "ab");
    EXPECT_EQ(mixed.children[0].style, style);
    EXPECT_EQ(mixed.children[1].text, flag);
    // Only the family changes in an emoji run; the size of 13 is carried over from the given
    // style.
    EXPECT_EQ(mixed.children[1].style.fontFamily, "Twemoji");
    EXPECT_EQ(mixed.children[1].style.fontSize, 13);
    EXPECT_EQ(mixed.children[2].text, "cd");

    // Without an emoji font the text stays whole in the span itself, and no children are made.
    const toolkit::TextSpan unscoped = buildEmojiSpan("ab" + flag, style, nullptr);
    EXPECT_EQ(unscoped.text, "ab" + flag);
    EXPECT_TRUE(unscoped.children.empty());

    struct Case {
        const char* name;
        QString text;
        QStringList runs;
    };
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80"
                                             "\x8D\xF0\x9F\x91\xA7");
    const QString keycap = QString::fromUtf8("1\xEF\xB8\x8F\xE2\x83\xA3");
    const QString thumbs = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
    // The plain text holds digits and a #, though a digit can also start a keycap as in the fourth
    // case. The last case puts two emoji side by side and expects two runs, so neighbours are not
    // merged.
    const Case cases[] = {
        {"plain text stays one run", "no emoji 42 #1", {"no emoji 42 #1"}},
        {"a lone flag", flag, {flag}},
        {"joined sequence is one emoji", "a" + family, {"a", family}},
        {"keycap", keycap + "x", {keycap, "x"}},
        {"skin tone stays with its emoji", thumbs + thumbs, {thumbs, thumbs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Even text without emoji must arrive as one child here, since only the children are
        // collected.
        QStringList runs;
        for (const toolkit::TextSpan& child : buildEmojiSpan(c.text, std::nullopt, &font).children)
            runs << child.text;
        EXPECT_EQ(runs, c.runs);
    }
}

} // namespace
} // namespace lumiq
