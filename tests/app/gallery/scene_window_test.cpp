#include "app/gallery/scene_window.h"

#include "lumiq_ui/gallery/gallery_scenes.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/stateless_component.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace ui::gallery {
namespace {

// Notes the media facts its window hands down.
class FactsProbe final : public toolkit::StatelessComponent {
public:
    explicit FactsProbe(std::optional<toolkit::MediaFacts>& seen) : m_seen(seen) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        if (const toolkit::MediaFacts* facts = toolkit::MediaScope::maybeOf(context))
            m_seen = *facts;
        return toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt);
    }

private:
    std::optional<toolkit::MediaFacts>& m_seen;
};

TEST(SceneAppWindow, HandsItsPageItsOwnSizeAndTheRatioOfTheDeviceItIsDrawnFor)
{
    for (const double ratio : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(ratio);
        std::optional<toolkit::MediaFacts> seen;
        toolkit::HeadlessView view(QSizeF(900, 700), ratio);
        view.setContent(lumiq::gallery::inTheme(
            lumiq::gallery::galleryTheme(lumiq::Brightness::Light, lumiq::gallery::kDefaultSeed),
            std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                .size = QSizeF(400, 300), .home = std::make_shared<FactsProbe>(seen)})));
        (void)view.renderAt(std::chrono::milliseconds(0));
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->devicePixelRatio, ratio);
        EXPECT_EQ(seen->size, QSizeF(400, 300));
    }
}

} // namespace
} // namespace ui::gallery
