/*
 * Builds the frame around a page: it works out from the surrounding sheet, route and view where
 * the bar, title, search, keyword strip and form actions go, and composes them from kit
 * components. Each build first stores the placement and the flags derived from it in the state,
 * and the bar's builder, the callbacks and the keyboard shortcut read them from there. The search
 * state and the shown search layer live in notifiers, so the bar can follow them on its own. An
 * open search and sort mode share one history entry on the route, so going back leaves the mode
 * before it leaves the page. Code that changes either mode has to bring that entry back in line
 * afterwards.
 */
#include "app/ui/scaffold/scaffold.h"

#include "app/ui/scaffold/docked_search_bar.h"
#include "app/ui/scaffold/keyword_strip.h"
#include "app/ui/scaffold/scaffold_glyphs.h"
#include "app/ui/scaffold/search_views.h"
#include "app/ui/scaffold/split_actions.h"

#include "lumiq_ui/chrome/app_bar.h"
#include "lumiq_ui/chrome/scaffold.h"
#include "lumiq_ui/chrome/scaffold_bar.h"
#include "lumiq_ui/chrome/scaffold_surface.h"
#include "lumiq_ui/controls/alert_dialog.h"
#include "lumiq_ui/controls/app_bar_action_button.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/kit/sheet_provider.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/navigation/bar_item_presence.h"
#include "lumiq_ui/popup/popup_anchor.h"
#include "lumiq_ui/popup/popup_menu.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/tonal/tonal_button_size.h"
#include "lumiq_ui/tonal/tonal_button_theme.h"

#include "toolkit/animation/curves.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/animated_opacity.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/view_scope.h"

#include <stdexcept>

namespace ui {
namespace {

// Used for modal sheets alone; elsewhere the kit's own toolbar height stands.
constexpr double kScaffoldSheetToolbarHeight = 48;
// How long the leading button takes to fade out and in as sort mode starts and ends.
constexpr std::chrono::milliseconds kSortFade{200};

// A route implies dismissal when going back leaves it: a route below, or a step inside it.
// The frame's own back layer is not such a step.
bool routeImpliesDismissal(toolkit::ModalRoute* route, bool ownBackLayer)
{
    // Without a route there is nothing to go back from.
    if (!route)
        return false;
    // Example: on a first route with sorting on, the route would handle a pop internally, but that
    // step is the frame's own, so the result stays false. Counting it would make a back button
    // appear on a root page as soon as sorting starts.
    return !route->isFirst() || (route->willHandlePopInternally() && !ownBackLayer);
}

} // namespace

// buildTitle dereferences the title without a check when there is no title view, and relies on the
// test made here.
Scaffold::Scaffold(ScaffoldOptions options, toolkit::Key key)
    : StatefulComponent(std::move(key)), m_options(std::move(options))
{
    // No user input reaches this: a page without a title is a programming error.
    if (!m_options.titleView && !m_options.title)
        throw std::logic_error("Scaffold needs a title or a title view");
}

std::unique_ptr<toolkit::State> Scaffold::createState() const
{
    return std::make_unique<ScaffoldState>();
}

ScaffoldState::ScaffoldState() = default;

ScaffoldState::~ScaffoldState() = default;

void ScaffoldState::initState()
{
    // Seeds the notifiers from the first options; later options arrive through didUpdateComponent.
    // Without a search state the bar state stays empty, which means that the page has no search at
    // all.
    const ScaffoldOptions& options = component().options();
    if (options.searchState)
        m_appBarState.replaceValue(*options.searchState);
    m_loading.setValue(options.isLoading);
    m_focusListener = m_searchFocusNode.addListener([this] { handleSearchFocusChange(); });
}

void ScaffoldState::didChangeDependencies()
{
    // Dependencies can change many times, so this guard keeps the shortcut handler from being
    // registered twice. If no keyboard was found, the next change tries again.
    if (m_keyboard)
        return;
    m_keyboard = toolkit::ViewScope::of(context()).keyboard;
    if (m_keyboard)
        m_keyHandler = m_keyboard->addHandler(
            [this](const toolkit::KeyEvent& event) { return handleSearchShortcut(event); });
}

// Carries new options into the state that outlives them: the search, the loading flag and sort
// mode.
void ScaffoldState::didUpdateComponent(const toolkit::Component& old)
{
    const ScaffoldOptions& before = static_cast<const Scaffold&>(old).options();
    const ScaffoldOptions& now = component().options();
    if (now.searchState != before.searchState) {
        if (now.searchState) {
            // The open query belongs to this state and not to the page's options. It is carried
            // over so that a page passing a new search state does not close a running search: a
            // query of "ab" stays "ab", and a closed search stays closed.
            const std::optional<QString> query =
                m_appBarState.value() ? m_appBarState.value()->query : std::nullopt;
            m_appBarState.replaceValue(now.searchState->withQuery(query));
        } else if (m_appBarState.value()) {
            // The page has dropped its search. The motion jumps to closed instead of playing, and
            // is left alone if it was never made. The layer flag is cleared here directly, and the
            // history entry goes last because syncBackLayer reads the state emptied above.
            m_appBarState.replaceValue(std::nullopt);
            if (m_searchMotion)
                m_searchMotion->jump(false);
            m_searchLayerShown.setValue(false);
            syncBackLayer();
        }
    }
    m_loading.setValue(now.isLoading);
    // A page that stops being sortable would otherwise stay in sort mode with no toggle to leave
    // it. The flag has to be cleared before the sync, which reads it.
    if (before.sortable && !now.sortable && m_isSorting) {
        m_isSorting = false;
        syncBackLayer();
    }
}

// Undoes each registration that calls back into this state: the key handler, the history entry,
// the focus listener and the settle listener. The keyboard and the route are borrowed and can live
// on after this state.
void ScaffoldState::dispose()
{
    if (m_keyboard)
        m_keyboard->removeHandler(m_keyHandler);
    if (m_backLayer && m_backLayerRoute)
        m_backLayerRoute->removeLocalHistoryEntry(*m_backLayer);
    m_backLayer.reset();
    m_searchFocusNode.removeListener(m_focusListener);
    if (m_searchMotion)
        m_searchMotion->removeSettleListener(m_settleListener);
}

bool ScaffoldState::isSearching() const
{
    // Three cases: no state means no search, a state without a query is a closed search, and a
    // state with a query is an open one. An empty query string still counts as open.
    return m_appBarState.value() && m_appBarState.value()->query.has_value();
}

// Creates the controller and all six channels together. The channel pointers are null until the
// first call, so code that dereferences one must call this first. It uses the state's context for
// the ticker.
SearchMotion& ScaffoldState::searchMotion()
{
    if (!m_searchMotion) {
        m_searchMotion =
            std::make_unique<SearchMotion>(toolkit::TickerMode::createAnimationController(
                context(), SearchMotion::controllerOptions()));
        m_titleUnderSearch = m_searchMotion->channel(&SearchFrame::titleOpacity);
        m_actionsUnderSearch = m_searchMotion->channel(&SearchFrame::actionsOpacity);
        m_searchOverBar = m_searchMotion->channel(&SearchFrame::barGlass);
        m_leadingUnderSearch = m_searchMotion->channel(&SearchFrame::leadingOpacity);
        m_leadUnderSearch = m_searchMotion->channel(&SearchFrame::leadOpacity);
        m_glyphUnderSearch = m_searchMotion->channel(&SearchFrame::glyphOpacity);
        // When the motion settles, the layer flag takes whatever the search is by then: true after
        // an opening, false after a closing. Until an opening settles, the ordinary bar parts are
        // still built beneath the flying search.
        m_settleListener = m_searchMotion->addSettleListener(
            [this] { m_searchLayerShown.setValue(isSearching()); });
    }
    return *m_searchMotion;
}

// Gathers what the surroundings say about this page in one value, so that the build methods decide
// from the same facts.
ScaffoldState::Placement ScaffoldState::placementOf(toolkit::BuildContext& context) const
{
    Placement placement;
    const lumiq::ScaffoldSurface surface = lumiq::ScaffoldSurface::of(context);
    placement.inSheet = surface.inSheet;
    placement.inModalSheet = surface.inModalSheet;
    placement.inFormSheet =
        surface.provider && surface.provider->type() == lumiq::SheetType::FormSheet;
    placement.isMobile = lumiq::ViewScope::isMobileOf(context);
    // Passing whether the frame's own entry exists keeps an open search or sort mode from changing
    // the placement.
    placement.impliesDismissal =
        routeImpliesDismissal(toolkit::ModalRoute::of(context), m_backLayer != nullptr);
    if (surface.inSheet) {
        placement.hasSheetPop = true;
        // Close is shown in a sheet that has no back action of its own, or on a page with nothing
        // to go back to. A second page in a sheet with a back action gets the back glyph instead.
        placement.closeStyle = !surface.provider->handlePop() || !placement.impliesDismissal;
        const ScaffoldOptions& options = component().options();
        // Form actions replace the leading button with a Cancel and confirm row at the bottom. A
        // page with search keeps the usual bar, even in a form sheet.
        placement.formActions = placement.closeStyle && options.confirmation &&
                                !options.searchState && placement.inFormSheet;
    }
    return placement;
}

toolkit::ComponentPtr ScaffoldState::build(toolkit::BuildContext& context)
{
    const ScaffoldOptions& options = component().options();
    // Comes first because the docking choice below, and later the bar's builder, read it.
    m_placement = placementOf(context);
    m_pageActive = lumiq::PageActivityScope::isActiveOf(context);
    m_disableAnimations = toolkit::MediaScope::disableAnimationsOf(context);
    m_isCompact = lumiq::isInSheet(context, m_placement.isMobile);
    // Example: on mobile, a page pushed over another docks its search at the bottom, while a root
    // page keeps it in the bar. In a modal sheet the search docks whatever keepSearchInBar says.
    m_isSearchDocked =
        options.searchState &&
        (m_placement.inModalSheet || (!options.keepSearchInBar && !m_placement.inSheet &&
                                      m_placement.isMobile && m_placement.impliesDismissal));

    // The bar listens to the merged search notifiers, so opening or closing a search need not
    // rebuild the page body. It borrows pointers to members of this state.
    auto bar = std::make_shared<lumiq::ScaffoldBar>(lumiq::ScaffoldBarOptions{
        .compact = m_placement.inModalSheet,
        .listenable = &m_barChanges,
        .builder = [this](toolkit::BuildContext& barContext) { return buildBar(barContext); },
        .loading = &m_loading,
        .color = options.backgroundColor});

    lumiq::ScaffoldOptions kit;
    kit.appBar = std::move(bar);
    // Tells the body whether sort mode is on, so that lists inside can follow it.
    kit.body = std::make_shared<lumiq::SortModeScope>(m_isSorting, options.body);
    if (options.keywords) {
        KeywordSource* keywords = options.keywords;
        // The strip follows the keyword source itself. The builder reads the list afresh each time
        // and returns null when it is empty, so no header is built then.
        kit.headerListenable = keywords;
        kit.header = [keywords](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            if (keywords->keywords().empty())
                return nullptr;
            return std::make_shared<KeywordStrip>(keywords->keywords());
        };
    }
    if (m_isSearchDocked) {
        // The change callback keeps its own copy of the search state handle, so it does not depend
        // on the options object that this build read.
        kit.foot = std::make_shared<DockedSearchBar>(
            DockedSearchBarOptions{.controller = &m_searchController,
                                   .focusNode = &m_searchFocusNode,
                                   .onChanged =
                                       [search = options.searchState](const QString& text) {
                                           if (search->onSearch)
                                               search->onSearch(text);
                                       },
                                   .onCancel = [this] { handleCancelDockedSearch(); }});
        // Sort mode hides the docked search, just as it blocks the search shortcut.
        kit.footHidden = m_isSorting;
        // The extent is the bar's height plus its padding, so it must change along with the docked
        // bar's own layout.
        kit.footExtent = DockedSearchBar::kHeight + DockedSearchBar::kPadding;
    }
    // The placement has already checked that a confirmation exists, which buildFormActions needs.
    if (m_placement.formActions)
        kit.bottom = buildFormActions(context);
    kit.backgroundColor = options.backgroundColor;
    kit.resizeToAvoidBottomInset = options.avoidKeyboard;
    return std::make_shared<lumiq::LumiqScaffold>(std::move(kit));
}

// Runs from the bar's builder, possibly without a new build of the page, so it uses the placement
// stored by the last build.
toolkit::ComponentPtr ScaffoldState::buildBar(toolkit::BuildContext& context)
{
    // True when the search lives in the bar, open or not; whether it is open is the next flag. The
    // layer flag further down adds that the opening has settled.
    const bool barSearch = m_appBarState.value().has_value() && !m_isSearchDocked;
    const bool searching = isSearching();
    const bool layerUp = barSearch && m_searchLayerShown.value();
    const bool glass = lumiq::LiquidGlassScope::isEnabledOf(context);

    toolkit::ComponentPtr leading;
    // In a compact bar the settled search takes the whole width, so the leading button and title
    // are left out. In a wide bar they stay beside it.
    if (!(m_isCompact && layerUp)) {
        leading = buildLeading(context);
        if (leading && barSearch && m_isCompact) {
            // Called before the channel is dereferenced, because this call creates it.
            SearchMotion& motion = searchMotion();
            leading =
                underBarSearch(*m_leadingUnderSearch,
                               searchSwell(motion,
                                           {.width = lumiq::extentOf(lumiq::TonalButtonSize::Bar),
                                            .swellOnly = true},
                                           std::nullopt, leading, m_leadingKey.key()));
            // While a search is open but still moving, the button remains in the tree and must not
            // take input.
            leading = inertWhile(searching, std::move(leading));
        }
    }

    // Example: on mobile, a root page gets the larger page title style, and a page pushed over it
    // gets the headline style.
    const bool headline =
        m_placement.inModalSheet ||
        (m_placement.isMobile && !m_placement.inSheet && m_placement.impliesDismissal);
    toolkit::ComponentPtr title;
    if (!(m_isCompact && layerUp)) {
        title = buildTitle(context, headline);
        if (!m_placement.inModalSheet) {
            // The kit's bar sets a title without a leading slot at the toolbar's very edge; the
            // frame keeps it the kit's title spacing clear of it, as after a leading slot.
            const double start = leading ? 0.0 : lumiq::AppBar::kTitleSpacing;
            // The insets are given as left and right, so they swap with the text direction. With a
            // leading button in a compact bar the start is 0 and the end 16: left 0 and right 16
            // in left-to-right text, left 16 and right 0 in right-to-left.
            const double end = !leading ? 0.0 : m_isCompact ? 16.0 : 20.0;
            const bool rightToLeft =
                toolkit::DirectionScope::of(context) == toolkit::TextDirection::RightToLeft;
            title = std::make_shared<toolkit::Padding>(rightToLeft
                                                           ? toolkit::EdgeInsets{end, 0, start, 0}
                                                           : toolkit::EdgeInsets{start, 0, end, 0},
                                                       std::move(title));
        }
        if (barSearch && m_isCompact) {
            // The motion itself is not used here; the call makes sure that the title's channel
            // exists before the next line dereferences it.
            SearchMotion& motion = searchMotion();
            (void)motion;
            title = inertWhile(searching, underBarSearch(*m_titleUnderSearch, std::move(title)));
        }
    }

    std::vector<toolkit::ComponentPtr> actions;
    if (!layerUp)
        actions = buildActionRow(context, barSearch);

    lumiq::AppBarOptions appBar{
        .leading = leading,
        .title = title,
        .actions = std::move(actions),
        .centerTitle = m_placement.inModalSheet,
        .titleTextStyle = lumiq::resolveTextStyle(
            headline ? lumiq::AppTextStyle::Headline : lumiq::AppTextStyle::PageTitle, context)};
    // The leading slot already sets the title off from the edge, so no further spacing is added.
    if (leading)
        appBar.titleSpacing = 0;
    if (m_placement.inModalSheet)
        appBar.toolbarHeight = kScaffoldSheetToolbarHeight;
    appBar.titleTextStyle->color = toolkit::Color(lumiq::colorSchemeOf(context).onSurface);

    // Order matters: later layers lie on top, so the search is added after the bar. It is added
    // while closed too, as long as the search belongs in the bar.
    std::vector<toolkit::ComponentPtr> layers{std::make_shared<lumiq::AppBar>(std::move(appBar))};
    if (barSearch) {
        const toolkit::Positioned::Edges fill = fillEdges();
        layers.push_back(std::make_shared<toolkit::Positioned>(fill, buildBarSearch(context)));
    }
    auto stack = std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::topLeft,
                                                  toolkit::StackFit::Loose, m_frameStackKey.key());
    // Gives the buttons below it one size and material, so they need not each check whether glass
    // is on.
    return std::make_shared<lumiq::TonalButtonTheme>(lumiq::TonalBackground::Own,
                                                     glass ? lumiq::TonalMaterial::Glass
                                                           : lumiq::TonalMaterial::Surface,
                                                     lumiq::TonalButtonSize::Bar, std::move(stack));
}

// Returns null when the form actions already offer Cancel, or when a page outside a sheet has
// nothing to go back to. buildBar takes that null as the sign to space the title on its own.
toolkit::ComponentPtr ScaffoldState::buildLeading(toolkit::BuildContext& context)
{
    if (m_placement.formActions)
        return nullptr;
    const lumiq::UiLocalizations& words = lumiq::UiLocalizations::of(context);
    const auto platform = lumiq::Theme::of(context).platform();
    lumiq::IconButtonData data;
    if (!m_placement.hasSheetPop) {
        if (!m_placement.impliesDismissal)
            return nullptr;
        data = {.glyph = backGlyph(platform),
                .onPressed = lumiq::sharedCallback([this] {
                    // The navigator is looked up when the button is pressed, not when it is built.
                    if (auto* navigator = toolkit::Navigator::of(this->context()))
                        navigator->maybePop();
                }),
                .tooltip = words.back()};
    } else if (m_placement.closeStyle) {
        data = {.glyph = closeGlyph(),
                .onPressed = lumiq::sharedCallback([this] { closeSheetOrPop(); }),
                .tooltip = words.close()};
    } else {
        data = {.glyph = backGlyph(platform),
                .onPressed = lumiq::sharedCallback([this] {
                    if (auto* navigator = toolkit::Navigator::of(this->context()))
                        navigator->maybePop();
                }),
                .tooltip = words.back()};
    }
    toolkit::ComponentPtr button = std::make_shared<lumiq::BarItemPresence>(
        lumiq::PresenceKind::Item,
        std::make_shared<lumiq::ElasticPress>(lumiq::ElasticPressOptions{},
                                              std::make_shared<lumiq::AppBarActionButton>(data)));
    // Sorting fades the button out but keeps it in the layout, so the title does not shift. It is
    // also made inert, since an invisible button could otherwise still be pressed.
    button = std::make_shared<toolkit::AnimatedOpacity>(
        m_isSorting ? 0.0 : 1.0, lumiq::motionDurationOf(context, kSortFade),
        toolkit::curves::linear(), inertWhile(m_isSorting, std::move(button)));
    return std::make_shared<toolkit::Align>(std::move(button));
}

// Shared by the close button and the form's Cancel. It tries the sheet's back action, then closing
// the sheet, then the navigator.
void ScaffoldState::closeSheetOrPop()
{
    const lumiq::SheetProvider* sheet = lumiq::SheetProvider::maybeOf(context());
    // A sheet of pages shows the close only on its first page, where going back is closing:
    // through the sheet's back action, which its owner may turn into a question.
    if (sheet && sheet->handlePop()) {
        sheet->handlePop()();
        // Stopping after the first way that exists keeps one press from closing two things.
        return;
    }
    if (sheet && sheet->popSheet()) {
        // Closes the sheet without a result.
        sheet->popSheet()(std::nullopt);
        return;
    }
    if (auto* navigator = toolkit::Navigator::of(this->context()))
        navigator->maybePop();
}

toolkit::ComponentPtr ScaffoldState::buildTitle(toolkit::BuildContext& context, bool headline)
{
    const ScaffoldOptions& options = component().options();
    toolkit::ComponentPtr title;
    // A title view wins over both the title text and the title menu; menu items given with it are
    // not used.
    if (options.titleView)
        title = options.titleView;
    else if (options.titleMenuItems.empty())
        title = std::make_shared<toolkit::Text>(*options.title);
    else {
        const double chevron = headline ? 16 : 20;
        const double gap = headline ? 2 : 4;
        // The text and the menu items are copied because the anchor's builders capture them and
        // can run after this method has returned.
        const QString text = *options.title;
        const toolkit::Color muted(lumiq::colorSchemeOf(context).onSurfaceVariant);
        const lumiq::PopupMenuItems items = options.titleMenuItems;
        // The menu's anchor shows the title outside the bar's heading; the heading still reads it.
        toolkit::SemanticsData named;
        named.label = text;
        title = std::make_shared<lumiq::PopupAnchor>(
            [text, chevron, gap, muted](std::function<void()> open) -> toolkit::ComponentPtr {
                // The row takes just the width it needs, so the press area hugs the title. The
                // text is flexible, so a long title gives way and the chevron keeps its size.
                toolkit::FlexOptions row;
                row.mainAxisSize = toolkit::MainAxisSize::Min;
                row.spacing = gap;
                return std::make_shared<lumiq::PressRegion>(
                    lumiq::PressRegionOptions{.onTap = std::move(open),
                                              .shape = lumiq::superellipseShape(8),
                                              .overlayColor = lumiq::StateOverlay{}},
                    toolkit::Flex::row(
                        {std::make_shared<toolkit::Flexible>(std::make_shared<toolkit::Text>(text)),
                         std::make_shared<lumiq::GlyphIcon>(
                             titleMenuChevronGlyph(),
                             lumiq::GlyphIconOptions{.size = chevron, .color = muted})},
                        row));
            },
            [items](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                return std::make_shared<lumiq::PopupMenu>(items);
            },
            lumiq::PopupPlacement::OverAnchorStart);
        title = std::make_shared<toolkit::Semantics>(std::move(named), std::move(title));
    }
    return std::make_shared<lumiq::BarItemPresence>(lumiq::PresenceKind::Title, std::move(title));
}

toolkit::ComponentPtr ScaffoldState::buildFormActions(toolkit::BuildContext& context)
{
    const ScaffoldOptions& options = component().options();
    // Needs a confirmation; build calls this only when the placement has found one.
    const lumiq::IconButtonData& confirmation = *options.confirmation;
    const lumiq::UiLocalizations& words = lumiq::UiLocalizations::of(context);
    auto cancel = std::make_shared<lumiq::TextButton>(
        lumiq::LabelButtonOptions{.onPressed = [this] { closeSheetOrPop(); }},
        std::make_shared<toolkit::Text>(words.cancel()));
    // The button's tooltip serves as its visible label, empty if there is none. While loading, a
    // spinner takes the label's place.
    toolkit::ComponentPtr label =
        confirmation.isLoading
            ? toolkit::ComponentPtr(
                  std::make_shared<lumiq::ActivityIndicator>(lumiq::ActivityIndicatorOptions{
                      .size = lumiq::iconSizeOf(lumiq::TonalButtonSize::Bar)}))
            : std::make_shared<toolkit::Text>(confirmation.tooltip.value_or(QString()));
    // Stays empty for a disabled confirmation, so the button is given no action to run.
    std::function<void()> confirm;
    if (isEnabled(confirmation))
        confirm = [callback = confirmation.onPressed] { (*callback)(); };
    auto confirmButton = std::make_shared<lumiq::TextButton>(
        lumiq::LabelButtonOptions{.onPressed = std::move(confirm)}, std::move(label));
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{16, 8, 16, 16},
        std::make_shared<lumiq::AlertActions>(
            std::vector<toolkit::ComponentPtr>{std::move(cancel), std::move(confirmButton)},
            std::nullopt, false));
}

// Works in both directions. The history entry is synced after the flag has changed, because the
// sync compares against the new value.
void ScaffoldState::toggleSorting()
{
    setState([this] { m_isSorting = !m_isSorting; });
    syncBackLayer();
}

void ScaffoldState::handleExitAppBarLayer()
{
    if (isSearching())
        exitSearch();
    else if (m_isSorting)
        toggleSorting();
}

// Makes the history entry match the modes: one entry exists while searching or sorting, none
// otherwise. Calling it again without a change does nothing.
void ScaffoldState::syncBackLayer()
{
    const bool wanted = isSearching() || m_isSorting;
    if (wanted == (m_backLayer != nullptr) || !isMounted())
        return;
    if (!wanted) {
        // The entry is moved out first, so m_backLayer is already empty while the route removes
        // it.
        auto entry = std::move(m_backLayer);
        if (m_backLayerRoute)
            m_backLayerRoute->removeLocalHistoryEntry(*entry);
        m_backLayerRoute = nullptr;
        return;
    }
    m_backLayerRoute = toolkit::ModalRoute::enclosing(context());
    // Without a route no entry is made, and m_backLayer stays null so that a later call can try
    // again.
    if (!m_backLayerRoute)
        return;
    // The route shares ownership of the entry, so the callback can outlive this state. The alive
    // token is checked before any member is touched.
    m_backLayer = std::make_shared<toolkit::LocalHistoryEntry>([this, alive = alive()] {
        if (!alive.isAlive())
            return;
        // The route has already let the entry go.
        m_backLayer.reset();
        // Both fields are cleared before the mode is left. When back ends sorting, toggleSorting
        // calls syncBackLayer, which then finds no entry wanted and none held, and returns without
        // removing it from the route again.
        m_backLayerRoute = nullptr;
        handleExitAppBarLayer();
    });
    m_backLayerRoute->addLocalHistoryEntry(m_backLayer);
}

// Climbs from the page's route through each enclosing navigator; every route on the way must be
// current. Example: a page that is current in a nested navigator is still not frontmost when a
// dialog covers the route holding that navigator.
bool ScaffoldState::isFrontmost() const
{
    if (!isMounted() || !m_pageActive)
        return false;
    toolkit::BuildContext* at = &context();
    while (at) {
        toolkit::ModalRoute* route = toolkit::ModalRoute::enclosing(*at);
        if (!route)
            return true;
        if (!route->isCurrent())
            return false;
        toolkit::NavigatorState* navigator = route->navigator();
        // Continues from the navigator's own context, which lies inside the next route out. With
        // no mounted navigator the climb ends, and the page counts as frontmost.
        at = navigator && navigator->isMounted() ? &navigator->context() : nullptr;
    }
    return true;
}

// Returns true when the key was used and false to leave it to others. The modifiers must match
// exactly, so Ctrl+Shift+F is not taken.
bool ScaffoldState::handleSearchShortcut(const toolkit::KeyEvent& event)
{
    if (event.type != toolkit::KeyEventType::Down || event.logicalKey != Qt::Key_F ||
        event.modifiers != Qt::ControlModifier)
        return false;
    // Each mounted frame registers its own handler, so pages beneath the front one must decline
    // the key here.
    if (!isMounted() || !component().options().searchState || m_isSorting || !isFrontmost())
        return false;
    if (isSearching() || m_isSearchDocked) {
        m_searchFocusNode.requestFocus();
        // Selects the whole text so that typing replaces it: with "tea" in the field the selection
        // is 0 to 3.
        m_searchController.setSelection({0, m_searchController.text().size()});
    } else {
        handleToSearch();
    }
    return true;
}

} // namespace ui
