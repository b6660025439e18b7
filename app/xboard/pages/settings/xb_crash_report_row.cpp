/*
 * Turns the crash-report preference into a row with a switch and carries taps on it back to the
 * store. The state watches the shared preference provider, maps it with xbCrashReportLookOf and
 * hands the look to the view. A switch flip or a tap spawns a coroutine that creates the notifier
 * on first use, asks it for the change, invalidates the shared provider and shows a message. These
 * coroutines can outlive the row, so they hold the notifier by shared pointer and test the
 * lifetime token before touching the row after a wait.
 */
#include "app/xboard/pages/settings/xb_crash_report_row.h"

#include "app/settings/preference_cache.h"
#include "app/ui/screen_state.h"
#include "app/xboard/config/panel_config_provider.h"
#include "app/xboard/pages/settings/settings_glyphs.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "app/xboard/widgets/xb_list_row.h"
#include "app/xboard/widgets/xb_messenger.h"

#include "lumiq_ui/toggles/switch.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/settled_future.h"
#include "reactive/spawn.h"

namespace xbpanel {
namespace {

// The row's notifier with the store it writes through; changes in flight share it, so a row
// that goes mid-change does not take them down.
struct CrashReportChanges {
    CrashReportChanges(settings::PreferenceCache& preferences, SentryBootstrap& reporting,
                       bool configured)
        : store(preferences), notifier(store, reporting, configured)
    {}

    // Must stay declared before the notifier: members are constructed in declaration order, and
    // the notifier is constructed with the store.
    SentryReportingPreferenceStore store;
    SentryReportingPreferenceNotifier notifier;
};

// None means no snack bar, which is how Busy and Unavailable end. `value` matters only for the
// wording of a success.
std::optional<QString> changeMessage(SentryReportingChangeResult result, bool value)
{
    switch (result) {
    case SentryReportingChangeResult::Success:
        return value ? QStringLiteral("已开启崩溃信息上报") : QStringLiteral("已关闭崩溃信息上报");
    case SentryReportingChangeResult::PersistenceFailed:
        return QStringLiteral("设置保存失败，请重试");
    case SentryReportingChangeResult::RuntimeFailed:
        return QStringLiteral("偏好已保存，当前状态同步失败，请重试或重启应用");
    case SentryReportingChangeResult::RestartRequired:
        return QStringLiteral("偏好已保存，重启应用后生效");
    case SentryReportingChangeResult::Busy:
    case SentryReportingChangeResult::Unavailable:
        return std::nullopt;
    }
    return std::nullopt;
}

class XbCrashReportRowState final : public ui::ScreenState<XbCrashReportRow> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<XbCrashReportRowView>(
            lookOf(watch(sentryReportingPreferenceProvider)),
            XbCrashReportActions{.toggle = [this](bool value) { startToggle(value, false); },
                                 .tap = [this] { tapped(); }},
            component().spacious());
    }

private:
    using Read = reactive::AsyncValue<SentryReportingPreference>;

    // The notifier's own state once it has been used, since only it knows of a change in
    // flight or a failed sync; the shared read before that.
    [[nodiscard]] std::optional<SentryReportingPreference> shownOf(const Read& read) const
    {
        // The notifier can exist without a state until toggle() has awaited its first build; the
        // shared read still decides then.
        if (m_changes && m_changes->notifier.state())
            return m_changes->notifier.state();
        if (const SentryReportingPreference* data = read.data())
            return *data;
        return std::nullopt;
    }
    // A read still in progress counts as Done here: without data it yields no preference, and the
    // look shows that as loading.
    [[nodiscard]] XbCrashReportLook lookOf(const Read& read) const
    {
        return xbCrashReportLookOf(shownOf(read), read.hasError() ? XbPreferenceRead::Failed
                                                                  : XbPreferenceRead::Done);
    }

    void tapped()
    {
        const Read read = container().read(sentryReportingPreferenceProvider);
        // A failed read goes to retry() before the switch state is looked at, so the tap reads
        // again instead of flipping a value.
        if (read.hasError()) {
            reactive::spawn(retry(), "crash report preference retry");
            return;
        }
        const XbCrashReportLook current = lookOf(read);
        // The row's tap handler is set even while the switch takes no changes, so the tap checks
        // usability itself, against the current read.
        if (!current.usable)
            return;
        const std::optional<SentryReportingPreference> preference = shownOf(read);
        // After a failed sync the tap asks for the same choice again instead of the opposite. With
        // enabled = true and runtimeFailed set it requests true; without runtimeFailed it requests
        // false.
        if (preference && preference->runtimeFailed)
            startToggle(preference->enabled, false);
        else
            startToggle(!current.value, false);
    }

    void startToggle(bool value, bool force)
    {
        reactive::spawn(toggle(value, force), "crash report preference change");
    }

    std::shared_ptr<CrashReportChanges> changes()
    {
        if (m_changes)
            return m_changes;
        // When either pointer is null nothing is cached, so the next change looks both up again.
        settings::PreferenceCache* preferences = container().read(panelPreferencesProvider);
        SentryBootstrap* reporting = container().read(installedSentryBootstrapProvider);
        if (!preferences || !reporting)
            return nullptr;
        // The panel config is read once, when the notifier is made; later calls return the same
        // object without looking at it again.
        m_changes = std::make_shared<CrashReportChanges>(
            *preferences, *reporting, container().read(panelConfigProvider).hasCrashReportDsn());
        // A change in flight can keep the notifier alive after this state is gone. The token is
        // therefore tested first, because isMounted() already needs the state.
        m_changes->notifier.onChanged(
            [this, alive = this->alive()](const SentryReportingPreference&) {
                if (alive.isAlive() && isMounted())
                    setState();
            });
        return m_changes;
    }

    QCoro::Task<void> toggle(bool value, bool force)
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        // Taken before the first wait, since container() goes through the row and the row may be
        // gone once the coroutine resumes.
        reactive::Container& panel = container();
        // This local copy owns the notifier and its store across the waits below, even if
        // m_changes is destroyed meanwhile.
        const std::shared_ptr<CrashReportChanges> changing = changes();
        if (!changing)
            co_return;
        if (!changing->notifier.state()) {
            // The shared read has already taken the start-up consent and shows its failure;
            // this build only reads the store.
            auto first = changing->notifier.build();
            (void)co_await first;
        }
        // `force` is false for a switch flip or a plain tap and true only when retry() applies the
        // stored choice again.
        auto change = changing->notifier.setEnabled(value, force);
        const SentryReportingChangeResult result = co_await change;
        // Runs before the mounted check, so other readers are refreshed even when the row has
        // gone. Failed results invalidate too; only Busy and Unavailable leave the shared read as
        // it was.
        if (result != SentryReportingChangeResult::Busy &&
            result != SentryReportingChangeResult::Unavailable)
            panel.invalidate(sentryReportingPreferenceProvider);
        if (!alive.isAlive() || !isMounted())
            co_return;
        if (const std::optional<QString> message = changeMessage(result, value))
            XbMessenger::show(context(), *message);
    }

    // Reads the preference again and applies the stored choice to the running reporter once
    // more, which is what a failed read or sync leaves undone.
    QCoro::Task<void> retry()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        reactive::Container& panel = container();
        panel.invalidate(sentryReportingPreferenceProvider);
        auto reading = reactive::settledFuture(panel, sentryReportingPreferenceProvider);
        // Empty when the read failed. A preference that is not configured also ends the retry, as
        // there is no choice to apply.
        const std::optional<SentryReportingPreference> fresh = co_await std::move(reading);
        // A failed read shows in the row again; a tap retries.
        if (!fresh || !alive.isAlive() || !isMounted() || !fresh->configured)
            co_return;
        // Requests the value just read, not its opposite: a stored true becomes setEnabled(true,
        // true).
        auto again = toggle(fresh->enabled, true);
        co_await again;
    }

    // Empty until the first change is asked for; from then on the same notifier serves each later
    // change of this row.
    std::shared_ptr<CrashReportChanges> m_changes;
};

} // namespace

// `read` affects only the subtitle; the switch position and whether it is usable come from
// `preference` alone.
XbCrashReportLook xbCrashReportLookOf(const std::optional<SentryReportingPreference>& preference,
                                      XbPreferenceRead read)
{
    XbCrashReportLook look;
    look.value = preference && preference->configured && preference->enabled;
    // runtimeFailed is left out on purpose of this condition: the row must stay usable for a tap
    // to send the choice again. While saving, an enabled preference gives value = true with usable
    // = false.
    look.usable =
        preference && preference->configured && !preference->saving && !preference->restartRequired;
    // The first match wins, so the order is a ranking. With both restartRequired and runtimeFailed
    // set, the restart text shows, and the saving text appears only when neither is set.
    if (read == XbPreferenceRead::Failed)
        look.subtitle = QStringLiteral("读取设置失败，点击重试");
    else if (!preference)
        look.subtitle = QStringLiteral("正在读取设置…");
    else if (!preference->configured)
        look.subtitle = QStringLiteral("当前版本未配置崩溃信息上报");
    else if (preference->restartRequired)
        look.subtitle = QStringLiteral("偏好已保存，重启应用后生效；请完全退出后重新打开应用");
    else if (preference->runtimeFailed)
        look.subtitle = QStringLiteral("偏好已保存，当前状态同步失败；点击重试或重启应用");
    else if (preference->saving)
        look.subtitle = QStringLiteral("正在保存设置…");
    else
        look.subtitle =
            QStringLiteral("发送原始错误与设备诊断信息，帮助排查故障；选择将在重启后保留");
    return look;
}

toolkit::ComponentPtr XbCrashReportRowView::build(toolkit::BuildContext&) const
{
    lumiq::SwitchOptions switching;
    switching.value = m_look.value;
    // Without a handler the switch takes no changes. The row's own onTap below is set regardless,
    // which keeps the retry after a failed read reachable.
    if (m_look.usable)
        switching.onChanged = m_actions.toggle;
    switching.semanticLabel = QStringLiteral("崩溃信息上报");
    return std::make_shared<XbListRow>(
        xbPrivacyGlyph(), QStringLiteral("崩溃信息上报"),
        XbListRowOptions{
            .subtitle = m_look.subtitle,
            .trailing = std::make_shared<lumiq::Switch>(
                std::move(switching), toolkit::Key::value(std::string(kSentryReportingSwitchKey))),
            .onTap = m_actions.tap,
            .spacious = m_spacious});
}

std::unique_ptr<toolkit::State> XbCrashReportRow::createState() const
{
    return std::make_unique<XbCrashReportRowState>();
}

} // namespace xbpanel
