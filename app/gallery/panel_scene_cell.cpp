/*
 * Lays out one labelled sample for the panel scenes: a muted caption above a square, outlined box
 * with rounded corners that holds the child. Colours come from the tokens of the context the cell
 * is placed in, so the cell follows the brand theme around it.
 */
#include "app/gallery/panel_scene_cell.h"

#include "app/xboard/widgets/xb_tokens.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

class PanelSceneCell final : public toolkit::StatelessComponent {
public:
    PanelSceneCell(QString label, ComponentPtr child, PanelSceneCellOptions options)
        : m_label(std::move(label)), m_child(std::move(child)), m_options(options)
    {}
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const xbpanel::XbTokens& tokens = xbpanel::XbTokens::of(context);
        toolkit::TextStyle caption;
        caption.fontSize = 12;
        caption.color = tokens.textMuted;
        ComponentPtr label = std::make_shared<toolkit::Text>(m_label, caption);
        // Without a set height the caption takes that of its text, and the box's top moves with
        // the font. A height of 16 plus the gap of 6 puts the box exactly 22 below the cell's top,
        // which a scene that taps by position can count on.
        if (m_options.captionHeight)
            label = toolkit::ConstrainedBox::sized(std::nullopt, *m_options.captionHeight, label);
        const auto shape = std::make_shared<toolkit::RoundedRectangleBorder>(
            toolkit::BorderRadius::circular(12), toolkit::BorderSide{tokens.outline, 1});
        // The clip uses the same shape as the box's outline, so both round at 12. An unclipped
        // child may paint over the corners, which matters for content that scrolls.
        const ComponentPtr content =
            m_options.clipsChild ? toolkit::ClipPath::shape(shape, m_child) : m_child;
        // The box keeps its fixed side whatever the child asks for, so cells in a row line up and
        // their positions can be worked out from kPanelSceneCellSide.
        return toolkit::Flex::column(
            {std::move(label), toolkit::ConstrainedBox::sized(std::nullopt, 6),
             std::make_shared<toolkit::DecoratedBox>(
                 toolkit::ShapeDecoration{tokens.background, {}, shape, {}},
                 toolkit::ConstrainedBox::sized(kPanelSceneCellSide, kPanelSceneCellSide,
                                                content))},
            {.direction = toolkit::Axis::Vertical,
             .mainAxisSize = toolkit::MainAxisSize::Min,
             .crossAxisAlignment = toolkit::CrossAxisAlignment::Start});
    }

private:
    QString m_label;
    ComponentPtr m_child;
    PanelSceneCellOptions m_options;
};

} // namespace

ComponentPtr panelSceneCell(QString label, ComponentPtr child, PanelSceneCellOptions options)
{
    return std::make_shared<PanelSceneCell>(std::move(label), std::move(child), options);
}

} // namespace ui::gallery
