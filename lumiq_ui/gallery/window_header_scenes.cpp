#include "lumiq_ui/gallery/window_header_scenes.h"

#include "lumiq_ui/app/init_error_theme.h"
#include "lumiq_ui/chrome/update_notes_span.h"
#include "lumiq_ui/chrome/window_header_bar.h"
#include "lumiq_ui/chrome/window_header_layout.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/caption_icon.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr double kHeaderSceneWidth = 420;
constexpr double kHeaderWindowHeight = 120;

ComponentPtr captionButtons()
{
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    std::vector<ComponentPtr> buttons;
    for (const CaptionGlyph glyph :
         {CaptionGlyph::Minimize, CaptionGlyph::Maximize, CaptionGlyph::Close}) {
        buttons.push_back(std::make_shared<IconButton>(
            IconButtonOptions{.onPressed = [] {}, .icon = std::make_shared<CaptionIcon>(glyph)}));
    }
    return toolkit::Flex::row(std::move(buttons), row);
}

ComponentPtr headerBar(std::optional<double> opacity = std::nullopt)
{
    return std::make_shared<WindowHeaderBar>(WindowHeaderBarOptions{
        .onStartDragging = [] {}, .backgroundOpacity = opacity, .actions = captionButtons()});
}

ComponentPtr line(std::vector<ComponentPtr> children)
{
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.spacing = 16;
    return toolkit::Flex::row(std::move(children), row);
}

ComponentPtr sized(double height, ComponentPtr child)
{
    return toolkit::ConstrainedBox::sized(kHeaderSceneWidth, height, std::move(child));
}

// A window's page under its header, in the page's surface colour and outlined.
class HeaderWindow final : public toolkit::StatelessComponent {
public:
    explicit HeaderWindow(ComponentPtr page) : m_page(std::move(page)) {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        auto window = std::make_shared<WindowHeaderLayout>(
            headerBar(),
            std::make_shared<Surface>(
                SurfaceOptions{.color = toolkit::Color(colorIn(SurfaceLevel::Page, scheme))},
                std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(16), m_page)));
        return sized(kHeaderWindowHeight,
                     std::make_shared<Surface>(
                         SurfaceOptions{
                             .shape = std::make_shared<toolkit::RoundedSuperellipseBorder>(
                                 toolkit::BorderRadius{},
                                 toolkit::BorderSide{toolkit::Color(scheme.outlineVariant), 1.0})},
                         std::move(window)));
    }

private:
    ComponentPtr m_page;
};

// The half-transparent bar over a tinted backdrop that stands for what lies behind the window.
class TranslucentHeader final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        return sized(WindowHeaderBar::kHeight,
                     toolkit::DecoratedBox::colored(toolkit::Color(scheme.tertiaryContainer),
                                                    headerBar(0.5)));
    }
};

// The header and a line of text under the start-up error theme of the ambient brightness.
class InitErrorHeader final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return std::make_shared<Theme>(
            initErrorThemeFor(colorSchemeOf(context).brightness),
            std::make_shared<HeaderWindow>(
                line({std::make_shared<toolkit::Text>(
                          QStringLiteral("The data folder could not be read.")),
                      std::make_shared<FilledButton>(LabelButtonOptions{.onPressed = [] {}},
                                                     std::make_shared<toolkit::Text>("Quit"))})));
    }
};

class UpdateNotes final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const QString body = QStringLiteral("## What changed\n"
                                            "- Rules load twice as fast\n"
                                            "  - The tray icon follows the theme\n"
                                            "- \n"
                                            "Thanks to everyone who reported issues.");
        toolkit::TextSpan notes = updateNotesSpan(context, QStringLiteral("v2.4.0"), body);
        notes.style.color = toolkit::Color(colorSchemeOf(context).onSurface);
        return sized(96, std::make_shared<toolkit::Text>(std::move(notes), toolkit::TextOptions{}));
    }
};

} // namespace

ComponentPtr windowHeaderScene()
{
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = 12;
    return toolkit::Flex::column(
        {std::make_shared<HeaderWindow>(std::make_shared<toolkit::Text>("Dashboard")),
         std::make_shared<TranslucentHeader>(), std::make_shared<InitErrorHeader>(),
         std::make_shared<UpdateNotes>()},
        column);
}

void hoverCaptionButton(toolkit::HeadlessView& view)
{
    view.pump();
    // The second of three 46 wide buttons at the right of the first window, in the 16 px frame.
    view.hover({16 + kHeaderSceneWidth - 46 - 23, 16 + 16});
}

} // namespace lumiq::gallery
