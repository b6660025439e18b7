/*
 * Checks that the font families the kit asks for lead to usable installed fonts, and that the
 * fallback list for Han characters follows the user's locales. The substitution tests depend on
 * the fonts installed on the machine and on pairs registered before they run; they ask Qt which
 * font it really took, or draw text and look at the pixels. The fallback tests compare plain lists
 * and need no fonts.
 */
#include "lumiq_ui/kit/font.h"

#include "lumiq_ui/theme/app_text_style.h"
#include "lumiq_ui/theme/theme_data.h"
#include "lumiq_ui/theme/typography.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace lumiq {
namespace {

// Sets the size in pixels, not points, so the result does not vary with the screen's resolution.
// The images have the same size and format, so two of them can be compared directly.
QImage draw(const QString& family, const QString& text)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(family);
    font.setPixelSize(40);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, 64, 64), Qt::AlignCenter, text);
    return image;
}

// Grey has equal channels, so black text with smoothed edges on white stays below the limit. A
// pixel of (255, 200, 40) counts, since red and green differ by 55. The limit of 40 lets slightly
// tinted edges pass as grey.
bool hasColour(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (std::abs(qRed(pixel) - qGreen(pixel)) > 40 ||
                std::abs(qGreen(pixel) - qBlue(pixel)) > 40)
                return true;
        }
    }
    return false;
}

// The test main registers the pairs, as the program's start does.
TEST(FontSubstitution, TheKitsWindowsFamiliesResolveToTheInstalledOnes)
{
    const std::pair<QString, QString> cases[] = {
        {"Segoe UI", "Inter"},
        {"Microsoft YaHei UI", "Noto Sans CJK SC"},
        {"Microsoft JhengHei UI", "Noto Sans CJK TC"},
        {"Yu Gothic UI", "Noto Sans CJK JP"},
        {"Meiryo UI", "Noto Sans CJK JP"},
        {"Malgun Gothic", "Noto Sans CJK KR"},
    };
    for (const auto& [family, installed] : cases) {
        SCOPED_TRACE(family.toStdString());
        // QFont::family() would just repeat the name asked for; QFontInfo tells the family that
        // was matched.
        EXPECT_EQ(QFontInfo(QFont(family)).family(), installed);
    }
    // The same character in the simplified and the traditional family is drawn differently.
    EXPECT_NE(draw("Microsoft YaHei UI", u"骨"_qs), draw("Microsoft JhengHei UI", u"骨"_qs));
    // A colour font brings its own colours and ignores the black pen, while an ordinary letter
    // takes the pen's. The second check guards against hasColour() saying yes to everything.
    EXPECT_TRUE(hasColour(draw("Twemoji", u"😀"_qs)));
    EXPECT_FALSE(hasColour(draw("Segoe UI", "A")));
}

// A weight without a face of its own is drawn with its neighbour's, and the type scale's
// emphasis disappears: a semi-bold headline looks like a bold one.
TEST(FontSubstitution, EveryWeightOfTheTypeScaleGetsAFaceOfItsOwn)
{
    const auto theme = ThemeData::create({});
    // A missing weight reports the weight asked for; only the face's style name tells.
    std::map<int, QString> faces;
    // Relies on Caption2 being the last entry of the enumeration and on values without gaps. An
    // entry added after it would not be covered.
    for (int entry = 0; entry <= int(AppTextStyle::Caption2); ++entry) {
        for (const bool emphasized : {false, true}) {
            const auto style =
                applyTextStyle(AppTextStyle(entry), theme->bodyTextStyle(), emphasized);
            // Keyed by weight, so styles that share a weight leave one entry, and the check below
            // compares weights rather than styles.
            faces[*style.fontWeight] = QFontInfo(style.font(1.0)).styleName();
        }
    }
    // With a single weight the faces would be distinct trivially, so the scale has to yield at
    // least three.
    ASSERT_GE(faces.size(), 3u);
    std::set<QString> distinct;
    for (const auto& [weight, face] : faces) {
        SCOPED_TRACE(::testing::Message() << weight << " is drawn " << face.toStdString());
        // insert() reports false when another weight has already brought the same face.
        EXPECT_TRUE(distinct.insert(face).second);
    }
}

// Keeps the order of the tags, which matters because the first deciding locale wins.
std::vector<FontLocale> locales(std::initializer_list<const char*> tags)
{
    std::vector<FontLocale> parsed;
    for (const char* tag : tags)
        parsed.push_back(FontLocale::parse(QString::fromLatin1(tag)));
    return parsed;
}

TEST(CjkFontFallback, PicksTheHanFontsOfTheFirstDecidingLocale)
{
    struct Case {
        const char* name;
        std::optional<QString> family;
        std::vector<FontLocale> locales;
        QStringList expected;
    };
    // For en-US and ja-JP the first says nothing about Han characters, so the second picks the
    // Japanese fonts. In zh-Hans-HK the script wins, although HK without a script gives the
    // traditional font. A chosen family puts Segoe UI in front of the Han fonts.
    const Case cases[] = {
        {"no locale decides", std::nullopt, locales({"en-US"}), {"Microsoft YaHei UI"}},
        {"none at all", std::nullopt, {}, {"Microsoft YaHei UI"}},
        {"chosen family, Taiwan",
         QString("Inter"),
         locales({"zh-TW"}),
         {"Segoe UI", "Microsoft JhengHei UI"}},
        {"second locale decides",
         std::nullopt,
         locales({"en-US", "ja-JP"}),
         {"Yu Gothic UI", "Meiryo UI"}},
        {"script beats country", std::nullopt, locales({"zh-Hans-HK"}), {"Microsoft YaHei UI"}},
        {"Hong Kong without script", std::nullopt, locales({"zh_HK"}), {"Microsoft JhengHei UI"}},
        {"Macau", std::nullopt, locales({"zh-MO"}), {"Microsoft JhengHei UI"}},
        {"traditional script", std::nullopt, locales({"zh-Hant"}), {"Microsoft JhengHei UI"}},
        {"first deciding wins", std::nullopt, locales({"zh-CN", "ko-KR"}), {"Microsoft YaHei UI"}},
        {"Korean", std::nullopt, locales({"fr-FR", "ko-KR"}), {"Malgun Gothic"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cjkFontFallback(c.family, c.locales), c.expected);
    }
    // On Linux the general families come first and the Korean ones last. The bare language is
    // enough to choose them.
    EXPECT_EQ(cjkFontFallback(QString("Inter"), locales({"ko"}), TargetPlatform::Linux),
              (QStringList{"Roboto", "Ubuntu", "Cantarell", "DejaVu Sans", "Liberation Sans",
                           "Arial", "Noto Sans CJK KR", "Noto Sans KR", "Source Han Sans K"}));
    // On Android the list stays empty even for a locale that decides.
    EXPECT_EQ(cjkFontFallback(std::nullopt, locales({"ja"}), TargetPlatform::Android),
              QStringList{});
}

TEST(CjkFontFallback, ReadsLocaleTagsWithReplacedCodes)
{
    // Case is normalised part by part: language in lower case, script with a capital, country in
    // capitals.
    EXPECT_EQ(FontLocale::parse(u"zh-hant-tw"), (FontLocale{"zh", "Hant", "TW"}));
    // An underscore separates like a hyphen, and three digits are a region, not a script, which
    // stays empty.
    EXPECT_EQ(FontLocale::parse(u"es_419"), (FontLocale{"es", "", "419"}));
    EXPECT_EQ(FontLocale::parse(u""), FontLocale{});
    // iw is the old code for Hebrew. It decides nothing, so the Japanese locale after it does.
    EXPECT_EQ(hanVariantOf(locales({"iw-IL", "ja"})), HanVariant::Japanese);
    EXPECT_EQ(toString(HanVariant::Korean), "_HanVariant.korean");
}

} // namespace
} // namespace lumiq
