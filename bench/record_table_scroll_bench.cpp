/*
 * Times touch flings over 10,000 made-up connections, drawn either as a full record table or as
 * one striped text line per row, so the cost of the table's cells can be read against plain text.
 * The benchmark argument picks the content when the fixture is built. Both forms read the same
 * shared, immutable list and scroll in the same kind of fixed-extent list view, which asks for
 * rows by index. Each row takes its texts from one function, whose order the column and cell
 * definitions also follow. The theme, the tree and the first pump are done before the timing
 * helper is called.
 */
#include "app/features/connection/record_texts.h"
#include "app/models/common/tracker_info.h"
#include "app/widgets/records/record_cell_text.h"
#include "app/widgets/records/record_cells.h"
#include "app/widgets/records/record_table_frame.h"
#include "app/widgets/records/record_table_row.h"
#include "bench/offscreen_application.h"
#include "bench/striped_text_row.h"
#include "bench/timed_fling.h"
#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/reactive.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace toolkit;
using models::TrackerInfo;
using std::chrono::milliseconds;

constexpr QSizeF kTableViewSize(1200, 800);
constexpr double kTableDpr = 2.0;
constexpr int kTableConnections = 10'000;
constexpr auto kTableFrame = milliseconds(16);
constexpr std::int64_t kTableSecond = 1'000'000'000;

using Connections = std::shared_ptr<const std::vector<TrackerInfo>>;

// Every field follows from the index, so each run scrolls over identical data. Connection 200, for
// example, is udp on host0 and app0, with rule Match, an empty payload, exit2, 583,800 bytes up
// and 945,800 down.
Connections tableConnections()
{
    std::vector<TrackerInfo> connections;
    connections.reserve(kTableConnections);
    for (int i = 0; i < kTableConnections; ++i) {
        TrackerInfo info;
        info.id = "conn-" + std::to_string(i);
        info.metadata.network = i % 5 == 0 ? "udp" : "tcp";
        info.metadata.host = "host" + std::to_string(i % 200) + ".example.com";
        info.metadata.process = "app" + std::to_string(i % 40);
        info.rule = i % 3 == 0 ? "DomainSuffix" : "Match";
        info.rulePayload = i % 3 == 0 ? "example.com" : "";
        info.chains = {"exit" + std::to_string(i % 6)};
        // These products are int arithmetic, done before the remainder. The largest, 9,999 *
        // 104,729 = 1,047,185,271, fits in 32 bits, but the connection count could only about
        // double before it overflowed.
        info.upload = (i * 7919) % 1'000'000;
        info.download = (i * 104'729) % 10'000'000;
        // kTableSecond is 64-bit, which both products need: the first alone is 1.7e18. Each
        // connection starts one second after the one before it.
        info.start = {1'700'000'000 * kTableSecond + i * kTableSecond, 0};
        connections.push_back(std::move(info));
    }
    return std::make_shared<const std::vector<TrackerInfo>>(std::move(connections));
}

// The eight texts of a connection's row, in column order.
std::vector<std::string> rowTexts(const TrackerInfo& info)
{
    // The position of a text is a contract: tableCells() picks by index, so a text added or moved
    // here needs the same change in its ids, and the ids must match those in tableColumns().
    return {features::connection::recordTimeText(info.start),
            info.processText(),
            info.hostOrIp(),
            info.metadata.network,
            info.ruleText(),
            info.exit(),
            features::connection::trafficText(info.upload),
            features::connection::trafficText(info.download)};
}

std::vector<widgets::RecordColumn<TrackerInfo>> tableColumns(double)
{
    const std::vector<std::pair<std::string, double>> flexes{
        {"time", 0},   {"process", 1}, {"target", 2}, {"network", 0},
        {"rule", 1.5}, {"exit", 1},    {"upload", 0}, {"download", 0}};
    std::vector<widgets::RecordColumn<TrackerInfo>> columns;
    for (const auto& [id, flex] : flexes) {
        // A flex of 0 marks a fixed column of 96, so time, network, upload and download take 384
        // of the 1200 between them. The others carry no width, just their flex.
        const bool fixed = flex == 0;
        columns.push_back({{id, id, fixed ? std::optional<double>(96) : std::nullopt, flex,
                            id == "upload" || id == "download"},
                           {},
                           widgets::SortDirection::Ascending});
    }
    return columns;
}

const widgets::RecordCellBuilders<TrackerInfo>& tableCells()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // and rows made during a fling don't rebuild the map.
    static const widgets::RecordCellBuilders<TrackerInfo> kCells = [] {
        widgets::RecordCellBuilders<TrackerInfo> cells;
        const std::vector<std::string> ids{"time", "process", "target", "network",
                                           "rule", "exit",    "upload", "download"};
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // The position is captured by value, as the builder runs long after the loop has
            // ended. A cell forms all eight texts and keeps one, so a row of eight cells forms 64
            // where the plain line forms 8; the measured difference includes that.
            cells[ids[i]] = [i](BuildContext&, const TrackerInfo& info) -> ComponentPtr {
                return std::make_shared<widgets::RecordCellText>(
                    QString::fromStdString(rowTexts(info)[i]),
                    i == 0 ? widgets::Muted::Yes : widgets::Muted::No);
            };
        }
        return cells;
    }();
    return kCells;
}

// 10,000 connections in a window under a desktop kit theme: as a record table (Arg 1), or as
// the same texts joined into one plain text line per row of the table's height (Arg 0).
struct ConnectionRows {
    QGuiApplication& application = offscreenApplication();
    reactive::Container container;
    // Declared before the view, so it is destroyed after it: the list inside the view holds a
    // plain pointer to this controller.
    ScrollController controller;
    HeadlessView view{kTableViewSize, kTableDpr};
    Connections connections = tableConnections();

    explicit ConnectionRows(bool asTable)
    {
        ComponentPtr content;
        if (asTable) {
            content = std::make_shared<widgets::RecordTableFrame<TrackerInfo>>(
                container, "connections", connections, widgets::Reverse::No, tableColumns,
                [this](BuildContext&, const widgets::RecordTableFrame<TrackerInfo>::Table& table,
                       const Connections& records) -> ComponentPtr {
                    // list() reads the controller through the captured this, so the fixture must
                    // stay at its address while the view can rebuild. The row builder holds its
                    // own copies of table and records and doesn't depend on the references passed
                    // in here.
                    return list(
                        [table, records](BuildContext& context, int index) -> ComponentPtr {
                            const TrackerInfo& info = (*records)[std::size_t(index)];
                            return std::make_shared<widgets::RecordTableRow>(
                                *table, widgets::buildCells(context, *table, tableCells(), info),
                                index % 2 == 1 ? widgets::Highlighted::Yes
                                               : widgets::Highlighted::No,
                                [] {});
                        },
                        table->rowHeight);
                });
        } else {
            content = list(
                [records = connections](BuildContext&, int index) -> ComponentPtr {
                    std::string line;
                    for (const std::string& text : rowTexts((*records)[std::size_t(index)]))
                        line += text + "   ";
                    return stripedTextRow({36, 15, EdgeInsets::symmetric(16, 8)}, index,
                                          QString::fromStdString(line));
                },
                36);
        }
        view.setContent(std::make_shared<lumiq::Theme>(
            lumiq::ThemeData::create(
                {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF6750A4),
                 .platform = lumiq::TargetPlatform::Windows}),
            std::make_shared<lumiq::FloatingBarScope>(0, std::move(content))));
        view.pump();
    }

    ComponentPtr list(std::function<ComponentPtr(BuildContext&, int)> row, double extent)
    {
        ScrollViewOptions options;
        options.scrollable.controller = &controller;
        // The count is the constant, not the list's size, and the row builders index without a
        // check, so tableConnections() must deliver exactly that many entries.
        return std::make_shared<ListView>(
            options, SliverChildBuilderDelegate{std::move(row), kTableConnections, {}}, extent);
    }
};

void flingTenThousandConnections(benchmark::State& state)
{
    ConnectionRows rows(state.range(0) != 0);
    // The touch point lies at half the width of the 1200 x 800 view and 100 above its bottom edge,
    // so it moves with kTableViewSize.
    bench::timeTouchFlings(state, rows.view, rows.controller, QPointF(600, 700), kTableFrame);
}
BENCHMARK(flingTenThousandConnections)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
