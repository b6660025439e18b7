/*
 * Checks how one captured HTTP exchange is shown, from the plain label and text rows up to whole
 * components drawn without a window. The row functions are called directly, while components go
 * through textsOf, which mounts them in a fresh page and returns the texts on view. The fixture
 * keeps that view, so a test can go on to look up bounds in it and tap. Requests to open a full
 * text page are recorded in a list instead of opening the real page, and banners are read from the
 * shared presenter.
 */
#include "app/features/connection/views/mitm_body_section.h"
#include "app/features/connection/views/mitm_exchange_detail.h"
#include "app/features/connection/views/mitm_hex_view.h"
#include "app/features/connection/views/mitm_side_view.h"

#include "app/providers/build_switches.h"
#include "app/providers/core_handler_provider.h"
#include "app/widgets/page_hooks/text_page.h"
#include "tests/support/app/in_english.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/await_task.h"
#include "tests/support/providers/action_test_services.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/text_components.h"

#include "reactive/reactive.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace features::connection {
namespace {

using namespace std::chrono_literals;

// Joins the rows as "label=text;" in their given order. The closing semicolon lets a search pin a
// whole value: "Status=200;" would not be found in "Status=2001;". A search that spans several
// rows also proves that they are neighbours.
std::string labelsAndTexts(const std::vector<OverviewRow>& rows)
{
    std::string all;
    for (const OverviewRow& row : rows)
        all += row.label + "=" + row.text + ";";
    return all;
}

class MitmExchangeDetailTest : public ::testing::Test,
                               protected providers_test::ActionTestServices {
protected:
    // Shows component in a page of width by 640 and lets it settle.
    QStringList textsOf(toolkit::ComponentPtr component, int width = 480)
    {
        // The page was built on the old view, so it has to go before the view is replaced. The
        // member order gives the same sequence at the end of a test, as page is declared after
        // view.
        page.reset();
        view = std::make_unique<toolkit::HeadlessView>(QSizeF(width, 640));
        page.emplace(*view,
                     test_support::PageTesterOptions{.around = test_support::inEnglish(words)});
        page->mount(std::move(component), {.narrow = true});
        QStringList texts;
        for (const test_support::ShownText& shown : test_support::shownTexts(*view))
            texts << shown.text;
        return texts;
    }

    // Filled by the text page builder below, which captures this fixture. It is declared before
    // the container so that it outlives the builder held there.
    std::vector<page_hooks::TextPageRequest> pages;
    reactive::Container container{
        {providers::coreHandlerProvider.overrideWithValue(&core), dialogsOverride(),
         page_hooks::textPageProvider.overrideWithValue(
             std::make_shared<const page_hooks::TextPageBuilder>(
                 [this](reactive::Container&,
                        page_hooks::TextPageRequest request) -> toolkit::ComponentPtr {
                     pages.push_back(std::move(request));
                     return std::make_shared<toolkit::Text>(QStringLiteral("full text"));
                 }))},
        timers};
    std::unique_ptr<toolkit::HeadlessView> view;
    std::optional<test_support::PageTester> page;
};

TEST_F(MitmExchangeDetailTest, TheOverviewOfAPendingExchangeHasNoDurationYet)
{
    models::MitmExchange exchange;
    exchange.url = "https://a.test/";
    exchange.method = "GET";
    exchange.pending = true;
    exchange.responseSize = 0;
    const std::string pending = labelsAndTexts(mitmExchangeBasicInfo(*words, exchange));
    EXPECT_NE(pending.find("Status=In progress;"), std::string::npos) << pending;
    EXPECT_EQ(pending.find("Duration="), std::string::npos) << pending;
    EXPECT_EQ(pending.find("Time to first byte="), std::string::npos) << pending;
    // The request size was never set here, so its row is left out altogether and not shown as
    // zero.
    EXPECT_EQ(pending.find("Request body="), std::string::npos) << pending;

    exchange.pending = false;
    exchange.status = 200;
    // Times are in milliseconds and sizes in bytes: 1234 becomes "1.2 s", 120 stays "120 ms", and
    // 1536 / 1024 gives "1.5KB".
    exchange.duration = 1234;
    exchange.ttfb = 120;
    exchange.requestSize = 1536;
    const std::string done = labelsAndTexts(mitmExchangeBasicInfo(*words, exchange));
    EXPECT_NE(done.find("Status=200;"), std::string::npos) << done;
    // Searching for the three rows as one string checks their order as well as their values.
    EXPECT_NE(done.find("Time to first byte=120 ms;Duration=1.2 s;Request body=1.5KB;"),
              std::string::npos)
        << done;

    // Status 0 on an exchange that is no longer pending means no status was received, so the row
    // disappears instead of reading "0".
    exchange.status = 0;
    EXPECT_EQ(labelsAndTexts(mitmExchangeBasicInfo(*words, exchange)).find("Status="),
              std::string::npos);
    // A rule name with a translation gets its label; a name without one, such as "mock", is shown
    // as it came.
    EXPECT_EQ(matchedRuleLabel(*words, "map-local"), "Map local");
    EXPECT_EQ(matchedRuleLabel(*words, "mock"), "mock");
}

TEST_F(MitmExchangeDetailTest, HeadersAreSortedByCodeUnitWithARowPerValue)
{
    // Upper case sorts before lower case by code unit: "A" is 0x41, "X" is 0x58 and "a" is 0x61.
    // "Accept" and "accept" therefore stay two headers at opposite ends, and "b" and "c" keep
    // their own order within "Accept".
    const models::MitmHeaders headers{
        {"accept", {"a"}}, {"X-Trace", {"x"}}, {"Accept", {"b", "c"}}};
    EXPECT_EQ(labelsAndTexts(mitmHeaderRows(headers)), "Accept=b;Accept=c;X-Trace=x;accept=a;");
}

TEST_F(MitmExchangeDetailTest, TheOverviewShowsTheMatchedRulesWithTheirPhase)
{
    models::MitmExchange exchange;
    exchange.url = "https://a.test/";
    exchange.status = 200;
    // The second action has neither phase nor detail, and its name alone must still be listed.
    exchange.actions = {{"url-rewrite", "request", "to b.test"}, {"script", "", ""}};
    const QStringList texts = textsOf(std::make_shared<MitmExchangeDetail>(container, exchange));
    for (const char* shown : {"Overview", "URL rewrite", "Request", "to b.test", "Script"})
        EXPECT_TRUE(texts.contains(shown)) << shown << " not in " << texts.join('|').toStdString();
}

TEST_F(MitmExchangeDetailTest, ASideWithNothingRecordedSaysSo)
{
    models::MitmExchange exchange;
    exchange.id = 3;
    exchange.status = 200;
    // The last argument picks the side: false is the request, as the expected texts show.
    const QStringList empty = textsOf(std::make_shared<MitmSideView>(container, exchange, false));
    EXPECT_TRUE(empty.contains("No Request yet")) << empty.join('|').toStdString();
    // With bytes counted but the exchange still running, the side shows its body section as in
    // progress, not the empty message.
    exchange.pending = true;
    exchange.requestSize = 10;
    const QStringList texts = textsOf(std::make_shared<MitmSideView>(container, exchange, false));
    EXPECT_TRUE(texts.contains("Request body"));
    EXPECT_TRUE(texts.contains("In progress"));
}

std::string pngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // A QImage made from a size and a format has uninitialised pixels, so it is filled before it
    // is encoded.
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

TEST_F(MitmExchangeDetailTest, BodiesShowAsTheirKindWithTheirNotes)
{
    struct Case {
        const char* name;
        models::MitmBodyContent content;
        QStringList shown;
        QStringList absent;
    };
    models::MitmBodyContent lost;
    // Truncated with no bytes at all means nothing was kept. The section must then say so, and not
    // claim that the start of the body was recorded.
    lost.truncated = true;
    models::MitmBodyContent undecoded;
    undecoded.bytes = "\x1f\x8b";
    undecoded.undecodedEncoding = "x-foo";
    models::MitmBodyContent brokenImage;
    brokenImage.kind = models::MitmBodyKind::Image;
    // The kind says image and the bytes begin like a PNG, but they do not decode, so the section
    // falls back to the binary presentation.
    brokenImage.bytes = "\x89PNG broken";
    models::MitmBodyContent protobuf;
    protobuf.kind = models::MitmBodyKind::Text;
    // The preview equals the whole text, so there is nothing more to open and "View all" must be
    // absent.
    protobuf.bytes = protobuf.text = protobuf.preview = "1: 150";
    protobuf.format = models::MitmBodyFormat::Protobuf;
    const Case cases[] = {
        {"not kept",
         lost,
         {"Not recorded while memory was short."},
         {"Binary data", "Hex", "Only the start of this body was recorded."}},
        {"unknown coding",
         undecoded,
         {"Binary data", "Could not decode x-foo, so this is the data as it was sent."},
         {"Hex"}},
        {"broken image", brokenImage, {"Binary data", "Hex"}, {}},
        {"protobuf",
         protobuf,
         {"1: 150", "Hex",
          "Read as Protobuf without its schema: field numbers only, and the types are guesses."},
         {"View all"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList texts = textsOf(
            std::make_shared<MitmBodySection>(container, QStringLiteral("Body"), c.content));
        // QStringList::contains compares whole entries, so "Hex" matches only a text that is
        // exactly "Hex", not a sentence containing it.
        for (const QString& text : c.shown)
            EXPECT_TRUE(texts.contains(text))
                << text.toStdString() << " not in " << texts.join('|').toStdString();
        for (const QString& text : c.absent)
            EXPECT_FALSE(texts.contains(text)) << text.toStdString();
    }
}

TEST_F(MitmExchangeDetailTest, ALongTextOpensWholeAndReadOnlyInItsLanguage)
{
    models::MitmBodyContent json;
    json.kind = models::MitmBodyKind::Text;
    json.text = "{\n  \"a\": 1,\n  \"b\": 2\n}";
    json.bytes = json.text;
    // Only the first lines of the text. Being shorter than the full text is what brings up "View
    // all".
    json.preview = "{\n  \"a\": 1,";
    json.language = models::Language::Json;
    const QStringList texts = textsOf(
        std::make_shared<MitmBodySection>(container, QStringLiteral("Response body"), json));
    // Has to stop the test on failure, because the search result below is dereferenced without a
    // check for the end.
    ASSERT_TRUE(texts.contains("View all"));
    // textsOf returns strings only; the same view is asked again to get the bounds for the tap.
    const std::vector<test_support::ShownText> shown = test_support::shownTexts(*view);
    const auto viewAll = std::ranges::find_if(
        shown, [](const test_support::ShownText& text) { return text.text == "View all"; });
    view->tap(viewAll->bounds.center());
    view->advance(1s);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].title, "Response body");
    // The page receives the full text, although the section itself showed just the preview.
    EXPECT_EQ(pages[0].text.toStdString(), json.text);
    EXPECT_EQ(pages[0].language, page_hooks::TextPageLanguage::Json);
}

TEST_F(MitmExchangeDetailTest, AnImageIsDecodedNoLargerThanItIsShown)
{
    // The tighter limit sets the scale: 240 / 1000 = 0.24 against 1600 / 100 = 16, so 100 by 1000
    // becomes 24 by 240.
    const std::optional<QImage> tall = decodedBodyImage(pngOf({100, 1000}), {1600, 240});
    ASSERT_TRUE(tall);
    EXPECT_EQ(tall->size(), QSize(24, 240));
    // Already within the limits, so it keeps its size; decoding shrinks but does not enlarge.
    const std::optional<QImage> small = decodedBodyImage(pngOf({10, 20}), {1600, 240});
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size(), QSize(10, 20));
    EXPECT_FALSE(decodedBodyImage("\x89PNG broken", {1600, 240}));
}

TEST_F(MitmExchangeDetailTest, TheHexDumpFitsItsRowsToTheWidth)
{
    models::MitmBodyContent content;
    // One byte more than a full row of 16, so that the wide layout ends in a row holding a single
    // byte.
    content.bytes = std::string(17, 'A');
    content.truncated = true;
    // Keeps the dump rows and drops titles and notes. The six-digit hex offsets of these 17 bytes
    // reach only 000010, so all of them start with "0000".
    auto hexRows = [](const QStringList& texts) {
        QStringList rows;
        for (const QString& text : texts)
            if (text.startsWith("0000"))
                rows << text;
        return rows;
    };
    QStringList texts =
        textsOf(std::make_shared<MitmHexView>(container, QStringLiteral("Body"), content), 800);
    EXPECT_TRUE(texts.contains("Only the start of this body was recorded."))
        << texts.join('|').toStdString();
    QStringList rows = hexRows(texts);
    ASSERT_EQ(rows.size(), 2) << texts.join('|').toStdString();
    EXPECT_TRUE(rows[0].startsWith("000000  41 41"));
    // The offset is in hex, 0x10 being 16. The 15 missing bytes are padded with three columns
    // each, which keeps the character column aligned with the row above.
    EXPECT_EQ(rows[1], "000010  41 " + QString(15 * 3, ' ') + " A");

    rows = hexRows(
        textsOf(std::make_shared<MitmHexView>(container, QStringLiteral("Body"), content), 120));
    // The narrow width leaves room for four bytes a row: offsets 0, 4, 8, c and 10 make five rows,
    // and the last one pads for three missing bytes.
    ASSERT_EQ(rows.size(), 5) << rows.join('|').toStdString();
    EXPECT_EQ(rows[4], "000010  41 " + QString(3 * 3, ' ') + " A");
}

TEST_F(MitmExchangeDetailTest, CopyAsBase64CopiesTheBytesAndSaysSo)
{
    models::MitmBodyContent content;
    // The length is given because the first byte is zero; without it the string would be built
    // empty.
    content.bytes = std::string("\x00\x01hex\xff", 6);
    textsOf(std::make_shared<MitmHexView>(container, QStringLiteral("Body"), content));
    // The clipboard is shared by the whole process, so text left by an earlier test could
    // otherwise pass for this copy.
    QGuiApplication::clipboard()->clear();
    view->pump();
    // The button is found by its accessibility label, not by a drawn text.
    const std::optional<QRectF> copy =
        test_support::findSemanticsBounds(view->root().renderView(), "Copy as Base64");
    ASSERT_TRUE(copy);
    view->tap(copy->center());
    // The copy is reported through a banner, so its arrival is the signal that the clipboard can
    // be read.
    test_support::processUntil([&] { return !presenter->banners.empty(); });
    EXPECT_EQ(presenter->bannerTexts(), std::vector<std::string>{"Copied successfully"});
    // The bytes 00 01 68 encode to "AAFo" and 65 78 ff to "ZXj/". The final slash shows the
    // standard alphabet, not the URL one.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("AAFoZXj/"));
}

} // namespace
} // namespace features::connection
