/*
 * Renders a GroupIcon tile at a fixed place on a page and checks its geometry and pixels. `show`
 * mounts the tile under an icon store scope, pumps a frame and returns the picture; `boundsOf`
 * then searches the mounted tile for an inner view and gives its rectangle on the page. Both rely
 * on the tile's global key, so `show` has to run before any bounds or size are read.
 */
#include "app/widgets/icons/group_icon.h"

#include "app/widgets/icons/icon_store.h"
#include "app/widgets/icons/icon_views.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"

#include <gtest/gtest.h>

namespace widgets {
namespace {

// The rectangle fills the whole image, so any pixel the icon covers is plain red and a single
// sample tells icon from surface.
const QByteArray kGroupIconRed = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                                 "<rect width='10' height='10' fill='#ff0000'/></svg>";
// Opaque, so a ring drawn over the page gives exactly this value when a pixel is read back.
constexpr QRgb kGroupIconRing = 0xFF00FF00;

// A 40 tile with corners of 10 at (20, 20) on the page.
class GroupIconTest : public ::testing::Test {
protected:
    // Can be called again in the same test: the new content replaces the old under the same key.
    // An empty `border` stands for a tile without a ring.
    QImage show(GroupIconSource group, std::optional<toolkit::Color> border = std::nullopt)
    {
        view.setContent(std::make_shared<IconStoreScope>(
            store, lumiq::testing::onPage(
                       {20, 20}, std::make_shared<GroupIcon>(std::move(group), 40, 10, border,
                                                             std::nullopt, tile.key()))));
        view.pump();
        return view.render();
    }
    // Where the view shows the first view of type T inside the tile.
    template <typename T>
    std::optional<QRectF> boundsOf()
    {
        // Walks depth first, parents before children, and keeps the first match. A later match is
        // ignored, although the walk still visits the remaining elements. The cast also accepts
        // classes derived from T. The result is empty when the tile holds no such view.
        std::optional<QRectF> found;
        std::function<void(toolkit::Element&)> walk = [&](toolkit::Element& element) {
            if (!found && dynamic_cast<const T*>(&element.component())) {
                const toolkit::RenderBox* box = element.findRenderBox();
                // Mapping to a null ancestor gives view coordinates, so the tile's place on the
                // page is included: an inset of 6 in a tile at 20 reads as 26.
                found = box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
            }
            element.visitChildren(walk);
        };
        walk(static_cast<toolkit::Element&>(*tile.currentContext()));
        return found;
    }

    // Declared before the view and so destroyed after it, while the mounted scope still refers to
    // the store. Default options suffice because the icons here are data URIs or empty.
    IconStore store{IconStore::Options{}};
    toolkit::GlobalKey tile;
    toolkit::HeadlessView view{QSizeF(100, 100)};
};

// The tile covers 20 to 60 on both axes. An inset of 6 on each side leaves 26 to 54, which is 28
// wide.
TEST_F(GroupIconTest, ATileOf40InsetsItsIconBy6AndDrawsIt28Wide)
{
    const QImage picture = show(
        {"data:image/svg+xml;base64," + QString::fromLatin1(kGroupIconRed.toBase64()), "Tokyo"});
    EXPECT_EQ(tile.currentRenderBox()->size(), QSizeF(40, 40));
    EXPECT_EQ(boundsOf<CommonTargetIcon>(), QRectF(26, 26, 28, 28));
    EXPECT_EQ(picture.pixel(40, 40), 0xFFFF0000u);
    // Column 26 is the first that the icon covers, and 24 lies between the tile's edge at 20 and
    // the icon, so the two samples enclose the inset.
    EXPECT_EQ(picture.pixel(26, 40), 0xFFFF0000u);
    EXPECT_NE(picture.pixel(24, 40), 0xFFFF0000u) << "the inset shows the tile's surface";
}

TEST_F(GroupIconTest, WithoutAnIconTheNamesMonogramTakesItsPlace)
{
    show({"", "Tokyo"});
    EXPECT_EQ(boundsOf<GroupMonogram>(), QRectF(26, 26, 28, 28));
}

// Both cases expect a size of 40, so the ring must not take part in layout. Comparing each sample
// with `ringed` checks presence and absence with the same lines.
TEST_F(GroupIconTest, ABorderColourRingsTheShapeOutsideWithoutGrowingTheTile)
{
    const struct {
        const char* name;
        std::optional<toolkit::Color> border;
        bool ringed;
    } cases[] = {{"with a colour", toolkit::Color(kGroupIconRing), true},
                 {"without", std::nullopt, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = show({"", "Tokyo"}, c.border);
        EXPECT_EQ(tile.currentRenderBox()->size(), QSizeF(40, 40));
        // The 3-wide stroke lies in the 3 pixels outside the edge at x = 20.
        EXPECT_EQ(picture.pixel(18, 40) == kGroupIconRing, c.ringed);
        EXPECT_EQ(picture.pixel(17, 40) == kGroupIconRing, c.ringed);
        EXPECT_NE(picture.pixel(21, 40), kGroupIconRing) << "nothing of it inside the shape";
        EXPECT_NE(picture.pixel(15, 40), kGroupIconRing);
    }
}

} // namespace
} // namespace widgets
