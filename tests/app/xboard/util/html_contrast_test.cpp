#include "app/xboard/util/html_contrast.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

const QColor kLightCard(0xFF, 0xFF, 0xFF);
const QColor kDarkCard(0x1E, 0x1E, 0x1E);

QTextCharFormat formatAt(QTextDocument& document, const QString& text)
{
    QTextCursor cursor = document.find(text);
    EXPECT_FALSE(cursor.isNull()) << text.toStdString();
    // The format of the found text's last character.
    return cursor.charFormat();
}

TEST(HtmlContrast, RatiosFollowTheLuminancesOfTheCompositedColours)
{
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(kDarkCard, kDarkCard), 1.0, 1e-9);
    // Half-transparent black over white is mid grey, whatever its own channels say.
    EXPECT_NEAR(contrastRatio(QColor(0, 0, 0, 128), Qt::white),
                contrastRatio(QColor(127, 127, 127), Qt::white), 0.02);
}

TEST(HtmlContrast, KeepsReadableTextAndLightensUnreadableTextJustEnough)
{
    EXPECT_EQ(readableColor(Qt::black, kLightCard), QColor(Qt::black));

    const QColor grey(0x44, 0x44, 0x44);
    const QColor lightened = readableColor(grey, kDarkCard);
    EXPECT_GE(contrastRatio(lightened, kDarkCard), 4.6);
    // Still grey, and one level darker would not have reached the margin.
    EXPECT_EQ(lightened.red(), lightened.green());
    EXPECT_EQ(lightened.green(), lightened.blue());
    const int level = lightened.red() - 1;
    EXPECT_LT(contrastRatio(QColor(level, level, level), kDarkCard), 4.6);

    // A hue keeps its hue.
    const QColor blue = readableColor(QColor(0x20, 0x30, 0x90), kDarkCard);
    EXPECT_GE(contrastRatio(blue, kDarkCard), 4.6);
    EXPECT_NEAR(blue.hslHueF(), QColor(0x20, 0x30, 0x90).hslHueF(), 0.01);
}

TEST(HtmlContrast, RecoloursTheDocumentAgainstTheBackgroundsTextSitsOn)
{
    QTextDocument document;
    document.setHtml(
        "<p style=\"color:#444444\">grey <b>bold</b> <i>italic</i></p>"
        "<p>unstyled</p>"
        "<p><span style=\"color:#1a1a1a; background-color:#f0f0f0\">on light</span></p>"
        "<table><tr><td style=\"background-color:rgba(255,255,255,0.5)\">"
        "<span style=\"color:#888888\">in cell</span></td></tr></table>");
    XbHtmlContrastExtension pass(kDarkCard, QColor(0x33, 0x33, 0x33));
    pass.run(document);

    for (const char* text : {"grey", "bold", "italic", "unstyled"})
        EXPECT_GE(contrastRatio(formatAt(document, text).foreground().color(), kDarkCard), 4.6)
            << text;
    // Dark text on its own light background already reads.
    EXPECT_EQ(formatAt(document, "on light").foreground().color(), QColor(0x1a, 0x1a, 0x1a));

    // The cell's half-transparent white is stored as the grey it makes over the card, and its
    // text is judged against that grey.
    QTextTable* table = QTextCursor(document.find("in cell")).currentTable();
    ASSERT_NE(table, nullptr);
    const QColor cell = table->cellAt(0, 0).format().background().color();
    EXPECT_EQ(cell.alpha(), 255);
    EXPECT_NEAR(cell.red(), (255 + 0x1E) / 2, 1);
    const QColor inCell = formatAt(document, "in cell").foreground().color();
    EXPECT_GE(contrastRatio(inCell, cell), 4.6);
    EXPECT_LT(contrastRatio(inCell, kDarkCard), 4.5);

    // "grey", "bold" and "italic" share one pair, as do the spaces between them.
    EXPECT_EQ(pass.pairsWorkedOut(), 4);
}

} // namespace
} // namespace xbpanel
