/*
 * Makes copies of proxy groups under free names. groupCopies gathers the sources and the names in
 * use, has copyNames pick one name per source in the same order, then pairs them by index.
 */
#include "app/views/profiles/custom/group_copies.h"

#include "app/common/snowflake.h"
#include "app/models/quelt_config/rule_target.h"

#include <QRegularExpression>
#include <QString>

namespace views::profiles {

std::vector<std::string> copyNames(const std::vector<std::string>& sources,
                                   std::set<std::string> taken)
{
    // Anchored at the end, so just the last suffix goes: "Auto-01-02" is reduced to "Auto-01", not
    // to "Auto".
    static const QRegularExpression kCopySuffix(QStringLiteral("-\\d{2,}$"));
    const std::vector<std::string>& reserved = models::baseTargetNames();
    taken.insert(reserved.begin(), reserved.end());
    std::vector<std::string> names;
    for (const std::string& source : sources) {
        const std::string base = QString::fromStdString(source).remove(kCopySuffix).toStdString();
        for (int counter = 1;; ++counter) {
            std::string candidate =
                base + "-" + QString::number(counter).rightJustified(2, u'0').toStdString();
            // The insert both tests the name and reserves it for later sources. With "Auto-01" and
            // "Auto-02" taken, copying "Auto-01" gives "Auto-03"; after 99 the number simply grows
            // to three digits.
            if (taken.insert(candidate).second) {
                names.push_back(std::move(candidate));
                break;
            }
        }
    }
    return names;
}

std::map<std::int64_t, models::ProxyGroup>
groupCopies(const std::vector<models::ProxyGroup>& groups, const std::set<std::int64_t>& ids,
            const std::set<std::string>& proxyNames)
{
    std::set<std::string> taken = proxyNames;
    std::vector<const models::ProxyGroup*> sources;
    std::vector<std::string> sourceNames;
    for (const models::ProxyGroup& group : groups) {
        taken.insert(group.name);
        if (ids.contains(group.id)) {
            sources.push_back(&group);
            sourceNames.push_back(group.name);
        }
    }
    const std::vector<std::string> names = copyNames(sourceNames, std::move(taken));
    std::map<std::int64_t, models::ProxyGroup> copies;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // Id and name are the two fields that change; names of other groups held in the copy are
        // not redirected to their copies.
        models::ProxyGroup copy = *sources[i];
        copy.id = common::snowflake().id();
        copy.name = names[i];
        copies.emplace(sources[i]->id, std::move(copy));
    }
    return copies;
}

} // namespace views::profiles
