#include "app/features/connection/views/tracker_info_lists.h"

#include "app/features/connection/record_texts.h"
#include "app/features/connection/views/tracker_info_item.h"
#include "app/l10n/app_localizations.h"
#include "app/widgets/records/record_feed_list.h"
#include "app/widgets/records/record_grouped_list.h"
#include "app/widgets/records/relative_time_text.h"
#include "app/widgets/records/tracker_info_animated_list.h"

#include "lumiq_ui/kit/builder.h"

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/state.h"

#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace features::connection {

namespace {

QVariant identity(const void* object)
{
    return QVariant::fromValue(reinterpret_cast<quintptr>(object));
}

// What a request keeps for life; its byte counts are left out.
void addStableFields(std::vector<QVariant>& dependencies, const models::TrackerInfo& info)
{
    dependencies.push_back(QVariant::fromValue(qint64(info.start.nanoseconds)));
    dependencies.push_back(QString::fromStdString(info.metadata.toString()));
    QStringList chains;
    for (const std::string& step : info.chains)
        chains.push_back(QString::fromStdString(step));
    dependencies.push_back(chains);
    dependencies.push_back(QString::fromStdString(info.rule));
    dependencies.push_back(QString::fromStdString(info.rulePayload));
}

QString compactAgeOf(toolkit::BuildContext& context, const models::TrackerInfo& info)
{
    return QString::fromStdString(widgets::relativeTimeText(l10n::AppLocalizations::of(context),
                                                            info.start, models::DateTime::now(),
                                                            widgets::TimeTextForm::Compact));
}

std::optional<double> rowHeightOf(const TrackerTable& table)
{
    return table ? std::optional<double>(table->rowHeight) : std::nullopt;
}

} // namespace

std::vector<QVariant> liveRowDependencies(const TrackerInfoPtr& info, const TrackerRowFeed& feed,
                                          const TrackerTable& table, bool odd,
                                          const QString& compactAge)
{
    if (table)
        return {identity(info.get()), identity(table.get()), odd};
    std::vector<QVariant> dependencies;
    addStableFields(dependencies, *info);
    dependencies.push_back(QString::fromStdString(trafficText(info->uploadSpeed.value_or(0))));
    dependencies.push_back(QString::fromStdString(trafficText(info->downloadSpeed.value_or(0))));
    dependencies.push_back(feed.detailTitle);
    dependencies.push_back(compactAge);
    return dependencies;
}

std::vector<QVariant> recentRowDependencies(const TrackerInfoPtr& info, const TrackerRowFeed& feed,
                                            const TrackerTable& table, bool odd)
{
    if (table)
        return {identity(info.get()), identity(table.get()), odd};
    std::vector<QVariant> dependencies;
    addStableFields(dependencies, *info);
    dependencies.push_back(feed.detailTitle);
    return dependencies;
}

std::vector<QVariant> groupedRowDependencies(const TrackerInfoPtr& info, const TrackerRowFeed& feed,
                                             const TrackerTable& table, bool odd,
                                             const QString& compactAge)
{
    std::vector<QVariant> dependencies;
    if (feed.live || table)
        dependencies.push_back(identity(info.get()));
    else
        addStableFields(dependencies, *info);
    dependencies.push_back(feed.detailTitle);
    dependencies.push_back(identity(table.get()));
    dependencies.push_back(odd);
    if (feed.live && !table)
        dependencies.push_back(compactAge);
    return dependencies;
}

toolkit::ComponentPtr trackerInfoAnimatedList(TrackerInfoList items, TrackerInfoRows rows,
                                              TrackerRowFeed feed, TrackerTable table,
                                              TrackerListOptions options,
                                              std::shared_ptr<LatestRecordIndex> latest)
{
    if (!rows)
        rows = widgets::TrackerInfoAnimatedList::rowsOf(items);
    latest->setList(items);
    const std::weak_ptr<LatestRecordIndex> index = latest;
    // The stripe follows a connection's row, which its key names.
    auto builder = [feed = std::move(feed), table, rows, index](toolkit::BuildContext& context,
                                                                const TrackerInfoPtr& info) {
        bool odd = false;
        if (table) {
            const auto found = rows->rowOfKey.find(widgets::TrackerInfoAnimatedList::keyOf(*info));
            odd = found != rows->rowOfKey.end() && found->second % 2 == 1;
        }
        const QString age = table ? QString() : compactAgeOf(context, *info);
        return toolkit::ComponentPtr(std::make_shared<lumiq::MemoBuilder>(
            liveRowDependencies(info, feed, table, odd, age),
            [info, feed, table, odd, index](toolkit::BuildContext&) {
                return trackerRow(info, feed, table, odd, [index, info] {
                    const std::shared_ptr<LatestRecordIndex> live = index.lock();
                    return live ? live->latestOf(info) : info;
                });
            },
            toolkit::Key::value(info->id)));
    };
    return std::make_shared<widgets::TrackerInfoAnimatedList>(
        std::move(items), std::move(rows), std::move(builder), rowHeightOf(table),
        options.controller, options.padding);
}

toolkit::ComponentPtr trackerInfoList(TrackerInfoList items, TrackerRowFeed feed,
                                      TrackerTable table, TrackerListOptions options)
{
    widgets::RecordFeedListOptions<TrackerInfoPtr> list;
    list.controller = options.controller;
    list.physics = std::move(options.physics);
    list.padding = options.padding;
    list.itemGap = table ? 0 : widgets::kRecordItemGap;
    list.estimatedExtent = table ? table->rowHeight : widgets::kRecordItemExtent;
    return std::make_shared<widgets::RecordFeedList<TrackerInfoPtr>>(
        std::move(items), [](const TrackerInfoPtr& info) { return toolkit::Key::value(info->id); },
        [feed = std::move(feed), table](toolkit::BuildContext&, const TrackerInfoPtr& info,
                                        bool alternate, std::function<TrackerInfoPtr()> latest) {
            return toolkit::ComponentPtr(std::make_shared<lumiq::MemoBuilder>(
                recentRowDependencies(info, feed, table, alternate),
                [info, feed, table, alternate, latest](toolkit::BuildContext&) {
                    return trackerRow(info, feed, table, alternate, latest);
                }));
        },
        std::move(list));
}

namespace {

class TrackerInfoGroupedListState final : public toolkit::StateOf<TrackerInfoGroupedList> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        const TrackerInfoGroupedList& list = component();
        m_latest->setGroups(list.groups());
        const TrackerRowFeed& feed = list.feed();
        widgets::RecordGroupedListOptions<TrackerInfoPtr> options;
        options.controller = list.options().controller;
        options.padding = list.options().padding;
        options.estimatedExtent =
            list.table() ? list.table()->rowHeight : widgets::kRecordItemExtent;
        if (feed.live) {
            options.trailing = [](toolkit::BuildContext& context,
                                  const widgets::RecordGroup<TrackerInfoPtr>& group) {
                std::int64_t upload = 0;
                std::int64_t download = 0;
                for (const TrackerInfoPtr& info : group.items) {
                    upload += info->uploadSpeed.value_or(0);
                    download += info->downloadSpeed.value_or(0);
                }
                return speedLine(context, upload, download);
            };
        }
        // Rows find their place in the group by identity, to take the group's stripe.
        auto rowIndex = std::make_shared<std::unordered_map<const models::TrackerInfo*, bool>>();
        for (const auto& group : *list.groups()) {
            for (std::size_t index = 0; index < group.items.size(); ++index)
                rowIndex->emplace(group.items[index].get(), index % 2 == 1);
        }
        return std::make_shared<widgets::RecordGroupedList<TrackerInfoPtr>>(
            list.groups(),
            [feed, table = list.table(), latest = m_latest,
             rowIndex](toolkit::BuildContext& context, const TrackerInfoPtr& info) {
                const auto found = rowIndex->find(info.get());
                const bool odd = found != rowIndex->end() && found->second;
                const QString age = feed.live && !table ? compactAgeOf(context, *info) : QString();
                std::weak_ptr<LatestRecordIndex> index = latest;
                toolkit::ComponentPtr row = std::make_shared<lumiq::MemoBuilder>(
                    groupedRowDependencies(info, feed, table, odd, age),
                    [info, feed, table, odd, index](toolkit::BuildContext&) {
                        return trackerRow(info, feed, table, odd, [index, info] {
                            const std::shared_ptr<LatestRecordIndex> live = index.lock();
                            return live ? live->latestOf(info) : info;
                        });
                    },
                    toolkit::Key::value(info->id));
                if (table)
                    return row;
                return toolkit::ComponentPtr(std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets{0, widgets::kRecordItemGap, 0, 0}, std::move(row)));
            },
            std::move(options), toolkit::Key::value(std::string(models::nameOf(list.grouping()))));
    }

private:
    std::shared_ptr<LatestRecordIndex> m_latest = std::make_shared<LatestRecordIndex>();
};

} // namespace

std::unique_ptr<toolkit::State> TrackerInfoGroupedList::createState() const
{
    return std::make_unique<TrackerInfoGroupedListState>();
}

} // namespace features::connection
