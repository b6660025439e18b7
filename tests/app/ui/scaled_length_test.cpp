/*
 * Checks scaledLength under three text scales, reading it from inside a build because it needs a
 * BuildContext.
 */
#include "app/ui/scaled_length.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(ScaledLength, ShrinksWithSmallTextAndNeverGrows)
{
    const struct {
        double textScale;
        // At scale 0.8 the length 16 becomes 14.4, which is 0.9 of it: half of the text's
        // shrinkage. At 1.4 it stays 16.
        double scaled;
    } cases[] = {{0.8, 14.4}, {1.0, 16}, {1.4, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.textScale);
        toolkit::HeadlessView view(QSizeF(200, 200));
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.textScale = c.textScale;
        view.setMediaFacts(facts);
        // Stays 0 if the builder never runs, which fails every row.
        double scaled = 0;
        view.setContent(std::make_shared<toolkit::LayoutBuilder>(
            [&scaled](toolkit::BuildContext& context,
                      const toolkit::BoxConstraints&) -> toolkit::ComponentPtr {
                scaled = scaledLength(16, context);
                return toolkit::ConstrainedBox::sized(1, 1);
            }));
        view.advance(std::chrono::milliseconds(16));
        EXPECT_NEAR(scaled, c.scaled, 1e-9);
    }
}

} // namespace
} // namespace ui
