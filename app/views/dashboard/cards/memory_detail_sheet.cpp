/*
 * Shows a memory snapshot as a scrolling sheet and lets the user ask the core to collect its
 * garbage. The state starts from the snapshot it was opened with, and both the poll and the
 * release replace it through setState, from which build derives each figure and row. A release
 * runs the collection beside a minimum delay, measures again, and reports the outcome in a banner.
 * The coroutines can outlive the sheet, so they check after a suspension that it is still there
 * before they touch the state.
 */
#include "app/views/dashboard/cards/memory_detail_sheet.h"

#include "app/common/common_print.h"
#include "app/core/core_handler_interface.h"
#include "app/core/logged_core_call.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/traffic_show.h"
#include "app/presentation/dialogs.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/ui/list_item.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/views/dashboard/cards/memory_bar.h"
#include "app/views/dashboard/cards/memory_snapshot_load.h"
#include "app/views/dashboard/dashboard_style.h"
#include "app/widgets/polling/active_polling.h"

#include "lumiq_ui/controls/icon_button_data.h"
#include "lumiq_ui/icons/glyph_shapes.h"
#include "lumiq_ui/indicators/fade_box.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include "toolkit/animation/curves.h"
#include "toolkit/widgets/animated_size.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace views::dashboard {
namespace {

using namespace std::chrono_literals;
using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

// The button shows its work for at least this long, however fast the core is.
constexpr auto kLeastRelease = 500ms;

// Built on the first call and then shared, so each build of the sheet hands out the same glyph
// object.
const lumiq::GlyphPtr& sweepGlyph()
{
    using namespace lumiq::glyph_shapes;
    static const lumiq::GlyphPtr glyph =
        glyphOf({line(lumiq::GlyphRole::Body, 18.5, 3, 12.5, 10.5),
                 path(lumiq::GlyphRole::Body, "M8.5 10.5H16.5L18 20.5H5.5Z"),
                 line(lumiq::GlyphRole::Detail, 10, 14, 9.5, 20.5),
                 line(lumiq::GlyphRole::Detail, 13.5, 14, 13.5, 20.5)});
    return glyph;
}

// Only the colour is overridden; size and weight stay those of the asked style, so the quieter
// texts of the sheet differ from one another by style alone.
toolkit::TextStyle memorySecondaryStyle(toolkit::BuildContext& context, lumiq::AppTextStyle style,
                                        bool emphasized = false)
{
    toolkit::TextStyle resolved = lumiq::resolveTextStyle(style, context, emphasized);
    resolved.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
    return resolved;
}

// The figure at the top and the amount a release freed both come from this sum, so the two stay
// comparable.
std::int64_t memoryTotalOf(const models::MemorySnapshot& snapshot)
{
    return snapshot.appRss + snapshot.coreRss;
}

// The order fixes the picture: the app's segment is painted first, at the left, and the core's
// follows it. With the core at 0 bytes the app fills the bar without a gap.
std::vector<MemoryBarPart> memoryBarParts(toolkit::BuildContext& context,
                                          const models::MemorySnapshot& snapshot)
{
    return {{snapshot.appRss, toolkit::Color(lumiq::colorSchemeOf(context).primary)},
            {snapshot.coreRss, DashboardColors::of(context).mutedAccent}};
}

// The value and its unit are spans of one text, so they share a line and a baseline while each has
// its own style. The figure is formatted from the sum of both parts, the same two numbers that the
// bar below is divided by.
ComponentPtr memoryOverview(toolkit::BuildContext& context, const models::MemorySnapshot& snapshot)
{
    const Words& words = Words::of(context);
    const models::TrafficShow total =
        models::TrafficShow::fromBytes(double(memoryTotalOf(snapshot)));
    toolkit::TextStyle figure = lumiq::resolveTextStyle(lumiq::AppTextStyle::Title1, context, true);
    figure.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurface);
    toolkit::TextSpan line{QString::fromStdString(total.value), figure, {}};
    line.children.push_back(
        toolkit::TextSpan{QStringLiteral(" ") + QString::fromStdString(total.unit),
                          memorySecondaryStyle(context, lumiq::AppTextStyle::Headline),
                          {}});
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{5, 8, 5, 0},
        toolkit::Flex::column(
            {std::make_shared<toolkit::Text>(
                 QString::fromStdString(words.total()),
                 memorySecondaryStyle(context, lumiq::AppTextStyle::Headline)),
             toolkit::ConstrainedBox::sized(std::nullopt, 4),
             std::make_shared<toolkit::Text>(std::move(line), toolkit::TextOptions{}),
             toolkit::ConstrainedBox::sized(std::nullopt, 16),
             std::make_shared<MemoryBar>(memoryBarParts(context, snapshot)),
             toolkit::ConstrainedBox::sized(std::nullopt, 8),
             std::make_shared<toolkit::Text>(
                 QString::fromStdString(words.memoryEstimateDesc()),
                 memorySecondaryStyle(context, lumiq::AppTextStyle::Footnote))},
            column));
}

// The total is what the share is measured against, and the caller picks it: the core's rows pass
// the core's rss, not the total of app and core, so they describe the core alone.
ComponentPtr memoryShareRow(toolkit::BuildContext& context, const std::string& label,
                            std::int64_t bytes, std::int64_t total)
{
    ui::ListItemOptions options;
    options.trailing = std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{20, 0, 0, 0},
        std::make_shared<toolkit::Text>(
            memoryShareText(bytes, total),
            memorySecondaryStyle(context, lumiq::AppTextStyle::Subheadline)));
    return std::make_shared<ui::ListItem>(
        std::make_shared<toolkit::Text>(QString::fromStdString(label)), std::move(options));
}

// A titled group with its size beside the title; its rows fade through and resize when they
// change kind (the core starting or stopping).
ComponentPtr memorySection(toolkit::BuildContext& context, const std::string& title,
                           std::int64_t bytes, std::vector<ComponentPtr> rows, int kind)
{
    // The count is taken before the rows are moved out one by one, since each item's position
    // depends on its index and on how many there are.
    const int count = int(rows.size());
    std::vector<ComponentPtr> placed;
    for (int index = 0; index < count; ++index)
        placed.push_back(std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(index, count), std::move(rows[std::size_t(index)])));
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    // The key carries the kind, so a body of another kind counts as a different child and fades
    // through, while a new reading of the same kind updates the rows in place. The column options
    // are copied here because the outer column uses them again.
    ComponentPtr body = std::make_shared<toolkit::Flex>(column, std::move(placed),
                                                        toolkit::Key::value(qlonglong(kind)));
    return toolkit::Flex::column(
        {std::make_shared<lumiq::ListHeader>(
             QString::fromStdString(title), std::vector<lumiq::IconButtonData>{},
             std::make_shared<toolkit::Text>(
                 QString::fromStdString(models::TrafficShow::fromBytes(double(bytes)).text()),
                 memorySecondaryStyle(context, lumiq::AppTextStyle::Footnote))),
         std::make_shared<toolkit::AnimatedSize>(
             std::make_shared<lumiq::FadeThroughBox>(std::move(body),
                                                     toolkit::Alignment::topCenter),
             lumiq::motionDurationOf(context, 300ms), toolkit::curves::easeInOut(),
             toolkit::Alignment::topCenter)},
        column);
}

// A snapshot without core statistics yields a single row saying that the core is not running.
// Otherwise there are four rows, or five when some of the rss is left over. The caller has to
// derive the section's kind from the same coreStats test, or the change between the two forms
// would not fade.
std::vector<ComponentPtr> memoryCoreRows(toolkit::BuildContext& context,
                                         const models::MemorySnapshot& snapshot)
{
    const Words& words = Words::of(context);
    if (!snapshot.coreStats)
        return {std::make_shared<ui::ListItem>(
            std::make_shared<toolkit::Text>(QString::fromStdString(words.memoryCoreNotRunning())))};
    const models::CoreMemoryStats& stats = *snapshot.coreStats;
    std::vector<ComponentPtr> rows{
        memoryShareRow(context, words.memoryCoreHeapInuse(), stats.heapInuse, stats.rss),
        memoryShareRow(context, words.memoryCoreHeapIdle(), stats.heapIdle, stats.rss),
        memoryShareRow(context, words.memoryCoreStack(), stats.stackInuse, stats.rss),
        memoryShareRow(context, words.memoryCoreRuntime(), stats.runtimeOther, stats.rss)};
    // A remainder of 0 or less gets no row, so the list ends with the runtime's share.
    if (const std::int64_t other = otherCoreMemory(snapshot); other > 0)
        rows.push_back(memoryShareRow(context, words.other(), other, stats.rss));
    return rows;
}

class MemoryDetailSheetState final : public ui::ScreenState<MemoryDetailSheet> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        // The list runs under the scaffold's header and the bottom edge, and the padding here
        // keeps the first and last rows clear of both. The section kinds are 0 for the app, which
        // never changes form, 1 for a stopped core and 2 for a core with statistics.
        ComponentPtr list = std::make_shared<toolkit::CustomScrollView>(
            toolkit::ScrollViewOptions{},
            std::vector<ComponentPtr>{std::make_shared<toolkit::SliverPadding>(
                toolkit::EdgeInsets{16, lumiq::headerExtentOf(context), 16,
                                    lumiq::bottomClearanceOf(context) + 20},
                std::make_shared<toolkit::SliverToBoxAdapter>(toolkit::Flex::column(
                    {memoryOverview(context, m_snapshot),
                     memorySection(context, words.app(), m_snapshot.appRss,
                                   {memoryShareRow(context, words.memoryAppResident(),
                                                   m_snapshot.appRss, m_snapshot.appRss)},
                                   0),
                     memorySection(context, words.core(), m_snapshot.coreRss,
                                   memoryCoreRows(context, m_snapshot),
                                   m_snapshot.coreStats ? 2 : 1)},
                    column)))});
        return std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
            .body = std::move(list),
            .title = QString::fromStdString(words.memoryInfo()),
            .actions = {{.glyph = sweepGlyph(),
                         .onPressed = m_release,
                         .tooltip = QString::fromStdString(words.releaseMemory()),
                         .isLoading = m_releasing}}});
    }

protected:
    // The snapshot handed over by the opener gives the first build its figures before any poll has
    // finished. The release callback is made once and kept, so rebuilds pass on the same one. The
    // polling helper has to exist before its own initState and before the later lifecycle calls
    // that are forwarded to it without a check.
    void initState() override
    {
        m_snapshot = component().snapshot();
        m_release = lumiq::sharedCallback([this] { handleRelease(); });
        m_polling.emplace(
            *this,
            widgets::PollingHost{
                .name = "_MemoryDetailSheetState",
                .interval = [] { return std::chrono::milliseconds(kMemoryPollInterval); },
                .poll =
                    [this](std::function<bool()> isCurrent) { return poll(std::move(isCurrent)); },
                .logger = component().logger()});
        m_polling->initState();
    }
    void didChangeDependencies() override { m_polling->didChangeDependencies(); }
    void dispose() override { m_polling->dispose(); }

private:
    // The check is taken by value, so it lives in the coroutine's frame across the wait. It is
    // asked again after the wait because the poll may have been overtaken or the sheet closed by
    // then; a failed or outdated reading leaves the old figures on screen.
    QCoro::Task<void> poll(std::function<bool()> isCurrent)
    {
        auto reading =
            tryLoadMemorySnapshot(component().container(), component().logger(), isCurrent);
        std::optional<models::MemorySnapshot> snapshot = co_await std::move(reading);
        if (snapshot && isCurrent())
            setState([&] { m_snapshot = std::move(*snapshot); });
    }

    // The flag is raised before the coroutine starts, so a second press during a release does
    // nothing and at most one collection runs from this sheet. It is lowered again at the end of
    // release().
    void handleRelease()
    {
        if (m_releasing)
            return;
        setState([&] { m_releasing = true; });
        reactive::spawn(release(), "release memory");
    }
    QCoro::Task<void> release()
    {
        // Everything needed after a wait is fetched now, while the sheet certainly exists;
        // reaching through component() later would need a check first.
        const auto alive = this->alive();
        reactive::Container& container = component().container();
        presentation::Dialogs& dialogs = providers::dialogsOf(container);
        const Words& words = dialogs.words();
        common::CommonPrint* logger = component().logger();
        // Both run from the start; the timer is awaited whatever the release does, so that it
        // never fires into a finished coroutine.
        auto least = container.timers().sleep(kLeastRelease);
        // The logger is the sheet's: gone with it, it takes nothing.
        auto releasing =
            core::loggedCoreCall(releaseAndMeasure(alive), logger, "releaseMemory error",
                                 [alive] { return alive.isAlive(); });
        const std::optional<std::int64_t> freed = co_await std::move(releasing);
        // The two waits overlap, so the longer one decides: a release of 120 ms keeps the button
        // busy for 500 ms, one of 800 ms for 800 ms.
        co_await std::move(least);
        // A sheet gone meanwhile says nothing: the texts and dialogs it borrowed may be gone too.
        if (!alive.isAlive())
            co_return;
        // Failure is the starting assumption, and only a result replaces it. An empty result keeps
        // the error text, 0 gives the plain success text, and a positive number gives the text
        // with the size.
        std::string message = words.releaseMemoryFailed();
        presentation::BannerLevel level = presentation::BannerLevel::Error;
        if (freed) {
            message = *freed > 0 ? words.memoryReleasedSize(
                                       models::TrafficShow::fromBytes(double(*freed)).text())
                                 : words.memoryReleased();
            level = presentation::BannerLevel::Success;
        }
        // The button is freed before the banner appears, so the user can press again while the
        // message is showing.
        setState([&] { m_releasing = false; });
        dialogs.showBanner(message, level);
    }
    // What the collection freed, by a fresh reading; 0 without one.
    QCoro::Task<std::int64_t> releaseAndMeasure(reactive::LifetimeToken::Watch alive)
    {
        reactive::Container& container = component().container();
        // Taken before the first wait, because a poll may replace m_snapshot while the core
        // collects, and the difference would then shrink or vanish.
        const std::int64_t before = memoryTotalOf(m_snapshot);
        auto collecting = container.read(providers::coreHandlerProvider)->coreGc();
        co_await std::move(collecting);
        if (!alive.isAlive())
            co_return 0;
        auto reading = tryLoadMemorySnapshot(container, component().logger(),
                                             [alive] { return alive.isAlive(); });
        std::optional<models::MemorySnapshot> fresh = co_await std::move(reading);
        // The collection itself has succeeded by now, so a missing reading counts as 0 freed and
        // not as a failure.
        if (!fresh || !alive.isAlive())
            co_return 0;
        // Summed before the reading is moved into the state.
        const std::int64_t after = memoryTotalOf(*fresh);
        setState([&] { m_snapshot = std::move(*fresh); });
        // Memory can also grow in the meantime, so the result is held at 0: from 300 to 260 gives
        // 40, from 300 to 310 gives 0.
        co_return std::max<std::int64_t>(0, before - after);
    }

    models::MemorySnapshot m_snapshot;
    lumiq::SharedCallback m_release;
    // Optional because it is built only in initState, when the component it reads its logger from
    // is available.
    std::optional<widgets::ActivePollingMixin> m_polling;
    bool m_releasing = false;
};

} // namespace

std::unique_ptr<toolkit::State> MemoryDetailSheet::createState() const
{
    return std::make_unique<MemoryDetailSheetState>();
}

} // namespace views::dashboard
