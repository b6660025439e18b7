#include "app/views/dashboard/cards/profiles.h"

#include "app/features/connection/record_texts.h"
#include "app/features/profiles/profile_pages.h"
#include "app/features/profiles/profile_sync.h"
#include "app/l10n/app_localizations.h"
#include "app/models/core/external_provider.h"
#include "app/providers/derived_config.h"
#include "app/providers/external_providers.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/updating_keys.h"
#include "app/ui/date_text.h"
#include "app/ui/screen_state.h"
#include "app/ui/section_pages.h"
#include "app/ui/wall_clock_scope.h"
#include "app/views/dashboard/cards/config_counts.h"
#include "app/views/dashboard/cards/config_counts_watch.h"
#include "app/views/dashboard/cards/dashboard_card.h"
#include "app/views/dashboard/cards/dashboard_icon_button.h"
#include "app/views/dashboard/cards/profile_detail.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/dashboard_style.h"
#include "app/widgets/records/relative_time_text.h"

#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/indicators/skeleton.h"
#include "lumiq_ui/kit/emoji_font.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/sheet/paged_sheet.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/fitted_box.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <numbers>

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

constexpr double kLineHeight = 12;
constexpr double kRowSpacing = 12;
constexpr double kWarnRatio = 0.9;
constexpr std::int64_t kWarnDays = 7;

struct DensityLook {
    lumiq::AppTextStyle name;
    lumiq::AppTextStyle figure;
    double headerGap;
    // None: a flexible space pushes the bottom part down.
    std::optional<double> bottomGap;
    double meterGap;
};

DensityLook lookOf(DashboardDensity density)
{
    switch (density) {
    case DashboardDensity::Mobile:
        return {lumiq::AppTextStyle::Headline, lumiq::AppTextStyle::Title3, 12, 14, 8};
    case DashboardDensity::Compact:
        return {lumiq::AppTextStyle::Callout, lumiq::AppTextStyle::Callout, 10, std::nullopt, 6};
    case DashboardDensity::Standard:
        break;
    }
    return {lumiq::AppTextStyle::Headline, lumiq::AppTextStyle::Headline, 10, std::nullopt, 6};
}

toolkit::FlexOptions cardColumn()
{
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return column;
}

toolkit::TextStyle flatFigure(toolkit::BuildContext& context, lumiq::AppTextStyle style)
{
    toolkit::TextStyle figure = dashboardFigureStyle(context, style);
    figure.letterSpacing = 0;
    return figure;
}

double widthOf(toolkit::BuildContext& context, const QString& text, const toolkit::TextStyle& style)
{
    return lumiq::Measure::of(context)
        .measureText({.text = text, .style = style, .maxLines = 1})
        .width();
}

QString kindLabel(const Words& words, models::ProfileType type)
{
    switch (type) {
    case models::ProfileType::File:
        return QString::fromStdString(words.local());
    case models::ProfileType::Url:
        return QString::fromStdString(words.remote());
    case models::ProfileType::Custom:
        break;
    }
    return QString::fromStdString(words.custom());
}

// The days left of the subscription, or the kind; a tooltip names the expiry date.
class ProfileStatus final : public toolkit::StatelessComponent {
public:
    explicit ProfileStatus(models::Profile profile) : m_profile(std::move(profile)) {}

    [[nodiscard]] static QString textOf(toolkit::BuildContext& context,
                                        const models::Profile& profile)
    {
        const Words& words = Words::of(context);
        const std::optional<models::DateTime> expiry = models::expireDate(&profile);
        if (!expiry)
            return kindLabel(words, profile.type);
        return QString::fromStdString(words.profileDaysLeft(daysLeftOf(context, *expiry)));
    }

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        toolkit::TextStyle style = dashboardCaptionStyle(context);
        const std::optional<models::DateTime> expiry = models::expireDate(&m_profile);
        ComponentPtr text;
        if (!expiry)
            return std::make_shared<toolkit::Text>(textOf(context, m_profile), style,
                                                   oneEllipsizedLine());
        const std::int64_t days = daysLeftOf(context, *expiry);
        if (days <= kWarnDays)
            style.color = DashboardColors::of(context).warning;
        const Words& words = Words::of(context);
        const QString date =
            ui::dateText(QDateTime::fromMSecsSinceEpoch(expiry->millisecondsSinceEpoch()));
        return std::make_shared<lumiq::Tooltip>(
            QString::fromStdString(words.profileExpiresIn(date.toStdString(), days)),
            std::make_shared<toolkit::Text>(textOf(context, m_profile), style,
                                            oneEllipsizedLine()));
    }

private:
    static std::int64_t daysLeftOf(toolkit::BuildContext& context, const models::DateTime& expiry)
    {
        return models::daysUntil(expiry, models::DateTime::fromMillisecondsSinceEpoch(
                                             ui::WallClockScope::nowMsOf(context)));
    }

    models::Profile m_profile;
};

// The update of a subscription profile, or its progress while the profile's key is held.
class SyncButtonState;
class ProfileSyncButton final : public toolkit::StatefulComponent {
public:
    ProfileSyncButton(reactive::Container& container, models::Profile profile)
        : m_container(container), m_profile(std::move(profile))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const models::Profile& profile() const { return m_profile; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    models::Profile m_profile;
};

class SyncButtonState final : public ui::ScreenState<ProfileSyncButton> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        if (watch(providers::isUpdatingProvider(component().profile().updatingKey())))
            return toolkit::ConstrainedBox::sized(
                DashboardIconButton::kExtent, DashboardIconButton::kExtent,
                std::make_shared<toolkit::Align>(std::make_shared<lumiq::ActivityIndicator>(
                    lumiq::ActivityIndicatorOptions{.size = 18})));
        return std::make_shared<DashboardIconButton>(
            restartGlyph(), QString::fromStdString(Words::of(context).update()), [this] {
                reactive::spawn(features::profiles::syncProfile(component().container(),
                                                                component().profile(),
                                                                Words::of(this->context()).tip()),
                                "sync profile");
            });
    }
};

std::unique_ptr<toolkit::State> ProfileSyncButton::createState() const
{
    return std::make_unique<SyncButtonState>();
}

// The used share in percent, " used" while it fits, the amounts, and the wavy line.
class UsageMeter final : public toolkit::StatelessComponent {
public:
    UsageMeter(models::ProfileUsage usage, lumiq::AppTextStyle figure, double gap)
        : m_usage(usage), m_figure(figure), m_gap(gap)
    {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        const DashboardColors colors = DashboardColors::of(context);
        const QString percent = QString::number(std::lround(m_usage.progress * 100)) + u'%';
        const QString suffix =
            QStringLiteral(" ") + QString::fromStdString(Words::of(context).usedShort());
        const QString amounts =
            QString::fromStdString(features::connection::trafficText(m_usage.used) + " / " +
                                   features::connection::trafficText(m_usage.total));
        const toolkit::TextStyle figure = flatFigure(context, m_figure);
        toolkit::TextStyle suffixStyle =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context, true);
        suffixStyle.color = toolkit::Color(scheme.onSurfaceVariant);
        toolkit::TextStyle amountStyle =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
        amountStyle.color = toolkit::Color(scheme.onSurfaceVariant);
        const double needed = widthOf(context, percent, figure) +
                              widthOf(context, suffix, suffixStyle) +
                              widthOf(context, amounts, amountStyle) + kRowSpacing;
        toolkit::TextOptions amountLine = oneEllipsizedLine();
        amountLine.align = toolkit::TextAlign::End;
        ComponentPtr labels = std::make_shared<toolkit::LayoutBuilder>(
            [=](toolkit::BuildContext&, const toolkit::BoxConstraints& box) -> ComponentPtr {
                toolkit::TextSpan lead{percent, figure, {}};
                if (needed <= box.maxWidth)
                    lead.children.push_back(toolkit::TextSpan{suffix, suffixStyle, {}});
                toolkit::FlexOptions row;
                row.spacing = kRowSpacing;
                row.crossAxisAlignment = toolkit::CrossAxisAlignment::Baseline;
                return std::make_shared<toolkit::Flex>(
                    row, std::vector<ComponentPtr>{
                             std::make_shared<toolkit::Text>(std::move(lead), oneEllipsizedLine()),
                             toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                                 amounts, amountStyle, amountLine))});
            });
        const toolkit::Color wave =
            m_usage.progress >= kWarnRatio ? colors.warning : toolkit::Color(scheme.primary);
        toolkit::FlexOptions column = cardColumn();
        column.spacing = m_gap;
        return toolkit::Flex::column(
            {std::move(labels),
             toolkit::ConstrainedBox::sized(
                 std::nullopt, kLineHeight,
                 std::make_shared<toolkit::CustomPaint>(
                     std::make_shared<WavyProgressPainter>(m_usage.progress, wave, colors.inset)))},
            column);
    }

private:
    models::ProfileUsage m_usage;
    lumiq::AppTextStyle m_figure;
    double m_gap;
};

// Groups, proxies (with the providers' proxies) and rules of the applied configuration.
class ConfigStats final : public toolkit::StatefulComponent {
public:
    ConfigStats(reactive::Container& container, lumiq::AppTextStyle figure)
        : m_container(container), m_figure(figure)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] lumiq::AppTextStyle figure() const { return m_figure; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    lumiq::AppTextStyle m_figure;
};

class ConfigStatsState final : public ui::ScreenState<ConfigStats> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        const std::vector<models::ExternalProvider> externals = watch(providers::providersProvider);
        std::optional<ProfileCounts> counts;
        if (m_watch->counts())
            counts = addProviderCounts(*m_watch->counts(), externals);
        const toolkit::TextStyle figure = flatFigure(context, component().figure());
        const auto stat = [&](const std::string& label, std::int64_t ProfileCounts::*field) {
            ComponentPtr value;
            if (counts)
                value = std::make_shared<toolkit::Text>(
                    QString::fromStdString(formatDashboardCount((*counts).*field)), figure,
                    oneEllipsizedLine());
            else if (m_watch->unavailable())
                value = std::make_shared<toolkit::Text>(QStringLiteral("—"), figure,
                                                        oneEllipsizedLine());
            else
                value =
                    std::make_shared<lumiq::SkeletonText>(1.5 * figure.effectiveFontSize(), figure);
            toolkit::FlexOptions column;
            column.direction = toolkit::Axis::Vertical;
            column.mainAxisSize = toolkit::MainAxisSize::Min;
            column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
            return toolkit::Flex::column(
                {std::move(value), std::make_shared<toolkit::Text>(QString::fromStdString(label),
                                                                   dashboardCaptionStyle(context),
                                                                   oneEllipsizedLine())},
                column);
        };
        toolkit::FlexOptions row;
        row.mainAxisAlignment = toolkit::MainAxisAlignment::SpaceBetween;
        row.spacing = 16;
        auto figures = std::make_shared<toolkit::Flex>(
            row, std::vector<ComponentPtr>{stat(words.proxyGroup(), &ProfileCounts::groups),
                                           stat(words.proxies(), &ProfileCounts::proxies),
                                           stat(words.rules(), &ProfileCounts::rules)});
        // Spread over the card's width when they fit; a card too narrow shrinks the three as one
        // rather than cut their texts.
        return std::make_shared<toolkit::LayoutBuilder>(
            [figures = std::move(figures)](toolkit::BuildContext&,
                                           const toolkit::BoxConstraints& constraints) {
                toolkit::BoxConstraints spread;
                if (constraints.hasBoundedWidth())
                    spread.minWidth = constraints.maxWidth;
                return std::make_shared<toolkit::FittedBox>(
                    toolkit::BoxFit::ScaleDown,
                    std::make_shared<toolkit::ConstrainedBox>(spread, figures),
                    toolkit::Alignment::centerLeft);
            });
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        m_watch.emplace(container, [this] { setState([] {}); });
        listen(providers::groupsProvider,
               [this](const auto*, const auto&) { m_watch->groupsChanged(); });
        m_watch->start();
    }
    void dispose() override { m_watch.reset(); }

private:
    std::optional<ConfigCountsWatch> m_watch;
};

std::unique_ptr<toolkit::State> ConfigStats::createState() const
{
    return std::make_unique<ConfigStatsState>();
}

class ProfilesCardState final : public ui::ScreenState<ProfilesCard> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const DashboardDensity density = DashboardDensityScope::of(context);
        const DensityLook look = lookOf(density);
        const bool mobile = density == DashboardDensity::Mobile;
        const Words& words = Words::of(context);
        const QString title = QString::fromStdString(words.profile());
        const std::optional<models::Profile> profile = watch(providers::currentProfileProvider);
        const bool many = watch(providers::profilesProvider.select(
            [](const providers::Profiles& profiles) { return profiles.size() > 1; }));

        std::vector<ComponentPtr> column{
            header(context, profile, mobile),
            toolkit::ConstrainedBox::sized(std::nullopt, look.headerGap)};
        ComponentPtr name = nameRow(context, profile, many, look);
        if (profile && density == DashboardDensity::Compact)
            column.push_back(
                dashboardCappedRow({.leading = std::move(name),
                                    .trailing = std::make_shared<ProfileStatus>(*profile),
                                    .trailingShare = 0.5,
                                    .spacing = kRowSpacing}));
        else
            column.push_back(std::move(name));
        if (profile && density != DashboardDensity::Compact)
            column.push_back(updatedLine(context, *profile));
        if (profile) {
            if (look.bottomGap)
                column.push_back(toolkit::ConstrainedBox::sized(std::nullopt, *look.bottomGap));
            else
                column.push_back(toolkit::Flexible::expanded(
                    toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt)));
            if (const std::optional<models::ProfileUsage> usage = models::usage(&*profile))
                column.push_back(std::make_shared<UsageMeter>(*usage, look.figure, look.meterGap));
            else
                column.push_back(
                    std::make_shared<ConfigStats>(component().container(), look.figure));
        }
        toolkit::FlexOptions options = cardColumn();
        options.mainAxisSize = mobile ? toolkit::MainAxisSize::Min : toolkit::MainAxisSize::Max;
        std::function<void()> onTap;
        if (mobile || !profile)
            onTap = [this] { open(); };
        return std::make_shared<DashboardCard>(
            DashboardCardOptions{.onTap = std::move(onTap), .semanticLabel = title},
            std::make_shared<toolkit::Flex>(options, std::move(column)));
    }

private:
    ComponentPtr header(toolkit::BuildContext& context,
                        const std::optional<models::Profile>& profile, bool mobile)
    {
        const Words& words = Words::of(context);
        DashboardCardHeaderOptions options{.icon = profileGlyph(),
                                           .title = QString::fromStdString(words.profile()),
                                           .showChevron = mobile};
        std::vector<ComponentPtr> actions;
        if (profile && profile->type == models::ProfileType::Url)
            actions.push_back(
                std::make_shared<ProfileSyncButton>(component().container(), *profile));
        if (!mobile)
            actions.push_back(std::make_shared<DashboardIconButton>(
                lumiq::chevronForwardGlyph(),
                QString::fromStdString(words.details(words.profile())), [this] { open(); }));
        // The buttons' own padding would leave the row short of the card's edge.
        for (ComponentPtr& action : actions)
            options.actions.push_back(
                mobile ? std::move(action)
                       : std::make_shared<toolkit::Transform>(QTransform::fromTranslate(8, 0),
                                                              std::move(action)));
        return std::make_shared<DashboardCardHeader>(std::move(options));
    }

    ComponentPtr nameRow(toolkit::BuildContext& context,
                         const std::optional<models::Profile>& profile, bool many,
                         const DensityLook& look)
    {
        const Words& words = Words::of(context);
        const toolkit::TextStyle style = lumiq::resolveTextStyle(look.name, context, true);
        const QString name = profile ? QString::fromStdString(profile->displayLabel())
                                     : QString::fromStdString(words.addProfile());
        std::vector<ComponentPtr> row{std::make_shared<toolkit::Flexible>(
            std::make_shared<lumiq::EmojiText>(name, style, 1, toolkit::TextOverflow::Ellipsis))};
        if (profile && many) {
            const double lineHeight =
                lumiq::Measure::of(context)
                    .measureText({.text = QStringLiteral("Ag"), .style = style, .maxLines = 1})
                    .height();
            row.push_back(toolkit::ConstrainedBox::sized(
                std::nullopt, lineHeight,
                std::make_shared<DashboardIconButton>(
                    swapGlyph(), QString::fromStdString(words.switchProfile()), [this] {
                        reactive::spawn(showProfilesSheet(this->context(), component().container()),
                                        "switch profile");
                    })));
        }
        toolkit::FlexOptions options;
        options.spacing = 4;
        return std::make_shared<toolkit::Flex>(options, std::move(row));
    }

    ComponentPtr updatedLine(toolkit::BuildContext& context, const models::Profile& profile)
    {
        const Words& words = Words::of(context);
        const toolkit::TextStyle caption = dashboardCaptionStyle(context);
        QString bare;
        if (profile.lastUpdateDate)
            bare = QString::fromStdString(
                widgets::relativeTimeText(words, *profile.lastUpdateDate,
                                          models::DateTime::fromMillisecondsSinceEpoch(
                                              ui::WallClockScope::nowMsOf(context))));
        const QString full =
            bare.isEmpty() ? bare
                           : QString::fromStdString(words.profileUpdatedAt(bare.toStdString()));
        const double needed = widthOf(context, full, caption) + kRowSpacing +
                              widthOf(context, ProfileStatus::textOf(context, profile), caption);
        return std::make_shared<toolkit::LayoutBuilder>(
            [=](toolkit::BuildContext&, const toolkit::BoxConstraints& box) -> ComponentPtr {
                toolkit::FlexOptions row;
                row.spacing = kRowSpacing;
                return std::make_shared<toolkit::Flex>(
                    row,
                    std::vector<ComponentPtr>{
                        toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                            needed > box.maxWidth ? bare : full, caption, oneEllipsizedLine())),
                        std::make_shared<ProfileStatus>(profile)});
            });
    }

    void open()
    {
        reactive::Container& container = component().container();
        reactive::spawn(openCurrentProfile(context(), container,
                                           container.read(providers::currentProfileProvider)),
                        "open profile");
    }
};

} // namespace

void WavyProgressPainter::paint(toolkit::Canvas& canvas, QSizeF size) const
{
    const double width = size.width();
    const double middle = size.height() / 2;
    const double end = 2 + (width - 4) * m_progress;
    const auto stroke = [&](const QPainterPath& path, toolkit::Color color) {
        QPen pen(color.toQColor(), kStroke);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        canvas.strokePath(path, pen);
    };
    if (m_progress > 0) {
        QPainterPath wave;
        for (double x = 2;; x = std::min(x + 1, end)) {
            const double y =
                middle + kAmplitude * std::sin(2 * std::numbers::pi * (x - 2) / kWavelength);
            if (x == 2)
                wave.moveTo(x, y);
            else
                wave.lineTo(x, y);
            if (x >= end)
                break;
        }
        stroke(wave, m_wave);
    }
    const double trackStart = m_progress > 0 ? end + 10 : 2;
    const double trackEnd = width - 12;
    if (trackStart < trackEnd) {
        QPainterPath track;
        track.moveTo(trackStart, middle);
        track.lineTo(trackEnd, middle);
        stroke(track, m_track);
    }
    if (m_progress < 1) {
        QPainterPath dot;
        dot.addEllipse(QPointF(width - 4, middle), kStroke / 2, kStroke / 2);
        canvas.fillPath(dot, m_wave);
    }
}

bool WavyProgressPainter::shouldRepaint(const toolkit::CustomPainter& old) const
{
    const auto* before = dynamic_cast<const WavyProgressPainter*>(&old);
    return !before || before->m_progress != m_progress || before->m_wave != m_wave ||
           before->m_track != m_track;
}

std::unique_ptr<toolkit::State> ProfilesCard::createState() const
{
    return std::make_unique<ProfilesCardState>();
}

QCoro::Task<void> showProfilesSheet(toolkit::BuildContext& context, reactive::Container& container)
{
    const ui::SectionPagesPtr pages = container.read(ui::sectionPagesProvider);
    if (!pages->profilesSheet)
        co_return;
    auto showing = lumiq::showSheet(
        [&container, pages](toolkit::BuildContext&) -> ComponentPtr {
            return pages->profilesSheet(container);
        },
        context);
    (void)co_await std::move(showing);
}

QCoro::Task<void> openCurrentProfile(toolkit::BuildContext& context, reactive::Container& container,
                                     std::optional<models::Profile> profile)
{
    if (!profile) {
        auto listing = showProfilesSheet(context, container);
        co_await std::move(listing);
        co_return;
    }
    const features::profiles::ProfilePagesPtr pages =
        container.read(features::profiles::profilePagesProvider);
    if (profile->type == models::ProfileType::Custom && pages->customProfile) {
        const std::int64_t id = profile->id;
        auto showing = lumiq::showSheet(
            [&container, pages, id](toolkit::BuildContext&) -> ComponentPtr {
                return std::make_shared<lumiq::NestedPagedSheet>(
                    [&container, pages, id](toolkit::BuildContext&) -> ComponentPtr {
                        return pages->customProfile(container, id,
                                                    features::profiles::JustCreated::No);
                    });
            },
            context,
            lumiq::SheetProps{.backgroundColor = toolkit::Color(0), .detents = {0.5625, 0.9}});
        (void)co_await std::move(showing);
        co_return;
    }
    auto showing = openProfileDetailSheet(context, container);
    co_await std::move(showing);
}

} // namespace views::dashboard
