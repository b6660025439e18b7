/*
 * Checks for which layer trees composesAlikeWithinClips answers yes. Small helpers record display
 * lists, a lambda puts each layer under a clip and an offset, and a table pairs the result with
 * the expected answer.
 */
#include "toolkit/painting/clipped_composition.h"

#include "toolkit/painting/blur_layer.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/clip_path_layer.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/picture_layer.h"
#include "toolkit/painting/rasterised_layer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace toolkit {
namespace {

// Returns the finished list by value, so that a picture can be recorded right inside the table of
// cases.
DisplayList recorded(const std::function<void(DisplayList&)>& record)
{
    DisplayList list;
    record(list);
    return list;
}

void fill(DisplayList& list)
{
    QPainterPath square;
    square.addRect(0, 0, 10, 10);
    Canvas(list).fillPath(square, Color(0xFFFF0000));
}

// The fill has to stand between the save and the restore to belong to the blurred group.
void blurredGroup(DisplayList& list)
{
    list.append(DisplayList::SaveLayer{QRectF(0, 0, 10, 10), 1.0, std::nullopt, 2.0});
    fill(list);
    list.append(DisplayList::Restore{});
}

TEST(ClippedComposition, HoldsUnlessAGroupIsBlurredOrALayerIsNotKnown)
{
    // Each layer lies two levels down, so the answer has to come from walking through the offset
    // and the clip. The first case shows that these two alone do not turn it to no.
    const auto inside = [](std::shared_ptr<Layer> layer) {
        QPainterPath round;
        round.addEllipse(0, 0, 20, 20);
        auto clip = std::make_shared<ClipPathLayer>(round, ClipBehavior::AntiAlias);
        clip->append(std::move(layer));
        auto offset = std::make_shared<OffsetLayer>();
        offset->append(std::move(clip));
        return offset;
    };
    struct Case {
        const char* name;
        std::shared_ptr<Layer> layer;
        bool alike;
    };
    const Case cases[] = {
        {"pictures under offsets and clips", inside(std::make_shared<PictureLayer>(recorded(fill))),
         true},
        {"a picture's blurred group",
         inside(std::make_shared<PictureLayer>(recorded(blurredGroup))), false},
        {"a blurred group in a picture a picture draws",
         inside(std::make_shared<PictureLayer>(recorded([](DisplayList& list) {
             // The outer list holds only this one command, so the blur is found only by following
             // the picture into its own list.
             list.append(DisplayList::DrawPicture{
                 .picture = std::make_shared<const DisplayList>(recorded(blurredGroup))});
         }))),
         false},
        {"a blur layer", inside(std::make_shared<BlurLayer>(2, QRectF(0, 0, 10, 10))), false},
        {"a rasterised layer", inside(std::make_shared<RasterisedLayer>()), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(composesAlikeWithinClips(*c.layer), c.alike);
    }
}

} // namespace
} // namespace toolkit
