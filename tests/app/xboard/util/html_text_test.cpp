/*
 * Runs HTML snippets through three conversions: to plain text, to a cleaned announcement, and to
 * HTML with its emoji wrapped in spans. The first two are tables of input and exact output, so a
 * change in spacing fails as well.
 */
#include "app/xboard/util/html_text.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

TEST(HtmlText, PlainTextKeepsParagraphsAndBulletsAndDecodesEntities)
{
    struct Case {
        const char* html;
        const char* text;
    };
    // An escaped entity is decoded right through: &amp;lt; becomes &lt; and then a less-than sign.
    // A number above the Unicode limit of 0x10FFFF stays as written. Four line breaks in a row
    // shrink to two.
    for (const Case& c : {
             Case{"<p>a</p><p>b</p>", "a\nb"},
             Case{"<ul><LI class=x>x</li></ul>", "• x"},
             Case{"a<br/>b<BR>c", "a\nb\nc"},
             Case{"<div>a</div>\n\n\n\n<div>b  </div>", "a\n\nb"},
             Case{"&amp;lt;b&gt; &#65;&#x42; &#99999999;", "<b> AB &#99999999;"},
             Case{"", ""},
         })
        EXPECT_EQ(htmlToPlainText(QString::fromUtf8(c.html)), QString::fromUtf8(c.text)) << c.html;
}

TEST(HtmlText, AnnouncementsLoseScriptsAndTextColoursUnlessABackgroundWasSet)
{
    struct Case {
        const char* html;
        const char* cleaned;
    };
    // A text colour stays only where the same style sets a background. A style attribute left
    // without declarations goes too, as with the var() margin.
    for (const Case& c : {
             Case{"<html><head><title>t</title></head><body> <p style=\"color: red\">x</p> "
                  "</body></html>",
                  "<p>x</p>"},
             Case{"<p style=\"color:red;background:#000\">x</p>",
                  "<p style=\"color:red;background:#000\">x</p>"},
             Case{"<p style=\"COLOR:red; font-weight:bold\">x</p>",
                  "<p style=\" font-weight:bold\">x</p>"},
             Case{"<script>alert(1)</script><!-- note --><b>{{name}}</b><style>p{}</style>",
                  "<b></b>"},
             Case{"<p style=\"margin: var(--gap);\">x</p>", "<p>x</p>"},
         })
        EXPECT_EQ(sanitizeAnnouncementHtml(QString::fromUtf8(c.html)), QString::fromUtf8(c.cleaned))
            << c.html;
}

TEST(HtmlText, EmojiOutsideTagsAreWrappedWholeSequencesAtATime)
{
    const QString family = QString::fromUtf8("👨‍👩‍👧");
    const QString flag = QString::fromUtf8("🇩🇪");
    const QString thumb = QString::fromUtf8("👍🏽");
    const QString keycap = QString::fromUtf8("1️⃣");
    const QString scotland = QString::fromUtf8("🏴󠁧󠁢󠁳󠁣󠁴󠁿");
    for (const QString& emoji :
         {family, flag, thumb, keycap, scotland, QString::fromUtf8("❤️")}) {
        // Comparing the whole capture catches a sequence cut short, such as a family matched as
        // one person.
        const QRegularExpressionMatch match = emojiPattern().match(QStringLiteral("a ") + emoji);
        ASSERT_TRUE(match.hasMatch()) << emoji.toStdString();
        EXPECT_EQ(match.captured(0), emoji);
    }
    // Digits and # can begin a keycap sequence but are plain text on their own.
    EXPECT_FALSE(emojiPattern().match(QStringLiteral("plain text 123 #")).hasMatch());
    // The title stays untouched, as a span inside an attribute value would break the tag.
    EXPECT_EQ(wrapEmojiInHtml(QString::fromUtf8("<a title=\"🎉\">hi 🎉</a>")),
              QString::fromUtf8("<a title=\"🎉\">hi <span class=\"xbemoji\">🎉</span></a>"));
}

} // namespace
} // namespace xbpanel
