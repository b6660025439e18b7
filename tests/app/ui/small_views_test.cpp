/*
 * Runs the small display components on a SmallViewStage and checks what they show: texts, chips,
 * progress bars, colours and taps. Expected figures are worked out from fixed byte counts and
 * dates, and the stage's virtual clock decides what counts as expired. Most tables vary one input,
 * such as the width or the date, to find where a component drops a part or changes colour. The
 * last test checks that such components come to rest when nothing happens.
 */
#include "app/ui/chip_title.h"
#include "app/ui/date_text.h"
#include "app/ui/expire_chip.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/profile_id_provider.h"
#include "app/ui/setting_text_card.h"
#include "app/ui/subscription_info_detail_view.h"
#include "app/ui/subscription_info_view.h"

#include "tests/app/ui/small_view_stage.h"
#include "tests/support/build_probe.h"

#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/indicators/linear_progress.h"
#include "lumiq_ui/inputs/selectable_text.h"
#include "lumiq_ui/toggles/chip.h"

#include "toolkit/widgets/flex_components.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace ui {
namespace {

using testing::kStageEpochMs;
using testing::SmallViewStage;
using toolkit::ComponentPtr;

// The 64-bit type matters for the multiples used below: four of these no longer fit in a 32-bit
// int.
constexpr std::int64_t kSmallViewGigabyte = 1024LL * 1024 * 1024;
// 2030-01-01T12:00:00Z.
constexpr std::int64_t kSmallViewExpiry = 1'893'499'200;

// Compares whole texts, so a date that is part of a longer text does not count.
bool showsText(const std::vector<QString>& texts, const QString& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

const lumiq::ColorScheme& smallViewScheme()
{
    // Static, because the returned reference points into the theme, which has to stay alive after
    // the call.
    static const auto theme = lumiq::testing::kitTheme();
    return theme->colorScheme();
}

TEST(SubscriptionInfoView, ShowsUsageAndExpiryOrNothingWithoutAQuota)
{
    // The first two figures add up to the usage and the third is the quota: 0.5GB + 0.5GB of 2GB
    // gives 0.5. With 2GB + 1GB of 2GB the text still says 3GB, but the bar stops at 1.0. An
    // expiry of 0 reads as "Never expires". In the last row the sum is just under 2^64 bytes,
    // shown as 16777216TB.
    const struct {
        const char* name;
        models::SubscriptionInfo info;
        const char* usage;
        const char* expiry;
        double progress;
    } cases[] = {
        {"half used",
         {kSmallViewGigabyte / 2, kSmallViewGigabyte / 2, 2 * kSmallViewGigabyte, kSmallViewExpiry},
         "1GB / 2GB",
         "2030-01-01",
         0.5},
        {"used above total is a full bar",
         {2 * kSmallViewGigabyte, kSmallViewGigabyte, 2 * kSmallViewGigabyte, 0},
         "3GB / 2GB",
         "Never expires",
         1.0},
        // Figures near the 64-bit limit must not wrap into a negative share.
        {"huge figures",
         {INT64_MAX, INT64_MAX, kSmallViewGigabyte, 0},
         "16777216TB / 1GB",
         "Never expires",
         1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallViewStage stage;
        stage.show(std::make_shared<SubscriptionInfoView>(c.info));
        const std::vector<QString> texts = stage.texts();
        EXPECT_TRUE(showsText(texts, c.usage)) << texts.size();
        EXPECT_TRUE(showsText(texts, c.expiry));
        const auto bars = stage.all<lumiq::LinearProgressIndicator>();
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0]->options().value, c.progress);
    }

    SmallViewStage stage;
    // A quota of 0 hides everything, the expiry included, although this info has a valid date.
    stage.show(std::make_shared<SubscriptionInfoView>(
        models::SubscriptionInfo{kSmallViewGigabyte, kSmallViewGigabyte, 0, kSmallViewExpiry}));
    EXPECT_TRUE(stage.texts().empty());
    EXPECT_TRUE(stage.all<lumiq::LinearProgressIndicator>().empty());
    // The component is in the tree, so the empty results above come from what it draws and not
    // from a child that was never mounted.
    const auto views = stage.all<SubscriptionInfoView>();
    ASSERT_EQ(views.size(), 1u);
}

TEST(SubscriptionInfoView, ANarrowLineDropsTheExpiryButKeepsTheUsage)
{
    const models::SubscriptionInfo info{kSmallViewGigabyte, 0, 10 * kSmallViewGigabyte,
                                        kSmallViewExpiry};
    // At 400 both texts fit. At 90 and 40 the date is gone, while the usage text and the bar
    // remain even at the smallest width.
    for (const double width : {400.0, 90.0, 40.0}) {
        SCOPED_TRACE(width);
        SmallViewStage stage;
        stage.show(std::make_shared<SubscriptionInfoView>(info), width);
        const std::vector<QString> texts = stage.texts();
        EXPECT_TRUE(showsText(texts, "1GB / 10GB"));
        EXPECT_EQ(showsText(texts, "2030-01-01"), width == 400.0);
        EXPECT_EQ(stage.all<lumiq::LinearProgressIndicator>().size(), 1u);
    }
}

TEST(SubscriptionInfoDetailView, ListsTheFiguresInSelectableSections)
{
    const struct {
        models::SubscriptionInfo info;
        const char* expiry;
    } cases[] = {
        {{kSmallViewGigabyte, kSmallViewGigabyte / 2, 4 * kSmallViewGigabyte, kSmallViewExpiry},
         "2030-01-01"},
        {{kSmallViewGigabyte, kSmallViewGigabyte / 2, 4 * kSmallViewGigabyte, 0}, "Never expires"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expiry);
        SmallViewStage stage;
        stage.show(std::make_shared<SubscriptionInfoDetailView>(c.info));
        // The full list is compared, so order matters and any extra text fails. The used figure is
        // the sum of the first two values, 1GB + 0.5GB.
        const std::vector<QString> expected{"Traffic usage", "Used traffic", "1.5GB",
                                            "Total traffic", "4GB",          "Expiration time",
                                            c.expiry};
        EXPECT_EQ(stage.texts(), expected);
        EXPECT_EQ(stage.all<lumiq::SelectionArea>().size(), 1u);
    }
}

TEST(ChipTitle, DropsTheExpiryChipBeforeTheTitle)
{
    const QDateTime expiry = QDateTime::fromSecsSinceEpoch(kSmallViewExpiry);
    const QString longTitle = "A subscription with a very long name that never fits on one line";
    // Label and expiry are both optional. When space runs out the expiry chip goes first: at 150
    // the label chip stays and the date does not. The two long-title rows differ only in width,
    // 400 against 240, which puts them on either side of the half-row rule.
    const struct {
        const char* name;
        QString title;
        ChipTitleOptions options;
        double width;
        bool label;
        bool expiryChip;
    } cases[] = {
        {"title alone", "Work", {}, 400, false, false},
        {"room for both chips", "Work", {.label = "URL", .expiry = expiry}, 400, true, true},
        {"narrow", "Work subscription", {.label = "URL", .expiry = expiry}, 150, true, false},
        {"expiry without label, narrow",
         "Work subscription",
         {.expiry = expiry},
         110,
         false,
         false},
        // A long title may be cut for the chips as long as it keeps half of the row.
        {"long title keeps half", longTitle, {.label = "URL", .expiry = expiry}, 400, true, true},
        {"long title below half", longTitle, {.label = "URL", .expiry = expiry}, 240, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallViewStage stage;
        stage.show(std::make_shared<ChipTitle>(c.title, c.options), c.width);
        const std::vector<QString> texts = stage.texts();
        ASSERT_FALSE(texts.empty());
        // The title is the first text in paint order. The paragraph holds the full string even
        // when the line shows only part of it, so this works for the long title as well.
        EXPECT_EQ(texts[0], c.title);
        EXPECT_EQ(stage.all<lumiq::TonalChip>().size(), c.label ? 1u : 0u);
        EXPECT_EQ(stage.all<ExpireChip>().size(), c.expiryChip ? 1u : 0u);
        // Looks for the date as well as the chip, so a chip that is present with its text squeezed
        // to no width would fail.
        EXPECT_EQ(showsText(texts, "2030-01-01"), c.expiryChip);
    }
}

TEST(ExpireChip, IsTheErrorColourOnceItsDateHasPassed)
{
    const lumiq::ColorScheme& scheme = smallViewScheme();
    const struct {
        const char* name;
        std::int64_t offsetMs;
        lumiq::Argb color;
    } cases[] = {
        {"a day ahead", 24 * 3600 * 1000, scheme.primary},
        {"a day ago", -24 * 3600 * 1000, scheme.error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallViewStage stage;
        // Counted from the stage's starting time and not from the real clock, so the result does
        // not depend on the day the test runs.
        const QDateTime expiry = QDateTime::fromMSecsSinceEpoch(kStageEpochMs + c.offsetMs);
        stage.show(std::make_shared<ExpireChip>(expiry));
        // The chip is found by its text, so dateText must give the same string here as inside the
        // chip.
        const auto* date = stage.paragraph(dateText(expiry));
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(date->text().style.color, toolkit::Color(c.color));
    }

    // A chip built again after its moment has come turns.
    SmallViewStage stage;
    // Thirty seconds ahead at first, and one second past once the view has advanced by 31.
    const QDateTime soon = QDateTime::fromMSecsSinceEpoch(kStageEpochMs + 30'000);
    const ComponentPtr chip = std::make_shared<ExpireChip>(soon);
    stage.show(chip);
    EXPECT_EQ(stage.paragraph(dateText(soon))->text().style.color, toolkit::Color(scheme.primary));
    stage.view.advance(std::chrono::seconds(31));
    // A new component is passed so that the chip builds again and compares its date with the moved
    // clock.
    stage.show(std::make_shared<ExpireChip>(soon));
    EXPECT_EQ(stage.paragraph(dateText(soon))->text().style.color, toolkit::Color(scheme.error));
}

TEST(ProfileIdProvider, ReadersSeeTheNearestIdAndRebuildOnlyWhenItChanges)
{
    SmallViewStage stage;
    int builds = 0;
    std::optional<int> seen;
    // The same reader object is used in every show below. With the component unchanged, another
    // build has to come from the id it depends on.
    const ComponentPtr reader = pelaxon::testing::probe([&](toolkit::BuildContext& context) {
        ++builds;
        seen = ProfileIdProvider::maybeOf(context);
    });
    stage.show(reader);
    // Without a provider above it, the reader gets an empty optional and not some default id.
    EXPECT_EQ(seen, std::nullopt);

    stage.show(std::make_shared<ProfileIdProvider>(3, reader));
    EXPECT_EQ(seen, 3);
    // Taken as a baseline, because the builds so far include those from placing the reader under a
    // provider. The same id 3 must then add none, and the id 4 exactly one.
    const int afterFirst = builds;
    stage.show(std::make_shared<ProfileIdProvider>(3, reader));
    EXPECT_EQ(builds, afterFirst);
    stage.show(std::make_shared<ProfileIdProvider>(4, reader));
    EXPECT_EQ(builds, afterFirst + 1);
    EXPECT_EQ(seen, 4);

    // With two providers nested, the inner id 9 hides the outer 4.
    stage.show(
        std::make_shared<ProfileIdProvider>(4, std::make_shared<ProfileIdProvider>(9, reader)));
    EXPECT_EQ(seen, 9);
}

TEST(NullStatusIllustration, OnlyTheErrorIsAnErrorAndTheTwoClocksShareAGlyph)
{
    std::set<const lumiq::Glyph*> glyphs;
    // Relies on Error being the last enumerator and on the values running from 0 without gaps.
    for (int i = 0; i <= int(NullStatusIllustration::Error); ++i) {
        const auto value = NullStatusIllustration(i);
        const auto illustration = nullStatusIllustration(value);
        SCOPED_TRACE(nullStatusIllustrationName(value).toStdString());
        // Asking twice for the same status must give an equal result.
        EXPECT_EQ(illustration, nullStatusIllustration(value));
        ASSERT_NE(illustration->glyph(), nullptr);
        EXPECT_FALSE(illustration->glyph()->shapes.empty());
        for (const auto& shape : illustration->glyph()->shapes)
            EXPECT_FALSE(shape->path().isEmpty());
        EXPECT_EQ(illustration->isError(), value == NullStatusIllustration::Error);
        // Collects glyphs by address, so two statuses that share one glyph object add a single
        // entry.
        glyphs.insert(illustration->glyph().get());
    }
    EXPECT_EQ(nullStatusIllustration(NullStatusIllustration::Requests)->glyph(),
              nullStatusIllustration(NullStatusIllustration::Ntp)->glyph());
    // There are Error + 1 statuses and one pair shares its glyph, so the number of different
    // glyphs equals the value of Error. Adding a status with its own glyph before Error keeps this
    // true; a second shared pair would not.
    EXPECT_EQ(glyphs.size(), std::size_t(NullStatusIllustration::Error));
    EXPECT_TRUE(nullStatusIllustration(NullStatusIllustration::Rules)->glyph()->directional);
    EXPECT_EQ(nullStatusIllustrationName(NullStatusIllustration::Dns),
              "NullStatusIllustration.dns");
    EXPECT_EQ(nullStatusIllustrationName(NullStatusIllustration::Error),
              "NullStatusIllustration.error");
}

TEST(SettingTextCard, TapsThroughAndShowsItsTextOnPrimaryWhenSelected)
{
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        SmallViewStage stage;
        int taps = 0;
        stage.show(std::make_shared<SettingTextCard>("Remote", selected, [&taps] { ++taps; }));
        const auto* text = stage.paragraph("Remote");
        ASSERT_NE(text, nullptr);
        // Compared with the flag itself, so the test also fails when an unselected card uses the
        // onPrimary colour.
        EXPECT_EQ(text->text().style.color == toolkit::Color(smallViewScheme().onPrimary),
                  selected);
        // Maps a point just inside the text to view coordinates, so the tap lands on the label
        // wherever the card's padding puts it.
        stage.view.tap(text->transformTo(nullptr).map(QPointF(2, 2)));
        stage.view.advance(std::chrono::milliseconds(500));
        // Exactly one: a tap that is lost and a tap reported twice both fail.
        EXPECT_EQ(taps, 1);
    }
}

TEST(SmallViews, APageOfThemAtRestHasNoTimerAndNoFrame)
{
    SmallViewStage stage;
    const models::SubscriptionInfo info{kSmallViewGigabyte, 0, 10 * kSmallViewGigabyte,
                                        kSmallViewExpiry};
    toolkit::FlexOptions column;
    // The column takes only the height its children need and stretches each of them to the stage's
    // width.
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    stage.show(toolkit::Flex::column(
        {std::make_shared<SubscriptionInfoView>(info),
         std::make_shared<ChipTitle>(
             "Work", ChipTitleOptions{.label = "URL",
                                      .expiry = QDateTime::fromSecsSinceEpoch(kSmallViewExpiry)}),
         std::make_shared<SettingTextCard>("Remote", true, [] {}),
         std::make_shared<SubscriptionInfoDetailView>(info)},
        column));
    // Gives anything started by the first build two seconds to finish. A repeating timer or an
    // endless animation would still be pending afterwards and keep the view from being idle.
    stage.view.advance(std::chrono::seconds(2));
    EXPECT_TRUE(stage.view.isIdle());
}

} // namespace
} // namespace ui
