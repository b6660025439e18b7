/*
 * Builds four scenes of list components: grouped rows, a group of four, a table and selection
 * badges. Small helpers turn plain strings into text and positioned rows, and the scene functions
 * stack these in columns and return a fresh component tree. Nothing here keeps state: the handlers
 * are empty, and selection and column widths are fixed when the tree is built. The table holds
 * together through one set of resolved widths, which its header and its rows share.
 */
#include "lumiq_ui/gallery/list_scenes.h"

#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/list_selected.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/selection_badge.h"
#include "lumiq_ui/lists/table_layout.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq::gallery {

namespace {

using toolkit::ComponentPtr;

ComponentPtr text(const char* value)
{
    return std::make_shared<toolkit::Text>(QString::fromUtf8(value));
}

// The rows of one group, each told its place.
std::vector<ComponentPtr> group(const std::vector<const char*>& titles)
{
    // A row gets its place from its index and the size of the group, so a single title is index 0
    // of 1 and three titles are 0, 1 and 2 of 3. Pass a whole group in one call: split over two
    // calls, it would be positioned as two groups. An empty list gives no rows.
    std::vector<ComponentPtr> rows;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        rows.push_back(std::make_shared<ItemPositionProvider>(
            itemPositionForIndex(int(i), int(titles.size())),
            std::make_shared<DecorationListItem>(text(titles[i]),
                                                 DecorationListItemOptions{.onTap = [] {}})));
    }
    return rows;
}

// Takes only the height its children need and stretches them to the width on offer.
ComponentPtr column(std::vector<ComponentPtr> children)
{
    toolkit::FlexOptions options;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    options.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return toolkit::Flex::column(std::move(children), options);
}

// Extends the first vector in place. The second is taken by value, so its pointers can be moved
// out.
void append(std::vector<ComponentPtr>& to, std::vector<ComponentPtr> rows)
{
    for (ComponentPtr& row : rows)
        to.push_back(std::move(row));
}

} // namespace

ComponentPtr groupedListScene()
{
    std::vector<ComponentPtr> children{std::make_shared<ListHeader>(
        QStringLiteral("Network"),
        std::vector<IconButtonData>{{.glyph = checkGlyph(), .onPressed = sharedCallback([] {})}})};
    append(children, group({"Proxy mode"}));
    children.push_back(std::make_shared<ListSectionGap>());
    append(children, group({"Allow LAN", "IPv6", "Mixed port"}));
    children.push_back(std::make_shared<ListFooter>(QStringLiteral("Applies to new connections.")));
    children.push_back(std::make_shared<ListSectionGap>());
    // This row does not come from group, so its place as both first and last is given by hand.
    children.push_back(std::make_shared<ItemPositionProvider>(
        ItemPosition::StartAndEnd,
        std::make_shared<SelectedDecorationListItem>(
            text("Start with the system"),
            SelectedDecorationListItemOptions{.selected = true, .onToggle = [] {}})));
    children.push_back(std::make_shared<ListSectionGap>());
    children.push_back(std::make_shared<ProxyDecoratorProvider>(
        1.0, std::make_shared<DecorationListItem>(text("Lifted row"))));
    return std::make_shared<TextScaleMeasure>(std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets::all(16), column(std::move(children))));
}

ComponentPtr hairlineScene()
{
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets::all(16), column(group({"First", "Second", "Third", "Fourth"})));
}

ComponentPtr tableScene()
{
    const std::vector<TableColumn> columns{{"host", "Host", std::nullopt, 1, false},
                                           {"rule", "Rule", 90, 0, false},
                                           {"bytes", "Bytes", 80, 0, true}};
    // The 360 must match the width of the box around the table below. Two columns ask for 90 and
    // 80, which leaves at most 190 for the flexible host column.
    const std::vector<double> widths = resolveColumnWidths(columns, {}, 360);
    // Refers to columns and widths by reference, so it can be used only inside this function. The
    // cells have to come in the order of the columns, one for each.
    const auto row = [&](std::vector<const char*> cells) {
        std::vector<ComponentPtr> built;
        for (const char* cell : cells)
            built.push_back(text(cell));
        return std::make_shared<TableCells>(columns, widths, 32, 8, std::move(built));
    };
    std::vector<ComponentPtr> rows{std::make_shared<TableColumnResizer>(
        columns, widths, TableColumnResizerCallbacks{}, row({"Host", "Rule", "Bytes"}))};
    rows.push_back(row({"example.org", "DIRECT", "1.2 KB"}));
    rows.push_back(row({"updates.example.net", "Proxy", "640 KB"}));
    rows.push_back(row({"198.51.100.7", "REJECT", "0 B"}));
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets::all(16),
        toolkit::ConstrainedBox::sized(360, std::nullopt, column(std::move(rows))));
}

ComponentPtr selectionBadgeScene()
{
    toolkit::FlexOptions line;
    line.mainAxisSize = toolkit::MainAxisSize::Min;
    line.spacing = 10;
    // The 22 badges sit centred in the same square, with 1 px left on each side.
    const auto badged = [&line](double size, bool tonal, const GlyphPtr& glyph, const char* title) {
        // Each badge in a 24 square, so that the titles line up whatever the badge's size.
        return toolkit::Flex::row({toolkit::ConstrainedBox::sized(
                                       24, 24,
                                       std::make_shared<toolkit::Align>(
                                           std::make_shared<SelectionBadge>(size, glyph, tonal))),
                                   text(title)},
                                  line);
    };
    toolkit::FlexOptions rows;
    rows.mainAxisSize = toolkit::MainAxisSize::Min;
    rows.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    rows.spacing = 12;
    // A bare surface gives the titles the kit's text style.
    return std::make_shared<Surface>(
        SurfaceOptions{},
        toolkit::Flex::column({badged(24, false, checkGlyph(), "Selected, 24"),
                               badged(24, true, checkGlyph(), "Tonal, 24"),
                               badged(22, false, checkGlyph(), "Selected, 22"),
                               badged(22, true, chevronForwardGlyph(), "Tonal, 22")},
                              rows));
}

} // namespace lumiq::gallery
