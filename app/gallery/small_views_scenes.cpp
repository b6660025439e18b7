#include "app/gallery/small_views_scenes.h"

#include "app/gallery/scene_layout.h"
#include "app/gallery/scene_window.h"
#include "app/ui/chip_title.h"
#include "app/ui/expire_chip.h"
#include "app/ui/list_item_styles.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/setting_text_card.h"
#include "app/ui/subscription_info_detail_view.h"
#include "app/ui/subscription_info_view.h"
#include "app/ui/wall_clock_scope.h"
#include "app/widgets/time/last_update_time_text.h"

#include "lumiq_ui/indicators/empty_illustration.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// 2024-05-15T12:00:00Z, the scene's "now".
constexpr std::int64_t kSmallViewsNowMs = 1'715'774'400'000;
constexpr std::int64_t kSmallViewsGigabyte = 1024LL * 1024 * 1024;
// 2030-01-01T12:00:00Z and 2024-03-01T12:00:00Z.
constexpr std::int64_t kSmallViewsAheadSeconds = 1'893'499'200;
constexpr std::int64_t kSmallViewsPassedSeconds = 1'709'294'400;
constexpr double kSmallViewsColumn = 340;

models::DateTime smallViewsAgo(std::int64_t milliseconds)
{
    return models::DateTime::fromMillisecondsSinceEpoch(kSmallViewsNowMs - milliseconds);
}

class SmallViews final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        toolkit::TextStyle captionStyle =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Caption1, context);
        captionStyle.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
        const auto caption = [&captionStyle](const QString& text) {
            return std::make_shared<toolkit::Text>(text, captionStyle);
        };
        const toolkit::TextStyle footnote = secondaryFootnoteStyle(context);
        const toolkit::TextStyle title = listItemTitleStyle(context);
        const QDateTime ahead = QDateTime::fromSecsSinceEpoch(kSmallViewsAheadSeconds);
        const QDateTime passed = QDateTime::fromSecsSinceEpoch(kSmallViewsPassedSeconds);
        const models::SubscriptionInfo halfUsed{kSmallViewsGigabyte * 3, kSmallViewsGigabyte * 2,
                                                kSmallViewsGigabyte * 10, kSmallViewsAheadSeconds};
        const models::SubscriptionInfo overQuota{kSmallViewsGigabyte * 12, kSmallViewsGigabyte,
                                                 kSmallViewsGigabyte * 10, 0};

        auto left = packedColumn(
            {
                caption("Usage"),
                std::make_shared<SubscriptionInfoView>(halfUsed),
                std::make_shared<SubscriptionInfoView>(overQuota),
                fixedWidth(150, std::make_shared<SubscriptionInfoView>(halfUsed)),
                caption("Titles and chips"),
                std::make_shared<ChipTitle>(
                    "Work subscription",
                    ChipTitleOptions{.label = "URL", .expiry = ahead, .style = title}),
                fixedWidth(170,
                           std::make_shared<ChipTitle>(
                               "Work subscription",
                               ChipTitleOptions{.label = "URL", .expiry = ahead, .style = title})),
                packedRow(
                    {std::make_shared<ExpireChip>(ahead), std::make_shared<ExpireChip>(passed)}, 8),
                caption("Update times"),
                packedRow(
                    {std::make_shared<widgets::LastUpdateTimeText>(smallViewsAgo(59'000), footnote),
                     std::make_shared<widgets::LastUpdateTimeText>(smallViewsAgo(5 * 60'000),
                                                                   footnote),
                     std::make_shared<widgets::LastUpdateTimeText>(
                         smallViewsAgo(3 * 3'600'000), footnote, widgets::TimeTextForm::Compact)},
                    16),
                caption("Text cards"),
                packedRow({std::make_shared<SettingTextCard>("Remote", true, [] {}),
                           std::make_shared<SettingTextCard>("Local", false, [] {}),
                           std::make_shared<SettingTextCard>("Emoji", false, [] {})},
                          8),
            },
            10);

        std::vector<ComponentPtr> artwork;
        std::uint32_t seed = 5;
        for (const NullStatusIllustration value :
             {NullStatusIllustration::Profile, NullStatusIllustration::Dns,
              NullStatusIllustration::Wifi, NullStatusIllustration::Error}) {
            artwork.push_back(std::make_shared<lumiq::EmptyIllustration>(
                nullStatusIllustration(value),
                lumiq::EmptyIllustrationOptions{.size = 76, .seed = seed++}));
        }
        auto right = packedColumn(
            {
                caption("Subscription details"),
                std::make_shared<SubscriptionInfoDetailView>(halfUsed),
                caption("Empty-state artwork"),
                packedRow(std::move(artwork), 8),
            },
            10);

        toolkit::FlexOptions sideBySide;
        sideBySide.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        sideBySide.spacing = 32;
        return toolkit::Flex::row({fixedWidth(kSmallViewsColumn, std::move(left)),
                                   fixedWidth(kSmallViewsColumn, std::move(right))},
                                  sideBySide);
    }
};

} // namespace

ComponentPtr smallViewsScene()
{
    return inSceneWords(std::make_shared<WallClockScope>(
        [] { return kSmallViewsNowMs; },
        std::make_shared<lumiq::TextScaleMeasure>(std::make_shared<SmallViews>())));
}

} // namespace ui::gallery
