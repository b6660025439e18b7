/*
 * Compares every text scene with its golden image for each pairing of brightness and pixel
 * density. A fresh view is built for each picture, takes its brightness before its content, and is
 * acted on before it is rendered.
 */
#include "toolkit/gallery/text_scenes.h"
#include "toolkit/host/headless_view.h"

#include "tests/support/golden_check.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

TEST(TextScenes, MatchTheirGoldensInLightAndDarkAtOneAndTwoPixelsPerPoint)
{
    for (const auto& [name, scene] : gallery::textScenes()) {
        for (const Brightness brightness : {Brightness::Light, Brightness::Dark}) {
            for (const double dpr : {1.0, 2.0}) {
                // The density marks only the doubled picture: a scene named "a" gives "a_light",
                // "a_light@2x", "a_dark" and "a_dark@2x".
                const QString variant = name +
                                        (brightness == Brightness::Dark ? "_dark" : "_light") +
                                        (dpr == 2.0 ? "@2x" : "");
                SCOPED_TRACE(variant.toStdString());
                HeadlessView view(QSizeF(480, 320), dpr);
                MediaFacts facts = view.root().mediaFacts();
                facts.platformBrightness = brightness;
                view.setMediaFacts(facts);
                view.setContent(scene.build());
                scene.act(view);
                EXPECT_TRUE(pelaxon::testing::matchesGolden(view.render(), "toolkit/" + variant));
            }
        }
    }
}

} // namespace
} // namespace toolkit
