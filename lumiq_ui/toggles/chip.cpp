#include "lumiq_ui/toggles/chip.h"

#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/press/press_surface.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/tonal/tonal_button_size.h"

#include "toolkit/rendering/render_shifted_box.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq {
namespace {

toolkit::ComponentPtr oneLine(const QString& text, toolkit::TextStyle style)
{
    toolkit::TextOptions options;
    options.maxLines = 1;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    options.softWrap = false;
    return std::make_shared<toolkit::Text>(text, std::move(style), options);
}

const GlyphPtr& closeGlyph()
{
    static const GlyphPtr kClose = std::make_shared<const Glyph>(Glyph{{
        std::make_shared<GlyphPolyline>(GlyphRole::Line,
                                        std::vector<GlyphVertex>{{6, 6}, {18, 18}}),
        std::make_shared<GlyphPolyline>(GlyphRole::Line,
                                        std::vector<GlyphVertex>{{18, 6}, {6, 18}}),
    }});
    return kClose;
}

// Places its text so that the band from the baseline up to the cap height is centred, which
// centres capitals and figures optically where line metrics would not.
class RenderCapCentered final : public toolkit::RenderShiftedBox {
public:
    explicit RenderCapCentered(double capHeight) : m_capHeight(capHeight) {}

    void setCapHeight(double capHeight)
    {
        if (capHeight == m_capHeight)
            return;
        m_capHeight = capHeight;
        markNeedsLayout();
    }

protected:
    void performLayout() override
    {
        if (!child()) {
            setSize(constraints().constrain({0, 0}));
            return;
        }
        child()->layout(constraints(), toolkit::ParentUsesSize::Yes);
        setSize(child()->size());
        const std::optional<double> baseline = child()->distanceToBaseline();
        setChildOffset({0, baseline ? (size().height() + m_capHeight) / 2 - *baseline : 0.0});
    }

private:
    double m_capHeight;
};

class CapCentered final : public toolkit::RenderComponent {
public:
    CapCentered(double fontSize, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_fontSize(fontSize)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override
    {
        return std::make_unique<RenderCapCentered>(capHeight(context));
    }
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override
    {
        static_cast<RenderCapCentered&>(box).setCapHeight(capHeight(context));
    }

private:
    [[nodiscard]] double capHeight(toolkit::BuildContext& context) const
    {
        return m_fontSize * toolkit::MediaScope::textScaleOf(context) * 0.7;
    }

    double m_fontSize;
};

toolkit::ComponentPtr onTile(toolkit::Color color, toolkit::ComponentPtr child)
{
    toolkit::ShapeDecoration decoration;
    decoration.color = color;
    decoration.shape = superellipseShape(8);
    return std::make_shared<toolkit::DecoratedBox>(std::move(decoration), std::move(child));
}

} // namespace

toolkit::ComponentPtr Chip::build(toolkit::BuildContext& context) const
{
    const ColorScheme& scheme = colorSchemeOf(context);
    const bool deletable = static_cast<bool>(m_options.onDeleted);
    const bool selectedLook = m_options.selected && !deletable;
    const std::function<void()> action = deletable ? m_options.onDeleted : m_options.onPressed;

    toolkit::TextStyle style = Theme::of(context).textStyle(AppTextStyle::Subheadline, true);
    style.color = toolkit::Color(selectedLook ? scheme.onPrimary : scheme.onSurface);
    std::vector<toolkit::ComponentPtr> content{
        std::make_shared<toolkit::Flexible>(oneLine(m_options.label, std::move(style)))};
    if (deletable)
        content.push_back(std::make_shared<GlyphIcon>(
            closeGlyph(),
            GlyphIconOptions{.size = 16, .color = toolkit::Color(scheme.onSurfaceVariant)}));
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.spacing = 6;

    CardOptions card;
    // Without an action the chip keeps its normal look rather than the disabled one.
    card.readOnly = !action;
    card.selected = selectedLook;
    card.fillSelected = selectedLook;
    card.onTap = action;
    card.radius = 1000;
    card.padding = toolkit::EdgeInsets{16, 0, deletable ? 12.0 : 16.0, 0};
    return toolkit::ConstrainedBox::sized(
        std::nullopt, extentOf(TonalButtonSize::Section),
        std::make_shared<Card>(std::move(card), toolkit::Flex::row(std::move(content), row)));
}

toolkit::ComponentPtr TonalChip::build(toolkit::BuildContext& context) const
{
    toolkit::TextStyle style = Theme::of(context).textStyle(AppTextStyle::Caption1, true);
    style.color = m_options.foregroundColor;
    const double fontSize = style.effectiveFontSize();
    auto label = std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets::symmetric(6, 1),
        std::make_shared<CapCentered>(fontSize, oneLine(m_options.label, std::move(style))));
    if (!m_options.onPressed)
        return onTile(m_options.color, std::move(label));
    PressSurfaceOptions surface;
    surface.color = m_options.color;
    surface.shape = superellipseShape(8);
    surface.pressLook = PressLook::Ink;
    surface.foregroundColor = m_options.foregroundColor;
    surface.onPressed = m_options.onPressed;
    return std::make_shared<PressSurface>(std::move(surface), std::move(label));
}

toolkit::ComponentPtr MetaChip::build(toolkit::BuildContext& context) const
{
    const ColorScheme& scheme = colorSchemeOf(context);
    toolkit::TextStyle style = Theme::of(context).textStyle(AppTextStyle::Caption2, true);
    style.color = toolkit::Color(scheme.onSurfaceVariant);
    return onTile(toolkit::Color(colorIn(raisedSurfaceLevelOf(context), scheme)),
                  std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::symmetric(4, 2),
                                                     oneLine(m_label, std::move(style))));
}

} // namespace lumiq
