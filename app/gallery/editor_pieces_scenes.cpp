/*
 * Lays out small controls from the lists, the dashboard and the dialogs on one page of two
 * fixed-width columns, using made-up data and action callbacks that do nothing. The helpers each
 * return one block, and editorPiecesScene stacks the blocks and wraps them in the scopes for
 * words, text measuring and view size. The words and the settings container are created on first
 * use and then shared by every scene built in the process. dragAnEditorPiecesRow works on a view
 * that already shows the page and leaves the pointer pressed.
 */
#include "app/gallery/editor_pieces_scenes.h"

#include "app/application/root_dialog_presenter.h"
#include "app/features/ip_quality/hide_ip_item.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "app/providers/settings_holders.h"
#include "app/ui/localizations_scope.h"
#include "app/ui/scaffold/scaffold_glyphs.h"
#include "app/views/dashboard/dashboard_switch.h"
#include "app/widgets/icons/group_icon.h"

#include "lumiq_ui/controls/icon_button_data.h"
#include "lumiq_ui/controls/input_dialog.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/lists/effect.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/list_selected.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/text_components.h"

#include <array>
#include <optional>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr double kEditorPiecesColumn = 340;
constexpr double kEditorPiecesWideColumn = 400;
// Comes to 308. reorderableList is pinned to this height, so a row added to its table does not
// make the list taller.
constexpr double kEditorPiecesListHeight = 4 * 62 + 60;

// A red disc written out as a data URI, so the tile has an image without a file or a download.
// Base64 keeps the markup's quotes, spaces and '#' from being read as part of the URI.
const QString kEditorPiecesRedIcon =
    "data:image/svg+xml;base64," +
    QString::fromLatin1(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'>"
                                   "<circle cx='12' cy='12' r='9' fill='#d93025'/></svg>")
                            .toBase64());

std::shared_ptr<const l10n::AppLocalizations> editorPiecesWords()
{
    // Loaded once, always in English, so the page reads the same whatever the system's language.
    // The scope around the page and the blocks that fetch words themselves all share this one
    // object.
    static const auto words = l10n::AppLocalizations::load(
        std::make_shared<l10n::MessageRegistry>(), l10n::Locale{"en", {}, {}});
    return words;
}

// The state the "Hide IP" row shows: the address hidden. Seeded once; the scene writes nothing.
reactive::Container& editorPiecesState()
{
    // Static, so the reference handed to the "Hide IP" row stays valid after this function
    // returns. It must be declared before the flag below, whose initialiser uses it.
    static reactive::Container container;
    // A static's initialiser runs once, so later calls return the container without writing the
    // setting again.
    static const bool seeded = [] {
        container.notifier(providers::appSettingProvider)
            ->update([](models::AppSettingProps props) {
                // Only this field changes; the other settings keep the values they came with.
                props.hideIp = true;
                return props;
            });
        return true;
    }();
    (void)seeded;
    return container;
}

std::vector<lumiq::IconButtonData> headerActions(int count, bool loading = false)
{
    // The buttons are taken from the front, so a count of 2 gives search and sort. There are three
    // glyphs, so the count must stay between 0 and 3; a larger one would read past the end of the
    // array.
    const std::array<lumiq::GlyphPtr, 3> glyphs{searchGlyph(), sortGlyph(), moreGlyph()};
    std::vector<lumiq::IconButtonData> actions;
    for (int i = 0; i < count; ++i)
        actions.push_back({.glyph = glyphs[std::size_t(i)],
                           .onPressed = lumiq::sharedCallback([] {}),
                           .isLoading = loading});
    return actions;
}

ComponentPtr headers()
{
    // Stretch gives the headers the full width of the column, and Min keeps the stack no taller
    // than its content.
    toolkit::FlexOptions stacked;
    stacked.mainAxisSize = toolkit::MainAxisSize::Min;
    stacked.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return toolkit::Flex::column(
        {std::make_shared<lumiq::ListHeader>("One action", headerActions(1)),
         std::make_shared<lumiq::ListHeader>("Two actions", headerActions(2)),
         std::make_shared<lumiq::ListHeader>("Three actions", headerActions(3)),
         std::make_shared<lumiq::ListHeader>("Refreshing", headerActions(1, true))},
        stacked);
}

ComponentPtr selectedRows()
{
    const std::array<std::pair<const char*, bool>, 3> rows{
        {{"Tokyo", true}, {"Hong Kong", false}, {"Singapore", true}}};
    std::vector<ComponentPtr> items;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Each row is told its place among the three, worked out from its index and the count, so
        // the count has to be that of the rows really added.
        items.push_back(std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(int(i), int(rows.size())),
            std::make_shared<lumiq::SelectedDecorationListItem>(
                std::make_shared<toolkit::Text>(QString::fromUtf8(rows[i].first)),
                lumiq::SelectedDecorationListItemOptions{.selected = rows[i].second,
                                                         .tapToggles = true,
                                                         .subtitle = QStringLiteral("Relay"),
                                                         .onToggle = [] {}})));
    }
    toolkit::FlexOptions stacked;
    stacked.mainAxisSize = toolkit::MainAxisSize::Min;
    stacked.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return toolkit::Flex::column(
        {std::make_shared<lumiq::ListHeader>("Selected"), toolkit::Flex::column(items, stacked)},
        stacked);
}

// Group tiles as the dashboard (radius 10) and the stacked proxies list (radius 14) draw them,
// then the dashboard switch off and on.
class TilesAndSwitches final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // The ring takes the theme's primary colour, which can be looked up only with a build
        // context; that is why this block is a component and not a plain function like the others.
        const toolkit::Color ring(lumiq::colorSchemeOf(context).primary);
        toolkit::FlexOptions line;
        line.spacing = 16;
        line.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{16, 16, 16, 0},
            toolkit::Flex::row({std::make_shared<widgets::GroupIcon>(
                                    widgets::GroupIconSource{kEditorPiecesRedIcon, "Auto"}, 40, 10),
                                std::make_shared<widgets::GroupIcon>(
                                    widgets::GroupIconSource{"", "Tokyo"}, 40, 10),
                                std::make_shared<widgets::GroupIcon>(
                                    widgets::GroupIconSource{"", "Streaming"}, 40, 14, ring),
                                std::make_shared<views::dashboard::DashboardSwitch>(
                                    false, [](bool) {}, "VPN"),
                                std::make_shared<views::dashboard::DashboardSwitch>(
                                    true, [](bool) {}, "TUN")},
                               line));
    }
};

// Four rows in sort mode, each with its drag handle.
ComponentPtr reorderableList()
{
    // Static because the item builder outlives this call. It also lets the lambda use the table
    // without capturing it.
    static constexpr std::array kRows{"Frankfurt", "Amsterdam", "Seoul", "Sydney"};
    toolkit::ReorderableListOptions items;
    items.itemCount = int(kRows.size());
    // A drop changes nothing, so the rows keep the order of the table.
    items.onReorder = [](int, int) {};
    // Wraps the row being dragged in an effect that follows the lift animation, so its look
    // changes gradually as it is picked up.
    items.proxyDecorator = [](ComponentPtr child, int, toolkit::Animation<double>& lift) {
        return lumiq::animatedEffect(std::move(child), lift);
    };
    items.itemBuilder = [](toolkit::BuildContext&, int index) -> ComponentPtr {
        // The index given to the sortable wrapper and the one used for the position and the text
        // must be the same, or a drag would act on a different row from the one shown.
        return std::make_shared<lumiq::SortableItem>(
            index,
            std::make_shared<lumiq::ItemPositionProvider>(
                lumiq::itemPositionForIndex(index, int(kRows.size())),
                std::make_shared<lumiq::DecorationListItem>(
                    std::make_shared<toolkit::Text>(QString::fromUtf8(kRows[std::size_t(index)])),
                    lumiq::DecorationListItemOptions{
                        .subtitle = std::make_shared<toolkit::Text>(QStringLiteral("Relay"))})));
    };
    lumiq::LumiqReorderableListOptions options;
    options.header = std::make_shared<lumiq::ListHeader>("Order");
    auto list = std::make_shared<lumiq::SortModeScope>(
        true, std::make_shared<lumiq::LumiqReorderableListView>(std::move(items), options));
    // Only the height is fixed; the width is left to the column around the list.
    return toolkit::ConstrainedBox::sized(std::nullopt, kEditorPiecesListHeight, std::move(list));
}

// The age-key question as the dialogs ask it, on the surface a dialog gets; the key typed so
// far shows hidden.
class AgeKeyQuestion final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const l10n::AppLocalizations& words = *editorPiecesWords();
        presentation::TextInputDialog question{words.ageEncryptedProfile(),
                                               words.ageSecretKey(),
                                               "AGE-SECRET-KEY-1Q",
                                               {},
                                               {},
                                               {},
                                               true};
        // The options come from the same conversion that the application's dialog presenter
        // offers, so the question is described as a TextInputDialog and not put together by hand.
        lumiq::InputDialogOptions options = application::inputDialogOptionsOf(question);
        // Has to come after the conversion, which produces the whole set of options. With the text
        // selected, the field would show a highlight over the hidden key.
        options.selectAll = false;
        // A dark theme puts the dialog on the Block level, a light one on Card. The scope passes
        // that level to the dialog inside it.
        const lumiq::SurfaceLevel level = lumiq::colorSchemeOf(context).isDark()
                                              ? lumiq::SurfaceLevel::Block
                                              : lumiq::SurfaceLevel::Card;
        return toolkit::ConstrainedBox::sized(
            kEditorPiecesWideColumn, 250,
            std::make_shared<lumiq::SurfaceScope>(
                level, std::make_shared<lumiq::InputDialog>(std::move(options))));
    }
};

} // namespace

ComponentPtr editorPiecesScene()
{
    toolkit::FlexOptions stacked;
    stacked.mainAxisSize = toolkit::MainAxisSize::Min;
    stacked.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    toolkit::FlexOptions sideBySide;
    // Start aligns the columns at the top, as their heights differ. Across, the page takes 16 +
    // 340 + 24 + 400 + 16 = 796.
    sideBySide.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    sideBySide.spacing = 24;
    ComponentPtr left = toolkit::ConstrainedBox::sized(
        kEditorPiecesColumn, std::nullopt,
        toolkit::Flex::column({headers(), selectedRows(), std::make_shared<TilesAndSwitches>()},
                              stacked));
    ComponentPtr right = toolkit::ConstrainedBox::sized(
        kEditorPiecesWideColumn, std::nullopt,
        toolkit::Flex::column(
            {reorderableList(),
             std::make_shared<lumiq::ListHeader>(
                 QString::fromStdString(editorPiecesWords()->settings())),
             std::make_shared<features::ip_quality::HideIpItem>(editorPiecesState()),
             toolkit::ConstrainedBox::sized(std::nullopt, 24), std::make_shared<AgeKeyQuestion>()},
            stacked));
    auto page = std::make_shared<toolkit::OverlayEntry>(
        [content = toolkit::Flex::row({std::move(left), std::move(right)}, sideBySide)](
            toolkit::BuildContext&) {
            return std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(16), content);
        });
    // The scopes have to enclose the overlay, since the blocks inside look up their words, text
    // measure and view from above.
    return std::make_shared<l10n::LocalizationsScope>(
        l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(editorPiecesWords()),
        std::make_shared<lumiq::TextScaleMeasure>(std::make_shared<lumiq::ViewScope>(
            kEditorPiecesSceneSize, false, QSizeF(),
            std::make_shared<toolkit::Overlay>(std::vector<toolkit::OverlayEntryPtr>{page}))));
}

void dragAnEditorPiecesRow(toolkit::HeadlessView& view)
{
    // A first frame, so that the rows are laid out before the press looks for one at that point.
    view.pump();
    // "Frankfurt" lifted and carried past "Seoul", short of the gap it opens, and held there
    // while the rows settle.
    QPointF at = kEditorPiecesFirstRow;
    view.pointerDown(at);
    // Eleven steps of 10 move the row 110 down in 176 ms. Time passes before each move, so the
    // first one comes 16 ms after the press.
    for (int step = 0; step < 11; ++step) {
        at.ry() += 10;
        view.advance(std::chrono::milliseconds(16));
        view.pointerMove(at);
    }
    // No release follows: letting go would end the drag and put the lifted row down.
    view.advance(std::chrono::milliseconds(400));
}

} // namespace ui::gallery
