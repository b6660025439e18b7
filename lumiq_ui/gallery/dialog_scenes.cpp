/*
 * Shows alert dialogs, banners and tooltips as ordinary components in a page, without going
 * through the calls that would pop them up. The alerts and banners are static: fixed boxes fix
 * their width, and sample texts of different lengths exercise the layout. The tooltip scene brings
 * its own overlay and needs input, which hoverTooltip supplies by moving the pointer over the Save
 * button placed by tooltipScene.
 */
#include "lumiq_ui/gallery/dialog_scenes.h"

#include "lumiq_ui/controls/alert_dialog.h"
#include "lumiq_ui/controls/banner.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq::gallery {
namespace {

using toolkit::ComponentPtr;

ComponentPtr text(const QString& words)
{
    return std::make_shared<toolkit::Text>(words);
}

// The empty lambda is a real callback, so the button counts as enabled though pressing it does
// nothing.
ComponentPtr button(const QString& label)
{
    return std::make_shared<TextButton>(LabelButtonOptions{.onPressed = [] {}}, text(label));
}

// The surface level showAlert gives its dialog, so that the neutral actions stand out.
class AlertLevel final : public toolkit::StatelessComponent {
public:
    explicit AlertLevel(ComponentPtr child) : m_child(std::move(child)) {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return std::make_shared<SurfaceScope>(
            colorSchemeOf(context).isDark() ? SurfaceLevel::Block : SurfaceLevel::Card, m_child);
    }

private:
    ComponentPtr m_child;
};

// The box gives the dialogs equal room whatever their text. Cancel comes first and the confirming
// action last; destructive is handed on to the dialog, not to the button.
ComponentPtr dialog(const QString& title, const QString& body, const QString& confirm,
                    bool destructive)
{
    return toolkit::ConstrainedBox::sized(428, 300,
                                          std::make_shared<AlertDialog>(AlertDialogOptions{
                                              .title = title,
                                              .content = text(body),
                                              .actions = {button("Cancel"), button(confirm)},
                                              .destructive = destructive}));
}

} // namespace

ComponentPtr alertScene()
{
    // No spacing is set, so the three boxes touch and the row is 3 * 428 = 1284 wide. The second
    // dialog has a much longer confirm label, which tests how the two actions share the width.
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    return toolkit::Flex::row(
        {
            dialog("Update the profile?", "Its rules and proxies are downloaded again.", "Update",
                   false),
            dialog("Restart the core?", "Open connections are closed.", "Restart and reconnect",
                   false),
            dialog("Delete the profile?", "Its files are removed too.", "Delete", true),
        },
        row);
}

ComponentPtr bannerScene()
{
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    column.spacing = 12;
    // The width is fixed at 556 and the height is open, so the last banner can grow. Its text of
    // 26 characters repeated 24 times comes to 624, far more than one line holds. Stretch gives
    // the short banners the same full width.
    return toolkit::ConstrainedBox::sized(
        556, std::nullopt,
        toolkit::Flex::column(
            {
                std::make_shared<BannerSurface>("Copied to the clipboard", BannerLevel::Info),
                std::make_shared<BannerSurface>("Profile updated", BannerLevel::Success),
                std::make_shared<BannerSurface>("The subscription expires in 3 days",
                                                BannerLevel::Warning),
                std::make_shared<BannerSurface>("The core stopped: port 7890 is in use",
                                                BannerLevel::Error),
                std::make_shared<BannerSurface>(QString("A long notice that wraps. ").repeated(24),
                                                BannerLevel::Info),
            },
            column));
}

ComponentPtr tooltipScene()
{
    // Sets the left and top edges alone, so the child keeps its natural size and its corner lies
    // exactly at the given point.
    const auto at = [](double left, double top, ComponentPtr child) {
        toolkit::Positioned::Edges edges;
        edges.left = left;
        edges.top = top;
        return std::make_shared<toolkit::Positioned>(edges, std::move(child));
    };
    // Expand makes the stack fill the scene, so the positions count from the scene's own corner.
    // Moving the Save button from (120, 108) means changing the point in hoverTooltip as well.
    auto content = std::make_shared<toolkit::Stack>(
        std::vector<ComponentPtr>{
            at(0, 0, std::make_shared<Tooltip>("Reload every profile", button("Reload"))),
            at(120, 108,
               std::make_shared<Tooltip>("Shown above: no room below", button("Save"), true)),
        },
        toolkit::Alignment::topLeft, toolkit::StackFit::Expand);
    // The entry's builder captures content by value, which keeps the stack alive for later builds
    // after this function has returned.
    return std::make_shared<toolkit::Overlay>(
        std::vector<toolkit::OverlayEntryPtr>{std::make_shared<toolkit::OverlayEntry>(
            [content](toolkit::BuildContext&) { return content; })});
}

void hoverTooltip(toolkit::HeadlessView& view)
{
    // Lays the scene out first, since the pointer can find the button only once it has a position.
    // The hover point is then (166, 144): the frame, the button's corner and an offset of 30 by 20
    // into it.
    view.pump();
    // The scene's frame is 16: the Save button's middle.
    view.hover({16 + 120 + 30, 16 + 108 + 20});
}

} // namespace lumiq::gallery
