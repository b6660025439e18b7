/*
 * Chooses fallback font families so that Han characters appear in the form the reader expects.
 * Locale tags are parsed into language, script and country, the first locale that settles a
 * variant decides, and the variant and platform together pick the font names. These come after the
 * platform's own families, so they serve only characters the earlier ones lack.
 */
#include "lumiq_ui/kit/font.h"

#include "lumiq_ui/kit/platform_fonts.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace lumiq {
namespace {

// Codes that were replaced in the registries; old systems still report them.
QString currentLanguage(const QString& code)
{
    static const QHash<QString, QString> kReplaced{
        {"iw", "he"}, {"in", "id"}, {"ji", "yi"}, {"jw", "jv"}, {"mo", "ro"}};
    // A code that is not in the table comes back unchanged. The lookup is case-sensitive and
    // expects the lower case that parsing produces.
    return kReplaced.value(code, code);
}

QString currentCountry(const QString& code)
{
    static const QHash<QString, QString> kReplaced{{"BU", "MM"}, {"DD", "DE"}, {"FX", "FR"},
                                                   {"TP", "TL"}, {"YD", "YE"}, {"ZR", "CD"}};
    return kReplaced.value(code, code);
}

// Returns nothing for languages that say nothing about Han characters, so that the caller moves on
// to the next locale. "zh-Hans-HK" is simplified by its script, "zh-HK" traditional by its
// country, and a bare "zh" simplified.
std::optional<HanVariant> variantOf(const FontLocale& locale)
{
    const QString language = currentLanguage(locale.language);
    if (language == "ja")
        return HanVariant::Japanese;
    if (language == "ko")
        return HanVariant::Korean;
    if (language != "zh")
        return std::nullopt;
    // An explicit script settles it before the country does.
    if (locale.script == "Hant")
        return HanVariant::Traditional;
    if (locale.script == "Hans")
        return HanVariant::Simplified;
    const QString country = currentCountry(locale.country);
    return country == "TW" || country == "HK" || country == "MO" ? HanVariant::Traditional
                                                                 : HanVariant::Simplified;
}

QStringList hanFonts(TargetPlatform platform, HanVariant variant)
{
    const auto pick = [variant](QStringList simplified, QStringList traditional,
                                QStringList japanese, QStringList korean) {
        switch (variant) {
        case HanVariant::Simplified:
            return simplified;
        case HanVariant::Traditional:
            return traditional;
        case HanVariant::Japanese:
            return japanese;
        case HanVariant::Korean:
            return korean;
        }
        // Reached only by a value outside the enum.
        return simplified;
    };
    switch (platform) {
    case TargetPlatform::Windows:
        return pick({"Microsoft YaHei UI"}, {"Microsoft JhengHei UI"},
                    {"Yu Gothic UI", "Meiryo UI"}, {"Malgun Gothic"});
    case TargetPlatform::MacOS:
        return pick({"PingFang SC"}, {"PingFang TC"}, {"Hiragino Sans"}, {"Apple SD Gothic Neo"});
    case TargetPlatform::Linux:
        return pick(
            {"Noto Sans CJK SC", "Noto Sans SC", "Source Han Sans SC", "WenQuanYi Micro Hei"},
            {"Noto Sans CJK TC", "Noto Sans TC", "Source Han Sans TC"},
            {"Noto Sans CJK JP", "Noto Sans JP", "Source Han Sans"},
            {"Noto Sans CJK KR", "Noto Sans KR", "Source Han Sans K"});
    // Other platforms add no Han families, and their fallback list ends with the platform's own.
    default:
        return {};
    }
}

} // namespace

FontLocale FontLocale::parse(QStringView tag)
{
    const QList<QStringView> parts = tag.split(QRegularExpression("[-_]"), Qt::SkipEmptyParts);
    FontLocale locale;
    // An empty tag, or one made only of separators, gives a locale with three empty codes, which
    // settles no variant.
    if (parts.isEmpty())
        return locale;
    locale.language = parts.front().toString().toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QStringView part = parts[i];
        const bool letters =
            std::all_of(part.begin(), part.end(), [](QChar c) { return c.isLetter(); });
        // A script counts only before any country, and the first one found stays. "zh-hant-tw"
        // becomes "zh", "Hant" and "TW"; the casing matters because the variant check compares
        // exact strings. The branch below takes two letters, or three characters that are not all
        // letters such as "419", as the country, and keeps the first.
        if (part.size() == 4 && letters && locale.script.isEmpty() && locale.country.isEmpty())
            locale.script = part.left(1).toString().toUpper() + part.mid(1).toString().toLower();
        else if ((part.size() == 2 && letters) || (part.size() == 3 && !letters))
            locale.country = locale.country.isEmpty() ? part.toString().toUpper() : locale.country;
    }
    return locale;
}

QString toString(HanVariant variant)
{
    switch (variant) {
    case HanVariant::Simplified:
        return "_HanVariant.simplified";
    case HanVariant::Traditional:
        return "_HanVariant.traditional";
    case HanVariant::Japanese:
        return "_HanVariant.japanese";
    case HanVariant::Korean:
        return "_HanVariant.korean";
    }
    return {};
}

HanVariant hanVariantOf(const std::vector<FontLocale>& locales)
{
    // Order is preference: for "en", "zh-TW", "ja" the first is skipped and the second gives
    // traditional, so Japanese is never looked at.
    for (const FontLocale& locale : locales) {
        if (const auto variant = variantOf(locale))
            return *variant;
    }
    return HanVariant::Simplified;
}

QStringList cjkFontFallback(const std::optional<QString>& family,
                            const std::vector<FontLocale>& locales, TargetPlatform platform)
{
    const PlatformFonts defaults = platformFonts(platform);
    // The order of the appends is the order of preference, and names that occur twice are not
    // removed.
    QStringList fallback;
    // Characters the chosen family lacks are then drawn in the system's interface font.
    if (family)
        fallback << defaults.family;
    if (defaults.fallback)
        fallback << *defaults.fallback;
    fallback << hanFonts(platform, hanVariantOf(locales));
    return fallback;
}

} // namespace lumiq
