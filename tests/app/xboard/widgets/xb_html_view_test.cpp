/*
 * Checks how panel HTML becomes a drawn document: cleaning, colours, links, embedded components
 * and drawing in bands. The stage mounts the view, finds the document component it built and
 * paints that document again into a display list of its own, so tests can compare glyph runs with
 * their colours and fonts instead of pixels. The link test also taps at positions taken from those
 * runs, which works because the view sits at the window's top left. The last test needs no stage
 * and calls the slot cutter directly.
 */
#include "app/xboard/util/html_contrast.h"
#include "app/xboard/widgets/panel_links.h"
#include "app/xboard/widgets/panel_text.h"
#include "app/xboard/widgets/xb_html_view.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"

#include <QRawFont>
#include <QTextBlock>

#include <algorithm>

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

// Read when the program starts, so XbTokens::light() has to work before main runs.
const toolkit::Color kHtmlLightCard = XbTokens::light().card;
const toolkit::Color kHtmlLightText = XbTokens::light().text;

// An HTML view 320 wide on a page in a headless view (at the top left, under a light theme,
// unless told otherwise), and what it drew.
class HtmlStage {
public:
    HtmlStage() : view({400, 600}) {}

    // Only the width is fixed; the height is left open so that the document can take what it
    // needs. The key is what box() later finds the view by.
    void show(const QString& html, XbHtmlViewOptions options,
              std::shared_ptr<const lumiq::ThemeData> theme = lumiq::testing::kitTheme(),
              QPointF at = {})
    {
        view.setContent(lumiq::testing::onPage(
            at,
            toolkit::ConstrainedBox::sized(
                320, std::nullopt,
                std::make_shared<XbHtmlView>(html, std::move(options), m_key.key())),
            std::move(theme)));
        view.pump();
    }

    // Walks the tree below the keyed view and returns the last document component it meets, or
    // null if there is none. Call show() first, since the key has no context before the view is
    // mounted. The result belongs to the tree, so it must not be kept across another show().
    [[nodiscard]] const XbHtmlDocumentBox* box()
    {
        const XbHtmlDocumentBox* found = nullptr;
        visit(*dynamic_cast<toolkit::Element*>(m_key.currentContext()),
              [&found](toolkit::Element& element) {
                  if (const auto* box =
                          dynamic_cast<const XbHtmlDocumentBox*>(&element.component()))
                      found = box;
              });
        return found;
    }

    // Paints the document anew in the text colour the view chose, so the runs carry the colours it
    // is drawn with. Empty when no document was built.
    [[nodiscard]] std::vector<toolkit::DisplayList::DrawGlyphRun> glyphRuns()
    {
        toolkit::DisplayList list;
        toolkit::Canvas canvas(list);
        const XbHtmlDocumentBox* found = box();
        if (!found)
            return {};
        // The zero offset leaves positions relative to the document, wherever the page has placed
        // the view.
        found->document().paint(canvas, QPointF(), found->text());
        std::vector<toolkit::DisplayList::DrawGlyphRun> runs;
        collectRuns(list, runs);
        return runs;
    }

    // Appends runs in drawing order and goes down into nested pictures, because the document keeps
    // its text in those. Looking at the top level alone would find none.
    static void collectRuns(const toolkit::DisplayList& list,
                            std::vector<toolkit::DisplayList::DrawGlyphRun>& runs)
    {
        for (const auto& command : list.commands()) {
            if (const auto* run = std::get_if<toolkit::DisplayList::DrawGlyphRun>(&command))
                runs.push_back(*run);
            else if (const auto* picture = std::get_if<toolkit::DisplayList::DrawPicture>(&command))
                collectRuns(*picture->picture, runs);
        }
    }

    toolkit::HeadlessView view;

private:
    // Visits the parent before its children, depth first.
    static void visit(toolkit::Element& element,
                      const std::function<void(toolkit::Element&)>& visitor)
    {
        visitor(element);
        element.visitChildren([&visitor](toolkit::Element& child) { visit(child, visitor); });
    }

    toolkit::GlobalKey m_key;
};

TEST(XbHtmlView, AWholePageBecomesItsParagraphInTheTextColour)
{
    // The page asks for red twice and for 40 px in the head's sheet. Of all its styling only the
    // bold may survive, and the placeholder in braces must be gone.
    const QString page = QStringLiteral(
        "<!DOCTYPE html><html><head><style>p { color: #ff0000; font-size: 40px }</style>"
        "</head><body><p style=\"color: #ff0000; font-weight: bold\">Hello {{name}}</p>"
        "</body></html>");
    HtmlStage stage;
    stage.show(cleanNoticeHtml(page), {});
    const XbHtmlDocumentBox* box = stage.box();
    ASSERT_NE(box, nullptr);
    // Trimming drops the space that stood between the word and the removed placeholder.
    EXPECT_EQ(box->document().document().toPlainText().trimmed(), QStringLiteral("Hello"));
    const auto runs = stage.glyphRuns();
    ASSERT_FALSE(runs.empty());
    for (const auto& run : runs) {
        EXPECT_EQ(run.color, kHtmlLightText.toQColor());
        // The limit is DemiBold and not Bold, so a font whose nearest face is a little lighter
        // still passes.
        EXPECT_GE(run.glyphs.rawFont().weight(), QFont::DemiBold);
        // The head's sheet is gone with the head: the size is the view's own.
        EXPECT_LT(run.glyphs.rawFont().pixelSize(), 20);
    }
}

TEST(XbHtmlView, TheContrastPassDarkensPaleTextOnTheCardBeforeItIsDrawn)
{
    // Declared before the stage because the view is given an extension that refers to it. Locals
    // are destroyed in reverse order, so the stage goes first.
    XbHtmlContrastExtension contrast(kHtmlLightCard.toQColor(), kHtmlLightText.toQColor());
    XbHtmlViewOptions options;
    options.extensions.push_back([&contrast](QTextDocument& document) { contrast.run(document); });
    HtmlStage stage;
    stage.show(
        QStringLiteral("<p style=\"color:#cccccc\">pale</p><p style=\"color:#222\">dark</p>"),
        std::move(options));
    const auto runs = stage.glyphRuns();
    // One run for each paragraph in source order: the pale one, then the dark one.
    ASSERT_EQ(runs.size(), 2u);
    const QColor pale = runs[0].color;
    // Equal channels mean that the grey was darkened without taking on a tint.
    EXPECT_EQ(pale.red(), pale.green());
    EXPECT_EQ(pale.green(), pale.blue());
    EXPECT_LT(pale.red(), 0xCC);
    const double ratio = contrastRatio(pale, kHtmlLightCard.toQColor());
    // The ratio has to land between 4.6 and 4.7. The upper limit catches a pass that overshoots:
    // replacing the colour with one at a ratio of 9 would read well but lose the page's own shade.
    EXPECT_GE(ratio, 4.6);
    EXPECT_LT(ratio, 4.7);
    // Text that already reads keeps its colour.
    EXPECT_EQ(runs[1].color, QColor(0x22, 0x22, 0x22));
}

TEST(XbHtmlView, ATappedRelativeLinkOpensResolvedAgainstTheApiAddress)
{
    std::vector<QUrl> opened;
    // Records the address instead of opening it, so the test can count what got this far.
    const presentation::LinkOpener recording = [&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    const QString api = QStringLiteral("https://api.panel.example/");
    XbHtmlViewOptions options;
    // The view reports the tapped address, and openPanelLink joins it to the API address:
    // /plans?id=3 gains the scheme and host.
    options.onLinkTap = [&](const QString& address) { openPanelLink(address, api, recording); };
    HtmlStage stage;
    stage.show(QStringLiteral("<p>Read <a href=\"/plans?id=3\">the plans</a> first</p>"
                              "<p><a href=\"javascript:alert(1)\">script</a></p>"),
               std::move(options));
    const auto runs = stage.glyphRuns();
    // The text before the link, the link, the text after it and the script link give at least four
    // runs, so index 1 and the last run are the two links.
    ASSERT_GE(runs.size(), 4u);
    // Beside the link, then on it, then on the script link.
    stage.view.tap(runs[0].glyphs.boundingRect().center());
    // Checked before the link itself is tapped, so that a hit beside it cannot hide behind the
    // real one.
    EXPECT_TRUE(opened.empty());
    stage.view.tap(runs[1].glyphs.boundingRect().center());
    stage.view.tap(runs.back().glyphs.boundingRect().center());
    // Three taps but one address: the plain text and the script link added nothing.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(), QStringLiteral("https://api.panel.example/plans?id=3"));
}

TEST(XbHtmlView, LinksTakeTheSchemesPrimaryAndDrawNothingOutsideTheView)
{
    for (const lumiq::Brightness brightness : {lumiq::Brightness::Light, lumiq::Brightness::Dark}) {
        SCOPED_TRACE(brightness == lumiq::Brightness::Light ? "light" : "dark");
        const auto theme = lumiq::testing::kitTheme(brightness);
        // Away from the top left, so that something painted without the view's offset falls
        // outside its rectangle and is counted below.
        const QPointF at(30, 200);
        HtmlStage stage;
        stage.show(QStringLiteral("<p>See <a href=\"/plan\">plans</a> or "
                                  "<a href=\"/faq\" style=\"color:#00aa00\">help</a></p>"),
                   {}, theme, at);
        const auto runs = stage.glyphRuns();
        // Plain text at 0 and 2, links at 1 and 3. The first link takes the scheme's primary,
        // while the second keeps the colour written on it.
        ASSERT_EQ(runs.size(), 4u);
        EXPECT_EQ(runs[1].color, toolkit::Color(theme->colorScheme().primary).toQColor());
        EXPECT_EQ(runs[3].color, QColor(0x00, 0xaa, 0x00));
        // The view draws each link's line itself; a run that asked the painter for one as well
        // got it drawn a second time somewhere else on the page.
        for (const auto& run : runs)
            EXPECT_FALSE(run.glyphs.underline() || run.glyphs.overline() || run.glyphs.strikeOut());

        const QRectF drawn(at, stage.box()->document().size());
        const QImage image = stage.view.render();
        // Pixels are judged by their centres, hence the 0.5. The one at x = 29 has its centre at
        // 29.5, left of the view's edge at 30, so it must show the bare page colour.
        int outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!drawn.contains(QPointF(x + 0.5, y + 0.5)) &&
                    image.pixel(x, y) != lumiq::testing::kPage.toQColor().rgba())
                    ++outside;
        EXPECT_EQ(outside, 0);
    }
}

// A scrolled view replays only the pictures that meet its clip, so a long document must come
// as pictures of parts of it, kept between frames, or every frame draws all of it.
TEST(XbHtmlView, ALongDocumentIsDrawnAsKeptBandsThatAViewOutsideThemPassesOver)
{
    HtmlStage stage;
    QString html = QStringLiteral("<p>first paragraph</p>");
    for (int index = 0; index < 400; ++index)
        html += QStringLiteral("<p>paragraph %1 of the guide</p>").arg(index);
    stage.show(html, {});
    const XbHtmlDocument& document = stage.box()->document();
    const toolkit::Color text = stage.box()->text();
    // A window 600 high that starts halfway down the document, far from the first paragraph. It is
    // only a rectangle to hold the bands against; nothing is scrolled.
    const QRectF view(0, document.size().height() / 2, 320, 600);

    toolkit::DisplayList frame;
    toolkit::Canvas canvas(frame);
    document.paint(canvas, QPointF(), text);
    std::vector<toolkit::DisplayList::DrawGlyphRun> all;
    std::vector<toolkit::DisplayList::DrawGlyphRun> replayed;
    std::vector<std::shared_ptr<const toolkit::DisplayList>> pictures;
    for (const auto& command : frame.commands()) {
        const auto* picture = std::get_if<toolkit::DisplayList::DrawPicture>(&command);
        // A run drawn straight into the frame would belong to no band and could not be passed
        // over, so only pictures are allowed at this level.
        ASSERT_NE(picture, nullptr);
        pictures.push_back(picture->picture);
        HtmlStage::collectRuns(*picture->picture, all);
        // Plays the part of a clipped view: a picture whose bounds miss the rectangle is skipped
        // whole.
        if (picture->picture->bounds().intersects(view))
            HtmlStage::collectRuns(*picture->picture, replayed);
    }
    // The first paragraph and the 400 numbered ones give one run each, so no band loses or repeats
    // a line.
    ASSERT_EQ(all.size(), 401u);
    // True for runs that end above y = 40, where the first paragraph lies. It must be found in the
    // full set and not in the replayed one.
    const auto drawsFirst = [](const toolkit::DisplayList::DrawGlyphRun& run) {
        return run.origin.y() + run.glyphs.boundingRect().bottom() < 40;
    };
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), drawsFirst));
    EXPECT_FALSE(std::any_of(replayed.begin(), replayed.end(), drawsFirst));
    // 401 / 10 is 40 in whole numbers, so at most 39 runs may be replayed.
    EXPECT_LT(replayed.size(), all.size() / 10);
    // Nothing the view shows is left out with the bands it passes over.
    const auto shown = std::count_if(all.begin(), all.end(), [&view](const auto& run) {
        return run.glyphs.boundingRect().translated(run.origin).intersects(view);
    });
    // Without this, two counts of zero would pass the comparison that follows.
    EXPECT_GT(shown, 0);
    EXPECT_EQ(
        std::count_if(replayed.begin(), replayed.end(),
                      [&view](const auto& run) {
                          return run.glyphs.boundingRect().translated(run.origin).intersects(view);
                      }),
        shown);

    // The next frame draws the same pictures; another text colour draws them afresh in it.
    toolkit::DisplayList next;
    toolkit::Canvas nextCanvas(next);
    document.paint(nextCanvas, QPointF(), text);
    ASSERT_EQ(next.commands().size(), pictures.size());
    // Compared by pointer, since a new picture with equal content would still mean that the band
    // was drawn again.
    for (std::size_t index = 0; index < pictures.size(); ++index)
        EXPECT_EQ(std::get<toolkit::DisplayList::DrawPicture>(next.commands()[index]).picture,
                  pictures[index]);
    // The kept pictures hold the earlier text colour, so they cannot serve for another one. The
    // run count shows that the redrawn set is complete.
    toolkit::DisplayList recoloured;
    toolkit::Canvas recolouredCanvas(recoloured);
    document.paint(recolouredCanvas, QPointF(), toolkit::Color(0xFF00AA00));
    std::vector<toolkit::DisplayList::DrawGlyphRun> green;
    HtmlStage::collectRuns(recoloured, green);
    ASSERT_EQ(green.size(), all.size());
    EXPECT_EQ(green.front().color, QColor(0x00, 0xaa, 0x00));
}

TEST(XbHtmlView, SlottedTagsAreShownByTheirBuildersInTheText)
{
    std::vector<XbHtmlElement> seen;
    XbHtmlViewOptions options;
    // One builder serves both tags. The size is given twice, once for the component and once as
    // the room that the text layout keeps free for it; the slot rectangles below are checked
    // against the second.
    const auto builder = [&seen](const XbHtmlElement& element) {
        seen.push_back(element);
        return XbHtmlSlot{toolkit::ConstrainedBox::sized(60, 20), QSizeF(60, 20)};
    };
    options.tagBuilders = {{QStringLiteral("img"), builder}, {QStringLiteral("button"), builder}};
    HtmlStage stage;
    // The capital tag name, the single quotes and the value without quotes are deliberate: the
    // element must still arrive with a lower-case tag and readable attributes.
    stage.show(QStringLiteral("<p>a <IMG src='/i.png' alt=x> b</p>"
                              "<p><button data-xb-copy=\"K&amp;1\"> Copy <b>it</b> </button></p>"),
               std::move(options));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].tag, QStringLiteral("img"));
    EXPECT_EQ(seen[0].attributes.value(QStringLiteral("src")), QStringLiteral("/i.png"));
    EXPECT_EQ(seen[1].tag, QStringLiteral("button"));
    // The ampersand entity in the attribute is decoded, so a builder gets the plain value.
    EXPECT_EQ(seen[1].attributes.value(QStringLiteral("data-xb-copy")), QStringLiteral("K&1"));
    // The bold tags and the outer spaces are dropped, while the space between the two words stays.
    EXPECT_EQ(seen[1].text, QStringLiteral("Copy it"));
    const XbHtmlDocumentBox* box = stage.box();
    ASSERT_NE(box, nullptr);
    const std::vector<QRectF>& rects = box->document().slotRects();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].size(), QSizeF(60, 20));
    // The image follows a letter on its line, so it cannot start at 0. The button is in the next
    // paragraph and so lies lower, with a tolerance of 1.
    EXPECT_GT(rects[0].left(), 0);
    EXPECT_GT(rects[1].top(), rects[0].bottom() - 1);
    // The button's text is the component's, not the document's.
    EXPECT_FALSE(box->document().document().toPlainText().contains(QStringLiteral("Copy")));
}

TEST(XbHtmlView, CutSlotsReachTheirOwnClosingTagWhateverItsCaseOrSpacing)
{
    struct Case {
        const char* name;
        QString html;
        std::vector<QString> texts;
        // The HTML left around the slots, one piece more than there are slots: each slot lies
        // between two neighbouring pieces, and a piece may be empty.
        std::vector<QString> pieces;
    };
    // Nesting is not counted. In the third case the first closing tag ends the slot, so x and y
    // are its text, and the rest stays in the last piece with the second closing tag still in it.
    const Case cases[] = {
        {"a closing tag in capitals, with space before its end",
         QStringLiteral("a<button>x</BUTTON\n >b<button>y</button>c"),
         {QStringLiteral("x"), QStringLiteral("y")},
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {"a longer tag name is no closing tag",
         QStringLiteral("<button>x</buttons>y</button>z"),
         {QStringLiteral("xy")},
         {QString(), QStringLiteral("z")}},
        {"a button within a button belongs to the first",
         QStringLiteral("<button>x<button>y</button>z</button>w"),
         {QStringLiteral("xy")},
         {QString(), QStringLiteral("z</button>w")}},
        {"an unclosed button reaches the end",
         QStringLiteral("a<button>x"),
         {QStringLiteral("x")},
         {QStringLiteral("a"), QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the second case the longer closing name is passed over like any other tag, so the
        // slot runs on to the real one and its text joins up to xy.
        const XbHtmlSlots cut = cutHtmlSlots(c.html, {QStringLiteral("button")});
        std::vector<QString> texts;
        for (const XbHtmlElement& element : cut.elements)
            texts.push_back(element.text);
        EXPECT_EQ(texts, c.texts);
        // An unclosed button takes everything up to the end, which leaves an empty last piece and
        // not a missing one.
        EXPECT_EQ(cut.pieces, c.pieces);
    }
}

} // namespace
} // namespace xbpanel
