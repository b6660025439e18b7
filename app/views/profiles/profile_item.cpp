#include "app/views/profiles/profile_item.h"

#include "app/common/compact_number.h"
#include "app/features/profiles/profile_pages.h"
#include "app/features/profiles/profile_sync.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/clipboard.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/guarded_run.h"
#include "app/presentation/picker.h"
#include "app/providers/actions/profiles_action.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/screen_actions.h"
#include "app/providers/updating_keys.h"
#include "app/settings/app_path.h"
#include "app/ui/chip_title.h"
#include "app/ui/list_item.h"
#include "app/ui/screen_state.h"
#include "app/views/profiles/profile_export_name.h"
#include "app/views/profiles/profile_item_subtitle.h"
#include "app/views/profiles/profile_menu_items.h"
#include "app/views/profiles/profile_rename_dialog.h"
#include "app/widgets/time/last_update_time_text.h"

#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/lists/selection_badge.h"
#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/navigation/navigator.h"
#include "lumiq_ui/popup/context_menu_region.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/toggles/chip.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/animated_switcher.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <QDateTime>
#include <QFile>

namespace views::profiles {
namespace {

using toolkit::ComponentPtr;

// The expiry of a subscription, which only subscriptions show.
std::optional<QDateTime> expiryOf(const models::Profile& profile)
{
    if (profile.type != models::ProfileType::Url || !profile.subscriptionInfo ||
        profile.subscriptionInfo->expire < 1)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(profile.subscriptionInfo->expire);
}

toolkit::TextStyle dimmedFootnote(toolkit::BuildContext& context)
{
    toolkit::TextStyle style = lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
    style.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
    return style;
}

// The label with its expiry chip over the usage or the kind.
ComponentPtr cardTitle(toolkit::BuildContext& context, const models::Profile& profile)
{
    ui::ChipTitleOptions title;
    title.expiry = expiryOf(profile);
    title.style = lumiq::resolveTextStyle(lumiq::AppTextStyle::Headline, context);
    toolkit::TextOptions twoLines;
    twoLines.maxLines = 2;
    twoLines.overflow = toolkit::TextOverflow::Ellipsis;
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = 4;
    return toolkit::Flex::column(
        {std::make_shared<ui::ChipTitle>(QString::fromStdString(profile.displayLabel()),
                                         std::move(title)),
         std::make_shared<toolkit::Text>(QString::fromStdString(profiles::profileItemSubtitle(
                                             profile, l10n::AppLocalizations::of(context))),
                                         dimmedFootnote(context), twoLines)},
        column);
}

// How many proxy groups a custom profile has; nothing until the count is read.
ComponentPtr groupsCountChip(toolkit::BuildContext& context, std::optional<std::int64_t> count)
{
    if (!count)
        return nullptr;
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const std::string countText = common::formatCompactNumber(*count);
    const toolkit::Color primary(scheme.primary);
    return std::make_shared<lumiq::Tooltip>(
        QString::fromStdString(
            l10n::AppLocalizations::of(context).proxyGroupsCount(*count, countText)),
        std::make_shared<lumiq::TonalChip>(
            lumiq::TonalChipOptions{.label = QString::fromStdString(countText),
                                    .color = primary.withAlpha(0.14),
                                    .foregroundColor = primary}));
}

class ProfileItemState final : public ui::ScreenState<ProfileItem> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const models::Profile& profile = component().profile();
        const bool updating = watch(providers::isUpdatingProvider(profile.updatingKey()));
        std::vector<ComponentPtr> trailing;
        if (profile.type == models::ProfileType::Custom) {
            if (ComponentPtr chip = groupsCountChip(
                    context, watch(providers::profileGroupsCountProvider(profile.id))))
                trailing.push_back(std::move(chip));
        } else {
            ComponentPtr state;
            if (updating)
                state = toolkit::ConstrainedBox::sized(
                    ProfileItem::kBadgeSize, ProfileItem::kBadgeSize,
                    std::make_shared<lumiq::ActivityIndicator>(
                        lumiq::ActivityIndicatorOptions{.size = ProfileItem::kBadgeSize}));
            else
                state = std::make_shared<widgets::LastUpdateTimeText>(profile.lastUpdateDate,
                                                                      dimmedFootnote(context));
            toolkit::AnimatedSwitcherOptions fade;
            fade.duration = lumiq::motionDurationOf(context, std::chrono::milliseconds(300));
            trailing.push_back(std::make_shared<toolkit::AnimatedSwitcher>(state, fade));
        }
        if (component().isSelected())
            trailing.push_back(std::make_shared<lumiq::SelectionBadge>(ProfileItem::kBadgeSize,
                                                                       lumiq::checkGlyph()));
        toolkit::FlexOptions row;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        row.spacing = 8;

        ui::ListItemOptions item;
        item.trailing = toolkit::Flex::row(std::move(trailing), row);
        item.padding = toolkit::EdgeInsets::symmetric(16, 0);
        item.titleGap = 10;
        item.minHeight = component().height();
        ComponentPtr content = toolkit::ConstrainedBox::sized(
            std::nullopt, component().height(),
            std::make_shared<ui::ListItem>(cardTitle(context, profile), std::move(item),
                                           ui::ListItemDefaultAction{},
                                           toolkit::Key::value(profile.id)));
        lumiq::CardOptions card;
        card.radius = ProfileItem::kRadius;
        card.selected = component().isSelected();
        card.padding = toolkit::EdgeInsets::all(0);
        card.onTap = [onChanged = component().onChanged(), id = profile.id] {
            if (onChanged)
                onChanged(id);
        };
        lumiq::PopupMenuItems menu;
        if (!updating)
            menu =
                profileMenuItems(profile.type, menuActions(), l10n::AppLocalizations::of(context));
        return std::make_shared<lumiq::ContextMenuRegion>(
            std::move(menu), std::make_shared<lumiq::Card>(std::move(card), std::move(content)));
    }

private:
    presentation::Dialogs& dialogs() const
    {
        return *component().container().read(providers::dialogsProvider);
    }

    ProfileMenuActions menuActions()
    {
        const models::Profile& profile = component().profile();
        const features::profiles::ProfilePages& pages = component().pages();
        ProfileMenuActions actions;
        if (profile.type == models::ProfileType::Custom ? bool(pages.customProfile)
                                                        : bool(pages.editProfile))
            actions.edit = [this] { edit(); };
        actions.rename = [this] {
            reactive::spawn(
                showProfileRenameDialog(context(), component().container(), component().profile()),
                "rename profile");
        };
        if (pages.runtimeConfig)
            actions.runtimeConfig = [this] {
                reactive::spawn(lumiq::BaseNavigator::push(
                                    context(), component().pages().runtimeConfig(
                                                   component().container(), component().profile())),
                                "runtime config");
            };
        if (pages.extend)
            actions.extend = [this] {
                reactive::spawn(
                    lumiq::BaseNavigator::push(
                        context(), component().pages().extend(component().container(),
                                                              component().profile().id)),
                    "extend profile");
            };
        actions.sync = [this] { reactive::spawn(sync(), "sync profile"); };
        actions.copyLink = [this] {
            presentation::copyTextWithNotice(component().profile().url, dialogs());
        };
        actions.qrCode = [this] {
            const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context());
            reactive::spawn(dialogs().showQrCode(component().profile().url, words.shareQrcodeTip(),
                                                 component().profile().displayLabel()),
                            "profile qr code");
        };
        actions.exportFile = [this] { reactive::spawn(exportFile(), "export profile"); };
        actions.remove = [this] { reactive::spawn(remove(), "delete profile"); };
        return actions;
    }

    void edit()
    {
        reactive::Container& container = component().container();
        const models::Profile& profile = component().profile();
        if (profile.type == models::ProfileType::Custom) {
            reactive::spawn(
                lumiq::BaseNavigator::push(
                    context(), component().pages().customProfile(
                                   container, profile.id, features::profiles::JustCreated::No)),
                "edit custom profile");
            return;
        }
        toolkit::ComponentPtr form = component().pages().editProfile(container, profile);
        reactive::spawn(
            lumiq::showExtendSheet(context(), [form](toolkit::BuildContext&) { return form; }),
            "edit profile");
    }

    QCoro::Task<void> sync()
    {
        auto syncing =
            features::profiles::syncProfile(component().container(), component().profile(),
                                            l10n::AppLocalizations::of(context()).tip());
        co_await std::move(syncing);
    }

    QCoro::Task<void> exportFile()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        reactive::Container& container = component().container();
        presentation::Dialogs& shown = dialogs();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context());
        const std::string done = words.exportSuccess();
        const std::string name = profileExportName(component().profile().displayLabel());
        const QString path =
            container.read(providers::appPathProvider)->profilePath(component().profile().id);
        presentation::Picker& picker = providers::pickerOf(container);
        auto saving = [](presentation::Picker& picker, std::string name,
                         QString path) -> QCoro::Task<std::optional<std::string>> {
            QFile file(path);
            QByteArray bytes;
            if (file.open(QIODevice::ReadOnly))
                bytes = file.readAll();
            auto saved = picker.saveFile(std::move(name), std::move(bytes));
            co_return co_await std::move(saved);
        }(picker, name, path);
        presentation::GuardOptions options;
        options.title = words.tip();
        auto guarded = presentation::guardedRun(std::move(saving), shown, std::move(options));
        const auto saved = co_await std::move(guarded);
        if (saved && *saved && alive.isAlive() && isMounted())
            shown.showBanner(done, presentation::BannerLevel::Success);
    }

    QCoro::Task<void> remove()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        reactive::Container& container = component().container();
        providers::ProfilesAction& profiles = providers::profilesActionOf(container);
        presentation::Dialogs& shown = dialogs();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context());
        const models::Profile profile = component().profile();
        auto finding = profiles.profilesUsingAsProvider(profile);
        const std::vector<models::Profile> users = co_await std::move(finding);
        std::string message;
        if (users.empty()) {
            message = words.deleteTip(words.profile());
        } else {
            std::string names;
            for (const models::Profile& user : users)
                names += (names.empty() ? "" : ", ") + user.displayLabel();
            message = words.providerInUse(profile.displayLabel(), names);
        }
        presentation::Confirmation asked;
        asked.message = message;
        asked.confirmText = words.delete_();
        asked.destructive = true;
        auto asking = shown.confirm(std::move(asked));
        const std::optional<bool> confirmed = co_await std::move(asking);
        if (confirmed != true)
            co_return;
        auto deleting = profiles.deleteProfile(profile.id);
        co_await std::move(deleting);
    }
};

} // namespace

std::unique_ptr<toolkit::State> ProfileItem::createState() const
{
    return std::make_unique<ProfileItemState>();
}

} // namespace views::profiles
