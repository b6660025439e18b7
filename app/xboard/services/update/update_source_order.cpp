#include "app/xboard/services/update/update_source_order.h"

#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <random>
#include <set>

namespace xbpanel {

namespace source_order {

bool isCountryCode(const std::string& code)
{
    return code.size() == 2 && std::all_of(code.begin(), code.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

std::string effectiveRegion(const xboard::AppUpdateModel& update,
                            const std::optional<std::string>& countryCode)
{
    if (!countryCode || !isCountryCode(*countryCode))
        return update.region;
    return QString::fromStdString(*countryCode).toUpper() == u"CN" ? "cn" : "overseas";
}

} // namespace source_order

MirrorShuffle randomMirrorShuffle()
{
    return [](std::vector<std::string>& group) {
        std::mt19937 generator(QRandomGenerator::global()->generate());
        std::shuffle(group.begin(), group.end(), generator);
    };
}

std::vector<std::string> orderDownloadSources(const xboard::AppUpdateModel& update,
                                              std::optional<std::string> countryCode,
                                              const MirrorShuffle& shuffle)
{
    const std::vector<std::string> valid = update.downloadUrls();
    const std::set<std::string> usable(valid.begin(), valid.end());
    std::set<std::string> taken;
    std::vector<std::string> plain;
    std::vector<std::string> cn;
    std::vector<std::string> overseas;
    std::vector<std::string> unknown;
    for (const xboard::AppDownload& download : update.downloads) {
        const std::string url = QString::fromStdString(download.url).trimmed().toStdString();
        if (!usable.contains(url) || !taken.insert(url).second)
            continue;
        plain.push_back(url);
        auto& group = download.region == "cn"         ? cn
                      : download.region == "overseas" ? overseas
                                                      : unknown;
        group.push_back(url);
    }
    const std::string region = source_order::effectiveRegion(update, countryCode);
    if (region != "cn" && region != "overseas")
        return plain;
    shuffle(cn);
    shuffle(overseas);
    shuffle(unknown);
    std::vector<std::string> ordered = region == "cn" ? cn : overseas;
    const std::vector<std::string>& other = region == "cn" ? overseas : cn;
    ordered.insert(ordered.end(), other.begin(), other.end());
    ordered.insert(ordered.end(), unknown.begin(), unknown.end());
    return ordered;
}

} // namespace xbpanel
