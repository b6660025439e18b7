/*
 * Runs the custom profile page from loading to leaving. The state waits until the profile's data
 * and rules can be read, takes a snapshot, shows the overview and adds the proxy groups after that
 * frame. Provider listeners trigger rebuilds, and build and its helpers read the current values
 * from the container again. Imports from a file or an address share runImport, which reads, asks
 * before replacing content, and applies. On leaving, a just created profile that is still
 * untouched is deleted; otherwise, if the snapshot no longer matches, the profile is stamped and
 * the setup is asked to reapply.
 */
#include "app/views/profiles/custom/page/custom_profile_view.h"

#include "app/database/stores/profiles.h"
#include "app/l10n/app_localizations.h"
#include "app/models/quelt_config/custom_profile_import.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/guarded_run.h"
#include "app/presentation/picker.h"
#include "app/providers/actions/profiles_action.h"
#include "app/providers/actions/setup_action.h"
#include "app/providers/custom_profile_data_provider.h"
#include "app/providers/derived_config.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/screen_actions.h"
#include "app/ui/dialogs/url_input_dialog.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/profile_id_provider.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/profiles/custom/groups/custom_proxy_groups_section.h"
#include "app/views/profiles/custom/page/custom_profile_facts.h"
#include "app/views/profiles/custom/page/custom_profile_overview.h"
#include "app/views/profiles/custom/page/section_row.h"
#include "app/views/profiles/profile_rename_dialog.h"

#include "app/common/compact_number.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/navigation/deferred_push.h"
#include "lumiq_ui/navigation/pop_scope.h"
#include "lumiq_ui/popup/popup_anchor.h"
#include "lumiq_ui/popup/popup_menu.h"
#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"
#include "reactive/subscription.h"
#include "toolkit/widgets/text_components.h"

#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace views::profiles {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;
using ImportReader = std::function<QCoro::Task<QByteArray>()>;

// The loading artwork keeps one look, so the page does not flicker between openings.
constexpr std::uint32_t kPlaceholderSeed = 0x5eed;

// What leaving compares with what the page first showed: any difference is a change to apply.
struct ContentSnapshot {
    std::optional<models::Profile> profile;
    std::optional<models::CustomProfileData> data;
    std::optional<database::RuleVector> rules;
    friend bool operator==(const ContentSnapshot&, const ContentSnapshot&) = default;
};

// The reader is taken by value so that the coroutine owns it, with the path or address it
// captured, until the read has finished. An exception from either step leaves through the returned
// task, which runImport hands to guardedRun.
QCoro::Task<models::CustomProfileImport>
readImport(ImportReader reader, providers::ProfilesAction* profiles, std::int64_t profileId)
{
    auto reading = reader();
    QByteArray bytes = co_await std::move(reading);
    auto preparing = profiles->prepareCustomImport(profileId, std::move(bytes));
    co_return co_await std::move(preparing);
}

// Three flags drive the display: m_ready goes from false to true once, m_groupsShown follows after
// a frame, and m_importing is raised for the length of an import. Coroutines and delayed callbacks
// can outlive this object, so those that return to its members after a wait hold a watch on
// m_lifetime and test it first.
class CustomProfileViewState final : public toolkit::StateOf<CustomProfileView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        reactive::Container& container = component().container();
        const std::int64_t id = component().profileId();
        // This has to come before the import button and the body are built: both read m_ready, and
        // this call may set it during this very build.
        markReady();
        const std::optional<models::Profile> profile =
            container.read(providers::profileProvider(id));

        ui::ScaffoldOptions frame;
        // The live label comes first, so a rename shows on the next build. If the profile can no
        // longer be read, the copy kept from opening supplies the title.
        frame.title = QString::fromStdString(
            profile ? profile->displayLabel() : (m_initial ? m_initial->displayLabel() : ""));
        frame.isLoading = m_importing;
        frame.actionViews.push_back(importButton(words));
        frame.menuItems = menuItems(words);
        frame.body = body(context);
        // The naming question is attached for a just created profile; otherwise OnPop is empty.
        // The last callback discards an untouched profile, and dispose tries the same again for
        // the other ways out of the page.
        return std::make_shared<ui::ProfileIdProvider>(
            static_cast<int>(id),
            std::make_shared<lumiq::PopGuard>(
                std::make_shared<lumiq::ArrivalHold>(
                    m_ready, std::make_shared<ui::Scaffold>(std::move(frame))),
                component().justCreated()
                    ? lumiq::PopGuard::OnPop(
                          [this](toolkit::BuildContext& at) { return nameBeforeLeaving(at); })
                    : lumiq::PopGuard::OnPop(),
                [this]() -> QCoro::Task<void> {
                    discardIfUntouched();
                    co_return;
                }));
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        const std::int64_t id = component().profileId();
        const providers::ScreenActions actions = container.read(providers::screenActionsProvider);
        // None in the gallery, which has no core and no profile list to act on.
        m_setup = actions.setup;
        m_profiles = actions.profiles;
        m_dialogs = &providers::dialogsOf(container);
        // This is the baseline for the whole visit: its label later tells whether the profile has
        // been renamed or touched.
        m_initial = container.read(providers::profileProvider(id));
        // One callback serves the five listeners and ignores the delivered values, since build
        // reads them from the container itself. The rebuild also gives markReady another try when
        // the data or the rules arrive.
        const auto rebuild = [this](const auto*, const auto&) { setState(); };
        m_watches.push_back(container.listen(providers::profileProvider(id), rebuild));
        m_watches.push_back(container.listen(providers::customProfileDataProvider(id), rebuild));
        m_watches.push_back(container.listen(providers::profileRulesProvider(id), rebuild));
        m_watches.push_back(container.listen(providers::proxyGroupsProvider(id), rebuild));
        m_watches.push_back(container.listen(providers::proxyDialersProvider(id), rebuild));
    }
    void dispose() override
    {
        // However the page goes (popped, its sheet dismissed, the section left), a profile made
        // for it and left as it came goes too, once.
        const bool changed = m_snapshot && takeSnapshot() != *m_snapshot;
        // The comparison above is made first because the deletion started here may change what the
        // providers return. If the page never became ready there is no snapshot, and changed is
        // false.
        discardIfUntouched();
        m_watches.clear();
        // A discarded profile needs no stamp, and an unchanged one keeps its date and leaves the
        // running setup alone.
        if (m_discarded || !changed)
            return;
        reactive::Container& container = component().container();
        if (database::Profiles* store = container.read(providers::profilesStoreProvider))
            store->updateById(component().profileId(), [](const models::Profile& profile) {
                // The updater receives a const profile, so it edits a copy and returns that. The
                // stamp is handed to the store before the setup is asked to reapply.
                models::Profile stamped = profile;
                stamped.lastUpdateDate = models::DateTime::now();
                return stamped;
            });
        if (m_setup)
            m_setup->reapplyIfChanged();
    }

private:
    // Called when the page becomes ready and again in dispose. Both readings must cover the same
    // providers for the comparison to mean anything.
    [[nodiscard]] ContentSnapshot takeSnapshot() const
    {
        reactive::Container& container = component().container();
        const std::int64_t id = component().profileId();
        return {container.read(providers::profileProvider(id)),
                container.read(providers::customProfileDataProvider(id)),
                container.read(providers::profileRulesProvider(id))};
    }
    // Gathers what isUntouched and isEmptyForImport judge, including the proxy groups and dialers.
    // It is read afresh on each call, so edits made since the page opened count.
    [[nodiscard]] ProfileContent content() const
    {
        reactive::Container& container = component().container();
        const std::int64_t id = component().profileId();
        return {container.read(providers::profileProvider(id)),
                container.read(providers::proxyGroupsProvider(id)),
                container.read(providers::profileRulesProvider(id)),
                container.read(providers::proxyDialersProvider(id))};
    }
    // A page that is not ready counts as untouched, so a just created profile closed during
    // loading is discarded without a question about its name. Once ready, the content is judged
    // against the label from opening, or an empty one if the profile could not be read then.
    [[nodiscard]] bool untouched() const
    {
        return !m_ready || isUntouched(content(), m_initial ? m_initial->label : std::string());
    }

    // Ready once the profile's data and rules are there; the groups join a frame later, so the
    // page's first frame carries only the overview.
    void markReady()
    {
        // Build calls this each time, but the snapshot must be taken once: taking it again after
        // an edit would hide that edit from dispose.
        if (m_ready)
            return;
        reactive::Container& container = component().container();
        const std::int64_t id = component().profileId();
        // These test whether the values are present, not whether they hold anything: a loaded list
        // of 0 rules is enough to go on.
        if (!container.read(providers::customProfileDataProvider(id)) ||
            !container.read(providers::profileRulesProvider(id)))
            return;
        // No setState is needed here, because build is the caller and reads the flag afterwards.
        m_ready = true;
        m_snapshot = takeSnapshot();
        // The state may be gone when the callback runs. The watch is tested before isMounted,
        // since that call itself goes through this.
        scheduler().addPostFrameCallback([this, alive = m_lifetime.watch()](auto) {
            if (alive.isAlive() && isMounted())
                setState([this] { m_groupsShown = true; });
        });
    }

    // Moves through three stages: a placeholder until ready, then the overview alone in a scroll
    // view, then the groups section with the overview as its leading part.
    ComponentPtr body(toolkit::BuildContext& context)
    {
        reactive::Container& container = component().container();
        const std::int64_t id = component().profileId();
        if (!m_ready)
            return std::make_shared<lumiq::NullStatus>(
                ui::nullStatusIllustration(ui::NullStatusIllustration::Profile),
                lumiq::NullStatusOptions{.illustrationSeed = kPlaceholderSeed});
        auto overview =
            std::make_shared<CustomProfileOverview>(container, id, component().quickEditor());
        if (m_groupsShown)
            return std::make_shared<profiles::CustomProxyGroupsSection>(
                container, profiles::CustomProxyGroupsSectionOptions{
                               .profileId = id,
                               .leading = std::move(overview),
                               .quickEditor = component().quickEditor()});
        return sectionsScrollView(context, std::move(overview));
    }

    // A menu item runs once its menu has closed, when the page may be gone.
    [[nodiscard]] std::function<void()> whileShown(std::function<void()> action)
    {
        // The watch is taken when the item is built, not when it runs. The actions passed in
        // capture this, so they must be skipped once the state is gone.
        return [alive = m_lifetime.watch(), action = std::move(action)] {
            if (alive.isAlive())
                action();
        };
    }

    ComponentPtr importButton(const Words& words)
    {
        // An import needs the loaded content to decide whether to ask before replacing, and a
        // second should not start while one is running. In both cases the button gets an empty
        // callback.
        const bool enabled = m_ready && !m_importing;
        auto item = [this](const std::string& label, std::function<void()> onTap) {
            return std::make_shared<const lumiq::PopupMenuItem>(lumiq::PopupMenuItem{
                .label = QString::fromStdString(label), .onTap = whileShown(std::move(onTap))});
        };
        // The coroutines are spawned, not awaited, so the tap handler returns at once and each
        // coroutine has to check for itself that the page still exists.
        lumiq::PopupMenuItems items{
            item(words.importUrl(),
                 [this] { reactive::spawn(importFromUrl(), "custom profile import from url"); }),
            item(words.importFile(),
                 [this] { reactive::spawn(importFromFile(), "custom profile import from file"); })};
        return std::make_shared<lumiq::PopupAnchor>(
            [enabled, label = QString::fromStdString(words.import())](std::function<void()> open) {
                return std::make_shared<lumiq::FilledButton>(
                    lumiq::LabelButtonOptions{.onPressed = enabled ? std::move(open)
                                                                   : std::function<void()>()},
                    std::make_shared<toolkit::Text>(label));
            },
            [items = std::move(items)](toolkit::BuildContext&) -> ComponentPtr {
                // The builder holds the items by value, as it runs after importButton has
                // returned.
                return std::make_shared<lumiq::PopupMenu>(items);
            },
            lumiq::PopupPlacement::OverAnchorEnd);
    }

    lumiq::PopupMenuItems menuItems(const Words& words)
    {
        auto item = [this](const std::string& label, std::function<void()> onTap) {
            return std::make_shared<const lumiq::PopupMenuItem>(lumiq::PopupMenuItem{
                .label = QString::fromStdString(label), .onTap = whileShown(std::move(onTap))});
        };
        return {item(words.rename(), [this] { rename(profiles::SelectName::No); }),
                item(words.runtimeConfig(), [this] { openRuntimeConfig(); })};
    }

    void rename(profiles::SelectName select)
    {
        reactive::Container& container = component().container();
        // The profile is looked up at the moment of the tap; if it has gone since the menu was
        // built, no dialog opens.
        if (const std::optional<models::Profile> profile =
                container.read(providers::profileProvider(component().profileId())))
            reactive::spawn(
                profiles::showProfileRenameDialog(context(), container, *profile, select),
                "rename custom profile");
    }

    void openRuntimeConfig()
    {
        reactive::Container& container = component().container();
        const features::profiles::ProfilePagesPtr pages =
            container.read(features::profiles::profilePagesProvider);
        const std::optional<models::Profile> profile =
            container.read(providers::profileProvider(component().profileId()));
        // The order matters because runtimeConfig is reached through pages. If the profile, the
        // pages or the function is absent, the tap does nothing.
        if (profile && pages && pages->runtimeConfig)
            openCustomSection(context(), pages->runtimeConfig(container, *profile));
    }

    // Asked before a profile made for this page is left: one given content but still carrying
    // its first name is named now. Leaving goes on whatever the answer.
    QCoro::Task<bool> nameBeforeLeaving(toolkit::BuildContext& context)
    {
        reactive::Container& container = component().container();
        const std::optional<models::Profile> profile =
            container.read(providers::profileProvider(component().profileId()));
        // The question is skipped when the profile is gone, when it could not be read at opening,
        // when its label already differs from the first one, or when it is untouched. The
        // m_initial test has to precede the use of its label.
        if (!profile || !m_initial || profile->label != m_initial->label || untouched())
            co_return true;
        auto naming = profiles::showProfileRenameDialog(context, container, *profile,
                                                        profiles::SelectName::Yes);
        // Nothing after this await uses a member, so this coroutine takes no watch on the
        // lifetime.
        co_await std::move(naming);
        co_return true;
    }

    void discardIfUntouched()
    {
        if (m_discarded || !component().justCreated() || !m_profiles || !untouched())
            return;
        // Set before the deletion is started: the pop callback and dispose can both arrive here,
        // and the second must find the flag raised so that the profile is deleted once.
        m_discarded = true;
        reactive::spawn(m_profiles->deleteProfile(component().profileId()),
                        "discard untouched custom profile");
    }

    QCoro::Task<void> importFromFile()
    {
        if (!m_profiles)
            co_return;
        // Taken before the first await, while m_lifetime is sure to exist. Afterwards the watch
        // can be asked even if the members are gone.
        const auto alive = m_lifetime.watch();
        auto picking = presentation::guardedRun(
            providers::pickerOf(component().container()).pickerFile(), *m_dialogs);
        const std::optional<std::optional<std::string>> picked = co_await std::move(picking);
        // The outer optional is empty when the guarded call yields no result, the inner one when
        // the picker gives no path. Both are needed for the double dereference below, and the page
        // must still exist before runImport uses its members.
        if (!picked || !*picked || !alive.isAlive())
            co_return;
        auto running = runImport(
            [path = **picked] { return presentation::Picker::readPickedFileBytes(path); });
        co_await std::move(running);
    }

    QCoro::Task<void> importFromUrl()
    {
        if (!m_profiles)
            co_return;
        const auto alive = m_lifetime.watch();
        const QString title = QString::fromStdString(m_dialogs->words().importUrl());
        auto asking = ui::showUrlInput(context(), title);
        const std::optional<QString> url = co_await std::move(asking);
        if (!url || !alive.isAlive())
            co_return;
        // The reader captures the action object and the address but not this, so the download does
        // not rely on the page staying open.
        auto running = runImport([profiles = m_profiles, address = url->toStdString()] {
            return profiles->downloadCustomImport(address);
        });
        co_await std::move(running);
    }

    // What is needed after the first await is copied or bound to a local up front, because from
    // then on members may be used only while the watch reports the state alive.
    QCoro::Task<void> runImport(ImportReader reader)
    {
        const auto alive = m_lifetime.watch();
        presentation::Dialogs& dialogs = *m_dialogs;
        providers::ProfilesAction& profiles = *m_profiles;
        const std::int64_t id = component().profileId();
        const Words& words = dialogs.words();
        // Rebuilds the page with its loading state on and the import button off, until the
        // matching setState further down.
        setState([this] { m_importing = true; });
        presentation::GuardOptions options;
        options.silence = false;
        options.title = words.import();
        auto reading = presentation::guardedRun(readImport(std::move(reader), &profiles, id),
                                                dialogs, std::move(options));
        // The guard covers reading and preparing. An empty result skips the apply step but still
        // reaches the reset of m_importing.
        std::optional<models::CustomProfileImport> imported = co_await std::move(reading);
        std::exception_ptr failed;
        if (imported && alive.isAlive()) {
            // An exception is held back here so that the importing flag is cleared first;
            // otherwise the page would stay in its loading state. It is thrown again at the end
            // for the caller.
            try {
                auto applying = applyImport(std::move(*imported), alive);
                co_await std::move(applying);
            } catch (...) {
                failed = std::current_exception();
            }
        }
        if (alive.isAlive())
            setState([this] { m_importing = false; });
        if (failed)
            std::rethrow_exception(failed);
    }

    // The import and the watch are passed by value, so they live in the coroutine frame across its
    // awaits.
    QCoro::Task<void> applyImport(models::CustomProfileImport imported,
                                  reactive::LifetimeToken::Watch alive)
    {
        presentation::Dialogs& dialogs = *m_dialogs;
        const Words& words = dialogs.words();
        const std::int64_t id = component().profileId();
        // Where there is no content to replace, the import goes ahead without a question.
        if (!isEmptyForImport(content())) {
            presentation::Confirmation question;
            question.message = words.importConfigReplaceTip();
            question.confirmText = words.replace();
            question.destructive = true;
            auto asking = dialogs.confirm(std::move(question));
            const std::optional<bool> confirmed = co_await std::move(asking);
            // A dialog closed without an answer gives an empty optional, which counts as a no. The
            // liveness test must pass before m_profiles is read below.
            if (!confirmed.value_or(false) || !alive.isAlive())
                co_return;
        }
        // Kept aside because imported is moved from on the next line.
        const std::int64_t dropped = imported.droppedSubRules;
        auto applying = m_profiles->importCustomProfile(id, std::move(imported));
        co_await std::move(applying);
        // With 3 dropped sub-rules the message gets the number 3 and its formatted text; with 0
        // there is no message. The import has been made by now, so if the page is gone just the
        // message is left out.
        if (dropped > 0 && alive.isAlive()) {
            auto telling = dialogs.show(
                words.customImportDroppedSubRules(dropped, common::formatCompactNumber(dropped)),
                words.import());
            co_await std::move(telling);
        }
    }

    // Borrowed pointers, filled in initState. The setup and profiles actions may be null, so
    // reapplying, discarding and both imports test for that first.
    providers::SetupAction* m_setup = nullptr;
    providers::ProfilesAction* m_profiles = nullptr;
    presentation::Dialogs* m_dialogs = nullptr;
    // The profile as it was at opening; later renames do not update it.
    std::optional<models::Profile> m_initial;
    bool m_discarded = false;
    bool m_ready = false;
    bool m_groupsShown = false;
    bool m_importing = false;
    // Empty until the page is ready, which dispose treats as no change.
    std::optional<ContentSnapshot> m_snapshot;
    // The listeners hold a raw this, so dispose clears them before the state goes.
    std::vector<reactive::Subscription> m_watches;
    // Declared last, so it is the first of the members to be destroyed.
    reactive::LifetimeToken m_lifetime;
};

} // namespace

std::unique_ptr<toolkit::State> CustomProfileView::createState() const
{
    return std::make_unique<CustomProfileViewState>();
}

} // namespace views::profiles
