#pragma once

#include "app/ui/scaffold/app_bar_search_state.h"
#include "app/ui/scaffold/scaffold_keyword.h"
#include "app/ui/scaffold/search_motion.h"

#include "lumiq_ui/controls/icon_button_data.h"
#include "lumiq_ui/popup/popup_menu_item.h"

#include "toolkit/foundation/hardware_keyboard.h"
#include "toolkit/foundation/merged_listenable.h"
#include "toolkit/foundation/value_notifier.h"
#include "toolkit/painting/color.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/state_lifetime.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_editing_controller.h"

#include <QRectF>

#include <memory>
#include <optional>
#include <vector>

namespace toolkit {
class LocalHistoryEntry;
class ModalRoute;
} // namespace toolkit

namespace ui {

struct ScaffoldOptions {
    toolkit::ComponentPtr body;
    // None: the kit's page surface colour, for the bar and the page.
    std::optional<toolkit::Color> backgroundColor = {};
    // Needed unless `titleView` is given.
    std::optional<QString> title = {};
    toolkit::ComponentPtr titleView = {};
    // When given, the title opens this menu.
    lumiq::PopupMenuItems titleMenuItems = {};
    bool isLoading = false;
    // Ready-made action views, after the icon actions.
    std::vector<toolkit::ComponentPtr> actionViews = {};
    std::optional<lumiq::IconButtonData> primary = {};
    std::vector<lumiq::IconButtonData> actions = {};
    // Always in the More menu, after the actions that overflow.
    lumiq::PopupMenuItems menuItems = {};
    // The confirming action: last in the row, or the action row of a form sheet's first page.
    std::optional<lumiq::IconButtonData> confirmation = {};
    AppBarSearchStatePtr searchState = {};
    // Beside the open bar search.
    std::vector<lumiq::IconButtonData> searchActions = {};
    // Keeps the search in the bar where it would dock; not in bottom and form sheets.
    bool keepSearchInBar = false;
    // Passed while the page has a selection.
    std::vector<lumiq::IconButtonData> selectionActions = {};
    // The keyword strip under the bar; borrowed, it must outlive the frame.
    KeywordSource* keywords = nullptr;
    // None counts as yes: the body ends above the on-screen keyboard.
    std::optional<bool> avoidKeyboard = {};
    // Offers a sort mode with a toggle in the bar.
    bool sortable = false;
};

// Where the bar search flies from and back to, in the bar's coordinates.
struct SearchOrigin {
    // The search button, or the first group with the search button in it.
    QRectF groupRect;
    // That group without the search button; the button itself when it stands alone.
    QRectF collapsedRect;
    // A bar-button square on the leading button, when there is one.
    std::optional<QRectF> leadingRect;
    bool isSolo = false;
    // Where the open field was when the search last closed.
    std::optional<QRectF> lastFieldRect;
};

// The frame every page is shown in. A page describes its bar (title, actions, confirmation,
// selection buttons, search, keywords, sort mode, loading) and the frame decides where each
// goes: on a page or in a sheet, compact or wide, the search in the bar or docked at the
// bottom. It composes the kit's scaffold, bar and buttons and draws nothing of its own.
class Scaffold final : public toolkit::StatefulComponent {
public:
    explicit Scaffold(ScaffoldOptions options, toolkit::Key key = {});

    [[nodiscard]] const ScaffoldOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    ScaffoldOptions m_options;
};

class ScaffoldState final : public toolkit::StateLifetime<Scaffold> {
public:
    ScaffoldState();
    ~ScaffoldState() override;

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override;

    // Searching: the bar search is open (the current search state has a query).
    [[nodiscard]] bool isSearching() const;
    [[nodiscard]] bool isSearchDocked() const { return m_isSearchDocked; }
    [[nodiscard]] bool isCompact() const { return m_isCompact; }
    [[nodiscard]] bool isSorting() const { return m_isSorting; }
    [[nodiscard]] bool searchLayerShown() const { return m_searchLayerShown.value(); }
    [[nodiscard]] const std::optional<SearchOrigin>& searchOrigin() const
    {
        return m_searchOrigin.value();
    }
    [[nodiscard]] toolkit::TextEditingController& searchController() { return m_searchController; }
    [[nodiscard]] toolkit::FocusNode& searchFocusNode() { return m_searchFocusNode; }
    // Made on first use.
    [[nodiscard]] SearchMotion& searchMotion();
    // The way a closing search returns, from the origin measured at the opening.
    [[nodiscard]] SearchReturn returnKind() const;

    void handleToSearch();
    void handleExitAppBarLayer();
    void handleCancelDockedSearch();
    void toggleSorting();

protected:
    void initState() override;
    void didChangeDependencies() override;
    void didUpdateComponent(const toolkit::Component& old) override;
    void dispose() override;

private:
    struct Placement {
        bool inSheet = false;
        bool inModalSheet = false;
        bool inFormSheet = false;
        bool isMobile = false;
        bool impliesDismissal = false;
        // Only inside a sheet.
        bool hasSheetPop = false;
        bool closeStyle = false;
        bool formActions = false;
    };

    [[nodiscard]] Placement placementOf(toolkit::BuildContext& context) const;
    [[nodiscard]] toolkit::ComponentPtr buildBar(toolkit::BuildContext& context);
    [[nodiscard]] toolkit::ComponentPtr buildLeading(toolkit::BuildContext& context);
    [[nodiscard]] toolkit::ComponentPtr buildTitle(toolkit::BuildContext& context, bool headline);
    [[nodiscard]] toolkit::ComponentPtr buildFormActions(toolkit::BuildContext& context);
    [[nodiscard]] std::vector<toolkit::ComponentPtr> buildActionRow(toolkit::BuildContext& context,
                                                                    bool barSearch);
    [[nodiscard]] std::vector<toolkit::ComponentPtr>
    buildSelectionButtons(const std::vector<lumiq::IconButtonData>& actions) const;
    [[nodiscard]] int selectionSlots() const;
    [[nodiscard]] toolkit::ComponentPtr moreButton(lumiq::PopupMenuItems items) const;
    [[nodiscard]] toolkit::ComponentPtr buildBarSearch(toolkit::BuildContext& context);
    [[nodiscard]] std::vector<toolkit::ComponentPtr> buildSearchLeadViews(bool compact) const;
    [[nodiscard]] toolkit::ComponentPtr underBarSearch(toolkit::Animation<double>& channel,
                                                       toolkit::ComponentPtr child) const;
    [[nodiscard]] lumiq::IconButtonData sortToggle(bool selected);

    void closeSheetOrPop();
    void exitSearch();
    void clearSearch();
    void startSearchMotion(bool opening);
    [[nodiscard]] std::optional<SearchOrigin> computeSearchOrigin() const;
    [[nodiscard]] std::optional<QRectF> rectOf(const toolkit::GlobalKey& key) const;
    void handleSearchFocusChange();
    [[nodiscard]] bool handleSearchShortcut(const toolkit::KeyEvent& event);
    [[nodiscard]] bool isFrontmost() const;
    void syncBackLayer();

    toolkit::ValueNotifier<std::optional<AppBarSearchState>> m_appBarState;
    toolkit::ValueNotifier<bool> m_loading{false};
    toolkit::ValueNotifier<bool> m_searchLayerShown{false};
    toolkit::ValueNotifier<std::optional<SearchOrigin>> m_searchOrigin;
    toolkit::MergedListenable m_barChanges{{&m_appBarState, &m_searchLayerShown}};
    toolkit::TextEditingController m_searchController;
    toolkit::FocusNode m_searchFocusNode{"scaffold search"};
    toolkit::ListenerId m_focusListener = 0;

    std::unique_ptr<SearchMotion> m_searchMotion;
    std::unique_ptr<SearchMotion::Channel> m_titleUnderSearch;
    std::unique_ptr<SearchMotion::Channel> m_actionsUnderSearch;
    std::unique_ptr<SearchMotion::Channel> m_searchOverBar;
    std::unique_ptr<SearchMotion::Channel> m_leadingUnderSearch;
    std::unique_ptr<SearchMotion::Channel> m_leadUnderSearch;
    std::unique_ptr<SearchMotion::Channel> m_glyphUnderSearch;
    toolkit::ListenerId m_settleListener = 0;

    toolkit::GlobalKey m_searchAnchorKey;
    toolkit::GlobalKey m_searchLeadKey;
    toolkit::GlobalKey m_leadingKey;
    toolkit::GlobalKey m_searchFieldKey;
    toolkit::GlobalKey m_frameStackKey;

    Placement m_placement;
    bool m_isCompact = true;
    bool m_isSearchDocked = false;
    bool m_isSorting = false;
    bool m_pageActive = true;
    bool m_disableAnimations = false;

    toolkit::HardwareKeyboard* m_keyboard = nullptr;
    toolkit::HardwareKeyboard::HandlerId m_keyHandler = 0;
    std::shared_ptr<toolkit::LocalHistoryEntry> m_backLayer;
    toolkit::ModalRoute* m_backLayerRoute = nullptr;
};

} // namespace ui
