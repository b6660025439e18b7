#include "lumiq_ui/controls/error_banner.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/rendering/render_custom_paint.h"
#include "toolkit/widgets/global_key.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;

// An error banner 300 wide on the page, kept under one key so that a new message updates it.
class ErrorBannerTest : public ::testing::Test {
protected:
    void show(std::optional<QString> message, double textScale = 1.0)
    {
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.textScale = textScale;
        view.setMediaFacts(facts);
        view.setContent(testing::onPage(
            {20, 20}, toolkit::ConstrainedBox::sized(
                          300, std::nullopt,
                          std::make_shared<ErrorBanner>(std::move(message), m_banner.key()))));
        view.pump();
    }
    [[nodiscard]] double height() const { return m_banner.currentRenderBox()->size().height(); }
    [[nodiscard]] double width() const { return m_banner.currentRenderBox()->size().width(); }
    [[nodiscard]] double glyphSize()
    {
        return testing::findRender<toolkit::RenderCustomPaint>(*m_banner.currentRenderBox())
            ->size()
            .width();
    }

    toolkit::HeadlessView view{QSizeF(340, 300)};

private:
    toolkit::GlobalKey m_banner;
};

TEST_F(ErrorBannerTest, AMessageGrowsItFromNothingOver300MillisecondsAndClearingShrinksIt)
{
    show(std::nullopt);
    EXPECT_EQ(height(), 0);
    EXPECT_EQ(width(), 300) << "the empty banner still takes the full width";

    const QString message = "The server refused the subscription address.";
    show(message);
    EXPECT_EQ(height(), 0);
    view.advance(ErrorBanner::kResizeDuration + milliseconds(50));
    const double open = height();
    // The content padding's top, the box's padding on both sides, a line and the bottom margin.
    EXPECT_GT(open, 24 + 2 * 16 + 16 + 16);

    const struct {
        std::optional<QString> message;
        double from, to;
    } moves[] = {{std::nullopt, open, 0}, {message, 0, open}};
    for (const auto& move : moves) {
        show(move.message);
        // Halfway along the line, give or take the frame the motion starts on.
        view.advance(ErrorBanner::kResizeDuration / 2);
        EXPECT_NEAR(height(), (move.from + move.to) / 2, open / 8);
        view.advance(ErrorBanner::kResizeDuration / 2 + milliseconds(50));
        EXPECT_EQ(height(), move.to);
        EXPECT_TRUE(view.isIdle());
    }
}

TEST_F(ErrorBannerTest, ItsGlyphGrowsAtHalfTheTextScale)
{
    for (const auto& [scale, size] : {std::pair{1.0, 20.0}, {1.4, 24.0}, {2.0, 30.0}}) {
        SCOPED_TRACE(scale);
        show("Missing port", scale);
        view.advance(ErrorBanner::kResizeDuration + milliseconds(50));
        EXPECT_DOUBLE_EQ(glyphSize(), size);
    }
}

} // namespace
} // namespace lumiq
