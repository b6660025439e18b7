/*
 * Tests which links from panel content may be opened, and that the shared text helpers are the
 * existing functions under another name. resolvePanelLink turns a link and an optional base into a
 * URL or nothing; openPanelLink passes what resolves to an opener supplied by the caller. A
 * recording opener stands in here, so no real program is launched.
 */
#include "app/xboard/widgets/panel_links.h"
#include "app/xboard/widgets/panel_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace xbpanel {
namespace {

TEST(PanelLinks, ResolvesOnlyWebMailAndTelephoneLinks)
{
    // The trailing slash matters: "docs/1" is added below /api/, while "/x" replaces the whole
    // path.
    const QString https = QStringLiteral("https://panel.example/api/");
    struct Case {
        std::optional<QString> link;
        std::optional<QString> base;
        std::optional<QString> resolved;
    };
    // Blanks around a link are ignored and the scheme is matched in any case, so "  JavaScript:"
    // is refused like "javascript:". An absolute link needs no base. A relative one needs a base
    // that is itself a web address: with an ftp base, an unusable base or none, it gives nothing.
    const std::vector<Case> cases = {
        {std::nullopt, https, std::nullopt},
        {QStringLiteral("   "), https, std::nullopt},
        {QStringLiteral("#"), https, std::nullopt},
        {QStringLiteral("#top"), https, std::nullopt},
        {QStringLiteral("javascript:alert(1)"), https, std::nullopt},
        {QStringLiteral("  JavaScript:alert(1)"), https, std::nullopt},
        {QStringLiteral("about:blank"), https, std::nullopt},
        {QStringLiteral("ftp://files.example/a"), https, std::nullopt},
        {QStringLiteral("data:text/html,<b>x</b>"), https, std::nullopt},
        {QStringLiteral("mailto:a@b.c"), https, QStringLiteral("mailto:a@b.c")},
        {QStringLiteral("tel:1"), std::nullopt, QStringLiteral("tel:1")},
        {QStringLiteral(" https://x.example/p?q=1 "), std::nullopt,
         QStringLiteral("https://x.example/p?q=1")},
        {QStringLiteral("/x"), https, QStringLiteral("https://panel.example/x")},
        {QStringLiteral("docs/1"), https, QStringLiteral("https://panel.example/api/docs/1")},
        {QStringLiteral("/x"), QStringLiteral("ftp://panel.example/"), std::nullopt},
        {QStringLiteral("/x"), QStringLiteral("not a base"), std::nullopt},
        {QStringLiteral("/x"), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.value_or(QStringLiteral("<none>")).toStdString() + " on " +
                     c.base.value_or(QStringLiteral("<none>")).toStdString());
        const std::optional<QUrl> url = resolvePanelLink(c.link, c.base);
        // Stops the test on a mismatch, so the expected value below is read only when there is
        // one.
        ASSERT_EQ(url.has_value(), c.resolved.has_value());
        if (url) {
            EXPECT_EQ(url->toString(), *c.resolved);
        }
    }
}

TEST(PanelLinks, OpensWhatResolvesAndNothingElseWhateverTheOpenerAnswers)
{
    std::vector<QUrl> opened;
    bool opens = false;
    // Reads the flag by reference, so one opener can first report failure and later success.
    const presentation::LinkOpener recording = [&](const QUrl& url) {
        opened.push_back(url);
        return opens;
    };
    const QString base = QStringLiteral("https://panel.example/");
    // One link has a refused scheme, the other is relative with no base; neither may reach the
    // opener.
    openPanelLink(QStringLiteral("javascript:alert(1)"), base, recording);
    openPanelLink(QStringLiteral("/x"), std::nullopt, recording);
    EXPECT_TRUE(opened.empty());

    // A launcher that fails is as quiet as one that opens.
    openPanelLink(QStringLiteral("/plan?id=3"), base, recording);
    opens = true;
    openPanelLink(QStringLiteral("tel:1"), base, recording);
    // Both calls were recorded, the one answered false as well as the one answered true, each
    // exactly once.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].toString(), QStringLiteral("https://panel.example/plan?id=3"));
    EXPECT_EQ(opened[1].toString(), QStringLiteral("tel:1"));
}

TEST(PanelLinks, TheSharedTextPassesAreTheLandedFunctions)
{
    // Compares addresses, not results: this fails as soon as one name gets a body of its own, even
    // one that behaves the same today. Overloading one of these names would stop the test from
    // compiling, as its address would be ambiguous.
    EXPECT_EQ(&formatXbDate, &formatDate);
    EXPECT_EQ(&formatXbDateTime, &formatDateTime);
    EXPECT_EQ(&normalizeResourceBase, &client::normalizeBaseUrl);
    EXPECT_EQ(&cleanNoticeHtml, &sanitizeAnnouncementHtml);
    EXPECT_EQ(&wrapEmoji, &wrapEmojiInHtml);
}

} // namespace
} // namespace xbpanel
