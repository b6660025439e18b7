#include "app/gallery/search_glass_scenes.h"

#include "app/gallery/scene_window.h"
#include "app/ui/scaffold/scaffold.h"

#include "lumiq_ui/glass/liquid_glass_host.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/kit/sheet_provider.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stateless_component.h"

#include <array>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// Bands of strong colour from the top of the page, under the bar and the docked bar alike.
class ColouredRows final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext&) const override
    {
        static constexpr std::array<std::uint32_t, 4> kBands{0xFFE53935, 0xFF1E88E5, 0xFF43A047,
                                                             0xFFFDD835};
        std::vector<ComponentPtr> rows;
        for (int i = 0; i < 24; ++i)
            rows.push_back(toolkit::ConstrainedBox::sized(
                std::nullopt, 18,
                toolkit::DecoratedBox::colored(toolkit::Color(kBands[std::size_t(i) % 4]))));
        toolkit::FlexOptions column;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return toolkit::Flex::column(std::move(rows), column);
    }
};

toolkit::GlobalKey& wideFrame()
{
    static toolkit::GlobalKey key;
    return key;
}

ComponentPtr glassWindow(QSizeF size, bool mobile, ComponentPtr content)
{
    return sizedSceneWindow(
        size, mobile,
        std::make_shared<lumiq::LiquidGlassScope>(
            true, std::nullopt,
            std::make_shared<lumiq::LiquidGlassHost>(true, std::move(content))));
}

AppBarSearchStatePtr anySearch()
{
    return std::make_shared<AppBarSearchState>(AppBarSearchState{[](const QString&) {}});
}

} // namespace

ComponentPtr searchGlassScene()
{
    wideFrame() = toolkit::GlobalKey();
    auto wide = std::make_shared<Scaffold>(ScaffoldOptions{.body = std::make_shared<ColouredRows>(),
                                                           .title = "Rules",
                                                           .searchState = anySearch()},
                                           wideFrame().key());
    auto sheet = std::make_shared<lumiq::SheetProvider>(
        lumiq::SheetType::BottomSheet,
        std::make_shared<Scaffold>(ScaffoldOptions{.body = std::make_shared<ColouredRows>(),
                                                   .title = "Pick a rule",
                                                   .searchState = anySearch()}));
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    row.spacing = 16;
    return toolkit::Flex::row({glassWindow(QSizeF(460, 300), false, std::move(wide)),
                               glassWindow(QSizeF(300, 300), true, std::move(sheet))},
                              row);
}

void openGlassSearch(toolkit::HeadlessView& view)
{
    view.pump();
    auto* frame = wideFrame().currentState<ScaffoldState>();
    frame->handleToSearch();
    frame->searchController().setText("dns");
}

} // namespace ui::gallery
