/*
 * Maps two-letter country codes to Chinese names and flag emoji, and separates a leading flag from
 * a title. Flags are pairs of regional indicator code points, so the text is handled as UTF-32
 * where they are built or recognised.
 */
#include "app/xboard/view_models/country_labels.h"

#include <QList>
#include <QString>

#include <array>
#include <utility>

namespace xbpanel {
namespace country_labels_detail {

// The size must match the number of rows: a spare slot would hold null pointers, which the string
// comparison in the lookup cannot take.
constexpr std::array<std::pair<const char*, const char*>, 24> kCountryNames{{
    {"HK", "香港"},     {"TW", "台湾"},   {"MO", "澳门"},     {"CN", "中国"},   {"JP", "日本"},
    {"IN", "印度"},     {"VN", "越南"},   {"MY", "马来西亚"}, {"SG", "新加坡"}, {"KR", "韩国"},
    {"US", "美国"},     {"GB", "英国"},   {"DE", "德国"},     {"FR", "法国"},   {"TH", "泰国"},
    {"AE", "迪拜"},     {"NL", "荷兰"},   {"CH", "瑞士"},     {"ES", "西班牙"}, {"CA", "加拿大"},
    {"AU", "澳大利亚"}, {"RU", "俄罗斯"}, {"TR", "土耳其"},   {"PH", "菲律宾"},
}};

bool isRegionalIndicator(char32_t codePoint)
{
    return codePoint >= 0x1F1E6 && codePoint <= 0x1F1FF;
}

} // namespace country_labels_detail

std::optional<std::string> countryNameOf(const std::string& countryCode)
{
    if (countryCode.empty())
        return std::nullopt;
    const std::string code = QString::fromStdString(countryCode).toUpper().toStdString();
    for (const auto& [key, name] : country_labels_detail::kCountryNames) {
        if (code == key)
            return name;
    }
    // An unlisted code stands in for its name, in upper case: "br" gives "BR".
    return code;
}

std::optional<std::string> flagEmojiOf(const std::string& countryCode)
{
    const QString code = QString::fromStdString(countryCode).toUpper();
    if (code.size() != 2)
        return std::nullopt;
    std::u32string flag;
    for (const QChar letter : code)
        flag.push_back(static_cast<char32_t>(letter.unicode()) + 127397);
    return QString::fromUcs4(flag.data(), static_cast<qsizetype>(flag.size())).toStdString();
}

XbFlaggedTitle splitFlag(const std::string& title)
{
    const QList<uint> codePoints = QString::fromStdString(title).toUcs4();
    // The size test comes first because the other two index the list.
    if (codePoints.size() < 2 || !country_labels_detail::isRegionalIndicator(codePoints[0]) ||
        !country_labels_detail::isRegionalIndicator(codePoints[1]))
        return {{}, title};
    const auto* data = reinterpret_cast<const char32_t*>(codePoints.constData());
    const std::string flag = QString::fromUcs4(data, 2).toStdString();
    const QString rest = QString::fromUcs4(data + 2, codePoints.size() - 2).trimmed();
    // A title that is only a flag is kept whole as the text, so the label is never blank beside
    // its flag.
    return {flag, rest.isEmpty() ? title : rest.toStdString()};
}

} // namespace xbpanel
