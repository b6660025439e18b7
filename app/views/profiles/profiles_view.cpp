/*
 * Builds the profiles page and keeps what must outlast a single build: the scroll controller, the
 * two action callbacks and the figures of the last layout. A build reads the state and sizes the
 * cards, but the column count is settled later, in the layout callback, once the width is known.
 * That callback stores the count and figures in members, from which the rows are made and, after
 * the frame, the scroll to the current profile is computed. The update action runs as a coroutine
 * that can outlive the page, so it works on locals and checks that the page is alive before
 * touching a member.
 */
#include "app/views/profiles/profiles_view.h"

#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/error_text.h"
#include "app/providers/actions/profiles_action.h"
#include "app/providers/derived_config.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/loading.h"
#include "app/providers/screen_actions.h"
#include "app/providers/settings_holders.h"
#include "app/providers/view_mode.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/scaled_length.h"
#include "app/ui/screen_state.h"
#include "app/ui/view_mode_spacing.h"
#include "app/views/profiles/add_profile_menu.h"
#include "app/views/profiles/profile_item.h"
#include "app/views/profiles/profiles_glyphs.h"
#include "app/views/profiles/profiles_grid_layout.h"
#include "app/views/profiles/reorderable_profiles_sheet.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/sheet/sheet_scopes.h"
#include "lumiq_ui/tonal/tonal_button.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/sliver_list.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/standard_scroll_physics.h"

#include <QCoroTask>

namespace views::profiles {
namespace {

using toolkit::ComponentPtr;

// How the grid's cards are sized and spaced, from the view mode and the page's scopes.
struct GridFigures {
    // The gap between columns and, added to the card height, between rows.
    double spacing = 16;
    // The height of the card alone. The row extent and the scroll computation each add spacing to
    // it, so the gap must not be included here as well.
    double cardHeight = 0;
    // Multiplies the minimum card width: at 1.5 a column needs 450 instead of 300, so larger text
    // leads to fewer columns.
    double halfTextScale = 1;
    // Padding around the whole grid, inside the scrolled content. The top and bottom parts also
    // enter the scroll computation as the bands a card must stay clear of.
    toolkit::EdgeInsets insets;
};

// Three moments follow one another here: build gathers the figures, layout fixes the columns and
// stores both, and the post-frame callback reads them back. Code that needs m_columns or m_figures
// has to run after a layout, or it sees the initial values.
class ProfilesViewState final : public ui::ScreenState<ProfilesView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        // Strings from here are copied into the options and builder closures below, so no closure
        // holds on to this reference.
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const models::ProfilesState state = watch(providers::profilesStateProvider);
        const bool empty = state.profiles.empty();
        // In a sheet the page is a plain chooser, so this switches off the header actions and the
        // corner button.
        const bool onItsOwn = !component().inSheet();

        ui::ScaffoldOptions frame;
        frame.title = QString::fromStdString(words.profiles());
        frame.isLoading = watch(providers::loadingProvider(models::LoadingTag::Profiles));
        // With no profiles there is nothing to update or sort, so these actions appear together
        // with the grid.
        if (onItsOwn && !empty) {
            frame.actions.push_back({.glyph = updateAllGlyph(),
                                     .onPressed = m_updateAll,
                                     .tooltip = QString::fromStdString(words.update())});
            frame.actions.push_back({.glyph = sortProfilesGlyph(),
                                     .onPressed = m_sort,
                                     .tooltip = QString::fromStdString(words.profilesSort())});
        }

        lumiq::Measure& measure = lumiq::Measure::of(context);
        // Computed in build, where the page's scopes can be looked up through its context, and
        // then handed by value to the layout callback.
        const GridFigures figures{
            .spacing =
                ui::scaledLength(ui::viewModeSpacing(watch(providers::viewModeProvider)), context),
            .cardHeight =
                ProfilesGridLayout::cardHeight(measure.lineHeight(lumiq::AppTextStyle::Headline),
                                               measure.lineHeight(lumiq::AppTextStyle::Footnote)),
            .halfTextScale = lumiq::halfTextScaleOf(context),
            .insets = toolkit::EdgeInsets{
                ProfilesGridLayout::kSideInset, lumiq::headerExtentOf(context),
                ProfilesGridLayout::kSideInset, lumiq::bottomClearanceOf(context) + 16}};

        lumiq::NullStatusSwitcherOptions status;
        status.isEmpty = empty;
        // The empty status brings its own trigger for the add menu, which is why the corner button
        // further down can be left out while the list is empty.
        status.emptyStatus = std::make_shared<lumiq::NullStatus>(
            ui::nullStatusIllustration(ui::NullStatusIllustration::Profile),
            lumiq::NullStatusOptions{
                .label = QString::fromStdString(words.nullTip(words.profiles())),
                .message = QString::fromStdString(words.nullProfileDesc()),
                .action = addMenu([label = QString::fromStdString(words.addProfile())](
                                      std::function<void()> open) -> ComponentPtr {
                    return std::make_shared<lumiq::TonalButton>(lumiq::TonalButtonSize::Bar,
                                                                addGlyph(), label, std::move(open));
                })});
        // Without profiles no grid is made, so no layout callback runs, m_columns and m_figures
        // keep their earlier values and the scroll controller gets no view from this page.
        std::vector<ComponentPtr> layers{std::make_shared<lumiq::NullStatusSwitcher>(
            std::move(status), empty ? nullptr : grid(state, figures))};
        // Added after the switcher so that it is painted above the grid. Its bottom edge uses the
        // same clearance plus 16 as the grid's lower inset.
        if (onItsOwn && !empty) {
            toolkit::Positioned::Edges corner;
            corner.right = 16;
            corner.bottom = lumiq::bottomClearanceOf(context) + 16;
            layers.push_back(std::make_shared<toolkit::Positioned>(
                corner, addMenu([tooltip = QString::fromStdString(words.addProfile())](
                                    std::function<void()> open) -> ComponentPtr {
                    return std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
                        .onPressed = std::move(open),
                        .icon = std::make_shared<lumiq::GlyphIcon>(addCircleGlyph()),
                        .tooltip = tooltip,
                        .filled = true});
                })));
        }
        // Expand makes the switcher fill the body, while the positioned button keeps its own size
        // in the corner.
        frame.body = std::make_shared<toolkit::Stack>(
            std::move(layers), toolkit::Alignment::topLeft, toolkit::StackFit::Expand);
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

    // The column count the grid was last laid out with.
    [[nodiscard]] int columns() const { return m_columns; }
    [[nodiscard]] bool isUpdatingAll() const { return m_updatingAll; }

protected:
    void initState() override
    {
        // Both callbacks are made once here and kept in members, so later builds pass on the same
        // ones.
        m_updateAll = lumiq::sharedCallback([this] {
            // A press during a running update is ignored. The coroutine runs up to its first
            // suspension when called, so the flag is already set by the time another press can
            // arrive.
            if (!m_updatingAll)
                reactive::spawn(updateAll(), "update all profiles");
        });
        // The list is read when the button is pressed, not when the page was built, so the sheet
        // starts from the order current at that moment.
        m_sort = lumiq::sharedCallback([this] {
            reactive::Container& container = component().container();
            showReorderableProfilesSheet(context(), container,
                                         container.read(providers::profilesStateProvider).profiles);
        });
        // The memory is optional: without one the grid opens at the top, with one at the offset
        // stored by an earlier page.
        const std::shared_ptr<ui::ScrollMemory>& memory = component().scrollMemory();
        m_scroll = lumiq::createPageScrollController(context(), memory ? memory->offset : 0.0);
        // The memory is fetched from the component on every call rather than captured, so a
        // replaced component's memory is the one written to. The offset is read only while a
        // scroll view is attached.
        m_scrollListener = m_scroll->addListener([this] {
            if (const auto& memory = component().scrollMemory(); memory && m_scroll->hasClients())
                memory->offset = m_scroll->offset();
        });
    }
    // The page's activity is a scope: it changes here, before the build that shows it.
    void didChangeDependencies() override { scheduleScrollToCurrent(context()); }
    // The listener captures this, so it is taken off before the state and its controller are
    // destroyed.
    void dispose() override { m_scroll->removeListener(m_scrollListener); }

private:
    // The empty status and the corner button both come through here and differ just in their
    // trigger: the menu gives the builder a function that opens it, and the builder puts that on
    // its button.
    ComponentPtr addMenu(lumiq::PopupAnchor::ControlBuilder trigger) const
    {
        return std::make_shared<AddProfileMenu>(component().container(), component().pages(),
                                                std::move(trigger));
    }

    // The figures the grid was laid out with are kept at its layout, for the scroll to the
    // current profile after that frame.
    ComponentPtr grid(const models::ProfilesState& state, const GridFigures& figures)
    {
        // The closures below run after build has returned, and rows can be built later still while
        // scrolling. They share one immutable copy of the list, so all the rows of one grid agree
        // on its contents.
        auto profiles = std::make_shared<const std::vector<models::Profile>>(state.profiles);
        return std::make_shared<toolkit::LayoutBuilder>(
            [this, profiles, current = state.currentProfileId,
             figures](toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) {
                // Stored before gridOf is called, since that reads both members. They are assigned
                // without setState, as this already runs during layout and nothing else has to be
                // rebuilt for them.
                m_figures = figures;
                // The full width is passed in; columnsFor takes off the side insets itself.
                m_columns = ProfilesGridLayout::columnsFor(constraints.maxWidth, figures.spacing,
                                                           figures.halfTextScale);
                return gridOf(profiles, current);
            });
    }

    // Splits the flat profile list into rows of m_columns cells, and has the sliver build a row
    // when it asks for one. Needs the members set by the layout callback just before.
    ComponentPtr gridOf(const std::shared_ptr<const std::vector<models::Profile>>& profiles,
                        std::optional<std::int64_t> current)
    {
        reactive::Container& container = component().container();
        // Copied into locals for the row builder to capture by value, so rows built later keep the
        // figures of the layout they belong to.
        const int columns = m_columns;
        const double spacing = m_figures.spacing;
        const double height = m_figures.cardHeight;
        auto select = [&container](std::int64_t id) {
            container.notifier(providers::currentProfileIdProvider)->setState(id);
        };
        toolkit::SliverChildBuilderDelegate delegate;
        // Rounds up so a partly filled last row counts: 7 profiles in 3 columns give (7 + 2) / 3 =
        // 3 rows. The count is never divided by zero, as columnsFor returns at least 1.
        delegate.childCount = (int(profiles->size()) + columns - 1) / columns;
        delegate.builder = [&container, pages = component().pages(), profiles, current, columns,
                            spacing, height,
                            select](toolkit::BuildContext&, int row) -> ComponentPtr {
            std::vector<ComponentPtr> cells;
            for (int column = 0; column < columns; ++column) {
                // With 7 profiles in 3 columns, row 2 covers indexes 6, 7 and 8; the first is a
                // card and the other two fall past the end.
                const std::size_t index = std::size_t(row * columns + column);
                ComponentPtr cell;
                if (index < profiles->size()) {
                    const models::Profile& profile = (*profiles)[index];
                    // Keyed by the profile's id, so a card is identified by its profile and not by
                    // the cell it happens to land in.
                    cell = std::make_shared<ProfileItem>(container, pages, profile, current, height,
                                                         select, toolkit::Key::value(profile.id));
                } else {
                    // An empty box holds the place of a missing card. Without it the expanded
                    // cells left in the last row would share the full width and grow wider than
                    // those above.
                    cell = toolkit::ConstrainedBox::sized(std::nullopt, height);
                }
                cells.push_back(toolkit::Flexible::expanded(std::move(cell)));
            }
            toolkit::FlexOptions line;
            line.spacing = spacing;
            line.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
            // The gap to the next row lies below each row, inside its fixed extent.
            return std::make_shared<toolkit::Align>(toolkit::Flex::row(std::move(cells), line),
                                                    toolkit::Alignment::topLeft);
        };
        toolkit::ScrollViewOptions scrolling;
        // The view gets a bare pointer while the state keeps ownership, so m_scroll has to exist
        // for as long as the view does.
        scrolling.scrollable.controller = m_scroll.get();
        scrolling.scrollable.physics = std::make_shared<toolkit::AlwaysScrollableScrollPhysics>();
        // The row extent must stay card height plus spacing, because ScrollToCard multiplies the
        // row number by that same sum; changing one alone would send the scroll to the wrong
        // place.
        return std::make_shared<toolkit::CustomScrollView>(
            scrolling, std::vector<ComponentPtr>{std::make_shared<toolkit::SliverPadding>(
                           m_figures.insets, std::make_shared<toolkit::SliverFixedExtentList>(
                                                 height + spacing, std::move(delegate)))});
    }

    // Once per page, the first time it is built while active: the current profile is brought
    // into view after the frame that lays the grid out.
    void scheduleScrollToCurrent(toolkit::BuildContext& context)
    {
        // Called on every change of dependencies, so a page that is built while inactive passes
        // through here again once it becomes active.
        if (component().inSheet() || m_scrolledToCurrent ||
            !lumiq::PageActivityScope::isActiveOf(context))
            return;
        // Set when the callback is scheduled, not when it runs, so a second change of dependencies
        // before the frame ends adds no second one. It is not cleared afterwards, even if the
        // scroll finds nothing to do.
        m_scrolledToCurrent = true;
        // The state may be gone by the time the frame ends. The token is tested first because
        // isMounted is itself a call on this.
        scheduler().addPostFrameCallback([this, alive = alive()](auto) {
            if (alive.isAlive() && isMounted())
                scrollToCurrent();
        });
    }

    // Moves the grid only if the current card is out of view, so a remembered offset that already
    // shows it is left as it is.
    void scrollToCurrent()
    {
        // No view is attached when the list is empty, as the grid was not built.
        if (!m_scroll->hasClients())
            return;
        const models::ProfilesState state =
            component().container().read(providers::profilesStateProvider);
        const auto found = std::ranges::find_if(state.profiles, [&](const models::Profile& p) {
            return p.id == state.currentProfileId;
        });
        // The current id can be unset or match nothing in the list; found may be turned into an
        // index only after both are ruled out.
        if (!state.currentProfileId || found == state.profiles.end())
            return;
        toolkit::ScrollPosition& position = m_scroll->position();
        // For index 20 in 3 columns, cards 80 high, spacing 16, insets 100 and a viewport of 500,
        // the row is 6, top is 576 and low is 576 + 100 + 80 - 500 = 256. From offset 0 the card
        // is out of view, so the target is 416 if the extent allows it.
        const ScrollToCard placing{.index = int(found - state.profiles.begin()),
                                   .columns = m_columns,
                                   .cardHeight = m_figures.cardHeight,
                                   .spacing = m_figures.spacing,
                                   .verticalInsets = m_figures.insets.top + m_figures.insets.bottom,
                                   .viewportHeight = position.viewportDimension(),
                                   .offset = position.pixels(),
                                   .minOffset = position.minScrollExtent(),
                                   .maxOffset = position.maxScrollExtent()};
        if (const std::optional<double> target = placing.target())
            m_scroll->jumpTo(*target);
    }

    // Every subscription at once; the failures are reported together once all have ended.
    QCoro::Task<void> updateAll()
    {
        // Set ahead of the first co_await, which is what makes the guard in m_updateAll hold.
        m_updatingAll = true;
        const reactive::LifetimeToken::Watch alive = this->alive();
        // Everything needed after a suspension is fetched now, while the component can still be
        // reached; past the awaits this may no longer exist.
        reactive::Container& container = component().container();
        presentation::Dialogs& dialogs = *container.read(providers::dialogsProvider);
        providers::ProfilesAction& action = providers::profilesActionOf(container);
        // One slot per started update, left unset on success. The slots are shared with the
        // coroutines, which refer to them by index because the vector still grows, and may move
        // its elements, while earlier updates are running.
        auto failures = std::make_shared<std::vector<std::optional<models::UpdatingMessage>>>();
        std::vector<QCoro::Task<void>> updates;
        for (const models::Profile& profile :
             container.read(providers::profilesStateProvider).profiles) {
            // Other kinds of profile are passed over and get no slot.
            if (profile.type != models::ProfileType::Url)
                continue;
            failures->emplace_back();
            updates.push_back(updateOne(action, dialogs, profile, failures, failures->size() - 1));
        }
        // Waits for them one by one, but they are all under way already, so the total time is
        // about that of the slowest.
        for (QCoro::Task<void>& update : updates)
            co_await std::move(update);
        // Collected in slot order, so the report follows the profile list and not the order in
        // which the updates failed.
        std::vector<models::UpdatingMessage> failed;
        for (const auto& failure : *failures)
            if (failure)
                failed.push_back(*failure);
        dialogs.showFailures(failed);
        // The report above needs nothing from the page and is given even if it was closed; the
        // flag is a member and is written only if the page is still there.
        if (alive.isAlive())
            m_updatingAll = false;
    }

    // Started at once, so that every update runs while the first is awaited.
    static QCoro::Task<void>
    updateOne(providers::ProfilesAction& action, presentation::Dialogs& dialogs,
              models::Profile profile,
              std::shared_ptr<std::vector<std::optional<models::UpdatingMessage>>> failures,
              std::size_t slot)
    {
        // Works on its parameters alone, with the profile copied into the coroutine, so it can go
        // on after the page has closed. An exception from the update is kept here instead of
        // reaching the loop in updateAll, where it would end the wait for the updates that follow.
        std::exception_ptr error;
        try {
            auto updating = action.updateProfile(profile, providers::ShowLoading::Yes);
            co_await std::move(updating);
        } catch (...) {
            error = std::current_exception();
        }
        if (error)
            (*failures)[slot] = models::UpdatingMessage{
                profile.displayLabel(),
                presentation::localizedErrorText(error, dialogs.words(), dialogs.coreStart())};
    }

    lumiq::SharedCallback m_updateAll;
    lumiq::SharedCallback m_sort;
    toolkit::ListenerId m_scrollListener = 0;
    // True from the start of an update of all subscriptions until its failures have been handed
    // over.
    bool m_updatingAll = false;
    bool m_scrolledToCurrent = false;
    // Starts at 1 and is replaced at each layout of the grid.
    int m_columns = 1;
    GridFigures m_figures;
    std::unique_ptr<toolkit::ScrollController> m_scroll;
};

} // namespace

std::unique_ptr<toolkit::State> ProfilesView::createState() const
{
    return std::make_unique<ProfilesViewState>();
}

} // namespace views::profiles
