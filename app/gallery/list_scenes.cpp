/*
 * Shows the same five kinds of list row twice, side by side: bare in a column on the left, and
 * wrapped by buildListSection on the right. listItemsScene makes both columns from listSceneRows
 * and sets them in a fixed-size view scope. The rows' callbacks are empty or do nothing, so the
 * scene is only for looking at.
 */
#include "app/gallery/list_scenes.h"

#include "app/ui/list_item.h"
#include "app/ui/list_item_styles.h"
#include "app/ui/list_section.h"
#include "app/ui/scaffold/scaffold_glyphs.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr QSizeF kListItemsScene(720, 420);
// Two columns and the spacing of 8 between them take 340 + 8 + 340 = 688 of the scene's 720, so
// both fit without overflowing.
constexpr double kListItemsColumn = 340;

ComponentPtr listSceneText(const QString& text)
{
    return std::make_shared<toolkit::Text>(text);
}

// A secondary line in the rows' footnote style.
class ListSceneFootnote final : public toolkit::StatelessComponent {
public:
    explicit ListSceneFootnote(QString text) : m_text(std::move(text)) {}

    // The style depends on the build context, which exists only while building. That is why the
    // footnote is a component of its own and not a Text made up front like listSceneText.
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return std::make_shared<toolkit::Text>(m_text, secondaryFootnoteStyle(context));
    }

private:
    QString m_text;
};

ComponentPtr listSceneFootnote(const QString& text)
{
    return std::make_shared<ListSceneFootnote>(text);
}

// Makes new components on each call, so the two columns don't share row instances.
std::vector<ComponentPtr> listSceneRows()
{
    const std::vector<QString> levels{"Debug", "Info", "Warning", "Error"};
    // The chosen value "Info" is one of `levels`; keep the two in step, so that the options row
    // shows a choice it really offers.
    return {
        std::make_shared<ListItem>(
            listSceneText("Version"),
            ListItemOptions{.leading = std::make_shared<lumiq::GlyphIcon>(searchGlyph()),
                            .trailing = listSceneFootnote("1.4.2")}),
        ListItem::open(listSceneText("Hosts"), listSceneText("Hosts"),
                       {.subtitle = listSceneFootnote("1 item")}),
        ListItem::options<QString>(
            {}, levels, [](const QString& level) { return level; }, listSceneText("Log level"),
            "Info"),
        ListItem::input("Mixed port", "7890", {}, listSceneFootnote("7890"),
                        listSceneText("Mixed port")),
        ListItem::toggle([](bool) {}, listSceneText("Allow LAN"), true),
    };
}

// Fixes the width alone; the height is left to the content, as the two columns differ in it.
ComponentPtr listSceneColumn(ComponentPtr content)
{
    return toolkit::ConstrainedBox::sized(kListItemsColumn, std::nullopt, std::move(content));
}

} // namespace

ComponentPtr listItemsScene()
{
    // `alone` is for the bare column: it is only as tall as its rows, and each row is stretched to
    // the column's full width.
    toolkit::FlexOptions alone;
    alone.mainAxisSize = toolkit::MainAxisSize::Min;
    alone.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    toolkit::FlexOptions sideBySide;
    // Aligned at the top, so that the shorter bare column starts level with the section, which
    // also has a title and a footer.
    sideBySide.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    sideBySide.spacing = 8;
    return std::make_shared<lumiq::TextScaleMeasure>(std::make_shared<lumiq::ViewScope>(
        kListItemsScene, false, QSizeF(),
        toolkit::Flex::row(
            {listSceneColumn(toolkit::Flex::column(listSceneRows(), alone)),
             listSceneColumn(buildListSection(listSceneRows(), "General",
                                              "Changes apply on the next connection."))},
            sideBySide)));
}

} // namespace ui::gallery
