/*
 * Builds two pictures of connection records from one fixed list of samples: a sortable table frame
 * at two widths, and a feed beside detail rows. The table frame gets its columns from sceneColumns
 * and its content from sceneBody, which makes table rows or stacked items depending on whether the
 * frame passes it a table. The feed reuses the same item builder, so items look alike in both
 * pictures. Ages are measured against a fixed moment instead of the clock. After the table scene
 * is mounted, a separate function drives its header with a tap and a hover.
 */
#include "app/gallery/record_scenes.h"

#include "app/features/connection/record_texts.h"
#include "app/models/common/tracker_info.h"
#include "app/widgets/records/detail_row.h"
#include "app/widgets/records/record_cell_text.h"
#include "app/widgets/records/record_cells.h"
#include "app/widgets/records/record_feed_list.h"
#include "app/widgets/records/record_header.h"
#include "app/widgets/records/record_label.h"
#include "app/widgets/records/record_list_item.h"
#include "app/widgets/records/record_table_frame.h"
#include "app/widgets/records/record_table_row.h"

#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/lists/item_position.h"

#include "reactive/reactive.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <memory>
#include <string>
#include <vector>

namespace ui::gallery {
namespace {

using models::TrackerInfo;
using toolkit::ComponentPtr;
using widgets::RecordCellText;
using widgets::RecordColumn;
using widgets::SortKey;

// The two frame widths of recordTableScene. The frame itself decides between table and items, so a
// changed value must stay on its side of that switch or the scene loses one of its two layouts.
constexpr double kRecordSceneWide = 1000;
constexpr double kRecordSceneNarrow = 560;
constexpr double kRecordSceneTableHeight = 290;
constexpr std::int64_t kRecordSceneSecond = 1'000'000'000;
// 2023-11-14 22:13:20 UTC, a fixed moment so the scene looks the same every run.
constexpr std::int64_t kRecordSceneEpoch = 1'700'000'000 * kRecordSceneSecond;

using Connections = std::shared_ptr<const std::vector<TrackerInfo>>;

// Builds the list once, on first use, and then hands out the same immutable vector, so both scenes
// show identical records and a caller that needs fewer has to copy a range, as recordTableScene
// does.
Connections sceneConnections()
{
    struct Sample {
        const char* host;
        const char* process;
        const char* network;
        const char* rule;
        const char* payload;
        const char* exit;
        std::int64_t upload;
        std::int64_t download;
        // Seconds the connection has been open at the fixed scene moment; a larger age means an
        // earlier start.
        int age;
    };
    // The samples are chosen to reach the different branches of toneOf: a Match rule with a DIRECT
    // exit, a REJECT exit, and rules that are neither. The last one also has no host, no payload
    // and no traffic.
    static const std::vector<Sample> kSamples{
        {"api.github.com", "git", "tcp", "DomainSuffix", "github.com", "Proxy", 12'400, 1'830'000,
         42},
        {"updates.example.org", "updater", "tcp", "Match", "", "DIRECT", 2'100, 96'000, 7},
        {"time.cloudflare.com", "chronyd", "udp", "IPCIDR", "162.159.200.0/24", "DIRECT", 76, 76,
         3},
        {"cdn.jsdelivr.net", "firefox", "tcp", "DomainKeyword", "cdn", "Proxy", 48'000, 12'600'000,
         95},
        {"mail.example.com", "thunderbird", "tcp", "DomainSuffix", "example.com", "Proxy", 310'000,
         2'400'000, 610},
        {"", "curl", "tcp", "Match", "", "REJECT", 0, 0, 1},
    };
    static const Connections kConnections = [] {
        std::vector<TrackerInfo> connections;
        int serial = 0;
        for (const Sample& sample : kSamples) {
            TrackerInfo info;
            info.id = "scene-" + std::to_string(serial++);
            info.metadata.host = sample.host;
            info.metadata.destinationIP = "203.0.113." + std::to_string(serial);
            info.metadata.process = sample.process;
            info.metadata.network = sample.network;
            info.rule = sample.rule;
            info.rulePayload = sample.payload;
            info.chains = {sample.exit};
            info.upload = sample.upload;
            info.download = sample.download;
            // The age is turned into nanoseconds before it is subtracted. The first sample, aged
            // 42, starts 42,000,000,000 ns before the scene moment.
            info.start = {kRecordSceneEpoch - sample.age * kRecordSceneSecond, 0};
            connections.push_back(std::move(info));
        }
        return std::make_shared<const std::vector<TrackerInfo>>(std::move(connections));
    }();
    return kConnections;
}

// Describes the columns and how each one sorts. The width argument is ignored, so the same seven
// columns are offered at any width. Their ids must match the keys in sceneCells, since that is
// where the cells of a column come from.
std::vector<RecordColumn<TrackerInfo>> sceneColumns(double)
{
    // Text columns have no fixed width and share the remaining space by their flex: Target with 2
    // takes twice as much as Process with 1.
    const auto text = [](std::string id, std::string title, double flex,
                         std::function<std::string(const TrackerInfo&)> value) {
        return RecordColumn<TrackerInfo>{
            {std::move(id), std::move(title), std::nullopt, flex, false},
            [value](const TrackerInfo& info) -> SortKey { return value(info); },
            widgets::SortDirection::Ascending};
    };
    // Byte columns are 96 wide and do not flex. They sort by the raw count and not by the
    // formatted text, so 96,000 ranks below 1,830,000 whatever units the cells display.
    const auto bytes = [](std::string id, std::string title,
                          std::function<std::int64_t(const TrackerInfo&)> value) {
        return RecordColumn<TrackerInfo>{
            {std::move(id), std::move(title), 96.0, 0, true},
            [value](const TrackerInfo& info) -> SortKey { return value(info); },
            widgets::SortDirection::Descending};
    };
    // Time is the first column and 96 wide; sortAndHoverRecordTable relies on both when it
    // computes its pointer positions. It sorts by start, so descending order puts the youngest
    // connection, aged 1, at the top.
    return {
        {{"time", "Time", 96.0, 0, false},
         [](const TrackerInfo& info) -> SortKey { return info.start.nanoseconds; },
         widgets::SortDirection::Descending},
        text("process", "Process", 1, [](const TrackerInfo& info) { return info.processText(); }),
        text("target", "Target", 2, [](const TrackerInfo& info) { return info.hostOrIp(); }),
        text("rule", "Rule", 1.5, [](const TrackerInfo& info) { return info.ruleText(); }),
        text("exit", "Exit", 1, [](const TrackerInfo& info) { return info.exit(); }),
        bytes("upload", "Upload", [](const TrackerInfo& info) { return info.upload; }),
        bytes("download", "Download", [](const TrackerInfo& info) { return info.download; }),
    };
}

ComponentPtr cellText(const std::string& text, widgets::Muted muted = widgets::Muted::No)
{
    return std::make_shared<RecordCellText>(QString::fromStdString(text), muted);
}

// Maps a column id to the builder of its cell. The map is static because it depends on nothing but
// the record passed in, and it is returned by reference for buildCells to use for each row.
const widgets::RecordCellBuilders<TrackerInfo>& sceneCells()
{
    using Context = toolkit::BuildContext;
    static const widgets::RecordCellBuilders<TrackerInfo> kCells{
        {"time",
         [](Context&, const TrackerInfo& info) {
             // Nanoseconds divided by 1000 are microseconds, the unit handed to durationText: an
             // age of 42 seconds goes in as 42,000,000.
             return cellText(features::connection::durationText(
                                 (kRecordSceneEpoch - info.start.nanoseconds) / 1000),
                             widgets::Muted::Yes);
         }},
        {"process", [](Context&, const TrackerInfo& info) { return cellText(info.processText()); }},
        {"target", [](Context&, const TrackerInfo& info) { return cellText(info.metadata.host); }},
        {"rule", [](Context&, const TrackerInfo& info) { return cellText(info.ruleText()); }},
        {"exit", [](Context&, const TrackerInfo& info) { return cellText(info.exit()); }},
        {"upload",
         [](Context&, const TrackerInfo& info) {
             return cellText(features::connection::trafficText(info.upload));
         }},
        {"download",
         [](Context&, const TrackerInfo& info) {
             return cellText(features::connection::trafficText(info.download));
         }},
    };
    return kCells;
}

// Picks the colour tone of a record from its exit and rule.
widgets::RecordTone toneOf(const TrackerInfo& info)
{
    // The exit is tested first because a record can satisfy both conditions: the last sample has
    // the rule Match and the exit REJECT, and has to come out as Error, not Warning.
    if (info.exit() == "REJECT")
        return widgets::RecordTone::Error;
    return info.rule == "Match" ? widgets::RecordTone::Warning : widgets::RecordTone::Neutral;
}

// Lays a record out as a list item: a header with three chips and the age, then a body with the
// target and a muted line of process and traffic. Used by the narrow table frame and by the feed.
ComponentPtr connectionItem(const TrackerInfo& info)
{
    // The rule chip takes the full tone, while the exit chip only turns Error or stays Neutral.
    // For updates.example.org, with Match and DIRECT, the rule chip is therefore Warning and the
    // exit chip Neutral.
    std::vector<ComponentPtr> chips{
        std::make_shared<widgets::RecordLabel>(
            QString::fromStdString(info.metadata.network).toUpper()),
        std::make_shared<widgets::RecordLabel>(QString::fromStdString(info.ruleText()),
                                               toneOf(info)),
        std::make_shared<widgets::RecordLabel>(QString::fromStdString(info.exit()),
                                               toneOf(info) == widgets::RecordTone::Error
                                                   ? widgets::RecordTone::Error
                                                   : widgets::RecordTone::Neutral),
    };
    const auto header = std::make_shared<widgets::RecordHeader>(
        std::move(chips), std::make_shared<widgets::RecordTimestamp>(
                              QString::fromStdString(features::connection::durationText(
                                  (kRecordSceneEpoch - info.start.nanoseconds) / 1000))));
    toolkit::FlexOptions lines;
    lines.mainAxisSize = toolkit::MainAxisSize::Min;
    lines.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    lines.spacing = 2;
    const auto body = toolkit::Flex::column(
        {std::make_shared<toolkit::Text>(QString::fromStdString(info.hostOrIp())),
         cellText(info.processText() + "  ↑ " + features::connection::trafficText(info.upload) +
                      "  ↓ " + features::connection::trafficText(info.download),
                  widgets::Muted::Yes)},
        lines);
    // The tap handler does nothing; the scene only needs the item's appearance.
    return std::make_shared<widgets::RecordListItem>(header, body, [] {});
}

// The records of the frame: rows of the table, or items without one.
ComponentPtr sceneBody(toolkit::BuildContext& context,
                       const widgets::RecordTableFrame<TrackerInfo>::Table& table,
                       const Connections& connections)
{
    std::vector<ComponentPtr> rows;
    for (std::size_t i = 0; i < connections->size(); ++i) {
        const TrackerInfo& info = (*connections)[i];
        if (table) {
            // Odd indices are highlighted, which stripes the table: rows 1, 3 and 5 of the six.
            // The index is the position in the list received here, so the stripes stay regular in
            // any order of records.
            rows.push_back(std::make_shared<widgets::RecordTableRow>(
                *table, widgets::buildCells(context, *table, sceneCells(), info),
                i % 2 == 1 ? widgets::Highlighted::Yes : widgets::Highlighted::No, [] {}));
        } else {
            rows.push_back(connectionItem(info));
        }
    }
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    // Table rows touch each other, so that their stripes form one surface; items are kept apart by
    // the gap.
    column.spacing = table ? 0 : widgets::kRecordItemGap;
    return toolkit::Flex::column(std::move(rows), column);
}

// One container, made on first use and kept, serves both frames. What is stored in it during one
// build of the scene is still there for the next.
reactive::Container& sceneContainer()
{
    static reactive::Container container;
    return container;
}

// Wraps the frame in a box of exact size, because the width is what selects its layout. The column
// and body functions are passed along for the frame to call.
ComponentPtr sceneFrame(double width, double height, Connections connections)
{
    return toolkit::ConstrainedBox::sized(width, height,
                                          std::make_shared<widgets::RecordTableFrame<TrackerInfo>>(
                                              sceneContainer(), "connections",
                                              std::move(connections), widgets::Reverse::No,
                                              sceneColumns, sceneBody));
}

} // namespace

ComponentPtr recordTableScene()
{
    const Connections connections = sceneConnections();
    // A copy of the first two records, enough for the lower frame, which is 200 high. The sample
    // list must keep at least two entries, or the range would run past its end.
    const auto narrow = std::make_shared<const std::vector<TrackerInfo>>(connections->begin(),
                                                                         connections->begin() + 2);
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = 16;
    return std::make_shared<lumiq::FloatingBarScope>(
        0,
        toolkit::Flex::column({sceneFrame(kRecordSceneWide, kRecordSceneTableHeight, connections),
                               sceneFrame(kRecordSceneNarrow, 200, narrow)},
                              column));
}

void sortAndHoverRecordTable(toolkit::HeadlessView& view)
{
    // The header's cells lie 16 (gallery padding) + 12 (header extent) below the top, 32 high;
    // the time column is the first, 96 wide, from 16 + 8.
    const double middle = 16 + 12 + 16;
    // The first frame has to be laid out before a tap can hit anything.
    view.pump();
    // The point is (64, 44): 40 into the time column, which spans 24 to 120, and halfway down
    // cells that span 28 to 60.
    view.tap({16 + 8 + 40, middle});
    // Lets the tap take effect on screen before the pointer moves on.
    view.advance(std::chrono::milliseconds(100));
    // At x = 120 the pointer lies on the right edge of the time column, where the resize handle
    // appears. Changing the column's width or the gallery padding moves this point.
    view.hover({16 + 8 + 96, middle});
}

ComponentPtr recordFeedScene()
{
    const Connections connections = sceneConnections();
    // Keys come from the record ids, so these must be unique within the list; sceneConnections
    // numbers them for that reason.
    auto feed = std::make_shared<widgets::RecordFeedList<TrackerInfo>>(
        connections, [](const TrackerInfo& info) { return toolkit::Key::value(info.id); },
        [](toolkit::BuildContext&, const TrackerInfo& info, bool,
           widgets::RecordFeedList<TrackerInfo>::Latest) { return connectionItem(info); });

    const std::vector<std::pair<QString, std::string>> details{
        {"Host", "api.github.com"}, {"Process", "git"}, {"Rule", "DomainSuffix(github.com)"}};
    std::vector<ComponentPtr> rows;
    for (std::size_t i = 0; i < details.size(); ++i) {
        // Each row is told its place among the three, so that the first, middle and last can be
        // drawn as one group.
        rows.push_back(std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(int(i), int(details.size())),
            std::make_shared<widgets::DetailRow>(
                details[i].first,
                widgets::DetailRowOptions{.value = std::make_shared<toolkit::Text>(
                                              QString::fromStdString(details[i].second)),
                                          .copyText = {},
                                          .dialogs = nullptr,
                                          .write = {}})));
    }
    rows.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 16));
    // A group of its own: index 0 of 1 makes the row both first and last, apart from the three
    // above the 16 high gap.
    rows.push_back(std::make_shared<lumiq::ItemPositionProvider>(
        lumiq::itemPositionForIndex(0, 1),
        std::make_shared<widgets::DetailRow>("Closed connections")));
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    toolkit::FlexOptions sideBySide;
    sideBySide.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    sideBySide.spacing = 24;
    // The feed gets a fixed height of 580 to fill, while the detail column only has its width
    // fixed and is as tall as its rows.
    return toolkit::Flex::row(
        {toolkit::ConstrainedBox::sized(440, 580, std::move(feed)),
         toolkit::ConstrainedBox::sized(340, std::nullopt,
                                        toolkit::Flex::column(std::move(rows), column))},
        sideBySide);
}

} // namespace ui::gallery
