/*
 * Feeds untrusted tutorial HTML to buildTutorialDocument and looks for pieces of the page it
 * returns. Active content is removed or turned into data attributes that the page's own script can
 * act on, relative addresses become absolute, and colours follow the theme. The checks look for
 * substrings, so they fix the spelling of attributes but not the whole layout.
 */
#include "app/xboard/util/tutorial_document.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

const QUrl kBase("https://docs.example.com/guide/");

QString document(const char* html, bool dark = false)
{
    return buildTutorialDocument(QString::fromUtf8(html), dark, kBase);
}

TEST(TutorialDocument, ScriptsHandlersAndForeignSchemesAreGone)
{
    const QString out = document(
        "<html><body><script>alert(1)</script><p onclick=\"steal()\">x</p>"
        "<a href=\"javascript:alert(1)\" target=\"_blank\">bad</a>"
        "<a href=\"mailto:help@example.com\">mail</a><object><embed src=\"x.swf\"></object>"
        "<button onclick=\"copy('line\\nnext')\">copy</button></body></html>");
    EXPECT_FALSE(out.contains("alert(1)"));
    EXPECT_FALSE(out.contains("onclick"));
    EXPECT_FALSE(out.contains("javascript:"));
    EXPECT_FALSE(out.contains("_blank"));
    EXPECT_FALSE(out.contains("embed"));
    // The link loses its address but keeps its text and gains the rel value.
    EXPECT_TRUE(out.contains("<a rel=\"noopener noreferrer\">bad</a>")) << out.toStdString();
    EXPECT_TRUE(out.contains("href=\"mailto:help@example.com\""));
    // The argument of copy() survives as data. Its \n is two characters in the page and is decoded
    // to a real line break.
    EXPECT_TRUE(out.contains("data-xb-copy=\"line\nnext\"")) << out.toStdString();
    // HTML treats a button without a type as a submit button.
    EXPECT_TRUE(out.contains("type=\"button\""));
    EXPECT_TRUE(out.startsWith("<!DOCTYPE html>\n<html lang=\"zh-CN\">"));
}

TEST(TutorialDocument, AddressesResolveAgainstAnHttpBaseAndOnlySafeDataStays)
{
    const QString out = document(
        "<html><head><base href=\"https://cdn.example.com/assets/\"></head><body>"
        "<iframe src=\"video.html\"></iframe><img src=\"data:image/svg+xml,<svg/>\">"
        "<img src=\"data:image/png;base64,AAAA\"><img src=\"pic.png\" srcset=\"a.png 1x, b.png "
        "2x\">"
        "<div style=\"background:url('bg.png')\">x</div><span onclick=\"jump(12)\">go</span>"
        "</body></html>");
    // An embedded frame is replaced by a link to its resolved address.
    EXPECT_TRUE(out.contains("<a href=\"https://cdn.example.com/assets/video.html\" "
                             "rel=\"noopener noreferrer\">查看嵌入内容</a>"))
        << out.toStdString();
    EXPECT_FALSE(out.contains("svg+xml"));
    EXPECT_TRUE(out.contains("src=\"data:image/png;base64,AAAA\""));
    EXPECT_TRUE(out.contains("srcset=\"https://cdn.example.com/assets/a.png 1x, "
                             "https://cdn.example.com/assets/b.png 2x\""));
    // Inside the attribute the quotes may be written escaped or raw, so both spellings count.
    EXPECT_TRUE(out.contains("url(&quot;https://cdn.example.com/assets/bg.png&quot;)") ||
                out.contains("url(\"https://cdn.example.com/assets/bg.png\")"))
        << out.toStdString();
    // Jumps use the origin of kBase, not the base element: jump(12) ignores cdn.example.com and
    // also drops the /guide/ path.
    EXPECT_TRUE(out.contains("data-xb-jump=\"https://docs.example.com/#/docs/12\""));
    EXPECT_FALSE(out.contains("<base"));
}

TEST(TutorialDocument, OnlyTheBridgeMayRunAndThePaletteFollowsTheTheme)
{
    const QString dark = document("<p>plain</p>", true);
    const QRegularExpression nonce("script-src 'nonce-([A-Za-z0-9_-]{24})'");
    const QRegularExpressionMatch match = nonce.match(dark);
    // The nonce in the policy must equal the one on the script tag, or a browser would block the
    // bridge.
    ASSERT_TRUE(match.hasMatch()) << dark.toStdString();
    EXPECT_TRUE(
        dark.contains("<script nonce=\"" + match.captured(1) + "\" data-xb-reader=\"bridge\">"));
    EXPECT_TRUE(dark.contains("#111318"));
    // Content that sets its own text colour doesn't get the dark background.
    EXPECT_FALSE(document("<p style=\"color: red\">own</p>", true).contains("#111318"));
    EXPECT_TRUE(document("<p>plain</p>", false).contains("#ffffff"));

    // Three separate grounds for refusal: a scheme other than http or https, a user name and
    // password in the address, and no scheme at all.
    for (const char* base : {"file:///tmp/", "https://user:pw@docs.example.com/", "not a url"})
        EXPECT_THROW((void)buildTutorialDocument("<p>x</p>", false, QUrl(base)), TutorialBaseError)
            << base;
}

} // namespace
} // namespace xbpanel
