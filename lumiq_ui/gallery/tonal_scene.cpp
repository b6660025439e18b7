#include "lumiq_ui/gallery/tonal_scene.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/gallery/glyph_scene.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/tonal/more_action_button.h"
#include "lumiq_ui/tonal/tonal_button.h"
#include "lumiq_ui/tonal/tonal_button_group.h"
#include "lumiq_ui/tonal/tonal_button_theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq::gallery {
namespace {

using toolkit::ComponentPtr;

void nothing() {}

ComponentPtr tonalRow(std::vector<ComponentPtr> children)
{
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    row.spacing = 10;
    return toolkit::Flex::row(std::move(children), row);
}

ComponentPtr glyphButton(std::size_t index, bool enabled = true)
{
    return std::make_shared<IconButton>(
        IconButtonOptions{.onPressed = enabled ? nothing : std::function<void()>(),
                          .icon = std::make_shared<GlyphIcon>(sampleGlyphs().at(index))});
}

ComponentPtr sized(TonalButtonSize size)
{
    return std::make_shared<TonalButtonTheme>(TonalBackground::Own, TonalMaterial::Surface, size,
                                              glyphButton(1));
}

} // namespace

toolkit::ComponentPtr tonalScene()
{
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = 16;
    return toolkit::Flex::column(
        {
            tonalRow(
                {sized(TonalButtonSize::Docked), sized(TonalButtonSize::Bar),
                 sized(TonalButtonSize::Section), sized(TonalButtonSize::Compact),
                 std::make_shared<TonalButtonTheme>(TonalBackground::Own, TonalMaterial::Surface,
                                                    TonalButtonSize::Bar, glyphButton(2, false))}),
            tonalRow(
                {std::make_shared<TonalButton>(TonalButtonSize::Section, sampleGlyphs().at(0),
                                               "Add rule", nothing),
                 std::make_shared<TonalButton>(TonalButtonSize::Bar, nullptr, "Connect", nothing),
                 std::make_shared<TonalButton>(TonalButtonSize::Compact, nullptr, "Disabled")}),
            tonalRow(
                {std::make_shared<TonalButtonGroup>(
                     TonalButtonSize::Bar,
                     std::vector<ComponentPtr>{glyphButton(0), glyphButton(1), glyphButton(2)}),
                 std::make_shared<TonalButtonGroup>(TonalButtonSize::Section,
                                                    std::vector<ComponentPtr>{glyphButton(3)})}),
            toolkit::ConstrainedBox::sized(
                360, std::nullopt, std::make_shared<MoreActionButton>(nothing, "More rules")),
        },
        column);
}

void hoverAcrossGroup(toolkit::HeadlessView& view)
{
    // The group's row lies below two rows of 48 and 44 with 16 between, inside the 16 px frame.
    const double y = 16 + 48 + 16 + 44 + 16 + 22;
    view.hover({16 + 22, y});
    view.advance(std::chrono::milliseconds(500));
    view.hover({16 + 44 + 22, y});
}

} // namespace lumiq::gallery
