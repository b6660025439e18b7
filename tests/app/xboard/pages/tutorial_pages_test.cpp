/*
 * Checks the tutorial list, the guide page, the reader that draws a guide's HTML, and the rules
 * for links, base addresses and images. The page tests script the panel's routes, show a page or
 * the reader alone, and then wait on texts, request counts or mounted components. Held answers let
 * a test act while a load is under way, and it is the view's clock, not real time, that is moved
 * to reach a time-out. The rules for errors, links and bases are plain functions and are tested
 * from tables without a panel.
 */
#include "app/xboard/pages/tutorials/tutorial_detail_page.h"
#include "app/xboard/pages/tutorials/tutorial_glyphs.h"
#include "app/xboard/pages/tutorials/tutorial_html_fallback.h"
#include "app/xboard/pages/tutorials/tutorial_link_policy.h"
#include "app/xboard/pages/tutorials/tutorial_list_page.h"

#include "app/xboard/models/xb_domain_error.h"
#include "app/xboard/widgets/xb_html_view.h"
#include "app/xboard/widgets/xb_messenger.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"

#include "tests/app/xboard/pages/panel_page_fixture.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/paint_components.h"

#include <QBuffer>
#include <QImage>

#include <string>
#include <vector>

namespace xbpanel {
namespace {

using xboard::testing::Json;
using xboard::testing::Script;
using xboard::testing::TestPanel;

constexpr char kTutorialListRoute[] = "GET /api/v1/user/knowledge/list";
constexpr char kTutorialFetchRoute[] = "GET /api/v1/user/knowledge/fetch";

// Wraps the entries as the panel sends them, with the data as an object that maps a category's
// name to its list. An empty array thus gives a category without guides, not an answer without
// categories.
Json tutorialCatalogue(const Json& entries)
{
    return Json{
        {"status", "success"}, {"message", "操作成功"}, {"data", {{"官方客户端", entries}}}};
}

// Replaces only the HTML of the default guide, so its other fields stay as the panel sends them.
Json tutorialBody(const std::string& html)
{
    Json body = TestPanel::defaultBody(kTutorialFetchRoute);
    body["data"]["body"] = html;
    return body;
}

// Encodes a 4 × 4 image as PNG in memory, giving the image tests a small file that really decodes.
QByteArray redDot()
{
    QImage dot(4, 4, QImage::Format_ARGB32);
    dot.fill(Qt::red);
    QByteArray png;
    // Writes straight into `png`, and has to be open for writing before the image is saved to it.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    dot.save(&buffer, "PNG");
    return png;
}

class TutorialPagesTest : public testing::PanelPageFixture {
protected:
    void showList()
    {
        show([](reactive::Container& c) { return std::make_shared<TutorialListPage>(c); });
    }
    // The fallback on its own, with its links and copies recorded.
    void showFallback(const QString& html)
    {
        // The messenger is there for the notice shown after a copy. The base is the panel's own
        // address, so a source such as "/dot.png" becomes a request that the panel can count.
        show([this, html](reactive::Container&) -> toolkit::ComponentPtr {
            return std::make_shared<XbMessenger>(std::make_shared<TutorialHtmlFallback>(
                html, QString::fromStdString(panel.baseUrl()) + "/",
                [this](const QString& link) { links.push_back(link); },
                [this](const std::string& text) { copied.push_back(text); }));
        });
    }
    // Drags down from near the top of the page well past the arming distance and lets go.
    void pullToRefresh()
    {
        const QSizeF size = view->root().renderView().size();
        // The drag covers a third of the height in 20 steps of 10 ms. In a window 900 high that is
        // 300 in all, 15 a step, from y = 140 to y = 440.
        const QPointF start(size.width() / 2, 140);
        const double distance = size.height() / 3;
        view->pointerDown(start, toolkit::PointerDeviceKind::Touch);
        for (int step = 1; step <= 20; ++step) {
            view->advance(std::chrono::milliseconds(10));
            view->pointerMove(start + QPointF(0, distance * step / 20),
                              toolkit::PointerDeviceKind::Touch);
        }
        view->pointerUp(start + QPointF(0, distance), toolkit::PointerDeviceKind::Touch);
        // What shows while the load runs animates until it ends, and a test may hold the load:
        // the release's motion is run on the clock rather than settled.
        view->advance(std::chrono::milliseconds(1200));
        test_support::drainIdle({&view->timers()});
    }
    // Uses the search as a walk over the icons: the predicate always returns false, so no match
    // ends it early, and the count is kept on the side. The search result itself means nothing
    // here.
    [[nodiscard]] int placeholders(const lumiq::GlyphPtr& glyph)
    {
        int found = 0;
        (void)boxOf<lumiq::GlyphIcon>([&](const lumiq::GlyphIcon& icon) {
            found += icon.glyph() == glyph ? 1 : 0;
            return false;
        });
        return found;
    }

    // What the reader's callbacks delivered, in the order of the taps.
    std::vector<QString> links;
    std::vector<std::string> copied;
};

TEST_F(TutorialPagesTest, AnEmptyCatalogueSaysSoAndOffersARefresh)
{
    // Nothing is scripted, so the panel's default answer is the empty catalogue.
    showList();
    ASSERT_TRUE(waitForText(QStringLiteral("暂无使用教程")));
    EXPECT_TRUE(shows(QStringLiteral("教程正在准备中，请稍后再来看看。")));
    // The count is taken just before the tap and compared as a difference, so the test does not
    // depend on how many loads showing the page took.
    const int loads = panel.hits(kTutorialListRoute);
    ASSERT_TRUE(tapText(QStringLiteral("刷新")));
    EXPECT_TRUE(waitFor([&] { return panel.hits(kTutorialListRoute) == loads + 1; }));
}

TEST_F(TutorialPagesTest, ACatalogueThatDoesNotAnswerIn20SecondsTimesOut)
{
    // The held answer is a valid one, so only the time it takes can make the load fail.
    Script held = Script::json(tutorialCatalogue(Json::array()));
    held.hang = true;
    panel.script(kTutorialListRoute, held);
    showList();
    // The request has to be on its way before the clock moves; otherwise the 20 seconds could pass
    // before the page began to count them.
    ASSERT_TRUE(waitFor([&] { return panel.waitingHangs() == 1; }));
    view->advance(std::chrono::seconds(20));
    EXPECT_TRUE(waitForText(QStringLiteral("加载超时")));
    EXPECT_TRUE(shows(QStringLiteral("等待时间较长，请重试。")));
    EXPECT_TRUE(shows(QStringLiteral("重试")));
    // Lets the held request go, so that none is left waiting at the end of the test.
    panel.releaseHangs();
}

TEST_F(TutorialPagesTest, APullReloadsTheCatalogueAndAPullWhileItLoadsDoesNothing)
{
    panel.script(kTutorialListRoute,
                 Script::json(tutorialCatalogue(Json::array({{{"id", 4},
                                                              {"category", "官方客户端"},
                                                              {"title", "安装指南"},
                                                              {"updated_at", 1700000000}}}))));
    showList();
    ASSERT_TRUE(waitForText(QStringLiteral("安装指南")));
    const int loads = panel.hits(kTutorialListRoute);
    // The held answer is an empty catalogue, unlike the one on screen. When the empty text appears
    // at the end, it proves that the pull's answer was taken over.
    Script held = Script::json(tutorialCatalogue(Json::array()));
    held.hang = true;
    panel.queue(kTutorialListRoute, held);
    pullToRefresh();
    // Makes sure that the first pull's load is really open, as the second pull is meant to meet
    // it.
    ASSERT_TRUE(waitFor([&] { return panel.waitingHangs() == 1; }));
    pullToRefresh();
    EXPECT_EQ(panel.hits(kTutorialListRoute), loads + 1) << "the pull during the load asks nothing";
    panel.releaseHangs();
    EXPECT_TRUE(waitForText(QStringLiteral("暂无使用教程")));
}

TEST(TutorialListStatus, NamesTheFailureAndOffersARetryOnlyWhereOneHelps)
{
    struct Case {
        const char* name;
        std::exception_ptr error;
        QString title;
        bool action;
    };
    // The two network errors share a type and differ only in their kind: Timeout has a title of
    // its own, while ConnectionFailed gets the same one as an unexpected exception. Only the
    // expired login has no action, because loading again with the same login would not help.
    const Case cases[] = {
        {"an expired login",
         std::make_exception_ptr(XbDomainError(xboard::UnauthorizedError{"请先登录"})),
         QStringLiteral("登录已过期，请重新登录"), false},
        {"a time-out",
         std::make_exception_ptr(
             XbDomainError(xboard::NetworkError{"超时", xboard::NetworkErrorKind::Timeout})),
         QStringLiteral("加载超时"), true},
        {"another transport failure",
         std::make_exception_ptr(XbDomainError(
             xboard::NetworkError{"断开", xboard::NetworkErrorKind::ConnectionFailed})),
         QStringLiteral("教程加载失败"), true},
        {"a failure of the program", std::make_exception_ptr(std::runtime_error("bug")),
         QStringLiteral("教程加载失败"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TutorialListStatusLook look = tutorialListStatusOf(c.error);
        EXPECT_EQ(look.title, c.title);
        EXPECT_EQ(look.actionLabel.has_value(), c.action);
    }
}

TEST_F(TutorialPagesTest, ARowOpensItsGuideInTheFallbackReader)
{
    // One entry is enough: its title is what the row shows and what the test taps.
    panel.script(kTutorialListRoute,
                 Script::json(tutorialCatalogue(Json::array({{{"id", 4},
                                                              {"category", "官方客户端"},
                                                              {"title", "安装指南"},
                                                              {"updated_at", 1700000000}}}))));
    panel.script(kTutorialFetchRoute, Script::json(tutorialBody("<p>第一步：下载安装包</p>")));
    showList();
    ASSERT_TRUE(waitForText(QStringLiteral("安装指南")));
    ASSERT_TRUE(tapText(QStringLiteral("安装指南")));
    // The reader draws the guide's text itself, so its document is what the test reads.
    EXPECT_TRUE(waitFor([&] {
        return boxOf<XbHtmlView>([](const XbHtmlView& reader) {
                   return reader.html().contains(QStringLiteral("第一步：下载安装包"));
               })
            .has_value();
    }));
    EXPECT_TRUE(shows(QStringLiteral("教程详情")));
    tester->pumpAndSettle();
    EXPECT_TRUE(view->isIdle()) << "the reader at rest runs no timer and asks for no frame";
}

TEST_F(TutorialPagesTest, AThemeSwitchRebuildsTheReaderInTheOtherPaletteAndAResizeKeepsIt)
{
    panel.script(kTutorialFetchRoute, Script::json(tutorialBody("<p>第一步：下载安装包</p>")));
    show([](reactive::Container& c) { return std::make_shared<TutorialDetailPage>(c, 4); });
    // The reader draws the guide's text itself: its document is what the test reads.
    const auto drawn = [this] {
        // Gives the rectangle of the box whose document holds the guide's text, or nothing while
        // there is none. The end of the test uses its right edge.
        return boxOf<XbHtmlDocumentBox>([](const XbHtmlDocumentBox& box) {
            return box.document().document().toPlainText().contains(
                QStringLiteral("第一步：下载安装包"));
        });
    };
    ASSERT_TRUE(waitFor([&] { return drawn().has_value(); }));
    // What the reader was given and the colour its text is drawn in.
    const auto reader = [this] {
        // Both searches stop at the first match. If nothing is mounted the HTML stays empty and
        // the colour unset, which is why the colour is checked before it is dereferenced.
        QString html;
        (void)boxOf<TutorialHtmlFallback>([&html](const TutorialHtmlFallback& fallback) {
            html = fallback.html();
            return true;
        });
        std::optional<toolkit::Color> ink;
        (void)boxOf<XbHtmlDocumentBox>([&ink](const XbHtmlDocumentBox& box) {
            ink = box.text();
            return true;
        });
        return std::pair{html, ink};
    };
    const auto light = reader();
    ASSERT_TRUE(light.second);
    EXPECT_FALSE(light.first.contains(QStringLiteral("color-scheme:dark")));

    // Only the brightness changes here and only the size in the later switch, so each effect is
    // checked by itself.
    switchLook(lumiq::Brightness::Dark, {600, 900});
    tester->pumpAndSettle();
    const auto dark = reader();
    EXPECT_TRUE(dark.first.contains(QStringLiteral("color-scheme:dark")));
    ASSERT_TRUE(dark.second);
    EXPECT_NE(*dark.second, *light.second);
    EXPECT_TRUE(drawn());

    // An update keeps the element and a new mount makes another, so comparing the pointers tells
    // whether the reader lived through the resize.
    const toolkit::Element* before = elementOf<TutorialHtmlFallback>();
    ASSERT_NE(before, nullptr);
    switchLook(lumiq::Brightness::Dark, {420, 700});
    tester->pumpAndSettle();
    EXPECT_EQ(elementOf<TutorialHtmlFallback>(), before) << "the same reader, laid out anew";
    // Compares the HTML and the ink together: a resize must change neither.
    EXPECT_EQ(reader(), dark);
    const std::optional<QRectF> laidOut = drawn();
    ASSERT_TRUE(laidOut);
    // The window is now 420 wide, and text still laid out for 600 would reach past this edge.
    EXPECT_LE(laidOut->right(), 420);
}

TEST_F(TutorialPagesTest, AGuideOfWhiteSpaceSaysItHasNoContent)
{
    // The body is not empty as a string, so the page has to look past spaces and line breaks to
    // call it empty.
    panel.script(kTutorialFetchRoute, Script::json(tutorialBody(" \n\t ")));
    show([](reactive::Container& c) { return std::make_shared<TutorialDetailPage>(c, 4); });
    EXPECT_TRUE(waitForText(QStringLiteral("教程暂无内容")));
    EXPECT_TRUE(shows(QStringLiteral("请稍后刷新重试。")));
}

TEST(TutorialResourceBase, SkipsWhatCannotServeAsABase)
{
    struct Case {
        const char* name;
        std::optional<std::string> own;
        std::string api;
        QString expected;
    };
    // The site's own address comes first, and the API's address takes over when the own one
    // carries a user name, names port 0 or is not a web address. With neither available a fixed
    // address is used, so the result is never empty.
    const Case cases[] = {
        {"its own", "https://site.example.com/", "https://api.example.com/",
         "https://site.example.com/"},
        {"user information", "https://user:pw@site.example.com/", "https://api.example.com/",
         "https://api.example.com/"},
        {"port 0", "https://site.example.com:0/", "https://api.example.com/",
         "https://api.example.com/"},
        {"ftp", "ftp://site.example.com/", "https://api.example.com/", "https://api.example.com/"},
        {"none at all", std::nullopt, "", "https://tutorials.example.invalid/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TutorialDetailPage::resourceBaseOf(c.own, c.api).toString(), c.expected);
    }
}

TEST(TutorialLinks, OpenGuidesOfThePanelSiteInTheAppAndRefuseWhatIsUnsafe)
{
    const QUrl base(QStringLiteral("https://site.example.com/"));
    struct Case {
        const char* name;
        QString address;
        TutorialLink expected;
    };
    // A link opens in the app only when its host is that of the base and its fragment names a
    // guide other than 0. So #/docs/5 on the site is guide 5, while #/docs/0, or the same fragment
    // on another host, goes out as an ordinary link. A user name in the address is refused even
    // where host and fragment would fit.
    const Case cases[] = {
        {"another guide", "https://site.example.com/#/docs/5", TutorialLinkGuide{5}},
        {"guide 0", "https://site.example.com/#/docs/0",
         TutorialLinkExternal{QUrl("https://site.example.com/#/docs/0")}},
        {"another path of the site", "https://site.example.com/pricing",
         TutorialLinkExternal{QUrl("https://site.example.com/pricing")}},
        {"another site's guide", "https://other.example.com/#/docs/5",
         TutorialLinkExternal{QUrl("https://other.example.com/#/docs/5")}},
        {"user information", "https://user@site.example.com/#/docs/5", TutorialLinkRefused{}},
        {"a script", "javascript:alert(1)", TutorialLinkRefused{}},
        {"a bare anchor", "#", TutorialLinkRefused{}},
        {"mail", "mailto:help@example.com", TutorialLinkExternal{QUrl("mailto:help@example.com")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tutorialLinkOf(c.address, base), c.expected);
    }
}

TEST_F(TutorialPagesTest, TheFallbackButtonsCopyOrJumpAndNeverBoth)
{
    // The second button carries both attributes, to show which of them wins.
    showFallback(
        QStringLiteral("<p>账号</p><button data-xb-copy=\"ABC-123\">复制邀请码</button>"
                       "<button data-xb-copy=\"X\" data-xb-jump=\"#/docs/7\">去第七篇</button>"));
    ASSERT_TRUE(waitForText(QStringLiteral("复制邀请码")));
    ASSERT_TRUE(tapText(QStringLiteral("复制邀请码")));
    EXPECT_EQ(copied, std::vector<std::string>{"ABC-123"});
    EXPECT_TRUE(waitForText(QStringLiteral("已复制")));

    ASSERT_TRUE(tapText(QStringLiteral("去第七篇")));
    // The callback gets the address as the guide wrote it, not yet joined to the base.
    EXPECT_EQ(links, std::vector<QString>{QStringLiteral("#/docs/7")});
    EXPECT_EQ(copied.size(), 1u) << "a jump button copies nothing";
}

TEST_F(TutorialPagesTest, ALongGuideBuildsOnlyTheButtonsNearTheScreen)
{
    QString html;
    // arg() fills every %1 of the text, so each section has its own label and value: section 7
    // shows 复制 7 and copies v7.
    for (int section = 1; section <= 400; ++section)
        html += QStringLiteral("<p>第 %1 节</p><button data-xb-copy=\"v%1\">复制 %1</button>")
                    .arg(section);
    showFallback(html);
    tester->pumpAndSettle();
    ASSERT_TRUE(shows(QStringLiteral("复制 1")));
    const int nearTop = mounted<lumiq::OutlinedButton>();
    // A lower bound as well, since a count of zero would also pass the limit below.
    EXPECT_GT(nearTop, 0);
    EXPECT_LT(nearTop, 40) << "of 400";

    // Scrolls frame by frame until the last button shows. The cap of 400 turns ends the loop if it
    // never does, and the check after it then fails.
    for (int turn = 0; turn < 400 && !shows(QStringLiteral("复制 400")); ++turn) {
        view->wheel({300, 450}, QPoint(0, -1200));
        view->advance(std::chrono::milliseconds(16));
        view->pump();
    }
    tester->pumpAndSettle();
    ASSERT_TRUE(shows(QStringLiteral("复制 400")));
    // The limit holds at the end too, so the buttons scrolled past were let go and did not pile
    // up.
    EXPECT_LT(mounted<lumiq::OutlinedButton>(), 40);
    // A button built only after all that scrolling must still copy its own value.
    ASSERT_TRUE(tapText(QStringLiteral("复制 400")));
    EXPECT_EQ(copied, std::vector<std::string>{"v400"});
}

TEST_F(TutorialPagesTest, ImagesComeOnlyFromHttpAndNeverPast16MiB)
{
    const QByteArray png = redDot();
    panel.script("GET /dot.png", Script::text(200, png.toStdString()));
    // A valid image followed by kMaxBytes zero bytes, so the file is larger than the limit by the
    // size of the image. Its beginning would decode, which leaves the size as the only reason to
    // turn it down.
    panel.script(
        "GET /huge.png",
        Script::text(200, png.toStdString() + std::string(TutorialDirectImage::kMaxBytes, '\0')));

    showFallback(QStringLiteral("<img src=\"ftp://files.example.com/a.png\">"
                                "<img src=\"data:image/png;base64,AAAA\">"
                                "<img src=\"/huge.png\"><img src=\"/dot.png\">"));
    // Of the four images only /dot.png may be drawn, which leaves three placeholders. Both hits
    // are awaited as well, so the count is not taken before the panel's files were even asked for.
    ASSERT_TRUE(waitFor([&] {
        return panel.hits("GET /dot.png") == 1 && panel.hits("GET /huge.png") == 1 &&
               placeholders(xbImageGlyph()) == 3;
    }));
    tester->pumpAndSettle();
    EXPECT_EQ(placeholders(xbImageGlyph()), 3) << "ftp, data and the oversized file";
    // An image that was turned down keeps the neutral mark; none of the three may show the broken
    // one.
    EXPECT_EQ(placeholders(xbBrokenImageGlyph()), 0);
}

TEST_F(TutorialPagesTest, ANewImageSourceAbandonsTheOldDownload)
{
    // This request stays open, so the first download is still running when the source changes.
    panel.script("GET /slow.png", Script::hanging());
    panel.script("GET /dot.png", Script::text(200, redDot().toStdString()));
    toolkit::ValueNotifier<QString> source(QStringLiteral("/slow.png"));
    const QString base = QString::fromStdString(panel.baseUrl()) + "/";
    show([&source, base](reactive::Container&) -> toolkit::ComponentPtr {
        return std::make_shared<toolkit::ListenableBuilder>(
            source, [&source, base](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                // The image keeps its type and its place in a box of fixed size, so a new source
                // reaches it as an update.
                return toolkit::ConstrainedBox::sized(
                    320, 180, std::make_shared<TutorialDirectImage>(source.value(), base));
            });
    });
    // The old download has to be under way before the source changes, or there would be nothing to
    // abandon.
    ASSERT_TRUE(waitFor([&] { return panel.waitingHangs() == 1; }));
    source.setValue(QStringLiteral("/dot.png"));
    // No placeholder left means that the new image has been drawn, not merely asked for.
    ASSERT_TRUE(waitFor(
        [&] { return panel.hits("GET /dot.png") == 1 && placeholders(xbImageGlyph()) == 0; }));

    // The old answer, empty and so undecodable, would show the broken-image mark.
    panel.releaseHangs();
    ASSERT_TRUE(waitFor([&] { return panel.waitingHangs() == 0; }));
    tester->pumpAndSettle();
    EXPECT_EQ(placeholders(xbBrokenImageGlyph()), 0);
    EXPECT_EQ(placeholders(xbImageGlyph()), 0);
    // The abandoned address was asked for once and not again.
    EXPECT_EQ(panel.hits("GET /slow.png"), 1);
    // The builder listens to `source`, a local of this test. Unmounting it here ends that before
    // `source` is destroyed, which happens ahead of the fixture's own cleanup.
    view->setContent(toolkit::ConstrainedBox::sized(0, 0));
    view->pump();
}

} // namespace
} // namespace xbpanel
